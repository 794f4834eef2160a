/*
 * Drives the main window for tests through simulated keys, clicks and events. The fixture swaps
 * the message box handler for one that records, then makes the form; Show must succeed before
 * input is sent, and Run enters a text and clicks the button, after which Results reads the
 * fields. Waits run the event loop and end after a time limit, so a missing window or menu gives
 * false.
 */
#include "WindowTesting.h"

#include "UserLocale.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

bool Typeable(const QString &text) {
    if (text.size() > 100)
        return false;
    // Cyrillic "два" fails here, as its letters lie above '~', and EnterText then sets it
    // directly.
    for (const QChar c : text)
        if (c < QLatin1Char(' ') || c > QLatin1Char('~'))
            return false;
    return true;
}

void EnterText(QLineEdit *field, const QString &text) {
    if (!Typeable(text) || !Typeable(field->text())) {
        field->setText(text);
        return;
    }
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text would send no key and leave the selected text in place.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

bool BecomesTheActiveWindow(QWidget *window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 30000);
}

QAction *TShownMenu::Entry(const QString &text) const {
    for (QAction *action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList TShownMenu::Texts() const {
    QStringList texts;
    for (const QAction *action : actions)
        texts.append(action->text());
    return texts;
}

TShownMenu ShowContextMenu(QWidget *widget, QPoint at) {
    TShownMenu shown;
    // Polled from inside the menu's own loop; after a generous time any popup is closed, so a
    // menu that never shows fails the test instead of hanging it.
    QTimer poll;
    poll.setInterval(10);
    const QDeadlineTimer deadline(30000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu != nullptr && menu->isVisible()) {
            shown.shown = true;
            // Only pointers are kept, so they are good no longer than the actions themselves.
            shown.actions = menu->actions();
            menu->close();
            poll.stop();
        } else if (deadline.hasExpired()) {
            if (QApplication::activePopupWidget() != nullptr)
                QApplication::activePopupWidget()->close();
            poll.stop();
        }
    });
    // Started before the event is sent, because sendEvent does not return while the menu runs its
    // own loop.
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // A menu shown without a loop of its own is still open here.
    if (!QTest::qWaitFor([&poll] { return !poll.isActive(); }, 30000))
        shown.shown = false;
    return shown;
}

void AnnounceRegionalSettings(const char *localeName) {
    SetUserLocale(localeName);
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::processEvents();
}

// The handler is in place before the form is made, so boxes raised by the form's constructor are
// recorded too.
TWindowFixture::TWindowFixture()
    : shownBoxes_(SetMessageBoxHandler([this](const TMessageBox &box) { boxes.append(box); })),
      form_(std::make_unique<TForm1>()) {}

TWindowFixture::~TWindowFixture() {
    // The form goes first, while its boxes are still recorded and the old handler is not yet back.
    form_.reset();
    SetMessageBoxHandler(shownBoxes_);
}

bool TWindowFixture::Show() {
    form_->show();
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
}

void TWindowFixture::Run(const QString &x) {
    EnterText(form_->EdX, x);
    // A mismatch returns from Run before the click, with the test marked as failed.
    QCOMPARE(form_->EdX->text(), x);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
}

QStringList TWindowFixture::Results() const {
    // Tests index this order: Results()[1] is the text of EdSqrt.
    return {form_->EdCT->text(), form_->EdSqrt->text(), form_->EdMath->text(), form_->EdAE->text()};
}
