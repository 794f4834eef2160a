// Tests of the iteration picture: the rectangles of the worked examples pixel by pixel, their
// number against the root's count, their colours, and what is repainted when.
#include "picture/IterationPicture.h"
#include "iteration/GeometricRoot.h"
#include "numbers/Random.h"
#include "tests/support/PictureTesting.h"
#include "tests/support/ShownImage.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The generator's state before any test ran: what every launch starts from.
std::uint64_t launchState;

// The image control as the window has it before the first run: 521 wide, 513 high.
constexpr int kDesignedWidth = 521;
// Also the side of the square picture, being the smaller of the two: a run takes the control from
// 521 by 513 to 513 by 513, so the tests pass this value as the side.
constexpr int kDesignedHeight = 513;

// An image control that keeps the region of every paint event it gets.
// Every pixel black, silver, or light: each channel from 127 to 253.
bool OnlyBlackSilverOrLight(const QImage &picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Black's channels are 0 and would fail the range check below, so the two fixed
            // colours are let through first.
            if (p == ColorToRgb(clBlack) || p == ColorToRgb(clSilver))
                continue;
            // Both ends of the range count as light: 127 and 253 pass, 126 and 254 fail. One
            // channel out of range is enough to refuse the picture.
            for (const int channel : {qRed(p), qGreen(p), qBlue(p)})
                if (channel < 127 || channel > 253)
                    return false;
        }
    return true;
}

// Collects what the walker reports, in the order it reports it, without a picture. As the
// rectangles start at 0, 0, a corner is also a width and a height. The list stays empty when the
// walker issues nothing, as for X = 1.
Corners CornersOf(Extended X, int side) {
    Corners corners;
    ForEachIterationRectangle(X, side, [&corners](int x2, int y2) { corners.append({x2, y2}); });
    return corners;
}

} // namespace

class IterationPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each plain test function.
    void init();

    void workedExamples_data();
    void workedExamples();
    void repaintsWhatChanged_data();
    void repaintsWhatChanged();
    void toleranceItselfDrawsZeroWideRectangles();
    void countEqualsTheRootsCount_data();
    void countEqualsTheRootsCount();
    void belowTheToleranceIsAPlainSilverSquare_data();
    void belowTheToleranceIsAPlainSilverSquare();
    void noRectangleShowsSilverAtTheNextRepaint();
    void aSecondRunContinuesTheColours();
    void firstRunNarrowsTheControlToASquare();
    void controlShowsThePicture1To1AtTopLeft();

private:
    // Kept out of the slots section, where Qt Test would run it as a test of its own. Two _data
    // functions share these rows.
    static void addWorkedExamples();
};

void IterationPictureTest::init() {
    // Without this the colours of a row would depend on which rows ran before it, and a row run
    // alone would give another picture.
    SetRandSeed(launchState);
}

void IterationPictureTest::addWorkedExamples() {
    // The column names and types have to match the QFETCH lines of both tests that use these rows;
    // a mismatch shows only at run time.
    QTest::addColumn<Extended>("X");
    QTest::addColumn<Corners>("corners");

    QTest::newRow("X = 1: the sides are equal, no rectangle") << Extended(1.0L) << Corners{};
    // The sides start as 2 and 1, and the scale is 513 / 2 = 256.5. The height 1 gives 256.5, a
    // tie that goes to the even 256. Next the height becomes the mean 1.5, or 384.75, drawn as
    // 385, and the width 2 / 1.5, or 342.
    QTest::newRow("X = 2: first height 256.5 goes to the even 256")
        << Extended(2.0L) << Corners{{513, 256}, {342, 385}, {362, 363}, {363, 363}, {363, 363}};
    // The scale is 513 / 3 = 171. The second height is the mean of 3 and 1, 2 * 171 = 342, and the
    // width 3 / 2 * 171 = 256.5, again a tie that goes to 256.
    QTest::newRow("X = 3: second width 256.5 goes to the even 256")
        << Extended(3.0L) << Corners{{513, 171}, {256, 342}, {293, 299}, {296, 296}, {296, 296}};
    QTest::newRow("X = 4: the program's first run")
        << Extended(4.0L)
        << Corners{{513, 128}, {205, 321}, {250, 263}, {256, 257}, {256, 257}, {256, 257}};
    // Here the height 1 is the longer side and fills the 513, so the width is 0.5 * 513 = 256.5,
    // drawn as 256.
    QTest::newRow("X = 0.5: below 1 the scale is W; first width 256.5 goes to 256")
        << Extended(0.5L) << Corners{{256, 513}, {342, 385}, {362, 363}, {363, 363}, {363, 363}};
    QTest::newRow("X = 100: thin rectangles close in on 51")
        << Extended(100.0L) << Corners{{513, 5}, {10, 259}, {20, 135}, {34, 77},
                                       {47, 56}, {51, 51},  {51, 51},  {51, 51}};
    // The scale is 513 / 10000 = 0.0513, so the first height of 1 rounds to 0 pixels. The second
    // rectangle has height 5000.5 * 0.0513 = 256.53, drawn as 257, and a width of about 0.1, drawn
    // as 0. They stay in the list because they still use up colours.
    QTest::newRow("X = 10000: rectangles 0 pixels high or wide are issued too")
        << Extended(10000.0L) << Corners{{513, 0}, {0, 257}, {0, 128}, {0, 64}, {1, 32}, {2, 17},
                                         {3, 9},   {4, 6},   {5, 5},   {5, 5},  {5, 5},  {5, 5}};
}

