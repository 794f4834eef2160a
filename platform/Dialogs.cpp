#include "Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>

#include <utility>

namespace {

// Qt copies a message box's text on Ctrl+C on one platform only; this box does so everywhere.
class TCopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

TMessageBoxHandler &CurrentMessageBoxHandler() {
    static TMessageBoxHandler handler = ShowModalMessageBox;
    return handler;
}

void Show(TMessageKind kind, const QString &text) {
    // A copy, so that a handler that replaces itself while its box is open stays alive.
    const TMessageBoxHandler handler = CurrentMessageBoxHandler();
    handler(TMessageBox{kind, QGuiApplication::applicationDisplayName(), text});
}

} // namespace

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler) {
    return std::exchange(CurrentMessageBoxHandler(), std::move(handler));
}

void ShowModalMessageBox(const TMessageBox &box) {
    const QMessageBox::Icon icon =
        box.kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    TCopyableMessageBox dialog(icon, box.title, box.text, QMessageBox::Ok,
                               QApplication::activeWindow());
    dialog.setTextFormat(Qt::PlainText);
    dialog.setDefaultButton(QMessageBox::Ok);
    dialog.setEscapeButton(QMessageBox::Ok);
    dialog.exec();
}

void ShowMessage(const QString &text) {
    Show(TMessageKind::Information, text);
}

void ShowErrorBox(const QString &text) {
    Show(TMessageKind::Error, text);
}
