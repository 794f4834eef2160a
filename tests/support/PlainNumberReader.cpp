// The grammar as a transition table: each row a state, each column a class of character, each
// cell the next state. Digits and signs are collected on the way; the exponent's 500 rule is the
// one check that does not fit the table.
#include "tests/support/PlainNumberReader.h"

#include <array>

namespace {

enum Class { kBlank, kSign, kDigit, kSeparator, kExponentMark, kOther, kClassCount };

enum State {
    kLeadingBlanks,
    kAfterSign,
    kWholeDigits,
    kFractionDigits,
    kAfterExponentMark,
    kAfterExponentSign,
    kExponentDigits,
    kTrailingBlanks,
    kReject,
    kStateCount
};

constexpr State R = kReject;

// clang-format off
constexpr std::array<std::array<State, kClassCount>, kStateCount> kNext = {{
    //                   blank            sign                digit            separator        E or e              other
    /* leading blanks */ {kLeadingBlanks, kAfterSign,         kWholeDigits,    kFractionDigits, R,                  R},
    /* after sign     */ {R,              R,                  kWholeDigits,    kFractionDigits, R,                  R},
    /* whole digits   */ {kTrailingBlanks, R,                 kWholeDigits,    kFractionDigits, kAfterExponentMark, R},
    /* fraction digits*/ {kTrailingBlanks, R,                 kFractionDigits, R,               kAfterExponentMark, R},
    /* after E        */ {kTrailingBlanks, kAfterExponentSign, kExponentDigits, R,              R,                  R},
    /* after E sign   */ {kTrailingBlanks, R,                 kExponentDigits, R,               R,                  R},
    /* exponent digits*/ {kTrailingBlanks, R,                 kExponentDigits, R,               R,                  R},
    /* trailing blanks*/ {kTrailingBlanks, R,                 R,               R,               R,                  R},
    /* reject         */ {R,              R,                  R,               R,               R,                  R},
}};

// Where the text may end.
constexpr std::array<bool, kStateCount> kAccepting = {
    false, false, true, true, true, true, true, true, false,
};
// clang-format on

// The class of the character at the start of `rest`, and how many bytes it takes.
Class Classify(std::string_view rest, std::string_view separator, std::size_t &length) {
    length = 1;
    if (!separator.empty() && rest.substr(0, separator.size()) == separator) {
        length = separator.size();
        return kSeparator;
    }
    switch (rest[0]) {
    case ' ':
        return kBlank;
    case '+':
    case '-':
        return kSign;
    case 'E':
    case 'e':
        return kExponentMark;
    default:
        return rest[0] >= '0' && rest[0] <= '9' ? kDigit : kOther;
    }
}

// The exponent's digits are read only while it stays below this.
constexpr std::int64_t kExponentLimit = 500;

struct Collected {
    PlainNumber number;
    std::int64_t fractionDigits = 0;
    bool exponentNegative = false;
    std::int64_t exponent = 0;
};

// False when the character breaks the exponent's 500 rule.
bool Collect(State state, char c, Collected &collected) {
    switch (state) {
    case kAfterSign:
        collected.number.negative = c == '-';
        return true;
    case kAfterExponentSign:
        collected.exponentNegative = c == '-';
        return true;
    case kWholeDigits:
        collected.number.digits += c;
        return true;
    case kFractionDigits:
        if (c >= '0' && c <= '9') {
            collected.number.digits += c;
            ++collected.fractionDigits;
        }
        return true;
    case kExponentDigits:
        if (collected.exponent >= kExponentLimit)
            return false;
        collected.exponent = collected.exponent * 10 + (c - '0');
        return true;
    default:
        return true;
    }
}

PlainNumber Normalised(const Collected &collected) {
    PlainNumber number = collected.number;
    number.exponent = (collected.exponentNegative ? -collected.exponent : collected.exponent) -
                      collected.fractionDigits;
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return number;
    }
    const std::size_t last = number.digits.find_last_not_of('0');
    number.exponent += static_cast<std::int64_t>(number.digits.size() - 1 - last);
    number.digits = number.digits.substr(first, last + 1 - first);
    return number;
}

} // namespace

std::optional<PlainNumber> ReadPlainNumber(std::string_view text, std::string_view separator) {
    Collected collected;
    State state = kLeadingBlanks;
    while (!text.empty() && state != kReject) {
        std::size_t length = 0;
        const Class c = Classify(text, separator, length);
        state = kNext[state][c];
        if (!Collect(state, text[0], collected))
            state = kReject;
        text.remove_prefix(length);
    }
    if (!kAccepting[state])
        return std::nullopt;
    const PlainNumber number = Normalised(collected);
    if (Compare(Magnitude(number), OverflowThreshold()) >= 0)
        return std::nullopt;
    return number;
}

ExactValue Magnitude(const PlainNumber &number) {
    if (number.digits.empty())
        return 0;
    ExactValue value(mpz_class(number.digits, 10));
    return value * Scaled(1, 0, number.exponent);
}

bool StandsFor(std::string_view text, std::string_view separator, Extended value) {
    const std::optional<PlainNumber> number = ReadPlainNumber(text, separator);
    if (!number || number->negative != (value < 0))
        return false;
    return IsNearestExtended(Magnitude(*number), value < 0 ? -value : value);
}
