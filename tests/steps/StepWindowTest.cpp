// Tests of the step window driven with keys and clicks: the selected row and the main window's
// picture move together, the title and table follow a new run, copying, playing (which never
// draws from the generator), and the finished picture back when the window closes.
#include "steps/StepWindow.h"
#include "FilmedRun.h"
#include "mainwindow/PictureSteps.h"
#include "numbers/Random.h"
#include "picture/IterationPicture.h"
#include "platform/RegionalSettings.h"
#include "tests/support/PictureTesting.h"
#include "tests/support/PlainNumberReader.h"
#include "tests/support/UserLocale.h"
#include "tests/support/WindowTesting.h"

#include "IterationDifferences.h"
#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "tests/support/ReadOnlyFile.h"
#include "tests/support/TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The table's rows from the top down, as the clipboard holds them: header line first.
QStringList CopiedLines() {
    QString text = QGuiApplication::clipboard()->text();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The paces the window promises: the labels of its pace box, slowest first, and the rows a second
// each label names.
struct TPromisedPace {
    const char *label;
    int rowsPerSecond;
};
constexpr TPromisedPace kPromisedPaces[] = {{"2 шага в секунду", 2},
                                            {"5 шагов в секунду", 5},
                                            {"20 шагов в секунду", 20},
                                            {"100 шагов в секунду", 100},
                                            {"1000 шагов в секунду", 1000}};

// A screen shows a new picture at most 60 times a second; ticks closer than 1/60 s (16.7 ms, 16
// in a timer's whole milliseconds) would move rows that are never seen.
constexpr int kScreenRefresh = 16;

} // namespace

class StepWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheLastRowWithTheTableFocused();
    void keysMoveTheRowAndThePicture_data();
    void keysMoveTheRowAndThePicture();
    void everyRowByKeysShowsItsFrame();
    void plotPicksTheRow();
    void copiesTheSelectedRows();
    void contextMenuCopies();
    void copiesRowsSelectedOutOfOrderInTableOrder();
    void noNumberIsCut();
    void plotShowsEachRowsDifference();
    void savesTheTable();
    void aFileThatCannotBeWrittenIsReported_data();
    void aFileThatCannotBeWrittenIsReported();
    void anExceptionLeavingASlotGoesToTheErrorBox();
    void titleAndFileNameWithTheCommaSeparator();
    void buttonSaysWhatItDoesAndTheTableKeepsTheFocus();
    void paceBoxOffersThePromisedPaces();
    void playingKeepsThePace_data();
    void playingKeepsThePace();
    void fastestPacePlaysTheLargestRunInAboutEightSeconds();
    void playsToTheLastRowWithoutTheGenerator();
    void playingStops_data();
    void playingStops();
    void closingPutsTheFinishedPictureBack();
    void aSecondOpenBringsItToTheFront();
    void aNewRunRefreshesTheWindow();
    void accessibleNames();
    void opensBeforeAnyRun();
    void tabLeavesTheTable();
    void escapeClosesAndGivesBackTheMainWindow();

private:
    // What playing showed: the row selected before it and at each tick, when, and the timer's
    // interval that led to each tick (the first entry is the start: its interval is 0).
    struct TPlayed {
        QList<int> rows;
        QList<qint64> times;
        QList<int> intervals;
        bool finished = false; // it had stopped by itself at the last row
    };

    void Open(Extended X);
    // Plays from the selected row for `ticks` ticks and stops, or to the end when -1; a tick
    // sooner than a screen refresh stops it at once, and so do ticks whose intervals add up to
    // more than `longest` milliseconds.
    TPlayed PlayTicks(int ticks, qint64 longest = std::numeric_limits<qint64>::max());
    // Saves the table through its context menu into `path`, the dialog answered by the test.
    void SaveTableAs(const QString &path);

    QList<TMessageBox> boxes_;
    TMessageBoxHandler shownBoxes_;
    QList<TSaveDialog> asked_;
    TSaveDialogHandler realDialog_;

    std::unique_ptr<TFilmedRun> run_;
    // The step window with the run's picture following it, as the main window has them.
    std::unique_ptr<TPictureSteps> steps_;
    TStepWindow *window_ = nullptr; // owned by steps_
};

