/*
 * Gives an image widget its commands: open the step window, copy the picture, save it as PNG. The
 * menu, the F2 key and a double click end in the same few methods; the image's mouse and menu
 * events come through an event filter. The step window is made at the first opening and kept, and
 * from then on RunDrawn passes each new run to it.
 */
#include "PictureCommands.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/RegionalSettings.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSaveFile>
#include <QShortcut>

TPictureCommands::TPictureCommands(QWidget *form, TImage *image)
    : QObject(form), form_(form), image_(image), menu_(new QMenu(image)) {
    QAction *steps = menu_->addAction(QStringLiteral("Шаги итерации…"));
    // Shows the key beside the entry; F2 pressed in the window is handled by the QShortcut below.
    steps->setShortcut(QKeySequence(Qt::Key_F2));
    copy_ = menu_->addAction(QStringLiteral("Копировать рисунок"));
    save_ = menu_->addAction(QStringLiteral("Сохранить рисунок…"));
    connect(steps, &QAction::triggered, this, EventHandler(this, &TPictureCommands::OpenSteps));
    connect(copy_, &QAction::triggered, this, EventHandler(this, &TPictureCommands::CopyPicture));
    connect(save_, &QAction::triggered, this, EventHandler(this, &TPictureCommands::SavePicture));

    // A shortcut, not a control: the window keeps its controls and its tab order.
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), form);
    connect(f2, &QShortcut::activated, this, EventHandler(this, &TPictureCommands::OpenSteps));
    image_->installEventFilter(this);
}

TPictureCommands::~TPictureCommands() = default;

void TPictureCommands::RunDrawn() {
    // Until the first opening there is no window to tell.
    if (steps_)
        steps_->RunChanged();
}

void TPictureCommands::OpenSteps() {
    if (!steps_)
        steps_ = std::make_unique<TStepWindow>(image_, &record_, form_);
    steps_->Open();
}

void TPictureCommands::CopyPicture() {
    if (image_->Picture() != nullptr)
        QGuiApplication::clipboard()->setImage(image_->Picture()->Image());
}

void TPictureCommands::SavePicture() {
    if (image_->Picture() == nullptr)
        return;
    const QString suggested =
        record_.Recorded() ? QStringLiteral("Итерации X = %1.png").arg(FloatToStr(record_.X()))
                           : QStringLiteral("Итерации.png");
    const QString path =
        AskSaveFileName({QStringLiteral("Сохранить рисунок"), QStringLiteral("Рисунок PNG (*.png)"),
                         QStringLiteral("png"), suggested});
    // An empty path means that no file was chosen, so no error is shown.
    if (path.isEmpty())
        return;
    // Written beside the file and put in its place only when whole, so a failure leaves the
    // file as it was.
    QSaveFile file(path);
    // Each part runs only if the one before it succeeded, so commit() replaces the file only after
    // the whole image is written. The format is named because a device has no file suffix to go
    // by.
    if (file.open(QIODevice::WriteOnly) && image_->Picture()->Image().save(&file, "PNG") &&
        file.commit())
        return;
    file.cancelWriting();
    // Path and error go in together, so a "%2" in the file name stays as it is.
    ShowErrorBox(QStringLiteral("Не удалось сохранить рисунок в файл «%1»: %2.")
                     .arg(path, file.errorString()));
}

bool TPictureCommands::eventFilter(QObject *watched, QEvent *event) {
    if (watched == image_) {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            OpenSteps();
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            // Set at each opening, as a picture may have come or gone since the last.
            copy_->setEnabled(image_->Picture() != nullptr);
            save_->setEnabled(image_->Picture() != nullptr);
            menu_->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
    }
    // Other events go on to the image untouched.
    return QObject::eventFilter(watched, event);
}
