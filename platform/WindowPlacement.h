// Where a window opens: at its designed position where the whole window fits on its screen,
// otherwise moved the least that makes it fit.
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
