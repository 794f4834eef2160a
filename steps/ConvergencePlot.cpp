/*
 * Draws one or more runs of |P − Q| as curves over their rows and turns clicks and keys into a new
 * current row of a selection model. The setters store the series and drop the cached layout; the
 * next Layout() call works out fonts, text sizes and geometry together, and painting, hit testing
 * and the geometry getters read that one result. A picked row is not stored here: Pick hands it to
 * the selection model, whose signal comes back to SelectionChanged, which renews the accessible
 * description and asks for a repaint.
 */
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
    // Linear in each channel: share 0 gives the base, 1 the text. On white with black text, 0.2
    // gives 1 + (0 − 1) * 0.2 = 0.8, a light grey; on black with white text it gives 0.2, a dark
    // one. Alpha is not mixed; the result is opaque.
    return QColor::fromRgbF(
        static_cast<float>(base.redF() + (text.redF() - base.redF()) * share),
        static_cast<float>(base.greenF() + (text.greenF() - base.greenF()) * share),
        static_cast<float>(base.blueF() + (text.blueF() - base.blueF()) * share));
}

// Three significant digits with the regional separator: "1,19E4932", "0,5", "3,2E-12".
QString ShortNumber(Extended value) {
    return QString::fromStdString(PlotNumberText(value, DecimalSeparator().toStdString()));
}

// Mixed from the palette again in each paintEvent, so it is not part of the cached layout.
struct TColours {
    // Also the eraser: the axis gap, the legend and the magnifier are cleared with it before they
    // are drawn.
    QColor base;
    QColor text;
    QColor fineGrid;
    QColor grid;
    QColor axis;
};

// Every decade faintly where they lie apart, the labelled ones and the steps stronger.
void PaintGrid(QPainter &painter, const TPlotGeometry &plot, const TColours &colours) {
    const TPlotRect area = plot.Area();
    painter.setPen(colours.fineGrid);
    // Half a pixel more is the middle of the pixel row. The curve and its dots use the same
    // offset, so they line up with the grid.
    for (const double y : plot.DecadeLines())
        painter.drawLine(QPointF(area.left, y + 0.5), QPointF(area.Right() + 1, y + 0.5));
    // The faint pen is still set here; the stronger one below is for the labelled decades alone.
    for (const TStepTick &tick : plot.StepTicks())
        painter.drawLine(QPointF(tick.x + 0.5, area.top), QPointF(tick.x + 0.5, area.Bottom() + 1));
    // After the faint lines, so that a labelled decade covers a faint line at the same place.
    painter.setPen(colours.grid);
    for (const TDecadeTick &tick : plot.DecadeTicks())
        painter.drawLine(QPointF(area.left, tick.y + 0.5), QPointF(area.Right() + 1, tick.y + 0.5));
}

// "10" and its exponent at each labelled decade, right-aligned against the ticks.
void PaintDecadeLabels(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
                       const TPlotFonts &fonts, const TPlotTextSizes &text,
                       const TColours &colours) {
    const TPlotRect area = plot.Area();
    const int tenWidth = fonts.TextWidth(QStringLiteral("10"));
    for (qsizetype i = 0; i < labels.exponents.size(); ++i) {
        // Exponent i belongs to decade tick i, so the labels must be made from this same geometry.
        const double tickY = plot.DecadeTicks()[static_cast<std::size_t>(i)].y;
        // The tick mark goes to whole pixels, 41.6 to 42, while the label is placed from the
        // unrounded position. The mark is kTickLength pixels long and ends just before the axis,
        // which stands at area.left itself.
        const int y = static_cast<int>(std::lround(tickY));
        painter.setPen(colours.axis);
        painter.drawLine(area.left - kTickLength, y, area.left - 1, y);
        const QString &exponent = labels.exponents[i];
        const TDecadeLabelPlace place =
            DecadeLabelPlace(area, tickY, tenWidth, fonts.ExponentWidth(exponent), text);
        painter.setPen(colours.text);
        painter.setFont(fonts.Text());
        painter.drawText(place.ten.left, place.ten.baseline, QStringLiteral("10"));
        painter.setFont(fonts.Exponent());
        painter.drawText(place.exponent.left, place.exponent.baseline, exponent);
    }
    // PaintFloor and PaintStepLabels set no font of their own and come next, so the exponent's
    // font must not stay set.
    painter.setFont(fonts.Text());
}

