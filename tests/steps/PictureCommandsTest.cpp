// Tests of the main window's commands on its picture: the step window opened by a double-click,
// the picture's context menu or F2 and kept in step with the runs; the picture copied and saved,
// a file that cannot be written reported through the box handler and left alone.
#include "mainwindow/PictureCommands.h"
#include "numbers/Random.h"
#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "platform/RegionalSettings.h"
#include "tests/support/ReadOnlyFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/UserLocale.h"
#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// The picture's context menu as a right click shows it.
TShownMenu PictureMenu(TForm1 *form) {
    return ShowContextMenu(form->Image1, QPoint(40, 40));
}

} // namespace

class PictureCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensTheStepWindow_data();
    void opensTheStepWindow();
    void aSecondPressBringsItToTheFront();
    void theMenuBeforeAnyRun();
    void aNewRunRefreshesItAndANonNumberLeavesIt();
    void copiesThePicture();
    void savesThePicture();
    void suggestedNameWithTheCommaSeparator();
    void aFileThatCannotBeWrittenIsReported_data();
    void aFileThatCannotBeWrittenIsReported();
    void cancellingSavesNothing();
    void anExceptionLeavingACommandGoesToTheErrorBox();

private:
    void OpenBy(const QString &how);

    // Built anew in init() and destroyed in cleanup(), so no test sees another's runs or step
    // window.
    std::unique_ptr<TWindowFixture> window_;
    // The handler that was installed before init() put the recording one in its place; cleanup()
    // gives it back.
    TSaveDialogHandler realDialog_;
    QList<TSaveDialog> asked_;
    // The path the replaced save dialog returns; left empty, it stands for a cancelled dialog.
    QString answer_;
};

// Qt Test runs this before each test function and again for each data row. The handler captures
// this object, records the request and returns answer_ as it is at the time of the call, so a test
// may set the path at any point before it saves.
void PictureCommandsTest::init() {
    asked_.clear();
    answer_.clear();
    realDialog_ = SetSaveDialogHandler([this](const TSaveDialog &dialog) {
        asked_.append(dialog);
        return answer_;
    });
    window_ = std::make_unique<TWindowFixture>();
    QVERIFY(window_->Show());
}

// Runs after a failed test too. The window goes first, while the recording handler is still
// installed; restoring the earlier handler also removes the throwing one that the last test sets.
void PictureCommandsTest::cleanup() {
    window_.reset();
    SetSaveDialogHandler(realDialog_);
}

// Any value other than "double-click" and "menu" is taken as the object name of a child widget,
// which gets the focus before F2 is sent to it. A failing QVERIFY here returns from this helper
// alone, so callers check the step window themselves.
void PictureCommandsTest::OpenBy(const QString &how) {
    TForm1 *form = window_->Form();
    if (how == "double-click") {
        QTest::mouseDClick(form->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    } else if (how == "menu") {
        const TShownMenu menu = PictureMenu(form);
        QVERIFY(menu.shown);
        QAction *steps = menu.Entry(QStringLiteral("Шаги итерации…"));
        QVERIFY(steps != nullptr);
        steps->trigger();
    } else {
        QWidget *focus = form->findChild<QWidget *>(how);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F2);
    }
}

void PictureCommandsTest::opensTheStepWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("double-click on the picture") << "double-click";
    QTest::newRow("the picture's context menu") << "menu";
    QTest::newRow("F2 in EdX") << "EdX";
    QTest::newRow("F2 on the button") << "Button1";
    QTest::newRow("F2 in a result field") << "EdAE";
}

void PictureCommandsTest::opensTheStepWindow() {
    QFETCH(QString, how);
    window_->Run(QStringLiteral("4"));
    // A run by itself opens no step window, so the one found below comes from the gesture under
    // test.
    QCOMPARE(window_->Form()->PictureCommands->StepWindow(), nullptr);
    // Compared again at the end: opening the window must leave the random generator where the run
    // left it.
    const std::uint64_t seed = RandSeed();

    OpenBy(how);
    TStepWindow *steps = window_->Form()->PictureCommands->StepWindow();
    QVERIFY(steps != nullptr);
    QVERIFY(steps->isVisible());
    QVERIFY(steps->isWindow());
    QVERIFY(BecomesTheActiveWindow(steps));
    QCOMPARE(steps->windowTitle(), QStringLiteral("Шаги итерации — X = 4"));
    // The last row is selected on opening. For X = 4 the run takes 6 steps and row 0 is the start
    // rectangle, so the rows go from 0 to 6.
    QCOMPARE(steps->CurrentRow(), 6);
    QCOMPARE(QApplication::focusWidget(), steps->Table);
    QCOMPARE(window_->Results(), QStringList({"6", "2", "2", "0"}));
    QCOMPARE(RandSeed(), seed);
}

