#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace {

// One axis: the start that keeps [start, start + length) within [low, high), the end first
// and then the start, so that the start wins when the length is more than the room.
int PlacedStart(int start, int length, int low, int high) {
    if (start + length > high)
        start = high - length;
    if (start < low)
        start = low;
    return start;
}

} // namespace

QPoint PlacedOnScreen(const QRect &frame, const QRect &screen) {
    return {PlacedStart(frame.x(), frame.width(), screen.left(), screen.left() + screen.width()),
            PlacedStart(frame.y(), frame.height(), screen.top(), screen.top() + screen.height())};
}

void PlaceOnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return;
    // A window's position is that of its frame; Qt settles the client area inside it only after
    // this, so the frame's corner is the position asked for and its size the client's plus the
    // borders known so far.
    const QRect frame(window->pos(), window->frameGeometry().size());
    const QPoint placed = PlacedOnScreen(frame, screen->availableGeometry());
    if (placed != frame.topLeft())
        window->move(placed);
}
