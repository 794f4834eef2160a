#include "SettingChangeFilter.h"

#include <QCoreApplication>
#include <QEvent>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cwchar>

bool TSettingChangeFilter::nativeEventFilter(const QByteArray &eventType, void *message,
                                             qintptr * /*result*/) {
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG *const msg = static_cast<const MSG *>(message);
    // The section's name may be missing: only "intl" (Control Panel's Region) is ours.
    if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
        std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0)
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    return false; // Qt's own handling (screens, theme) goes on
}
