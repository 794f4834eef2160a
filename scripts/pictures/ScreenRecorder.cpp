// Records what the screen shows of the main window during one run, for the README's pictures:
// opens the real window on the X server that DISPLAY names, types X, clicks the button, and
// saves the window as the X server holds it, once before the run, at every repaint of the picture
// and once after the run.
// Usage: screen-recorder X OUTPUT_FOLDER   (writes frame-000.png, frame-001.png, ...)
#include "mainwindow/Unit1.h"
#include "platform/Application.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Saves the window's pixels from the X server, skipping a frame that shows nothing new.
class TFrameWriter {
public:
    TFrameWriter(const QWidget *window, const QString &folder) : window_(window), folder_(folder) {}

    void Capture() {
        const QImage frame = window_->screen()->grabWindow(window_->winId()).toImage();
        if (frame == last_)
            return;
        last_ = frame;
        const QString name = QString("frame-%1.png").arg(written_, 3, 10, QChar('0'));
        if (!frame.save(QDir(folder_).filePath(name)))
            std::fprintf(stderr, "screen-recorder: cannot write %s\n", qPrintable(name));
        ++written_;
    }

    int Written() const { return written_; }

private:
    const QWidget *window_;
    QString folder_;
    QImage last_;
    int written_ = 0;
};

// A repaint draws into the window and hands the result to the X server before the next one
// begins, so each paint event of the picture is the moment to save what the previous one showed.
class TRepaintWatcher : public QObject {
public:
    explicit TRepaintWatcher(TFrameWriter &writer) : writer_(writer) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            writer_.Capture();
        return QObject::eventFilter(watched, event);
    }

private:
    TFrameWriter &writer_;
};

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen-recorder X OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    const QString x = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screen-recorder: cannot create %s\n", argv[2]);
        return EXIT_FAILURE;
    }

    TApplication application(argc, argv);
    Application->CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fprintf(stderr, "screen-recorder: the window did not appear\n");
        return EXIT_FAILURE;
    }
    QTest::qWait(200);

    TFrameWriter writer(Form1, folder);
    writer.Capture();

    QTest::mouseClick(Form1->EdX, Qt::LeftButton);
    QTest::keyClick(Form1->EdX, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form1->EdX, x);
    QTest::qWait(100);

    TRepaintWatcher watcher(writer);
    Form1->Image1->installEventFilter(&watcher);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    Form1->Image1->removeEventFilter(&watcher);

    QTest::qWait(200);
    writer.Capture();
    std::printf("%d frames in %s\n", writer.Written(), qPrintable(folder));
    return EXIT_SUCCESS;
}
