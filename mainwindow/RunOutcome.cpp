/*
 * Builds the run's outcome texts; StepsWord gets the count too, so the noun can follow it.
 */
#include "RunOutcome.h"

#include "platform/RegionalSettings.h"
#include "steps/PlotLabels.h"

QString RootFoundText(std::int32_t count, Extended root) {
    return QStringLiteral("%1 %2, корень %3")
        .arg(IntToStr(count), StepsWord(count), FloatToStr(root));
}

QString UnreadableXText() {
    return QStringLiteral("X не прочитано: это не число");
}
