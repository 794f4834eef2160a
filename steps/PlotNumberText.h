// The numbers the convergence plot says, free of any toolkit: three significant digits with a
// decimal separator and the exponent after a capital E. The step window and the web page say the
// same texts.
#pragma once

#include "numbers/Extended.h"

#include <string>
#include <string_view>

// A number written as printf's %.3g writes it ("1.08e-19", "0.5"), with `separator` and an E:
// "1,08E-19", "0,5".
std::string PlotNumberText(std::string_view general, std::string_view separator);

// `value` to three significant digits, written so: "1,19E4932", "0,5", "3,2E-12"; "?" where it
// cannot be written.
std::string PlotNumberText(Extended value, std::string_view separator);
