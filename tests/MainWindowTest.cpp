// The main window driven as a user drives it: keys and clicks on the real form, message boxes
// recorded through the box handler (one test shows a real box and closes it with a key).
#include "mainwindow/Unit1.h"
#include "numbers/ExtendedMath.h"
#include "numbers/FloatingPointUnit.h"
#include "numbers/Random.h"
#include "picture/IterationPicture.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "tests/support/PictureTesting.h"
#include "tests/support/TestMain.h"
#include "tests/support/UserLocale.h"
#include "tests/support/WindowTesting.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

// Expected for any negative X, whether above or below the tolerance in size: the rows -4 and
// -1e-18 both end in it.
const QString kCannotCompute = QStringLiteral("Не могу вычислить корень");

// One kind for each way the text of an error box comes about: an arithmetic exception, a message
// that already has its full stop, and a thrown value without any message.
enum class TThrown { FloatingPointError, MessageWithFullStop, NotAStdException };

[[noreturn]] void Throw(TThrown what) {
    switch (what) {
    case TThrown::FloatingPointError:
        throw EInvalidOp();
    case TThrown::MessageWithFullStop:
        throw std::runtime_error("Out of paper.");
    case TThrown::NotAStdException:
        // An int has no what(), so a handler for std::exception alone would let it through.
        throw 42;
    }
    // Reached only by a value outside the enumeration; it keeps the promise of [[noreturn]].
    throw std::logic_error("unreachable");
}

// A click handler that throws, bound the way the window binds its own handlers.
struct TThrowingHandler {
    // Set when the handler is created and thrown at each click, until the test cuts the
    // connection.
    TThrown what;
    void Click() { Throw(what); }
};

// Qt calls slots in the order they were connected, so this one, added once the form exists,
// follows the form's own run command. The handler is passed by its address and must outlive the
// connection; both callers disconnect before it leaves scope.
QMetaObject::Connection BindAfterRunCommand(TForm1 *form, TThrowingHandler &handler) {
    return QObject::connect(form->Button1, &QPushButton::clicked, form,
                            EventHandler(&handler, &TThrowingHandler::Click));
}

} // namespace

// Needed to use the enumeration as a column of test data. The macro has to stand outside every
// namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(TThrown)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each data row, as cleanup runs after it, so no row sees the fields, picture or
    // boxes of another.
    void init();
    void cleanup();

    void startState();
    void layout_data();
    void layout();
    void tabOrderAndSelectionOnTab();
    void runCommand_data();
    void runCommand();
    void commaSeparator_data();
    void commaSeparator();
    void separatorChangeWhileRunning();
    void keys_data();
    void keys();
    void textTypedIntoResultFieldIsReplaced_data();
    void textTypedIntoResultFieldIsReplaced();
    void pictureStep_data();
    void pictureStep();
    void negativeXDrawsThePictureAfterTheBoxCloses();
    void textThatIsNotANumberKeepsThePicture();
    void exceptionLeavingHandler_data();
    void exceptionLeavingHandler();
    void realBoxClosesByKeyAndCopiesItsText_data();
    void realBoxClosesByKeyAndCopiesItsText();
    // Qt Test runs the slots in the order of declaration, so new tests go above this one.
    void runShowsMainWindowAndEndsWithZero();

private:
    void Run(const QString &x) { window_->Run(x); }
    // The order is the count, the iterated root, the platform's root and the difference, that is
    // EdCT, EdSqrt, EdMath and EdAE. The expected lists rely on it.
    QStringList Results() const { return window_->Results(); }
    TForm1 *form() const { return window_->Form(); }

    // Holds the form under test and the boxes recorded so far. It is empty between tests, and
    // during the last test, which lets the application create its own form.
    std::unique_ptr<TWindowFixture> window_;
};

void MainWindowTest::initTestCase() {
    // Fixes the full stop as decimal separator, whatever the machine's own settings are; the
    // expected texts depend on it.
    AnnounceRegionalSettings("C");
}

void MainWindowTest::init() {
    window_ = std::make_unique<TWindowFixture>();
    // A failure here makes Qt Test skip the body of the test, so the tests may take a shown window
    // for granted.
    QVERIFY(window_->Show());
}

void MainWindowTest::cleanup() {
    // The window goes first, so the return to the C settings is not announced to a form about to
    // be destroyed. The second line undoes what the separator tests set.
    window_.reset();
    AnnounceRegionalSettings("C");
}

