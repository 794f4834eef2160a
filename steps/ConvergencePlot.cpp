#include "ConvergencePlot.h"

#include "iteration/Formats.h"
#include "platform/Announcement.h"
#include "platform/RegionalSettings.h"
#include "steps/PlotLabels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const QString kAxisTitle = QStringLiteral("|P \u2212 Q|");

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

// Three significant digits with the regional separator: "1,19E4932", "0,5", "3,2E-12".
QString ShortNumber(Extended value) {
    char buffer[64];
    const auto [end, error] =
        ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    if (error != std::errc())
        return QStringLiteral("?");
    return PlotNumberText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// A line's height and ascent and a capital's height in `font`.
TPlotTextSizes LineSizes(const QFont &font) {
    const QFontMetrics metrics(font);
    TPlotTextSizes sizes;
    sizes.lineHeight = metrics.height();
    sizes.ascent = metrics.ascent();
    sizes.capHeight = static_cast<int>(std::lround(metrics.capHeight()));
    return sizes;
}

// How large the texts of a plot over the decades of `range`, whose last row is `lastRow`, are in
// `font`.
TPlotTextSizes TextSizes(const TDecadeRange &range, int lastRow, const QFont &font) {
    const QFontMetrics metrics(font);
    const QFontMetrics small(SuperscriptFont(font));
    const int exponent = std::max(small.horizontalAdvance(ExponentText(range.bottom)),
                                  small.horizontalAdvance(ExponentText(range.top)));
    TPlotTextSizes sizes = LineSizes(font);
    sizes.decadeLabelWidth = metrics.horizontalAdvance(QStringLiteral("10")) + 1 + exponent;
    sizes.lastStepWidth = metrics.horizontalAdvance(QString::number(lastRow));
    return sizes;
}

// The plot of `levels` in `area`, one of the series that `span` takes in, its labels in `font`
// far enough apart. `firstRow` is the number of the first level's row, which the step labels show.
TPlotGeometry LabelledPlot(const std::vector<TLevel> &levels, int firstRow, TPlotRect area,
                           const QFont &font, const TPlotSpan &span) {
    const QFontMetrics metrics(font);
    const int decadeGap = metrics.height() + metrics.height() / 3;
    const int lastRow = firstRow + std::max(span.rowCount, 1) - 1;
    const int stepGap = metrics.horizontalAdvance(QString::number(lastRow)) +
                        metrics.horizontalAdvance(QStringLiteral("000"));
    return TPlotGeometry(levels, area, decadeGap, stepGap, span);
}

TPlotGeometry LabelledPlot(const std::vector<TLevel> &levels, int firstRow, TPlotRect area,
                           const QFont &font) {
    return LabelledPlot(levels, firstRow, area, font,
                        TPlotSpan{static_cast<int>(levels.size()), DecadeRangeOf(levels)});
}

struct TColours {
    QColor base;
    QColor text;
    QColor fineGrid;
    QColor grid;
    QColor axis;
};

int Right(TPlotRect area) {
    return area.left + area.width - 1;
}

int Bottom(TPlotRect area) {
    return area.top + area.height - 1;
}

// Every decade faintly where they lie apart, the labelled ones and the steps stronger.
void PaintGrid(QPainter &painter, const TPlotGeometry &plot, const TColours &colours) {
    const TPlotRect area = plot.Area();
    painter.setPen(colours.fineGrid);
    for (const double y : plot.DecadeLines())
        painter.drawLine(QPointF(area.left, y + 0.5), QPointF(Right(area) + 1, y + 0.5));
    for (const TStepTick &tick : plot.StepTicks())
        painter.drawLine(QPointF(tick.x + 0.5, area.top), QPointF(tick.x + 0.5, Bottom(area) + 1));
    painter.setPen(colours.grid);
    for (const TDecadeTick &tick : plot.DecadeTicks())
        painter.drawLine(QPointF(area.left, tick.y + 0.5), QPointF(Right(area) + 1, tick.y + 0.5));
}

// "10" and its exponent at each labelled decade, right-aligned against the ticks.
void PaintDecadeLabels(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
                       const QFont &font, const TColours &colours) {
    const TPlotRect area = plot.Area();
    const TPlotTextSizes sizes = LineSizes(font);
    const QFont small = SuperscriptFont(font);
    const QFontMetrics smallMetrics(small);
    const int tenWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("10"));
    for (qsizetype i = 0; i < labels.exponents.size(); ++i) {
        const double tickY = plot.DecadeTicks()[static_cast<std::size_t>(i)].y;
        const int y = static_cast<int>(std::lround(tickY));
        painter.setPen(colours.axis);
        painter.drawLine(area.left - kTickLength, y, area.left - 1, y);
        const QString &exponent = labels.exponents[i];
        const TDecadeLabelPlace place = DecadeLabelPlace(
            area, tickY, tenWidth, smallMetrics.horizontalAdvance(exponent), sizes);
        painter.setPen(colours.text);
        painter.setFont(font);
        painter.drawText(place.ten.left, place.ten.baseline, QStringLiteral("10"));
        painter.setFont(small);
        painter.drawText(place.exponent.left, place.exponent.baseline, exponent);
    }
    painter.setFont(font);
}

