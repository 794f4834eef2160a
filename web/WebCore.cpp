// The web page's interface to the core, through embind: the main window's run command with its
// texts and the picture's rectangles, and what the step view shows of the last run (its table,
// the formats' runs and comparison, the plot's geometry). The page's script only lays these out.
#include "iteration/FormatRuns.h"
#include "iteration/FormatTexts.h"
#include "iteration/Formats.h"
#include "iteration/GeometricRoot.h"
#include "numbers/ExtendedMath.h"
#include "numbers/NumberText.h"
#include "picture/IterationRectangles.h"
#include "picture/RunRecord.h"
#include "steps/PlotGeometry.h"
#include "steps/PlotLayout.h"
#include "steps/RunLevels.h"
#include "steps/StepRows.h"
#include "steps/StepTexts.h"
#include "web/PageTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The last run, as the main window keeps it: its record and, once the step view asks for them,
// its typed X's runs in every format.
TRunRecord record;
TStepRows stepRows(&record);
std::unique_ptr<TFormatRuns> runs;
int referenceBits = kUsualReferenceBits;

val Strings(const std::vector<std::string> &texts) {
    val array = val::array();
    for (const std::string &text : texts)
        array.call<void>("push", text);
    return array;
}

// What the window's run command does for the text in X: the four fields' texts (empty where the
// window leaves them empty), the outcome a screen reader hears, the picture's rectangles (far
// corner and colour, three numbers each) and its description. `kind` is "unreadable" (the window
// then keeps its picture), "failed" (the message box) or "done".
val Run(const std::string &text, const std::string &separator) {
    val result = val::object();
    Extended X;
    if (!TryStrToFloat(text, X, separator)) {
        result.set("kind", std::string("unreadable"));
        result.set("outcome", UnreadableXText());
        return result;
    }
    std::int32_t count = 0;
    const Extended R = GeometricRoot(X, count);
    try {
        // The difference first: for a negative X its square root fails before any field is set.
        const Extended E = R - Sqrt(X);
        result.set("kind", std::string("done"));
        result.set("count", IntToStr(std::int64_t{count}));
        result.set("root", FloatToStr(R, separator));
        result.set("math", FloatToStr(Sqrt(X), separator));
        result.set("error", FloatToStr(E, separator));
        result.set("outcome", RootFoundText(count, FloatToStr(R, separator)));
    } catch (...) {
        result.set("kind", std::string("failed"));
        result.set("outcome", std::string(kFailureText));
        result.set("failure", std::string(kFailureText));
    }
    std::vector<std::int32_t> rectangles;
    TDrawnSizes drawn;
    WalkColouredRectangles(X, MainPictureSide, &record,
                           [&rectangles, &drawn](int x2, int y2, std::uint32_t colour) {
                               rectangles.push_back(x2);
                               rectangles.push_back(y2);
                               rectangles.push_back(static_cast<std::int32_t>(colour));
                               drawn.Note(x2, y2, LeavesMark(x2, y2));
                           });
    record.SetTypedX(NormalisedNumberText(text, separator).value_or(std::string()));
    runs.reset();
    stepRows.RunChanged();
    result.set("rectangles",
               val(emscripten::typed_memory_view(rectangles.size(), rectangles.data()))
                   .call<val>("slice"));
    result.set("description", PictureDescriptionText(drawn));
    return result;
}

// The step table's columns: each one's header and what it holds.
val StepColumns() {
    val columns = val::array();
    for (int column = 0; column < TStepRows::ColumnCount; ++column) {
        val entry = val::object();
        entry.set("header", std::string(TStepRows::Header(column)));
        entry.set("tooltip", std::string(stepRows.Tooltip(column)));
        columns.call<void>("push", entry);
    }
    return columns;
}

int RowCount() {
    return record.RowCount();
}

// "X = 2,5": X as the main window's field writes it.
std::string RunName(const std::string &separator) {
    return record.Recorded() ? "X = " + FloatToStr(record.X(), separator) : std::string();
}

// A row of the run the table shows (the main window's, or the format chosen), as the step window
// writes it.
val StepRow(int row, const std::string &separator) {
    std::vector<std::string> cells;
    for (int column = 0; column < stepRows.ColumnsShown(); ++column)
        cells.push_back(stepRows.Text(row, column, separator));
    return Strings(cells);
}

// The rectangle drawn for each row but the last: far corner and colour, as in Run.
val Rectangles() {
    std::vector<std::int32_t> rectangles;
    for (int row = 0; row < record.LastRow(); ++row) {
        rectangles.push_back(record.Row(row).X2);
        rectangles.push_back(record.Row(row).Y2);
        rectangles.push_back(static_cast<std::int32_t>(record.Row(row).Colour));
    }
    return val(emscripten::typed_memory_view(rectangles.size(), rectangles.data()))
        .call<val>("slice");
}

