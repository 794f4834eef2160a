#include "Controls.h"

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
