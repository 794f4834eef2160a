// Tests of the step window's choice of format and its comparison of formats, opened from the main
// window after a typed X as a user opens it: the table and the plot switch to the chosen format's
// run, the counts and roots docs/formats.md and the issue promise, an X that does not fit, never
// a nan or an infinity, the comparison's texts, the reference's precision, the keys and the names a
// screen reader reads, and the main window's picture left with the x87's run.
#include "iteration/FormatRun.h"
#include "iteration/FormatTexts.h"
#include "mainwindow/PictureCommands.h"
#include "platform/Announcement.h"
#include "steps/PlotGeometry.h"
#include "steps/StepRows.h"
#include "steps/StepWindow.h"
#include "tests/steps/PaintedTexts.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(TFormat)

namespace {

// |P − Q| of every row of the iteration computed here in the machine's own float or double
// (SSE arithmetic on x86-64, correctly rounded in each format), exactly as Extended holds them:
// P₀ = 1, Q₀ = X, P ← (P + Q) / 2, Q ← X / P, until |P − Q| ≤ 1e-17 or the pair stays.
template <typename Number> std::vector<Extended> NativeDifferences(const char *text) {
    Number X;
    if constexpr (sizeof(Number) == sizeof(float))
        X = std::strtof(text, nullptr);
    else
        X = std::strtod(text, nullptr);
    const Number tolerance = static_cast<Number>(1e-17);
    Number p = 1;
    Number q = X;
    std::vector<Extended> differences{static_cast<Extended>(p - q)};
    if (X < tolerance)
        return differences;
    while (std::abs(p - q) > tolerance) {
        const Number nextP = (p + q) / 2;
        const Number nextQ = X / nextP;
        const bool atRest = nextP == p && nextQ == q;
        p = nextP;
        q = nextQ;
        differences.push_back(static_cast<Extended>(p - q));
        if (atRest)
            break;
    }
    return differences;
}

bool SameLevels(const std::vector<TDecades> &a, const std::vector<TDecades> &b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool bothZero = !IsFinite(a[i].log10) && !IsFinite(b[i].log10);
        if (!bothZero &&
            (a[i].log10 != b[i].log10 || a[i].floor != b[i].floor || a[i].ceil != b[i].ceil))
            return false;
    }
    return true;
}

bool ShowsNonFinite(const QString &text) {
    return text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("inf"), Qt::CaseInsensitive);
}

} // namespace

class FormatChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theX87IsShownFirstAsBefore();
    void choosingAFormatSwitchesTableAndPlot_data();
    void choosingAFormatSwitchesTableAndPlot();
    void anXThatDoesNotFitShowsTheLargestValue();
    void neverANanOrAnInfinity_data();
    void neverANanOrAnInfinity();
    void comparisonTexts_data();
    void comparisonTexts();
    void everyFormatsRowFitsTheWindow_data();
    void everyFormatsRowFitsTheWindow();
    void theWidestReferenceKeepsTheWindowsSize();
    void plotLevelsAreThoseOfTheFormatsOwnValues_data();
    void plotLevelsAreThoseOfTheFormatsOwnValues();
    void theReferencePrecisionIsChosen();
    void theChoiceIsAnnounced();
    void enterOnAComparisonRowChoosesItsFormat();
    void tabReachesTheNewControlsInOrder();
    void namesForAScreenReader();
    void thePictureStaysWithTheX87Run();
    void aNewRunKeepsTheChosenFormat();
    void theOtherFormatsFollowTheFirstPaintInPlace();
    void aReopenedWindowShowsTheChosenFormatAtOnce();
    void copiesTheChosenFormatsRowsAsTheCommandLineWritesThem();

private:
    // Runs the typed X in the main window and opens the step window over it.
    void OpenAfter(const QString &x);
    void Choose(TFormat format);
    // The other formats' runs follow the window's first paint; an emulated processor takes
    // seconds for the longest.
    [[nodiscard]] bool FormatsArrive() const;
    // Every text the window shows of the chosen format: the table's, the comparison's, the summary
    // and the plot's description.
    QStringList ShownTexts() const;
    // Gives the window the size its form gives it, where it can take it; whether the comparison's
    // last column then ends within its viewport.
    [[nodiscard]] bool ToTheFormsSize();
    [[nodiscard]] bool ComparisonFits() const;

    std::unique_ptr<TWindowFixture> main_;
    TStepWindow *window_ = nullptr;
};