void IterationPictureTest::workedExamples_data() {
    addWorkedExamples();
}

// The rectangles, their order and their colours, read back from the picture.
void IterationPictureTest::workedExamples() {
    QFETCH(Extended, X);
    QFETCH(Corners, corners);

    // The sequence is checked before the drawing, so a wrong corner is reported as such and not as
    // a differing pixel.
    QCOMPARE(CornersOf(X, kDesignedHeight), corners);

    TImage image;
    image.resize(kDesignedWidth, kDesignedHeight);
    const std::uint64_t before = RandSeed();
    DrawIterations(&image, X);
    const std::uint64_t after = RandSeed();

    // Three random numbers go into one colour: the 6 rectangles of X = 4 take 18, and X = 1 takes
    // none.
    QCOMPARE(DrawsBetween(before, after), 3 * int(corners.size()));
    const QImage &picture = image.Picture()->Image();
    // The expected colours are worked out again from the seed saved before the run, so a draw too
    // many or in another order shows up as a wrong pixel.
    const QImage expected =
        ExpectedPicture(kDesignedHeight, corners, ColoursDrawnFrom(before, corners.size()));
    const QString difference = FirstDifference(picture, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(OnlyBlackSilverOrLight(picture));
}

void IterationPictureTest::repaintsWhatChanged_data() {
    addWorkedExamples();
}

// Each repaint covers what changed since the one before: the first one the whole new square
// (the silver fill), then only the new rectangle; a rectangle that leaves no mark, none.
void IterationPictureTest::repaintsWhatChanged() {
    QFETCH(Extended, X);
    QFETCH(Corners, corners);

    TShownImage shown;
    QVERIFY(shown.Exposed());
    TRecordingImage &image = *shown.image;
    image.recording = true;
    DrawIterations(&image, 3); // the first run's picture, so that the next one has one to replace
    // Delivers paint events still pending from the first run, so that Forget drops them too and
    // they aren't counted for the run under test.
    QCoreApplication::processEvents();
    image.Forget();

    // No events are processed between this call and the comparison, so the regions must have been
    // painted during the call itself.
    DrawIterations(&image, X);

    QList<QRegion> expected;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QRect rectangle(0, 0, corners[i].x(), corners[i].y());
        // The silver fill and the first rectangle share one repaint, hence the full square even if
        // that rectangle is empty. For X = 10000 the 12 corners give 9 regions: the square,
        // nothing for the three that are 0 wide, then 8 rectangles.
        if (i == 0)
            expected.append(QRect(0, 0, kDesignedHeight, kDesignedHeight));
        else if (!rectangle.isEmpty())
            expected.append(rectangle);
    }
    QCOMPARE(image.painted, expected);
}

