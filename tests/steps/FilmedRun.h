// A run filmed as the user saw it, for the step tests: the image control keeps its picture at
// every repaint during the run, and the frame of any row is the last one shown at or before it.
#pragma once

#include "platform/Image.h"
#include "steps/RunRecord.h"

#include <QImage>
#include <QList>
#include <QWidget>

// An image control that keeps its picture as it was at every paint: during a run, exactly the
// frames the user saw, one per repaint.
class TFilmingImage : public TImage {
public:
    using TImage::TImage;
    QList<QImage> frames;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A window with the control where the main window has it, shown, its run recorded.
struct TFilmedRun {
    QWidget window;
    TFilmingImage *image = new TFilmingImage(&window); // owned by the window
    TRunRecord record;

    TFilmedRun();

    // Draws a first picture and then the run for X, filmed and recorded; false if the window
    // was never exposed.
    [[nodiscard]] bool Draw(Extended X);

    // The frame the run showed right after row k's rectangle; plain silver before any repaint.
    QImage FrameOfRow(int row) const;
};
