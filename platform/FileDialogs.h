// The program's file dialogs: the dialog that asks where to save a file. It goes through one
// replaceable handler, as the message boxes do, so tests answer it instead of a user. And saving
// through it: the file written whole or reported.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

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

// Writes the file's contents into the device; false if that failed.
using TFileWriter = std::function<bool(QIODevice &file)>;

// Asks through the save dialog and writes the file chosen with `write`, beside it first and put
// in its place only when whole, so that a failure leaves any file there as it was. A failure is
// reported in the error box: "Не удалось сохранить <what> в файл «<path>»: <reason>." Returns
// whether a file was written; cancelling writes none and says nothing.
bool SaveThroughDialog(const TSaveDialog &dialog, const QString &what, const TFileWriter &write);
