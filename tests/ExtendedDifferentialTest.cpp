// The soft Extended against the x87 unit, side by side on x86-64: the same operands through both,
// the same bits and the same faults required. Operands are drawn from every part of the range:
// subnormals, the largest and smallest values, infinities and NaNs, short significands whose
// sums and products are exact ties, pairs close enough to cancel. DIFFERENTIAL_PAIRS sets the
// number of operand pairs per operation (texts get a tenth of it); docs/platforms.md has the full
// run.
#include "numbers/Extended.h"
#include "numbers/SoftExtended.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "x86-64 only: the x87 is the judge");

constexpr std::uint64_t kIntegerBit = 0x8000'0000'0000'0000ULL;
constexpr unsigned kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

long long PairCount() {
    const char *count = std::getenv("DIFFERENTIAL_PAIRS");
    return count != nullptr ? std::atoll(count) : 200'000;
}

long long TextCount() {
    return std::max(PairCount() / 10, 1000LL);
}

struct Bits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    bool operator==(const Bits &) const = default;
};

Bits BitsOf(long double x) {
    Bits bits;
    std::memcpy(&bits.significand, &x, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char *>(&x) + 8, 2);
    return bits;
}

Bits BitsOf(SoftExtended x) {
    return {x.SignExponent(), x.Significand()};
}

long double Native(Bits bits) {
    long double x = 0;
    std::memcpy(&x, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char *>(&x) + 8, &bits.signExponent, 2);
    return x;
}

SoftExtended Soft(Bits bits) {
    return SoftExtended::FromBits(bits.signExponent, bits.significand);
}

std::string Hex(Bits bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", bits.signExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

// The faults as one set, the unit's and the soft type's spelled alike.
unsigned NativeFaults() {
    const int raised = std::fetestexcept(kFaultFlags);
    unsigned faults = 0;
    if (raised & FE_INVALID)
        faults |= kSoftInvalid;
    if (raised & FE_DIVBYZERO)
        faults |= kSoftZeroDivide;
    if (raised & FE_OVERFLOW)
        faults |= kSoftOverflow;
    return faults;
}

struct Outcome {
    Bits bits;
    unsigned faults = 0;
    bool operator==(const Outcome &) const = default;
};

// Keeps the compiler from computing the x87 side at compile time or moving it past the flags.
template <typename T> T Opaque(T value) {
    asm volatile("" : "+m"(value));
    return value;
}

Outcome OnTheUnit(const std::function<long double()> &operation) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double result = Opaque(operation());
    return {BitsOf(result), NativeFaults()};
}

Outcome InSoftware(const std::function<SoftExtended()> &operation) {
    ClearSoftFaults();
    const SoftExtended result = operation();
    return {BitsOf(result), SoftFaults()};
}