void FormatChoiceTest::init() {
    main_ = std::make_unique<TWindowFixture>();
    QVERIFY(main_->Show());
}

void FormatChoiceTest::cleanup() {
    window_ = nullptr;
    main_.reset();
}

void FormatChoiceTest::OpenAfter(const QString &x) {
    main_->Run(x);
    main_->Form()->PictureCommands->OpenSteps();
    window_ = main_->Form()->PictureCommands->StepWindow();
    QVERIFY(window_ != nullptr);
    QVERIFY(BecomesTheActiveWindow(window_));
    QVERIFY(FormatsArrive());
}

bool FormatChoiceTest::FormatsArrive() const {
    return QTest::qWaitFor([this] { return window_->FormatBox->isEnabled(); }, 60000);
}

// As the user chooses: the box's item picked from its list.
void FormatChoiceTest::Choose(TFormat format) {
    const int index = window_->FormatBox->findData(static_cast<int>(format));
    QVERIFY(index >= 0);
    window_->FormatBox->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return window_->FormatBox->hasFocus(); }));
    window_->FormatBox->setCurrentIndex(index);
    emit window_->FormatBox->activated(index);
    QCOMPARE(window_->Format(), format);
}

QStringList FormatChoiceTest::ShownTexts() const {
    QStringList texts{window_->FormatSummary->text(), window_->Plot->accessibleDescription(),
                      window_->windowTitle()};
    const QAbstractItemModel *table = window_->Table->model();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            texts.append(table->data(table->index(row, column)).toString());
    const QAbstractItemModel *comparison = window_->Comparison->model();
    for (int row = 0; row < comparison->rowCount(); ++row)
        for (int column = 0; column < comparison->columnCount(); ++column)
            texts.append(comparison->data(comparison->index(row, column)).toString());
    for (int i = 0; i < window_->FormatBox->count(); ++i)
        texts.append(window_->FormatBox->itemText(i));
    return texts;
}

void FormatChoiceTest::theX87IsShownFirstAsBefore() {
    OpenAfter(QStringLiteral("2"));
    QCOMPARE(window_->Format(), TFormat::X87);
    QCOMPARE(window_->FormatBox->currentText(), QStringLiteral("x87, 64 бит"));
    QCOMPARE(window_->Model()->columnCount(), 8);
    QCOMPARE(window_->Model()->rowCount(), 6);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Шаги итерации — X = 2"));
    QCOMPARE(window_->Plot->Series().size(), std::size_t(5));
    QCOMPARE(window_->Plot->Series()[window_->Plot->PrimarySeries()].name, QStringLiteral("x87"));
    QCOMPARE(window_->Plot->Series()[window_->Plot->PrimarySeries()].colour,
             TConvergencePlot::CurveColour());
    QCOMPARE(QApplication::focusWidget(), window_->Table);
}

// The counts of the issue and the roots of docs/formats.md, worked out natively apart from this
// code.
void FormatChoiceTest::choosingAFormatSwitchesTableAndPlot_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("summary");
    QTest::newRow("2 in binary32 meets the tolerance after 4 steps")
        << "2" << TFormat::Binary32 << 4 << "binary32: 4 шага, допуск, корень 1.4142135";
    QTest::newRow("2 in binary64 rests after 6 steps, a unit below the root")
        << "2" << TFormat::Binary64 << 6
        << "binary64: 6 шагов, стороны замерли, корень 1.414213562373095";
    QTest::newRow("2 in the x87 after 5 steps")
        << "2" << TFormat::X87 << 5 << "x87: 5 шагов, допуск, корень 1.4142135623730950488";
    QTest::newRow("2 in binary128 after 5 steps")
        << "2" << TFormat::Binary128 << 5
        << "binary128: 5 шагов, допуск, корень 1.4142135623730950488016887242096982";
    QTest::newRow("1e30 in binary32 rests after 54 steps at 1000000054099968")
        << "1e30" << TFormat::Binary32 << 54
        << "binary32: 54 шага, стороны замерли, корень 1.00000005e+15";
    QTest::newRow("1e30 in binary64 after 55 steps")
        << "1e30" << TFormat::Binary64 << 55 << "binary64: 55 шагов, допуск, корень 1e+15";
    QTest::newRow("1e30 in binary128 after 56 steps")
        << "1e30" << TFormat::Binary128 << 56 << "binary128: 56 шагов, допуск, корень 1e+15";
    QTest::newRow("-4 in binary64 has no real root, and no root 0 is shown")
        << "-4" << TFormat::Binary64 << 0 << "binary64: X меньше нуля: действительного корня нет";
}

