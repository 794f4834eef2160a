// Windows announces a change of the user's regional settings to every top-level window
// (WM_SETTINGCHANGE, "intl"); Qt 6 passes it on to no one. This filter turns it into the locale
// change event that the application object reads the settings again on, as it does on Unix.
#pragma once

#include <QAbstractNativeEventFilter>

class TSettingChangeFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};
