#include "IterationPicture.h"

#include "iteration/GeometricRoot.h"
#include "numbers/Random.h"
#include "numbers/Rounding.h"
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

TColor RandomLightColour() {
    const int blue = Random(127) + 127;
    const int green = Random(127) + 127;
    const int red = Random(127) + 127;
    return RGBColor(red, green, blue);
}

namespace {

// The walk is the root iteration's own sequence, so the picture has exactly as many rectangles
// as the root has iterations. The scale fits the longer of the first two sides, 1 and X, to the
// square; every later side lies between them, so each corner lies from 0 to `side` and fits an
// int. Returns the sides as the walk ended.
template <typename Draw>
TRectangleSequence WalkIterationRectangles(Extended X, int side, const Draw &draw) {
    const Extended W = side;
    const Extended f = X > 1 ? W / X : W;
    TRectangleSequence sides(X);
    for (; !sides.Ended(); sides.Next())
        draw(sides, static_cast<int>(Round(f * sides.Q())), static_cast<int>(Round(f * sides.P())));
    return sides;
}

void NoteDrawn(TDrawnRectangles &drawn, int x2, int y2) {
    if (!LeavesMark(x2, y2))
        return;
    if (drawn.count == 0)
        drawn.first = QSize(x2, y2);
    drawn.last = QSize(x2, y2);
    ++drawn.count;
}

} // namespace

void ForEachIterationRectangle(Extended X, int side,
                               const std::function<void(int x2, int y2)> &draw) {
    WalkIterationRectangles(X, side,
                            [&draw](const TRectangleSequence &, int x2, int y2) { draw(x2, y2); });
}

void RecordIterations(Extended X, int side, TRunRecord &record) {
    record.Start(X, side);
    const TRectangleSequence last = WalkIterationRectangles(
        X, side, [&record](const TRectangleSequence &sides, int x2, int y2) {
            record.AddDrawn(sides.P(), sides.Q(), x2, y2, 0);
        });
    record.Finish(last.P(), last.Q());
}

void DrawIterationRectangle(TCanvas *canvas, TColor colour, int x2, int y2) {
    canvas->Brush.Color = colour;
    canvas->Rectangle(0, 0, x2, y2);
}

TDrawnRectangles DrawIterations(TImage *image, Extended X, TRunRecord *record) {
    ClearPicture(image, PictureBackground);
    TDrawnRectangles drawn;
    if (record != nullptr)
        record->Start(X, image->width());
    const TRectangleSequence last = WalkIterationRectangles(
        X, image->width(),
        [image, record, &drawn](const TRectangleSequence &sides, int x2, int y2) {
            const TColor colour = RandomLightColour();
            NoteDrawn(drawn, x2, y2);
            DrawIterationRectangle(image->Canvas(), colour, x2, y2);
            if (record != nullptr)
                record->AddDrawn(sides.P(), sides.Q(), x2, y2, colour);
            image->Repaint();
        });
    if (record != nullptr)
        record->Finish(last.P(), last.Q());
    return drawn;
}
