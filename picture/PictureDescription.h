// The picture of the iteration told in words, for a screen reader: how many rectangles were
// drawn, the first one's size and the last one's.
#pragma once

#include <QSize>
#include <QString>

// What one run put into the picture: the rectangles that marked it (a rectangle with no width
// or no height leaves no mark), the first and the last of them in pixels, width by height.
struct TDrawnRectangles {
    int count = 0;
    QSize first;
    QSize last;
};

// "6 прямоугольников, от 513 × 128 до 256 × 257"; one rectangle is told once; none leaves
// "серый квадрат без прямоугольников".
QString PictureDescription(const TDrawnRectangles &drawn);

// A drawn rectangle's size in pixels, width by height: "513 × 128".
QString SizeText(int width, int height);