void MainWindowTest::startState() {
    QCOMPARE(form()->windowTitle(),
             QStringLiteral(" Вычисление корня с помощью геометрических иттераций"));
    QCOMPARE(form()->EdX->text(), QStringLiteral("4"));
    QCOMPARE(Results(), QStringList({"", "", "", ""}));
    QCOMPARE(QApplication::focusWidget(), form()->EdX);
    // The text is selected from the start, so the first key typed replaces the 4.
    QCOMPARE(form()->EdX->selectedText(), QStringLiteral("4"));

    QCOMPARE(form()->pos(), QPoint(192, 107));
    QCOMPARE(form()->size(), QSize(555, 657));
    QCOMPARE(form()->backgroundRole(), QPalette::Button);
    QVERIFY(form()->autoFillBackground());
    QVERIFY(!form()->windowIcon().pixmap(32, 32).isNull());

    const QFontInfo font(form()->font());
    QCOMPARE(font.pixelSize(), 11);
    // U+0416 is the Cyrillic capital Zhe: the captions are Russian, so a font without such letters
    // won't do.
    QVERIFY2(QFontMetrics(form()->font()).inFont(QChar(0x0416)), qPrintable(font.family()));

    QVERIFY(!form()->Button1->isDefault());
    QVERIFY(!form()->Button1->autoDefault());
    for (const TEdit *field : form()->findChildren<TEdit *>()) {
        QVERIFY(!field->isReadOnly());
        // The usual limit of a QLineEdit is 32767 characters, which would cut the 40000-character
        // number that runCommand enters.
        QVERIFY(field->maxLength() > 40000);
    }
    QVERIFY(FloatingPointUnitIsReady());
}

void MainWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");

    // Labels: the position is the form's, the size follows the caption.
    QTest::newRow("Label1 names EdX") << "Label1" << QRect(16, 24, 0, 0) << "X"
                                      << "EdX";
    QTest::newRow("Label2 names EdSqrt") << "Label2" << QRect(14, 50, 0, 0) << "Quadrel ( X )"
                                         << "EdSqrt";
    QTest::newRow("Label3 names EdCT") << "Label3" << QRect(16, 81, 0, 0) << "Количество иттераций"
                                       << "EdCT";
    QTest::newRow("Label4 names EdMath") << "Label4" << QRect(288, 48, 0, 0) << "Math.Sqrt"
                                         << "EdMath";
    QTest::newRow("Label5 names EdAE") << "Label5" << QRect(288, 83, 0, 0) << "AbsError"
                                       << "EdAE";
    // The size before the first run; a run narrows the control to 513 by 513, as pictureStep
    // checks.
    QTest::newRow("Image1") << "Image1" << QRect(16, 120, 521, 513) << ""
                            << "";
    QTest::newRow("EdX") << "EdX" << QRect(40, 19, 137, 21) << ""
                         << "";
    QTest::newRow("EdSqrt") << "EdSqrt" << QRect(80, 48, 185, 21) << ""
                            << "";
    QTest::newRow("EdAE") << "EdAE" << QRect(352, 80, 185, 21) << ""
                          << "";
    QTest::newRow("Button1") << "Button1" << QRect(192, 16, 73, 25) << "Выполнить"
                             << "";
    QTest::newRow("EdCT") << "EdCT" << QRect(142, 76, 123, 21) << ""
                          << "";
    QTest::newRow("EdMath") << "EdMath" << QRect(350, 47, 187, 21) << ""
                            << "";
}

void MainWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, field);

    // Searches by object name, so the names in the table have to be those the form gives its
    // controls.
    const QWidget *control = form()->findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        // The size depends on the font, so it is compared with the label's own hint and the 0, 0
        // in the table is not used.
        QCOMPARE(label->size(), label->sizeHint());
        const QWidget *buddy = form()->findChild<QWidget *>(field);
        QCOMPARE(label->buddy(), buddy);
        // Assistive tools read the accessible name, so a field has to carry the caption of the
        // label in front of it.
        QCOMPARE(buddy->accessibleName(), caption);
    } else {
        QCOMPARE(control->size(), geometry.size());
        if (const auto *button = qobject_cast<const QPushButton *>(control))
            QCOMPARE(button->text(), caption);
    }
    // Inside the client area, clear of every other control.
    QVERIFY(QRect(QPoint(0, 0), form()->size()).contains(control->geometry()));
    // Direct children share the form's coordinates. A child further down is placed relative to its
    // own parent, and its rectangle couldn't be compared.
    for (const QWidget *other : form()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != control)
            QVERIFY2(!other->geometry().intersects(control->geometry()),
                     qPrintable(other->objectName()));
}