// Rows that are 0 stand on the floor, labelled "0", with two slashes across the axis: no finite
// number of decades lies between them and 0.
void PaintFloor(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
                const TPlotFonts &fonts, const TPlotTextSizes &text, const TColours &colours) {
    if (labels.floor.isEmpty())
        return;
    const TTextPlace place = FloorLabelPlace(plot, fonts.TextWidth(labels.floor), text);
    painter.setPen(colours.text);
    painter.drawText(place.left, place.baseline, labels.floor);
    const TFloorBreak floorBreak = FloorBreak(plot);
    // For the slanted slashes; turned off again at the end because the step ticks that follow are
    // plain pixel lines.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Wipes a piece out of the axis, so the axis must already be drawn, and the slashes must come
    // after this.
    painter.fillRect(QRectF(floorBreak.gapTopLeft.x, floorBreak.gapTopLeft.y, floorBreak.gapWidth,
                            floorBreak.gapHeight),
                     colours.base);
    painter.setPen(QPen(colours.axis, 1.2));
    for (const TPlotSegment &slash : floorBreak.slashes)
        painter.drawLine(QPointF(slash.from.x, slash.from.y), QPointF(slash.to.x, slash.to.y));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintStepLabels(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
                     const TPlotFonts &fonts, const TPlotTextSizes &text, const TColours &colours) {
    const TPlotRect area = plot.Area();
    for (qsizetype i = 0; i < labels.steps.size(); ++i) {
        // As with the decades, label i goes with tick i of the same geometry.
        const TStepTick &tick = plot.StepTicks()[static_cast<std::size_t>(i)];
        painter.setPen(colours.axis);
        // Starts one pixel below the axis, which occupies Bottom() itself, and is kTickLength
        // pixels long.
        painter.drawLine(tick.x, area.Bottom() + 1, tick.x, area.Bottom() + kTickLength);
        const QString &label = labels.steps[i];
        const TTextPlace place = StepLabelPlace(area, tick.x, fonts.TextWidth(label), text);
        painter.setPen(colours.text);
        painter.drawText(place.left, place.baseline, label);
    }
}

// The axes, their ticks and labels.
void PaintAxes(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
               const TPlotFonts &fonts, const TPlotTextSizes &text, const TColours &colours) {
    const TPlotRect area = plot.Area();
    painter.setPen(colours.axis);
    painter.drawLine(area.left, area.top, area.left, area.Bottom());
    painter.drawLine(area.left, area.Bottom(), area.Right(), area.Bottom());
    PaintDecadeLabels(painter, plot, labels, fonts, text, colours);
    // Has to follow the axis lines above, as it cuts its gap into them.
    PaintFloor(painter, plot, labels, fonts, text, colours);
    PaintStepLabels(painter, plot, labels, fonts, text, colours);
}

// In each pixel column from its lowest to its highest row, and on to the next; rows far enough
// apart are dots as well, so each step can be counted.
void PaintCurve(QPainter &painter, const TPlotGeometry &plot, const QColor &colour) {
    QList<QLineF> lines;
    // A column adds at most two lines: the link from the column before it and its own vertical.
    lines.reserve(static_cast<qsizetype>(plot.Columns().size()) * 2);
    const TPlotColumn *previous = nullptr;
    for (const TPlotColumn &column : plot.Columns()) {
        const double x = column.x + 0.5;
        // The link leaves from the previous column's last row and arrives at this one's first, so
        // the curve keeps the order of the rows. With rows at y 40, 10 and 30 in one column, the
        // vertical covers 10 to 40, the link in ends at 40 and the link out starts at 30.
        if (previous)
            lines.append(QLineF(previous->x + 0.5, previous->yLast + 0.5, x, column.yFirst + 0.5));
        // Where the column has one height, the vertical would have no length and the links already
        // meet there.
        if (column.yTop != column.yBottom)
            lines.append(QLineF(x, column.yTop + 0.5, x, column.yBottom + 0.5));
        previous = &column;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Square caps: round ones cost most of a paint at 8199 rows and look the same at this width.
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(lines);
    // The count is tested first because XOfRow(1) needs a second row. The first two rows' distance
    // stands for the spacing of them all; at 8 pixels, dots 5.2 across still leave 2.8 between
    // neighbours.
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
    // Here `row` counts from this geometry's own first row; PaintPlot has already subtracted the
    // magnifier's offset.
    const int x = plot.XOfRow(row);
    // PaintCurve leaves antialiasing on, which would blur this one-pixel line.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(TConvergencePlot::MarkerColour());
    painter.drawLine(x, area.top, x, area.Bottom());
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A rim in the background colour sets the dot off from the curve. Its radius of 4.5 also
    // covers the row's own dot of 2.6.
    painter.setPen(QPen(colours.base, 1.5));
    painter.setBrush(TConvergencePlot::MarkerColour());
    painter.drawEllipse(QPointF(x + 0.5, plot.YOfRow(row) + 0.5), 4.5, 4.5);
}

// One plot: grid, axes with labels in `fonts`, the other series' curves under this one's, the
// curve in `colour` and the selected row's marker. Rows are numbered from `firstRow`.
void PaintPlot(QPainter &painter, const TPlotGeometry &plot, const TPlotLabels &labels,
               int firstRow, int selectedRow, const TPlotFonts &fonts, const TPlotTextSizes &text,
               const TColours &colours, const QColor &colour,
               const std::vector<std::pair<const TPlotGeometry *, QColor>> &others = {}) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintGrid(painter, plot, colours);
    PaintAxes(painter, plot, labels, fonts, text, colours);
    const TPlotRect area = plot.Area();
    // Keeps the clip, brush and antialiasing of the curves from what is painted later. With the
    // curve's brush still set, the drawRect calls of the legend and the magnifier would fill their
    // frames instead of outlining them.
    painter.save();
    const TPlotRect clip = CurveClip(area);
    painter.setClipRect(QRect(clip.left, clip.top, clip.width, clip.height));
    for (const auto &[other, otherColour] : others)
        if (other->RowCount() > 0)
            PaintCurve(painter, *other, otherColour);
    // Grid, axes and the other curves stand even when this run has no rows. The early way out
    // needs its own restore to match the save above.
    if (plot.RowCount() == 0) {
        painter.restore();
        return;
    }
    PaintCurve(painter, plot, colour);
    // The selection counts from the run's row 0, this geometry from its own first row. With
    // firstRow 8150, selected row 8153 is row 3 here, while row 20 gives −8130 and draws no
    // marker; so does −1, no selection, with firstRow 0.
    const int selected = selectedRow - firstRow;
    if (selected >= 0 && selected < plot.RowCount())
        PaintMarker(painter, plot, selected, colours);
    painter.restore();
}

// The titles of the whole plot's axes: "Шаг" under the steps, |P − Q| turned up the left edge.
void PaintAxisTitles(QPainter &painter, TPlotRect area, const TPlotFonts &fonts,
                     const TPlotTextSizes &text, const TColours &colours) {
    painter.setFont(fonts.Text());
    painter.setPen(colours.text);
    const QString stepTitle = QStringLiteral("Шаг");
    const TTextPlace step = StepTitlePlace(area, fonts.TextWidth(stepTitle), text);
    painter.drawText(step.left, step.baseline, stepTitle);
    const TUprightTextPlace decades = DecadeTitlePlace(area, fonts.TextWidth(kAxisTitle), text);
    painter.save();
    // Moves the origin to the pivot first and turns it after that; the other way round the pivot
    // itself would be turned. After the quarter turn, local x runs up the screen, so `left` is
    // measured along the edge and the baseline is y = 0.
    painter.translate(decades.pivotX, decades.pivotY);
    painter.rotate(-90);
    painter.drawText(decades.left, 0, kAxisTitle);
    painter.restore();
}

// The last rows magnified in `frame`, numbered from `firstRow`, with a caption that says how many.
void PaintMagnifier(QPainter &painter, QRect frame, const TPlotGeometry &magnified, int firstRow,
                    int selectedRow, const TPlotFonts &fonts, const TPlotTextSizes &text,
                    const TColours &colours, const QColor &colour) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Covers the part of the main plot that lies beneath, which is why the magnifier is painted
    // after it.
    painter.fillRect(frame, colours.base);
    painter.setPen(colours.grid);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it is
    // taken one smaller to stay inside the frame.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setFont(fonts.Text());
    painter.setPen(colours.text);
    // Numbered on from firstRow, so the ticks show the run's own steps rather than starting again
    // at 0.
    const TPlotLabels labels = PlotLabels(magnified, firstRow, true);
    const TPlotRect area{frame.left(), frame.top(), frame.width(), frame.height()};
    const TTextPlace caption = MagnifierCaptionPlace(area, text);
    painter.drawText(caption.left, caption.baseline, labels.caption);
    PaintPlot(painter, magnified, labels, firstRow, selectedRow, fonts, text, colours, colour);
}

