// What a run came to, in one line for a screen reader: the button that started it describes it,
// so that it is heard without the focus moving and without any change the window shows.
#pragma once

#include "numbers/Extended.h"

#include <QString>

#include <cstdint>

// "5 шагов, корень 1,4142135623731": the count and the iterated root as the fields show them.
QString RootFoundText(std::int32_t count, Extended root);

// The text in EdX is not a number: no results.
QString UnreadableXText();