void MainWindowTest::tabOrderAndSelectionOnTab() {
    // Gives the result fields some text, as an empty field would pass the selection check below
    // even if nothing were selected. EdX has its 4 already.
    const QList<QLineEdit *> fields = {form()->EdSqrt, form()->EdAE, form()->EdCT, form()->EdMath};
    for (QLineEdit *field : fields)
        field->setText(QStringLiteral("typed"));

    // Starts from EdX, which has the focus in a new window, and ends there too, so the sixth Tab
    // also proves that the order closes into a circle.
    const QList<QWidget *> expected = {form()->EdSqrt, form()->EdAE,   form()->Button1,
                                       form()->EdCT,   form()->EdMath, form()->EdX};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        // The button isn't a QLineEdit, so the cast gives null and it is checked for the focus
        // alone.
        if (auto *field = qobject_cast<QLineEdit *>(next))
            QCOMPARE(field->selectedText(), field->text());
    }
}

void MainWindowTest::runCommand_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QStringList empty = {"", "", "", ""};
    const QStringList four = {"6", "2", "2", "0"};
    const QStringList zeros = {"0", "0", "0", "0"};
    // The smallest X that iterates. The root of 1e-17 is 3.162E-9, far below the starting value 1,
    // and it takes 32 steps to come down to it.
    const QStringList tolerance = {"32", "3.16227766016838E-9", "3.16227766016838E-9", "0"};

    QTest::newRow("4") << "4" << four << none;
    // Results have 15 significant digits: the root rounds to 1.41421356237310, and the zero at the
    // end is dropped.
    QTest::newRow("2") << "2" << QStringList({"5", "1.4142135623731", "1.4142135623731", "0"})
                       << none;
    QTest::newRow("0.25") << "0.25" << QStringList({"6", "0.5", "0.5", "0"}) << none;
    // The difference is 2 to the power -62, one unit in the last place of an Extended between 2
    // and 4. It is the iterated root minus the platform's, so the minus means the iterated one is
    // smaller.
    QTest::newRow("14: the difference keeps its sign")
        << "14"
        << QStringList({"7", "3.74165738677394", "3.74165738677394", "-2.16840434497101E-19"})
        << none;
    QTest::newRow("0.001") << "0.001"
                           << QStringList({"10", "0.0316227766016838", "0.0316227766016838", "0"})
                           << none;
    // Shows the switch to exponent form: 0.00001 appears as 1E-5, while 0.0316 in the row above is
    // written out.
    QTest::newRow("1e-10") << "1e-10" << QStringList({"21", "1E-5", "1E-5", "0"}) << none;
    QTest::newRow("1e-17, the tolerance, iterates") << "1e-17" << tolerance << none;
    QTest::newRow("the tolerance written out") << "0.00000000000000001" << tolerance << none;
    // Far above the root each mean about halves the value. From 1E4932 down to 1E2466 that is 2466
    // / 0.30103, or some 8192 halvings, and the last few steps bring the count to 8197.
    QTest::newRow("1e4932") << "1e4932" << QStringList({"8197", "1E2466", "1E2466", "0"}) << none;
    // Without an iteration the own root stays 0, but the platform's root is still shown as 1E-9,
    // so the difference is 0 - 1E-9.
    QTest::newRow("1e-18, below the tolerance: no iteration, platform root shown")
        << "1e-18" << QStringList({"0", "0", "1E-9", "-1E-9"}) << none;
    QTest::newRow("0") << "0" << zeros << none;
    QTest::newRow("-0 reads as zero") << "-0" << zeros << none;
    QTest::newRow("a lone full stop is 0") << "." << zeros << none;
    QTest::newRow("1e-4999, too small, reads as 0") << "1e-4999" << zeros << none;
    QTest::newRow("1e: an empty exponent") << "1e" << QStringList({"0", "1", "1", "0"}) << none;
    QTest::newRow("1E+2") << "1E+2" << QStringList({"8", "10", "10", "0"}) << none;
    QTest::newRow("+4") << "+4" << four << none;
    QTest::newRow("blanks around 4") << "   4  " << four << none;
    QTest::newRow("5 followed by the separator alone")
        << "5." << QStringList({"6", "2.23606797749979", "2.23606797749979", "0"}) << none;
    // The only digit other than 0 is the last one, so a field or reader that cut the text short
    // would give 0 instead of 4.
    QTest::newRow("a 40000-character number is read whole")
        << QString(39999, QLatin1Char('0')) + QLatin1Char('4') << four << none;

    // From here to the rows with a minus and digits, the text doesn't read as a number: the four
    // fields end up empty and no box appears.
    QTest::newRow("empty") << "" << empty << none;
    QTest::newRow("blanks only") << "    " << empty << none;
    QTest::newRow("a sign only") << "-" << empty << none;
    QTest::newRow("letters") << "four" << empty << none;
    QTest::newRow("a thousands separator") << "1,000" << empty << none;
    QTest::newRow("a second separator") << "1.2.3" << empty << none;
    QTest::newRow("the other decimal separator") << "0,25" << empty << none;
    QTest::newRow("a tab") << "\t4" << empty << none;
    QTest::newRow("a word for infinity") << "INF" << empty << none;
    QTest::newRow("a word for not-a-number") << "NAN" << empty << none;
    // Above the largest Extended, about 1.19e4932. Too large is refused as text that is no number,
    // unlike 1e-4999, which is too small and reads as 0.
    QTest::newRow("1e4933, above the range") << "1e4933" << empty << none;
    QTest::newRow("an exponent that goes on after 500") << "1e5000" << empty << none;

    QTest::newRow("-4: no field written, the message")
        << "-4" << empty << QStringList({kCannotCompute});
    QTest::newRow("a negative number below the tolerance")
        << "-1e-18" << empty << QStringList({kCannotCompute});
}