// Each series' sample line and name, the one the table shows in bold.
void PaintLegend(QPainter &painter, QRect frame, const std::vector<TPlotSeries> &series,
                 std::size_t primary, const TPlotFonts &fonts, const TPlotTextSizes &text,
                 const TColours &colours) {
    const TPlotRect area{frame.left(), frame.top(), frame.width(), frame.height()};
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(frame, colours.base);
    painter.setPen(colours.grid);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    for (std::size_t i = 0; i < series.size(); ++i) {
        const TLegendEntry entry = LegendEntry(area, static_cast<int>(i), text);
        // The other samples have the curves' own width, 1.6; the primary's is made heavier to go
        // with its bold name.
        painter.setPen(QPen(series[i].colour, i == primary ? 2.6 : 1.6));
        painter.drawLine(entry.sampleLeft, entry.sampleY, entry.sampleLeft + kLegendSample,
                         entry.sampleY);
        painter.setFont(i == primary ? fonts.Bold() : fonts.Text());
        painter.setPen(colours.text);
        painter.drawText(entry.nameLeft, entry.nameBaseline, series[i].name);
    }
    // paintEvent may write its "no data" text next without setting a font, so the bold one must
    // not stay set.
    painter.setFont(fonts.Text());
}

// The style's own mark of the focus, round the whole plot, as keys move its selected row.
void PaintFocusFrame(QPainter &painter, const QWidget &plot) {
    QStyleOptionFocusRect option;
    // Fills in the widget's state, palette and direction, but not the frame's rectangle or the
    // colour behind it, both set below.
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
    // With no series yet this says that there is no data, so a screen reader finds a text before
    // the first SetSeries.
    UpdateDescription();
}