void FormatChoiceTest::choosingAFormatSwitchesTableAndPlot() {
    QFETCH(QString, x);
    QFETCH(TFormat, format);
    QFETCH(int, steps);
    QFETCH(QString, summary);
    OpenAfter(x);
    Choose(format);
    QCOMPARE(window_->FormatSummary->text(), summary);
    QCOMPARE(window_->Model()->rowCount(), steps + 1);
    QCOMPARE(window_->Model()->columnCount(), format == TFormat::X87 ? 8 : 6);
    QCOMPARE(window_->CurrentRow(), steps);
    const TPlotSeries &shown = window_->Plot->Series()[window_->Plot->PrimarySeries()];
    QCOMPARE(shown.levels.size(), std::size_t(steps + 1));
    QCOMPARE(shown.colour, TStepWindow::FormatColour(format));
    QCOMPARE(window_->Plot->Geometry().RowCount(), steps + 1);
    // Every format's line stays in the plot, whichever is chosen.
    QCOMPARE(window_->Plot->Series().size(), std::size_t(5));
    QCOMPARE(window_->Plot->SeriesGeometries().size(), std::size_t(5));
    const QRect legend = window_->Plot->LegendFrame();
    QVERIFY(!legend.isEmpty());
    QVERIFY(window_->Plot->rect().contains(legend));
    // It hides no part of any line as painted (1e30's run along the top for most steps).
    std::vector<std::vector<TPlotPoint>> lines;
    for (const TPlotGeometry &line : window_->Plot->SeriesGeometries())
        lines.push_back(PointsOfRows(line));
    QCOMPARE(
        LineSegmentsCrossing({legend.left(), legend.top(), legend.width(), legend.height()}, lines),
        0);
    if (format != TFormat::X87)
        QVERIFY(window_->windowTitle().endsWith(QStringLiteral(", ") + summary.section(':', 0, 0)));
    // The last row's step, and its P − Q within the tolerance unless the sides came to rest.
    const QAbstractItemModel *table = window_->Table->model();
    QCOMPARE(table->data(table->index(steps, 0)).toString(), QString::number(steps));
    QCOMPARE(table->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Верных цифр"));
}

void FormatChoiceTest::anXThatDoesNotFitShowsTheLargestValue() {
    OpenAfter(QStringLiteral("1e300"));
    Choose(TFormat::Binary32);
    QCOMPARE(window_->FormatSummary->text(),
             QStringLiteral("binary32: не помещается: |X| больше 3.4028235e+38"));
    QCOMPARE(window_->Model()->rowCount(), 0);
    QCOMPARE(window_->CurrentRow(), -1);
    QVERIFY(!window_->PlayButton->isEnabled());
    QCOMPARE(window_->Plot->Geometry().RowCount(), 0);
    QCOMPARE(window_->Plot->accessibleDescription(), QStringLiteral("|P − Q|: нет данных"));
    const QAbstractItemModel *comparison = window_->Comparison->model();
    QCOMPARE(comparison->data(comparison->index(0, 3)).toString(),
             QStringLiteral("не помещается: |X| больше 3.4028235e+38"));
    QCOMPARE(comparison->data(comparison->index(0, 4)).toString(), QString());
    // The others still run, and their lines are drawn.
    QCOMPARE(window_->Plot->Series()[1].levels.size(),
             std::size_t(window_->Plot->Series()[2].levels.size()));
    QVERIFY(window_->Plot->Series()[1].levels.size() > 500);
    Choose(TFormat::Binary64);
    QVERIFY(window_->Model()->rowCount() > 500);
    QVERIFY(window_->PlayButton->isEnabled());
}

void FormatChoiceTest::neverANanOrAnInfinity_data() {
    QTest::addColumn<QString>("x");
    QTest::newRow("1e300: beyond binary32") << "1e300";
    QTest::newRow("1e4932: beyond binary64") << "1e4932";
    QTest::newRow("the largest Extended") << "1.18973149535723176502e4932";
    QTest::newRow("a subnormal Extended") << "1e-4940";
    QTest::newRow("0") << "0";
    QTest::newRow("a negative X") << "-4";
    QTest::newRow("a subnormal binary32, below the tolerance") << "1e-40";
}

void FormatChoiceTest::neverANanOrAnInfinity() {
    QFETCH(QString, x);
    OpenAfter(x);
    main_->boxes.clear();
    for (const TFormatDescriptor &format : kFormats) {
        Choose(format.format);
        for (const QString &text : ShownTexts())
            QVERIFY2(!ShowsNonFinite(text), qPrintable(text));
    }
}

// docs/formats.md's tables of the comparison, in the C locale's separator.
void FormatChoiceTest::comparisonTexts_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("2")
        << "2"
        << QStringList{
               "binary32\t24\t4\tдопуск\t1.4142135\t7\t0",
               "binary64\t53\t6\tстороны замерли\t1.414213562373095\t16\t-1",
               "x87\t64\t5\tдопуск\t1.4142135623730950488\t19\t0",
               "binary128\t113\t5\tдопуск\t1.4142135623730950488016887242096982\t34\t1",
               "эталон\t256\t5\tдопуск\t1."
               "4142135623730950488016887242096980785696718753772340015610131331132652"
               "5563033\t48\t16554122497107065017045574293",
           };
    QTest::newRow("1e30") << "1e30"
                          << QStringList{
                                 "binary32\t24\t54\tстороны замерли\t1.00000005e+15\t7\t1",
                                 "binary64\t53\t55\tдопуск\t1e+15\tвсе\t0",
                                 "x87\t64\t55\tдопуск\t1e+15\tвсе\t0",
                                 "binary128\t113\t56\tдопуск\t1e+15\tвсе\t0",
                                 "эталон\t256\t56\tдопуск\t1e+15\tвсе\t0",
                             };
    // Below zero every format says there is no root, where the iteration alone would give 0.
    QTest::newRow("-4: no real root")
        << "-4"
        << QStringList{
               "binary32\t24\t0\tX меньше нуля: действительного корня нет\t\t\t",
               "binary64\t53\t0\tX меньше нуля: действительного корня нет\t\t\t",
               "x87\t64\t0\tX меньше нуля: действительного корня нет\t\t\t",
               "binary128\t113\t0\tX меньше нуля: действительного корня нет\t\t\t",
               "эталон\t256\t0\tX меньше нуля: действительного корня нет\t\t\t",
           };
}