void MainWindowTest::runCommand() {
    QFETCH(QString, x);
    QFETCH(QStringList, results);
    QFETCH(QStringList, messages);

    Run(x);

    QCOMPARE(Results(), results);
    QStringList shown;
    // The const view keeps the loop from detaching, and so copying, the list of boxes.
    for (const TMessageBox &box : std::as_const(window_->boxes)) {
        QCOMPARE(box.kind, TMessageKind::Information);
        QCOMPARE(box.title, Application->Title());
        shown.append(box.text);
    }
    QCOMPARE(shown, messages);
    // Checked after each row, so a run that left the floating-point unit in another state fails
    // where it happened and not in a later test.
    QVERIFY(FloatingPointUnitIsReady());
}

void MainWindowTest::commaSeparator_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("0,25") << "0,25" << QStringList({"6", "0,5", "0,5", "0"});
    QTest::newRow("14") << "14"
                        << QStringList({"7", "3,74165738677394", "3,74165738677394",
                                        "-2,16840434497101E-19"});
    QTest::newRow("a lone comma is 0") << "," << QStringList({"0", "0", "0", "0"});
    // With the comma in force the full stop isn't accepted as well, just as 0,25 is refused under
    // the C settings.
    QTest::newRow("0.25 is not a number") << "0.25" << QStringList({"", "", "", ""});
}

void MainWindowTest::commaSeparator() {
    QFETCH(QString, x);
    QFETCH(QStringList, results);

    // Announced while the window is already open, so the form has to take up the new separator
    // without being created again.
    AnnounceRegionalSettings("de_DE.UTF-8");
    Run(x);
    QCOMPARE(Results(), results);
    QVERIFY(window_->boxes.isEmpty());
}

void MainWindowTest::separatorChangeWhileRunning() {
    const QStringList half = {"6", "0.5", "0.5", "0"};
    const QStringList halfWithComma = {"6", "0,5", "0,5", "0"};
    const QStringList empty = {"", "", "", ""};

    Run(QStringLiteral("0.25"));
    QCOMPARE(Results(), half);

    // The settings are read when a change is announced, not at every run.
    SetUserLocale("ru_RU.UTF-8");
    Run(QStringLiteral("0.25"));
    QCOMPARE(Results(), half);

    // The same locale as before, now announced. 0.25 stops being a number and 0,25 becomes one, so
    // both reading and writing follow the change.
    AnnounceRegionalSettings("ru_RU.UTF-8");
    Run(QStringLiteral("0.25"));
    QCOMPARE(Results(), empty);
    Run(QStringLiteral("0,25"));
    QCOMPARE(Results(), halfWithComma);

    // Back to a locale with a full stop, to show that the change works in both directions within
    // one window.
    AnnounceRegionalSettings("en_GB.UTF-8");
    Run(QStringLiteral("0.25"));
    QCOMPARE(Results(), half);
}

