// Which of the three forms of a Russian noun goes after a count, free of any toolkit: the windows'
// texts (through platform/Plural.h) and the web page's take their plural forms from here.
#pragma once

enum class TPluralForm { One, Few, Many };

// 1, 21, 101 take One; 2 to 4, 22 to 24 take Few; the rest, 11 to 14 included, take Many.
constexpr TPluralForm RussianPluralForm(long long count) {
    const long long units = (count < 0 ? -count : count) % 100;
    if (units >= 11 && units <= 14)
        return TPluralForm::Many;
    switch (units % 10) {
    case 1:
        return TPluralForm::One;
    case 2:
    case 3:
    case 4:
        return TPluralForm::Few;
    default:
        return TPluralForm::Many;
    }
}

// The one of `one`, `few` and `many` that goes with `count`.
template <typename Text>
const Text &RussianPluralOf(long long count, const Text &one, const Text &few, const Text &many) {
    switch (RussianPluralForm(count)) {
    case TPluralForm::One:
        return one;
    case TPluralForm::Few:
        return few;
    case TPluralForm::Many:
        break;
    }
    return many;
}
