// Checks shared by the picture tests: pictures compared pixel by pixel, and the generator's draws
// counted between two of its states.
#pragma once

#include "platform/Graphics.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>

// The far corners (x2, y2) of rectangles drawn from the top-left corner, in drawing order.
using Corners = QList<QPoint>;

// Empty when the pictures agree, else where and how they first differ. A picture shown at a
// whole scale factor is compared block by block: each pixel of `expected` must fill its `scale`
// by `scale` device pixels of `actual`.
QString FirstDifference(const QImage &actual, const QImage &expected, int scale = 1);

// The square picture the rectangles should leave: silver, and each rectangle over the ones
// before it, a one-pixel black border around its colour.
QImage ExpectedPicture(int side, const Corners &corners, const QList<TColor> &colours);

bool AllSilver(const QImage &picture);

// How many draws of Random(127) lead from one state of the generator to the other; the
// generator is left as it was.
int DrawsBetween(std::uint64_t from, std::uint64_t to);

// The colours the next `count` rectangles get from the generator in `state`: three draws each,
// for blue, green and red. The generator is left as it was.
QList<TColor> ColoursDrawnFrom(std::uint64_t state, qsizetype count);