// The typed X in every format, the reference at `bits` (kept within its bounds); false when
// there is no run or its X is no number.
bool RunFormats(int bits) {
    referenceBits = bits;
    stepRows.ShowFormatRun(nullptr);
    runs.reset();
    if (!record.Recorded())
        return false;
    const std::string text =
        record.TypedX().empty() ? ShortestText(record.X(), ".") : record.TypedX();
    std::optional<TTypedNumber> X = TTypedNumber::Read(text, ".");
    if (!X)
        return false;
    runs = std::make_unique<TFormatRuns>(std::move(*X), referenceBits);
    return true;
}

const TFormatRun &RunOf(int format) {
    return runs->Run(static_cast<TFormat>(format));
}

// Every format: its name, its bits, its colour in the plot (0xRRGGBB) and, once the formats have
// run, the line that says how its run ended and its rows.
val Formats(const std::string &separator) {
    val formats = val::array();
    for (const TFormatDescriptor &descriptor : kFormats) {
        const TFormat format = descriptor.format;
        val entry = val::object();
        entry.set("colour", static_cast<int>(descriptor.colour));
        entry.set("format", static_cast<int>(format));
        entry.set("name", FormatName(format));
        entry.set("bits", FormatPrecision(format, referenceBits));
        if (runs) {
            const TFormatRun &run = runs->Run(format);
            entry.set("summary", FormatSummary(FormatName(format), run, separator));
            entry.set("rows", run.RowCount());
        }
        formats.call<void>("push", entry);
    }
    return formats;
}

val Comparison(const std::string &separator) {
    val table = val::object();
    table.set("header", Strings(ComparisonHeader()));
    val rows = val::array();
    if (runs) {
        for (const auto &run : runs->Runs())
            rows.call<void>("push", Strings(ComparisonRow(*run, runs->X(), separator)));
    }
    table.set("rows", rows);
    return table;
}

// Shows another format's run in the table (Шаг to Верных цифр), or the main window's again for
// the x87; returns the rows.
int ShowFormat(int format) {
    if (!runs || static_cast<TFormat>(format) == TFormat::X87)
        stepRows.ShowFormatRun(nullptr);
    else
        stepRows.ShowFormatRun(&RunOf(format));
    return stepRows.RowCount();
}

// The whole table shown, as the step window saves it.
std::string WholeTable(const std::string &separator) {
    return stepRows.WholeTable(separator);
}

// The levels of |P − Q| of each format's rows, the x87's from the record (the main window's
// run), the others' from their own values.
// The levels of |P − Q| of each format's rows, the x87's from the record (the main window's
// run), the others' from their own values; the record's alone before the formats have run.
std::vector<std::vector<TDecades>> FormatLevels() {
    std::vector<std::vector<TDecades>> all;
    if (!runs) {
        all.push_back(LevelsOfRecord(record));
        return all;
    }
    for (const auto &run : runs->Runs())
        all.push_back(run->Format() == TFormat::X87 ? LevelsOfRecord(record) : LevelsOfRun(*run));
    return all;
}

// The sizes of the plot's texts, as the page measured them in its font.
TPlotTextSizes TextSizesOf(const val &sizes) {
    TPlotTextSizes text;
    text.lineHeight = sizes["lineHeight"].as<int>();
    text.ascent = sizes["ascent"].as<int>();
    text.decadeLabelWidth = sizes["decadeLabelWidth"].as<int>();
    text.lastStepWidth = sizes["lastStepWidth"].as<int>();
    text.capHeight = sizes["capHeight"].as<int>();
    text.threeDigitsWidth = sizes["threeDigitsWidth"].as<int>();
    return text;
}

val Points(const std::vector<TPlotPoint> &points) {
    std::vector<double> flat;
    for (const TPlotPoint &point : points) {
        flat.push_back(point.x);
        flat.push_back(point.y);
    }
    return val(emscripten::typed_memory_view(flat.size(), flat.data())).call<val>("slice");
}

val Rect(TPlotRect rect) {
    val object = val::object();
    object.set("left", rect.left);
    object.set("top", rect.top);
    object.set("width", rect.width);
    object.set("height", rect.height);
    return object;
}

