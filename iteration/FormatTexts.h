// The formats compared, as text: how a run ended in words, a run's correct digits, and the
// comparison table (a header and a row for every format's run of one X), tab-separated with every
// line ended by a newline, numbers written with the separator given. Plain C++, as the program's
// other number texts are.
#pragma once

#include "iteration/FormatRun.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the run ended: "допуск", "стороны замерли", "X меньше допуска",
// "X меньше нуля: действительного корня нет", "не помещается: |X| больше 3,4028235e+38",
// "предел шагов: 25000".
std::string EndingText(const TFormatRun &run, std::string_view separator);

// "все" or the whole number; empty for none.
std::string DigitsText(const std::optional<TCorrectDigits> &digits);

// The comparison's header cells: Формат, Бит, Шагов, Окончание, Корень, Верных цифр,
// Ошибка, ulp.
std::vector<std::string> ComparisonHeader();
// A run's cells under that header: its format, its precision in bits, its replacements, its
// ending, its root, the root's correct digits against √X of the typed text, its distance in
// units in the last place from the format's correctly rounded root of its own X. A format that X
// does not fit has only its name, its bits and its ending; for an X below zero, which has no root,
// the root and what is said of it are empty.
std::vector<std::string> ComparisonRow(const TFormatRun &run, const TTypedNumber &X,
                                       std::string_view separator);
// The header and then a row for each run.
std::string ComparisonTable(const std::vector<std::unique_ptr<TFormatRun>> &runs,
                            const TTypedNumber &X, std::string_view separator);
