// Saves the pictures of the step window in docs/step-window.md and docs/formats.md: the real
// program on the X server that DISPLAY names, a run for X, the step window opened with F2 (it
// opens beside the main window) and a row selected by keys, then both windows as the X server
// shows them, in one PNG; with "alone", the step window by itself (its comparison of the formats
// and their plot).
// Usage: step-window-shot X ROW OUTPUT.png [alone]
//        (run under xvfb-run on a screen at least 1760 wide)
#include "mainwindow/PictureCommands.h"
#include "mainwindow/Unit1.h"
#include "platform/Application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Fail(const char *what) {
    std::fprintf(stderr, "step-window-shot: %s\n", what);
    return EXIT_FAILURE;
}

QImage ScreenArea(const QRect &area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Polls the screen until it shows the widget as the widget paints itself.
bool ScreenShows(QWidget *widget) {
    return QTest::qWaitFor(
        [widget] {
            const QImage painted = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return ScreenArea(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())) == painted;
        },
        10000);
}

} // namespace

int main(int argc, char *argv[]) {
    const bool alone = argc == 5 && std::strcmp(argv[4], "alone") == 0;
    if (argc != 4 && !alone) {
        std::fprintf(stderr, "usage: step-window-shot X ROW OUTPUT.png [alone]\n");
        return EXIT_FAILURE;
    }
    const QString x = QString::fromLocal8Bit(argv[1]);
    const int row = std::atoi(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    TApplication application(argc, argv);
    Application->CreateForm(Form1);
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        return Fail("the window did not appear");

    QTest::mouseClick(Form1->EdX, Qt::LeftButton);
    QTest::keyClick(Form1->EdX, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form1->EdX, x);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QTest::keyClick(Form1->EdX, Qt::Key_F2);

    TStepWindow *steps = Form1->PictureCommands->StepWindow();
    if (steps == nullptr)
        return Fail("F2 opened no step window");
    // It opens beside the main window by itself; as high as that, the two make one picture.
    steps->resize(steps->width(), Form1->height());
    if (!QTest::qWaitForWindowExposed(steps))
        return Fail("the step window did not appear");
    // The other formats' runs follow its first paint.
    if (!QTest::qWaitFor([steps] { return steps->FormatBox->isEnabled(); }))
        return Fail("the other formats' runs never came");
    QTest::keyClick(steps->Table, Qt::Key_Home);
    for (int down = 0; down < row; ++down)
        QTest::keyClick(steps->Table, Qt::Key_Down);
    if (!ScreenShows(Form1->Image1) || !ScreenShows(steps))
        return Fail("the screen never showed the row's picture and table");

    const QRect area =
        alone ? steps->frameGeometry() : Form1->frameGeometry().united(steps->frameGeometry());
    const QImage shot = ScreenArea(area);
    if (!shot.save(output, "PNG"))
        return Fail("cannot write the picture");
    std::printf("%s: %dx%d\n", qPrintable(output), shot.width(), shot.height());
    return EXIT_SUCCESS;
}
