/*
 * Asks for a file name through a replaceable handler and saves to the path it returns. An empty
 * path means cancelled throughout, so SaveThroughDialog then stops without touching the disk or
 * showing a box.
 */
#include "FileDialogs.h"

#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QSaveFile>
#include <QStringList>

#include <utility>

namespace {

TSaveDialogHandler &CurrentSaveDialogHandler() {
    // Initialised on first use, so a handler can be set even while other files' statics are being
    // constructed.
    static TSaveDialogHandler handler = ShowModalSaveDialog;
    return handler;
}

} // namespace

TSaveDialogHandler SetSaveDialogHandler(TSaveDialogHandler handler) {
    return std::exchange(CurrentSaveDialogHandler(), std::move(handler));
}

QString ShowModalSaveDialog(const TSaveDialog &dialog) {
    QFileDialog files(QApplication::activeWindow(), dialog.title, dialog.suggestedName,
                      dialog.filter);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    files.setDefaultSuffix(dialog.defaultSuffix);
    if (files.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = files.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

QString AskSaveFileName(const TSaveDialog &dialog) {
    // A copy, so that a handler that replaces itself while its dialog is open stays alive.
    const TSaveDialogHandler handler = CurrentSaveDialogHandler();
    return handler(dialog);
}

bool SaveThroughDialog(const TSaveDialog &dialog, const QString &what, const TFileWriter &write) {
    const QString path = AskSaveFileName(dialog);
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    // Evaluated left to right: commit, which puts the new contents in place of the target, is
    // reached only when both the open and the write succeeded. A false from any of the three leads
    // to the error box.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit())
        return true;
    file.cancelWriting();
    ShowErrorBox(QStringLiteral("Не удалось сохранить %1 в файл «%2»: %3.")
                     .arg(what, path, file.errorString()));
    return false;
}
