#include "PictureSteps.h"

#include "steps/StepTexts.h"

#include <optional>
#include <string>

TPictureSteps::TPictureSteps(TImage *image, const TRunRecord *record, QWidget *form)
    : record_(record), picture_(image, record),
      window_(std::make_unique<TStepWindow>(record, form)) {
    connect(window_.get(), &TStepWindow::rowSelected, this, &TPictureSteps::ShowRow);
    connect(window_.get(), &TStepWindow::referenceBitsChosen, this, [this](int bits) {
        referenceBits_ = bits;
        if (runs_ == nullptr)
            return;
        auto runs = std::make_unique<TFormatRuns>(runs_->X(), referenceBits_);
        window_->FormatRunsChanged(runs.get());
        runs_ = std::move(runs);
    });
    // Queued, so that the formats run once what is painted has reached the screen.
    connect(window_.get(), &TStepWindow::painted, this, &TPictureSteps::RunAwaitedFormats,
            Qt::QueuedConnection);
    // The main window takes the keys again, with the focus it had.
    connect(window_.get(), &TStepWindow::closed, this, [this, form] {
        ShowRow(record_->LastRow());
        if (form != nullptr && form->isVisible())
            form->activateWindow();
    });
}

TPictureSteps::~TPictureSteps() = default;

// X as typed, or, for a run with no text, the shortest text that reads back to X.
std::unique_ptr<TFormatRuns> TPictureSteps::RunFormats() const {
    if (!record_->Recorded())
        return nullptr;
    const std::string text =
        record_->TypedX().empty() ? ShortestText(record_->X(), ".") : record_->TypedX();
    std::optional<TTypedNumber> X = TTypedNumber::Read(text, ".");
    if (!X)
        return nullptr;
    return std::make_unique<TFormatRuns>(std::move(*X), referenceBits_);
}

// The window opens on the record's run as fast as it did before there were other formats; with
// the x87 chosen, their runs, which take several times as long for the longest X, follow once it
// is painted. Another format chosen is shown at once.
void TPictureSteps::Open() {
    if (runsStale_) {
        runsStale_ = false;
        std::unique_ptr<TFormatRuns> runs;
        formatsAwaited_ = window_->Format() == TFormat::X87;
        if (!formatsAwaited_)
            runs = RunFormats();
        window_->RunChanged(runs.get());
        runs_ = std::move(runs);
    }
    window_->Open();
}

void TPictureSteps::RunAwaitedFormats() {
    if (!formatsAwaited_)
        return;
    formatsAwaited_ = false;
    std::unique_ptr<TFormatRuns> runs = RunFormats();
    window_->FormatRunsChanged(runs.get());
    runs_ = std::move(runs);
}

void TPictureSteps::RunDrawn() {
    pictureStale_ = true;
    formatsAwaited_ = false;
    if (!window_->isVisible()) {
        runsStale_ = true;
        window_->RunChanged(nullptr);
        runs_.reset();
        return;
    }
    std::unique_ptr<TFormatRuns> runs = RunFormats();
    window_->RunChanged(runs.get());
    runs_ = std::move(runs);
}

void TPictureSteps::ShowRow(int row) {
    if (pictureStale_) {
        picture_.RunDrawn();
        pictureStale_ = false;
    }
    picture_.ShowRow(row);
}

#include "moc_PictureSteps.cpp"
