#include "ConvergencePlot.h"

#include "platform/Plural.h"
#include "platform/RegionalSettings.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const QString kMinus = QStringLiteral("\u2212");
const QString kAxisTitle = QStringLiteral("|P \u2212 Q|");

constexpr int kPadding = 6;
constexpr int kTickLength = 4;

// A colour between the palette's background and its text, so the greys suit light and dark.
QColor Mix(const QColor &base, const QColor &text, double share) {
    return QColor::fromRgbF(
        static_cast<float>(base.redF() + (text.redF() - base.redF()) * share),
        static_cast<float>(base.greenF() + (text.greenF() - base.greenF()) * share),
        static_cast<float>(base.blueF() + (text.blueF() - base.blueF()) * share));
}

QFont ScaledFont(const QFont &font, double factor) {
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    else
        scaled.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
    return scaled;
}

QFont SuperscriptFont(const QFont &font) {
    return ScaledFont(font, 0.75);
}

QFont MagnifierFont(const QFont &font) {
    return ScaledFont(font, 0.85);
}

QString ExponentText(int exponent) {
    return exponent < 0 ? kMinus + QString::number(-exponent) : QString::number(exponent);
}

// Three significant digits with the regional separator: "1,19E4932", "0,5", "3,2E-12".
QString ShortNumber(Extended value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    if (error != std::errc())
        return QStringLiteral("?");
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    const QString mantissa = WithDecimalSeparator(std::string_view(text).substr(0, e));
    if (e == std::string::npos)
        return mantissa;
    return mantissa + QLatin1Char('E') + QString::number(std::stoi(text.substr(e + 1)));
}

QString StepsWord(int count) {
    return RussianPlural(count, QStringLiteral("шаг"), QStringLiteral("шага"),
                         QStringLiteral("шагов"));
}

// The room the y labels of `levels` need: "10" and the widest exponent at either end.
int YLabelWidth(const std::vector<Extended> &levels, const QFont &font) {
    const QFontMetrics metrics(font);
    const QFontMetrics small(SuperscriptFont(font));
    const TDecadeRange range = DecadeRangeOf(levels);
    const int exponent = std::max(small.horizontalAdvance(ExponentText(range.bottom)),
                                  small.horizontalAdvance(ExponentText(range.top)));
    return metrics.horizontalAdvance(QStringLiteral("10")) + 1 + exponent;
}

// The plot of `levels` in `area`, its labels in `font` far enough apart. `firstRow` is the number
// of the first level's row, which the step labels show.
TPlotGeometry LabelledPlot(const std::vector<Extended> &levels, int firstRow, TPlotRect area,
                           const QFont &font) {
    const QFontMetrics metrics(font);
    const int decadeGap = metrics.height() + metrics.height() / 3;
    const int lastRow = firstRow + static_cast<int>(std::max<std::size_t>(levels.size(), 1) - 1);
    const int stepGap = metrics.horizontalAdvance(QString::number(lastRow)) +
                        metrics.horizontalAdvance(QStringLiteral("000"));
    return TPlotGeometry(levels, area, decadeGap, stepGap);
}

struct TColours {
    QColor base;
    QColor text;
    QColor fineGrid;
    QColor grid;
    QColor axis;
};