void TConvergencePlot::SetDifferences(std::vector<Extended> pMinusQ) {
    std::vector<TPlotSeries> series;
    // The levels are taken here, before the values are moved away in the call below. The empty
    // `magnitude` passed there makes SetSeries write the numbers from those values.
    series.push_back({QString(), CurveColour(), LevelsOf(pMinusQ)});
    SetSeries(std::move(series), 0, {}, std::move(pMinusQ));
}

void TConvergencePlot::SetSeries(std::vector<TPlotSeries> series, std::size_t primary,
                                 std::function<QString(int row)> magnitude,
                                 std::vector<Extended> pMinusQ) {
    // Stored before the test below, which looks at the member: the parameter is already moved
    // from.
    pMinusQ_ = std::move(pMinusQ);
    if (!magnitude && !pMinusQ_.empty())
        magnitude = [this](int row) {
            return ShortNumber(Abs(pMinusQ_[static_cast<std::size_t>(row)]));
        };
    series_ = std::move(series);
    // An index past the end falls back to the first series: 3 with three series becomes 0.
    primary_ = primary < series_.size() ? primary : 0;
    // From the first call on there is at least one series, if only an empty one, so
    // series_[primary_] exists. Before that call series_ is empty, which Levels() and paintEvent
    // allow for.
    if (series_.empty())
        series_.push_back({});
    magnitude_ = std::move(magnitude);
    SeriesChanged();
}