void IterationPictureTest::toleranceItselfDrawsZeroWideRectangles() {
    // The heights are 513 halved again and again. The second is a hair above 256.5, as the mean of
    // 1 and 1e-17 is just over 0.5, so it goes up to 257 where an exact tie would go to 256. The
    // eleventh, 513 / 1024 = 0.501, still rounds to 1, and the remaining 21 round to 0.
    QList<int> heights = {513, 257, 128, 64, 32, 16, 8, 4, 2, 1, 1};
    while (heights.size() < 32)
        heights.append(0);
    Corners expected;
    for (const int height : heights)
        expected.append({0, height});
    QCOMPARE(CornersOf(1e-17L, kDesignedHeight), expected);

    TImage image;
    image.resize(kDesignedWidth, kDesignedHeight);
    const std::uint64_t before = RandSeed();
    DrawIterations(&image, 1e-17L);
    // Rectangles that leave no pixel still take their colours: 96 numbers for 32 of them, while
    // the picture stays silver.
    QCOMPARE(DrawsBetween(before, RandSeed()), 3 * 32);
    QVERIFY(AllSilver(image.Picture()->Image()));
}

void IterationPictureTest::countEqualsTheRootsCount_data() {
    QTest::addColumn<Extended>("X");

    const Extended tolerance = 1e-17L;
    QTest::newRow("4") << Extended(4.0L);
    QTest::newRow("20000: ends on a replacement that changes neither side") << Extended(20000.0L);
    QTest::newRow("the largest Extended: ends the same way")
        << std::numeric_limits<Extended>::max();
    QTest::newRow("the Extended nearest 1e4932") << Extended(1e4932L);
    QTest::newRow("1e300") << Extended(1e300L);
    QTest::newRow("the tolerance") << tolerance;
    // This row and the next are the direct neighbours of the tolerance. Together the three rows
    // pin the comparison: the tolerance itself iterates, the next smaller Extended doesn't.
    QTest::newRow("just above the tolerance") << NextAfter(tolerance, 1.0L);
    QTest::newRow("just below the tolerance: none") << NextAfter(tolerance, 0.0L);
    QTest::newRow("1: none") << Extended(1.0L);
    QTest::newRow("just below 1") << NextAfter(1.0L, 0.0L);
    QTest::newRow("just above 1") << NextAfter(1.0L, 2.0L);
    QTest::newRow("negative: none") << Extended(-4.0L);
}

// The picture walks the root iteration's sequence: one rectangle, three draws, per iteration.
void IterationPictureTest::countEqualsTheRootsCount() {
    QFETCH(Extended, X);

    // A count that can't come from a run, so that a root function which left it unset would fail
    // the comparisons below.
    std::int32_t count = -1;
    GeometricRoot(X, count);

    TImage image;
    image.resize(kDesignedWidth, kDesignedHeight);
    const std::uint64_t before = RandSeed();
    DrawIterations(&image, X);
    QCOMPARE(DrawsBetween(before, RandSeed()), 3 * count);
    QCOMPARE(CornersOf(X, kDesignedHeight).size(), qsizetype(count));
}

void IterationPictureTest::belowTheToleranceIsAPlainSilverSquare_data() {
    QTest::addColumn<Extended>("X");

    // The mean of -1 and 1 is 0, and the next step would divide X by it.
    QTest::newRow("-1: would divide by zero") << Extended(-1.0L);
    // From -3 and 1 the mean is -1 and the other side 3; their mean is 1 and the other side -3
    // again, so the sides never settle.
    QTest::newRow("-3: would cycle for ever") << Extended(-3.0L);
    QTest::newRow("-4") << Extended(-4.0L);
    QTest::newRow("-1e-20: negative and small") << Extended(-1e-20L);
    QTest::newRow("the most negative Extended") << Extended(-std::numeric_limits<Extended>::max());
    QTest::newRow("0") << Extended(0.0L);
    QTest::newRow("-0") << Extended(-0.0L);
    QTest::newRow("9e-18: below the tolerance") << Extended(9e-18L);
    QTest::newRow("the smallest denormal") << std::numeric_limits<Extended>::denorm_min();
}

// Drawn over an earlier picture, so that the silver square is seen to replace it.
void IterationPictureTest::belowTheToleranceIsAPlainSilverSquare() {
    QFETCH(Extended, X);

    TImage image;
    image.resize(kDesignedWidth, kDesignedHeight);
    DrawIterations(&image, 4);
    // Taken after the first run, so the equal seed below shows that the second one drew no colour
    // at all.
    const std::uint64_t before = RandSeed();
    DrawIterations(&image, X);
    QCOMPARE(RandSeed(), before);
    QCOMPARE(image.Picture()->Image().size(), QSize(kDesignedHeight, kDesignedHeight));
    QVERIFY(AllSilver(image.Picture()->Image()));
}

