/*
 * Writes solid colours and copied pixels straight into a 32-bit image. A drawing call clips its
 * rectangle to the image, writes the rows that remain, and only then reports the clipped area
 * through Changed, so a listener finds the finished pixels.
 */
#include "Graphics.h"

#include <algorithm>

// Pixels are written directly: a painter's outlines and edges follow rules of their own, and
// the picture must be exactly the rectangles asked for.

QRect TCanvas::Clipped(const TRect &rect) const {
    // A rectangle wholly outside collapses: at width 10, edges 12 and 15 both become 10, and the
    // result is empty.
    const int left = std::clamp(rect.Left, 0, image_.width());
    const int right = std::clamp(rect.Right, 0, image_.width());
    const int top = std::clamp(rect.Top, 0, image_.height());
    const int bottom = std::clamp(rect.Bottom, 0, image_.height());
    if (left >= right || top >= bottom)
        return {};
    return {left, top, right - left, bottom - top};
}

void TCanvas::Fill(const QRect &area, TColor color) {
    if (area.isEmpty())
        return;
    const QRgb pixel = ColorToRgb(color);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image_.scanLine(y));
        std::fill(row + area.left(), row + area.left() + area.width(), pixel);
    }
}

void TCanvas::Changed(const QRect &area) const {
    if (!area.isEmpty() && OnChange)
        OnChange(area);
}

void TCanvas::FillRect(const TRect &rect) {
    const QRect area = Clipped(rect);
    Fill(area, Brush.Color);
    Changed(area);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    Fill(Clipped({x1, y1, x2, y1 + 1}), Pen.Color);
    Fill(Clipped({x1, y2 - 1, x2, y2}), Pen.Color);
    // The side columns skip the corner rows, already drawn. At a width of one pixel the inside
    // runs from x1 + 1 to x1, which Clipped makes empty.
    Fill(Clipped({x1, y1 + 1, x1 + 1, y2 - 1}), Pen.Color);
    Fill(Clipped({x2 - 1, y1 + 1, x2, y2 - 1}), Pen.Color);
    Fill(Clipped({x1 + 1, y1 + 1, x2 - 1, y2 - 1}), Brush.Color);
    Changed(Clipped({x1, y1, x2, y2}));
}

void TCanvas::Draw(int x, int y, const TBitmap &bitmap) {
    const QRect area = Clipped({x, y, x + bitmap.Width(), y + bitmap.Height()});
    if (area.isEmpty())
        return;
    const QImage source = bitmap.Image().convertToFormat(image_.format());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        // Image positions become source positions: drawn at x = -3, the area starts at column 0
        // and reading at source column 3.
        const auto *from =
            reinterpret_cast<const QRgb *>(source.constScanLine(row - y)) + (area.left() - x);
        auto *to = reinterpret_cast<QRgb *>(image_.scanLine(row)) + area.left();
        std::copy(from, from + area.width(), to);
    }
    Changed(area);
}

TBitmap::TBitmap(int width, int height)
    : image_(width, height, QImage::Format_RGB32), canvas_(image_) {
    // QImage leaves new pixels uninitialised.
    image_.fill(ColorToRgb(clWhite));
}