void StepWindowTest::init() {
    boxes_.clear();
    asked_.clear();
    shownBoxes_ = SetMessageBoxHandler([this](const TMessageBox &box) { boxes_.append(box); });
    run_ = std::make_unique<TFilmedRun>();
}

void StepWindowTest::cleanup() {
    window_ = nullptr;
    steps_.reset();
    run_.reset();
    SetMessageBoxHandler(shownBoxes_);
    if (realDialog_)
        SetSaveDialogHandler(std::exchange(realDialog_, nullptr));
    SetUserLocale("C");
    ReadRegionalSettings();
}

void StepWindowTest::SaveTableAs(const QString &path) {
    const TSaveDialogHandler previous =
        SetSaveDialogHandler([this, path](const TSaveDialog &dialog) {
            asked_.append(dialog);
            return path;
        });
    if (!realDialog_)
        realDialog_ = previous;
    const TShownMenu menu = ShowContextMenu(window_->Table->viewport(), QPoint(10, 10));
    QVERIFY(menu.shown);
    QCOMPARE(menu.Texts(), QStringList({"Копировать", "Сохранить таблицу…"}));
    QAction *save = menu.Entry(QStringLiteral("Сохранить таблицу…"));
    QVERIFY(save->isEnabled());
    save->trigger();
}

StepWindowTest::TPlayed StepWindowTest::PlayTicks(int ticks, qint64 longest) {
    TPlayed played;
    QElapsedTimer clock;
    clock.start();
    played.rows.append(window_->CurrentRow());
    played.times.append(clock.nsecsElapsed());
    played.intervals.append(0);
    window_->Play();
    bool broken = false;
    qint64 counted = 0;
    const QMetaObject::Connection tick =
        connect(window_, &TStepWindow::rowSelected, this, [&](int row) {
            played.rows.append(row);
            played.times.append(clock.nsecsElapsed());
            played.intervals.append(window_->TickInterval());
            counted += played.intervals.last();
            broken = broken || played.intervals.last() < kScreenRefresh || counted > longest;
        });
    // The caller counts the ticks and checks them; a promise broken already ends the wait.
    static_cast<void>(QTest::qWaitFor(
        [&] { return broken || (ticks < 0 ? !window_->Playing() : played.rows.size() > ticks); },
        240000));
    played.finished = !window_->Playing();
    window_->Stop();
    disconnect(tick);
    return played;
}

void StepWindowTest::Open(Extended X) {
    QVERIFY(run_->Draw(X));
    steps_ = std::make_unique<TPictureSteps>(run_->image, &run_->record, &run_->window);
    window_ = steps_->Window();
    window_->Open();
    QVERIFY(BecomesTheActiveWindow(window_));
}

void StepWindowTest::opensOnTheLastRowWithTheTableFocused() {
    Open(2);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Шаги итерации — X = 2"));
    QVERIFY(window_->isWindow());
    QVERIFY(!window_->isModal());
    QCOMPARE(window_->Table->model()->rowCount(), 6);
    QCOMPARE(window_->CurrentRow(), 5);
    QCOMPARE(window_->Table->SelectedRows(), QList<int>({5}));
    QCOMPARE(QApplication::focusWidget(), window_->Table);
    QCOMPARE(window_->Plot->SelectedRow(), 5);
    QCOMPARE(run_->image->Picture()->Image(), run_->image->frames.last());
    QStringList headers;
    for (int column = 0; column < 8; ++column) {
        headers.append(window_->Table->model()->headerData(column, Qt::Horizontal).toString());
        const QString tip =
            window_->Table->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(!tip.isEmpty() && !tip.contains(QLatin1Char('\n')), qPrintable(headers.last()));
    }
    QCOMPARE(headers, QStringList({"Шаг", "P", "Q", "P − Q", "P − √X", "Верных цифр",
                                   "Ширина, пикс.", "Высота, пикс."}));
    QVERIFY(window_->Table->verticalHeader()->isHidden());
    QCOMPARE(window_->PlayButton->text(), QStringLiteral("Показать по шагам"));
    QVERIFY(window_->PlayButton->isEnabled());
    QCOMPARE(window_->Pace(), 0);
}

