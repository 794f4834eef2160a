// Tests of the canvas: colours, and rectangles and fills that are exact to the pixel.
#include "platform/Graphics.h"
#include "tests/support/TestMain.h"

#include <QTest>

#include <climits>

namespace {

// Draws on small white bitmaps through TCanvas and compares the result pixel by pixel with a
// simple model of what should be there. The rectangle and fill tests run once for each row of
// their data functions: each run takes a fresh 8 by 6 bitmap, collects the area reported through
// OnChange while drawing, and then checks every pixel, drawn or not. Pen and brush differ from
// each other and from white, so border, inside and untouched pixels cannot be mistaken for one
// another.
constexpr TColor kPen = RGBColor(10, 20, 30);
constexpr TColor kBrush = RGBColor(200, 150, 100);

// What a pixel should hold after Rectangle(x1, y1, x2, y2) on a white bitmap.
TColor RectanglePixel(int x, int y, int x1, int y1, int x2, int y2) {
    // The right and bottom coordinates are excluded: corners 0, 0, 5, 4 cover columns 0 to 4 and
    // rows 0 to 3. With equal or reversed corners no pixel passes, so all stay white.
    if (x < x1 || x >= x2 || y < y1 || y >= y2)
        return clWhite;
    // The border is taken from the unclipped corners, so an edge outside the bitmap leaves no
    // line. Subtracting 1 cannot overflow, as x < x2 already holds here.
    const bool border = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
    return border ? kPen : kBrush;
}

// Runs draw and returns the bounding rectangle of all areas reported meanwhile; with no report it
// is the empty QRect().
QRect ChangedArea(TCanvas *canvas, const std::function<void()> &draw) {
    QRegion changed;
    canvas->OnChange = [&changed](const QRect &area) {
        changed += area;
    };
    draw();
    // The handler refers to the local region, so it must be removed before this function returns.
    canvas->OnChange = nullptr;
    return changed.boundingRect();
}

} // namespace

class GraphicsTest : public QObject {
    Q_OBJECT

private slots:
    void colourChannels();
    void newCanvasDefaults();
    // Qt Test pairs the two by the _data suffix: it calls rectangle_data() first, then rectangle()
    // once for each row.
    void rectangle_data();
    void rectangle();
    void fillRect_data();
    void fillRect();
};

void GraphicsTest::colourChannels() {
    TBitmap bitmap(2, 2);
    TCanvas *canvas = bitmap.Canvas();
    // Three different channel values make a swap of red and blue show; silver, with equal
    // channels, could not reveal it.
    canvas->Brush.Color = 0x00332211; // blue 0x33, green 0x22, red 0x11
    canvas->FillRect({0, 0, 1, 1});
    canvas->Brush.Color = clSilver;
    canvas->FillRect({1, 0, 2, 1});
    const QRgb mixed = bitmap.Image().pixel(0, 0);
    QCOMPARE(qRed(mixed), 0x11);
    QCOMPARE(qGreen(mixed), 0x22);
    QCOMPARE(qBlue(mixed), 0x33);
    QCOMPARE(bitmap.Image().pixel(1, 0), qRgb(192, 192, 192));
    QCOMPARE(RGBColor(0x11, 0x22, 0x33), TColor{0x00332211});
}

