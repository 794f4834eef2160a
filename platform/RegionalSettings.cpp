#include "RegionalSettings.h"

#include "NumberText.h"

#include <QByteArray>
#include <QLocale>

namespace {

QString &CurrentSeparator() {
    static QString separator = QStringLiteral(".");
    return separator;
}

QString NumericLocaleName() {
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return QString::fromLocal8Bit(name);
    }
    return QStringLiteral("C");
}

} // namespace

// Qt's own system locale reads the environment once and keeps it for the life of the process on
// Unix, so a change announced later would go unseen: the name is looked up here instead. QLocale
// knows every locale's separator from its own data, whether or not the C library has that locale
// installed; names it does not know, and C and POSIX, give the full stop.
void ReadRegionalSettings() {
    const QString separator = QLocale(NumericLocaleName()).decimalPoint();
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
