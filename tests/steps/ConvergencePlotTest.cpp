// Tests of the convergence plot widget: a click or a drag makes the row under it current in its
// selection model, whose current row is marked in what it paints, 0 stands on the floor, and what
// it tells assistive technology.
#include "steps/ConvergencePlot.h"
#include "platform/RegionalSettings.h"
#include "steps/PlotLabels.h"
#include "tests/steps/IterationDifferences.h"
#include "tests/steps/PaintedTexts.h"
#include "tests/steps/PlotRows.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TestMain.h"
#include "tests/support/UserLocale.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(std::vector<Extended>)

namespace {

// How many pixels of `column` between `top` and `bottom` (inclusive) have `colour`.
int CountInColumn(const QImage &image, int column, int top, int bottom, const QColor &colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        count += image.pixelColor(column, y) == colour;
    return count;
}

int CountInImage(const QImage &image, const QColor &colour) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += CountInColumn(image, x, 0, image.height() - 1, colour);
    return count;
}

// Whether `colour` is within `radius` pixels of (x, y).
bool ColourNear(const QImage &image, int x, int y, int radius, const QColor &colour) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == colour)
                return true;
    return false;
}

// The rows a selection model was told of as current, one by one, from a spy on currentRowChanged.
QList<int> CurrentRows(const QSignalSpy &currentRowChanged) {
    QList<int> rows;
    for (const QList<QVariant> &signal : currentRowChanged)
        rows.append(signal.first().value<QModelIndex>().row());
    return rows;
}

} // namespace

class ConvergencePlotTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickPicksTheRowOfItsPixelColumn_data();
    void clickPicksTheRowOfItsPixelColumn();
    void dragPicksEachNewRowOnce();
    void selectedRowIsMarked_data();
    void selectedRowIsMarked();
    void magnifierMarksAndPicksTheLastRows();
    void paintedStepNumbersAreTheRowsOwn_data();
    void paintedStepNumbersAreTheRowsOwn();
    void labelsItPaints_data();
    void labelsItPaints();
    void paintedTextsFitAndKeepApart_data();
    void paintedTextsFitAndKeepApart();
    void zeroStandsOnTheFloor();
    void marksTheCurrentRowWhereItHasIt();
    void accessibleDescriptionStatesTheRange_data();
    void accessibleDescriptionStatesTheRange();
    void paintsAtAnySizeAndForAnyRows_data();
    void paintsAtAnySizeAndForAnyRows();
    void minimumSizeKeepsAReadablePlot();
    void keysPickTheRow_data();
    void keysPickTheRow();
    void descriptionNamesTheSelectedStep();
    void followsASelectionModel();

private:
    std::unique_ptr<TConvergencePlot> plot_;
    // The rows of a table over the plot's run, whose current row is the plot's.
    std::unique_ptr<TPlotRows> rows_;
};

void ConvergencePlotTest::initTestCase() {
    // The plot's own colours must not come out of antialiased edges by accident.
    QVERIFY(TConvergencePlot::CurveColour() != TConvergencePlot::MarkerColour());
}

void ConvergencePlotTest::init() {
    plot_ = std::make_unique<TConvergencePlot>();
    plot_->resize(640, 300);
    rows_ = std::make_unique<TPlotRows>(*plot_);
}

void ConvergencePlotTest::cleanup() {
    rows_.reset();
    plot_.reset();
}

void ConvergencePlotTest::clickPicksTheRowOfItsPixelColumn_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::addColumn<int>("xFromRow"); // -1: the plot's left edge, -2: its right edge
    QTest::addColumn<int>("row");

    const std::vector<Extended> longest = IterationDifferences(kLargestExtended);
    const std::vector<Extended> x2 = IterationDifferences(2);
    QTest::newRow("8199 rows: the area's first column is row 0") << longest << 0 << 0;
    QTest::newRow("8199 rows: the area's last column is the last row") << longest << 8198 << 8198;
    QTest::newRow("8199 rows: the column of row 4000") << longest << 4000 << 4000;
    QTest::newRow("8199 rows: on the y labels, left of the area, is row 0") << longest << -1 << 0;
    QTest::newRow("8199 rows: the widget's right edge is the last row") << longest << -2 << 8198;
    QTest::newRow("X = 2: the column of row 3") << x2 << 3 << 3;
    QTest::newRow("X = 2: the last row") << x2 << 5 << 5;
}

