// The user's regional settings that the program uses, the decimal separator, and the number texts
// that the windows read and write with it: the one place where numbers meet the user's text.
#pragma once

#include "numbers/Extended.h"

#include <QString>

#include <cstdint>
#include <string_view>

// Reads the settings again: the locale named by the first of LC_ALL, LC_NUMERIC and LANG that is
// set and not empty, as Qt's system locale reads them; a full stop where none names one. On
// Windows: the separator of the user's regional settings, as the system keeps it.
void ReadRegionalSettings();

// The decimal separator as last read.
QString DecimalSeparator();

// The number texts of NumberText.h with the current decimal separator.
bool TryStrToFloat(const QString &text, Extended &value);
QString FloatToStr(Extended value);
// A number written with a full stop, shown with the current separator.
QString WithDecimalSeparator(std::string_view text);
// Takes the 32-bit counts the windows show; NumberText.h has the 64-bit form for plain strings.
QString IntToStr(std::int32_t value);
