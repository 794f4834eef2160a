// The window at the scale factor QT_SCALE_FACTOR names, as on a high-density screen: the window
// and its controls grow by that factor, and the picture keeps its 513 by 513 pixels, each shown
// as a sharp square block of device pixels, also where only a part of it is repainted.
#include "mainwindow/Unit1.h"
#include "platform/Graphics.h"
#include "tests/support/PictureTesting.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTesting.h"

#include <QBackingStore>
#include <QFontInfo>
#include <QPaintEvent>
#include <QTest>

#include <memory>

namespace {

constexpr int kPictureSide = 513;

// A colour no run of the picture uses: the picture's colours are black, silver and light ones.
constexpr TColor kMarker = RGBColor(255, 0, 0);

// Keeps the region of every paint event its widget gets.
class TPaintRecorder : public QObject {
public:
    QList<QRegion> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted.append(static_cast<QPaintEvent *>(event)->region());
        return QObject::eventFilter(watched, event);
    }
};

QImage Rgb32(const QPixmap &pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Single pixels of alternating colour along the picture's far edges and in its far corner,
// where any smoothing or any block off by one device pixel shows.
void DrawCheckerboardEdges(TCanvas *canvas) {
    const auto dot = [canvas](int x, int y) {
        canvas->Brush.Color = (x + y) % 2 == 0 ? clBlack : clWhite;
        canvas->FillRect({x, y, x + 1, y + 1});
    };
    for (int i = kPictureSide - 8; i < kPictureSide; ++i)
        for (int j = kPictureSide - 8; j < kPictureSide; ++j)
            dot(i, j);
    for (int i = 0; i < kPictureSide; i += 3) {
        dot(i, kPictureSide - 1);
        dot(kPictureSide - 1, i);
    }
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndControlsGrowByTheFactor();
    void pictureKeepsItsPixelsAsSharpBlocks();
    void partialRepaintCoversItsDevicePixels_data();
    void partialRepaintCoversItsDevicePixels();

private:
    void Run(const QString &x);
    QImage PictureOnScreen() const;
    TForm1 *form() const { return window_->Form(); }

    int scale_ = 0;
    std::unique_ptr<TWindowFixture> window_;
};

// The factor comes from the environment, so that the one suite runs at 1 and at 2; the window
// must really be at it, or the checks below would prove nothing.
void HiDpiTest::initTestCase() {
    bool ok = false;
    scale_ = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    QVERIFY2(ok && scale_ >= 1, "QT_SCALE_FACTOR must name a whole factor");
}

void HiDpiTest::init() {
    window_ = std::make_unique<TWindowFixture>();
    QVERIFY(window_->Show());
    QCOMPARE(form()->devicePixelRatio(), qreal(scale_));
}

void HiDpiTest::cleanup() {
    window_.reset();
}

void HiDpiTest::Run(const QString &x) {
    window_->Run(x);
    QVERIFY(!form()->EdCT->text().isEmpty());
}

// What the screen shows of the picture, in device pixels: read from the window's backing store,
// the image the repaints leave for the screen, rather than from a fresh painting. (The offscreen
// platform's own screen grab cuts a scaled window to its logical size.)
QImage HiDpiTest::PictureOnScreen() const {
    QPaintDevice *store = form()->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image)
        return {};
    const QRect picture(form()->Image1->mapTo(form(), QPoint(0, 0)) * scale_,
                        QSize(kPictureSide, kPictureSide) * scale_);
    return static_cast<const QImage *>(store)->copy(picture).convertToFormat(QImage::Format_RGB32);
}

// The toolkit scales the window; our code keeps to the designed logical geometry, so nothing of
// ours may scale it a second time.
void HiDpiTest::windowAndControlsGrowByTheFactor() {
    QCOMPARE(form()->devicePixelRatio(), qreal(scale_));
    QCOMPARE(form()->size(), QSize(555, 657));
    QCOMPARE(form()->Image1->geometry(), QRect(16, 120, 521, 513));
    QCOMPARE(form()->EdX->geometry(), QRect(40, 19, 137, 21));
    QCOMPARE(form()->Button1->geometry(), QRect(192, 16, 73, 25));
    QCOMPARE(QFontInfo(form()->font()).pixelSize(), 11);
}

void HiDpiTest::pictureKeepsItsPixelsAsSharpBlocks() {
    Run("100");
    DrawCheckerboardEdges(form()->Image1->Canvas());
    form()->Image1->Repaint();

    const QImage &picture = form()->Image1->Picture()->Image();
    QCOMPARE(picture.size(), QSize(kPictureSide, kPictureSide));
    QCOMPARE(form()->Image1->size(), QSize(kPictureSide, kPictureSide));

    const QPixmap grabbed = form()->Image1->grab();
    QCOMPARE(grabbed.devicePixelRatio(), qreal(scale_));
    QString difference = FirstDifference(Rgb32(grabbed), picture, scale_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    difference = FirstDifference(PictureOnScreen(), picture, scale_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void HiDpiTest::partialRepaintCoversItsDevicePixels_data() {
    QTest::addColumn<QRect>("changed");
    QTest::newRow("one pixel in the far corner") << QRect(512, 512, 1, 1);
    QTest::newRow("odd area across rectangle borders") << QRect(101, 57, 39, 33);
    QTest::newRow("a column at the left edge") << QRect(0, 0, 1, kPictureSide);
    QTest::newRow("a row at the bottom edge") << QRect(0, 512, kPictureSide, 1);
}

// Only the changed area is painted, in logical pixels, and the screen then shows the whole
// picture in blocks: the changed area fully, the rest as it was.
void HiDpiTest::partialRepaintCoversItsDevicePixels() {
    QFETCH(QRect, changed);
    Run("100");
    QCoreApplication::processEvents();

    TPaintRecorder recorder;
    form()->Image1->installEventFilter(&recorder);
    TCanvas *canvas = form()->Image1->Canvas();
    canvas->Brush.Color = kMarker;
    canvas->FillRect({changed.left(), changed.top(), changed.right() + 1, changed.bottom() + 1});
    form()->Image1->Repaint();
    form()->Image1->removeEventFilter(&recorder);

    QCOMPARE(recorder.painted, QList<QRegion>{QRegion(changed)});
    const QImage &picture = form()->Image1->Picture()->Image();
    QCOMPARE(picture.pixel(changed.bottomRight()), ColorToRgb(kMarker));
    const QString difference = FirstDifference(PictureOnScreen(), picture, scale_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

GEOMETRIC_ROOT_TEST_MAIN(HiDpiTest)

#include "HiDpiTest.moc"