void TConvergencePlot::SeriesChanged() {
    // Layout() compares only size and font, so new data has to drop the cache itself.
    layout_.reset();
    SelectionChanged();
}

// Nothing in the layout depends on the selected row, so the cache is kept and moving the marker
// costs only a repaint.
void TConvergencePlot::SelectionChanged() {
    UpdateDescription();
    update();
}

const std::vector<TDecades> &TConvergencePlot::Levels() const {
    // Static, so that the reference returned outlives the call.
    static const std::vector<TDecades> none;
    return series_.empty() ? none : series_[primary_].levels;
}

void TConvergencePlot::SetSelectionModel(QItemSelectionModel *selection) {
    // Drops every connection from the old model to this widget, so it no longer triggers updates,
    // and setting the same model twice leaves one connection. The QPointer is null if the old
    // model has been destroyed.
    if (selection_ != nullptr)
        disconnect(selection_, nullptr, this, nullptr);
    selection_ = selection;
    if (selection_ != nullptr)
        connect(selection_, &QItemSelectionModel::currentRowChanged, this,
                &TConvergencePlot::SelectionChanged);
    SelectionChanged();
}

int TConvergencePlot::SelectedRow() const {
    if (selection_ == nullptr)
        return -1;
    const int row = selection_->currentIndex().row();
    // An invalid index has row −1. A model with more rows than the run can also point past the
    // end: current row 12 with 10 levels gives −1.
    return row >= 0 && row < RowCount() ? row : -1;
}

QColor TConvergencePlot::CurveColour() {
    return QColor(QRgb{kX87Colour});
}

QColor TConvergencePlot::MarkerColour() {
    return QColor(0xd9, 0x4f, 0x00);
}

// This and the getters below that return a reference or pointer lead into the cached layout. It is
// replaced after new series, a resize or a font change, so ask again rather than keep the result.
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
    // Checked at each use, so a getter called before any paint already answers for the current
    // size and font.
    if (!layout_ || layoutSize_ != size() || layoutFont_ != font()) {
        layoutSize_ = size();
        layoutFont_ = font();
        // MakeLayout must not call Layout() or a getter built on it: the cache is not filled yet,
        // and the call would come back here without end.
        layout_.emplace(MakeLayout());
    }
    return *layout_;
}

