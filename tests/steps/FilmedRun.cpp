#include "FilmedRun.h"

#include "unit1/IterationPicture.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

void TFilmingImage::paintEvent(QPaintEvent *event) {
    ++paints;
    if (Picture() != nullptr)
        frames.append(Picture()->Image().copy());
    TImage::paintEvent(event);
}

TFilmedRun::TFilmedRun() {
    window.resize(555, 657);
    image->setGeometry(16, 120, 521, 513);
    window.show();
}

bool TFilmedRun::Draw(Extended X) {
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    DrawIterations(image, 3); // a picture before, so that the run is seen to replace it
    QCoreApplication::processEvents();
    image->frames.clear();
    DrawIterations(image, X, &record);
    return true;
}

// The first rectangle's repaint shows the silver fill too; after it, only rectangles that leave
// pixels repaint. A run that draws no rectangle repaints nothing: its picture is plain silver.
QImage TFilmedRun::FrameOfRow(int row) const {
    int frame = -1;
    for (int drawn = 0; drawn <= std::min(row, record.LastRow() - 1); ++drawn)
        if (drawn == 0 || (record.Row(drawn).X2 > 0 && record.Row(drawn).Y2 > 0))
            ++frame;
    if (frame >= 0)
        return image->frames[frame];
    QImage silver(record.Side(), record.Side(), QImage::Format_RGB32);
    silver.fill(ColorToRgb(clSilver));
    return silver;
}
