// The iteration in each format against the hardware, side by side on x86-64: the same texts of X
// read by the program's run (MPFR emulating the format) and by the hardware's own float, double,
// long double (the x87) and GCC's __float128 (libquadmath), the same iteration written out here
// afresh, and the same count, ending, X, root and every pair of sides, bit for bit, required. The
// x87 is run twice, as the window's Extended and as the soft type of machines without an x87. X is
// drawn from every part of each format's range: bit patterns (subnormals included), log-uniform
// values, values near 1, exact squares, the largest values and the texts beyond them, the
// neighbours of the X above which the spacing near the root exceeds the tolerance, and decimal
// texts of every length. FORMAT_DIFFERENTIAL_X sets how many X per format; docs/formats.md has
// the full run.
#include "iteration/FormatRunOf.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "x86-64 only: the x87 is the judge");

long long XCount() {
    const char *count = std::getenv("FORMAT_DIFFERENTIAL_X");
    return count != nullptr ? std::atoll(count) : 20'000;
}

using Quad = __float128;

// What the test needs of each hardware format: reading, writing with a number of digits, the
// encoding as one unsigned number, and the program's soft format of the same layout.
template <typename T> struct Hardware;

template <> struct Hardware<float> {
    using Soft = SoftBinary32;
    using Bits = std::uint32_t;
    static constexpr int kDigits = 9;
    static constexpr float kLargest = FLT_MAX;
    static constexpr float kEpsilon = FLT_EPSILON;
    static constexpr int kLowestExponent = -149; // of the smallest subnormal
    static constexpr int kHighestExponent = 128;
    static constexpr int kMaxExponent10 = FLT_MAX_10_EXP;
    static float Scaled(float x, int exponent) { return std::scalbn(x, exponent); }
    static float Step(float from, float to) { return std::nextafter(from, to); }
    static float Read(const char *text) { return std::strtof(text, nullptr); }
    static std::string Text(float value, int digits) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        return text;
    }
};

template <> struct Hardware<double> {
    using Soft = SoftBinary64;
    using Bits = std::uint64_t;
    static constexpr int kDigits = 17;
    static constexpr double kLargest = DBL_MAX;
    static constexpr double kEpsilon = DBL_EPSILON;
    static constexpr int kLowestExponent = -1074;
    static constexpr int kHighestExponent = 1024;
    static constexpr int kMaxExponent10 = DBL_MAX_10_EXP;
    static double Scaled(double x, int exponent) { return std::scalbn(x, exponent); }
    static double Step(double from, double to) { return std::nextafter(from, to); }
    static double Read(const char *text) { return std::strtod(text, nullptr); }
    static std::string Text(double value, int digits) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        return text;
    }
};

template <> struct Hardware<long double> {
    using Soft = SoftExtended;
    using Bits = unsigned __int128;
    static constexpr int kDigits = 21;
    static constexpr long double kLargest = LDBL_MAX;
    static constexpr long double kEpsilon = LDBL_EPSILON;
    static constexpr int kLowestExponent = -16445;
    static constexpr int kHighestExponent = 16384;
    static constexpr int kMaxExponent10 = LDBL_MAX_10_EXP;
    static long double Scaled(long double x, int exponent) { return std::scalbn(x, exponent); }
    static long double Step(long double from, long double to) { return std::nextafter(from, to); }
    static long double Read(const char *text) { return std::strtold(text, nullptr); }
    static std::string Text(long double value, int digits) {
        char text[80];
        std::snprintf(text, sizeof text, "%.*Lg", digits, value);
        return text;
    }
};

template <> struct Hardware<Quad> {
    using Soft = SoftBinary128;
    using Bits = unsigned __int128;
    static constexpr int kDigits = 36;
    static constexpr Quad kLargest = FLT128_MAX;
    static constexpr Quad kEpsilon = FLT128_EPSILON;
    static constexpr int kLowestExponent = -16494;
    static constexpr int kHighestExponent = 16384;
    static constexpr int kMaxExponent10 = FLT128_MAX_10_EXP;
    static Quad Scaled(Quad x, int exponent) { return scalbnq(x, exponent); }
    static Quad Step(Quad from, Quad to) { return nextafterq(from, to); }
    static Quad Read(const char *text) { return strtoflt128(text, nullptr); }
    static std::string Text(Quad value, int digits) {
        char text[96];
        quadmath_snprintf(text, sizeof text, "%.*Qg", digits, value);
        return text;
    }
};