void StepWindowTest::keysMoveTheRowAndThePicture_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Home goes to row 0, not to the first column") << 3 << int(Qt::Key_Home) << 0;
    QTest::newRow("End goes to row n, not to the last column") << 3 << int(Qt::Key_End) << 503;
    QTest::newRow("Down") << 3 << int(Qt::Key_Down) << 4;
    QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("Up at row 0 stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Down at row n stays") << 503 << int(Qt::Key_Down) << 503;
    QTest::newRow("PageDown moves down a page") << 3 << int(Qt::Key_PageDown) << -1;
    QTest::newRow("PageUp moves up a page") << 400 << int(Qt::Key_PageUp) << -2;
}

// X = 1e300: 504 rows, more than a page.
void StepWindowTest::keysMoveTheRowAndThePicture() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    Open(1e300L);
    QCOMPARE(window_->Model()->rowCount(), 504);
    window_->SelectRow(from);
    const int column = 2;
    window_->Table->setCurrentIndex(window_->Model()->index(from, column));
    QTest::keyClick(window_->Table, Qt::Key(key));
    const int row = window_->CurrentRow();
    if (to == -1)
        QVERIFY2(row > from + 5, qPrintable(QString::number(row)));
    else if (to == -2)
        QVERIFY2(row < from - 5, qPrintable(QString::number(row)));
    else
        QCOMPARE(row, to);
    QCOMPARE(window_->Table->currentIndex().column(), column);
    QCOMPARE(window_->Table->SelectedRows(), QList<int>({row}));
    QCOMPARE(window_->Plot->SelectedRow(), row);
    const QString difference =
        FirstDifference(run_->image->Picture()->Image(), run_->FrameOfRow(row));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Up from the end to the start and Down back: every row's frame of X = 100 on the way, and the
// generator never drawn from.
void StepWindowTest::everyRowByKeysShowsItsFrame() {
    Open(100);
    const std::uint64_t seed = RandSeed();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(window_->Table, key);
            const int row = window_->CurrentRow();
            const QString difference = FirstDifference(run_->image->Picture()->Image(),
                                                       run_->image->frames[std::min(row, 7)]);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("row %1: ").arg(row) + difference));
        }
        QCOMPARE(window_->CurrentRow(), key == Qt::Key_Up ? 0 : 8);
    }
    QCOMPARE(RandSeed(), seed);
}

void StepWindowTest::plotPicksTheRow() {
    Open(4);
    const TPlotGeometry &geometry = window_->Plot->Geometry();
    QTest::mouseClick(window_->Plot, Qt::LeftButton, {},
                      QPoint(geometry.XOfRow(2), geometry.Area().top + 10));
    QCOMPARE(window_->CurrentRow(), 2);
    QCOMPARE(window_->Table->SelectedRows(), QList<int>({2}));
    QCOMPARE(window_->Plot->SelectedRow(), 2);
    QCOMPARE(run_->image->Picture()->Image(), run_->FrameOfRow(2));
}

// Ctrl+C copies the selected rows with the header line; Ctrl+A selects every row.
void StepWindowTest::copiesTheSelectedRows() {
    SetUserLocale("de_DE.UTF-8");
    ReadRegionalSettings();
    Open(2);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QTest::keyClick(window_->Table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(window_->Table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = CopiedLines();
    SetUserLocale("C");
    ReadRegionalSettings();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0],
             QStringLiteral("Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр\tШирина, пикс.\tВысота, пикс."));
    QCOMPARE(lines[1], QStringLiteral("0\t1\t2\t-1\t-0,41421356237309504876\t0\t513\t256"));
    QVERIFY(lines[2].startsWith(QStringLiteral("1\t1,5\t1,3333333333333333334\t")));

    QTest::keyClick(window_->Table, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(window_->Table->SelectedRows(), QList<int>({0, 1, 2, 3, 4, 5}));
    QTest::keyClick(window_->Table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(CopiedLines().size(), 7);
    QCOMPARE(CopiedLines().last().section(QLatin1Char('\t'), 0, 0), QStringLiteral("5"));
}

void StepWindowTest::contextMenuCopies() {
    Open(4);
    QGuiApplication::clipboard()->clear();
    const TShownMenu menu = ShowContextMenu(window_->Table->viewport(), QPoint(10, 10));
    QVERIFY(menu.shown);
    QAction *copy = menu.Entry(QStringLiteral("Копировать"));
    QVERIFY(copy != nullptr);
    copy->trigger();
    const QStringList lines = CopiedLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].startsWith(QStringLiteral("6\t2\t2\t0\t0\tвсе\t")));
}

