// The picture control of the benchmarks: in a window of the main window's size at its designed
// place, shown, after a first run has made it square.
#pragma once

#include "platform/Image.h"

#include <QWidget>

struct TShownImage {
    TShownImage();

    QWidget window;
    TImage *image; // owned by the window
};