// The encodings as numbers, the soft one's leading bit dropped where the hardware's format has
// it hidden.
template <typename T> unsigned __int128 HardwareBits(T value) {
    typename Hardware<T>::Bits bits = 0;
    std::memcpy(&bits, &value, std::is_same_v<T, long double> ? 10 : sizeof value);
    return bits;
}

template <typename Format> unsigned __int128 SoftBits(SoftFloat<Format> value) {
    using Soft = SoftFloat<Format>;
    const unsigned __int128 sign = (value.SignExponent() & Soft::kSignBit) != 0;
    const unsigned __int128 exponent = value.SignExponent() & Soft::kExponentMask;
    const unsigned __int128 significand = value.Significand();
    if constexpr (std::is_same_v<Format, X87Format>)
        return (((sign << 15) | exponent) << 64) | significand;
    const int fractionBits = Soft::kPrecision - 1;
    const unsigned __int128 fraction =
        significand & ((static_cast<unsigned __int128>(1) << fractionBits) - 1);
    return (((sign << Format::kExponentBits) | exponent) << fractionBits) | fraction;
}

std::string Hex(unsigned __int128 bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(bits >> 64),
                  static_cast<unsigned long long>(bits));
    return text;
}

// The program's values as numbers of the same layout: its Extended is the unit's own.
unsigned __int128 ProgramBits(long double value) {
    return HardwareBits(value);
}
template <typename Format> unsigned __int128 ProgramBits(SoftFloat<Format> value) {
    return SoftBits(value);
}

// The iteration as the main window runs it, in the hardware's arithmetic, written out afresh.
template <typename T> struct HardwareRun {
    TEnding ending = TEnding::DoesNotFit;
    int steps = 0;
    T root = 0;
    std::vector<T> p;
    std::vector<T> q;
};

template <typename T> HardwareRun<T> RunOnHardware(T X, T tolerance, std::size_t likelyRows) {
    HardwareRun<T> run;
    if (X - X != 0) // infinite: the text was beyond the range
        return run;
    run.p.reserve(likelyRows);
    run.q.reserve(likelyRows);
    run.p.push_back(1);
    run.q.push_back(X);
    if (X < tolerance) {
        run.ending = TEnding::BelowTolerance;
        return run;
    }
    T p = 1;
    T q = X;
    run.ending = TEnding::Tolerance;
    while ((p > q ? p - q : q - p) > tolerance) {
        const T nextP = (p + q) / 2;
        const T nextQ = X / nextP;
        const bool atRest = nextP == p && nextQ == q;
        p = nextP;
        q = nextQ;
        run.p.push_back(p);
        run.q.push_back(q);
        ++run.steps;
        if (atRest) {
            run.ending = TEnding::AtRest;
            break;
        }
        if (run.steps == 100'000) { // never: the program's run would have ended long before
            run.ending = TEnding::StepBound;
            break;
        }
    }
    run.root = (p + q) / 2;
    return run;
}