// Ctrl+click on row 4, then on row 1: the copy lists the rows as the table does.
void StepWindowTest::copiesRowsSelectedOutOfOrderInTableOrder() {
    Open(2);
    QTest::keyClick(window_->Table, Qt::Key_Home);
    for (const int row : {4, 1}) {
        const QRect cell = window_->Table->visualRect(window_->Model()->index(row, 1));
        QTest::mouseClick(window_->Table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          cell.center());
    }
    QCOMPARE(window_->Table->SelectedRows(), QList<int>({0, 1, 4}));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window_->Table, Qt::Key_C, Qt::ControlModifier);
    QStringList steps;
    for (const QString &line : CopiedLines().mid(1))
        steps.append(line.section(QLatin1Char('\t'), 0, 0));
    QCOMPARE(steps, QStringList({"0", "1", "4"}));
}

// The cell as the table draws it, in the room its column leaves for text, for every P and Q of
// the longest run: the whole text, which reads back to the recorded side.
void StepWindowTest::noNumberIsCut() {
    Open(kLargestExtended);
    QCOMPARE(window_->Model()->rowCount(), 8199);
    const QFontMetrics metrics(window_->Table->font());
    const int margin = window_->Table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                            window_->Table) +
                       1;
    for (const int column : {int(TStepRows::PColumn), int(TStepRows::QColumn)}) {
        const int room = window_->Table->columnWidth(column) - 2 * margin - 1;
        for (int row = 0; row < window_->Model()->rowCount(); ++row) {
            const QString text = window_->Model()->Text(row, column);
            const QString shown = metrics.elidedText(text, window_->Table->textElideMode(), room);
            QVERIFY2(shown == text, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(shown)));
            const Extended side =
                column == TStepRows::PColumn ? run_->record.Row(row).P : run_->record.Row(row).Q;
            QVERIFY2(StandsFor(shown.toStdString(), DecimalSeparator().toStdString(), side),
                     qPrintable(shown));
        }
    }
    // The table scrolls sideways rather than squeezing its columns.
    window_->resize(300, window_->height());
    QTRY_VERIFY(window_->Table->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(window_->Table->columnWidth(TStepRows::QColumn),
             metrics.horizontalAdvance(window_->Model()->WidestText(TStepRows::QColumn)) +
                 2 * metrics.horizontalAdvance(QLatin1Char('0')));
}

// The plot is given each row's P - Q, and a new run of as many rows gives it the new ones.
void StepWindowTest::plotShowsEachRowsDifference() {
    Open(2);
    const auto differences = [this] {
        std::vector<Extended> rows;
        for (int row = 0; row < run_->record.RowCount(); ++row)
            rows.push_back(run_->record.Row(row).P - run_->record.Row(row).Q);
        return rows;
    };
    QCOMPARE(window_->Plot->Differences(), differences());
    QCOMPARE(window_->Plot->Differences(), IterationDifferences(2));
    const QString description = window_->Plot->accessibleDescription();

    DrawIterations(run_->image, 3, &run_->record);
    steps_->RunDrawn();
    QCOMPARE(window_->Model()->rowCount(), 6);
    QCOMPARE(window_->Plot->Differences(), differences());
    QCOMPARE(window_->Plot->Differences(), IterationDifferences(3));
    QVERIFY(window_->Plot->accessibleDescription() != description);
}

// The whole table, header first, as UTF-8 with tabs: a new file, then over an existing one.
void StepWindowTest::savesTheTable() {
    Open(2);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("steps.tsv"));
    QVERIFY(WriteWholeFile(path, QByteArray(5000, 'x')));

    SaveTableAs(path);
    QCOMPARE(asked_.size(), 1);
    QCOMPARE(asked_[0].suggestedName, QStringLiteral("Шаги итерации X = 2.tsv"));
    QCOMPARE(asked_[0].defaultSuffix, QStringLiteral("tsv"));
    QVERIFY(boxes_.isEmpty());
    const QByteArray bytes = ReadWholeFile(path);
    QCOMPARE(bytes, window_->Model()->WholeTable().toUtf8());
    QVERIFY(bytes.startsWith(QStringLiteral("Шаг\tP\tQ\t").toUtf8()));
    QCOMPARE(bytes.count('\n'), 7);
    QVERIFY(bytes.contains("\n4\t1.4142135623746899106\t"));

    // Another run saved over it: the file holds that table alone.
    DrawIterations(run_->image, 100, &run_->record);
    steps_->RunDrawn();
    SaveTableAs(path);
    QVERIFY(boxes_.isEmpty());
    QCOMPARE(ReadWholeFile(path), window_->Model()->WholeTable().toUtf8());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"steps.tsv"}));
}

