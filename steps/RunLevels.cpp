#include "RunLevels.h"

std::vector<TLevel> LevelsOfRecord(const TRunRecord &record) {
    std::vector<Extended> differences;
    differences.reserve(static_cast<std::size_t>(record.RowCount()));
    for (int row = 0; row < record.RowCount(); ++row)
        differences.push_back(record.Row(row).P - record.Row(row).Q);
    return LevelsOf(differences);
}

std::vector<TLevel> LevelsOfRun(const TFormatRun &run) {
    std::vector<TLevel> levels;
    levels.reserve(static_cast<std::size_t>(run.RowCount()));
    for (int row = 0; row < run.RowCount(); ++row) {
        const std::optional<TDifferenceDecades> decades = run.DifferenceDecades(row);
        if (!decades)
            levels.emplace_back();
        else
            levels.push_back({decades->log10, static_cast<int>(decades->floor),
                              static_cast<int>(decades->ceil)});
    }
    return levels;
}