// One plot: grid, axes, labels in `font`, the curve and the selected row's marker. Rows are
// numbered from `firstRow`.
void PaintPlot(QPainter &painter, const TPlotGeometry &plot, int firstRow, int selectedRow,
               const QFont &font, const TColours &colours) {
    const TPlotRect area = plot.Area();
    const int right = area.left + area.width - 1;
    const int bottom = area.top + area.height - 1;
    const QFontMetrics metrics(font);
    const QFont small = SuperscriptFont(font);
    const QFontMetrics smallMetrics(small);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Grid: every decade faintly where they lie apart, the labelled ones and the steps stronger.
    painter.setPen(colours.fineGrid);
    for (const double y : plot.DecadeLines())
        painter.drawLine(QPointF(area.left, y + 0.5), QPointF(right + 1, y + 0.5));
    for (const TStepTick &tick : plot.StepTicks())
        painter.drawLine(QPointF(tick.x + 0.5, area.top), QPointF(tick.x + 0.5, bottom + 1));
    painter.setPen(colours.grid);
    for (const TDecadeTick &tick : plot.DecadeTicks())
        painter.drawLine(QPointF(area.left, tick.y + 0.5), QPointF(right + 1, tick.y + 0.5));

    // Axes, their ticks and labels.
    painter.setPen(colours.axis);
    painter.drawLine(area.left, area.top, area.left, bottom);
    painter.drawLine(area.left, bottom, right, bottom);
    const int capHeight = static_cast<int>(std::lround(metrics.capHeight()));
    const int labelRight = area.left - kTickLength - 3;
    const int tenWidth = metrics.horizontalAdvance(QStringLiteral("10"));
    for (const TDecadeTick &tick : plot.DecadeTicks()) {
        const int y = static_cast<int>(std::lround(tick.y));
        painter.setPen(colours.axis);
        painter.drawLine(area.left - kTickLength, y, area.left - 1, y);
        const QString exponent = ExponentText(tick.exponent);
        const int baseline = y + capHeight / 2;
        const int tenLeft = labelRight - smallMetrics.horizontalAdvance(exponent) - 1 - tenWidth;
        painter.setPen(colours.text);
        painter.setFont(font);
        painter.drawText(tenLeft, baseline, QStringLiteral("10"));
        painter.setFont(small);
        painter.drawText(tenLeft + tenWidth + 1, baseline - capHeight * 3 / 5, exponent);
    }
    painter.setFont(font);
    if (plot.HasFloor()) {
        const int floorY = static_cast<int>(std::lround(plot.FloorY()));
        painter.setPen(colours.text);
        painter.drawText(labelRight - metrics.horizontalAdvance(QLatin1Char('0')),
                         floorY + capHeight / 2, QStringLiteral("0"));
        // Two slashes across the axis: no finite number of decades lies between them and 0.
        const double middle = (plot.YOfLevel(plot.BottomDecade()) + floorY) / 2;
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRectF(area.left - 4, middle - 3, 9, 6), colours.base);
        painter.setPen(QPen(colours.axis, 1.2));
        for (const double dy : {-2.5, 2.5})
            painter.drawLine(QPointF(area.left - 4.5, middle + dy + 2),
                             QPointF(area.left + 4.5, middle + dy - 2));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    for (const TStepTick &tick : plot.StepTicks()) {
        painter.setPen(colours.axis);
        painter.drawLine(tick.x, bottom + 1, tick.x, bottom + kTickLength);
        const QString label = QString::number(firstRow + tick.step);
        painter.setPen(colours.text);
        painter.drawText(tick.x - metrics.horizontalAdvance(label) / 2,
                         bottom + kTickLength + 2 + metrics.ascent(), label);
    }
    if (plot.RowCount() == 0)
        return;

    // The curve: in each pixel column from its lowest to its highest row, and on to the next.
    painter.save();
    painter.setClipRect(QRect(area.left - 5, area.top - 5, area.width + 10, area.height + 10));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QList<QLineF> lines;
    lines.reserve(static_cast<qsizetype>(plot.Columns().size()) * 2);
    const TPlotColumn *previous = nullptr;
    for (const TPlotColumn &column : plot.Columns()) {
        const double x = column.x + 0.5;
        if (previous)
            lines.append(QLineF(previous->x + 0.5, previous->yLast + 0.5, x, column.yFirst + 0.5));
        if (column.yTop != column.yBottom)
            lines.append(QLineF(x, column.yTop + 0.5, x, column.yBottom + 0.5));
        previous = &column;
    }
    // Square caps: round ones cost most of a paint at 8199 rows and look the same at this width.
    painter.setPen(
        QPen(TConvergencePlot::CurveColour(), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(lines);
    // Rows far enough apart are dots, so each step can be counted.
    if (plot.RowCount() > 1 && plot.XOfRow(1) - plot.XOfRow(0) >= 8) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(TConvergencePlot::CurveColour());
        for (int row = 0; row < plot.RowCount(); ++row)
            painter.drawEllipse(QPointF(plot.XOfRow(row) + 0.5, plot.YOfRow(row) + 0.5), 2.6, 2.6);
    }

    const int selected = selectedRow - firstRow;
    if (selected >= 0 && selected < plot.RowCount()) {
        const int x = plot.XOfRow(selected);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(TConvergencePlot::MarkerColour());
        painter.drawLine(x, area.top, x, bottom);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colours.base, 1.5));
        painter.setBrush(TConvergencePlot::MarkerColour());
        painter.drawEllipse(QPointF(x + 0.5, plot.YOfRow(selected) + 0.5), 4.5, 4.5);
    }
    painter.restore();
}

} // namespace