void MainWindowTest::keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");

    QTest::newRow("Return in EdX starts nothing") << "EdX" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter in EdX starts nothing") << "EdX" << int(Qt::Key_Enter) << false;
    QTest::newRow("Space on the focused button runs") << "Button1" << int(Qt::Key_Space) << true;
    QTest::newRow("Return on the focused button runs") << "Button1" << int(Qt::Key_Return) << true;
}

void MainWindowTest::keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, runs);

    auto *target = form()->findChild<QWidget *>(focus);
    target->setFocus(Qt::TabFocusReason);
    // If the focus had not moved, the rows that expect no run could pass for the wrong reason.
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    // X still holds its starting 4, so a run shows up as the results of 4, and four empty fields
    // mean that nothing ran.
    QCOMPARE(Results(), runs ? QStringList({"6", "2", "2", "0"}) : QStringList({"", "", "", ""}));
}

void MainWindowTest::textTypedIntoResultFieldIsReplaced_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("X is read") << "4" << QStringList({"6", "2", "2", "0"});
    QTest::newRow("X is not a number") << "x" << QStringList({"", "", "", ""});
    // A negative X writes no result, yet the old texts have to go, or they would pass for the
    // results of this X.
    QTest::newRow("X is negative") << "-4" << QStringList({"", "", "", ""});
}

void MainWindowTest::textTypedIntoResultFieldIsReplaced() {
    QFETCH(QString, x);
    QFETCH(QStringList, results);

    for (QLineEdit *field : {form()->EdCT, form()->EdSqrt, form()->EdMath, form()->EdAE})
        EnterText(field, QStringLiteral("typed"));
    // Makes sure the typed text is really there before the run is expected to replace it.
    QCOMPARE(Results(), QStringList({"typed", "typed", "typed", "typed"}));

    Run(x);
    QCOMPARE(Results(), results);
}

void MainWindowTest::pictureStep_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("boxes");
    // Tells whether at least one pixel differs from silver after the run. Rectangles can be
    // counted and still leave no mark.
    QTest::addColumn<bool>("marked");

    QTest::newRow("four: six rectangles") << "4"
                                          << "6" << 0 << true;
    QTest::newRow("sides at rest above 16384") << "20000"
                                               << "13" << 0 << true;
    // Before rounding, width times height is 513 * 513 / X, so with so large an X one side always
    // rounds to 0 pixels and no rectangle has an area.
    QTest::newRow("largest Extended: rectangles too thin to show") << "1.18973149535723176502e4932"
                                                                   << "8198" << 0 << false;
    // Below 1 the scale is 513, so the width starts at 513 * 1e-17 and never reaches half a pixel.
    QTest::newRow("tolerance: zero-wide rectangles") << "1e-17"
                                                     << "32" << 0 << false;
    QTest::newRow("one: no rectangle") << "1"
                                       << "0" << 0 << false;
    QTest::newRow("negative: silver square after the message") << "-4"
                                                               << "" << 1 << false;
}

// Every text that reads as a number ends with the picture, after the message box if there was
// one, with one rectangle for each iteration shown.
void MainWindowTest::pictureStep() {
    QFETCH(QString, x);
    QFETCH(QString, count);
    QFETCH(int, boxes);
    QFETCH(bool, marked);

    QCOMPARE(form()->Image1->Picture(), nullptr);
    QCOMPARE(form()->Image1->width(), 521);
    const std::uint64_t before = RandSeed();
    Run(x);
    QCOMPARE(form()->EdCT->text(), count);
    QCOMPARE(window_->boxes.size(), boxes);

    const TBitmap *picture = form()->Image1->Picture();
    // Ends the test here if no picture was made, as the lines below use the pointer.
    QVERIFY(picture != nullptr);
    QCOMPARE(form()->Image1->size(), QSize(513, 513));
    QCOMPARE(QSize(picture->Width(), picture->Height()), QSize(513, 513));
    // The side the command line's step table is worked out for.
    QCOMPARE(form()->Image1->width(), MainPictureSide);
    // A rectangle takes three random numbers for its colour, so the seed tells how many were
    // issued even where none can be seen: 18 draws for X = 4 mean 6.
    const int rectangles = DrawsBetween(before, RandSeed()) / 3;
    // The count field is empty for a negative X, which has to match a run without rectangles.
    QCOMPARE(rectangles, count.isEmpty() ? 0 : count.toInt());
    QCOMPARE(!AllSilver(picture->Image()), marked);
}

