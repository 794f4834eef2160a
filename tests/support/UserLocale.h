// The user's regional settings as a test sets them, where the program reads them: the environment
// on Unix, the user's settings (as Control Panel's Region writes them) on Windows.
#pragma once

#include <QByteArray>

// Gives the user the decimal separator of the named locale ("de_DE.UTF-8": a comma; "C": a full
// stop). The program reads it when it reads its regional settings again, not before.
void SetUserLocale(const QByteArray &localeName);