void FormatChoiceTest::comparisonTexts() {
    QFETCH(QString, x);
    QFETCH(QStringList, rows);
    OpenAfter(x);
    const QAbstractItemModel *comparison = window_->Comparison->model();
    QStringList header;
    for (int column = 0; column < comparison->columnCount(); ++column)
        header.append(comparison->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(header, QStringList({"Формат", "Бит", "Шагов", "Окончание", "Корень", "Верных цифр",
                                  "Ошибка, ulp"}));
    QStringList shown;
    for (int row = 0; row < comparison->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < comparison->columnCount(); ++column)
            cells.append(comparison->data(comparison->index(row, column)).toString());
        shown.append(cells.join(QLatin1Char('\t')));
    }
    QCOMPARE(shown, rows);
    for (int column = 0; column < comparison->columnCount(); ++column)
        QVERIFY(
            !comparison->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

bool FormatChoiceTest::ToTheFormsSize() {
    TForm fresh;
    Ui::TStepWindow form;
    form.setupUi(&fresh);
    window_->resize(fresh.size());
    if (!QTest::qWaitFor([this, &fresh] { return window_->size() == fresh.size(); }))
        return false;
    window_->layout()->activate();
    return true;
}

bool FormatChoiceTest::ComparisonFits() const {
    const QTableView *view = window_->Comparison;
    const int last = view->model()->columnCount() - 1;
    const int end = view->columnViewportPosition(last) + view->columnWidth(last);
    if (end <= view->viewport()->width() && view->horizontalScrollBar()->maximum() == 0)
        return true;
    qWarning("the comparison's last column ends at %d in a viewport %d wide", end,
             view->viewport()->width());
    return false;
}

void FormatChoiceTest::everyFormatsRowFitsTheWindow_data() {
    QTest::addColumn<QString>("x");
    // Row and column of each cell shown cut short, its whole text and what is shown of it.
    QTest::addColumn<QList<QPoint>>("cutCells");
    QTest::addColumn<QStringList>("whole");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("2: the reference's root and units in the last place")
        << "2" << QList<QPoint>{{4, 4}, {4, 6}}
        << QStringList{"1.41421356237309504880168872420969807856967187537723400156101313311326"
                       "525563033",
                       "16554122497107065017045574293"}
        << QStringList{"1.41421356237309504880168872420969807\u2026", "1.65\u2026e+28"};
    QTest::newRow("1e30: nothing cut")
        << "1e30" << QList<QPoint>{} << QStringList{} << QStringList{};
    QTest::newRow("the largest Extended: two long endings, the reference's root")
        << "1.18973149535723176502e+4932" << QList<QPoint>{{4, 4}}
        << QStringList{"1.0907481356194159294328401058255537820818103104313752633665185075766"
                       "539208038e+2466"}
        << QStringList{"1.09074813561941592943284010582555378\u2026e+2466"};
}

// At the size its form gives it, the window shows every cell of the comparison without
// scrolling sideways: the longest numbers are shown cut short, as painted, and their whole texts
// are the tooltip, what a screen reader reads and what Ctrl+C copies.
void FormatChoiceTest::everyFormatsRowFitsTheWindow() {
    QFETCH(QString, x);
    QFETCH(QList<QPoint>, cutCells);
    QFETCH(QStringList, whole);
    QFETCH(QStringList, shown);
    OpenAfter(x);
    QVERIFY(ToTheFormsSize());
    QVERIFY(ComparisonFits());
    QTableView *view = window_->Comparison;
    const QAbstractItemModel *comparison = view->model();
    const int last = comparison->columnCount() - 1;

    // A cell's text may be painted in pieces, one for each script's font.
    const QList<TPaintedText> texts = PaintedTexts(*view->viewport());
    const auto painted = [&](const QModelIndex &index) {
        QString cell;
        for (const TPaintedText &text : texts)
            if (view->visualRect(index).contains(text.baselineStart.toPoint()))
                cell += text.text;
        return cell;
    };
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    for (int row = 0; row < comparison->rowCount(); ++row) {
        for (int column = 0; column <= last; ++column) {
            const QModelIndex index = comparison->index(row, column);
            const QString text = index.data().toString();
            const qsizetype cut = cutCells.indexOf(QPoint(row, column));
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            if (cut < 0) {
                QVERIFY2(!index.data(TComparisonModel::ShownTextRole).isValid(), qPrintable(where));
                QVERIFY2(!index.data(Qt::ToolTipRole).isValid(), qPrintable(where));
                QCOMPARE(painted(index), text);
                continue;
            }
            QCOMPARE(text, whole[cut]);
            QCOMPARE(index.data(TComparisonModel::ShownTextRole).toString(), shown[cut]);
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), whole[cut]);
            QCOMPARE(painted(index), shown[cut]);
            QCOMPARE(table->tableInterface()->cellAt(row, column)->text(QAccessible::Name),
                     whole[cut]);
            view->setFocus();
            QVERIFY(QTest::qWaitFor([view] { return view->hasFocus(); }));
            view->setCurrentIndex(index);
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), whole[cut]);
        }
    }
}