void StepWindowTest::aFileThatCannotBeWrittenIsReported_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("inside a file") << "plain-file/steps.tsv";
    QTest::newRow("an existing read-only file") << "read-only.tsv";
}

// The error box names the file; a file there keeps its bytes and no other file is left.
void StepWindowTest::aFileThatCannotBeWrittenIsReported() {
    QFETCH(QString, where);
    Open(2);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *name : {"plain-file", "read-only.tsv"})
        QVERIFY(WriteWholeFile(folder.filePath(QString::fromLatin1(name)), "kept"));
    TReadOnlyFile readOnly;
    if (where == "read-only.tsv" && !readOnly.Make(folder.filePath(where)))
        QSKIP(qPrintable(readOnly.Why()));
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    const QString path = folder.filePath(where);
    SaveTableAs(path);
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].kind, TMessageKind::Error);
    QVERIFY2(boxes_[0].text.startsWith(
                 QStringLiteral("Не удалось сохранить таблицу в файл «%1»: ").arg(path)),
             qPrintable(boxes_[0].text));
    readOnly.Release();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    for (const char *name : {"plain-file", "read-only.tsv"})
        QCOMPARE(ReadWholeFile(folder.filePath(QString::fromLatin1(name))), QByteArray("kept"));
}

// The save command's exception is shown in the program's error box, as in the program, and the
// window goes on: the test program has the program's application object, which handles it.
void StepWindowTest::anExceptionLeavingASlotGoesToTheErrorBox() {
    Open(2);
    // The slots hand exceptions to the program's application object; under a plain QApplication
    // it would be null, and the call through it undefined (the sanitizer build stops there).
    QVERIFY(Application != nullptr);
    QCOMPARE(Application, qobject_cast<TApplication *>(QCoreApplication::instance()));
    const TSaveDialogHandler previous = SetSaveDialogHandler([](const TSaveDialog &) -> QString {
        throw std::runtime_error("Диалог сохранения не открылся");
    });
    if (!realDialog_)
        realDialog_ = previous;
    const TShownMenu menu = ShowContextMenu(window_->Table->viewport(), QPoint(10, 10));
    QVERIFY(menu.shown);
    menu.Entry(QStringLiteral("Сохранить таблицу…"))->trigger();
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].kind, TMessageKind::Error);
    QCOMPARE(boxes_[0].title, QStringLiteral("StepWindowTest"));
    QCOMPARE(boxes_[0].text, QStringLiteral("Диалог сохранения не открылся."));
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QCOMPARE(window_->CurrentRow(), 0);
}

void StepWindowTest::titleAndFileNameWithTheCommaSeparator() {
    SetUserLocale("de_DE.UTF-8");
    ReadRegionalSettings();
    Open(2.5L);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Шаги итерации — X = 2,5"));
    QTemporaryDir folder;
    SaveTableAs(folder.filePath(QStringLiteral("steps.tsv")));
    QCOMPARE(asked_.size(), 1);
    QCOMPARE(asked_[0].suggestedName, QStringLiteral("Шаги итерации X = 2,5.tsv"));
}

