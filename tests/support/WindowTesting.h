// The main window as the window tests meet it: opened and active, its message boxes recorded
// instead of shown, and texts entered into its fields as a user enters them.
#pragma once

#include "mainwindow/Unit1.h"
#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLineEdit;
class QPoint;
class QWidget;

// A short text of printable ASCII characters, which keys can type.
bool Typeable(const QString &text);

// Selects the field's text and types over it. A text keys cannot type is set instead, and so is
// any text in place of one keys could not have typed: deleting a long text by keys would leave
// Qt's undo history of it behind.
void EnterText(QLineEdit *field, const QString &text);

// Waits until `window` itself is the active window (a window over another counts as active with
// its owner too); false if it never becomes so within a generous time.
[[nodiscard]] bool BecomesTheActiveWindow(QWidget *window);

// A context menu as it was shown: whether it was, and its entries.
struct TShownMenu {
    bool shown = false;
    QList<QAction *> actions;

    // The entry with that text, or null.
    QAction *Entry(const QString &text) const;
    QStringList Texts() const;
};

// Opens `widget`'s context menu as a right click at `at` does, waits until it is shown, notes its
// entries and closes it again. A menu of a widget's actions runs its own event loop while shown,
// so it is read from inside that loop.
TShownMenu ShowContextMenu(QWidget *widget, QPoint at);

// Sets the regional settings and announces the change to the running program, as the system does.
void AnnounceRegionalSettings(const char *localeName);

// The main window while the fixture lives, with every box recorded in `boxes`.
class TWindowFixture {
public:
    TWindowFixture();
    ~TWindowFixture();
    TWindowFixture(const TWindowFixture &) = delete;
    TWindowFixture &operator=(const TWindowFixture &) = delete;

    // Shows the window and waits until it is the active window; false if it never became so.
    [[nodiscard]] bool Show();

    TForm1 *Form() const { return form_.get(); }
    TForm1 *operator->() const { return form_.get(); }

    // Enters the text into EdX and clicks Button1.
    void Run(const QString &x);

    // The four result fields: EdCT, EdSqrt, EdMath, EdAE.
    QStringList Results() const;

    QList<TMessageBox> boxes;

private:
    TMessageBoxHandler shownBoxes_;
    std::unique_ptr<TForm1> form_;
};
