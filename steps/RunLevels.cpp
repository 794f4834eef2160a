/*
 * Gathers a run's levels for the plot; a record's differences go to LevelsOf together, a format's
 * run is asked row by row.
 */
#include "RunLevels.h"

std::vector<TDecades> LevelsOfRecord(const TRunRecord &record) {
    std::vector<Extended> differences;
    differences.reserve(static_cast<std::size_t>(record.RowCount()));
    for (int row = 0; row < record.RowCount(); ++row)
        differences.push_back(record.Row(row).P - record.Row(row).Q);
    return LevelsOf(differences);
}

std::vector<TDecades> LevelsOfRun(const TFormatRun &run) {
    std::vector<TDecades> levels;
    levels.reserve(static_cast<std::size_t>(run.RowCount()));
    // A row without decades gets a default TDecades, so that index and row number stay equal.
    for (int row = 0; row < run.RowCount(); ++row)
        levels.push_back(run.DifferenceDecades(row).value_or(TDecades{}));
    return levels;
}
