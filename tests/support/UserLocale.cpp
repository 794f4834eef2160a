#include "UserLocale.h"

#ifdef _WIN32
#include <QLocale>
#include <QString>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

void SetUserLocale(const QByteArray &localeName) {
#ifdef _WIN32
    // The user's own separator, as the system's settings store it for every program.
    const QString separator = QLocale(QString::fromLatin1(localeName)).decimalPoint();
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                   reinterpret_cast<const wchar_t *>(separator.utf16()));
#else
    qputenv("LC_ALL", localeName);
#endif
}