// The reference at its most bits writes a root of some 1230 digits: the window keeps the size its
// form gives it, the summary beside the choice shows the root cut short and the whole text as its
// tooltip, and every format's row of the comparison stays in sight.
void FormatChoiceTest::theWidestReferenceKeepsTheWindowsSize() {
    OpenAfter(QStringLiteral("2"));
    Choose(TFormat::Reference);
    window_->BitsBox->setValue(kMostReferenceBits);
    QCOMPARE(window_->ComparisonRows()->data(window_->ComparisonRows()->index(4, 1)).toString(),
             QString::number(kMostReferenceBits));
    QVERIFY2(ToTheFormsSize(), qPrintable(QStringLiteral("the window is at least %1 wide")
                                              .arg(window_->minimumSizeHint().width())));
    const QString whole = window_->FormatSummaryText();
    QVERIFY(whole.size() > 1000);
    QCOMPARE(window_->FormatSummary->toolTip(), whole);
    const QString shown = window_->FormatSummary->text();
    QVERIFY2(shown.startsWith(QStringLiteral("эталон: 5 шагов, допуск, корень "
                                             "1.41421356237309504880168872420969807")),
             qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("\u2026")), qPrintable(shown));
    QVERIFY(ComparisonFits());
}

// binary32 and binary64 values are Extended values too: their levels are the x87's own way of
// placing the same differences, computed here in the machine's float and double.
void FormatChoiceTest::plotLevelsAreThoseOfTheFormatsOwnValues_data() {
    QTest::addColumn<QString>("x");
    QTest::newRow("2") << "2";
    QTest::newRow("0.1") << "0.1";
    QTest::newRow("1e30") << "1e30";
    QTest::newRow("101: row 0's |P − Q| is 10^2 exactly") << "101";
    QTest::newRow("3e-10") << "3e-10";
}