// While the message box is open the picture still shows the previous run; the silver square of a
// negative X comes only once the box is closed.
void MainWindowTest::negativeXDrawsThePictureAfterTheBoxCloses() {
    Run(QStringLiteral("4"));
    QVERIFY(!AllSilver(form()->Image1->Picture()->Image()));
    // A deep copy, since the next run draws over the bitmap that this image belongs to.
    const QImage four = form()->Image1->Picture()->Image().copy();

    QList<QImage> pictureWhileBoxOpen;
    // Takes the place of the recording handler, so it has to add the box to window_->boxes itself.
    // It is called in the middle of the run, which lets it copy the picture as it stands while the
    // box would be open.
    SetMessageBoxHandler([this, &pictureWhileBoxOpen](const TMessageBox &box) {
        window_->boxes.append(box);
        pictureWhileBoxOpen.append(form()->Image1->Picture()->Image().copy());
    });
    Run(QStringLiteral("-4"));

    QCOMPARE(window_->boxes.size(), 1);
    QCOMPARE(pictureWhileBoxOpen.size(), 1);
    QCOMPARE(pictureWhileBoxOpen.front(), four);
    QVERIFY(AllSilver(form()->Image1->Picture()->Image()));
}

void MainWindowTest::textThatIsNotANumberKeepsThePicture() {
    Run(QStringLiteral("4"));
    const QImage drawn = form()->Image1->Picture()->Image().copy();
    // Taken after the run of 4 and compared after the loop: refused texts must not use up random
    // numbers, or the colours of the next run would change.
    const std::uint64_t seed = RandSeed();
    // 1,5 belongs here because the C settings are in force; with a comma as separator it would be
    // a number.
    for (const char *text : {"abc", "", "1e4933", "1,5"}) {
        Run(QString::fromLatin1(text));
        QCOMPARE(Results(), QStringList({"", "", "", ""}));
        QCOMPARE(form()->Image1->Picture()->Image(), drawn);
    }
    QCOMPARE(RandSeed(), seed);
}

void MainWindowTest::exceptionLeavingHandler_data() {
    QTest::addColumn<TThrown>("thrown");
    QTest::addColumn<QString>("text");

    QTest::newRow("floating-point error")
        << TThrown::FloatingPointError << "Invalid floating point operation.";
    // The full stop must not be doubled: the box shows the message exactly as it was thrown.
    QTest::newRow("message already ending in a full stop")
        << TThrown::MessageWithFullStop << "Out of paper.";
    QTest::newRow("not a standard exception") << TThrown::NotAStdException << "Unknown exception.";
}

void MainWindowTest::exceptionLeavingHandler() {
    QFETCH(TThrown, thrown);
    QFETCH(QString, text);

    // A handler after the run command that throws once the run is over.
    TThrowingHandler handler{thrown};
    const QMetaObject::Connection thrower = BindAfterRunCommand(form(), handler);
    Run(QStringLiteral("4"));
    // From here on the button has the form's own handler alone, so the run of 2 below can finish
    // without an exception.
    disconnect(thrower);

    QCOMPARE(window_->boxes.size(), 1);
    QCOMPARE(window_->boxes.front().kind, TMessageKind::Error);
    QCOMPARE(window_->boxes.front().title, Application->Title());
    QCOMPARE(window_->boxes.front().text, text);
    // The run was complete before the exception came, so its results stay in the fields.
    QCOMPARE(Results(), QStringList({"6", "2", "2", "0"}));

    // The window goes on: the button is up again, typing and the next run work.
    QVERIFY(!form()->Button1->isDown());
    Run(QStringLiteral("2"));
    QCOMPARE(Results(), QStringList({"5", "1.4142135623731", "1.4142135623731", "0"}));
    // Still the one box of the first run: the second added none.
    QCOMPARE(window_->boxes.size(), 1);
}