// Operands drawn so that every kind of case comes up often: powers of two, whose neighbour
// below is twice as near as the one above, among them.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : generator_(seed) {}

    std::uint64_t Word() { return generator_(); }
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }

    Bits Any() {
        switch (Uniform(0, 19)) {
        case 0:
        case 1:
            return Special();
        case 2:
        case 3:
        case 4:
            return WithExponent(Extreme(), Word());
        case 5:
            return WithExponent(Uniform(1, 0x7FFE), kIntegerBit); // powers of two
        case 6:
        case 7:
        case 8:
            return WithExponent(Uniform(16383 - 80, 16383 + 80), ShortSignificand());
        default:
            return WithExponent(Uniform(0, 0x7FFE), Word());
        }
    }

    // A second operand: as any, or near the first (cancelling sums, ties half an ulp below it).
    Bits Partner(Bits first) {
        const int exponent = first.signExponent & 0x7FFF;
        if (exponent == 0x7FFF || Uniform(0, 2) != 0)
            return Any();
        switch (Uniform(0, 2)) {
        case 0: // the same but for the last bits: subtraction cancels
            return {static_cast<std::uint16_t>(first.signExponent ^ (Uniform(0, 1) << 15)),
                    first.significand ^ (Word() & 0xFFFF)};
        case 1: // just below the last place of the first: sums on or near a tie
            return WithExponent(std::max(exponent - 64 - Uniform(0, 2), 0), ShortSignificand());
        default: // a power of two: quotients into the subnormals, exact products
            return WithExponent(Uniform(0, 0x7FFE), kIntegerBit);
        }
    }

    Bits Special() {
        static const std::array<Bits, 12> specials = {{
            {0x0000, 0},                        // 0
            {0x7FFF, kIntegerBit},              // infinity
            {0x7FFE, ~std::uint64_t{0}},        // the largest
            {0x0001, kIntegerBit},              // the smallest normal
            {0x0000, 1},                        // the smallest subnormal
            {0x0000, kIntegerBit - 1},          // the largest subnormal
            {0x3FFF, kIntegerBit},              // 1
            {0x7FFF, 0xC000'0000'0000'0000ULL}, // quiet NaN
            {0x7FFF, 0xC000'0000'0000'0001ULL}, // quiet NaN with a payload
            {0x7FFF, 0xA000'0000'0000'0000ULL}, // signaling NaN
            {0x7FFF, 0x8000'0000'0000'0001ULL}, // signaling NaN, smallest payload
            {0x403E, kIntegerBit},              // 2^63
        }};
        Bits bits = specials[static_cast<std::size_t>(Uniform(0, specials.size() - 1))];
        if (Uniform(0, 1) != 0)
            bits.signExponent |= 0x8000;
        return bits;
    }

private:
    int Extreme() { return Uniform(0, 1) == 0 ? Uniform(0, 70) : Uniform(0x7FFE - 70, 0x7FFE); }

    // 1 to 33 significant bits: sums and products of these are often exact or exact ties.
    std::uint64_t ShortSignificand() {
        const int bits = Uniform(1, 33);
        return kIntegerBit | ((Word() >> (64 - bits)) << (64 - bits) >> 1);
    }

    Bits WithExponent(int exponent, std::uint64_t significand) {
        significand = exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
        const std::uint16_t sign = (Word() & 1) ? 0x8000 : 0;
        return {static_cast<std::uint16_t>(sign | exponent), significand};
    }

    std::mt19937_64 generator_;
};

bool BothNan(const Outcome &a, const Outcome &b) {
    const auto isNan = [](Bits x) {
        return (x.signExponent & 0x7FFF) == 0x7FFF && (x.significand << 1) != 0;
    };
    return isNan(a.bits) && isNan(b.bits);
}

// Counts and shows the first few differences of one operation over the drawn operands.
class Comparison {
public:
    explicit Comparison(const char *name) : name_(name) {}
    ~Comparison() {
        std::printf("%-22s %lld cases, %lld differ\n", name_, cases_, differences_);
        EXPECT_EQ(differences_, 0) << name_;
    }
    Comparison(const Comparison &) = delete;
    Comparison &operator=(const Comparison &) = delete;

    void Check(bool same, const std::function<std::string()> &describe) {
        ++cases_;
        if (same)
            return;
        if (++differences_ <= 10)
            ADD_FAILURE() << name_ << ": " << describe();
    }

    void Check(const Outcome &unit, const Outcome &soft,
               const std::function<std::string()> &operands) {
        Check(unit == soft, [&] {
            return operands() + " gives " + Hex(unit.bits) + " faults " +
                   std::to_string(unit.faults) + " on the unit, " + Hex(soft.bits) + " faults " +
                   std::to_string(soft.faults) + " in software";
        });
    }

private:
    const char *name_;
    long long cases_ = 0;
    long long differences_ = 0;
};

struct BinaryOperation {
    const char *name;
    long double (*unit)(long double, long double);
    SoftExtended (*soft)(SoftExtended, SoftExtended);
};

const BinaryOperation kBinaryOperations[] = {
    {"sum", [](long double a, long double b) { return a + b; },
     [](SoftExtended a, SoftExtended b) {
         return a + b;
     }},
    {"difference", [](long double a, long double b) { return a - b; },
     [](SoftExtended a, SoftExtended b) {
         return a - b;
     }},
    {"product", [](long double a, long double b) { return a * b; },
     [](SoftExtended a, SoftExtended b) {
         return a * b;
     }},
    {"quotient", [](long double a, long double b) { return a / b; },
     [](SoftExtended a, SoftExtended b) {
         return a / b;
     }},
};

class ExtendedDifferential : public testing::TestWithParam<BinaryOperation> {};

TEST_P(ExtendedDifferential, SameBitsAndFaultsForEveryOperandPair) {
    const BinaryOperation &operation = GetParam();
    Draws draws(20261216);
    Comparison comparison(operation.name);
    for (long long i = 0, n = PairCount(); i < n; ++i) {
        const Bits a = draws.Any();
        const Bits b = draws.Partner(a);
        const Outcome unit = OnTheUnit([&] { return operation.unit(Native(a), Native(b)); });
        const Outcome soft = InSoftware([&] { return operation.soft(Soft(a), Soft(b)); });
        // Which of two NaNs of equal significands the unit returns follows the order the
        // compiler loaded them in; both sides agree it is a NaN with that significand.
        const bool nanOfEitherSign = BothNan(unit, soft) &&
                                     unit.bits.significand == soft.bits.significand &&
                                     unit.faults == soft.faults && a.significand == b.significand;
        comparison.Check(unit == soft || nanOfEitherSign, [&] {
            return Hex(a) + " " + operation.name + " " + Hex(b) + " gives " + Hex(unit.bits) +
                   " faults " + std::to_string(unit.faults) + " on the unit, " + Hex(soft.bits) +
                   " faults " + std::to_string(soft.faults) + " in software";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, ExtendedDifferential, testing::ValuesIn(kBinaryOperations),
                         [](const testing::TestParamInfo<BinaryOperation> &info) {
                             return std::string(info.param.name);
                         });

TEST(ExtendedDifferentialUnary, SquareRootsAndWholeNumbers) {
    Draws draws(1);
    Comparison roots("square root");
    Comparison evens("round to even");
    Comparison floors("floor");
    Comparison ceilings("ceil");
    for (long long i = 0, n = PairCount(); i < n; ++i) {
        const Bits a = draws.Any();
        const auto operands = [&] {
            return Hex(a);
        };
        roots.Check(OnTheUnit([&] { return SquareRoot(Native(a)); }),
                    InSoftware([&] { return SquareRoot(Soft(a)); }), operands);
        evens.Check(OnTheUnit([&] { return RoundToEven(Native(a)); }),
                    InSoftware([&] { return RoundToEven(Soft(a)); }), operands);
        // floor and ceil are glibc's, which raise no faults of interest; the values must agree.
        floors.Check(BitsOf(Floor(Native(a))) == BitsOf(Floor(Soft(a))), operands);
        ceilings.Check(BitsOf(Ceil(Native(a))) == BitsOf(Ceil(Soft(a))), operands);
    }
}

TEST(ExtendedDifferentialUnary, ComparisonsAndIntegers) {
    Draws draws(2);
    Comparison comparisons("comparisons");
    Comparison fromIntegers("from 64-bit integers");
    Comparison toIntegers("to 64-bit integers");
    for (long long i = 0, n = PairCount(); i < n; ++i) {
        const Bits a = draws.Any();
        const Bits b = draws.Partner(a);
        const long double x = Native(a);
        const long double y = Native(b);
        const SoftExtended u = Soft(a);
        const SoftExtended v = Soft(b);
        const int unit =
            (x < y) | (x <= y) << 1 | (x == y) << 2 | (x >= y) << 3 | (x > y) << 4 | (x != y) << 5;
        const int soft =
            (u < v) | (u <= v) << 1 | (u == v) << 2 | (u >= v) << 3 | (u > v) << 4 | (u != v) << 5;
        comparisons.Check(unit == soft, [&] { return Hex(a) + " against " + Hex(b); });

        const std::uint64_t magnitude = draws.Word() >> draws.Uniform(0, 63);
        const auto integer =
            static_cast<std::int64_t>((draws.Word() & 1) ? 0 - magnitude : magnitude);
        fromIntegers.Check(BitsOf(static_cast<long double>(integer)) ==
                               BitsOf(SoftExtended(integer)),
                           [&] { return std::to_string(integer); });
        const std::uint64_t unsignedInteger = draws.Word();
        fromIntegers.Check(BitsOf(static_cast<long double>(unsignedInteger)) ==
                               BitsOf(SoftExtended(unsignedInteger)),
                           [&] { return std::to_string(unsignedInteger); });

        // Truncation of the values that fit; the unit's answer for the others is not a number.
        if (x > -0x1p63L && x < 0x1p63L)
            toIntegers.Check(static_cast<std::int64_t>(x) == static_cast<std::int64_t>(u),
                             [&] { return Hex(a); });
    }
}

// Both types take the logarithm from the same bits, never from the unit's own instruction, whose
// last bit differs between processor makers: the plot's points and the step table's digits are
// the same on every machine. Faults too: zero, negatives, infinities and NaNs.
TEST(ExtendedDifferentialUnary, Log10IsIdentical) {
    Draws draws(3);
    Comparison logarithms("log10");
    for (long long i = 0, n = PairCount(); i < n; ++i) {
        const Bits a = draws.Any();
        const Outcome unit = OnTheUnit([&] { return Log10(Native(a)); });
        const Outcome soft = InSoftware([&] { return Log10(Soft(a)); });
        logarithms.Check(unit, soft, [&] { return Hex(a); });
    }
}

// ---- Texts ----

std::string DecimalOf(unsigned __int128 n) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

// Decimal texts: plain random ones, and the exact midpoints between neighbours where reading
// must break the tie to even: whole numbers above 2^64, and the subnormals' midpoints written out
// in full (thousands of digits).
class TextDraws {
public:
    explicit TextDraws(std::uint64_t seed) : draws_(seed) {}

    std::string Next() {
        const int kind = draws_.Uniform(0, 99);
        std::string text = (draws_.Word() & 1) ? "-" : "";
        if (kind < 60)
            return text + Random();
        if (kind < 99)
            return text + WholeMidpoint();
        return text + SubnormalMidpoint();
    }

private:
    std::string Random() {
        std::string digits;
        const int count = draws_.Uniform(1, 30);
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + draws_.Uniform(0, 9));
        const int point = draws_.Uniform(0, count);
        digits.insert(static_cast<std::size_t>(point), 1, '.');
        if (digits == ".")
            digits = "0";
        const int exponent =
            draws_.Uniform(0, 9) == 0 ? draws_.Uniform(-5100, 5100) : draws_.Uniform(-4960, 4940);
        return digits + "e" + std::to_string(exponent);
    }

    std::string WholeMidpoint() {
        const int shift = draws_.Uniform(1, 60);
        const unsigned __int128 x = static_cast<unsigned __int128>(draws_.Word() | kIntegerBit)
                                    << shift;
        const unsigned __int128 offset = static_cast<unsigned __int128>(1) << (shift - 1);
        // The midpoint, or one off it to either side.
        const int nudge = draws_.Uniform(-1, 1);
        return DecimalOf(x + offset + static_cast<unsigned __int128>(nudge));
    }

    std::string SubnormalMidpoint() {
        const std::uint64_t odd = 2 * (draws_.Word() >> 1) + 1;
        mpz_t n;
        mpz_init_set_ui(n, odd);
        mpz_t five;
        mpz_init(five);
        mpz_ui_pow_ui(five, 5, 16446);
        mpz_mul(n, n, five);
        std::string digits(mpz_sizeinbase(n, 10) + 2, '\0');
        mpz_get_str(digits.data(), 10, n);
        digits.resize(std::strlen(digits.c_str()));
        mpz_clear(five);
        mpz_clear(n);
        return digits + "e-16446";
    }

    Draws draws_;
};

TEST(ExtendedDifferentialText, ReadingIsCorrectlyRoundedAlike) {
    TextDraws texts(4);
    Comparison reading("reading texts");
    for (long long i = 0, n = TextCount(); i < n; ++i) {
        const std::string text = texts.Next();
        errno = 0;
        char *end = nullptr;
        const long double unit = std::strtold(text.c_str(), &end);
        const bool unitOverflow = errno == ERANGE && std::isinf(unit);
        SoftExtended soft;
        const bool softRead = ReadDecimal(text, soft);
        reading.Check(*end == '\0' && softRead != unitOverflow &&
                          (unitOverflow || BitsOf(unit) == BitsOf(soft)),
                      [&] {
                          return text.substr(0, 60) + ": " + Hex(BitsOf(unit)) + " " +
                                 Hex(BitsOf(soft)) + (softRead ? "" : " (soft: out of range)");
                      });
    }
}

struct Format {
    const char *name;
    std::chars_format format;
    int precision; // below 0: the shortest form
};

TEST(ExtendedDifferentialText, WritingGivesTheSameText) {
    const Format formats[] = {{"shortest", std::chars_format::general, -1},
                              {"scientific 17", std::chars_format::scientific, 17},
                              {"fixed 1", std::chars_format::fixed, 1},
                              {"general 3", std::chars_format::general, 3}};
    Draws draws(5);
    Comparison writing("writing texts");
    for (long long i = 0, n = TextCount(); i < n; ++i) {
        const Bits a = draws.Any();
        for (const Format &f : formats) {
            char unitText[128];
            char softText[128];
            const std::to_chars_result unit =
                f.precision < 0 ? std::to_chars(std::begin(unitText), std::end(unitText), Native(a))
                                : std::to_chars(std::begin(unitText), std::end(unitText), Native(a),
                                                f.format, f.precision);
            const std::to_chars_result soft =
                f.precision < 0 ? ToChars(std::begin(softText), std::end(softText), Soft(a))
                                : ToChars(std::begin(softText), std::end(softText), Soft(a),
                                          f.format, f.precision);
            const std::string_view unitString(unitText,
                                              unit.ec == std::errc() ? unit.ptr - unitText : 0);
            const std::string_view softString(softText,
                                              soft.ec == std::errc() ? soft.ptr - softText : 0);
            writing.Check(unit.ec == soft.ec && unitString == softString, [&] {
                return Hex(a) + " " + f.name + ": \"" + std::string(unitString) + "\" \"" +
                       std::string(softString) + "\"";
            });
        }
    }
}

} // namespace
