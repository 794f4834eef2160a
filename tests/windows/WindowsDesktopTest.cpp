// The program on Windows' own platform (under Wine, in a Wine prefix of its own, since it changes
// the user's settings): the decimal separator of the user's regional settings, read at start-up
// and again when the system announces a change to every window (WM_SETTINGCHANGE with "intl"), as
// Control Panel's Region does after writing it; and the window with the fonts Qt picks there.
#include "platform/Application.h"
#include "platform/RegionalSettings.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTesting.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

constexpr char kSeparatorOption[] = "--write-separator-to";

// Writes the separator straight into the user's settings in the registry, where a fresh process
// reads it from (a running one keeps what it has read until the system announces a change).
void WriteSeparatorToRegistry(const wchar_t *separator) {
    HKEY key = nullptr;
    QCOMPARE(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_SET_VALUE, &key),
        ERROR_SUCCESS);
    const auto bytes = static_cast<DWORD>((std::wcslen(separator) + 1) * sizeof(wchar_t));
    QCOMPARE(RegSetValueExW(key, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE *>(separator),
                            bytes),
             ERROR_SUCCESS);
    RegCloseKey(key);
}

// As Control Panel does: the setting written for the user, then the change announced to every
// top-level window. `section` is the announcement's text (null for none).
void ChangeSeparatorAndAnnounce(const wchar_t *separator, const wchar_t *section) {
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    DWORD_PTR answer = 0;
    QVERIFY(SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                                reinterpret_cast<LPARAM>(section), SMTO_ABORTIFHUNG, 10000,
                                &answer) != 0);
}

} // namespace

class WindowsDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readAtStartUp_data();
    void readAtStartUp();
    void readAgainWhenTheSystemAnnouncesAChange();
    void otherAnnouncementsLeaveItAlone_data();
    void otherAnnouncementsLeaveItAlone();
    void nothingIsCut_data();
    void nothingIsCut();

private:
    std::unique_ptr<TWindowFixture> window_;
};

void WindowsDesktopTest::init() {
    window_ = std::make_unique<TWindowFixture>();
    QVERIFY(window_->Show());
}

void WindowsDesktopTest::cleanup() {
    window_.reset();
    WriteSeparatorToRegistry(L".");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
    ReadRegionalSettings();
}

void WindowsDesktopTest::readAtStartUp_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("a comma") << ",";
    QTest::newRow("a full stop") << ".";
    QTest::newRow("the Arabic separator") << QString(QChar(0x066B));
}

// A new start of this program reads the registry as the user left it.
void WindowsDesktopTest::readAtStartUp() {
    QFETCH(QString, separator);
    WriteSeparatorToRegistry(reinterpret_cast<const wchar_t *>(separator.utf16()));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("separator.txt"));
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QString::fromLatin1(kSeparatorOption), file});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitCode(), 0);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), separator);
}

// The running program hears the announcement in its window, and its next run shows the new
// separator; it does not read the settings at every run.
void WindowsDesktopTest::readAgainWhenTheSystemAnnouncesAChange() {
    window_->Run(QStringLiteral("2"));
    QCOMPARE(window_->Results()[1], QStringLiteral("1.4142135623731"));

    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    window_->Run(QStringLiteral("2"));
    QCOMPARE(window_->Results()[1], QStringLiteral("1.4142135623731"));

    ChangeSeparatorAndAnnounce(L",", L"intl");
    QTRY_COMPARE(DecimalSeparator(), QStringLiteral(","));
    window_->Run(QStringLiteral("2,25"));
    QCOMPARE(window_->Results()[1], QStringLiteral("1,5"));

    ChangeSeparatorAndAnnounce(L".", L"intl");
    QTRY_COMPARE(DecimalSeparator(), QStringLiteral("."));
    window_->Run(QStringLiteral("2"));
    QCOMPARE(window_->Results()[1], QStringLiteral("1.4142135623731"));
}

void WindowsDesktopTest::otherAnnouncementsLeaveItAlone_data() {
    QTest::addColumn<QString>("section");
    QTest::newRow("the environment") << "Environment";
    QTest::newRow("the colour scheme") << "ImmersiveColorSet";
    QTest::newRow("no section named") << QString();
}

// Other settings are announced the same way; the separator is read only for "intl". A last
// announcement of "intl" shows that the others were delivered before it.
void WindowsDesktopTest::otherAnnouncementsLeaveItAlone() {
    QFETCH(QString, section);
    ChangeSeparatorAndAnnounce(
        L",", section.isNull() ? nullptr : reinterpret_cast<const wchar_t *>(section.utf16()));
    QCoreApplication::processEvents();
    QCOMPARE(DecimalSeparator(), QStringLiteral("."));
    ChangeSeparatorAndAnnounce(L",", L"intl");
    QTRY_COMPARE(DecimalSeparator(), QStringLiteral(","));
}

void WindowsDesktopTest::nothingIsCut_data() {
    QTest::addColumn<QString>("x");
    QTest::newRow("2") << "2";
    QTest::newRow("near the largest Extended") << "1e4932";
    QTest::newRow("a subnormal X: the longest results") << "1e-4940";
    QTest::newRow("not a number: the fields keep their texts") << "два";
}

// With the fonts Qt picks here, every control stands inside the window and beside, not over, the
// others; every label, the button and every field show their whole text.
void WindowsDesktopTest::nothingIsCut() {
    QFETCH(QString, x);
    window_->Run(x);
    const QWidget *form = window_->Form();
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 11);
    for (const QWidget *control : controls) {
        const QString name = control->objectName();
        QVERIFY2(form->rect().contains(control->geometry()), qPrintable(name));
        for (const QWidget *other : controls)
            QVERIFY2(other == control || !control->geometry().intersects(other->geometry()),
                     qPrintable(name + QLatin1Char('/') + other->objectName()));
        const QFontMetrics metrics(control->font());
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            QVERIFY2(label->height() >= metrics.height(), qPrintable(name));
        } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin) / 2;
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= button->width() - 2 * frame,
                     qPrintable(name));
        } else if (const auto *field = qobject_cast<const QLineEdit *>(control)) {
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            const QRect contents =
                field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
            const int margin = 2; // QLineEdit's own, on either side of the text
            QVERIFY2(metrics.horizontalAdvance(field->text()) <= contents.width() - 2 * margin,
                     qPrintable(name + QStringLiteral(": ") + field->text()));
            QVERIFY2(metrics.height() <= contents.height(), qPrintable(name));
        }
    }
}

int main(int argc, char *argv[]) {
    // The relaunched program: starts as the program starts and writes the separator it read.
    if (argc == 5 && std::strcmp(argv[3], kSeparatorOption) == 0) {
        const QString path = QString::fromLocal8Bit(argv[4]);
        TApplication application(argc, argv);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(DecimalSeparator().toUtf8());
        return 0;
    }
    return RunTestProgram(argc, argv, [] { return std::make_unique<WindowsDesktopTest>(); });
}

#include "WindowsDesktopTest.moc"