void ConvergencePlotTest::clickPicksTheRowOfItsPixelColumn() {
    QFETCH(std::vector<Extended>, differences);
    QFETCH(int, xFromRow);
    QFETCH(int, row);

    rows_->Show(differences);
    rows_->Select(1);
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    const TPlotGeometry &geometry = plot_->Geometry();
    const TPlotRect area = geometry.Area();
    int x = 0;
    if (xFromRow == -1)
        x = 3;
    else if (xFromRow == -2)
        x = plot_->width() - 1;
    else
        x = geometry.XOfRow(xFromRow);
    // With 8199 rows, many share a column: any of them is the row of that column.
    const int expectedColumn = geometry.XOfRow(row);

    QSignalSpy picked(&rows_->Selection(), &QItemSelectionModel::currentRowChanged);
    QTest::mouseClick(plot_.get(), Qt::LeftButton, {}, QPoint(x, area.top + area.height / 2));
    QCOMPARE(picked.count(), 1);
    const int pickedRow = CurrentRows(picked).first();
    QCOMPARE(geometry.XOfRow(pickedRow), expectedColumn);
    if (differences.size() < 600 || xFromRow < 0 || row == 0 || row == 8198)
        QCOMPARE(pickedRow, row);
    QCOMPARE(plot_->SelectedRow(), pickedRow);
}

void ConvergencePlotTest::dragPicksEachNewRowOnce() {
    rows_->Show(IterationDifferences(2));
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    const TPlotGeometry &geometry = plot_->Geometry();
    const int y = geometry.Area().top + 10;

    QSignalSpy picked(&rows_->Selection(), &QItemSelectionModel::currentRowChanged);
    QTest::mousePress(plot_.get(), Qt::LeftButton, {}, QPoint(geometry.XOfRow(1), y));
    // Moving within row 1's reach picks nothing new; each further row is picked once.
    QTest::mouseMove(plot_.get(), QPoint(geometry.XOfRow(1) + 3, y));
    QTest::mouseMove(plot_.get(), QPoint(geometry.XOfRow(2), y));
    QTest::mouseMove(plot_.get(), QPoint(geometry.XOfRow(4), y));
    QTest::mouseRelease(plot_.get(), Qt::LeftButton, {}, QPoint(geometry.XOfRow(4), y));
    QCOMPARE(CurrentRows(picked), (QList<int>{1, 2, 4}));
    QCOMPARE(plot_->SelectedRow(), 4);
}

void ConvergencePlotTest::selectedRowIsMarked_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    const std::vector<Extended> longest = IterationDifferences(kLargestExtended);
    QTest::newRow("X = 100: row 0, then the last row") << IterationDifferences(100) << 0 << 8;
    // Right of the magnifier's frame, and not among its rows.
    QTest::newRow("largest Extended: row 8000, then 6000") << longest << 8000 << 6000;
    QTest::newRow("X = 1e-17: rows in the middle") << IterationDifferences(1e-17L) << 10 << 20;
}