TConvergencePlot::TConvergencePlot(QWidget *parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("График сходимости"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    UpdateDescription();
}

void TConvergencePlot::SetDifferences(std::vector<Extended> pMinusQ) {
    pMinusQ_ = std::move(pMinusQ);
    levels_ = Log10Magnitudes(pMinusQ_);
    if (selectedRow_ >= static_cast<int>(pMinusQ_.size()))
        selectedRow_ = -1;
    layout_.reset();
    UpdateDescription();
    update();
}

void TConvergencePlot::SetSelectedRow(int row) {
    const int selected = row >= 0 && row < static_cast<int>(pMinusQ_.size()) ? row : -1;
    if (selected == selectedRow_)
        return;
    selectedRow_ = selected;
    update();
}

QColor TConvergencePlot::CurveColour() {
    return QColor(0x1f, 0x5f, 0xbf);
}

QColor TConvergencePlot::MarkerColour() {
    return QColor(0xd9, 0x4f, 0x00);
}

const TPlotGeometry &TConvergencePlot::Geometry() const {
    return Layout().plot;
}

const TPlotGeometry *TConvergencePlot::MagnifiedGeometry() const {
    const TLayout &layout = Layout();
    return layout.magnified ? &*layout.magnified : nullptr;
}

int TConvergencePlot::MagnifiedFirstRow() const {
    return Layout().magnifiedFirstRow;
}

QRect TConvergencePlot::MagnifierFrame() const {
    return Layout().magnifierFrame;
}

const TConvergencePlot::TLayout &TConvergencePlot::Layout() const {
    if (!layout_ || layoutSize_ != size() || layoutFont_ != font()) {
        layoutSize_ = size();
        layoutFont_ = font();
        layout_.emplace(MakeLayout());
    }
    return *layout_;
}

TConvergencePlot::TLayout TConvergencePlot::MakeLayout() const {
    const QFontMetrics metrics = fontMetrics();
    const int lastRow = static_cast<int>(std::max<std::size_t>(pMinusQ_.size(), 1) - 1);
    const int left =
        kPadding + metrics.height() + kPadding + YLabelWidth(levels_, font()) + kTickLength + 3;
    const int right = kPadding + metrics.horizontalAdvance(QString::number(lastRow)) / 2;
    const int top = kPadding + metrics.height();
    const int bottom = kTickLength + 2 + metrics.height() + 2 + metrics.height() + kPadding;
    const TPlotRect area{left, top, width() - left - right, height() - top - bottom};
    TLayout layout{LabelledPlot(levels_, 0, area, font()), -1, QRect(), std::nullopt};

    const int firstRow = ::MagnifiedFirstRow(layout.plot);
    if (firstRow < 0)
        return layout;
    const TPlotRect frame = ::MagnifierFrame(layout.plot.Area());
    const std::vector<Extended> levels(levels_.begin() + firstRow, levels_.end());
    const QFont small = MagnifierFont(font());
    const QFontMetrics smallMetrics(small);
    const int innerLeft = frame.left + 6 + YLabelWidth(levels, small) + kTickLength + 3;
    const int innerTop = frame.top + 4 + smallMetrics.height() + 6;
    const int innerRight = frame.left + frame.width - 1 - 6 -
                           smallMetrics.horizontalAdvance(QString::number(lastRow)) / 2;
    const int innerBottom =
        frame.top + frame.height - 1 - 4 - kTickLength - 2 - smallMetrics.height();
    const TPlotRect inner{innerLeft, innerTop, innerRight - innerLeft + 1,
                          innerBottom - innerTop + 1};
    // Too small to read is worse than none.
    if (inner.width < 60 || inner.height < 2 * smallMetrics.height())
        return layout;
    layout.magnifiedFirstRow = firstRow;
    layout.magnifierFrame = QRect(frame.left, frame.top, frame.width, frame.height);
    layout.magnified.emplace(LabelledPlot(levels, firstRow, inner, small));
    return layout;
}

QSize TConvergencePlot::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 70, metrics.height() * 14};
}

