#include "Forms.h"

#include <QFont>
#include <QPalette>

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
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TForm::setWindowPosition(const QPoint &position) {
    move(position);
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