void ConvergencePlotTest::selectedRowIsMarked() {
    QFETCH(std::vector<Extended>, differences);
    QFETCH(int, first);
    QFETCH(int, second);

    rows_->Show(differences);
    const TPlotGeometry &geometry = plot_->Geometry();
    const TPlotRect area = geometry.Area();
    const int bottom = area.Bottom();
    const QColor marker = TConvergencePlot::MarkerColour();

    QCOMPARE(CountInImage(plot_->grab().toImage(), marker), 0);

    for (const int row : {first, second}) {
        rows_->Select(row);
        QCOMPARE(plot_->SelectedRow(), row);
        const QImage image = plot_->grab().toImage();
        const int x = geometry.XOfRow(row);
        // The vertical line runs the area's height; only the curve crossing it may hide a bit.
        QVERIFY2(CountInColumn(image, x, area.top, bottom, marker) >= area.height * 9 / 10,
                 qPrintable(QString::number(CountInColumn(image, x, area.top, bottom, marker))));
        // And the dot sits on the row's own point, a few pixels either side of the line.
        const int y = static_cast<int>(geometry.YOfRow(row));
        const int side = x == area.left ? x + 2 : x - 2;
        QCOMPARE(image.pixelColor(side, y), marker);
        // Nothing else carries the marker's colour: the old mark is gone.
        int elsewhere = 0;
        for (int other = 0; other < image.width(); ++other)
            if (std::abs(other - x) > 6)
                elsewhere += CountInColumn(image, other, 0, image.height() - 1, marker);
        QCOMPARE(elsewhere, 0);
    }
    rows_->Select(-1);
    QCOMPARE(plot_->SelectedRow(), -1);
    QCOMPARE(CountInImage(plot_->grab().toImage(), marker), 0);
}

void ConvergencePlotTest::magnifierMarksAndPicksTheLastRows() {
    rows_->Show(IterationDifferences(kLargestExtended));
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    const TPlotGeometry *magnified = plot_->MagnifiedGeometry();
    QVERIFY(magnified);
    const int first = plot_->MagnifiedFirstRow();
    QCOMPARE(first, 8198 - (kMagnifiedRows - 1));
    QCOMPARE(magnified->RowCount(), kMagnifiedRows);
    const QRect frame = plot_->MagnifierFrame();
    const TPlotRect inner = magnified->Area();
    QVERIFY(frame.contains(QRect(inner.left, inner.top, inner.width, inner.height)));
    const QColor marker = TConvergencePlot::MarkerColour();

    // A row of the finish is marked in the frame too, on its own magnified column.
    rows_->Select(8196);
    QImage image = plot_->grab().toImage();
    const int x = magnified->XOfRow(8196 - first);
    QVERIFY(CountInColumn(image, x, inner.top, inner.top + inner.height - 1, marker) >=
            inner.height * 9 / 10);
    QCOMPARE(image.pixelColor(x + 2, static_cast<int>(magnified->YOfRow(8196 - first))), marker);

    // A row of the halving runs behind the frame, which neither shows its line nor marks it.
    rows_->Select(1000);
    QVERIFY(frame.left() < plot_->Geometry().XOfRow(1000));
    QVERIFY(plot_->Geometry().XOfRow(1000) < frame.right());
    image = plot_->grab().toImage();
    int inFrame = 0;
    for (int column = frame.left(); column <= frame.right(); ++column)
        inFrame += CountInColumn(image, column, frame.top(), frame.bottom(), marker);
    QCOMPARE(inFrame, 0);
    QVERIFY(CountInColumn(image, plot_->Geometry().XOfRow(1000), 0, frame.top() - 1, marker) > 0);

    // Clicks in the frame pick the magnified rows; above it, the rows of the whole plot.
    for (const int row : {0, 7, kMagnifiedRows - 1}) {
        QTest::mouseClick(plot_.get(), Qt::LeftButton, {},
                          QPoint(magnified->XOfRow(row), frame.center().y()));
        QCOMPARE(rows_->Current(), first + row);
    }
    const int above = frame.top() - 5;
    QTest::mouseClick(plot_.get(), Qt::LeftButton, {}, QPoint(magnified->XOfRow(0), above));
    QCOMPARE(rows_->Current(), plot_->Geometry().RowAtX(magnified->XOfRow(0)));

    // Its step numbers are the rows' own, from its first row on.
    const TPlotLabels labels = PlotLabels(*magnified, first, true);
    QCOMPARE(magnified->StepTicks().front().step, 0);
    QCOMPARE(labels.steps.front(), QString::number(first));
    QCOMPARE(labels.steps.back(), QString::number(first + magnified->StepTicks().back().step));
    QCOMPARE(labels.caption, QStringLiteral("Последние 15 шагов крупно"));
}

