#include "AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt calls this with each class name of the object's class chain, most derived first. The
// interface returned belongs to Qt's accessibility cache, which deletes it with the widget.
QAccessibleInterface *AccessibleForOurClasses(const QString &className, QObject *object) {
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TForm") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("TAnnouncement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleForOurClasses);
        return true;
    }();
    Q_UNUSED(installed);
}