// Texts of X for the format of T.
template <typename T> class XDraws {
    using H = Hardware<T>;

public:
    explicit XDraws(std::uint64_t seed) : generator_(seed) {}

    // One X in ten comes from anywhere in the range, which makes runs of up to 8200 replacements
    // in the widest formats; the rest make short runs, where the endings change most.
    std::string Next() {
        const int kind = Uniform(0, 99);
        if (kind < 3)
            return Written(BitPattern());
        if (kind < 5)
            return Written(LogUniform(H::kLowestExponent, H::kHighestExponent));
        if (kind < 8)
            return RandomDecimal(H::kMaxExponent10 + 40);
        if (kind < 9)
            return Written(Neighbour(H::kLargest));
        if (kind < 10)
            return Beyond();
        if (kind < 35)
            return Written(LogUniform(-57, 20));
        if (kind < 45)
            return Written(NearOne());
        if (kind < 60)
            return Written(ExactSquare());
        if (kind < 75)
            return Written(Neighbour(SpacingPassesTolerance()));
        if (kind < 80)
            return Written(Neighbour(H::Read("1e-17")));
        return RandomDecimal(25);
    }

private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }
    std::uint64_t Word() { return generator_(); }

    // As many digits as read back exactly, or fewer, which the reading then rounds.
    std::string Written(T value) {
        const int digits = Uniform(0, 3) == 0 ? Uniform(1, H::kDigits) : H::kDigits;
        return H::Text(value, digits);
    }

    T BitPattern() {
        constexpr int kBytes = std::is_same_v<T, long double> ? 10 : sizeof(T);
        unsigned __int128 bits = (static_cast<unsigned __int128>(Word()) << 64) | Word();
        T value;
        for (;;) {
            std::memcpy(&value, &bits, kBytes);
            if constexpr (std::is_same_v<T, long double>) {
                // The unit's own encodings only: the integer bit set exactly for the normal ones.
                std::uint16_t top = 0;
                std::memcpy(&top, reinterpret_cast<const char *>(&value) + 8, 2);
                std::uint64_t significand = 0;
                std::memcpy(&significand, &value, 8);
                significand =
                    (top & 0x7FFF) == 0 ? significand & ~(1ULL << 63) : significand | (1ULL << 63);
                std::memcpy(&value, &significand, 8);
            }
            if (value - value == 0 && !(value < 0 && Uniform(0, 3) != 0))
                return value;
            bits = (static_cast<unsigned __int128>(Word()) << 64) | Word();
        }
    }

    // 2^u, u uniform from `low` to `high`; drawn again where that lies beyond the range.
    T LogUniform(int low, int high) {
        for (;;) {
            const double u = std::uniform_real_distribution<double>(low, high)(generator_);
            const double whole = std::floor(u);
            const T value =
                H::Scaled(static_cast<T>(std::exp2(u - whole)), static_cast<int>(whole));
            if (value - value == 0)
                return value;
        }
    }

    T NearOne() {
        T value = 1;
        for (int steps = Uniform(0, 40); steps > 0; --steps)
            value = H::Step(value, Uniform(0, 1) == 0 ? T(2) : T(0));
        return value;
    }

    // m² · 4^k: the root m · 2^k is exact.
    T ExactSquare() {
        const int bits = Uniform(1, H::Soft::kPrecision / 2);
        const T m = static_cast<T>((Word() >> (64 - std::min(bits, 63))) + 1);
        return H::Scaled(m * m, 2 * Uniform(-30, 30));
    }

    // A value or one of its nearest neighbours, up to 3 steps either way.
    T Neighbour(T value) {
        for (int steps = Uniform(-3, 3); steps != 0; steps += steps > 0 ? -1 : 1)
            value = H::Step(value, steps > 0 ? H::kLargest : T(0));
        return value;
    }

    // Where the spacing of the values near the root first exceeds the tolerance: for the root
    // r = 2^e, half a unit in its last place 2^(e - digits) against 1e-17.
    static T SpacingPassesTolerance() {
        T root = 1;
        const T tolerance = H::Read("1e-17");
        const T unit = H::kEpsilon;
        while (root * unit / 2 > tolerance)
            root /= 2;
        while (!(root * unit / 2 > tolerance))
            root *= 2;
        return root * root;
    }

    // A text just beyond the largest value, or far beyond it.
    std::string Beyond() {
        std::string text = H::Text(H::kLargest, H::kDigits + 2);
        if (Uniform(0, 1) == 0)
            return "1e" + std::to_string(Uniform(H::kMaxExponent10 + 1, 4999));
        // Raise the last digit before the exponent: past the largest value by a hair or more.
        const std::size_t e = text.find('e');
        text[e - 1] = static_cast<char>(text[e - 1] + (text[e - 1] < '9' ? 1 : 0));
        return text;
    }

    // Up to 40 digits, the decimal point anywhere among them, an exponent from -range to range.
    std::string RandomDecimal(int range) {
        std::string digits;
        for (int count = Uniform(1, 40); count > 0; --count)
            digits += static_cast<char>('0' + Uniform(0, 9));
        const int point = Uniform(0, static_cast<int>(digits.size()));
        digits.insert(static_cast<std::size_t>(point), 1, '.');
        if (digits == ".")
            digits = "0";
        return digits + "e" + std::to_string(Uniform(-range, range));
    }

    std::mt19937_64 generator_;
};

