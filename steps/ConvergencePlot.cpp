#include "ConvergencePlot.h"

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

QFont SuperscriptFont(const QFont &font) {
    QFont smaller = font;
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(font.pointSizeF() * 0.75);
    else
        smaller.setPixelSize(std::max(1, font.pixelSize() * 3 / 4));
    return smaller;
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
    QString mantissa = QString::fromStdString(text.substr(0, e));
    mantissa.replace(QLatin1Char('.'), DecimalSeparator());
    if (e == std::string::npos)
        return mantissa;
    return mantissa + QLatin1Char('E') + QString::number(std::stoi(text.substr(e + 1)));
}

QString StepsWord(int count) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (last == 1 && lastTwo != 11)
        return QStringLiteral("шаг");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("шага");
    return QStringLiteral("шагов");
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
    geometry_.reset();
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
    if (!geometry_) {
        const QFontMetrics metrics = fontMetrics();
        const int decadeGap = metrics.height() + metrics.height() / 3;
        const int widestStep = static_cast<int>(std::max<std::size_t>(pMinusQ_.size(), 1) - 1);
        const int stepGap = metrics.horizontalAdvance(QString::number(widestStep)) +
                            metrics.horizontalAdvance(QStringLiteral("000"));
        geometry_.emplace(levels_, PlotArea(), decadeGap, stepGap);
    }
    return *geometry_;
}

int TConvergencePlot::YLabelWidth() const {
    const QFontMetrics metrics = fontMetrics();
    const QFontMetrics small(SuperscriptFont(font()));
    const TDecadeRange range = DecadeRangeOf(levels_);
    const int exponent = std::max(small.horizontalAdvance(ExponentText(range.bottom)),
                                  small.horizontalAdvance(ExponentText(range.top)));
    return metrics.horizontalAdvance(QStringLiteral("10")) + 1 + exponent;
}

TPlotRect TConvergencePlot::PlotArea() const {
    const QFontMetrics metrics = fontMetrics();
    const int widestStep = static_cast<int>(std::max<std::size_t>(pMinusQ_.size(), 1) - 1);
    const int left = kPadding + metrics.height() + kPadding + YLabelWidth() + kTickLength + 3;
    const int right = kPadding + metrics.horizontalAdvance(QString::number(widestStep)) / 2;
    const int top = kPadding + metrics.height();
    const int bottom = kTickLength + 2 + metrics.height() + 2 + metrics.height() + kPadding;
    return {left, top, width() - left - right, height() - top - bottom};
}

QSize TConvergencePlot::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 70, metrics.height() * 14};
}

QSize TConvergencePlot::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 36, metrics.height() * 9};
}

void TConvergencePlot::resizeEvent(QResizeEvent *event) {
    geometry_.reset();
    QWidget::resizeEvent(event);
}

void TConvergencePlot::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        geometry_.reset();
    QWidget::changeEvent(event);
}

void TConvergencePlot::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || pMinusQ_.empty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int row = Geometry().RowAtX(event->position().toPoint().x());
    SetSelectedRow(row);
    emit rowPicked(row);
}

