/*
 * Turns the tally of drawn rectangles into a Russian phrase, with separate wordings for none, one
 * and several.
 */
#include "PictureDescription.h"

#include "platform/Plural.h"

QString SizeText(int width, int height) {
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}

QString PictureDescription(const TDrawnRectangles &drawn) {
    if (drawn.count <= 0)
        return QStringLiteral("серый квадрат без прямоугольников");
    // Number and noun are joined first, as both wordings below begin with them.
    const QString counted = QStringLiteral("%1 %2")
                                .arg(drawn.count)
                                .arg(RussianPlural(drawn.count, QStringLiteral("прямоугольник"),
                                                   QStringLiteral("прямоугольника"),
                                                   QStringLiteral("прямоугольников")));
    if (drawn.count == 1)
        return QStringLiteral("%1, %2").arg(counted,
                                            SizeText(drawn.first.width(), drawn.first.height()));
    // The three-argument arg fills its places in one pass, so inserted text is not searched for
    // place markers.
    return QStringLiteral("%1, от %2 до %3")
        .arg(counted, SizeText(drawn.first.width(), drawn.first.height()),
             SizeText(drawn.last.width(), drawn.last.height()));
}
