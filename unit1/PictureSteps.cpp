#include "PictureSteps.h"

TPictureSteps::TPictureSteps(TImage *image, const TRunRecord *record, QWidget *form)
    : record_(record), picture_(image, record),
      window_(std::make_unique<TStepWindow>(record, form)) {
    connect(window_.get(), &TStepWindow::rowSelected, this, &TPictureSteps::ShowRow);
    connect(window_.get(), &TStepWindow::closed, this, [this] { ShowRow(record_->LastRow()); });
}

TPictureSteps::~TPictureSteps() = default;

void TPictureSteps::Open() {
    window_->Open();
}

void TPictureSteps::RunDrawn() {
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