// No repaint happens during such a run; the window shows the silver square once it repaints.
void IterationPictureTest::noRectangleShowsSilverAtTheNextRepaint() {
    TShownImage shown;
    QVERIFY(shown.Exposed());
    TRecordingImage &image = *shown.image;
    image.recording = true;
    DrawIterations(&image, 4);
    QCoreApplication::processEvents();
    image.Forget();

    DrawIterations(&image, -3);
    // The run only leaves a repaint pending; the next line lets the event loop run until it
    // arrives.
    QVERIFY(image.painted.isEmpty());
    QTRY_VERIFY(!image.painted.isEmpty());
    // The regions are joined because the pending repaint may come as more than one paint event.
    QRegion painted;
    for (const QRegion &region : image.painted)
        painted += region;
    QCOMPARE(painted, QRegion(0, 0, kDesignedHeight, kDesignedHeight));
}

void IterationPictureTest::aSecondRunContinuesTheColours() {
    const Corners corners = CornersOf(4, kDesignedHeight);
    TImage image;
    image.resize(kDesignedWidth, kDesignedHeight);
    const std::uint64_t start = RandSeed();
    DrawIterations(&image, 4);
    // A deep copy, because the next run draws into the same bitmap and the first picture has to
    // survive for the comparison.
    const QImage first = image.Picture()->Image().copy();
    const std::uint64_t between = RandSeed();
    DrawIterations(&image, 4);
    const QImage &second = image.Picture()->Image();

    const QList<TColor> firstColours = ColoursDrawnFrom(start, corners.size());
    const QList<TColor> secondColours = ColoursDrawnFrom(between, corners.size());
    // Guards the test itself: with equal colours the pixel comparison below couldn't tell a
    // continued sequence from a restarted one.
    QVERIFY(firstColours != secondColours);
    QVERIFY(first != second);
    const QString difference =
        FirstDifference(second, ExpectedPicture(kDesignedHeight, corners, secondColours));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void IterationPictureTest::firstRunNarrowsTheControlToASquare() {
    QWidget window;
    TImage image(&window);
    image.setGeometry(8, 130, kDesignedWidth, kDesignedHeight);
    QVERIFY(image.Picture() == nullptr);

    DrawIterations(&image, 4);
    // Only the width changes, from 521 to 513; the top left corner stays where it was.
    QCOMPARE(image.geometry(), QRect(8, 130, kDesignedHeight, kDesignedHeight));
    QCOMPARE(image.Picture()->Image().size(), QSize(kDesignedHeight, kDesignedHeight));
    const TBitmap *bitmap = image.Picture();

    // The control is square by now, so a second run leaves its geometry alone and draws into the
    // bitmap it already has.
    DrawIterations(&image, 2);
    QCOMPARE(image.geometry(), QRect(8, 130, kDesignedHeight, kDesignedHeight));
    QCOMPARE(image.Picture(), bitmap);
}

// Painted unscaled at the control's top-left; outside it, and before it exists, the window's
// background.
void IterationPictureTest::controlShowsThePicture1To1AtTopLeft() {
    TImage image;
    image.resize(kDesignedWidth, kDesignedHeight);
    const QRgb background = image.palette().color(QPalette::Window).rgb();
    // Both sides of the later comparisons need the same pixel format, so the grabbed image is
    // converted before its pixels are read.
    const QImage empty = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(empty.pixel(0, 0), background);
    QCOMPARE(empty.pixel(kDesignedWidth - 1, kDesignedHeight - 1), background);

    DrawIterations(&image, 100);
    // Larger than the picture in both directions, so that there is an area outside it to look at
    // and stretching would show.
    image.resize(600, 560);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &picture = image.Picture()->Image();
    const QString difference = FirstDifference(shown.copy(picture.rect()), picture);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Column 513 is the first one right of the picture, whose columns run from 0 to 512; the next
    // line does the same for the rows.
    QCOMPARE(shown.pixel(kDesignedHeight, 0), background);
    QCOMPARE(shown.pixel(0, kDesignedHeight), background);
    QCOMPARE(shown.pixel(599, 559), background);
}

int main(int argc, char *argv[]) {
    // Has to come before the tests start, as they draw numbers and init returns to this state.
    launchState = RandSeed();
    return RunTestProgram(argc, argv, [] { return std::make_unique<IterationPictureTest>(); });
}

#include "IterationPictureTest.moc"