// Rows that are 0 stand on the floor, labelled "0", with two slashes across the axis: no finite
// number of decades lies between them and 0.
void PaintFloor(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
                const QFont &font, const TColours &colours) {
    if (labels.floor.isEmpty())
        return;
    const TPlotRect area = plot.Area();
    const TTextPlace place =
        FloorLabelPlace(plot, QFontMetrics(font).horizontalAdvance(labels.floor), LineSizes(font));
    painter.setPen(colours.text);
    painter.drawText(place.left, place.baseline, labels.floor);
    const double middle = FloorBreakY(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(area.left - 4, middle - 3, 9, 6), colours.base);
    painter.setPen(QPen(colours.axis, 1.2));
    for (const double dy : {-2.5, 2.5})
        painter.drawLine(QPointF(area.left - 4.5, middle + dy + 2),
                         QPointF(area.left + 4.5, middle + dy - 2));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintStepLabels(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
                     const QFont &font, const TColours &colours) {
    const TPlotRect area = plot.Area();
    const QFontMetrics metrics(font);
    const TPlotTextSizes sizes = LineSizes(font);
    for (qsizetype i = 0; i < labels.steps.size(); ++i) {
        const TStepTick &tick = plot.StepTicks()[static_cast<std::size_t>(i)];
        painter.setPen(colours.axis);
        painter.drawLine(tick.x, Bottom(area) + 1, tick.x, Bottom(area) + kTickLength);
        const QString &label = labels.steps[i];
        const TTextPlace place =
            StepLabelPlace(area, tick.x, metrics.horizontalAdvance(label), sizes);
        painter.setPen(colours.text);
        painter.drawText(place.left, place.baseline, label);
    }
}

// The axes, their ticks and labels.
void PaintAxes(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
               const QFont &font, const TColours &colours) {
    const TPlotRect area = plot.Area();
    painter.setPen(colours.axis);
    painter.drawLine(area.left, area.top, area.left, Bottom(area));
    painter.drawLine(area.left, Bottom(area), Right(area), Bottom(area));
    PaintDecadeLabels(painter, plot, labels, font, colours);
    PaintFloor(painter, plot, labels, font, colours);
    PaintStepLabels(painter, plot, labels, font, colours);
}

// In each pixel column from its lowest to its highest row, and on to the next; rows far enough
// apart are dots as well, so each step can be counted.
void PaintCurve(QPainter &painter, const TPlotGeometry &plot, const QColor &colour) {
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
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Square caps: round ones cost most of a paint at 8199 rows and look the same at this width.
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(lines);
    if (plot.RowCount() > 1 && plot.XOfRow(1) - plot.XOfRow(0) >= 8) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int row = 0; row < plot.RowCount(); ++row)
            painter.drawEllipse(QPointF(plot.XOfRow(row) + 0.5, plot.YOfRow(row) + 0.5), 2.6, 2.6);
    }
}

// A line down the plot at the selected row and a dot on the curve.
void PaintMarker(QPainter &painter, const TPlotGeometry &plot, int row, const TColours &colours) {
    const TPlotRect area = plot.Area();
    const int x = plot.XOfRow(row);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(TConvergencePlot::MarkerColour());
    painter.drawLine(x, area.top, x, Bottom(area));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colours.base, 1.5));
    painter.setBrush(TConvergencePlot::MarkerColour());
    painter.drawEllipse(QPointF(x + 0.5, plot.YOfRow(row) + 0.5), 4.5, 4.5);
}