void ConvergencePlotTest::paintedStepNumbersAreTheRowsOwn_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::newRow("largest Extended: 8199 rows") << IterationDifferences(kLargestExtended);
    QTest::newRow("X = 1e4932: 8198 rows, the last on the floor") << IterationDifferences(1e4932L);
}

// Each number painted under a plot's steps, as the painting has it: the whole plot's under the
// column of the row it names, from row 0; the magnified part's, in its frame, under its own
// column of that row, from the first of the last rows its caption counts.
void ConvergencePlotTest::paintedStepNumbersAreTheRowsOwn() {
    QFETCH(std::vector<Extended>, differences);
    plot_->SetDifferences(differences);
    const int last = static_cast<int>(differences.size()) - 1;
    const TPlotGeometry *magnified = plot_->MagnifiedGeometry();
    QVERIFY(magnified != nullptr);
    const QRect frame = plot_->MagnifierFrame();
    const QList<TPaintedText> texts = PaintedTexts(*plot_);

    const QRegularExpression captionForm(QStringLiteral("^Последние (\\d+) \\S+ крупно$"));
    int magnifiedFirstRow = -1;
    for (const TPaintedText &painted : texts) {
        const QRegularExpressionMatch caption = captionForm.match(painted.text);
        if (caption.hasMatch() && frame.contains(painted.baselineStart.toPoint()))
            magnifiedFirstRow = last - caption.captured(1).toInt();
    }
    QVERIFY2(magnifiedFirstRow > 0, "no caption of the last steps painted in the frame");

    QList<int> wholeSteps;
    QList<int> magnifiedSteps;
    for (const TPaintedText &painted : texts) {
        bool number = false;
        const int step = painted.text.toInt(&number);
        const QPoint at = painted.baselineStart.toPoint();
        const bool inFrame = frame.contains(at);
        const TPlotGeometry &plot = inFrame ? *magnified : plot_->Geometry();
        const TPlotRect area = plot.Area();
        const double centre = painted.baselineStart.x() + painted.width / 2;
        // Step numbers stand under the plot's x axis, centred on their ticks.
        if (!number || at.y() < area.top + area.height || centre < area.left - 2)
            continue;
        const QString what = QStringLiteral("\"%1\" at %2, %3%4")
                                 .arg(painted.text)
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(inFrame ? QStringLiteral(" in the magnifier") : QString());
        const int firstRow = inFrame ? magnifiedFirstRow : 0;
        QVERIFY2(step >= firstRow && step <= last, qPrintable(what));
        QVERIFY2(std::abs(centre - plot.XOfRow(step - firstRow)) <= 2,
                 qPrintable(
                     what +
                     QStringLiteral(", its row's column at %1").arg(plot.XOfRow(step - firstRow))));
        (inFrame ? magnifiedSteps : wholeSteps).append(step);
    }
    QVERIFY2(wholeSteps.size() >= 2, qPrintable(QString::number(wholeSteps.size())));
    QCOMPARE(wholeSteps.first(), 0);
    QVERIFY2(magnifiedSteps.size() >= 2, qPrintable(QString::number(magnifiedSteps.size())));
    QCOMPARE(magnifiedSteps.first(), magnifiedFirstRow);
}

void ConvergencePlotTest::labelsItPaints_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<bool>("magnified");
    QTest::addColumn<QStringList>("exponents");
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");

    // 0.01 read into Extended lies a hair below 10^-2, so the axis reaches 10^-3.
    QTest::newRow("decades down to 10^-3 with a real minus sign")
        << std::vector<Extended>{1, 0.1L, 0.01L} << 0 << false
        << QStringList({"−3", "−2", "−1", "0"}) << QString() << QStringList({"0", "1", "2"})
        << QString();
    QTest::newRow("a row that is 0 stands on the floor labelled 0")
        << std::vector<Extended>{1, 0.1L, 0} << 0 << false << QStringList({"−1", "0"})
        << QStringLiteral("0") << QStringList({"0", "1", "2"}) << QString();
    // 1e300 read into Extended lies a hair above 10^300, so the axis reaches 10^301.
    QTest::newRow("exponents in the hundreds, P - Q negative")
        << std::vector<Extended>{-1e300L, -1e299L} << 0 << false
        << QStringList({"299", "300", "301"}) << QString() << QStringList({"0", "1"}) << QString();
    QTest::newRow("magnified rows numbered from their first row")
        << std::vector<Extended>{1e-3L, 1e-6L, 1e-12L} << 8196 << true
        << QStringList({"−12", "−11", "−10", "−9", "−8", "−7", "−6", "−5", "−4", "−3"}) << QString()
        << QStringList({"8196", "8197", "8198"}) << QStringLiteral("Последние 2 шага крупно");
    QTest::newRow("one-form plural after 21")
        << std::vector<Extended>(22, 1) << 100 << true << QStringList() << QString()
        << QStringList() << QStringLiteral("Последние 21 шаг крупно");
}

