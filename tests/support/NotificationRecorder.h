// What a screen reader is told to say: the notifications that appear while a recorder lives.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

// Records the name of each notification as it appears, as a screen reader reads it then. A widget
// that appears tells assistive technology so right after its show event, which the recorder sees
// on its way through the application.
class TNotificationRecorder : public QObject {
public:
    TNotificationRecorder() { qApp->installEventFilter(this); }
    ~TNotificationRecorder() override { qApp->removeEventFilter(this); }

    QStringList Shown() const { return shown_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *object = QAccessible::queryAccessibleInterface(watched);
            if (object != nullptr && object->role() == QAccessible::Notification)
                shown_.append(object->text(QAccessible::Name));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList shown_;
};