void FormatChoiceTest::plotLevelsAreThoseOfTheFormatsOwnValues() {
    QFETCH(QString, x);
    OpenAfter(x);
    const std::vector<TPlotSeries> &series = window_->Plot->Series();
    QCOMPARE(series.size(), std::size_t(5));
    const QByteArray text = x.toLatin1();
    QVERIFY(SameLevels(series[0].levels, LevelsOf(NativeDifferences<float>(text.constData()))));
    QVERIFY(SameLevels(series[1].levels, LevelsOf(NativeDifferences<double>(text.constData()))));
}

void FormatChoiceTest::theReferencePrecisionIsChosen() {
    OpenAfter(QStringLiteral("2"));
    Choose(TFormat::Reference);
    QCOMPARE(window_->Model()->rowCount(), 6);
    window_->BitsBox->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return window_->BitsBox->hasFocus(); }));
    window_->BitsBox->selectAll();
    QTest::keyClicks(window_->BitsBox, QStringLiteral("64"));
    QTest::keyClick(window_->BitsBox, Qt::Key_Return);
    QCOMPARE(window_->BitsBox->value(), 64);
    // 64 bits with a wide exponent range: the x87's steps and root for X = 2.
    const QAbstractItemModel *comparison = window_->Comparison->model();
    QCOMPARE(comparison->data(comparison->index(4, 1)).toString(), QStringLiteral("64"));
    QCOMPARE(comparison->data(comparison->index(4, 2)).toString(), QStringLiteral("5"));
    QCOMPARE(comparison->data(comparison->index(4, 4)).toString(),
             QStringLiteral("1.4142135623730950488"));
    QCOMPARE(window_->FormatSummary->text(),
             QStringLiteral("эталон: 5 шагов, допуск, корень 1.4142135623730950488"));
    QCOMPARE(window_->FormatBox->currentText(), QStringLiteral("эталон, 64 бит"));
    // Its bounds.
    window_->BitsBox->selectAll();
    QTest::keyClicks(window_->BitsBox, QStringLiteral("9999"));
    QTest::keyClick(window_->BitsBox, Qt::Key_Return);
    QVERIFY(window_->BitsBox->value() <= kMostReferenceBits);
    window_->BitsBox->setValue(2);
    QCOMPARE(comparison->data(comparison->index(4, 1)).toString(), QStringLiteral("2"));
    for (const QString &text : ShownTexts())
        QVERIFY2(!ShowsNonFinite(text), qPrintable(text));
}