// The texts come from the geometry alone: a plot of plenty of room, so that every decade and
// every step is labelled.
void ConvergencePlotTest::labelsItPaints() {
    QFETCH(std::vector<Extended>, differences);
    QFETCH(int, firstRow);
    QFETCH(bool, magnified);
    QFETCH(QStringList, exponents);
    QFETCH(QString, floor);
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);

    const TPlotGeometry plot(LevelsOf(differences), TPlotRect{40, 10, 800, 1200}, 10, 40);
    const TPlotLabels labels = PlotLabels(plot, firstRow, magnified);
    if (!exponents.isEmpty()) {
        QStringList sorted = labels.exponents;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return QString(a).replace(QStringLiteral("−"), QStringLiteral("-")).toInt() <
                   QString(b).replace(QStringLiteral("−"), QStringLiteral("-")).toInt();
        });
        QCOMPARE(sorted, exponents);
        QCOMPARE(labels.steps, steps);
    }
    QCOMPARE(labels.exponents.size(), qsizetype(plot.DecadeTicks().size()));
    QCOMPARE(labels.steps.size(), qsizetype(plot.StepTicks().size()));
    QCOMPARE(labels.floor, floor);
    QCOMPARE(labels.caption, caption);
}

void ConvergencePlotTest::paintedTextsFitAndKeepApart_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("size");
    const std::vector<Extended> largest = IterationDifferences(kLargestExtended);
    const std::vector<Extended> x2 = IterationDifferences(2);
    const std::vector<Extended> x1e30 = IterationDifferences(1e30L);
    for (const int points : {7, 10, 16}) {
        for (const QSize size : {QSize(640, 300), QSize(420, 220)}) {
            const QString at =
                QStringLiteral(" at %1 pt, %2x%3").arg(points).arg(size.width()).arg(size.height());
            QTest::addRow("%s", qPrintable("X = 2" + at)) << x2 << points << size;
            QTest::addRow("%s", qPrintable("X = 1e30" + at)) << x1e30 << points << size;
            QTest::addRow("%s", qPrintable("largest Extended, magnified" + at))
                << largest << points << size;
        }
    }
}

// Every text the plot paints, as the painting has it, lies within the widget and clear of every
// other: the decade labels with their raised exponents, the floor's 0, the step numbers, both axis
// titles, and the magnifier's caption and labels, at small and large fonts.
void ConvergencePlotTest::paintedTextsFitAndKeepApart() {
    QFETCH(std::vector<Extended>, differences);
    QFETCH(int, pointSize);
    QFETCH(QSize, size);
    QFont font = plot_->font();
    font.setPointSize(pointSize);
    plot_->setFont(font);
    plot_->resize(size.expandedTo(plot_->minimumSizeHint()));
    plot_->SetDifferences(differences);
    const QList<TPaintedText> texts = PaintedTexts(*plot_);
    QVERIFY(texts.size() > 6);
    const QRectF widget(QPointF(0, 0), QSizeF(plot_->size()));
    const auto where = [](const TPaintedText &painted) {
        return QStringLiteral("\"%1\" (%2, %3, %4x%5)")
            .arg(painted.text)
            .arg(painted.box.x())
            .arg(painted.box.y())
            .arg(painted.box.width())
            .arg(painted.box.height());
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QVERIFY2(widget.contains(texts[i].box), qPrintable(where(texts[i])));
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].box.intersects(texts[j].box),
                     qPrintable(where(texts[i]) + QStringLiteral(" over ") + where(texts[j])));
    }
}

