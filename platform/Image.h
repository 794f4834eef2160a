// The image control: a widget that shows its picture, a bitmap drawn through its canvas, 1:1 at
// its top-left corner, and repaints on request just the part of it that changed.
#pragma once

#include "Graphics.h"

#include <QRegion>
#include <QWidget>

#include <memory>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // The picture's canvas. The first call creates the picture, a bitmap of the control's
    // current size; until then the control shows the window's background.
    TCanvas *Canvas();

    // The picture, or null while there is none.
    const TBitmap *Picture() const { return picture_.get(); }

    // Paints at once, before returning, what changed in the picture since the previous call.
    void Repaint();

signals:
    // A double-click of the left button on the control.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void PictureChanged(const QRect &area);

    std::unique_ptr<TBitmap> picture_;
    QRegion changed_;
};