void FormatChoiceTest::theChoiceIsAnnounced() {
    OpenAfter(QStringLiteral("2"));
    const TNotificationRecorder notifications;
    Choose(TFormat::Binary64);
    Choose(TFormat::X87);
    QCOMPARE(notifications.Shown(),
             QStringList({"binary64: 6 шагов, стороны замерли, корень 1.414213562373095",
                          "x87: 5 шагов, допуск, корень 1.4142135623730950488"}));
}

void FormatChoiceTest::enterOnAComparisonRowChoosesItsFormat() {
    OpenAfter(QStringLiteral("2"));
    window_->Comparison->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return window_->Comparison->hasFocus(); }));
    window_->Comparison->setCurrentIndex(window_->Comparison->model()->index(3, 0));
    QTest::keyClick(window_->Comparison, Qt::Key_Up);
    QCOMPARE(window_->Comparison->currentIndex().row(), 2);
    // Moving through the rows only reads them.
    QCOMPARE(window_->Format(), TFormat::X87);
    QTest::keyClick(window_->Comparison, Qt::Key_Up);
    QTest::keyClick(window_->Comparison, Qt::Key_Return);
    QCOMPARE(window_->Format(), TFormat::Binary64);
    QCOMPARE(window_->FormatBox->currentIndex(), 1);
    QCOMPARE(window_->Model()->rowCount(), 7);
}

// After the play button, the format, the reference's bits and the comparison, and round to the
// table again.
void FormatChoiceTest::tabReachesTheNewControlsInOrder() {
    OpenAfter(QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), window_->Table);
    QWidget *const order[] = {window_->Plot,      window_->PaceBox, window_->PlayButton,
                              window_->FormatBox, window_->BitsBox, window_->Comparison,
                              window_->Table};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->Comparison);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->FormatBox);
    // The box's own keys choose: Up from the x87 is binary64.
    QTest::keyClick(window_->FormatBox, Qt::Key_Up);
    QCOMPARE(window_->Format(), TFormat::Binary64);
    QCOMPARE(window_->Model()->rowCount(), 7);
}

void FormatChoiceTest::namesForAScreenReader() {
    OpenAfter(QStringLiteral("2"));
    QCOMPARE(window_->FormatBox->accessibleName(), QStringLiteral("Формат"));
    QCOMPARE(window_->FormatLabel->buddy(), window_->FormatBox);
    QCOMPARE(window_->BitsBox->accessibleName(), QStringLiteral("Бит эталона"));
    QCOMPARE(window_->BitsLabel->buddy(), window_->BitsBox);
    QCOMPARE(window_->Comparison->accessibleName(), QStringLiteral("Сравнение форматов"));
    for (QWidget *widget :
         {static_cast<QWidget *>(window_->FormatBox), static_cast<QWidget *>(window_->BitsBox),
          static_cast<QWidget *>(window_->Comparison)})
        QVERIFY(!widget->accessibleDescription().isEmpty());
    QCOMPARE(window_->BitsBox->minimum(), kLeastReferenceBits);
    QCOMPARE(window_->BitsBox->maximum(), kMostReferenceBits);
    QCOMPARE(window_->BitsBox->value(), kUsualReferenceBits);
}

// The main window's picture belongs to the x87's run: while another format is shown it stands
// finished, and moving through that format's rows leaves it so.
void FormatChoiceTest::thePictureStaysWithTheX87Run() {
    OpenAfter(QStringLiteral("2"));
    const QImage finished = main_->Form()->Image1->Picture()->Image().copy();
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QVERIFY(main_->Form()->Image1->Picture()->Image() != finished);
    Choose(TFormat::Binary64);
    QCOMPARE(main_->Form()->Image1->Picture()->Image(), finished);
    window_->Table->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return window_->Table->hasFocus(); }));
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QCOMPARE(window_->CurrentRow(), 0);
    QCOMPARE(main_->Form()->Image1->Picture()->Image(), finished);
    Choose(TFormat::X87);
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QVERIFY(main_->Form()->Image1->Picture()->Image() != finished);
}