void TConvergencePlot::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton) || pMinusQ_.empty()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int row = Geometry().RowAtX(event->position().toPoint().x());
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
    const TPlotGeometry &geometry = Geometry();
    const TPlotRect area = geometry.Area();
    const int right = area.left + area.width - 1;
    const int bottom = area.top + area.height - 1;

    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor fineGrid = Mix(base, text, 0.07);
    const QColor grid = Mix(base, text, 0.2);
    const QColor axis = Mix(base, text, 0.65);
    const QFontMetrics metrics = fontMetrics();
    const QFont small = SuperscriptFont(font());
    const QFontMetrics smallMetrics(small);

    QPainter painter(this);
    painter.fillRect(rect(), base);

    // Grid: every decade faintly where they lie apart, the labelled ones and the steps stronger.
    painter.setPen(fineGrid);
    for (const double y : geometry.DecadeLines())
        painter.drawLine(QPointF(area.left, y + 0.5), QPointF(right + 1, y + 0.5));
    for (const TStepTick &tick : geometry.StepTicks())
        painter.drawLine(QPointF(tick.x + 0.5, area.top), QPointF(tick.x + 0.5, bottom + 1));
    painter.setPen(grid);
    for (const TDecadeTick &tick : geometry.DecadeTicks())
        painter.drawLine(QPointF(area.left, tick.y + 0.5), QPointF(right + 1, tick.y + 0.5));

    // Axes, their ticks and labels.
    painter.setPen(axis);
    painter.drawLine(area.left, area.top, area.left, bottom);
    painter.drawLine(area.left, bottom, right, bottom);
    const int capHeight = static_cast<int>(std::lround(metrics.capHeight()));
    const int labelRight = area.left - kTickLength - 3;
    const int tenWidth = metrics.horizontalAdvance(QStringLiteral("10"));
    for (const TDecadeTick &tick : geometry.DecadeTicks()) {
        const int y = static_cast<int>(std::lround(tick.y));
        painter.setPen(axis);
        painter.drawLine(area.left - kTickLength, y, area.left - 1, y);
        const QString exponent = ExponentText(tick.exponent);
        const int exponentWidth = smallMetrics.horizontalAdvance(exponent);
        const int baseline = y + capHeight / 2;
        const int tenLeft = labelRight - exponentWidth - 1 - tenWidth;
        painter.setPen(text);
        painter.setFont(font());
        painter.drawText(tenLeft, baseline, QStringLiteral("10"));
        painter.setFont(small);
        painter.drawText(tenLeft + tenWidth + 1, baseline - capHeight * 3 / 5, exponent);
    }
    painter.setFont(font());
    if (geometry.HasFloor()) {
        const int floorY = static_cast<int>(std::lround(geometry.FloorY()));
        painter.setPen(text);
        painter.drawText(labelRight - metrics.horizontalAdvance(QLatin1Char('0')),
                         floorY + capHeight / 2, QStringLiteral("0"));
        // Two slashes across the axis: no finite number of decades lies between them and 0.
        const double lowest = geometry.YOfLevel(geometry.BottomDecade());
        const double middle = (lowest + floorY) / 2;
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRectF(area.left - 4, middle - 3, 9, 6), base);
        painter.setPen(QPen(axis, 1.2));
        for (const double dy : {-2.5, 2.5})
            painter.drawLine(QPointF(area.left - 4.5, middle + dy + 2),
                             QPointF(area.left + 4.5, middle + dy - 2));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    for (const TStepTick &tick : geometry.StepTicks()) {
        painter.setPen(axis);
        painter.drawLine(tick.x, bottom + 1, tick.x, bottom + kTickLength);
        const QString label = QString::number(tick.step);
        painter.setPen(text);
        painter.drawText(tick.x - metrics.horizontalAdvance(label) / 2,
                         bottom + kTickLength + 2 + metrics.ascent(), label);
    }
    const QString stepTitle = QStringLiteral("Шаг");
    painter.drawText(area.left + (area.width - metrics.horizontalAdvance(stepTitle)) / 2,
                     bottom + kTickLength + 2 + metrics.height() + 2 + metrics.ascent(), stepTitle);
    painter.save();
    painter.translate(kPadding + metrics.ascent(), area.top + area.height / 2.0);
    painter.rotate(-90);
    painter.drawText(-metrics.horizontalAdvance(kAxisTitle) / 2, 0, kAxisTitle);
    painter.restore();

    if (geometry.RowCount() == 0) {
        painter.setPen(axis);
        painter.drawText(QRect(area.left, area.top, area.width, area.height), Qt::AlignCenter,
                         QStringLiteral("нет данных"));
        return;
    }

    // The curve: in each pixel column from its lowest to its highest row, and on to the next.
    painter.setClipRect(QRect(area.left - 5, area.top - 5, area.width + 10, area.height + 10));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QList<QLineF> lines;
    lines.reserve(static_cast<qsizetype>(geometry.Columns().size()) * 2);
    const TPlotColumn *previous = nullptr;
    for (const TPlotColumn &column : geometry.Columns()) {
        const double x = column.x + 0.5;
        if (previous)
            lines.append(QLineF(previous->x + 0.5, previous->yLast + 0.5, x, column.yFirst + 0.5));
        if (column.yTop != column.yBottom)
            lines.append(QLineF(x, column.yTop + 0.5, x, column.yBottom + 0.5));
        previous = &column;
    }
    painter.setPen(QPen(CurveColour(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLines(lines);
    // Rows far enough apart are dots, so each step can be counted.
    if (geometry.RowCount() > 1 && geometry.XOfRow(1) - geometry.XOfRow(0) >= 8) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(CurveColour());
        for (int row = 0; row < geometry.RowCount(); ++row)
            painter.drawEllipse(QPointF(geometry.XOfRow(row) + 0.5, geometry.YOfRow(row) + 0.5),
                                2.6, 2.6);
    }

    if (selectedRow_ >= 0 && selectedRow_ < geometry.RowCount()) {
        const int x = geometry.XOfRow(selectedRow_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(MarkerColour());
        painter.drawLine(x, area.top, x, bottom);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(base, 1.5));
        painter.setBrush(MarkerColour());
        painter.drawEllipse(QPointF(x + 0.5, geometry.YOfRow(selectedRow_) + 0.5), 4.5, 4.5);
    }
}
