#include "RegionalSettings.h"

#include "numbers/NumberText.h"

#include <QByteArray>
#include <QLocale>

#ifdef _WIN32
#include <windows.h>

#include <iterator>
#endif

namespace {

QString &CurrentSeparator() {
    static QString separator = QStringLiteral(".");
    return separator;
}

#ifdef _WIN32

// The separator the user chose in the system's regional settings (or their region's own), as the
// system keeps it for every program. An empty text where it cannot be read.
QString UserDecimalSeparator() {
    wchar_t separator[8]; // the system allows at most three characters
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    return length > 1 ? QString::fromWCharArray(separator, length - 1) : QString();
}

#else

QString NumericLocaleName() {
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return QString::fromLocal8Bit(name);
    }
    return QStringLiteral("C");
}

// Qt's own system locale reads the environment once and keeps it for the life of the process on
// Unix, so a change announced later would go unseen: the name is looked up here instead. QLocale
// knows every locale's separator from its own data, whether or not the C library has that locale
// installed; names it does not know, and C and POSIX, give the full stop.
QString UserDecimalSeparator() {
    return QLocale(NumericLocaleName()).decimalPoint();
}

#endif

} // namespace

void ReadRegionalSettings() {
    const QString separator = UserDecimalSeparator();
    CurrentSeparator() = separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString DecimalSeparator() {
    return CurrentSeparator();
}

bool TryStrToFloat(const QString &text, Extended &value) {
    return TryStrToFloat(text.toStdString(), value, CurrentSeparator().toStdString());
}

QString FloatToStr(Extended value) {
    return QString::fromStdString(FloatToStr(value, CurrentSeparator().toStdString()));
}

QString WithDecimalSeparator(std::string_view text) {
    return QString::fromStdString(WithSeparator(text, CurrentSeparator().toStdString()));
}

QString IntToStr(std::int32_t value) {
    return QString::fromStdString(IntToStr(std::int64_t{value}));
}
