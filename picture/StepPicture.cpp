#include "StepPicture.h"

#include "picture/IterationPicture.h"

#include <algorithm>

namespace {

int Area(int x2, int y2, int side) {
    return std::min(x2, side) * std::min(y2, side);
}

} // namespace

// Going back to any row copies the nearest snapshot and replays at most about the snapshots'
// spacing in pixels, whatever the row and however many rows the run has.
TStepPicture::TStepPicture(TImage *image, const TRunRecord *record, double picturesBetweenSnapshots)
    : image_(image), record_(record), picturesBetweenSnapshots_(picturesBetweenSnapshots) {
    RunDrawn();
}

TCanvas *TStepPicture::Canvas() const {
    return image_->Canvas();
}

void TStepPicture::RunDrawn() {
    marking_.clear();
    snapshots_.clear();
    drawn_ = 0;
    shownRow_ = 0;
    if (!record_->Recorded())
        return;
    for (int row = 0; row < record_->LastRow(); ++row)
        if (LeavesMark(record_->Row(row).X2, record_->Row(row).Y2))
            marking_.push_back(row);
    drawn_ = record_->LastRow();
    shownRow_ = record_->LastRow();
    TakeSnapshots();
}

// Made by replaying the record once into a bitmap of their own, so the control keeps showing
// the finished picture meanwhile.
void TStepPicture::TakeSnapshots() {
    const int side = record_->Side();
    if (side <= 0)
        return;
    const double budget = picturesBetweenSnapshots_ * side * side;
    TBitmap scratch(side, side);
    FillBackground(scratch.Canvas(), side);
    double sinceLast = 0;
    for (const int row : marking_) {
        const TStepRow &drawn = record_->Row(row);
        DrawIterationRectangle(scratch.Canvas(), drawn.Colour, drawn.X2, drawn.Y2);
        sinceLast += Area(drawn.X2, drawn.Y2, side);
        if (sinceLast >= budget) {
            auto snapshot = std::make_unique<TBitmap>(side, side);
            snapshot->Canvas()->Draw(0, 0, scratch);
            snapshots_.push_back({row + 1, std::move(snapshot)});
            sinceLast = 0;
        }
    }
}

void TStepPicture::Replay(TCanvas *canvas, int from, int to) const {
    for (auto row = std::lower_bound(marking_.begin(), marking_.end(), from);
         row != marking_.end() && *row < to; ++row) {
        const TStepRow &drawn = record_->Row(*row);
        DrawIterationRectangle(canvas, drawn.Colour, drawn.X2, drawn.Y2);
    }
}

void TStepPicture::ShowRow(int row) {
    if (!record_->Recorded())
        return;
    row = std::clamp(row, 0, record_->LastRow());
    shownRow_ = row;
    const int target = std::min(row + 1, record_->LastRow());
    if (target == drawn_)
        return;

    // The nearest picture at or before the target: the one shown, a snapshot, or silver.
    const auto after = std::upper_bound(
        snapshots_.begin(), snapshots_.end(), target,
        [](int drawn, const TSnapshot &snapshot) { return drawn < snapshot.drawn; });
    const TSnapshot *nearest = after == snapshots_.begin() ? nullptr : &*std::prev(after);
    const int snapshotDrawn = nearest != nullptr ? nearest->drawn : 0;
    int from = drawn_;
    if (drawn_ > target || drawn_ < snapshotDrawn) {
        from = snapshotDrawn;
        if (nearest != nullptr)
            Canvas()->Draw(0, 0, *nearest->bitmap);
        else
            ClearPicture(image_, PictureBackground);
    }
    Replay(Canvas(), from, target);
    drawn_ = target;
    image_->Repaint();
}

int TStepPicture::ShownRow() const {
    return shownRow_;
}
