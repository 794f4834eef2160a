#include "FilmedRun.h"

#include "picture/IterationPicture.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

bool TFilmedRun::Draw(Extended X) {
    if (!Exposed())
        return false;
    image->recording = true;
    DrawIterations(image, 3); // a picture before, so that the run is seen to replace it
    QCoreApplication::processEvents();
    image->Forget();
    DrawIterations(image, X, &record);
    return true;
}

// The first rectangle's repaint shows the silver fill too; after it, only rectangles that leave
// pixels repaint. A run that draws no rectangle repaints nothing: its picture is plain silver.
QImage TFilmedRun::FrameOfRow(int row) const {
    int frame = -1;
    for (int drawn = 0; drawn <= std::min(row, record.LastRow() - 1); ++drawn)
        if (drawn == 0 || LeavesMark(record.Row(drawn).X2, record.Row(drawn).Y2))
            ++frame;
    if (frame >= 0)
        return image->frames[frame];
    QImage silver(record.Side(), record.Side(), QImage::Format_RGB32);
    silver.fill(ColorToRgb(PictureBackground));
    return silver;
}