QSize TConvergencePlot::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 36, metrics.height() * 9};
}

int TConvergencePlot::RowAt(QPoint position) const {
    const TLayout &layout = Layout();
    if (layout.magnified && layout.magnifierFrame.contains(position))
        return layout.magnifiedFirstRow + layout.magnified->RowAtX(position.x());
    return layout.plot.RowAtX(position.x());
}

void TConvergencePlot::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || pMinusQ_.empty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int row = RowAt(event->position().toPoint());
    SetSelectedRow(row);
    emit rowPicked(row);
}

void TConvergencePlot::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton) || pMinusQ_.empty()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int row = RowAt(event->position().toPoint());
    if (row == selectedRow_)
        return;
    SetSelectedRow(row);
    emit rowPicked(row);
}

void TConvergencePlot::UpdateDescription() {
    if (pMinusQ_.empty()) {
        setAccessibleDescription(QStringLiteral("|P − Q|: нет данных"));
        return;
    }
    const int steps = static_cast<int>(pMinusQ_.size()) - 1;
    if (steps == 0) {
        setAccessibleDescription(QStringLiteral("|P − Q| = %1, шагов нет")
                                     .arg(ShortNumber(std::fabs(pMinusQ_.front()))));
        return;
    }
    Extended largest = 0;
    Extended smallest = std::fabs(pMinusQ_.front());
    for (const Extended d : pMinusQ_) {
        largest = std::max(largest, std::fabs(d));
        smallest = std::min(smallest, std::fabs(d));
    }
    setAccessibleDescription(QStringLiteral("|P − Q| от %1 до %2 за %3 %4")
                                 .arg(ShortNumber(largest), ShortNumber(smallest),
                                      QString::number(steps), StepsWord(steps)));
}

void TConvergencePlot::paintEvent(QPaintEvent *) {
    const TLayout &layout = Layout();
    const TPlotRect area = layout.plot.Area();
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const TColours colours{base, text, Mix(base, text, 0.07), Mix(base, text, 0.2),
                           Mix(base, text, 0.65)};
    const QFontMetrics metrics = fontMetrics();

    QPainter painter(this);
    painter.fillRect(rect(), base);
    PaintPlot(painter, layout.plot, 0, selectedRow_, font(), colours);

    painter.setFont(font());
    painter.setPen(text);
    const QString stepTitle = QStringLiteral("Шаг");
    painter.drawText(area.left + (area.width - metrics.horizontalAdvance(stepTitle)) / 2,
                     area.top + area.height - 1 + kTickLength + 2 + metrics.height() + 2 +
                         metrics.ascent(),
                     stepTitle);
    painter.save();
    painter.translate(kPadding + metrics.ascent(), area.top + area.height / 2.0);
    painter.rotate(-90);
    painter.drawText(-metrics.horizontalAdvance(kAxisTitle) / 2, 0, kAxisTitle);
    painter.restore();
    if (layout.plot.RowCount() == 0) {
        painter.setPen(colours.axis);
        painter.drawText(QRect(area.left, area.top, area.width, area.height), Qt::AlignCenter,
                         QStringLiteral("нет данных"));
        return;
    }

    if (layout.magnified) {
        const QRect frame = layout.magnifierFrame;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(frame, base);
        painter.setPen(colours.grid);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        const QFont small = MagnifierFont(font());
        const QFontMetrics smallMetrics(small);
        painter.setFont(small);
        painter.setPen(text);
        const int count = layout.magnified->RowCount() - 1;
        painter.drawText(frame.left() + 6, frame.top() + 4 + smallMetrics.ascent(),
                         QStringLiteral("Последние %1 %2 крупно").arg(count).arg(StepsWord(count)));
        PaintPlot(painter, *layout.magnified, layout.magnifiedFirstRow, selectedRow_, small,
                  colours);
    }
}
