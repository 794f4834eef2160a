// The main window's commands on its picture: the step window (double-click on the picture, its
// context menu, or F2 anywhere in the window), copying the picture and saving it as PNG. They add
// no control to the window. The record of the last run lives here, for the run to write.
#pragma once

#include "platform/Image.h"
#include "steps/RunRecord.h"
#include "steps/StepWindow.h"

#include <QMenu>
#include <QObject>
#include <QWidget>

#include <memory>

class TPictureCommands : public QObject {
    Q_OBJECT

public:
    // The commands of `form`, whose picture is `image`; owned by the form.
    TPictureCommands(QWidget *form, TImage *image);
    ~TPictureCommands() override;

    // The record the run writes while it draws; RunDrawn() after each run that drew.
    TRunRecord *Record() { return &record_; }
    void RunDrawn();

    // Opens the step window, or brings it to the front.
    void OpenSteps();
    // The picture onto the clipboard as an image.
    void CopyPicture();
    // Asks for a file and writes the picture into it as PNG; a file that cannot be written is
    // reported in a message box and left as it was.
    void SavePicture();

    // The step window once it has been opened, else null.
    TStepWindow *StepWindow() const { return steps_.get(); }
    // The picture's context menu, shown at the pointer (not modal, so a test can pick entries).
    QMenu *PictureMenu() const { return menu_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *form_;
    TImage *image_;
    TRunRecord record_;
    QMenu *menu_;
    QAction *copy_;
    QAction *save_;
    // Over the form as a window of its own; it goes before the record it shows.
    std::unique_ptr<TStepWindow> steps_;
};
