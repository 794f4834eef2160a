#include "Image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {}

TImage::~TImage() = default;

TCanvas *TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(width(), height());
        picture_->Canvas()->OnChange = [this](const QRect &area) {
            PictureChanged(area);
        };
    }
    return picture_->Canvas();
}

// A change is also scheduled for the next ordinary repaint, so that it reaches the screen even
// when nobody calls Repaint.
void TImage::PictureChanged(const QRect &area) {
    changed_ += area;
    update(area);
}

void TImage::Repaint() {
    const QRegion changed = changed_;
    changed_ = QRegion();
    if (!changed.isEmpty())
        repaint(changed);
}

// Outside the picture (before it exists, or where the control outgrows it) nothing is painted,
// so the window's background shows through. On a scaled screen each picture pixel becomes a
// block of device pixels, sharp only as long as the painter is left without
// SmoothPixmapTransform; the areas stay in the control's own pixels, which the toolkit scales.
void TImage::paintEvent(QPaintEvent *event) {
    if (!picture_)
        return;
    QPainter painter(this);
    const QRegion shown = event->region() & QRect(0, 0, picture_->Width(), picture_->Height());
    for (const QRect &area : shown)
        painter.drawImage(area.topLeft(), picture_->Image(), area);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

#include "moc_Image.cpp"
