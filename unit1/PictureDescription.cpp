/*
 * Describes a drawn picture in Russian: the number of rectangles with the noun in the matching
 * form, then the size of the first and, if there are more, of the last.
 */
#include "PictureDescription.h"

namespace {

QString SizeText(const QSize &size) {
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

} // namespace

QString RussianPlural(long long count, const QString &one, const QString &few,
                      const QString &many) {
    // The last two digits decide: 112 gives 12 and so `many`, while 121 gives 21, passes the check
    // for 11 to 14 and ends in 1, so `one`.
    const long long units = (count < 0 ? -count : count) % 100;
    if (units >= 11 && units <= 14)
        return many;
    switch (units % 10) {
    case 1:
        return one;
    case 2:
    case 3:
    case 4:
        return few;
    default:
        return many;
    }
}

QString PictureDescription(const TDrawnRectangles &drawn) {
    // Without rectangles `first` and `last` are not used.
    if (drawn.count <= 0)
        return QStringLiteral("серый квадрат без прямоугольников");
    const QString counted = QStringLiteral("%1 %2")
                                .arg(drawn.count)
                                .arg(RussianPlural(drawn.count, QStringLiteral("прямоугольник"),
                                                   QStringLiteral("прямоугольника"),
                                                   QStringLiteral("прямоугольников")));
    if (drawn.count == 1)
        return QStringLiteral("%1, %2").arg(counted, SizeText(drawn.first));
    return QStringLiteral("%1, от %2 до %3")
        .arg(counted, SizeText(drawn.first), SizeText(drawn.last));
}
