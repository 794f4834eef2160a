// Placeholder until the number texts land.
#include "NumberText.h"
#include <stdexcept>
// Throws before touching its arguments, so the caller's Extended keeps its value; the two below
// throw likewise.
bool TryStrToFloat(std::string_view, Extended &, std::string_view) { throw std::logic_error("not yet"); }
std::string FloatToStr(Extended, std::string_view) { throw std::logic_error("not yet"); }
std::string IntToStr(std::int64_t) { throw std::logic_error("not yet"); }
