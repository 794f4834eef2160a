// The fonts the convergence plot writes in, and the one place it measures its texts: the sizes
// its layout is made from (PlotLayout.h) and the width of each text it places.
#pragma once

#include "steps/PlotLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

class TPlotFonts {
public:
    // The texts of a plot in `font`, the decades' exponents in a smaller one and the legend's
    // chosen run in bold.
    explicit TPlotFonts(const QFont &font);
    // The magnified part's: the same, a little smaller.
    TPlotFonts Magnified() const;

    const QFont &Text() const { return text_; }
    const QFont &Exponent() const { return exponent_; }
    const QFont &Bold() const { return bold_; }

    // How large the texts of a plot over the decades of `range` are, its last row numbered
    // `lastRow`.
    TPlotTextSizes Sizes(const TDecadeRange &range, int lastRow) const;
    // How wide a text is in each of the fonts.
    int TextWidth(const QString &text) const { return textMetrics_.horizontalAdvance(text); }
    int ExponentWidth(const QString &text) const {
        return exponentMetrics_.horizontalAdvance(text);
    }
    int BoldWidth(const QString &text) const { return boldMetrics_.horizontalAdvance(text); }

private:
    QFont text_;
    QFont exponent_;
    QFont bold_;
    QFontMetrics textMetrics_;
    QFontMetrics exponentMetrics_;
    QFontMetrics boldMetrics_;
};