// One plot: grid, axes with labels in `font`, the other series' curves under this one's, the curve
// in `colour` and the selected row's marker. Rows are numbered from `firstRow`.
void PaintPlot(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
               int firstRow, int selectedRow, const QFont &font, const TColours &colours,
               const QColor &colour,
               const std::vector<std::pair<const TPlotGeometry *, QColor>> &others = {}) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintGrid(painter, plot, colours);
    PaintAxes(painter, plot, labels, font, colours);
    const TPlotRect area = plot.Area();
    painter.save();
    painter.setClipRect(QRect(area.left - 5, area.top - 5, area.width + 10, area.height + 10));
    for (const auto &[other, otherColour] : others)
        if (other->RowCount() > 0)
            PaintCurve(painter, *other, otherColour);
    if (plot.RowCount() == 0) {
        painter.restore();
        return;
    }
    PaintCurve(painter, plot, colour);
    const int selected = selectedRow - firstRow;
    if (selected >= 0 && selected < plot.RowCount())
        PaintMarker(painter, plot, selected, colours);
    painter.restore();
}

// The titles of the whole plot's axes: "Шаг" under the steps, |P − Q| turned up the left edge.
void PaintAxisTitles(QPainter &painter, TPlotRect area, const QFont &font, const QColor &text) {
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(text);
    const QString stepTitle = QStringLiteral("Шаг");
    const TPlotTextSizes sizes = LineSizes(font);
    const TTextPlace step = StepTitlePlace(area, metrics.horizontalAdvance(stepTitle), sizes);
    painter.drawText(step.left, step.baseline, stepTitle);
    const TUprightTextPlace decades =
        DecadeTitlePlace(area, metrics.horizontalAdvance(kAxisTitle), sizes);
    painter.save();
    painter.translate(decades.pivotX, decades.pivotY);
    painter.rotate(-90);
    painter.drawText(decades.left, 0, kAxisTitle);
    painter.restore();
}

// The last rows magnified in `frame`, numbered from `firstRow`, with a caption that says how many.
void PaintMagnifier(QPainter &painter, QRect frame, const TPlotGeometry &magnified, int firstRow,
                    int selectedRow, const QFont &font, const TColours &colours,
                    const QColor &colour) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(frame, colours.base);
    painter.setPen(colours.grid);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(colours.text);
    const TPlotLabels labels = PlotLabels(magnified, firstRow, true);
    const TPlotRect area{frame.left(), frame.top(), frame.width(), frame.height()};
    const TTextPlace caption = MagnifierCaptionPlace(area, LineSizes(font));
    painter.drawText(caption.left, caption.baseline, labels.caption);
    PaintPlot(painter, magnified, labels, firstRow, selectedRow, font, colours, colour);
}

// Each series' sample line and name, the one the table shows in bold.
void PaintLegend(QPainter &painter, QRect frame, const std::vector<TPlotSeries> &series,
                 std::size_t primary, const QFont &font, const TColours &colours) {
    const TPlotRect area{frame.left(), frame.top(), frame.width(), frame.height()};
    const TPlotTextSizes sizes = LineSizes(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(frame, colours.base);
    painter.setPen(colours.grid);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    QFont bold = font;
    bold.setBold(true);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const TLegendEntry entry = LegendEntry(area, static_cast<int>(i), sizes);
        painter.setPen(QPen(series[i].colour, i == primary ? 2.6 : 1.6));
        painter.drawLine(entry.sampleLeft, entry.sampleY, entry.sampleLeft + kLegendSample,
                         entry.sampleY);
        painter.setFont(i == primary ? bold : font);
        painter.setPen(colours.text);
        painter.drawText(entry.nameLeft, entry.nameBaseline, series[i].name);
    }
    painter.setFont(font);
}

// The style's own mark of the focus, round the whole plot, as keys move its selected row.
void PaintFocusFrame(QPainter &painter, const QWidget &plot) {
    QStyleOptionFocusRect option;
    option.initFrom(&plot);
    option.rect = plot.rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = plot.palette().color(QPalette::Base);
    plot.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &plot);
}

} // namespace

