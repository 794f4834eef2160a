/*
 * Gives picture tests an expected image, a comparison that says where two images part, and a
 * replay of the random generator. The expected image is painted from corners and colours, and the
 * colours can be worked out beforehand from a generator state. Both functions that draw numbers
 * run through one helper that restores the generator's state, so checking doesn't disturb the
 * sequence under test.
 */
#include "PictureTesting.h"

#include "numbers/Random.h"

namespace {

QString Hex(QRgb pixel) {
    // The mask drops the alpha byte, and the padding keeps six digits: blue alone reads 0000ff.
    return QStringLiteral("%1").arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Runs `use` with the generator in `state`, then puts the generator back as it was.
template <typename Use> auto FromState(std::uint64_t state, Use use) {
    const std::uint64_t saved = RandSeed();
    SetRandSeed(state);
    auto result = use();
    SetRandSeed(saved);
    return result;
}

} // namespace

QString FirstDifference(const QImage &actual, const QImage &expected, int scale) {
    const QSize expectedSize = expected.size() * scale;
    // Checked first, because the loops below divide by the scale and must stay inside the expected
    // picture.
    if (actual.size() != expectedSize)
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expectedSize.width())
            .arg(expectedSize.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            // Integer division maps a block to its source pixel: at scale 2, columns 4 and 5 both
            // read column 2.
            const QRgb want = expected.pixel(x / scale, y / scale);
            if (actual.pixel(x, y) != want)
                return QStringLiteral("pixel (%1, %2) is %3, expected %4 from (%5, %6)")
                    .arg(x)
                    .arg(y)
                    .arg(Hex(actual.pixel(x, y)), Hex(want))
                    .arg(x / scale)
                    .arg(y / scale);
        }
    return {};
}

QImage ExpectedPicture(int side, const Corners &corners, const QList<TColor> &colours) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(ColorToRgb(clSilver));
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const int x2 = corners[i].x();
        const int y2 = corners[i].y();
        for (int y = 0; y < y2; ++y)
            for (int x = 0; x < x2; ++x) {
                // Corners are exclusive, so the last column is x2 - 1. A rectangle one or two
                // pixels wide is all border.
                const bool border = x == 0 || y == 0 || x == x2 - 1 || y == y2 - 1;
                picture.setPixel(x, y, ColorToRgb(border ? clBlack : colours[i]));
            }
    }
    return picture;
}

bool AllSilver(const QImage &picture) {
    return picture.width() == picture.height() &&
           FirstDifference(picture, ExpectedPicture(picture.width(), {}, {})).isEmpty();
}

int DrawsBetween(std::uint64_t from, std::uint64_t to) {
    return FromState(from, [to] {
        int draws = 0;
        // Equal states give 0. The cap ends the search when the target isn't met, and the result
        // is then 1,000,000.
        while (RandSeed() != to && draws < 1'000'000) {
            Random(127);
            ++draws;
        }
        return draws;
    });
}

QList<TColor> ColoursDrawnFrom(std::uint64_t state, qsizetype count) {
    return FromState(state, [count] {
        QList<TColor> colours;
        for (qsizetype i = 0; i < count; ++i) {
            // Separate statements fix the order of the draws; as arguments of one call they could
            // be evaluated in any order.
            const int blue = Random(127) + 127;
            const int green = Random(127) + 127;
            const int red = Random(127) + 127;
            colours.append(RGBColor(red, green, blue));
        }
        return colours;
    });
}
