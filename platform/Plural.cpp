#include "Plural.h"

QString RussianPlural(long long count, const QString &one, const QString &few,
                      const QString &many) {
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