// The window keeps the row the user chose; F2 only raises it.
void PictureCommandsTest::aSecondPressBringsItToTheFront() {
    window_->Run(QStringLiteral("2"));
    OpenBy(QStringLiteral("EdX"));
    TStepWindow *steps = window_->Form()->PictureCommands->StepWindow();
    QVERIFY(BecomesTheActiveWindow(steps));
    // Moves off the last row, which a fresh opening would select, so that row 0 found later proves
    // the choice was kept.
    QTest::keyClick(steps->Table, Qt::Key_Home);
    // A deep copy, so that later drawing into the picture cannot alter the pixels compared
    // against.
    const QImage rowZero = window_->Form()->Image1->Picture()->Image().copy();

    // The main window has to be active first; otherwise the step window would already be in front
    // and the second F2 would prove nothing.
    window_->Form()->activateWindow();
    QVERIFY(BecomesTheActiveWindow(window_->Form()));
    OpenBy(QStringLiteral("EdX"));
    QVERIFY(BecomesTheActiveWindow(steps));
    QCOMPARE(window_->Form()->PictureCommands->StepWindow(), steps);
    QCOMPARE(steps->CurrentRow(), 0);
    QCOMPARE(window_->Form()->Image1->Picture()->Image(), rowZero);
}

// Copying and saving need a picture, so both entries are disabled until a run has made one. The
// menu is opened again after the run to see their new state.
void PictureCommandsTest::theMenuBeforeAnyRun() {
    TShownMenu menu = PictureMenu(window_->Form());
    QVERIFY(menu.shown);
    QCOMPARE(menu.Texts(),
             QStringList({"Шаги итерации…", "Копировать рисунок", "Сохранить рисунок…"}));
    QVERIFY(!menu.Entry(QStringLiteral("Копировать рисунок"))->isEnabled());
    QVERIFY(!menu.Entry(QStringLiteral("Сохранить рисунок…"))->isEnabled());

    window_->Run(QStringLiteral("4"));
    menu = PictureMenu(window_->Form());
    QVERIFY(menu.shown);
    QVERIFY(menu.Entry(QStringLiteral("Копировать рисунок"))->isEnabled());
    QVERIFY(menu.Entry(QStringLiteral("Сохранить рисунок…"))->isEnabled());
}

// The window describes the picture the main window shows: the last run whose X could be read.
void PictureCommandsTest::aNewRunRefreshesItAndANonNumberLeavesIt() {
    window_->Run(QStringLiteral("4"));
    OpenBy(QStringLiteral("EdX"));
    TStepWindow *steps = window_->Form()->PictureCommands->StepWindow();
    QVERIFY(BecomesTheActiveWindow(steps));
    // Leaves the last row, so that row 8 after the next run shows that a new run selects its own
    // last row instead of keeping the old choice.
    QTest::keyClick(steps->Table, Qt::Key_Home);

    window_->Form()->activateWindow();
    QVERIFY(BecomesTheActiveWindow(window_->Form()));
    window_->Run(QStringLiteral("100"));
    QCOMPARE(steps->windowTitle(), QStringLiteral("Шаги итерации — X = 100"));
    // X = 100 takes 8 steps, which with the start rectangle gives 9 rows, 0 to 8.
    QCOMPARE(steps->Model()->rowCount(), 9);
    QCOMPARE(steps->CurrentRow(), 8);
    const QImage finished = window_->Form()->Image1->Picture()->Image().copy();

    // Selecting a row redraws the main window's picture for that step; the inequality below makes
    // sure the two images can be told apart in the later checks.
    steps->SelectRow(3);
    const QImage rowThree = window_->Form()->Image1->Picture()->Image().copy();
    QVERIFY(rowThree != finished);
    // Unreadable input clears the result fields but leaves the step window's title, rows and
    // selection, and the picture, at the last run that could be read.
    window_->Run(QStringLiteral("not a number"));
    QCOMPARE(window_->Results(), QStringList({"", "", "", ""}));
    QCOMPARE(steps->windowTitle(), QStringLiteral("Шаги итерации — X = 100"));
    QCOMPARE(steps->Model()->rowCount(), 9);
    QCOMPARE(steps->CurrentRow(), 3);
    QCOMPARE(window_->Form()->Image1->Picture()->Image(), rowThree);

    // Closing the step window brings back the finished picture of the last readable run, though
    // row 3 was still selected.
    steps->close();
    QCOMPARE(window_->Form()->Image1->Picture()->Image(), finished);
}

