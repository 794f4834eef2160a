#include "ShownImage.h"

#include <QPaintEvent>
#include <QTest>

void TRecordingImage::Forget() {
    painted.clear();
    frames.clear();
}

void TRecordingImage::paintEvent(QPaintEvent *event) {
    if (recording) {
        painted.append(event->region());
        if (Picture() != nullptr)
            frames.append(Picture()->Image().copy());
    }
    TImage::paintEvent(event);
}

// The main window's client size and the picture control's designed place in it.
TShownImage::TShownImage() : image(new TRecordingImage(&window)) {
    window.resize(555, 657);
    image->setGeometry(16, 120, 521, 513);
    window.show();
}

bool TShownImage::Exposed() {
    return QTest::qWaitForWindowExposed(&window);
}
