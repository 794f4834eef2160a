// The window as assistive technology reads it: a frame with named fields, a named button and a
// named picture whose description tells, after each run, what the run drew; each run's outcome
// announced as a notification that appears.
#include "mainwindow/Unit1.h"
#include "picture/PictureDescription.h"
#include "platform/Announcement.h"
#include "platform/Application.h"
#include "platform/Plural.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

// Qt Test calls the private slots by name: init and cleanup around every row of data, and each
// function ending in _data just to fill the table its namesake fetches from. The column names
// there must match the QFETCH variables.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void russianPlural_data();
    void russianPlural();
    void sizeText();
    void pictureDescription_data();
    void pictureDescription();
    void rolesAndNames_data();
    void rolesAndNames();
    void descriptionAfterRun_data();
    void descriptionAfterRun();
    void textThatIsNotANumberKeepsTheDescription();
    void outcomeAfterRun_data();
    void outcomeAfterRun();
    void announcementsInQuickSuccessionKeepTheirTexts();

private:
    void Run(const QString &x) { window_->Run(x); }
    QString PictureDescriptionShown() const;
    TForm1 *form() const { return window_->Form(); }

    std::unique_ptr<TWindowFixture> window_;
};

// A new window for each row, so no description or notification of one run can reach the next. When
// a QVERIFY fails here, Qt Test skips the test function for that row.
void AccessibilityTest::init() {
    window_ = std::make_unique<TWindowFixture>();
    QVERIFY(window_->Show());
}

// Called after a failed row as well, so the old window is gone before init makes another.
void AccessibilityTest::cleanup() {
    window_.reset();
}

// Asks the accessibility layer, not the widget, so it sees what a screen reader would. A missing
// interface gives a text of its own: an empty string would pass for the description of a window
// that has not run yet.
QString AccessibilityTest::PictureDescriptionShown() const {
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(form()->Image1);
    return picture == nullptr ? QStringLiteral("(no interface)")
                              : picture->text(QAccessible::Description);
}

// The last two digits decide first: 11 to 14 take the many form. Otherwise a last digit of 1 takes
// the first form, 2 to 4 the second, the rest the third. So 101 is "one", but 111, whose last two
// digits are 11, is "many".
void AccessibilityTest::russianPlural_data() {
    QTest::addColumn<long long>("count");
    QTest::addColumn<QString>("word");

    const QString one = QStringLiteral("прямоугольник");
    const QString few = QStringLiteral("прямоугольника");
    const QString many = QStringLiteral("прямоугольников");
    QTest::newRow("0 takes the many form") << 0LL << many;
    QTest::newRow("1") << 1LL << one;
    QTest::newRow("2") << 2LL << few;
    QTest::newRow("4") << 4LL << few;
    QTest::newRow("5") << 5LL << many;
    QTest::newRow("11: the teens take the many form") << 11LL << many;
    QTest::newRow("12") << 12LL << many;
    QTest::newRow("14") << 14LL << many;
    QTest::newRow("21 ends in 1") << 21LL << one;
    QTest::newRow("22") << 22LL << few;
    QTest::newRow("100") << 100LL << many;
    QTest::newRow("101") << 101LL << one;
    QTest::newRow("111: a teen after the hundred") << 111LL << many;
    QTest::newRow("112") << 112LL << many;
    QTest::newRow("8197, the largest run") << 8197LL << many;
    QTest::newRow("8198") << 8198LL << many;
    QTest::newRow("1002") << 1002LL << few;
}

void AccessibilityTest::russianPlural() {
    QFETCH(long long, count);
    QFETCH(QString, word);
    QCOMPARE(RussianPlural(count, QStringLiteral("прямоугольник"), QStringLiteral("прямоугольника"),
                           QStringLiteral("прямоугольников")),
             word);
}

// Width comes first, and a side of zero is still written out as 0.
void AccessibilityTest::sizeText() {
    QCOMPARE(SizeText(513, 128), QStringLiteral("513 × 128"));
    QCOMPARE(SizeText(0, 257), QStringLiteral("0 × 257"));
}

// The sizes are those of the first and the last rectangle, not the smallest and the largest: in
// the row of three the height grows from 51 to 164. With no rectangle the sizes are left invalid
// and the text mentions none.
void AccessibilityTest::pictureDescription_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("last");
    QTest::addColumn<QString>("text");

    QTest::newRow("none: the grey square")
        << 0 << QSize() << QSize() << "серый квадрат без прямоугольников";
    QTest::newRow("one: its size alone")
        << 1 << QSize(513, 256) << QSize(513, 256) << "1 прямоугольник, 513 × 256";
    QTest::newRow("three") << 3 << QSize(513, 51) << QSize(160, 164)
                           << "3 прямоугольника, от 513 × 51 до 160 × 164";
    QTest::newRow("six, as for 4") << 6 << QSize(513, 128) << QSize(256, 257)
                                   << "6 прямоугольников, от 513 × 128 до 256 × 257";
    // 21 takes the singular noun yet still gets the range from first to last: the wording of the
    // sizes depends on the count itself, not on the form of the noun.
    QTest::newRow("twenty-one") << 21 << QSize(0, 513) << QSize(1, 1)
                                << "21 прямоугольник, от 0 × 513 до 1 × 1";
}

