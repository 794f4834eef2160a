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

std::string ExponentText(long exponent) {
    std::string text = exponent < 0 ? "e-" : "e+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2)
        text += '0';
    return text + digits;
}

// d.ddd…e±XX from the digits 0.dddd… × 10^exponent.
std::string Scientific(std::string_view digits, long exponent) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    return text + ExponentText(exponent - 1);
}

// The digits 0.dddd… × 10^exponent in positional form, with `fraction` places after the point
// (padded with zeros), the digits themselves reaching no further.
std::string Positional(std::string_view digits, long exponent, std::size_t fraction) {
    std::string text;
    if (exponent <= 0) {
        text = "0";
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent);
        text = digits.substr(0, whole);
        if (text.size() < whole)
            text.append(whole - text.size(), '0');
    }
    if (fraction == 0)
        return text;
    text += '.';
    std::string places;
    if (exponent < 0)
        places.append(static_cast<std::size_t>(-exponent), '0');
    if (exponent < static_cast<long>(digits.size()))
        places += digits.substr(static_cast<std::size_t>(std::max(exponent, 0L)));
    places.resize(fraction, '0');
    return text + places;
}

// `count` significant digits of |value|, rounded as given, that read back to it exactly in
// `format`, read into `scratch`: stored in `digits` and `exponent` (trailing zeros dropped) when
// they do.
bool ReadsBack(mpfr_srcptr value, const MpfrFormat &format, std::size_t count, mpfr_rnd_t rounding,
               mpfr_ptr scratch, std::string &digits, long &exponent) {
    long e = 0;
    std::string d = Digits(value, count, rounding, e);
    d.erase(std::max<std::size_t>(d.find_last_not_of('0') + 1, 1));
    if (!ReadDecimalInto("0." + d + "e" + std::to_string(e), scratch, format) ||
        mpfr_cmpabs(scratch, value) != 0)
        return false;
    digits = d;
    exponent = e;
    return true;
}

// The fewest significant digits that read back to the value; the nearest such text of that
// length, which at a power of two, whose neighbour below is twice as near as the one above, may
// be the one on the far side.
std::string ShortestMagnitude(mpfr_srcptr value, const MpfrFormat &format) {
    MpfrNumber scratch(format.precision);
    long exponent = 0;
    std::string digits;
    const auto readsBack = [&](std::size_t count) {
        return ReadsBack(value, format, count, MPFR_RNDN, scratch.Get(), digits, exponent) ||
               ReadsBack(value, format, count, MPFR_RNDU, scratch.Get(), digits, exponent) ||
               ReadsBack(value, format, count, MPFR_RNDD, scratch.Get(), digits, exponent);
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
    const std::string scientific = Scientific(digits, exponent);
    const long digitCount = static_cast<long>(digits.size());
    std::string positional;
    if (exponent >= digitCount) {
        long exact = 0;
        positional = Digits(value, static_cast<std::size_t>(exponent), MPFR_RNDN, exact);
    } else {
        positional = Positional(digits, exponent, static_cast<std::size_t>(digitCount - exponent));
    }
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
    const std::string sign = mpfr_signbit(value) ? "-" : "";
    if (mpfr_zero_p(value))
        return sign + "0";
    return sign + ShortestMagnitude(value, format);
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
    const char *pattern = format == std::chars_format::fixed        ? "%.*RNf"
                          : format == std::chars_format::scientific ? "%.*RNe"
                                                                    : "%.*RNg";
    const ThreadLocaleIsC cLocale;
    char *written = nullptr;
    const int length = mpfr_asprintf(&written, pattern, precision, value);
    const std::unique_ptr<char, void (*)(char *)> owner(written, mpfr_free_str);
    if (length < 0)
        throw std::bad_alloc();
    return std::string(written, static_cast<std::size_t>(length));
}
