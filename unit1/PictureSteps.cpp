/*
 * Ties the step window to the picture: a selected row is shown on the picture, and closing the
 * window shows the record's last row.
 */
#include "PictureSteps.h"

TPictureSteps::TPictureSteps(TImage *image, const TRunRecord *record, QWidget *form)
    : record_(record), picture_(image, record),
      window_(std::make_unique<TStepWindow>(record, form)) {
    connect(window_.get(), &TStepWindow::rowSelected, this, &TPictureSteps::ShowRow);
    // The main window takes the keys again, with the focus it had.
    connect(window_.get(), &TStepWindow::closed, this, [this, form] {
        ShowRow(record_->LastRow());
        if (form != nullptr && form->isVisible())
            form->activateWindow();
    });
}

TPictureSteps::~TPictureSteps() = default;

void TPictureSteps::Open() {
    window_->Open();
}

void TPictureSteps::RunDrawn() {
    // Set before the window is told, so a row selected in answer already makes ShowRow refresh the
    // picture's run, once per run.
    pictureStale_ = true;
    window_->RunChanged();
}

void TPictureSteps::ShowRow(int row) {
    if (pictureStale_) {
        picture_.RunDrawn();
        pictureStale_ = false;
    }
    picture_.ShowRow(row);
}
