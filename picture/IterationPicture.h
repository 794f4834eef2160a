// The picture of the root iteration: every rectangle of the sequence for X, from the top-left
// corner of a square image, each over the ones before and in its own light colour, on silver.
#pragma once

#include "numbers/Extended.h"
#include "picture/IterationRectangles.h"
#include "picture/PictureDescription.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

// The picture before any rectangle: silver.
inline constexpr TColor PictureBackground = clSilver;

// Makes the control square (its width becomes its height) and fills its whole picture with
// `colour`. Leaves the repaint to the window.
void ClearPicture(TImage *image, TColor colour);

// Fills `side` by `side` pixels of `canvas` with the picture's background.
void FillBackground(TCanvas *canvas, int side);

class TRunRecord;

// Clears the picture to silver and draws the rectangles of the iteration for X, repainting after
// each. For X below the tolerance, negatives included, it draws none, as the root iteration
// counts none. With a `record`, it writes down every pair of sides, each rectangle and its colour
// as it draws them, and last the pair the sides ended on. Returns what marked the picture.
TDrawnRectangles DrawIterations(TImage *image, Extended X, TRunRecord *record = nullptr);

// One rectangle of the picture, from the top-left corner to (x2, y2) excluded: a black border
// around `colour`.
void DrawIterationRectangle(TCanvas *canvas, TColor colour, int x2, int y2);