TConvergencePlot::TConvergencePlot(QWidget *parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("График сходимости"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    UpdateDescription();
}

void TConvergencePlot::SetDifferences(std::vector<Extended> pMinusQ) {
    std::vector<TPlotSeries> series;
    series.push_back({QString(), CurveColour(), LevelsOf(pMinusQ)});
    SetSeries(std::move(series), 0, {}, std::move(pMinusQ));
}

void TConvergencePlot::SetSeries(std::vector<TPlotSeries> series, std::size_t primary,
                                 std::function<QString(int row)> magnitude,
                                 std::vector<Extended> pMinusQ) {
    pMinusQ_ = std::move(pMinusQ);
    if (!magnitude && !pMinusQ_.empty())
        magnitude = [this](int row) {
            return ShortNumber(Abs(pMinusQ_[static_cast<std::size_t>(row)]));
        };
    series_ = std::move(series);
    primary_ = primary < series_.size() ? primary : 0;
    if (series_.empty())
        series_.push_back({});
    magnitude_ = std::move(magnitude);
    SeriesChanged();
}

void TConvergencePlot::SeriesChanged() {
    if (selection_ != nullptr)
        selectedRow_ = selection_->currentIndex().row();
    if (selectedRow_ >= RowCount())
        selectedRow_ = -1;
    layout_.reset();
    UpdateDescription();
    update();
}

const std::vector<TLevel> &TConvergencePlot::Levels() const {
    static const std::vector<TLevel> none;
    return series_.empty() ? none : series_[primary_].levels;
}

void TConvergencePlot::SetSelectedRow(int row) {
    const int selected = row >= 0 && row < RowCount() ? row : -1;
    if (selected == selectedRow_)
        return;
    selectedRow_ = selected;
    UpdateDescription();
    update();
}

void TConvergencePlot::FollowSelection(QItemSelectionModel *selection) {
    if (selection_ != nullptr)
        disconnect(selection_, nullptr, this, nullptr);
    selection_ = selection;
    if (selection_ == nullptr)
        return;
    connect(selection_, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { SetSelectedRow(current.row()); });
    SetSelectedRow(selection_->currentIndex().row());
}

QColor TConvergencePlot::CurveColour() {
    return QColor(QRgb{kX87Colour});
}

QColor TConvergencePlot::MarkerColour() {
    return QColor(0xd9, 0x4f, 0x00);
}

const TPlotGeometry &TConvergencePlot::Geometry() const {
    return Layout().plot;
}

const std::vector<TPlotGeometry> &TConvergencePlot::SeriesGeometries() const {
    return Layout().series;
}

QRect TConvergencePlot::LegendFrame() const {
    return Layout().legend;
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
    std::vector<const std::vector<TLevel> *> all;
    for (const TPlotSeries &series : series_)
        all.push_back(&series.levels);
    const TPlotSpan span = all.empty() ? TPlotSpan{} : SpanOf(all);
    const int lastRow = std::max(span.rowCount, 1) - 1;
    const TPlotRect area = PlotArea(width(), height(), TextSizes(span.range, lastRow, font()));
    TLayout layout{
        LabelledPlot(Levels(), 0, area, font(), span), -1, QRect(), std::nullopt, {}, QRect()};
    for (const TPlotSeries &series : series_)
        layout.series.push_back(LabelledPlot(series.levels, 0, area, font(), span));
    if (series_.size() > 1) {
        QFont bold = font();
        bold.setBold(true);
        int widest = 0;
        for (const TPlotSeries &series : series_)
            widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(series.name));
        std::vector<std::vector<TPlotPoint>> lines;
        for (const TPlotGeometry &line : layout.series)
            lines.push_back(PointsOfRows(line));
        const TPlotRect legend = ::LegendFrame(
            area, static_cast<int>(series_.size()), LineSizes(font()), widest, lines,
            ::MagnifiedFirstRow(layout.plot) < 0 ? TPlotRect{}
                                                 : ::MagnifierFrame(layout.plot.Area()));
        layout.legend = QRect(legend.left, legend.top, legend.width, legend.height);
    }

    const int firstRow = ::MagnifiedFirstRow(layout.plot);
    if (firstRow < 0)
        return layout;
    const TPlotRect frame = ::MagnifierFrame(layout.plot.Area());
    const std::vector<TLevel> levels(Levels().begin() + firstRow, Levels().end());
    const QFont small = MagnifierFont(font());
    const TPlotRect inner =
        MagnifiedPlotArea(frame, TextSizes(DecadeRangeOf(levels), RowCount() - 1, small));
    // Too small to read is worse than none.
    if (inner.width < 60 || inner.height < 2 * QFontMetrics(small).height())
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

void TConvergencePlot::Pick(int row) {
    if (selection_ != nullptr && selection_->model() != nullptr) {
        const QModelIndex current = selection_->currentIndex();
        selection_->setCurrentIndex(selection_->model()->index(row, std::max(current.column(), 0)),
                                    QItemSelectionModel::ClearAndSelect |
                                        QItemSelectionModel::Rows);
    }
    SetSelectedRow(row);
    emit rowPicked(row);
}

void TConvergencePlot::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || RowCount() == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    Pick(RowAt(event->position().toPoint()));
}