void MainWindowTest::realBoxClosesByKeyAndCopiesItsText_data() {
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<QString>("text");

    QTest::newRow("message box, closed with Return")
        << false << int(Qt::Key_Return) << kCannotCompute;
    QTest::newRow("error box, closed with Escape")
        << true << int(Qt::Key_Escape) << "Invalid floating point operation.";
}

void MainWindowTest::realBoxClosesByKeyAndCopiesItsText() {
    QFETCH(bool, errorBox);
    QFETCH(int, closingKey);
    QFETCH(QString, text);

    // Replaces the recorder by the function that shows a real box, so Run doesn't return until
    // that box is closed.
    SetMessageBoxHandler(ShowModalMessageBox);
    // Leaves nothing from earlier that could be taken for the text copied from the box.
    QGuiApplication::clipboard()->clear();

    // Keeps what the watcher saw, because the box is gone by the time Run returns. The checks come
    // after that, as a failed QVERIFY inside the lambda would leave the lambda and not the test.
    struct Seen {
        QString title, text, copied;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        bool acted = false;
        bool closedByKey = false;
    } seen;
    // The keys go to the box's own focus widget, and only once the box is the active window: a
    // key that reached the main window instead would start another run behind the box. After
    // acting, the watcher stays on as a guard and closes any box still open, so that a failure
    // ends the test instead of hanging it.
    QDeadlineTimer activationDeadline(30000);
    // Its ticks arrive through the event loop of the open box, the one place where code of this
    // test can act while Run is waiting.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, &watcher, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (seen.acted || (box != nullptr && activationDeadline.hasExpired())) {
            seen.acted = true;
            if (box != nullptr)
                box->done(0);
            return;
        }
        // Not up or not active yet: do nothing and look again at the next tick, 10 ms later.
        if (box == nullptr || !box->isActiveWindow())
            return;
        // Set before the keys are sent, so they go out once; a later tick does no more than close
        // a box that is still there.
        seen.acted = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->buttons().size();
        // A box without a focus widget gets the keys itself.
        QWidget *const keys = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
        seen.copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(keys, Qt::Key(closingKey));
        seen.closedByKey = !box->isVisible();
    });
    watcher.start(10);

    TThrowingHandler handler{TThrown::FloatingPointError};
    // Without the throwing handler the connection is an empty one, for which disconnect below just
    // returns false.
    const QMetaObject::Connection thrower =
        errorBox ? BindAfterRunCommand(form(), handler) : QMetaObject::Connection();
    // The two kinds of box have different sources: -4 makes the run command show its message,
    // while 4 runs to the end and the bound handler then throws.
    Run(errorBox ? QStringLiteral("4") : QStringLiteral("-4"));
    disconnect(thrower);
    watcher.stop();

    // Fails if no box ever came up. One that was closed by the deadline also sets acted, but
    // leaves the title empty, so the title check below fails instead.
    QVERIFY(seen.acted);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(seen.title, Application->Title());
    QCOMPARE(seen.text, text);
    // The plain message has no icon, while an exception comes with the critical one.
    QCOMPARE(seen.icon, errorBox ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, qsizetype(1));
    QCOMPARE(seen.copied, text);
    QVERIFY(seen.closedByKey);
}

// Last: the application's own event loop ends the test program's state for good.
void MainWindowTest::runShowsMainWindowAndEndsWithZero() {
    // The fixture's form has to be gone before the application creates its own main form.
    window_.reset();
    QCOMPARE(Application->Title(), QStringLiteral("MainWindowTest"));

    Application->CreateForm(Form1);
    QVERIFY(Form1 != nullptr);
    QCOMPARE(Application->MainForm(), static_cast<QWidget *>(Form1));

    bool shown = false;
    // Fires once Run has started the event loop. By then the window must be visible, and closing
    // it is what lets Run return.
    QTimer::singleShot(0, Form1, [&shown] {
        shown = Form1->isVisible();
        Form1->close();
    });
    QObject guard;
    // If closing the window doesn't end the loop, this does after 30 seconds with code 1, so the
    // test fails instead of hanging. Tied to guard, the timer lapses when the test returns.
    QTimer::singleShot(30000, &guard, [] { QCoreApplication::exit(1); });
    QCOMPARE(Application->Run(), 0);
    QVERIFY(shown);
}

GEOMETRIC_ROOT_TEST_MAIN(MainWindowTest)

#include "MainWindowTest.moc"