// The button reads "Остановить" while playing; playing leaves the focus in the table, so Ctrl+A
// and Ctrl+C work on; with one row there is nothing to play and the button is off.
void StepWindowTest::buttonSaysWhatItDoesAndTheTableKeepsTheFocus() {
    Open(1e300L);
    window_->SelectRow(0);
    QTest::mouseClick(window_->PlayButton, Qt::LeftButton);
    QVERIFY(window_->Playing());
    QCOMPARE(window_->PlayButton->text(), QStringLiteral("Остановить"));
    QCOMPARE(window_->PlayButton->accessibleName(), QStringLiteral("Остановить"));
    QCOMPARE(QApplication::focusWidget(), window_->Table);
    QTest::mouseClick(window_->PlayButton, Qt::LeftButton);
    QVERIFY(!window_->Playing());
    QCOMPARE(window_->PlayButton->text(), QStringLiteral("Показать по шагам"));
    QCOMPARE(QApplication::focusWidget(), window_->Table);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(CopiedLines().size(), 505);

    // The pace can be changed while playing without stopping it.
    window_->Play();
    QTest::mouseClick(window_->PaceBox, Qt::LeftButton);
    QVERIFY(window_->Playing());
    window_->Stop();

    DrawIterations(run_->image, -4, &run_->record);
    steps_->RunDrawn();
    QCOMPARE(window_->Model()->rowCount(), 1);
    QVERIFY(!window_->PlayButton->isEnabled());
    DrawIterations(run_->image, 2, &run_->record);
    steps_->RunDrawn();
    QVERIFY(window_->PlayButton->isEnabled());
}

void StepWindowTest::paceBoxOffersThePromisedPaces() {
    Open(2);
    QStringList offered;
    for (int item = 0; item < window_->PaceBox->count(); ++item)
        offered.append(window_->PaceBox->itemText(item));
    QStringList promised;
    for (const TPromisedPace &pace : kPromisedPaces)
        promised.append(QString::fromUtf8(pace.label));
    QCOMPARE(offered, promised);
    QCOMPARE(window_->PaceBox->currentText(), promised.first());
}

void StepWindowTest::playingKeepsThePace_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rowsPerSecond");
    for (const TPromisedPace &pace : kPromisedPaces)
        QTest::newRow(pace.label) << QString::fromUtf8(pace.label) << pace.rowsPerSecond;
}

// Every tick moves the same number of rows, which over the tick's interval make the label's rate
// (within 1 %); no interval is shorter than a screen refresh, and each tick comes no sooner than
// its interval after the one before: a lower bound only, which a busy machine can only make
// longer. Four ticks from row 0 of X = 1e300's 504 rows, then stopped.
void StepWindowTest::playingKeepsThePace() {
    QFETCH(QString, label);
    QFETCH(int, rowsPerSecond);
    Open(1e300L);
    const int pace = window_->PaceBox->findText(label);
    QVERIFY(pace >= 0);
    window_->PaceBox->setCurrentIndex(pace);
    window_->SelectRow(0);
    const TPlayed played = PlayTicks(4);
    QVERIFY(played.rows.size() >= 2);
    const int rowsPerTick = played.rows[1] - played.rows[0];
    QVERIFY(rowsPerTick >= 1);
    for (int tick = 1; tick < played.rows.size(); ++tick) {
        const QString where = QStringLiteral("tick %1").arg(tick);
        QVERIFY2(played.rows[tick] - played.rows[tick - 1] == rowsPerTick,
                 qPrintable(where + QStringLiteral(": %1 rows, the first tick %2")
                                        .arg(played.rows[tick] - played.rows[tick - 1])
                                        .arg(rowsPerTick)));
        const int interval = played.intervals[tick];
        QVERIFY2(interval >= kScreenRefresh,
                 qPrintable(where + QStringLiteral(": %1 ms between ticks").arg(interval)));
        const double rate = rowsPerTick * 1000.0 / interval;
        QVERIFY2(std::abs(rate - rowsPerSecond) <= rowsPerSecond / 100.0,
                 qPrintable(where + QStringLiteral(": %1 rows every %2 ms, %3 rows a second")
                                        .arg(rowsPerTick)
                                        .arg(interval)
                                        .arg(rate)));
        const qint64 gap = played.times[tick] - played.times[tick - 1];
        QVERIFY2(gap >= qint64(interval) * 1000000,
                 qPrintable(where + QStringLiteral(": %1 ns after the one before").arg(gap)));
    }
    QCOMPARE(played.rows.size(), 5);
}

