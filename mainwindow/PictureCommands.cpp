/*
 * Puts three commands on the picture widget as its actions and keeps them in step with the runs.
 * The driver of the step window is made on the first OpenSteps and kept from then on. RunDrawn,
 * called after a run, enables copying and saving if a picture exists and passes the run on to that
 * driver. Copying and saving take whatever picture the widget holds at that moment.
 */
#include "PictureCommands.h"

#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "platform/RegionalSettings.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>

TPictureCommands::TPictureCommands(QWidget *form, TImage *image, const TRunRecord *record)
    : QObject(form), form_(form), image_(image), record_(record) {
    QAction *steps = AddAction(QStringLiteral("Шаги итерации…"), &TPictureCommands::OpenSteps);
    steps->setShortcut(QKeySequence(Qt::Key_F2));
    copy_ = AddAction(QStringLiteral("Копировать рисунок"), &TPictureCommands::CopyPicture);
    save_ = AddAction(QStringLiteral("Сохранить рисунок…"), &TPictureCommands::SavePicture);
    // Must follow the two AddAction calls that set copy_ and save_, since it dereferences both.
    PictureExists(image_->Picture() != nullptr);
    image_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(image_, &TImage::doubleClicked, this, EventHandler(this, &TPictureCommands::OpenSteps));
}

TPictureCommands::~TPictureCommands() = default;

// An action of the picture: its context menu lists it, and its shortcut works anywhere in the
// window.
QAction *TPictureCommands::AddAction(const QString &text, void (TPictureCommands::*command)()) {
    auto *action = new QAction(text, image_);
    connect(action, &QAction::triggered, this, EventHandler(this, command));
    image_->addAction(action);
    return action;
}

void TPictureCommands::PictureExists(bool exists) {
    copy_->setEnabled(exists);
    save_->setEnabled(exists);
}

void TPictureCommands::RunDrawn() {
    PictureExists(image_->Picture() != nullptr);
    // Before the first OpenSteps there is nothing to tell: a driver made later starts with its
    // runs marked stale and reads the record on opening.
    if (steps_)
        steps_->RunDrawn();
}

void TPictureCommands::OpenSteps() {
    if (!steps_)
        steps_ = std::make_unique<TPictureSteps>(image_, record_, form_);
    steps_->Open();
}

void TPictureCommands::CopyPicture() {
    if (image_->Picture() != nullptr)
        QGuiApplication::clipboard()->setImage(image_->Picture()->Image());
}

void TPictureCommands::SavePicture() {
    // The method is public, so it can be called while its action is disabled.
    if (image_->Picture() == nullptr)
        return;
    // After a run with X = 2 the suggested name is "Итерации X = 2.png".
    const QString suggested =
        record_->Recorded() ? QStringLiteral("Итерации X = %1.png").arg(FloatToStr(record_->X()))
                            : QStringLiteral("Итерации.png");
    SaveThroughDialog({QStringLiteral("Сохранить рисунок"), QStringLiteral("Рисунок PNG (*.png)"),
                       QStringLiteral("png"), suggested},
                      QStringLiteral("рисунок"), [this](QIODevice &file) {
                          return image_->Picture()->Image().save(&file, "PNG");
                      });
}

#include "moc_PictureCommands.cpp"
