// The check runs each reading in turn and stops at the first disagreement, describing it with the
// text, the separator and the values in hexadecimal so that a finding can be read without a
// debugger.
#include "tests/fuzz/NumberTextCheck.h"

#include "numbers/NumberText.h"
#include "tests/support/PlainNumberReader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Real decimal separators that take more than one byte in UTF-8; none contains a character of
// the grammar, so both readers must see them the same way.
constexpr std::string_view kMultiByteSeparators[] = {
    "\xD9\xAB",     // ARABIC DECIMAL SEPARATOR
    "\xC2\xB7",     // MIDDLE DOT
    "\xEF\xBC\x8E", // FULLWIDTH FULL STOP
    "\xEF\xBC\x8C", // FULLWIDTH COMMA, sharing its first two bytes with the full stop
    "\xE3\x80\x82", // IDEOGRAPHIC FULL STOP
    "\xE2\x8E\x96", // DECIMAL SEPARATOR KEY SYMBOL
};

std::string_view MultiByteSeparatorFor(std::string_view bytes) {
    const std::size_t choice = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    return kMultiByteSeparators[choice % std::size(kMultiByteSeparators)];
}

// A copy in a heap block of exactly the text's size: one byte more read is a heap overflow.
class ExactSizeCopy {
public:
    explicit ExactSizeCopy(std::string_view text)
        : bytes_(std::make_unique<char[]>(text.size())), size_(text.size()) {
        if (size_ != 0)
            std::memcpy(bytes_.get(), text.data(), size_);
    }
    std::string_view View() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

std::string Printable(std::string_view text) {
    constexpr std::size_t kShown = 160;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    out += '"';
    if (text.size() > kShown)
        out += " (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string Hex(Extended value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", static_cast<long double>(value));
    return buffer;
}

std::string Problem(std::string_view text, std::string_view separator, const std::string &what) {
    return what + " for the text " + Printable(text) + " under the separator " +
           Printable(separator);
}

// The exact set of values that the two roundings take to the written decimal d × 10^c, d having
// 15 digits: 18 digits to nearest even moves a value by at most 1/2000 of the 15th digit's unit
// u, with the tie kept where the 18th digit is even, and a 16th digit of 5 or more rounds up. So
// the set is [d u - 0.5005 u, d u + 0.4995 u), where below a power of ten the unit on the lower
// side is u / 10, since the values there have one digit fewer before the 15th.
bool WithinFifteenDigitRounding(const PlainNumber &written, Extended magnitude) {
    std::uint64_t d = 0;
    for (const char c : written.digits)
        d = d * 10 + static_cast<std::uint64_t>(c - '0');
    const auto padding = static_cast<std::int64_t>(15 - written.digits.size());
    for (std::int64_t i = 0; i < padding; ++i)
        d *= 10;
    const std::int64_t c = written.exponent - padding;
    constexpr std::uint64_t kPowerOfTen = 100'000'000'000'000;
    // 0.4995 u = 999 × 5 × 10^(c - 4), 0.5005 u = 1001 × 5 × 10^(c - 4).
    const ExactValue upper = Scaled((2000 * d + 999) * 5, 0, c - 4);
    const ExactValue lower = d == kPowerOfTen ? Scaled((20000 * d - 1001) * 5, 0, c - 5)
                                              : Scaled((2000 * d - 1001) * 5, 0, c - 4);
    const ExactValue value = ExactMagnitude(magnitude);
    return Compare(value, lower) >= 0 && Compare(value, upper) < 0;
}

std::string CheckWritten(Extended value, std::string_view separatorText) {
    const ExactSizeCopy separator(separatorText);
    const std::string written = FloatToStr(value, separator.View());
    const std::string where = "FloatToStr(" + Hex(value) + ") = " + Printable(written);
    if (Abs(value) < std::numeric_limits<Extended>::min())
        return written == "0" ? "" : where + ", expected \"0\" below the normal range";

    const std::optional<PlainNumber> decimal = ReadPlainNumber(written, separatorText);
    if (!decimal)
        return where + " is not a number";
    if (decimal->negative != SignBit(value))
        return where + " has the wrong sign";
    if (decimal->digits.size() > 15)
        return where + " has more than 15 significant digits";
    if (!WithinFifteenDigitRounding(*decimal, Abs(value)))
        return where + " is not the 15-digit rounding of the value";

    const ExactSizeCopy writtenCopy(written);
    Extended back = 0;
    if (!TryStrToFloat(writtenCopy.View(), back, separator.View()))
        return where + " is not read back";
    if (SignBit(back) != SignBit(value) || !IsNearestExtended(Magnitude(*decimal), Abs(back)))
        return where + " is read back as " + Hex(back) + ", not the Extended nearest to it";
    if (Compare(Magnitude(*decimal), ExactMagnitude(value)) == 0 && back != value)
        return where + " holds all the digits of the value but is read back as " + Hex(back);
    // The 15-digit rounding of the smallest normal lies below the normal range and is written 0,
    // so the text is stable only for normal values.
    if (Abs(back) >= std::numeric_limits<Extended>::min() &&
        FloatToStr(back, separator.View()) != written)
        return where + " is read back as " + Hex(back) + ", which is written " +
               Printable(FloatToStr(back, separatorText));
    return "";
}

std::string CheckUnder(std::string_view bytes, std::string_view separatorText) {
    const ExactSizeCopy text(bytes);
    const ExactSizeCopy separator(separatorText);
    constexpr Extended kUntouched = 7.25L;
    Extended value = kUntouched;
    const bool read = TryStrToFloat(text.View(), value, separator.View());
    const std::optional<PlainNumber> plain = ReadPlainNumber(bytes, separatorText);
    if (read != plain.has_value())
        return Problem(bytes, separatorText,
                       read ? "TryStrToFloat reads a number (" + Hex(value) +
                                  ") where the plain reader finds none"
                            : std::string("TryStrToFloat finds no number where the plain reader "
                                          "reads one"));
    if (!read) {
        if (value != kUntouched || SignBit(value))
            return Problem(bytes, separatorText, "a failed read changed the value");
        return "";
    }
    if (!IsFinite(value))
        return Problem(bytes, separatorText, "the value read is " + Hex(value));
    if (SignBit(value) != plain->negative)
        return Problem(bytes, separatorText, "the value read has the wrong sign: " + Hex(value));
    if (!IsNearestExtended(Magnitude(*plain), Abs(value)))
        return Problem(bytes, separatorText,
                       "the value read, " + Hex(value) + ", is not the Extended nearest to it");
    const std::string written = CheckWritten(value, separatorText);
    return written.empty() ? "" : Problem(bytes, separatorText, written);
}

} // namespace

std::string CheckNumberText(std::string_view bytes) {
    for (const std::string_view separator :
         {std::string_view("."), std::string_view(","), MultiByteSeparatorFor(bytes)}) {
        std::string problem = CheckUnder(bytes, separator);
        if (!problem.empty())
            return problem;
    }
    return "";
}