void ConvergencePlotTest::zeroStandsOnTheFloor() {
    // X = 4 ends with P = Q = 2: its last row is 0, and 1e4932 ends the same way after 8197.
    for (const Extended x : {4.0L, 1e4932L}) {
        const std::vector<Extended> differences = IterationDifferences(x);
        QCOMPARE(differences.back(), 0.0L);
        plot_->SetDifferences(differences);
        const TPlotGeometry &geometry = plot_->Geometry();
        QVERIFY(geometry.HasFloor());
        const int last = geometry.RowCount() - 1;
        QCOMPARE(geometry.YOfRow(last), geometry.FloorY());
        const QImage image = plot_->grab().toImage();
        QVERIFY(ColourNear(image, geometry.XOfRow(last), static_cast<int>(geometry.FloorY()), 1,
                           TConvergencePlot::CurveColour()));
        // The row before is far above it, on a decade of its own.
        QVERIFY(geometry.YOfRow(last - 1) < geometry.FloorY() - 10);
    }
}

// The plot marks its selection's current row only where it has a row of that number: the table's
// rows and the plot's can differ while one of them is being refilled.
void ConvergencePlotTest::marksTheCurrentRowWhereItHasIt() {
    rows_->Select(3);
    QCOMPARE(plot_->SelectedRow(), -1);        // no rows yet
    rows_->Show(IterationDifferences(1e-17L)); // 33 rows
    rows_->Select(32);
    QCOMPARE(plot_->SelectedRow(), 32);
    plot_->SetDifferences(IterationDifferences(2)); // six rows: the plot has no row 32
    QCOMPARE(rows_->Current(), 32);
    QCOMPARE(plot_->SelectedRow(), -1);
    QVERIFY(!plot_->accessibleDescription().startsWith(QStringLiteral("Шаг")));
    rows_->Select(5);
    QCOMPARE(plot_->SelectedRow(), 5);
    plot_->SetDifferences(IterationDifferences(3)); // six rows again: row 5 stays
    QCOMPARE(plot_->SelectedRow(), 5);
    QVERIFY(plot_->accessibleDescription().startsWith(QStringLiteral("Шаг 5: ")));
    rows_->Select(6);
    QCOMPARE(plot_->SelectedRow(), -1);
}

void ConvergencePlotTest::accessibleDescriptionStatesTheRange_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("description");

    QTest::newRow("before any run")
        << std::vector<Extended>{} << QByteArray("ru_RU.UTF-8") << "|P − Q|: нет данных";
    QTest::newRow("X below the tolerance: row 0 alone")
        << IterationDifferences(-4) << QByteArray("ru_RU.UTF-8") << "|P − Q| = 5, шагов нет";
    QTest::newRow("X = 4: down to 0 in six steps")
        << IterationDifferences(4) << QByteArray("ru_RU.UTF-8") << "|P − Q| от 3 до 0 за 6 шагов";
    QTest::newRow("X = 2: not quite 0, regional comma")
        << IterationDifferences(2) << QByteArray("ru_RU.UTF-8")
        << "|P − Q| от 1 до 1,08E-19 за 5 шагов";
    QTest::newRow("X = 2: full stop where the region has one")
        << IterationDifferences(2) << QByteArray("en_US.UTF-8")
        << "|P − Q| от 1 до 1.08E-19 за 5 шагов";
    QTest::newRow("largest Extended: thousands of decades")
        << IterationDifferences(kLargestExtended) << QByteArray("ru_RU.UTF-8")
        << "|P − Q| от 1,19E4932 до 5,91E2446 за 8198 шагов";
    QTest::newRow("one step") << std::vector<Extended>{0.5L, 0.0L} << QByteArray("ru_RU.UTF-8")
                              << "|P − Q| от 0,5 до 0 за 1 шаг";
    QTest::newRow("two steps") << std::vector<Extended>{1.0L, 1e-10L, 0.0L}
                               << QByteArray("ru_RU.UTF-8") << "|P − Q| от 1 до 0 за 2 шага";
}

