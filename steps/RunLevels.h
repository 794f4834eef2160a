// The plot's levels of a run's rows, free of any toolkit: the main window's run from its record,
// another format's run from its own values, decided exactly as the x87's are. The step window and
// the web page plot these.
#pragma once

#include "iteration/FormatRun.h"
#include "picture/RunRecord.h"
#include "steps/PlotGeometry.h"

#include <vector>

std::vector<TDecades> LevelsOfRecord(const TRunRecord &record);
std::vector<TDecades> LevelsOfRun(const TFormatRun &run);
