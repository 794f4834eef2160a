// The base of the program's windows: a top-level widget with the button-face background of the
// program's forms and the properties its form description sets beyond Qt's own (the font comes
// from the form description).
#pragma once

#include <QPoint>
#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
    // Where the window's outer frame stands on the screen; the form description's geometry gives
    // only the client size, since Qt's form compiler places no top-level window.
    Q_PROPERTY(QPoint windowPosition READ pos WRITE setWindowPosition)
    // The character height of the form's font in pixels, which a form description cannot state.
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit TForm(QWidget *parent = nullptr);

    void setWindowPosition(const QPoint &position);
    int fontPixelSize() const;
    void setFontPixelSize(int pixels);

protected:
    // The first time the window is shown, it is moved where needed to stand on its screen.
    void showEvent(QShowEvent *event) override;

private:
    bool placedOnScreen_ = false;
};
