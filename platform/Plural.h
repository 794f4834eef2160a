// The plural forms that the program's Russian texts take after a count.
#pragma once

#include <QString>

// The Russian word that goes with `count`: 1, 21, 101 take `one`; 2 to 4, 22 to 24 take `few`;
// the rest, 11 to 14 included, take `many`.
QString RussianPlural(long long count, const QString &one, const QString &few, const QString &many);
