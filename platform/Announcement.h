// What a screen reader is to say now, whatever has the focus: a run's outcome, the step a key
// picked in a plot, playing begun or ended.
#pragma once

#include <QString>
#include <QWidget>

// A notification of no size inside a window, which assistive technology reads when it appears;
// it draws nothing and takes no focus. Announce makes one for each text.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *window);

    // Hides the notification, names it with the text and shows it again.
    void Show(const QString &text);
};

// Has a screen reader speak the text on behalf of the source's window, the focus left where it
// is. Screen readers speak a notification as it appears; a change of a focused control's
// description, which Qt 6.4 hands over without its text, they cannot. Nothing while the window is
// hidden. Each text is a notification of its own, whose name never changes, and the one before is
// hidden: a screen reader that reads the name only when it comes to the event, late on a loaded
// machine, reads that event's text and not a later one ("playing begun" followed at once by
// "playing ended"). The last kKeptAnnouncements stay, so that a late reader still finds them.
inline constexpr int kKeptAnnouncements = 8;
void Announce(QWidget *source, const QString &text);
