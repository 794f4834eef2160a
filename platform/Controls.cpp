#include "Controls.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

QString FirstLine(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
            return text.left(i);
    return text;
}

namespace {

bool HasLineBreak(const QString &text) {
    return FirstLine(text).size() != text.size();
}

// Ctrl+Shift+Insert is a paste key only in KDE's key scheme, which takes it from the selection.
QClipboard::Mode PasteKeyMode(const QKeyEvent *event) {
    const bool selectionKey = event->key() == Qt::Key_Insert &&
                              event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey ? QClipboard::Selection : QClipboard::Clipboard;
}

} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

// A text without a line break goes Qt's own way, so that undo steps stay as Qt makes them.
void TEdit::PasteFirstLine(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (mode == QClipboard::Clipboard && !HasLineBreak(pasted)) {
        paste();
        return;
    }
    const QString kept = FirstLine(pasted);
    if (!kept.isEmpty() || hasSelectedText())
        insert(kept);
}

QMenu *TEdit::CreateContextMenu() {
    QMenu *menu = createStandardContextMenu();
    // Qt gives the entries no names; the Paste entry is found by Qt's own caption for it.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteCaption)
            continue;
        // Whatever the way Qt connected the entry to its paste, it goes.
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { PasteFirstLine(); });
    }
    return menu;
}

void TEdit::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteFirstLine(PasteKeyMode(event));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the X11 selection where the press put the cursor, as Qt does.
void TEdit::mouseReleaseEvent(QMouseEvent *event) {
    const bool selectionPaste = event->button() == Qt::MiddleButton && !isReadOnly() &&
                                QGuiApplication::clipboard()->supportsSelection();
    if (selectionPaste && HasLineBreak(QGuiApplication::clipboard()->text(QClipboard::Selection))) {
        deselect();
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Qt's drop does the rest (where the text lands, a move within the box); it is handed the first
// line in place of the dropped text.
void TEdit::dropEvent(QDropEvent *event) {
    const QMimeData *dropped = event->mimeData();
    if (dropped == nullptr || !dropped->hasText() || !HasLineBreak(dropped->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(FirstLine(dropped->text()));
    QDropEvent trimmed(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                       event->modifiers(), event->type());
    trimmed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&trimmed);
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}

TLabel::TLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TLabel::setText(const QString &text) {
    QLabel::setText(text);
    adjustSize();
}

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent *event) {
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enterKey && plain) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

#include "moc_Controls.cpp"
