#include "Announcement.h"

#include "AccessibleRoles.h"

TAnnouncement::TAnnouncement(QWidget *window) : QWidget(window) {
    InstallAccessibleRoles();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void TAnnouncement::Show(const QString &text) {
    hide();
    setAccessibleName(text);
    show();
}

void Announce(QWidget *source, const QString &text) {
    QWidget *window = source->window();
    // Shown with a hidden window, it would be read out when the window next appears.
    if (!window->isVisible())
        return;
    // In the order they were made.
    QList<TAnnouncement *> earlier =
        window->findChildren<TAnnouncement *>(QString(), Qt::FindDirectChildrenOnly);
    while (earlier.size() >= kKeptAnnouncements)
        delete earlier.takeFirst();
    if (!earlier.isEmpty())
        earlier.back()->hide();
    auto *announcement = new TAnnouncement(window);
    announcement->Show(text);
}

#include "moc_Announcement.cpp"