// The plot of |P − Q| in a canvas `width` by `height`, its texts of the sizes measured by the
// page: the area, the decade and step ticks, the floor, every format's line (the x87's alone
// before the formats have run) with the format's number, and the legend's frame.
val Plot(int width, int height, val sizes) {
    const TPlotTextSizes text = TextSizesOf(sizes);
    const int widestName = sizes["widestName"].as<int>();
    const TPlotRect area = PlotArea(width, height, text);
    const std::vector<std::vector<TDecades>> levels = FormatLevels();
    std::vector<const std::vector<TDecades> *> series;
    for (const auto &line : levels)
        series.push_back(&line);
    const TPlotSpan span = SpanOf(series);

    val plot = val::object();
    plot.set("area", Rect(area));
    val lines = val::array();
    std::vector<std::vector<TPlotPoint>> allPoints;
    std::optional<TPlotGeometry> x87;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TPlotGeometry geometry = LabelledPlot(levels[i], area, text, span);
        const int format =
            runs ? static_cast<int>(kFormats[i].format) : static_cast<int>(TFormat::X87);
        val line = val::object();
        line.set("format", format);
        allPoints.push_back(PointsOfRows(geometry));
        line.set("points", Points(allPoints.back()));
        lines.call<void>("push", line);
        if (format == static_cast<int>(TFormat::X87))
            x87.emplace(geometry);
    }
    plot.set("lines", lines);
    const TPlotGeometry &geometry = *x87;
    val decades = val::array();
    for (const TDecadeTick &tick : geometry.DecadeTicks()) {
        val entry = val::object();
        entry.set("exponent", tick.exponent);
        entry.set("y", tick.y);
        decades.call<void>("push", entry);
    }
    plot.set("decades", decades);
    val steps = val::array();
    for (const TStepTick &tick : geometry.StepTicks()) {
        val entry = val::object();
        entry.set("step", tick.step);
        entry.set("x", tick.x);
        steps.call<void>("push", entry);
    }
    plot.set("steps", steps);
    if (geometry.HasFloor()) {
        plot.set("floorY", geometry.FloorY());
        plot.set("floorBreakY", FloorBreak(geometry).y);
    }
    plot.set("decadeLabelRight", DecadeLabelRight(area));
    plot.set("stepLabelBaseline", StepLabelBaseline(area, text));
    plot.set("stepTitleBaseline", StepTitleBaseline(area, text));
    if (runs)
        plot.set("legend", Rect(LegendFrame(area, static_cast<int>(levels.size()), text, widestName,
                                            allPoints, TPlotRect{})));
    return plot;
}

// Where an entry of the legend stands in its frame.
val LegendPlace(val frame, int entry, val sizes) {
    const TPlotTextSizes text = TextSizesOf(sizes);
    const TPlotRect rect{frame["left"].as<int>(), frame["top"].as<int>(), frame["width"].as<int>(),
                         frame["height"].as<int>()};
    const TLegendEntry place = LegendEntry(rect, entry, text);
    val object = val::object();
    object.set("sampleLeft", place.sampleLeft);
    object.set("sampleY", place.sampleY);
    object.set("nameLeft", place.nameLeft);
    object.set("nameBaseline", place.nameBaseline);
    return object;
}

// The row of the x87's run nearest to a pixel column of the plot.
int RowAtX(int width, int height, val sizes, int x) {
    const TPlotTextSizes text = TextSizesOf(sizes);
    const std::vector<std::vector<TDecades>> levels = FormatLevels();
    std::vector<const std::vector<TDecades> *> series;
    for (const auto &line : levels)
        series.push_back(&line);
    std::vector<TDecades> x87Levels = levels.size() == 1 ? levels[0] : levels[2];
    const TPlotGeometry geometry =
        LabelledPlot(x87Levels, PlotArea(width, height, text), text, SpanOf(series));
    return geometry.RowAtX(x);
}

// What the plot says of a row: its step and |P − Q| beside the range of the whole run.
std::string PlotRowText(int row, const std::string &separator) {
    std::vector<Extended> magnitudes;
    for (int i = 0; i < record.RowCount(); ++i)
        magnitudes.push_back(Abs(record.Row(i).P - record.Row(i).Q));
    return PlotRowDescription(row, magnitudes, separator);
}

} // namespace

EMSCRIPTEN_BINDINGS(geometric_root) {
    emscripten::function("run", &Run);
    emscripten::function("stepColumns", &StepColumns);
    emscripten::function("rowCount", &RowCount);
    emscripten::function("runName", &RunName);
    emscripten::function("stepRow", &StepRow);
    emscripten::function("rectangles", &Rectangles);
    emscripten::function("runFormats", &RunFormats);
    emscripten::function("formats", &Formats);
    emscripten::function("comparison", &Comparison);
    emscripten::function("showFormat", &ShowFormat);
    emscripten::function("wholeTable", &WholeTable);
    emscripten::function("plot", &Plot);
    emscripten::function("legendPlace", &LegendPlace);
    emscripten::function("rowAtX", &RowAtX);
    emscripten::function("plotRowText", &PlotRowText);
}