TConvergencePlot::TLayout TConvergencePlot::MakeLayout() const {
    std::vector<const std::vector<TDecades> *> all;
    for (const TPlotSeries &series : series_)
        all.push_back(&series.levels);
    // One span over all the runs gives them the same axes, so that their curves can be compared.
    const TPlotSpan span = all.empty() ? TPlotSpan{} : SpanOf(all);
    const TPlotFonts fonts(font());
    // The last step is one less than the longest run's rows, 8199 rows giving 8198; an empty plot
    // counts as one row and gives 0 rather than −1. The order here is fixed: the area needs the
    // text sizes, and the geometry needs the area.
    const TPlotTextSizes text = fonts.Sizes(span.range, std::max(span.rowCount, 1) - 1);
    const TPlotRect area = PlotArea(width(), height(), text);
    // Listed in the order TLayout declares its fields, so a new field there needs its place here.
    // The magnifier's fields start as "none": −1, an empty frame and no geometry.
    TLayout layout{fonts,
                   text,
                   LabelledPlot(Levels(), area, text, span),
                   {},
                   QRect(),
                   -1,
                   QRect(),
                   fonts.Magnified(),
                   {},
                   std::nullopt};
    // The primary is laid out again among the rest, so that layout.series[i] is always the
    // geometry of series_[i].
    for (const TPlotSeries &series : series_)
        layout.series.push_back(LabelledPlot(series.levels, area, text, span));
    if (series_.size() > 1) {
        int widest = 0;
        // Measured in bold for each name, since whichever is primary is written in bold.
        for (const TPlotSeries &series : series_)
            widest = std::max(widest, fonts.BoldWidth(series.name));
        std::vector<std::vector<TPlotPoint>> lines;
        for (const TPlotGeometry &line : layout.series)
            lines.push_back(PointsOfRows(line));
        // The leading :: picks the free functions; inside the class the bare names mean the
        // members, which take no arguments and read the layout being made here.
        const TPlotRect legend = ::LegendFrame(
            area, static_cast<int>(series_.size()), text, widest, lines,
            ::MagnifiedFirstRow(layout.plot) < 0 ? TPlotRect{}
                                                 : ::MagnifierFrame(layout.plot.Area()));
        layout.legend = QRect(legend.left, legend.top, legend.width, legend.height);
    }

    const int firstRow = ::MagnifiedFirstRow(layout.plot);
    if (firstRow < 0)
        return layout;
    const TPlotRect frame = ::MagnifierFrame(layout.plot.Area());
    // A copy of the tail, whose row 0 is the run's firstRow: 8199 levels from 8150 on leave 49,
    // numbered 0 to 48. RowAt adds the offset back and PaintPlot takes it off.
    const std::vector<TDecades> levels(Levels().begin() + firstRow, Levels().end());
    const TPlotTextSizes magnifiedText =
        layout.magnifiedFonts.Sizes(DecadeRangeOf(levels), RowCount() - 1);
    const TPlotRect inner = MagnifiedPlotArea(frame, magnifiedText);
    // Returns before any of the magnifier's fields is filled, so the getters, RowAt and paintEvent
    // agree that there is none.
    if (!MagnifiedPlotReadable(inner, magnifiedText))
        return layout;
    layout.magnifiedFirstRow = firstRow;
    layout.magnifierFrame = QRect(frame.left, frame.top, frame.width, frame.height);
    layout.magnifiedText = magnifiedText;
    // Given no shared span, unlike the plots above, which all take the one made from every series.
    layout.magnified.emplace(LabelledPlot(levels, inner, magnifiedText));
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
    // The magnifier lies over the main plot, so it is asked first. Its row 3 with a first row of
    // 8150 is the run's row 8153.
    if (layout.magnified && layout.magnifierFrame.contains(position))
        return layout.magnifiedFirstRow + layout.magnified->RowAtX(position.x());
    return layout.plot.RowAtX(position.x());
}

