// The main window's commands on its picture, each an action of the picture: the step window
// (F2 anywhere in the window, a double-click on the picture, or its context menu), copying the
// picture and saving it as PNG. They add no control to the window.
#pragma once

#include "mainwindow/PictureSteps.h"
#include "picture/RunRecord.h"
#include "platform/Image.h"
#include "steps/StepWindow.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include <memory>

class TPictureCommands : public QObject {
    Q_OBJECT

public:
    // The commands of `form`, whose picture is `image`, drawn by the run in `record`; owned by
    // the form, which owns the other two as well.
    TPictureCommands(QWidget *form, TImage *image, const TRunRecord *record);
    ~TPictureCommands() override;

    // After each run that drew the picture.
    void RunDrawn();

    // Opens the step window, or brings it to the front.
    void OpenSteps();
    // The picture onto the clipboard as an image.
    void CopyPicture();
    // Asks for a file and writes the picture into it as PNG; a file that cannot be written is
    // reported in a message box and left as it was.
    void SavePicture();

    // The step window once it has been opened, else null.
    TStepWindow *StepWindow() const { return steps_ ? steps_->Window() : nullptr; }

private:
    QAction *AddAction(const QString &text, void (TPictureCommands::*command)());
    void PictureExists(bool exists);

    QWidget *form_;
    TImage *image_;
    const TRunRecord *record_;
    QAction *copy_;
    QAction *save_;
    std::unique_ptr<TPictureSteps> steps_;
};