void GraphicsTest::newCanvasDefaults() {
    TBitmap bitmap(3, 2);
    QCOMPARE(bitmap.Width(), 3);
    QCOMPARE(bitmap.Height(), 2);
    QVERIFY(bitmap.Image().depth() == 32);
    // The tests below count on this white start, expecting white wherever nothing was drawn.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(bitmap.Image().pixel(x, y), qRgb(255, 255, 255));

    // A rectangle on a canvas whose pen nobody set: a one-pixel black outline.
    TBitmap drawn(4, 4);
    drawn.Canvas()->Brush.Color = clSilver;
    drawn.Canvas()->Rectangle(0, 0, 4, 4);
    QCOMPARE(drawn.Image().pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(drawn.Image().pixel(3, 2), qRgb(0, 0, 0));
    QCOMPARE(drawn.Image().pixel(1, 1), qRgb(192, 192, 192));
    // Both inside pixels being silver shows that the outline is just one pixel wide.
    QCOMPARE(drawn.Image().pixel(2, 2), qRgb(192, 192, 192));
}

void GraphicsTest::rectangle_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    // The corners are given as coordinates but this area as x, y, width and height: corners 2, 1,
    // 7, 5 give QRect(2, 1, 5, 4).
    QTest::addColumn<QRect>("changed");

    QTest::newRow("from the origin: far corner excluded") << 0 << 0 << 5 << 4 << QRect(0, 0, 5, 4);
    QTest::newRow("away from the origin") << 2 << 1 << 7 << 5 << QRect(2, 1, 5, 4);
    QTest::newRow("three by three: one inside pixel") << 1 << 1 << 4 << 4 << QRect(1, 1, 3, 3);
    QTest::newRow("two by two: all border") << 1 << 1 << 3 << 3 << QRect(1, 1, 2, 2);
    QTest::newRow("one pixel: border") << 3 << 2 << 4 << 3 << QRect(3, 2, 1, 1);
    QTest::newRow("one column: border") << 0 << 0 << 1 << 6 << QRect(0, 0, 1, 6);
    QTest::newRow("zero wide: no mark") << 0 << 0 << 0 << 6 << QRect();
    QTest::newRow("zero high: no mark") << 0 << 0 << 8 << 0 << QRect();
    QTest::newRow("corners reversed: no mark") << 5 << 4 << 1 << 1 << QRect();
    QTest::newRow("past the right and bottom: clipped, far border not drawn")
        << 4 << 3 << 20 << 20 << QRect(4, 3, 4, 3);
    // The left and top borders fall outside, while the right and bottom ones stay visible at
    // column 2 and row 2.
    QTest::newRow("from left of and above: clipped") << -3 << -2 << 3 << 3 << QRect(0, 0, 3, 3);
    QTest::newRow("wholly outside: no mark") << 9 << 0 << 12 << 3 << QRect();
    // The width between these corners does not fit in an int. The borders all lie outside, so the
    // whole bitmap takes the brush colour.
    QTest::newRow("corners at the int limits: clipped, no overflow")
        << INT_MIN << INT_MIN << INT_MAX << INT_MAX << QRect(0, 0, 8, 6);
}

void GraphicsTest::rectangle() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(QRect, changed);

    TBitmap bitmap(8, 6);
    TCanvas *canvas = bitmap.Canvas();
    canvas->Pen.Color = kPen;
    canvas->Brush.Color = kBrush;
    QCOMPARE(ChangedArea(canvas, [&] { canvas->Rectangle(x1, y1, x2, y2); }), changed);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            QVERIFY2(bitmap.Image().pixel(x, y) == ColorToRgb(RectanglePixel(x, y, x1, y1, x2, y2)),
                     qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
}

void GraphicsTest::fillRect_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QRect>("changed");

    QTest::newRow("the whole bitmap") << 0 << 0 << 8 << 6 << QRect(0, 0, 8, 6);
    QTest::newRow("right and bottom edges excluded") << 2 << 1 << 5 << 3 << QRect(2, 1, 3, 2);
    QTest::newRow("past every edge: clipped") << -5 << -5 << 50 << 50 << QRect(0, 0, 8, 6);
    QTest::newRow("empty: no mark") << 3 << 3 << 3 << 5 << QRect();
}

void GraphicsTest::fillRect() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(QRect, changed);

    TBitmap bitmap(8, 6);
    TCanvas *canvas = bitmap.Canvas();
    // A fill should have no outline; the pen is set to its own colour so that any border drawn
    // would fail the pixel check.
    canvas->Pen.Color = kPen;
    canvas->Brush.Color = kBrush;
    QCOMPARE(ChangedArea(canvas, [&] { canvas->FillRect({left, top, right, bottom}); }), changed);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The same half-open bounds as for rectangles: with left and right both 3 no pixel is
            // inside.
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            QVERIFY2(bitmap.Image().pixel(x, y) == ColorToRgb(inside ? kBrush : clWhite),
                     qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
        }
}

GEOMETRIC_ROOT_TEST_MAIN(GraphicsTest)
#include "GraphicsTest.moc"
