#include "IterationPicture.h"

#include "platform/Random.h"
#include "platform/Rounding.h"
#include "unit1/GeometricRoot.h"

void ClearPicture(TImage *image, TColor colour) {
    image->resize(image->height(), image->height());
    TCanvas *canvas = image->Canvas();
    canvas->Brush.Color = colour;
    canvas->FillRect({0, 0, image->width(), image->height()});
}

TColor RandomLightColour() {
    const int blue = Random(127) + 127;
    const int green = Random(127) + 127;
    const int red = Random(127) + 127;
    return RGBColor(red, green, blue);
}

// The walk is the root iteration's own sequence, so the picture has exactly as many rectangles
// as the root has iterations. The scale fits the longer of the first two sides, 1 and X, to the
// square; every later side lies between them, so each corner lies from 0 to `side` and fits an
// int.
void ForEachIterationRectangle(Extended X, int side,
                               const std::function<void(int x2, int y2)> &draw) {
    const Extended W = side;
    const Extended f = X > 1 ? W / X : W;
    for (TRectangleSequence sides(X); !sides.Ended(); sides.Next())
        draw(static_cast<int>(Round(f * sides.Q())), static_cast<int>(Round(f * sides.P())));
}

void DrawIterations(TImage *image, Extended X) {
    ClearPicture(image, clSilver);
    ForEachIterationRectangle(X, image->width(), [image](int x2, int y2) {
        TCanvas *canvas = image->Canvas();
        canvas->Brush.Color = RandomLightColour();
        canvas->Rectangle(0, 0, x2, y2);
        image->Repaint();
    });
}