// Compares the program's run of one X text with the hardware's, counting the differences.
class Comparison {
public:
    explicit Comparison(std::string name) : name_(std::move(name)) {}
    ~Comparison() {
        std::printf("%-28s %lld X, %lld differ; endings:", name_.c_str(), cases_, differences_);
        for (const auto &[ending, count] : endings_)
            std::printf(" %d: %lld", static_cast<int>(ending), count);
        std::printf("; most steps %d\n", mostSteps_);
        EXPECT_EQ(differences_, 0) << name_;
    }
    Comparison(const Comparison &) = delete;
    Comparison &operator=(const Comparison &) = delete;

    template <typename T, typename Number>
    void Check(const std::string &text, const HardwareRun<T> &hardware,
               const TFormatRunOf<Number> &run) {
        ++cases_;
        ++endings_[run.Ending()];
        mostSteps_ = std::max(mostSteps_, run.Steps());
        const std::string difference = Difference(hardware, run);
        if (difference.empty())
            return;
        if (++differences_ <= 10)
            ADD_FAILURE() << name_ << ", X = " << text << ": " << difference;
    }

private:
    template <typename T, typename Number>
    static std::string Difference(const HardwareRun<T> &hardware, const TFormatRunOf<Number> &run) {
        if (run.Ending() != hardware.ending)
            return "ending " + std::to_string(static_cast<int>(run.Ending())) + " against " +
                   std::to_string(static_cast<int>(hardware.ending));
        if (run.Steps() != hardware.steps)
            return std::to_string(run.Steps()) + " steps against " + std::to_string(hardware.steps);
        if (hardware.ending == TEnding::DoesNotFit)
            return {};
        if (ProgramBits(*run.X()) != HardwareBits(hardware.q[0]))
            return "X " + Hex(ProgramBits(*run.X())) + " against " +
                   Hex(HardwareBits(hardware.q[0]));
        if (ProgramBits(*run.Root()) != HardwareBits(hardware.root))
            return "root " + Hex(ProgramBits(*run.Root())) + " against " +
                   Hex(HardwareBits(hardware.root));
        for (int row = 0; row < run.RowCount(); ++row) {
            const std::size_t i = static_cast<std::size_t>(row);
            if (ProgramBits(run.P(row)) != HardwareBits(hardware.p[i]) ||
                ProgramBits(run.Q(row)) != HardwareBits(hardware.q[i]))
                return "row " + std::to_string(row) + " differs";
        }
        return {};
    }

    std::string name_;
    long long cases_ = 0;
    long long differences_ = 0;
    int mostSteps_ = 0;
    std::map<TEnding, long long> endings_;
};

template <typename T, typename Number>
void CompareFormat(TFormat format, const char *name, std::uint64_t seed) {
    XDraws<T> draws(seed);
    Comparison comparison(name);
    const T tolerance = Hardware<T>::Read(kToleranceText);
    for (long long i = 0, n = XCount(); i < n; ++i) {
        const std::string text = draws.Next();
        const std::optional<TTypedNumber> X = TTypedNumber::Read(text, ".");
        ASSERT_TRUE(X.has_value()) << text;
        const TFormatRunOf<Number> run(format, *X, TFormatNumbers<Number>());
        const auto likelyRows = static_cast<std::size_t>(std::max(run.RowCount(), 1));
        comparison.Check(
            text, RunOnHardware(Hardware<T>::Read(text.c_str()), tolerance, likelyRows), run);
    }
}

TEST(FormatDifferential, Binary32AgainstFloat) {
    CompareFormat<float, SoftBinary32>(TFormat::Binary32, "binary32 against float", 1);
}

TEST(FormatDifferential, Binary64AgainstDouble) {
    CompareFormat<double, SoftBinary64>(TFormat::Binary64, "binary64 against double", 2);
}

TEST(FormatDifferential, X87AgainstTheUnit) {
    CompareFormat<long double, long double>(TFormat::X87, "x87 (Extended) against the unit", 3);
}

TEST(FormatDifferential, SoftX87AgainstTheUnit) {
    CompareFormat<long double, SoftExtended>(TFormat::X87, "x87 (soft) against the unit", 4);
}

TEST(FormatDifferential, Binary128AgainstFloat128) {
    CompareFormat<Quad, SoftBinary128>(TFormat::Binary128, "binary128 against __float128", 5);
}

} // namespace
