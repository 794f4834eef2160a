// The window at the scale factor QT_SCALE_FACTOR names, as on a high-density screen: the window
// and its controls grow by that factor, and the picture keeps its 513 by 513 pixels, each shown
// as a sharp square block of device pixels, also where only a part of it is repainted.
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "unit1/Unit1.h"

#include <QBackingStore>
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

// Empty when every picture pixel (x, y) fills the device pixels (x, y) * scale to
// (x, y) * scale + scale - 1 of `shown`, else the first device pixel that does not.
QString FirstBlockDifference(const QImage &shown, const QImage &picture, int scale) {
    const QSize expectedSize = picture.size() * scale;
    if (shown.size() != expectedSize)
        return QString("shown %1x%2 device pixels, expected %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expectedSize.width())
            .arg(expectedSize.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = picture.pixel(x / scale, y / scale);
            if (shown.pixel(x, y) != expected)
                return QString("device pixel (%1, %2) is %3, picture pixel (%4, %5) is %6")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                    .arg(x / scale)
                    .arg(y / scale)
                    .arg(expected & 0xFFFFFF, 6, 16, QChar('0'));
        }
    return {};
}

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

    int scale_ = 0;
    std::unique_ptr<TForm1> form_;
};

// The factor comes from the environment, so that the one suite runs at 1 and at 2; the window
// must really be at it, or the checks below would prove nothing.
void HiDpiTest::initTestCase() {
    bool ok = false;
    scale_ = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    QVERIFY2(ok && scale_ >= 1, "QT_SCALE_FACTOR must name a whole factor");
}

void HiDpiTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->devicePixelRatio(), qreal(scale_));
}

void HiDpiTest::cleanup() {
    form_.reset();
}

void HiDpiTest::Run(const QString &x) {
    form_->EdX->setText(x);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(!form_->EdCT->text().isEmpty());
}

// What the screen shows of the picture, in device pixels: read from the window's backing store,
// the image the repaints leave for the screen, rather than from a fresh painting. (The offscreen
// platform's own screen grab cuts a scaled window to its logical size.)
QImage HiDpiTest::PictureOnScreen() const {
    QPaintDevice *store = form_->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image)
        return {};
    const QRect picture(form_->Image1->mapTo(form_.get(), QPoint(0, 0)) * scale_,
                        QSize(kPictureSide, kPictureSide) * scale_);
    return static_cast<const QImage *>(store)->copy(picture).convertToFormat(QImage::Format_RGB32);
}

// Logical sizes stay the designed ones; every control is drawn with `scale` times its pixels.
void HiDpiTest::windowAndControlsGrowByTheFactor() {
    QCOMPARE(form_->size(), QSize(555, 657));
    const QPixmap window = form_->grab();
    QCOMPARE(window.devicePixelRatio(), qreal(scale_));
    QCOMPARE(window.size(), form_->size() * scale_);
    for (QWidget *control : form_->findChildren<QWidget *>()) {
        if (control->parentWidget() != form_.get())
            continue;
        QVERIFY2(control->grab().size() == control->size() * scale_,
                 qPrintable(control->objectName()));
    }
}

void HiDpiTest::pictureKeepsItsPixelsAsSharpBlocks() {
    Run("100");
    DrawCheckerboardEdges(form_->Image1->Canvas());
    form_->Image1->Repaint();

    const QImage &picture = form_->Image1->Picture()->Image();
    QCOMPARE(picture.size(), QSize(kPictureSide, kPictureSide));
    QCOMPARE(form_->Image1->size(), QSize(kPictureSide, kPictureSide));

    const QPixmap grabbed = form_->Image1->grab();
    QCOMPARE(grabbed.devicePixelRatio(), qreal(scale_));
    QString difference = FirstBlockDifference(Rgb32(grabbed), picture, scale_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    difference = FirstBlockDifference(PictureOnScreen(), picture, scale_);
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
    form_->Image1->installEventFilter(&recorder);
    TCanvas *canvas = form_->Image1->Canvas();
    canvas->Brush.Color = kMarker;
    canvas->FillRect({changed.left(), changed.top(), changed.right() + 1, changed.bottom() + 1});
    form_->Image1->Repaint();
    form_->Image1->removeEventFilter(&recorder);

    QCOMPARE(recorder.painted, QList<QRegion>{QRegion(changed)});
    const QImage &picture = form_->Image1->Picture()->Image();
    QCOMPARE(picture.pixel(changed.bottomRight()), ColorToRgb(kMarker));
    const QString difference = FirstBlockDifference(PictureOnScreen(), picture, scale_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

int main(int argc, char *argv[]) {
    qputenv("LC_ALL", "C");
    TApplication application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiTest.moc"
