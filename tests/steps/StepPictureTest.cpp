// Tests of the picture at any step: for every row, in every order of moving, the control's
// picture equals the frame the run itself showed right after that row's rectangle, pixel for
// pixel, and the random generator is never drawn from.
#include "picture/StepPicture.h"
#include "FilmedRun.h"
#include "numbers/Random.h"
#include "picture/IterationPicture.h"
#include "picture/RunRecord.h"
#include "tests/support/PictureTesting.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cfloat>
#include <random>

namespace {

// Draws a run into a filmed control, then lets TStepPicture move that same control from row to row
// and compares its pixels with the filmed frames. The run comes first, because TStepPicture works
// over the finished record and control. ShowRow then redraws the control's picture in place, so a
// test that needs the finished picture copies it beforehand. These orders decide which rows follow
// each other, since a move forward and a move back may need different work. Further tests cover
// rows out of range, painting on the screen and a control without a run.
enum class TOrder { Forward, Backward, Shuffled, EndsAlternately };

// Returns each row from 0 to count - 1 exactly once, in the order asked for; a count of 0 gives an
// empty list.
QList<int> Rows(int count, TOrder order) {
    QList<int> rows;
    for (int row = 0; row < count; ++row)
        rows.append(row);
    switch (order) {
    case TOrder::Forward:
        break;
    case TOrder::Backward:
        std::reverse(rows.begin(), rows.end());
        break;
    case TOrder::Shuffled:
        // The fixed seed gives the same order on every run with the same standard library, so a
        // failing row can be reproduced.
        std::shuffle(rows.begin(), rows.end(), std::mt19937(20261216));
        break;
    case TOrder::EndsAlternately: {
        QList<int> alternating;
        // The two ends walk towards each other, which makes the longest jumps first: five rows
        // come out as 0, 4, 1, 3, 2.
        for (int low = 0, high = count - 1; low <= high; ++low, --high) {
            alternating.append(low);
            // With an odd count the ends meet on the middle row, which must be added once only.
            if (high != low)
                alternating.append(high);
        }
        rows = alternating;
        break;
    }
    }
    return rows;
}

} // namespace

// Lets Qt Test keep a TOrder in its data tables. The macro specialises a template of the global
// namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(TOrder)

class StepPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row of it.
    void everyRowOfOneHundredIsItsFrame_data();
    void everyRowOfOneHundredIsItsFrame();
    void everyRowInAnyOrder_data();
    void everyRowInAnyOrder();
    void theFinishedPictureComesBack();
    void theScreenShowsTheRow();
    void nothingToShowBeforeAnyRun();
};

void StepPictureTest::everyRowOfOneHundredIsItsFrame_data() {
    QTest::addColumn<TOrder>("order");
    QTest::newRow("forward") << TOrder::Forward;
    QTest::newRow("backward") << TOrder::Backward;
    QTest::newRow("shuffled") << TOrder::Shuffled;
}

// X = 100: eight rectangles, each leaving pixels, so eight frames, one for each of rows 0 to 7;
// row 8, not drawn, shows the finished picture.
void StepPictureTest::everyRowOfOneHundredIsItsFrame() {
    QFETCH(TOrder, order);
    TFilmedRun run;
    QVERIFY(run.Draw(100));
    QCOMPARE(run.record.RowCount(), 9);
    QCOMPARE(run.image->frames.size(), 8);
    // The deep copy keeps these pixels apart from the picture that ShowRow redraws later.
    const QImage finished = run.image->Picture()->Image().copy();
    QCOMPARE(finished, run.image->frames.last());

    TStepPicture picture(run.image, &run.record);
    // Read after the run and the construction, so the comparison at the end covers the ShowRow
    // calls alone.
    const std::uint64_t seed = RandSeed();
    for (const int row : Rows(9, order)) {
        picture.ShowRow(row);
        QCOMPARE(picture.ShownRow(), row);
        // Frames exist for rows 0 to 7 only, so row 8 is compared with frame 7, the finished
        // picture.
        const QImage &expected = run.image->frames[std::min(row, 7)];
        const QString difference = FirstDifference(run.image->Picture()->Image(), expected);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("row %1: ").arg(row) + difference));
    }
    QCOMPARE(RandSeed(), seed);
}

