#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QRect PlacedBeside(const QSize &frame, int minimumWidth, const QRect &owner, const QRect &screen) {
    QSize size = frame.boundedTo(screen.size());
    const int ownerEnd = owner.left() + owner.width();
    const int rightRoom = screen.left() + screen.width() - ownerEnd;
    const int leftRoom = owner.left() - screen.left();
    int left = ownerEnd;
    if (rightRoom >= size.width()) {
        left = ownerEnd;
    } else if (leftRoom >= size.width()) {
        left = owner.left() - size.width();
    } else if (std::max(rightRoom, leftRoom) >= minimumWidth) {
        size.setWidth(std::max(rightRoom, leftRoom));
        left = rightRoom >= leftRoom ? ownerEnd : owner.left() - leftRoom;
    }
    return {PlacedOnScreen(QRect(QPoint(left, owner.top()), size), screen), size};
}

// The frame's borders are those the window system has told so far; the client area is what can
// be resized, so they are taken off the frame's size.
void PlaceBeside(QWidget *window, const QWidget *owner, int minimumWidth) {
    const QScreen *screen = owner != nullptr ? owner->screen() : window->screen();
    if (screen == nullptr)
        return;
    const QSize borders = window->frameGeometry().size() - window->size();
    const QRect available = screen->availableGeometry();
    if (owner == nullptr) {
        window->resize(window->size().boundedTo(available.size() - borders));
        return;
    }
    const QRect placed =
        PlacedBeside(window->frameGeometry().size(), minimumWidth + borders.width(),
                     owner->frameGeometry(), available);
    window->resize(placed.size() - borders);
    window->move(placed.topLeft());
}
