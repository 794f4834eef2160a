/*
 * Paints the iteration's rectangles on an image while tallying those that leave a mark.
 * DrawIterations clears the image first, since that also sets the square side the walk scales to;
 * the walk then hands each rectangle and its colour back to be tallied, drawn and shown.
 */
#include "IterationPicture.h"

#include "picture/RunRecord.h"

void ClearPicture(TImage *image, TColor colour) {
    image->resize(image->height(), image->height());
    TCanvas *canvas = image->Canvas();
    canvas->Brush.Color = colour;
    canvas->FillRect({0, 0, image->width(), image->height()});
}

void FillBackground(TCanvas *canvas, int side) {
    canvas->Brush.Color = PictureBackground;
    canvas->FillRect({0, 0, side, side});
}

namespace {

void NoteDrawn(TDrawnRectangles &drawn, int x2, int y2) {
    if (!LeavesMark(x2, y2))
        return;
    if (drawn.count == 0)
        drawn.first = QSize(x2, y2);
    // Overwritten by each marking rectangle, while first is set only at count zero; after a single
    // mark both hold the same size.
    drawn.last = QSize(x2, y2);
    ++drawn.count;
}

} // namespace

void DrawIterationRectangle(TCanvas *canvas, TColor colour, int x2, int y2) {
    canvas->Brush.Color = colour;
    canvas->Rectangle(0, 0, x2, y2);
}

TDrawnRectangles DrawIterations(TImage *image, Extended X, TRunRecord *record) {
    ClearPicture(image, PictureBackground);
    TDrawnRectangles drawn;
    WalkColouredRectangles(X, image->width(), record,
                           [image, &drawn](int x2, int y2, TColor colour) {
                               NoteDrawn(drawn, x2, y2);
                               DrawIterationRectangle(image->Canvas(), colour, x2, y2);
                               image->Repaint();
                           });
    return drawn;
}
