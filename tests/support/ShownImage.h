// The picture control where the main window has it, in a shown window of the main window's size,
// for the tests and benchmarks that need it painted as the user sees it.
#pragma once

#include "platform/Image.h"

#include <QImage>
#include <QList>
#include <QRegion>
#include <QWidget>

// An image control that, while `recording`, keeps each paint: the region painted and the
// picture as it then stood, so during a run exactly the frames the user saw.
class TRecordingImage : public TImage {
public:
    using TImage::TImage;

    bool recording = false;
    QList<QRegion> painted;
    QList<QImage> frames;

    void Forget();

protected:
    void paintEvent(QPaintEvent *event) override;
};

struct TShownImage {
    // Shows the window; Exposed() waits for it.
    TShownImage();

    // Waits until the window is on the screen; false if it never gets there.
    [[nodiscard]] bool Exposed();

    QWidget window;
    TRecordingImage *image; // owned by the window
};