// The plot follows as the selection tells it of its new current row.
void TConvergencePlot::Pick(int row) {
    // The selection may be gone, or may have lost its model; then there is nothing to pick in.
    if (selection_ == nullptr || selection_->model() == nullptr)
        return;
    const QModelIndex current = selection_->currentIndex();
    // With no current index the column is −1, which would make an invalid index, so column 0 is
    // used. When the row changes, currentRowChanged is emitted within this call, so the
    // description is already new when Pick returns.
    selection_->setCurrentIndex(selection_->model()->index(row, std::max(current.column(), 0)),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TConvergencePlot::mousePressEvent(QMouseEvent *event) {
    // RowAt has no row to give on an empty plot. The base class ignores the press, so it can go on
    // to the parent.
    if (event->button() != Qt::LeftButton || RowCount() == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    Pick(RowAt(event->position().toPoint()));
}

void TConvergencePlot::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // paintEvent draws the focus frame by hasFocus(), so gaining or losing the focus needs a
    // repaint.
    update();
}

void TConvergencePlot::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void TConvergencePlot::keyPressEvent(QKeyEvent *event) {
    const int last = RowCount() - 1;
    const int selected = SelectedRow();
    int row = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        // With nothing selected `selected` is −1, and Left gives max(−2, 0) = 0 just as Right
        // gives min(0, last) = 0: both begin at step 0.
        row = std::max(selected - 1, 0);
        break;
    case Qt::Key_Right:
        row = std::min(selected + 1, last);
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
    // The four keys are taken even when there is nothing to move, so they do not pass to the
    // parent.
    event->accept();
    // On an empty plot the cases above can still give row 0, which does not exist.
    if (last < 0 || selection_ == nullptr)
        return;
    Pick(row);
    // Heard as the key picks it; the description's own change a screen reader cannot speak.
    Announce(this, accessibleDescription());
}

void TConvergencePlot::mouseMoveEvent(QMouseEvent *event) {
    // buttons(), the ones held down, since a move event's button() is Qt::NoButton.
    if (!(event->buttons() & Qt::LeftButton) || RowCount() == 0) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int row = RowAt(event->position().toPoint());
    // Moves within one row are dropped, so a slow drag does not select the same row again and
    // again.
    if (row != SelectedRow())
        Pick(row);
}

// The largest and the smallest |P − Q| by their levels: where two levels are one Extended, their
// three digits are the same.
void TConvergencePlot::UpdateDescription() {
    const std::vector<TDecades> &levels = Levels();
    if (levels.empty() || !magnitude_) {
        setAccessibleDescription(QStringLiteral("|P − Q|: нет данных"));
        return;
    }
    // Row 0 stands before the first step, so n rows are n − 1 steps.
    const int steps = RowCount() - 1;
    if (steps == 0) {
        setAccessibleDescription(QStringLiteral("|P − Q| = %1, шагов нет").arg(magnitude_(0)));
        return;
    }
    std::size_t largest = 0;
    std::size_t smallest = 0;
    for (std::size_t row = 1; row < levels.size(); ++row) {
        // Strict comparisons keep the earliest of equal rows. Levels −1, −5, −3 give row 0 as
        // largest and row 1 as smallest. The levels are compared because magnitude_ gives only
        // text.
        if (levels[row].log10 > levels[largest].log10)
            largest = row;
        if (levels[row].log10 < levels[smallest].log10)
            smallest = row;
    }
    const QString range =
        QStringLiteral("|P − Q| от %1 до %2 за %3 %4")
            .arg(magnitude_(static_cast<int>(largest)), magnitude_(static_cast<int>(smallest)),
                 QString::number(steps), StepsWord(steps));
    const int selected = SelectedRow();
    if (selected < 0) {
        setAccessibleDescription(range);
        return;
    }
    setAccessibleDescription(QStringLiteral("Шаг %1: |P − Q| = %2; %3")
                                 .arg(QString::number(selected), magnitude_(selected), range));
}

void TConvergencePlot::paintEvent(QPaintEvent *) {
    const TLayout &layout = Layout();
    const TPlotRect area = layout.plot.Area();
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const TColours colours{base, text, Mix(base, text, 0.07), Mix(base, text, 0.2),
                           Mix(base, text, 0.65)};
    const QColor colour = series_.empty() ? CurveColour() : series_[primary_].colour;
    // Pointers into the cached layout, which nothing below rebuilds while the painting lasts.
    std::vector<std::pair<const TPlotGeometry *, QColor>> others;
    for (std::size_t i = 0; i < series_.size() && i < layout.series.size(); ++i)
        if (i != primary_)
            others.emplace_back(&layout.series[i], series_[i].colour);

    QPainter painter(this);
    painter.fillRect(rect(), base);
    // On the bare background, so the plot is drawn over the frame and not under it.
    if (hasFocus())
        PaintFocusFrame(painter, *this);
    const int selected = SelectedRow();
    // From here on the order is the stacking: plot and titles, then the legend, then the magnifier
    // on top.
    PaintPlot(painter, layout.plot, PlotLabels(layout.plot, 0, false), 0, selected, layout.fonts,
              layout.text, colours, colour, others);
    PaintAxisTitles(painter, area, layout.fonts, layout.text, colours);
    if (!layout.legend.isEmpty())
        PaintLegend(painter, layout.legend, series_, primary_, layout.fonts, layout.text, colours);
    // After the axes and the legend, which an empty plot still shows; the text uses the font they
    // left set.
    if (layout.plot.RowCount() == 0) {
        painter.setPen(colours.axis);
        painter.drawText(QRect(area.left, area.top, area.width, area.height), Qt::AlignCenter,
                         QStringLiteral("нет данных"));
        return;
    }
    // The same selected row goes to both plots, so a row among the last ones is marked twice.
    if (layout.magnified)
        PaintMagnifier(painter, layout.magnifierFrame, *layout.magnified, layout.magnifiedFirstRow,
                       selected, layout.magnifiedFonts, layout.magnifiedText, colours, colour);
}

#include "moc_ConvergencePlot.cpp"