void AccessibilityTest::pictureDescription() {
    QFETCH(int, count);
    QFETCH(QSize, first);
    QFETCH(QSize, last);
    QFETCH(QString, text);
    QCOMPARE(PictureDescription({count, first, last}), text);
}

// An empty control name stands for the window itself. Roles go through the table as int, and the
// test casts the role it reads in the same way.
void AccessibilityTest::rolesAndNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    // The leading space belongs to the expected name, since the strings are compared whole.
    QTest::newRow("the window is a frame, not a client area")
        << "" << int(QAccessible::Window) << " Вычисление корня с помощью геометрических иттераций";
    QTest::newRow("EdX") << "EdX" << int(QAccessible::EditableText) << "X";
    QTest::newRow("EdSqrt") << "EdSqrt" << int(QAccessible::EditableText) << "Quadrel ( X )";
    QTest::newRow("EdCT") << "EdCT" << int(QAccessible::EditableText) << "Количество иттераций";
    QTest::newRow("EdMath") << "EdMath" << int(QAccessible::EditableText) << "Math.Sqrt";
    QTest::newRow("EdAE") << "EdAE" << int(QAccessible::EditableText) << "AbsError";
    QTest::newRow("Button1") << "Button1" << int(QAccessible::PushButton) << "Выполнить";
    QTest::newRow("Image1 is a picture")
        << "Image1" << int(QAccessible::Graphic) << "Рисунок итераций";
}

void AccessibilityTest::rolesAndNames() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    // findChild searches only below the form and so would never return the form itself; the
    // controls are found by their object names.
    QObject *object =
        control.isEmpty() ? static_cast<QObject *>(form()) : form()->findChild<QWidget *>(control);
    QVERIFY(object != nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    QVERIFY(accessible != nullptr);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Each control must sit directly under the window in the accessible tree, with no container
    // between them for a screen reader to step through.
    if (!control.isEmpty())
        QCOMPARE(accessible->parent()->object(), form());
}

void AccessibilityTest::descriptionAfterRun_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("description");

    QTest::newRow("4: six rectangles") << "4"
                                       << "6 прямоугольников, от 513 × 128 до 256 × 257";
    // The first rectangle is 128 × 513 where the run of 4 has 513 × 128: the sides change places,
    // while the count and the last size stay the same.
    QTest::newRow("0.25: the first rectangle turned, the same square")
        << "0.25"
        << "6 прямоугольников, от 128 × 513 до 256 × 257";
    QTest::newRow("1: no iteration, no rectangle") << "1"
                                                   << "серый квадрат без прямоугольников";
    QTest::newRow("1e-17: rectangles too narrow to show") << "1e-17"
                                                          << "серый квадрат без прямоугольников";
    QTest::newRow("-4: the grey square after the message") << "-4"
                                                           << "серый квадрат без прямоугольников";
}

void AccessibilityTest::descriptionAfterRun() {
    QFETCH(QString, x);
    QFETCH(QString, description);

    // Nothing is described before the first run, so the text compared below can only come from
    // this one.
    QCOMPARE(PictureDescriptionShown(), QString());
    Run(x);
    QCOMPARE(PictureDescriptionShown(), description);
}

// Three runs in one window: a number, a text that is not one, and a number again. The middle run
// must leave the description alone, and the last must still be able to replace it.
void AccessibilityTest::textThatIsNotANumberKeepsTheDescription() {
    Run(QStringLiteral("4"));
    const QString four = PictureDescriptionShown();
    // Without this check the comparison with the kept text could pass on two empty strings or two
    // missing interfaces.
    QVERIFY(four.startsWith(QStringLiteral("6 ")));
    Run(QStringLiteral("четыре"));
    // The count field is empty after the unread X, while the description stays: the two do not go
    // together.
    QCOMPARE(form()->EdCT->text(), QString());
    QCOMPARE(PictureDescriptionShown(), four);
    Run(QStringLiteral("1"));
    QCOMPARE(PictureDescriptionShown(), QStringLiteral("серый квадрат без прямоугольников"));
}

