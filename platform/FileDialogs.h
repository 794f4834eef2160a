// The program's file dialogs: the dialog that asks where to save a file. It goes through one
// replaceable handler, as the message boxes do, so tests answer it instead of a user.
#pragma once

#include <QString>

#include <functional>

// What the save dialog asks.
struct TSaveDialog {
    QString title;
    QString filter;        // the file types offered, "Рисунок PNG (*.png)"
    QString defaultSuffix; // added to a name typed without one
    QString suggestedName;
};

// The path chosen, or empty when the user cancelled.
using TSaveDialogHandler = std::function<QString(const TSaveDialog &)>;

// Puts `handler` in charge of every save dialog from now on and returns the one it replaces.
TSaveDialogHandler SetSaveDialogHandler(TSaveDialogHandler handler);

// The toolkit's modal save dialog over the active window, asking before it replaces a file. The
// handler in charge at start.
QString ShowModalSaveDialog(const TSaveDialog &dialog);

// Asks through the handler in charge.
QString AskSaveFileName(const TSaveDialog &dialog);
