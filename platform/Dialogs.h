// The program's message boxes: the message box of ShowMessage and the error box of the default
// exception handling. Every box goes through one replaceable handler, so tests can record boxes
// instead of showing them.
#pragma once

#include <QString>

#include <functional>

enum class TMessageKind { Information, Error };

struct TMessageBox {
    TMessageKind kind;
    QString title;
    QString text;
};

using TMessageBoxHandler = std::function<void(const TMessageBox &)>;

// Puts `handler` in charge of every box from now on and returns the one it replaces.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);

// Shows a modal box with one OK button and waits until it is closed: Return or Escape closes it,
// Ctrl+C copies its text to the clipboard as plain text. The handler in charge at start.
void ShowModalMessageBox(const TMessageBox &box);

// The message box: titled with the application's title, the text, one OK button.
void ShowMessage(const QString &text);

// The error box: as the message box, with an error icon.
void ShowErrorBox(const QString &text);
