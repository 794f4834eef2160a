/*
 * Words a run's outcome in Russian, the step count choosing the noun's form: 1 gives шаг, 3 gives
 * шага, 5 and 11 give шагов.
 */
#include "RunOutcome.h"

#include "platform/Plural.h"
#include "platform/RegionalSettings.h"

QString RootFoundText(std::int32_t count, Extended root) {
    return QStringLiteral("%1 %2, корень %3")
        .arg(IntToStr(count),
             RussianPlural(count, QStringLiteral("шаг"), QStringLiteral("шага"),
                           QStringLiteral("шагов")),
             FloatToStr(root));
}

QString UnreadableXText() {
    return QStringLiteral("X не прочитано: это не число");
}
