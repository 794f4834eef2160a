#include "Controls.h"

#include <QKeyEvent>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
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