void TConvergencePlot::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void TConvergencePlot::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void TConvergencePlot::keyPressEvent(QKeyEvent *event) {
    const int last = RowCount() - 1;
    int row = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        row = std::max(selectedRow_ - 1, 0);
        break;
    case Qt::Key_Right:
        row = std::min(selectedRow_ + 1, last);
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (last < 0)
        return;
    Pick(row);
    // Heard as the key picks it; the description's own change a screen reader cannot speak.
    Announce(this, accessibleDescription());
}

void TConvergencePlot::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton) || RowCount() == 0) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int row = RowAt(event->position().toPoint());
    if (row != selectedRow_)
        Pick(row);
}

// The largest and the smallest |P − Q| by their levels: where two levels are one Extended, their
// three digits are the same.
void TConvergencePlot::UpdateDescription() {
    const std::vector<TLevel> &levels = Levels();
    if (levels.empty() || !magnitude_) {
        setAccessibleDescription(QStringLiteral("|P − Q|: нет данных"));
        return;
    }
    const int steps = RowCount() - 1;
    if (steps == 0) {
        setAccessibleDescription(QStringLiteral("|P − Q| = %1, шагов нет").arg(magnitude_(0)));
        return;
    }
    std::size_t largest = 0;
    std::size_t smallest = 0;
    for (std::size_t row = 1; row < levels.size(); ++row) {
        if (levels[row].log10 > levels[largest].log10)
            largest = row;
        if (levels[row].log10 < levels[smallest].log10)
            smallest = row;
    }
    const QString range =
        QStringLiteral("|P − Q| от %1 до %2 за %3 %4")
            .arg(magnitude_(static_cast<int>(largest)), magnitude_(static_cast<int>(smallest)),
                 QString::number(steps), StepsWord(steps));
    if (selectedRow_ < 0) {
        setAccessibleDescription(range);
        return;
    }
    setAccessibleDescription(
        QStringLiteral("Шаг %1: |P − Q| = %2; %3")
            .arg(QString::number(selectedRow_), magnitude_(selectedRow_), range));
}

void TConvergencePlot::paintEvent(QPaintEvent *) {
    const TLayout &layout = Layout();
    const TPlotRect area = layout.plot.Area();
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const TColours colours{base, text, Mix(base, text, 0.07), Mix(base, text, 0.2),
                           Mix(base, text, 0.65)};
    const QColor colour = series_.empty() ? CurveColour() : series_[primary_].colour;
    std::vector<std::pair<const TPlotGeometry *, QColor>> others;
    for (std::size_t i = 0; i < series_.size() && i < layout.series.size(); ++i)
        if (i != primary_)
            others.emplace_back(&layout.series[i], series_[i].colour);

    QPainter painter(this);
    painter.fillRect(rect(), base);
    if (hasFocus())
        PaintFocusFrame(painter, *this);
    PaintPlot(painter, layout.plot, PlotLabels(layout.plot, 0, false), 0, selectedRow_, font(),
              colours, colour, others);
    PaintAxisTitles(painter, area, font(), text);
    if (!layout.legend.isEmpty())
        PaintLegend(painter, layout.legend, series_, primary_, font(), colours);
    if (layout.plot.RowCount() == 0) {
        painter.setPen(colours.axis);
        painter.drawText(QRect(area.left, area.top, area.width, area.height), Qt::AlignCenter,
                         QStringLiteral("нет данных"));
        return;
    }
    if (layout.magnified)
        PaintMagnifier(painter, layout.magnifierFrame, *layout.magnified, layout.magnifiedFirstRow,
                       selectedRow_, MagnifierFont(font()), colours, colour);
}

#include "moc_ConvergencePlot.cpp"
