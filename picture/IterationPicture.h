// The picture of the root iteration: every rectangle of the sequence for X, from the top-left
// corner of a square image, each over the ones before and in its own light colour, on silver.
#pragma once

#include "numbers/Extended.h"
#include "picture/PictureDescription.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

#include <functional>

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

// Writes into `record` what DrawIterations writes for X in a picture `side` pixels square, without
// drawing anything: every pair of sides, each rectangle's far corner (no colour), the last pair.
void RecordIterations(Extended X, int side, TRunRecord &record);

// The side of the main window's picture, as its form lays it out, for a record made without it.
inline constexpr int MainPictureSide = 513;

// One rectangle of the picture, from the top-left corner to (x2, y2) excluded: a black border
// around `colour`.
void DrawIterationRectangle(TCanvas *canvas, TColor colour, int x2, int y2);

// Whether that rectangle changes any pixel: the canvas draws nothing without width or height.
constexpr bool LeavesMark(int x2, int y2) {
    return x2 > 0 && y2 > 0;
}

// The far corners (x2, y2) of the rectangles DrawIterations draws for X in a square of `side`
// pixels, in drawing order: the width follows the quotient side, the height the mean side.
void ForEachIterationRectangle(Extended X, int side,
                               const std::function<void(int x2, int y2)> &draw);

// Three draws of the generator, for blue, green and red, each from 127 to 253.
TColor RandomLightColour();
