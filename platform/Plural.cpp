/*
 * Passes the count and three words on to RussianPluralOf.
 */
#include "Plural.h"

#include "numbers/PluralForm.h"

QString RussianPlural(long long count, const QString &one, const QString &few,
                      const QString &many) {
    return RussianPluralOf(count, one, few, many);
}
