#include "Forms.h"

#include <QFont>
#include <QPalette>

namespace {

constexpr int kDefaultFontPixelSize = 11;

const QString kDefaultFontFamily = QStringLiteral("MS Sans Serif");

// Where the forms' own face is missing, a narrow sans serif with Cyrillic takes its place: the
// forms' labels are laid out for that face's widths, and a wider one would run them into their
// fields.
void SubstituteMissingFormFont() {
    static const bool done = [] {
        QFont::insertSubstitutions(kDefaultFontFamily, {QStringLiteral("DejaVu Sans Condensed"),
                                                        QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

QFont DefaultFormFont() {
    QFont font(kDefaultFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kDefaultFontPixelSize);
    return font;
}

} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent) {
    SubstituteMissingFormFont();
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(DefaultFormFont());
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
