/*
 * Builds the window and its picture, returning only once the window is exposed and drawn.
 */
#include "ShownImage.h"

#include "unit1/IterationPicture.h"

#include <QCoreApplication>
#include <QWindow>

TShownImage::TShownImage() : image(new TImage(&window)) {
    window.resize(555, 657);
    image->setGeometry(16, 120, 521, 513);
    window.show();
    // windowHandle() is null until show() has created the native window.
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    DrawIterations(image, 4);
    QCoreApplication::processEvents();
}