// docs/step-window.md's promise: the fastest pace plays the largest Extended's 8199 rows in
// about 8 s (within 5 %), counted as the ticks' intervals added up, not timed; none of them
// shorter than a screen refresh.
void StepWindowTest::fastestPacePlaysTheLargestRunInAboutEightSeconds() {
    constexpr std::pair<qint64, qint64> kAboutEightSeconds{7600, 8400};
    Open(kLargestExtended);
    QCOMPARE(window_->Model()->rowCount(), 8199);
    const TPromisedPace &fastestPace = kPromisedPaces[std::size(kPromisedPaces) - 1];
    const int fastest = window_->PaceBox->findText(QString::fromUtf8(fastestPace.label));
    QVERIFY(fastest >= 0);
    window_->PaceBox->setCurrentIndex(fastest);
    window_->SelectRow(0);
    const TPlayed played = PlayTicks(-1, kAboutEightSeconds.second);
    qint64 total = 0;
    for (int tick = 1; tick < played.rows.size(); ++tick) {
        QVERIFY2(played.intervals[tick] >= kScreenRefresh,
                 qPrintable(QStringLiteral("tick %1: %2 ms between ticks")
                                .arg(tick)
                                .arg(played.intervals[tick])));
        total += played.intervals[tick];
    }
    QVERIFY2(played.finished,
             qPrintable(QStringLiteral("still playing at row %1 of 8198 after %2 ticks, %3 ms")
                            .arg(played.rows.last())
                            .arg(played.rows.size() - 1)
                            .arg(total)));
    QCOMPARE(played.rows.first(), 0);
    QCOMPARE(played.rows.last(), 8198);
    QVERIFY2(total >= kAboutEightSeconds.first && total <= kAboutEightSeconds.second,
             qPrintable(
                 QStringLiteral("%1 ticks, %2 ms in all").arg(played.rows.size() - 1).arg(total)));
}

