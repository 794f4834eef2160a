// Where the main window opens: at its designed position where the whole window fits on its
// screen, otherwise moved the least that makes it fit; and the step window beside it. The
// geometry by tables; the real windows on the offscreen screen that the test's platform arguments
// describe, at the scale factor its environment names, the main window against the corner CTest
// expects there (WINDOW_POSITION, "x,y").
#include "platform/WindowPlacement.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/Unit1.h"
#include "tests/support/TestMain.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placedOnScreen_data();
    void placedOnScreen();
    void realWindow();
    void placedBeside_data();
    void placedBeside();
    void stepWindowBesideTheMainWindow();
};

void WindowPlacementTest::placedOnScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("placed");

    // The window's frame at scale 1 with 2-pixel borders: 559 by 661 at the designed 192,107.
    const QRect designed(192, 107, 559, 661);
    QTest::newRow("fits: stays") << designed << QRect(0, 0, 1024, 768) << QPoint(192, 107);
    QTest::newRow("fits to the pixel at the far corner")
        << QRect(465, 107, 559, 661) << QRect(0, 0, 1024, 768) << QPoint(465, 107);
    QTest::newRow("sticks out on the right: moved left just enough")
        << designed << QRect(0, 0, 700, 900) << QPoint(141, 107);
    QTest::newRow("sticks out at the bottom: moved up just enough")
        << designed << QRect(0, 0, 800, 700) << QPoint(192, 39);
    QTest::newRow("taller than the screen: its top at the screen's top")
        << designed << QRect(0, 0, 800, 600) << QPoint(192, 0);
    QTest::newRow("larger both ways: its top-left corner at the screen's")
        << designed << QRect(0, 0, 400, 300) << QPoint(0, 0);
    QTest::newRow("factor 2 on 1280 by 1024: 1-pixel borders, 640 by 512 screen")
        << QRect(192, 107, 557, 659) << QRect(0, 0, 640, 512) << QPoint(83, 0);
    QTest::newRow("above and left of the screen: moved in")
        << QRect(-50, -20, 100, 100) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("a screen right of the first, below a panel")
        << QRect(1300, 900, 559, 661) << QRect(1280, 30, 1920, 1050) << QPoint(1300, 419);
    QTest::newRow("a screen left of the first")
        << QRect(-100, 50, 559, 661) << QRect(-1920, 0, 1920, 1080) << QPoint(-559, 50);
}

void WindowPlacementTest::placedOnScreen() {
    QFETCH(QRect, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, placed);
    QCOMPARE(PlacedOnScreen(frame, screen), placed);
}

void WindowPlacementTest::realWindow() {
    const QStringList expected = qEnvironmentVariable("WINDOW_POSITION").split(QLatin1Char(','));
    QVERIFY2(expected.size() == 2, "WINDOW_POSITION must name the expected corner as x,y");
    const QPoint corner(expected[0].toInt(), expected[1].toInt());

    const auto form = std::make_unique<TForm1>();
    QCOMPARE(form->pos(), QPoint(192, 107));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const QRect screen = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    QVERIFY2(frame.size() != form->size(), "the offscreen screen was to give the window a frame");
    QCOMPARE(frame.topLeft(), corner);
    QCOMPARE(form->size(), QSize(555, 657));
    if (frame.width() <= screen.width() && frame.height() <= screen.height())
        QVERIFY(screen.contains(frame));
    else
        QVERIFY(screen.contains(frame.topLeft()));

    // Shown again, it stays where it was put.
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->frameGeometry().topLeft(), corner);
}

void WindowPlacementTest::placedBeside_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("placed");

    // The main window's frame where it opens on large screens, and the step window's 1004 by 644.
    const QRect owner(192, 107, 559, 661);
    const QSize steps(1004, 644);
    QTest::newRow("room on the right: beside it, whole")
        << steps << 420 << owner << QRect(0, 0, 1920, 1080) << QRect(751, 107, 1004, 644);
    QTest::newRow("room on the left only") << steps << 420 << QRect(1300, 107, 559, 661)
                                           << QRect(0, 0, 1920, 1080) << QRect(296, 107, 1004, 644);
    QTest::newRow("less room on either side than it is wide: narrowed to the larger side")
        << steps << 420 << owner << QRect(0, 0, 1280, 1024) << QRect(751, 107, 529, 644);
    QTest::newRow("too little room on either side: on the screen, over the owner")
        << steps << 420 << owner << QRect(0, 0, 1024, 768) << QRect(20, 107, 1004, 644);
    QTest::newRow("factor 2 on 1600 by 1000: never larger than the screen")
        << steps << 420 << QRect(192, 0, 557, 659) << QRect(0, 0, 800, 500)
        << QRect(0, 0, 800, 500);
    QTest::newRow("taller than the room below the owner's top: moved up")
        << QSize(600, 900) << 420 << owner << QRect(0, 0, 1920, 1000) << QRect(751, 100, 600, 900);
    QTest::newRow("a screen below a panel, right of another")
        << steps << 420 << QRect(1300, 40, 559, 661) << QRect(1280, 30, 1920, 1050)
        << QRect(1859, 40, 1004, 644);
}

void WindowPlacementTest::placedBeside() {
    QFETCH(QSize, frame);
    QFETCH(int, minimumWidth);
    QFETCH(QRect, owner);
    QFETCH(QRect, screen);
    QFETCH(QRect, placed);
    QCOMPARE(PlacedBeside(frame, minimumWidth, owner, screen), placed);
}

// On every screen and scale: within the screen's usable area, and off the main window wherever
// one side of it has room for the plot at its usual size.
void WindowPlacementTest::stepWindowBesideTheMainWindow() {
    const auto form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->PictureCommands->OpenSteps();
    TStepWindow *steps = form->PictureCommands->StepWindow();
    QVERIFY(QTest::qWaitForWindowExposed(steps));

    const QRect screen = steps->screen()->availableGeometry();
    const QRect frame = steps->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
    const QRect owner = form->frameGeometry();
    const QSize borders = frame.size() - steps->size();
    const int room = std::max(screen.left() + screen.width() - (owner.left() + owner.width()),
                              owner.left() - screen.left());
    if (room >= steps->Plot->sizeHint().width() + borders.width())
        QVERIFY(!frame.intersects(owner));
    else
        QCOMPARE(frame.size(), (QSize(1000, 640) + borders).boundedTo(screen.size()));
    // Shown again, it stays where it was put.
    steps->close();
    form->PictureCommands->OpenSteps();
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QCOMPARE(steps->frameGeometry(), frame);
}

GEOMETRIC_ROOT_TEST_MAIN(WindowPlacementTest)

#include "WindowPlacementTest.moc"