// A successful run gives the step count with its noun and then the root; a failed one gives only a
// message, with no count.
void AccessibilityTest::outcomeAfterRun_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("2: steps and the root") << "2"
                                           << "5 шагов, корень 1.4142135623731";
    QTest::newRow("4: a whole root") << "4"
                                     << "6 шагов, корень 2";
    QTest::newRow("1: no step") << "1"
                                << "0 шагов, корень 1";
    // 503 ends in 3 and its last two digits, 03, are not a teen, so the noun takes the form for 2
    // to 4, unlike 5, 6 and 0 in the rows above.
    QTest::newRow("1e300: many steps, the plural of 503") << "1e300"
                                                          << "503 шага, корень 1E150";
    QTest::newRow("-4: the failure the box tells") << "-4"
                                                   << "Не могу вычислить корень";
    QTest::newRow("not a number") << "четыре"
                                  << "X не прочитано: это не число";
}

// The button keeps the focus and its description is the outcome; a notification with the outcome
// appears in the window at each run, the same outcome twice included, so a screen reader speaks
// it. The notification takes no room and never the focus.
void AccessibilityTest::outcomeAfterRun() {
    QFETCH(QString, x);
    QFETCH(QString, outcome);

    {
        // The recorder has to exist before the first run to catch its notification, and the block
        // ends its life before the checks that follow.
        const TNotificationRecorder notifications;
        Run(x);
        Run(x);
        // Two equal entries are required: an announcement skipped because its text had not changed
        // would leave one.
        QCOMPARE(notifications.Shown(), QStringList({outcome, outcome}));
    }

    QCOMPARE(QApplication::focusWidget(), form()->Button1);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form()->Button1);
    QVERIFY(button != nullptr);
    // The outcome goes into the description alone; the name and the visible caption must remain
    // the button's own, or the user would no longer hear what it does.
    QCOMPARE(button->text(QAccessible::Description), outcome);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Выполнить"));
    QCOMPARE(form()->Button1->text(), QStringLiteral("Выполнить"));

    // Each outcome a notification of its own, the last alone shown; a few kept, not every one.
    const QList<TAnnouncement *> announcements = form()->findChildren<TAnnouncement *>();
    // Also guards the calls to back() below, which need a list that is not empty.
    QVERIFY(!announcements.isEmpty());
    // Only an upper bound, as two runs need not fill the list; the exact number is checked in the
    // test of quick succession.
    QVERIFY(announcements.size() <= kKeptAnnouncements);
    for (const TAnnouncement *announcement : announcements) {
        // Relies on findChildren listing siblings in the order they were added, so the last is the
        // newest. It must count as visible although its geometry is empty.
        QCOMPARE(announcement->isVisible(), announcement == announcements.back());
        QVERIFY(announcement->geometry().isEmpty());
        QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(announcements.back())->text(QAccessible::Name),
             outcome);
}

// Announcements one right after the other, as "playing begun" and "playing ended" come for a short
// run at the fastest pace: a screen reader that comes to the first event only after the second
// still reads the first text from the first notification. The last few are kept, the last alone
// shown.
void AccessibilityTest::announcementsInQuickSuccessionKeepTheirTexts() {
    // Reads the names when called, not when the events came, which is how a late screen reader
    // meets them. The order is oldest first.
    const auto names = [this] {
        QStringList texts;
        for (TAnnouncement *announcement : form()->findChildren<TAnnouncement *>())
            texts.append(
                QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name));
        return texts;
    };
    const TNotificationRecorder notifications;
    Announce(form()->Button1, QStringLiteral("Показ по шагам начат"));
    Announce(form()->Button1, QStringLiteral("Показ по шагам остановлен"));
    // One notification reused for both texts would fail here, as the first would already have been
    // overwritten by the second.
    QCOMPARE(names(), QStringList({"Показ по шагам начат", "Показ по шагам остановлен"}));

    QStringList all{"Показ по шагам начат", "Показ по шагам остановлен"};
    // Twice the kept number is enough to push out both opening texts and some of the numbered
    // ones. If 3 were kept, i would run from 0 to 5, making 8 texts in all, and "3", "4" and "5"
    // would remain.
    for (int i = 0; i < 2 * kKeptAnnouncements; ++i) {
        all.append(QString::number(i));
        Announce(form()->Button1, all.back());
    }
    // Every text must have been notified once and in order, those whose notifications are no
    // longer kept included.
    QCOMPARE(notifications.Shown(), all);
    // The test runs no event loop between the last announcement and this line, so the dropped
    // notifications must already have left the form; one merely waiting for deletion would still
    // be listed.
    QCOMPARE(names(), all.mid(all.size() - kKeptAnnouncements));
    const QList<TAnnouncement *> kept = form()->findChildren<TAnnouncement *>();
    for (const TAnnouncement *announcement : kept)
        QCOMPARE(announcement->isVisible(), announcement == kept.back());
}

GEOMETRIC_ROOT_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
