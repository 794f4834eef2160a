// The step window over the main window's last run, and the main window's picture shown as it
// stood right after the row the step window selects; closing the window puts the finished picture
// back.
#pragma once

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

private:
    void ShowRow(int row);

    const TRunRecord *record_;
    TStepPicture picture_;
    // The snapshots of a run are taken when its first row is shown, not while the window is
    // closed.
    bool pictureStale_ = false;
    // Goes before the picture it drives.
    std::unique_ptr<TStepWindow> window_;
};
