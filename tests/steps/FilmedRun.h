// A run filmed as the user saw it, for the step tests: the image control keeps its picture at
// every repaint during the run, and the frame of any row is the last one shown at or before it.
#pragma once

#include "picture/RunRecord.h"
#include "tests/support/ShownImage.h"

#include <QImage>

// A window with the control where the main window has it, shown, its run recorded.
struct TFilmedRun : TShownImage {
    TRunRecord record;

    // Draws a first picture and then the run for X, filmed and recorded; false if the window
    // was never exposed.
    [[nodiscard]] bool Draw(Extended X);

    // The frame the run showed right after row k's rectangle; plain silver before any repaint.
    QImage FrameOfRow(int row) const;
};
