#include "MpfrText.h"

#include "CLocale.h"

#include <algorithm>
#include <locale.h>
#include <memory>
#include <new>
#include <string_view>

namespace {

bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// The digits of |value| rounded to `count` (at least 1) significant ones, with the decimal
// exponent of the first: |value| ≈ 0.d1d2d3… × 10^exponent.
std::string Digits(mpfr_srcptr value, std::size_t count, mpfr_rnd_t rounding, long &exponent) {
    std::string digits(std::max<std::size_t>(count, 5) + 2, '\0');
    mpfr_exp_t e = 0;
    mpfr_get_str(digits.data(), &e, 10, count, value, rounding);
    digits.resize(std::char_traits<char>::length(digits.c_str()));
    if (!digits.empty() && digits[0] == '-')
        digits.erase(0, 1);
    exponent = e;
    return digits;
}

// `value` written by MPFR's printf with `pattern`, which takes a precision and a rounding mode
// ("%.*R*e"), in the "C" locale whatever the process's.
std::string Printed(const char *pattern, int precision, mpfr_rnd_t rounding, mpfr_srcptr value) {
    const ThreadLocaleIsC cLocale;
    char *written = nullptr;
    const int length = mpfr_asprintf(&written, pattern, precision, rounding, value);
    const std::unique_ptr<char, void (*)(char *)> owner(written, mpfr_free_str);
    if (length < 0)
        throw std::bad_alloc();
    return std::string(written, static_cast<std::size_t>(length));
}

// The digits of a shortest text: how many, rounded which way, and the decimal exponent of the
// first (0.d1d2d3… × 10^exponent).
struct ShortestDigits {
    int count = 0;
    mpfr_rnd_t rounding = MPFR_RNDN;
    long exponent = 0;
};

// `count` significant digits of |value|, rounded as given, that read back to it exactly in
// `format`, read into `scratch`: stored in `found` (trailing zeros dropped) when they do.
bool ReadsBack(mpfr_srcptr value, const MpfrFormat &format, std::size_t count, mpfr_rnd_t rounding,
               mpfr_ptr scratch, ShortestDigits &found) {
    long e = 0;
    std::string d = Digits(value, count, rounding, e);
    d.erase(std::max<std::size_t>(d.find_last_not_of('0') + 1, 1));
    if (!ReadDecimalInto("0." + d + "e" + std::to_string(e), scratch, format) ||
        mpfr_cmpabs(scratch, value) != 0)
        return false;
    found = {static_cast<int>(d.size()), rounding, e};
    return true;
}

// The fewest significant digits that read back to the value; the nearest such text of that
// length, which at a power of two, whose neighbour below is twice as near as the one above, may
// be the one on the far side. Written in both forms with those digits, the shorter is taken.
std::string Shortest(mpfr_srcptr value, const MpfrFormat &format) {
    MpfrNumber scratch(format.precision);
    ShortestDigits found;
    const auto readsBack = [&](std::size_t count) {
        return ReadsBack(value, format, count, MPFR_RNDN, scratch.Get(), found) ||
               ReadsBack(value, format, count, MPFR_RNDU, scratch.Get(), found) ||
               ReadsBack(value, format, count, MPFR_RNDD, scratch.Get(), found);
    };
    // Whether some text of `count` digits reads back only grows with `count`: every shorter text
    // is a longer one too, and the longer roundings up and down lie between the value and it.
    // So the fewest digits are found by halving, between 1 and a count that always reads back.
    std::size_t low = 1;
    std::size_t high = static_cast<std::size_t>(RoundTripDigits(format.precision));
    while (!readsBack(high))
        high *= 2;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (readsBack(middle))
            high = middle;
        else
            low = middle + 1;
    }
    // The texts of that length tried again in the same order, nearest first.
    readsBack(low);
    // The positional form keeps the same digits, rounded at the same place; a whole number
    // has all of its exact digits.
    const std::string scientific = Printed("%.*R*e", found.count - 1, found.rounding, value);
    const std::string positional =
        Printed("%.*R*f", static_cast<int>(std::max(found.count - found.exponent, 0L)),
                found.rounding, value);
    return positional.size() <= scientific.size() ? positional : scientific;
}

} // namespace

bool ReadDecimalInto(const std::string &text, mpfr_ptr value, const MpfrFormat &format) {
    if (!IsDecimalNumber(text))
        return false;
    const ThreadLocaleIsC cLocale;
    const MpfrExponentRange range(format);
    char *end = nullptr;
    const int inexact = mpfr_strtofr(value, text.c_str(), &end, 10, MPFR_RNDN);
    if (end != text.c_str() + text.size())
        return false;
    RoundIntoFormat(value, inexact, format);
    return true;
}

std::string ShortestText(mpfr_srcptr value, const MpfrFormat &format) {
    if (mpfr_zero_p(value))
        return mpfr_signbit(value) ? "-0" : "0";
    return Shortest(value, format);
}

int RoundTripDigits(mpfr_prec_t precision) {
    return static_cast<int>(mpfr_get_str_ndigits(10, precision));
}

// MPFR's count for 2^30 bits gives ⌊2^30 · log10 2⌋, by which n is scaled: the product differs
// from n · log10 2 by less than one for |n| ≤ 2^30, and its floor is exactly ⌊n · log10 2⌋ for
// |n| below 28 000, every binary exponent of the formats here.
int DecimalExponentOfPowerOfTwo(int n) {
    static const long long log10Of2Scaled = RoundTripDigits(mpfr_prec_t{1} << 30) - 2;
    return static_cast<int>((static_cast<long long>(n) * log10Of2Scaled) >> 30);
}

std::string FormattedText(mpfr_srcptr value, std::chars_format format, int precision) {
    const char *pattern = format == std::chars_format::fixed        ? "%.*R*f"
                          : format == std::chars_format::scientific ? "%.*R*e"
                                                                    : "%.*R*g";
    return Printed(pattern, precision, MPFR_RNDN, value);
}
