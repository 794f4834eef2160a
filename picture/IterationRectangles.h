// The rectangles of the picture of the root iteration, free of any toolkit: each one's far corner
// in a square of `side` pixels and its light colour from the program's generator, in drawing order.
// The window draws them on its canvas, the command line and the web page record them.
#pragma once

#include "iteration/GeometricRoot.h"
#include "numbers/Extended.h"
#include "numbers/Rounding.h"
#include "picture/RunRecord.h"

#include <cstdint>
#include <functional>

// The side of the main window's picture, as its form lays it out, for a record made without it.
inline constexpr int MainPictureSide = 513;

// Whether a rectangle from the top-left corner to (x2, y2) excluded changes any pixel: a canvas
// draws nothing without width or height.
constexpr bool LeavesMark(int x2, int y2) {
    return x2 > 0 && y2 > 0;
}

// Three draws of the generator, for blue, green and red, each from 127 to 253: a colour with red
// in its lowest byte, blue in its third.
std::uint32_t RandomLightColour();

// The walk is the root iteration's own sequence, so the picture has exactly as many rectangles
// as the root has iterations: `draw(sides, x2, y2)` for each, the width following the quotient
// side, the height the mean side. The scale fits the longer of the first two sides, 1 and X, to
// the square; every later side lies between them, so each corner lies from 0 to `side` and fits
// an int. Returns the sides as the walk ended.
template <typename Draw>
TRectangleSequence WalkIterationRectangles(Extended X, int side, const Draw &draw) {
    const Extended W = side;
    const Extended f = X > 1 ? W / X : W;
    TRectangleSequence sides(X);
    for (; !sides.Ended(); sides.Next())
        draw(sides, static_cast<int>(Round(f * sides.Q())), static_cast<int>(Round(f * sides.P())));
    return sides;
}

// The same walk as the picture draws it: each rectangle with its colour, one colour drawn from
// the generator for every rectangle, marking or not. With a `record`, writes down every pair of
// sides, each rectangle and its colour (before `draw(x2, y2, colour)` sees the rectangle), and
// last the pair the sides ended on.
template <typename Draw>
void WalkColouredRectangles(Extended X, int side, TRunRecord *record, const Draw &draw) {
    if (record != nullptr)
        record->Start(X, side);
    const TRectangleSequence last = WalkIterationRectangles(
        X, side, [record, &draw](const TRectangleSequence &sides, int x2, int y2) {
            const std::uint32_t colour = RandomLightColour();
            if (record != nullptr)
                record->AddDrawn(sides.P(), sides.Q(), x2, y2, colour);
            draw(x2, y2, colour);
        });
    if (record != nullptr)
        record->Finish(last.P(), last.Q());
}

// The far corners (x2, y2) of the rectangles the picture draws for X in a square of `side`
// pixels, in drawing order.
void ForEachIterationRectangle(Extended X, int side,
                               const std::function<void(int x2, int y2)> &draw);

// Writes into `record` what the picture writes for X in a square `side` pixels across, without
// drawing anything and without the generator: every pair of sides, each rectangle's far corner
// (no colour), the last pair.
void RecordIterations(Extended X, int side, TRunRecord &record);

// Writes into `record` the rectangles with their colours, as the picture draws them for X,
// drawing from the generator as the picture does.
void RecordColouredIterations(Extended X, int side, TRunRecord &record);
