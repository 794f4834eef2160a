// Colours, and the bitmap with the canvas that draws into it: filled rectangles, pixel-exact,
// with every change reported so that the control showing the bitmap repaints only that.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <functional>

// Red in the lowest byte, then green, then blue; the top byte 0.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TColor{red} | TColor{green} << 8 | TColor{blue} << 16;
}

constexpr QRgb ColorToRgb(TColor color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// A rectangle by its edges: Left and Top lie inside it, Right and Bottom just outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The brush fills solid and the pen draws one-pixel solid lines: only their colours change.
struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
};

class TBitmap;

// Draws into an image owned elsewhere; everything it draws is clipped to that image.
class TCanvas {
public:
    explicit TCanvas(QImage &image) : image_(image) {}

    TBrush Brush;
    TPen Pen;

    // Told the part of the image each drawing call changed (never an empty one).
    std::function<void(const QRect &changed)> OnChange;

    // Exactly the pixels of `rect` in the brush colour, no outline.
    void FillRect(const TRect &rect);

    // Columns x1 to x2 - 1 and rows y1 to y2 - 1: the outermost ones in the pen colour, the
    // inside in the brush colour. With no column or no row (x2 <= x1 or y2 <= y1) it draws
    // nothing.
    void Rectangle(int x1, int y1, int x2, int y2);

    // The pixels of another bitmap, its top-left corner at (x, y), as they are.
    void Draw(int x, int y, const TBitmap &bitmap);

private:
    QRect Clipped(const TRect &rect) const;
    void Fill(const QRect &area, TColor color);
    void Changed(const QRect &area) const;

    QImage &image_;
};

// A 32-bit picture of a fixed size, white when created, with the canvas that draws into it.
class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap &) = delete;
    TBitmap &operator=(const TBitmap &) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    TCanvas *Canvas() { return &canvas_; }
    const QImage &Image() const { return image_; }

private:
    QImage image_;
    TCanvas canvas_;
};
