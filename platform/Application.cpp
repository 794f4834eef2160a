/*
 * Starts the toolkit and the platform layer, owns the windows and turns exceptions from event
 * handlers into error boxes. Forms collect in a list whose first entry Run shows before it enters
 * the event loop. An exception reaches HandleException through EventHandler's wrapper or, failing
 * that, through notify, and the loop then goes on.
 */
#include "Application.h"

#include "Dialogs.h"
#include "QtTranslations.h"
#include "RegionalSettings.h"
#include "numbers/FloatingPointUnit.h"
#ifdef _WIN32
#include "SettingChangeFilter.h"
#endif

#include <QAbstractNativeEventFilter>
#include <QEvent>

#include <exception>

TApplication *Application = nullptr;

namespace {

// The exception's message followed by a full stop, unless it already ends with one.
QString ErrorBoxText(const QString &message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    // Lets a desktop match the window to the program's menu entry and icon.
    setDesktopFileName(Title());
    InitFloatingPointUnit();
    ReadRegionalSettings();
#ifdef _WIN32
    settingChangeFilter_ = std::make_unique<TSettingChangeFilter>();
    // Qt takes no ownership of a native event filter, so the member keeps it alive while
    // installed.
    installNativeEventFilter(settingChangeFilter_.get());
#endif
    InstallQtTranslations(*this);
    // EventHandler's wrappers dereference this pointer without a null check.
    Application = this;
}

TApplication::~TApplication() {
    // The windows go before the toolkit they are made of.
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AddForm(std::unique_ptr<QWidget> form) {
    forms_.push_back(std::move(form));
}

QWidget *TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

int TApplication::Run() {
    QWidget *const mainForm = MainForm();
    if (mainForm == nullptr)
        return 0;
    mainForm->show();
    mainForm->activateWindow();
    return exec();
}

QString TApplication::Title() const {
    return applicationDisplayName();
}

void TApplication::HandleException() {
    try {
        // Rethrows the current exception to sort it by type, so this must run inside a catch
        // block; with no exception being handled, a bare throw calls std::terminate.
        throw;
    } catch (const std::exception &error) {
        ShowErrorBox(ErrorBoxText(QString::fromUtf8(error.what())));
    } catch (...) {
        ShowErrorBox(ErrorBoxText(QStringLiteral("Unknown exception")));
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
    }
    // After an exception the event is reported to the sender as handled.
    return true;
}

bool TApplication::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    return QApplication::event(event);
}

#include "moc_Application.cpp"
