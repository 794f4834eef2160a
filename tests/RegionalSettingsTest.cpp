// The decimal separator of the user's regional settings: which variable names the locale, and
// that a change announced to the running program is read.
#include "platform/RegionalSettings.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace {

// A null value removes the variable, while an empty but non-null one such as QByteArray("") sets
// it to nothing; the table below needs both states.
void SetVariable(const char *name, const QByteArray &value) {
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// The event must come from new, since postEvent takes ownership of it. It is only queued there;
// processEvents delivers it before this returns, so callers can compare straight afterwards.
void Announce() {
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::processEvents();
}

} // namespace

class RegionalSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void separatorOfTheNamedLocale_data();
    void separatorOfTheNamedLocale();
    void readAgainOnlyWhenAnnounced();
    void numberTextsUseTheSeparator_data();
    void numberTextsUseTheSeparator();
};

// Qt Test runs this after every data row, passed or failed. LC_NUMERIC and LANG keep the row's
// values, but LC_ALL outranks both, so "C" alone brings the full stop back.
void RegionalSettingsTest::cleanup() {
    qputenv("LC_ALL", "C");
    Announce();
}

void RegionalSettingsTest::separatorOfTheNamedLocale_data() {
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("numeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("separator");

    // Default-constructed and therefore null, which SetVariable turns into an unset variable.
    const QByteArray unset;
    QTest::newRow("none set: full stop") << unset << unset << unset << ".";
    QTest::newRow("LANG alone") << unset << unset << QByteArray("de_DE.UTF-8") << ",";
    QTest::newRow("LC_NUMERIC before LANG")
        << unset << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8") << ".";
    // In the precedence rows the outranked variable names a locale with the other separator, so
    // reading the wrong one fails: here ru_RU gives a comma, en_US a full stop.
    QTest::newRow("LC_ALL before LC_NUMERIC")
        << QByteArray("ru_RU.UTF-8") << QByteArray("en_US.UTF-8") << unset << ",";
    QTest::newRow("an empty LC_ALL is passed over")
        << QByteArray("") << QByteArray("fr_FR.UTF-8") << QByteArray("en_US.UTF-8") << ",";
    QTest::newRow("C") << unset << unset << QByteArray("C.UTF-8") << ".";
    QTest::newRow("POSIX") << QByteArray("POSIX") << unset << QByteArray("de_DE.UTF-8") << ".";
    QTest::newRow("an unknown name: full stop") << unset << unset << QByteArray("xx_YY") << ".";
    QTest::newRow("a modifier in the name") << unset << unset << QByteArray("de_DE@euro") << ",";
    // German alone would give a comma; Switzerland makes it a full stop.
    QTest::newRow("by country, not by language")
        << unset << unset << QByteArray("de_CH.UTF-8") << ".";
    QTest::newRow("a separator beyond ASCII")
        << unset << unset << QByteArray("ar_EG.UTF-8") << QString(QChar(0x066B));
}

void RegionalSettingsTest::separatorOfTheNamedLocale() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, numeric);
    QFETCH(QByteArray, lang);
    QFETCH(QString, separator);

    // All three are set or removed for each row, because the environment outlives a row.
    SetVariable("LC_ALL", all);
    SetVariable("LC_NUMERIC", numeric);
    SetVariable("LANG", lang);
    ReadRegionalSettings();
    QCOMPARE(DecimalSeparator(), separator);
}

// The opening comparison relies on the "C" state that cleanup leaves after the preceding test.
void RegionalSettingsTest::readAgainOnlyWhenAnnounced() {
    QCOMPARE(DecimalSeparator(), QStringLiteral("."));
    qputenv("LC_ALL", "de_DE.UTF-8");
    // Running the event loop without a LocaleChange event must leave the old separator in force,
    // although LC_ALL already names de_DE.
    QCoreApplication::processEvents();
    QCOMPARE(DecimalSeparator(), QStringLiteral("."));
    Announce();
    QCOMPARE(DecimalSeparator(), QStringLiteral(","));
}

void RegionalSettingsTest::numberTextsUseTheSeparator_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("full stop") << QByteArray("C") << "0.25"
                               << "0.25";
    QTest::newRow("comma") << QByteArray("de_DE.UTF-8") << "0,25"
                           << "0,25";
    // Only the separator is Arabic; the digits stay ASCII in both directions.
    const QString arabic = QStringLiteral("0") + QChar(0x066B) + QStringLiteral("25");
    QTest::newRow("Arabic decimal separator") << QByteArray("ar_EG.UTF-8") << arabic << arabic;
}

void RegionalSettingsTest::numberTextsUseTheSeparator() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QString, written);

    qputenv("LC_ALL", locale);
    Announce();
    Extended value = 0;
    QVERIFY(TryStrToFloat(text, value));
    // Exact comparison works because 0.25 is a power of two, held without rounding.
    QVERIFY(value == 0.25L);
    QCOMPARE(FloatToStr(value), written);
}

GEOMETRIC_ROOT_TEST_MAIN(RegionalSettingsTest)

#include "RegionalSettingsTest.moc"
