// Where a window opens: at its designed position where the whole window fits on its screen,
// otherwise moved the least that makes it fit; a window that belongs to another opens beside it.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for a window whose frame would stand at `frame`, on a screen whose usable
// area is `screen`: the frame's own corner where the frame fits; otherwise each edge that sticks
// out is brought in, and where the frame is larger than the screen its left or top edge wins.
QPoint PlacedOnScreen(const QRect &frame, const QRect &screen);

// Moves the top-level `window`, about to be shown, so that its frame, as far as the window
// system has told it, stands on the screen it opens on.
void PlaceOnScreen(QWidget *window);

// The frame for a window of `frame` size that belongs to the window whose frame is `owner`, on a
// screen whose usable area is `screen`: never larger than the screen; beside the owner, right of
// it or else left of it, narrowed to the side's room where that is at least `minimumWidth`;
// where neither side has that much room, right of the owner as far as PlacedOnScreen lets it.
QRect PlacedBeside(const QSize &frame, int minimumWidth, const QRect &owner, const QRect &screen);

// Sizes and moves `window`, about to be shown for the first time, to stand beside `owner` as
// PlacedBeside puts it, on the owner's screen; with no owner only its size is kept to the screen.
void PlaceBeside(QWidget *window, const QWidget *owner, int minimumWidth);