void PictureCommandsTest::copiesThePicture() {
    window_->Run(QStringLiteral("2"));
    // Emptied first, so that an image left from earlier cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    const TShownMenu menu = PictureMenu(window_->Form());
    QVERIFY(menu.shown);
    menu.Entry(QStringLiteral("Копировать рисунок"))->trigger();
    // QImage's comparison also requires equal formats, and the clipboard may return another one,
    // so the image is converted before it is compared.
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(513, 513));
    QCOMPARE(copied, window_->Form()->Image1->Picture()->Image());
}

// A new file, then the next run's picture over it.
void PictureCommandsTest::savesThePicture() {
    window_->Run(QStringLiteral("2"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    answer_ = folder.filePath(QStringLiteral("picture.png"));
    // The target already holds 300000 bytes that are not a PNG, so even the first save has to
    // replace an existing file's content.
    QVERIFY(WriteWholeFile(answer_, QByteArray(300000, 'x')));
    window_->Form()->PictureCommands->SavePicture();

    QCOMPARE(asked_.size(), 1);
    QCOMPARE(asked_[0].filter, QStringLiteral("Рисунок PNG (*.png)"));
    QCOMPARE(asked_[0].defaultSuffix, QStringLiteral("png"));
    QCOMPARE(asked_[0].suggestedName, QStringLiteral("Итерации X = 2.png"));
    QVERIFY(window_->boxes.isEmpty());
    // PNG is lossless, so the file read back must match the picture pixel for pixel once the
    // formats agree.
    const QImage saved(answer_, "PNG");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             window_->Form()->Image1->Picture()->Image());

    // answer_ is unchanged, so the second save goes to the same path and must replace the first
    // picture.
    window_->Run(QStringLiteral("100"));
    window_->Form()->PictureCommands->SavePicture();
    QVERIFY(window_->boxes.isEmpty());
    const QImage replaced(answer_, "PNG");
    QVERIFY(replaced.convertToFormat(QImage::Format_RGB32) !=
            saved.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(replaced.convertToFormat(QImage::Format_RGB32),
             window_->Form()->Image1->Picture()->Image());
    // Saving twice leaves the one file and no temporary file beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"picture.png"}));
}

void PictureCommandsTest::suggestedNameWithTheCommaSeparator() {
    // The locale is set before the settings are read, and both before the run, since the comma in
    // "2,5" has to be accepted as the decimal separator.
    SetUserLocale("de_DE.UTF-8");
    ReadRegionalSettings();
    window_->Run(QStringLiteral("2,5"));
    window_->Form()->PictureCommands->SavePicture();
    // Put back before the comparisons: a failing QCOMPARE returns at once, and the German settings
    // would otherwise reach later tests.
    SetUserLocale("C");
    ReadRegionalSettings();
    QCOMPARE(window_->Results().first(), QStringLiteral("5"));
    QCOMPARE(asked_.size(), 1);
    QCOMPARE(asked_[0].suggestedName, QStringLiteral("Итерации X = 2,5.png"));
}

// The paths are relative to a temporary folder in which the test creates "plain-file", "folder"
// and "read-only.png", but not "missing".
void PictureCommandsTest::aFileThatCannotBeWrittenIsReported_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("a folder that does not exist") << "missing/picture.png";
    QTest::newRow("inside a file") << "plain-file/picture.png";
    QTest::newRow("a folder's own name") << "folder";
    QTest::newRow("an existing read-only file") << "read-only.png";
}

// A clear message, through the box handler; no file made, the window and picture as they were.
void PictureCommandsTest::aFileThatCannotBeWrittenIsReported() {
    QFETCH(QString, where);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *name : {"plain-file", "read-only.png"})
        QVERIFY(WriteWholeFile(folder.filePath(QString::fromLatin1(name)), "kept"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // Declared after the temporary folder and therefore destroyed before it, even when a check
    // returns early.
    TReadOnlyFile readOnly;
    if (where == "read-only.png" && !readOnly.Make(folder.filePath(where)))
        QSKIP(qPrintable(readOnly.Why()));
    // Listed after the setup, so that a later difference can come from the failed save alone, such
    // as a partial file left behind.
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    window_->Run(QStringLiteral("2"));
    const QImage picture = window_->Form()->Image1->Picture()->Image().copy();
    answer_ = folder.filePath(where);
    window_->Form()->PictureCommands->SavePicture();

    QCOMPARE(window_->boxes.size(), 1);
    QCOMPARE(window_->boxes[0].kind, TMessageKind::Error);
    // Just the start of the message is compared, up to the colon; the reason that follows differs
    // between the rows. On failure the full text is printed.
    QVERIFY2(window_->boxes[0].text.startsWith(
                 QStringLiteral("Не удалось сохранить рисунок в файл «%1»: ").arg(answer_)),
             qPrintable(window_->boxes[0].text));
    readOnly.Release();
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
    for (const char *name : {"plain-file", "read-only.png"})
        QCOMPARE(ReadWholeFile(folder.filePath(QString::fromLatin1(name))), QByteArray("kept"));
    QCOMPARE(window_->Form()->Image1->Picture()->Image(), picture);
    QCOMPARE(window_->Results(), QStringList({"5", "1.4142135623731", "1.4142135623731", "0"}));
}

void PictureCommandsTest::cancellingSavesNothing() {
    window_->Run(QStringLiteral("2"));
    // An empty path is the cancelled dialog. The one recorded request shows that the dialog was
    // reached, and the empty box list that cancelling is not reported as an error.
    answer_.clear();
    const TShownMenu menu = PictureMenu(window_->Form());
    QVERIFY(menu.shown);
    menu.Entry(QStringLiteral("Сохранить рисунок…"))->trigger();
    QCOMPARE(asked_.size(), 1);
    QVERIFY(window_->boxes.isEmpty());
}

// A command's exception is shown in the program's error box, as in the program, and the window
// goes on: the test program has the program's application object, which handles it.
void PictureCommandsTest::anExceptionLeavingACommandGoesToTheErrorBox() {
    window_->Run(QStringLiteral("2"));
    // The slots hand exceptions to the program's application object; under a plain QApplication
    // it would be null, and the call through it undefined (the sanitizer build stops there).
    QVERIFY(Application != nullptr);
    QCOMPARE(Application, qobject_cast<TApplication *>(QCoreApplication::instance()));
    // Replaces the recording handler for the rest of this test, so the exception starts inside the
    // save command, called from the menu entry's slot.
    SetSaveDialogHandler([](const TSaveDialog &) -> QString {
        throw std::runtime_error("Диалог сохранения не открылся");
    });
    const TShownMenu menu = PictureMenu(window_->Form());
    QVERIFY(menu.shown);
    menu.Entry(QStringLiteral("Сохранить рисунок…"))->trigger();
    QCOMPARE(window_->boxes.size(), 1);
    QCOMPARE(window_->boxes[0].kind, TMessageKind::Error);
    QCOMPARE(window_->boxes[0].title, QStringLiteral("PictureCommandsTest"));
    // The box adds a full stop that the thrown text lacks.
    QCOMPARE(window_->boxes[0].text, QStringLiteral("Диалог сохранения не открылся."));
    // A further run with correct results shows that the window still works after the exception.
    window_->Run(QStringLiteral("4"));
    QCOMPARE(window_->Results(), QStringList({"6", "2", "2", "0"}));
}

GEOMETRIC_ROOT_TEST_MAIN(PictureCommandsTest)
#include "PictureCommandsTest.moc"
