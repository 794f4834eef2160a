// The standard controls of the program's forms: edit box, label and push button, each a Qt
// widget with the behaviour the forms expect of it.
#pragma once

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QMenu;

// What a single-line box keeps of a pasted or dropped text: the text up to its first line break,
// CR or LF.
QString FirstLine(const QString &text);

// A single-line edit box whose text has no length limit: Qt cuts a line edit's text at 32767
// characters unless told otherwise. A pasted or dropped text is kept only up to its first line
// break, however it arrives (keys, context menu, middle button, drag and drop); Qt would keep
// the break inside the box, unseen. Text set by the program is kept whole.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    // Qt's standard context menu of the box, its Paste entry pasting the first line; owned by
    // the box.
    QMenu *CreateContextMenu();

    // Pastes the first line of the clipboard, or of the X11 selection, over the selected text.
    void PasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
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
