// The texts the windows write through Qt, written for the web page from the same core: the run's
// outcome, the picture's description, a format's summary and the plot's description, in Russian
// with the plural forms of the windows.
#pragma once

#include "iteration/FormatRun.h"
#include "numbers/Extended.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The message box's text, and the outcome heard after it.
inline constexpr std::string_view kFailureText = "Не могу вычислить корень";

// "5 шагов, корень 1,4142135623731": the root as the main window's field writes it.
std::string RootFoundText(std::int32_t count, const std::string &rootText);
std::string UnreadableXText();

// The rectangles that marked the picture: how many, the first's and the last's size.
struct TDrawnSizes {
    int count = 0;
    int firstWidth = 0;
    int firstHeight = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    void Note(int x2, int y2, bool marks);
};
// "6 прямоугольников, от 513 × 128 до 256 × 257", or the grey square's words.
std::string PictureDescriptionText(const TDrawnSizes &drawn);

// "binary32: 4 шага, допуск, корень 1,4142135", or the name and the ending of a run that X does
// not fit or that has no real root.
std::string FormatSummary(const std::string &name, const TFormatRun &run,
                          std::string_view separator);

// The plot's description with the row `row` picked (none for -1): "Шаг 4: |P − Q| = 3,19E-12;
// |P − Q| от 1 до 1,08E-19 за 5 шагов", each |P − Q| to three digits.
std::string PlotRowDescription(int row, const std::vector<Extended> &magnitudes,
                               std::string_view separator);