void ConvergencePlotTest::accessibleDescriptionStatesTheRange() {
    QFETCH(std::vector<Extended>, differences);
    QFETCH(QByteArray, locale);
    QFETCH(QString, description);

    const QByteArray saved = qgetenv("LC_ALL");
    SetUserLocale(locale);
    ReadRegionalSettings();
    plot_->SetDifferences(differences);
    SetUserLocale(saved);
    ReadRegionalSettings();

    QCOMPARE(plot_->accessibleName(), QStringLiteral("График сходимости"));
    QCOMPARE(plot_->accessibleDescription(), description);
    // What assistive technology reads is the same.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(plot_.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("График сходимости"));
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void ConvergencePlotTest::paintsAtAnySizeAndForAnyRows_data() {
    QTest::addColumn<std::vector<Extended>>("differences");
    QTest::addColumn<QSize>("size");

    const std::vector<Extended> longest = IterationDifferences(kLargestExtended);
    QTest::newRow("no rows") << std::vector<Extended>{} << QSize(400, 200);
    QTest::newRow("one row of 0") << std::vector<Extended>{0.0L} << QSize(400, 200);
    QTest::newRow("8199 rows in a 1-pixel widget") << longest << QSize(1, 1);
    QTest::newRow("8199 rows, narrower than the margins") << longest << QSize(40, 30);
    QTest::newRow("extremes of the range")
        << std::vector<Extended>{std::numeric_limits<Extended>::max(),
                                 std::numeric_limits<Extended>::denorm_min(), 0.0L}
        << QSize(400, 200);
}

void ConvergencePlotTest::paintsAtAnySizeAndForAnyRows() {
    QFETCH(std::vector<Extended>, differences);
    QFETCH(QSize, size);

    rows_->Show(differences);
    rows_->Select(static_cast<int>(differences.size()) - 1);
    plot_->resize(size);
    const QImage image = plot_->grab().toImage();
    QCOMPARE(image.size(), size);
    // The background is painted everywhere the plot leaves free: the corner is the base colour.
    QCOMPARE(image.pixelColor(0, 0), plot_->palette().color(QPalette::Base));
}

void ConvergencePlotTest::minimumSizeKeepsAReadablePlot() {
    QVERIFY(plot_->minimumSizeHint().width() <= plot_->sizeHint().width());
    QVERIFY(plot_->minimumSizeHint().height() <= plot_->sizeHint().height());
    for (const Extended x : std::initializer_list<Extended>{2.0L, 1e4932L, kLargestExtended}) {
        plot_->SetDifferences(IterationDifferences(x));
        plot_->resize(plot_->minimumSizeHint());
        const TPlotGeometry &geometry = plot_->Geometry();
        QVERIFY(geometry.Area().width > 100);
        QVERIFY(geometry.Area().height > 40);
        QVERIFY(geometry.DecadeTicks().size() >= 2);
        QVERIFY(geometry.StepTicks().size() >= 2);
    }
}

void ConvergencePlotTest::keysPickTheRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Left: the row before") << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("Right: the row after") << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("Home: row 0") << 3 << int(Qt::Key_Home) << 0;
    QTest::newRow("End: row n") << 3 << int(Qt::Key_End) << 5;
    QTest::newRow("Left at row 0 stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("Right at row n stays") << 5 << int(Qt::Key_Right) << 5;
    QTest::newRow("Right with none selected: row 0") << -1 << int(Qt::Key_Right) << 0;
}

// X = 2: rows 0 to 5. The plot takes the focus from Tab as from a click. Each key announces the
// description, which names the step it picked, also where the row stays (the plot shown, as in
// its window).
void ConvergencePlotTest::keysPickTheRow() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    QCOMPARE(plot_->focusPolicy(), Qt::StrongFocus);
    rows_->Show(IterationDifferences(2));
    rows_->Select(from);
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    const TNotificationRecorder notifications;
    QTest::keyClick(plot_.get(), Qt::Key(key));
    QCOMPARE(rows_->Current(), to);
    QCOMPARE(plot_->SelectedRow(), to);
    const QString description = plot_->accessibleDescription();
    QVERIFY(description.startsWith(QStringLiteral("Шаг %1: ").arg(to)));
    QCOMPARE(notifications.Shown(), QStringList{description});
}