// The button plays from the selected row to the last, one row per tick, showing each row's frame;
// from the last row it starts again at the first.
void StepWindowTest::playsToTheLastRowWithoutTheGenerator() {
    Open(2);
    const std::uint64_t seed = RandSeed();
    QList<int> rows;
    QList<bool> framesMatch;
    connect(window_->Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [&](const QModelIndex &current) {
                rows.append(current.row());
                framesMatch.append(run_->image->Picture()->Image() ==
                                   run_->FrameOfRow(current.row()));
            });
    QTest::mouseClick(window_->PlayButton, Qt::LeftButton);
    QVERIFY(window_->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(!window_->Playing(), 30000);
    QCOMPARE(rows, QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(framesMatch, QList<bool>(6, true));
    QCOMPARE(RandSeed(), seed);

    rows.clear();
    window_->SelectRow(3);
    rows.clear();
    window_->PlayButton->setFocus();
    QTest::keyClick(window_->PlayButton, Qt::Key_Space);
    QVERIFY(window_->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(!window_->Playing(), 30000);
    QCOMPARE(rows, QList<int>({4, 5}));
    QCOMPARE(RandSeed(), seed);
}

void StepWindowTest::playingStops_data() {
    QTest::addColumn<QString>("by");
    QTest::newRow("a key in the table") << "key";
    QTest::newRow("a click in the table") << "click";
    QTest::newRow("the button clicked again") << "button";
    QTest::newRow("a new run") << "run";
    QTest::newRow("closing the window") << "close";
}

void StepWindowTest::playingStops() {
    QFETCH(QString, by);
    Open(1e300L);
    window_->SelectRow(0);
    window_->Play();
    QVERIFY(window_->Playing());
    if (by == "key") {
        QTest::keyClick(window_->Table, Qt::Key_Shift);
    } else if (by == "click") {
        QTest::mouseClick(window_->Table->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    } else if (by == "button") {
        QTest::mouseClick(window_->PlayButton, Qt::LeftButton);
    } else if (by == "run") {
        DrawIterations(run_->image, 2, &run_->record);
        steps_->RunDrawn();
    } else {
        window_->close();
    }
    QVERIFY(!window_->Playing());
}

void StepWindowTest::closingPutsTheFinishedPictureBack() {
    Open(4);
    const QImage finished = run_->image->frames.last();
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QCOMPARE(run_->image->Picture()->Image(), run_->FrameOfRow(0));
    QVERIFY(run_->image->Picture()->Image() != finished);
    window_->close();
    QCOMPARE(run_->image->Picture()->Image(), finished);
    QCOMPARE(
        run_->image->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 513, 513),
        finished);

    // Opened again, it starts from the finished picture's row.
    window_->Open();
    QVERIFY(BecomesTheActiveWindow(window_));
    QCOMPARE(window_->CurrentRow(), 6);
    QCOMPARE(QApplication::focusWidget(), window_->Table);
}

void StepWindowTest::aSecondOpenBringsItToTheFront() {
    Open(4);
    QTest::keyClick(window_->Table, Qt::Key_Up);
    run_->window.activateWindow();
    QVERIFY(BecomesTheActiveWindow(&run_->window));
    window_->Open();
    QVERIFY(BecomesTheActiveWindow(window_));
    QCOMPARE(window_->CurrentRow(), 5);
    QCOMPARE(run_->image->Picture()->Image(), run_->FrameOfRow(5));
}

// The window always describes the picture: a new run, open or closed, gives it the new rows.
void StepWindowTest::aNewRunRefreshesTheWindow() {
    Open(4);
    QTest::keyClick(window_->Table, Qt::Key_Home);
    run_->image->frames.clear();
    DrawIterations(run_->image, 100, &run_->record);
    steps_->RunDrawn();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Шаги итерации — X = 100"));
    QCOMPARE(window_->Model()->rowCount(), 9);
    QCOMPARE(window_->CurrentRow(), 8);
    QCOMPARE(window_->Plot->SelectedRow(), 8);
    QCOMPARE(run_->image->Picture()->Image(), run_->image->frames.last());
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QCOMPARE(run_->image->Picture()->Image(), run_->image->frames.first());

    window_->close();
    DrawIterations(run_->image, -4, &run_->record);
    steps_->RunDrawn();
    window_->Open();
    QVERIFY(BecomesTheActiveWindow(window_));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Шаги итерации — X = -4"));
    QCOMPARE(window_->Model()->rowCount(), 1);
    QCOMPARE(window_->CurrentRow(), 0);
}

void StepWindowTest::accessibleNames() {
    Open(1e4932L);
    QCOMPARE(window_->Table->accessibleName(), QStringLiteral("Шаги итерации"));
    QCOMPARE(window_->Plot->accessibleName(), QStringLiteral("График сходимости"));
    QCOMPARE(window_->PlayButton->accessibleName(), QStringLiteral("Показать по шагам"));
    QCOMPARE(window_->PaceBox->accessibleName(), QStringLiteral("Скорость"));
    QCOMPARE(window_->PaceLabel->buddy(), window_->PaceBox);
    QVERIFY(!window_->Plot->accessibleDescription().isEmpty());
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window_->Table);
    QVERIFY(table != nullptr);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Шаги итерации"));
}

void StepWindowTest::opensBeforeAnyRun() {
    TRunRecord none;
    TImage image;
    TPictureSteps steps(&image, &none, nullptr);
    TStepWindow &window = *steps.Window();
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Шаги итерации"));
    QCOMPARE(window.Model()->rowCount(), 0);
    QCOMPARE(window.CurrentRow(), -1);
    window.Play();
    QVERIFY(!window.Playing());
    QCOMPARE(image.Picture(), nullptr);
}

// Tab goes from the table to the plot, the pace and the play button, not from cell to cell.
void StepWindowTest::tabLeavesTheTable() {
    Open(2);
    QCOMPARE(QApplication::focusWidget(), window_->Table);
    QWidget *const order[] = {window_->Plot, window_->PaceBox, window_->PlayButton};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->Plot);
    QTest::keyClick(window_->Plot, Qt::Key_Left);
    QCOMPARE(window_->CurrentRow(), 4);
    QCOMPARE(run_->image->Picture()->Image(), run_->FrameOfRow(4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->Table);
    QCOMPARE(window_->Table->currentIndex().row(), 4);
}

void StepWindowTest::escapeClosesAndGivesBackTheMainWindow() {
    Open(4);
    QTest::keyClick(window_->Table, Qt::Key_Home);
    QTest::keyClick(window_->Table, Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
    QVERIFY(BecomesTheActiveWindow(&run_->window));
    QCOMPARE(run_->image->Picture()->Image(), run_->image->frames.last());
}

GEOMETRIC_ROOT_TEST_MAIN(StepWindowTest)
#include "StepWindowTest.moc"