// Crosses three spacings, seven values of X and four orders into 84 cases, each with a name of its
// own.
void StepPictureTest::everyRowInAnyOrder_data() {
    QTest::addColumn<Extended>("X");
    QTest::addColumn<double>("picturesBetweenSnapshots");
    QTest::addColumn<TOrder>("order");

    const QList<std::pair<const char *, TOrder>> orders = {
        {"forward", TOrder::Forward},
        {"backward", TOrder::Backward},
        {"shuffled", TOrder::Shuffled},
        {"ends alternately", TOrder::EndsAlternately}};
    const QList<std::pair<const char *, Extended>> values = {
        {"2", 2.0L},
        {"4", 4.0L},
        {"0.5", 0.5L},
        {"10000: rectangles without pixels between", 10000.0L},
        {"1e-17: no rectangle leaves pixels", 1e-17L},
        {"1: no row drawn", 1.0L},
        {"-4: row 0 alone", -4.0L}};
    // A snapshot after every rectangle, after every half picture, and as the window keeps them.
    for (const double spacing : {0.0, 0.5, TStepPicture::kPicturesBetweenSnapshots})
        for (const auto &[valueName, X] : values)
            for (const auto &[orderName, order] : orders)
                QTest::addRow("X = %s, snapshots every %g pictures, %s", valueName, spacing,
                              orderName)
                    << X << spacing << order;
}

void StepPictureTest::everyRowInAnyOrder() {
    QFETCH(Extended, X);
    QFETCH(double, picturesBetweenSnapshots);
    QFETCH(TOrder, order);

    TFilmedRun run;
    QVERIFY(run.Draw(X));
    TStepPicture picture(run.image, &run.record, picturesBetweenSnapshots);
    // At spacing 0 a snapshot follows each rectangle that leaves pixels, so the count can be
    // worked out from the record. The exact comparison holds because 0.0 comes straight from the
    // table.
    if (picturesBetweenSnapshots == 0) {
        int marking = 0;
        // The last row is left out because its pair is never drawn. For X = 1 the loop does not
        // run and no snapshot is expected.
        for (int row = 0; row < run.record.LastRow(); ++row)
            marking += LeavesMark(run.record.Row(row).X2, run.record.Row(row).Y2);
        QCOMPARE(picture.SnapshotCount(), marking);
    }
    const std::uint64_t seed = RandSeed();
    // Twice through, so that each row is also reached from wherever the first pass ended.
    for (int pass = 0; pass < 2; ++pass)
        for (const int row : Rows(run.record.RowCount(), order)) {
            picture.ShowRow(row);
            const QString difference =
                FirstDifference(run.image->Picture()->Image(), run.FrameOfRow(row));
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("row %1: ").arg(row) + difference));
        }
    QCOMPARE(RandSeed(), seed);
}

void StepPictureTest::theFinishedPictureComesBack() {
    TFilmedRun run;
    QVERIFY(run.Draw(2));
    const QImage finished = run.image->Picture()->Image().copy();
    TStepPicture picture(run.image, &run.record);
    // Before any move the shown row is already the last one, row 5 for X = 2.
    QCOMPARE(picture.ShownRow(), 5);
    picture.ShowRow(0);
    // Without this check the comparison after the return would also pass if ShowRow changed
    // nothing.
    QVERIFY(run.image->Picture()->Image() != finished);
    picture.ShowRow(run.record.LastRow());
    QCOMPARE(run.image->Picture()->Image(), finished);
    // Rows out of range are brought to the nearest end: -3 shows row 0 and 99 shows row 5.
    picture.ShowRow(-3);
    QCOMPARE(picture.ShownRow(), 0);
    picture.ShowRow(99);
    QCOMPARE(picture.ShownRow(), 5);
    QCOMPARE(run.image->Picture()->Image(), finished);
}

// Each move is painted at once, before ShowRow returns, and the control shows its picture.
void StepPictureTest::theScreenShowsTheRow() {
    TFilmedRun run;
    QVERIFY(run.Draw(4));
    TStepPicture picture(run.image, &run.record);
    // Mixes moves forward and back, and visits 6, the last row for X = 4, which has no rectangle
    // of its own.
    for (const int row : {0, 3, 1, 6, 2}) {
        const int paintsBefore = run.image->painted.size();
        picture.ShowRow(row);
        // No event loop runs between the two readings, so only a paint made inside ShowRow can
        // raise the count. It is checked before grab(), which renders the control itself.
        QVERIFY(run.image->painted.size() > paintsBefore);
        const QImage shown = run.image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Compares only the 513 by 513 pixels of the picture, not the rest of the control.
        const QString difference = FirstDifference(shown.copy(0, 0, 513, 513), run.FrameOfRow(row));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("row %1: ").arg(row) + difference));
    }
}

// With no run there is no picture, and ShowRow must accept any row and leave it that way.
void StepPictureTest::nothingToShowBeforeAnyRun() {
    TImage image;
    TRunRecord record;
    TStepPicture picture(&image, &record);
    picture.ShowRow(3);
    QCOMPARE(image.Picture(), nullptr);
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it for
// the program to link.
GEOMETRIC_ROOT_TEST_MAIN(StepPictureTest)
#include "StepPictureTest.moc"