void ConvergencePlotTest::descriptionNamesTheSelectedStep() {
    const QByteArray saved = qgetenv("LC_ALL");
    SetUserLocale("ru_RU.UTF-8");
    ReadRegionalSettings();
    rows_->Show(IterationDifferences(2));
    rows_->Select(4);
    const QString four = plot_->accessibleDescription();
    rows_->Select(-1);
    const QString none = plot_->accessibleDescription();
    SetUserLocale(saved);
    ReadRegionalSettings();

    QCOMPARE(four,
             QStringLiteral("Шаг 4: |P − Q| = 3,19E-12; |P − Q| от 1 до 1,08E-19 за 5 шагов"));
    QCOMPARE(none, QStringLiteral("|P − Q| от 1 до 1,08E-19 за 5 шагов"));
}

GEOMETRIC_ROOT_TEST_MAIN(ConvergencePlotTest)
// A table's selection of the same rows drives the plot and is driven by it: its current row is
// the marked one, a key or a click in the plot makes a row current there (the whole row, in the
// column it had), and new series keep the current row, or none when it is gone; with no
// selection, no row is marked or picked.
void ConvergencePlotTest::followsASelectionModel() {
    const std::vector<Extended> x2 = IterationDifferences(2); // 6 rows
    QStandardItemModel table(static_cast<int>(x2.size()), 3);
    QItemSelectionModel selection(&table);
    selection.setCurrentIndex(table.index(1, 2), QItemSelectionModel::ClearAndSelect);
    plot_->SetDifferences(x2);
    plot_->SetSelectionModel(&selection);
    QCOMPARE(plot_->SelectedRow(), 1);

    selection.setCurrentIndex(table.index(3, 2), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(plot_->SelectedRow(), 3);

    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    plot_->setFocus();
    QTest::keyClick(plot_.get(), Qt::Key_Right);
    QCOMPARE(selection.currentIndex(), table.index(4, 2));
    QCOMPARE(plot_->SelectedRow(), 4);
    const QModelIndexList selected = selection.selectedRows(0);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 4);
    QVERIFY(selection.isRowSelected(4, QModelIndex()));

    const TPlotGeometry &geometry = plot_->Geometry();
    QTest::mouseClick(plot_.get(), Qt::LeftButton, {},
                      QPoint(geometry.XOfRow(2), geometry.Area().top + 10));
    QCOMPARE(selection.currentIndex().row(), 2);
    QCOMPARE(plot_->SelectedRow(), 2);

    // Three rows keep row 2; two rows have no row 2 until the table's current row comes back.
    plot_->SetDifferences(std::vector<Extended>(x2.begin(), x2.begin() + 3));
    QCOMPARE(plot_->SelectedRow(), 2);
    plot_->SetDifferences(std::vector<Extended>(x2.begin(), x2.begin() + 2));
    QCOMPARE(plot_->SelectedRow(), -1);
    selection.setCurrentIndex(table.index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(plot_->SelectedRow(), 1);

    // With no selection the plot marks no row, and neither a key nor a click picks one.
    plot_->SetSelectionModel(nullptr);
    QCOMPARE(plot_->SelectedRow(), -1);
    QVERIFY(!plot_->accessibleDescription().startsWith(QStringLiteral("Шаг")));
    QTest::keyClick(plot_.get(), Qt::Key_Home);
    QTest::mouseClick(plot_.get(), Qt::LeftButton, {},
                      QPoint(plot_->Geometry().XOfRow(0), plot_->Geometry().Area().top + 10));
    QCOMPARE(plot_->SelectedRow(), -1);
    QCOMPARE(selection.currentIndex().row(), 1);
}

#include "ConvergencePlotTest.moc"
