// The standard controls of the program's forms: edit box, label and push button, each a Qt
// widget with the behaviour the forms expect of it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A single-line edit box whose text has no length limit: Qt cuts a line edit's text at 32767
// characters unless told otherwise.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);
};

// A caption that sizes itself to its text; its position stays where the form put it.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText, which is not virtual, so that the form description's call through a
    // TLabel pointer resizes the label as well.
    void setText(const QString &text);
};

// A push button that is never a default button, so Enter in another control does not press it;
// Return or Enter press it while it has the focus itself, as Space does.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
