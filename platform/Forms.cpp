#include "Forms.h"

#include "AccessibleRoles.h"
#include "WindowPlacement.h"

#include <QFont>
#include <QPalette>
#include <QShowEvent>

namespace {

// Where the forms' own face is missing, a narrow sans serif with Cyrillic takes its place: the
// forms' labels are laid out for that face's widths, and a wider one would run them into their
// fields.
void SubstituteMissingFormFont() {
    static const bool done = [] {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent) {
    SubstituteMissingFormFont();
    InstallAccessibleRoles();
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TForm::setWindowPosition(const QPoint &position) {
    move(position);
}

// Here the native window exists, so the screen and the frame are known as far as the window
// system tells them before the window appears, and the move shows no jump.
void TForm::showEvent(QShowEvent *event) {
    if (!placedOnScreen_ && isWindow() && !event->spontaneous()) {
        placedOnScreen_ = true;
        PlaceOnScreen(this);
    }
    QWidget::showEvent(event);
}

int TForm::fontPixelSize() const {
    return font().pixelSize();
}

void TForm::setFontPixelSize(int pixels) {
    QFont sized = font();
    sized.setStyleHint(QFont::SansSerif);
    sized.setPixelSize(pixels);
    setFont(sized);
}

#include "moc_Forms.cpp"
