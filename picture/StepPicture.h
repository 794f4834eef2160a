// The picture at any step of a recorded run: the image control is made to show exactly what it
// showed right after that row's rectangle was drawn, from the recorded rectangles and colours,
// never from the random generator.
#pragma once

#include "picture/RunRecord.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

#include <memory>
#include <vector>

class TStepPicture {
public:
    // A snapshot of the picture is kept each time the rectangles drawn since the one before have
    // covered this many whole pictures.
    static constexpr double kPicturesBetweenSnapshots = 2;

    // Shows the steps of `record` in `image`, the control its run drew into; both outlive this.
    TStepPicture(TImage *image, const TRunRecord *record,
                 double picturesBetweenSnapshots = kPicturesBetweenSnapshots);

    // The run was drawn anew (or for the first time): the control shows its finished picture.
    void RunDrawn();

    // Draws the picture of `row` into the control and repaints what changed. Row n, which is not
    // drawn, shows the finished picture, as row n - 1 does.
    void ShowRow(int row);

    // The row whose picture the control shows.
    int ShownRow() const;

    // Snapshots kept, for the tests and benchmarks that check their cost.
    int SnapshotCount() const { return static_cast<int>(snapshots_.size()); }

private:
    struct TSnapshot {
        int drawn = 0; // rectangles drawn into it
        std::unique_ptr<TBitmap> bitmap;
    };

    void TakeSnapshots();
    void Replay(TCanvas *canvas, int from, int to) const;
    TCanvas *Canvas() const;

    TImage *image_;
    const TRunRecord *record_;
    double picturesBetweenSnapshots_;
    // The rectangles that leave pixels, by their row; the others are skipped when replaying.
    std::vector<int> marking_;
    std::vector<TSnapshot> snapshots_;
    int drawn_ = 0; // rectangles the control's picture shows: those of rows 0 to drawn_ - 1
    int shownRow_ = 0;
};
