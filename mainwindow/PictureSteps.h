// The step window over the main window's last run, and the main window's picture shown as it
// stood right after the row the step window selects; closing the window puts the finished picture
// back. The same X's runs in every format, which the step window compares, are made here, while
// the window is open, at the reference precision it asks for.
#pragma once

#include "iteration/FormatRuns.h"
#include "picture/RunRecord.h"
#include "picture/StepPicture.h"
#include "platform/Image.h"
#include "steps/StepWindow.h"

#include <QObject>
#include <QWidget>

#include <memory>

class TPictureSteps : public QObject {
    Q_OBJECT

public:
    // Steps through the run in `record`, drawn into `image`; both outlive this. The step window
    // is a window of its own over `form`.
    TPictureSteps(TImage *image, const TRunRecord *record, QWidget *form);
    ~TPictureSteps() override;

    // Opens the step window, or brings it to the front.
    void Open();
    // The record holds a run just drawn into the picture.
    void RunDrawn();

    TStepWindow *Window() const { return window_.get(); }
    // The runs the step window shows; none before it first opens on a run, and none until it has
    // been painted when it opens on the x87's.
    const TFormatRuns *FormatRuns() const { return runs_.get(); }

private:
    void ShowRow(int row);
    // The formats' runs the window opened without, once it has been painted.
    void RunAwaitedFormats();
    // The record's X in every format, or none before the first run.
    std::unique_ptr<TFormatRuns> RunFormats() const;

    const TRunRecord *record_;
    TStepPicture picture_;
    // The snapshots of a run are taken when its first row is shown, not while the window is
    // closed.
    bool pictureStale_ = false;
    int referenceBits_ = kUsualReferenceBits;
    // Made when the window shows a run, not for every run of the main window.
    std::unique_ptr<TFormatRuns> runs_;
    bool runsStale_ = true;
    bool formatsAwaited_ = false;
    // Goes before the picture it drives.
    std::unique_ptr<TStepWindow> window_;
};
