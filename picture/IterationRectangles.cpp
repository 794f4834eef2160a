/*
 * Supplies the random fill colour and non-drawing versions of the rectangle walk, each a thin call
 * to the header's templates with its own callback.
 */
#include "IterationRectangles.h"

#include "numbers/Random.h"

std::uint32_t RandomLightColour() {
    // Separate statements fix the order of the draws, blue first; inside one expression the order
    // would be unspecified, and the same generator state could give other colours.
    const auto blue = static_cast<std::uint32_t>(Random(127) + 127);
    const auto green = static_cast<std::uint32_t>(Random(127) + 127);
    const auto red = static_cast<std::uint32_t>(Random(127) + 127);
    return red | green << 8 | blue << 16;
}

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

void RecordColouredIterations(Extended X, int side, TRunRecord &record) {
    WalkColouredRectangles(X, side, &record, [](int, int, std::uint32_t) {});
}
