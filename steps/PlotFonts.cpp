/*
 * Derives the plot's regular, exponent and bold fonts from one given font, and measures in them
 * the text sizes that the layout code turns into margins and tick gaps.
 */
#include "PlotFonts.h"

#include "steps/PlotLabels.h"

#include <algorithm>
#include <cmath>

namespace {

// A font set in pixels reports a point size of -1, so its pixel size is scaled instead, truncated
// but kept at 1 or more: 13 pixels by 0.75 give 9.
QFont ScaledFont(const QFont &font, double factor) {
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    else
        scaled.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
    return scaled;
}

QFont BoldFont(const QFont &font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

} // namespace

// The metrics are built from the member fonts, so the fonts must stay declared before them.
TPlotFonts::TPlotFonts(const QFont &font)
    : text_(font), exponent_(ScaledFont(font, 0.75)), bold_(BoldFont(font)), textMetrics_(text_),
      exponentMetrics_(exponent_), boldMetrics_(bold_) {}

TPlotFonts TPlotFonts::Magnified() const {
    return TPlotFonts(ScaledFont(text_, 0.85));
}

TPlotTextSizes TPlotFonts::Sizes(const TDecadeRange &range, int lastRow) const {
    const int exponent =
        std::max(ExponentWidth(ExponentText(range.bottom)), ExponentWidth(ExponentText(range.top)));
    TPlotTextSizes sizes;
    sizes.lineHeight = textMetrics_.height();
    sizes.ascent = textMetrics_.ascent();
    sizes.capHeight = static_cast<int>(std::lround(textMetrics_.capHeight()));
    // The 1 is the pixel that DecadeLabelPlace leaves between "10" and its exponent.
    sizes.decadeLabelWidth = TextWidth(QStringLiteral("10")) + 1 + exponent;
    sizes.lastStepWidth = TextWidth(QString::number(lastRow));
    sizes.threeDigitsWidth = TextWidth(QStringLiteral("000"));
    return sizes;
}
