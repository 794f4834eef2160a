// Number texts: the grammar is checked here in one pass; the decimal arithmetic is left to MPFR's
// correctly rounded reading and the standard library's writing, neither following the locale.
#include "numbers/NumberText.h"

#include "numbers/SoftExtended.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

// An exponent is read digit by digit only while it stays below this; one more digit after the
// one that reaches it makes the text not a number.
constexpr int kExponentCutOff = 500;

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number text taken apart: the digit runs still point into the text.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    int exponent = 0;
};

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool AtDigit() const { return !AtEnd() && IsDigit(text_[position_]); }
    int TakeDigit() { return text_[position_++] - '0'; }

    bool Skip(char c) {
        if (AtEnd() || text_[position_] != c)
            return false;
        ++position_;
        return true;
    }

    // An empty separator would match everywhere, so it never matches.
    bool Skip(std::string_view word) {
        if (word.empty() || !text_.substr(position_).starts_with(word))
            return false;
        position_ += word.size();
        return true;
    }

    void SkipBlanks() {
        while (Skip(' ')) {
        }
    }

    std::string_view TakeDigits() {
        const std::size_t start = position_;
        while (AtDigit())
            ++position_;
        return text_.substr(start, position_ - start);
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// False when a digit follows the one that took the exponent to the cut-off.
bool ReadExponentDigits(Cursor &cursor, int &exponent) {
    while (cursor.AtDigit()) {
        if (exponent >= kExponentCutOff)
            return false;
        exponent = exponent * 10 + cursor.TakeDigit();
    }
    return true;
}

bool ReadExponent(Cursor &cursor, NumberParts &parts) {
    if (!cursor.Skip('E') && !cursor.Skip('e'))
        return true;
    if (!cursor.Skip('+'))
        parts.exponentNegative = cursor.Skip('-');
    return ReadExponentDigits(cursor, parts.exponent);
}

bool ParseNumber(std::string_view text, std::string_view separator, NumberParts &parts) {
    Cursor cursor(text);
    cursor.SkipBlanks();
    if (!cursor.Skip('+'))
        parts.negative = cursor.Skip('-');
    parts.integerDigits = cursor.TakeDigits();
    const bool hasSeparator = cursor.Skip(separator);
    if (hasSeparator)
        parts.fractionDigits = cursor.TakeDigits();
    if (parts.integerDigits.empty() && !hasSeparator)
        return false;
    if (!ReadExponent(cursor, parts))
        return false;
    cursor.SkipBlanks();
    return cursor.AtEnd();
}

// The number as the C library reads it under the "C" locale, every part written out: "5." or
// "1e" must not leave the library to guess, and the exponent stays the typed one however many
// digits come before it.
std::string NormalisedText(const NumberParts &parts) {
    std::string text;
    text.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + 16);
    if (parts.negative)
        text += '-';
    text += parts.integerDigits.empty() ? std::string_view("0") : parts.integerDigits;
    text += '.';
    text += parts.fractionDigits.empty() ? std::string_view("0") : parts.fractionDigits;
    text += 'e';
    if (parts.exponentNegative)
        text += '-';
    text += IntToStr(parts.exponent);
    return text;
}

// The soft Extended's reader, correctly rounded as glibc's strtold is (the differential test holds
// the two to the same bits) and as MinGW-w64's is not (it rounds 2.9743287383930794126e+4931, the
// value just below 2^16382, to 2^16382). It reads through MPFR, on integers, and leaves the
// caller's rounding mode, exception flags, x87 control word and errno as they were; its value
// converts to the native Extended exactly. False only for a number beyond the range; one too
// small comes back as 0 or a subnormal.
bool ConvertNormalised(const std::string &text, Extended &value) {
    SoftExtended read;
    if (!ReadDecimal(text, read))
        return false;
    value = static_cast<Extended>(read);
    return true;
}

// A value written as 0.d1d2d3... × 10^exponent, d1 not 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

constexpr int kExactDigits = 18;
constexpr int kShownDigits = 15;

// The first 18 significant digits, rounded to nearest with ties to even.
DecimalDigits ExactDigits(Extended magnitude) {
    char buffer[64];
    const auto result = ToChars(buffer, buffer + sizeof buffer, magnitude,
                                std::chars_format::scientific, kExactDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // The text is "d.ddddddddddddddddde+x" with an exponent of at least two digits.
    DecimalDigits decimal;
    decimal.digits += text[0];
    decimal.digits += text.substr(2, kExactDigits - 1);
    const std::size_t exponentSign = text.find('e') + 1;
    int exponent = 0;
    std::from_chars(text.data() + exponentSign + 1, text.data() + text.size(), exponent);
    decimal.exponent = (text[exponentSign] == '-' ? -exponent : exponent) + 1;
    return decimal;
}

// The second rounding, from 18 digits to 15: a 16th digit of 5 or more rounds up, whatever
// follows it.
DecimalDigits RoundedToShownDigits(DecimalDigits decimal) {
    const bool roundUp = decimal.digits[kShownDigits] >= '5';
    decimal.digits.resize(kShownDigits);
    if (roundUp) {
        int i = kShownDigits - 1;
        while (i >= 0 && decimal.digits[i] == '9')
            decimal.digits[i--] = '0';
        if (i < 0) {
            decimal.digits.assign(1, '1');
            ++decimal.exponent;
        } else {
            ++decimal.digits[i];
        }
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string FixedNotation(const DecimalDigits &decimal, std::string_view separator) {
    const int k = decimal.exponent;
    const std::string_view digits = decimal.digits;
    std::string text;
    if (k <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-k), '0');
        text += digits;
        return text;
    }
    const std::size_t whole = static_cast<std::size_t>(k);
    text += digits.substr(0, whole);
    if (digits.size() < whole)
        text.append(whole - digits.size(), '0');
    if (digits.size() > whole) {
        text += separator;
        text += digits.substr(whole);
    }
    return text;
}

std::string ScientificNotation(const DecimalDigits &decimal, std::string_view separator) {
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1) {
        text += separator;
        text += std::string_view(decimal.digits).substr(1);
    }
    text += 'E';
    text += IntToStr(decimal.exponent - 1);
    return text;
}

std::string NonFiniteText(Extended value) {
    if (IsNan(value))
        return "NAN";
    return SignBit(value) ? "-INF" : "INF";
}

} // namespace

bool TryStrToFloat(std::string_view text, Extended &value, std::string_view separator) {
    const std::optional<std::string> normalised = NormalisedNumberText(text, separator);
    return normalised && ConvertNormalised(*normalised, value);
}

std::optional<std::string> NormalisedNumberText(std::string_view text, std::string_view separator) {
    NumberParts parts;
    if (!ParseNumber(text, separator, parts))
        return std::nullopt;
    return NormalisedText(parts);
}

std::string FloatToStr(Extended value, std::string_view separator) {
    if (!IsFinite(value))
        return NonFiniteText(value);
    const Extended magnitude = Abs(value);
    if (magnitude < std::numeric_limits<Extended>::min())
        return "0";
    const DecimalDigits decimal = RoundedToShownDigits(ExactDigits(magnitude));
    const bool fixed = decimal.exponent >= -3 && decimal.exponent <= 15;
    std::string text = SignBit(value) ? "-" : "";
    text += fixed ? FixedNotation(decimal, separator) : ScientificNotation(decimal, separator);
    return text;
}

std::string IntToStr(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string WithSeparator(std::string_view text, std::string_view separator) {
    std::string written;
    written.reserve(text.size() + separator.size());
    for (const char c : text) {
        if (c == '.')
            written += separator;
        else
            written += c;
    }
    return written;
}