void FormatChoiceTest::aNewRunKeepsTheChosenFormat() {
    OpenAfter(QStringLiteral("2"));
    Choose(TFormat::Binary32);
    main_->Run(QStringLiteral("1e30"));
    QCOMPARE(window_->Format(), TFormat::Binary32);
    QCOMPARE(window_->Model()->rowCount(), 55);
    QCOMPARE(window_->FormatSummary->text(),
             QStringLiteral("binary32: 54 шага, стороны замерли, корень 1.00000005e+15"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Шаги итерации — X = 1E30, binary32"));
}

// The window opens on the x87's run, the main window's own, and the other formats' runs come after
// its first paint without a key pressed; nothing moves when they do.
void FormatChoiceTest::theOtherFormatsFollowTheFirstPaintInPlace() {
    main_->Run(QStringLiteral("2"));
    main_->Form()->PictureCommands->OpenSteps();
    window_ = main_->Form()->PictureCommands->StepWindow();
    QVERIFY(window_ != nullptr);
    int rowsAtFirstPaint = -1;
    QList<QRect> placesAtFirstPaint;
    // Where the controls are, and the room the comparison takes where the screen has it (this
    // screen may hold the window too small to show it).
    const auto places = [this] {
        return QList<QRect>{window_->Table->geometry(),
                            window_->Plot->geometry(),
                            window_->Comparison->geometry(),
                            window_->FormatBox->geometry(),
                            window_->geometry(),
                            {QPoint(), window_->Comparison->minimumSize()},
                            {QPoint(), window_->Comparison->maximumSize()}};
    };
    const QMetaObject::Connection firstPaint = connect(window_, &TStepWindow::painted, this, [&] {
        if (rowsAtFirstPaint < 0) {
            rowsAtFirstPaint = window_->Model()->rowCount();
            placesAtFirstPaint = places();
        }
    });
    QVERIFY(QTest::qWaitFor([&] { return rowsAtFirstPaint >= 0; }));
    disconnect(firstPaint);
    QCOMPARE(rowsAtFirstPaint, 6);
    QVERIFY(FormatsArrive());
    QCOMPARE(window_->ComparisonRows()->rowCount(), static_cast<int>(kFormats.size()));
    QCOMPARE(window_->Plot->Series().size(), kFormats.size());
    QCOMPARE(window_->Format(), TFormat::X87);
    QCOMPARE(window_->CurrentRow(), 5);
    QCOMPARE(places(), placesAtFirstPaint);
}

// With another format chosen, a closed window that opens again after a new run shows that format's
// run from its first paint.
void FormatChoiceTest::aReopenedWindowShowsTheChosenFormatAtOnce() {
    OpenAfter(QStringLiteral("2"));
    Choose(TFormat::Binary32);
    window_->close();
    QVERIFY(QTest::qWaitFor([this] { return !window_->isVisible(); }));
    main_->Run(QStringLiteral("1e30"));
    main_->Form()->PictureCommands->OpenSteps();
    QCOMPARE(window_->Format(), TFormat::Binary32);
    QCOMPARE(window_->Model()->rowCount(), 55);
    QCOMPARE(window_->FormatSummary->text(),
             QStringLiteral("binary32: 54 шага, стороны замерли, корень 1.00000005e+15"));
    QVERIFY(window_->FormatBox->isEnabled());
}

// The table copies through its model's header and cells, whatever it shows: binary32's whole run
// is the text of `geometric-root --steps 1e30 --format binary32`.
void FormatChoiceTest::copiesTheChosenFormatsRowsAsTheCommandLineWritesThem() {
    OpenAfter(QStringLiteral("1e30"));
    Choose(TFormat::Binary32);
    window_->Table->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return window_->Table->hasFocus(); }));
    window_->Table->selectAll();
    window_->Table->CopySelection();
    const std::unique_ptr<TFormatRun> run =
        RunInFormat(TFormat::Binary32, *TTypedNumber::Read("1e30", "."));
    const TRunRecord none;
    TStepRows written(&none);
    written.ShowFormatRun(run.get());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(written.WholeTable(".")));
}

GEOMETRIC_ROOT_TEST_MAIN(FormatChoiceTest)
#include "FormatChoiceTest.moc"
