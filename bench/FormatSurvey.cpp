// A survey of the root iteration in every format over X from the whole of each format's range:
// bit patterns (subnormals included), log-uniform values, and log-uniform values where the
// tolerance decides the last steps, each written as the shortest text that reads back to it; for
// the reference, decimal texts with exponents far beyond the hardware's reach as well. Prints, per
// format, how the runs ended and the largest count of replacements against the bound, and fails
// when a run reaches the bound or comes back to an earlier pair of sides.
//   format-survey [X per format, default 1000000] [seed] [format ...]
#include "CountArgument.h"
#include "iteration/FormatRunOf.h"
#include "iteration/FormatTexts.h"
#include "numbers/FloatingPointUnit.h"
#include "numbers/SoftFloatMpfr.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

class Draws {
public:
    explicit Draws(std::uint64_t seed) : generator_(seed) {}

    std::uint64_t Word() { return generator_(); }
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(generator_);
    }

    // Any finite value of the format with a random sign, exponent field (0 for the subnormals)
    // and significand, the leading bit set exactly for the normal ones.
    template <typename Format> SoftFloat<Format> BitPattern() {
        using Value = SoftFloat<Format>;
        const unsigned exponent = static_cast<unsigned>(Uniform(0, Value::kExponentMask - 1));
        const unsigned __int128 word = (static_cast<unsigned __int128>(Word()) << 64) | Word();
        auto significand = static_cast<typename Value::Word>(word & (Value::kIntegerBit - 1));
        if (exponent != 0)
            significand |= Value::kIntegerBit;
        const std::uint16_t sign = Uniform(0, 9) == 0 ? Value::kSignBit : 0;
        return Value::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
    }

    // 2^u with u uniform from `low` to `high`, rounded into the format: 2^(u - ⌊u⌋) in the
    // format, scaled exactly by MPFR and rounded once more among the subnormals.
    template <typename Format> SoftFloat<Format> LogUniform(double low, double high) {
        for (;;) {
            const double u = Real(low, high);
            const double whole = std::floor(u);
            MpfrNumber scaled = ToMpfr(SoftFloat<Format>(std::exp2(u - whole)));
            mpfr_mul_2si(scaled.Get(), scaled.Get(), static_cast<long>(whole), MPFR_RNDN);
            const SoftFloat<Format> value = FromMpfr<Format>(scaled.Get());
            if (IsFinite(value))
                return value;
        }
    }

    // Up to 60 random digits with an exponent from -range to range.
    std::string Decimal(int range) {
        std::string digits;
        for (int count = Uniform(1, 60); count > 0; --count)
            digits += static_cast<char>('0' + Uniform(0, 9));
        return digits + "e" + std::to_string(Uniform(-range, range));
    }

private:
    std::mt19937_64 generator_;
};

template <typename Format> std::string ShortestText(SoftFloat<Format> value) {
    char text[64];
    const std::to_chars_result written = ToChars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

struct Survey {
    std::string name;
    std::uint64_t samples = 0;
    std::map<TEnding, std::uint64_t> endings;
    int largestCount = 0;
    std::string largestCountX;
    int largestBound = 0;
    double largestShareOfBound = 0;
    std::uint64_t failures = 0;
    double seconds = 0;
};

void Record(Survey &survey, const std::string &text, TFormat format, int referenceBits) {
    const std::optional<TTypedNumber> X = TTypedNumber::Read(text, ".");
    if (!X) {
        std::printf("FAILED: %s is not read\n", text.c_str());
        ++survey.failures;
        return;
    }
    const std::unique_ptr<TFormatRun> run = RunInFormat(format, *X, referenceBits);
    ++survey.samples;
    ++survey.endings[run->Ending()];
    if (run->Steps() > survey.largestCount) {
        survey.largestCount = run->Steps();
        survey.largestCountX = text;
        survey.largestBound = run->StepBound();
    }
    if (run->Fits() && run->StepBound() > 0)
        survey.largestShareOfBound = std::max(survey.largestShareOfBound,
                                              static_cast<double>(run->Steps()) / run->StepBound());
    if (run->Ending() == TEnding::StepBound) {
        if (++survey.failures <= 20)
            std::printf("FAILED: %s ended by %s for X = %s\n", survey.name.c_str(),
                        EndingText(*run, ".").c_str(), text.c_str());
    }
}

template <typename Format>
Survey SurveyFormat(TFormat format, std::uint64_t perFormat, std::uint64_t seed) {
    Survey survey;
    survey.name = FormatName(format);
    Draws draws(seed);
    const auto start = std::chrono::steady_clock::now();
    using Value = SoftFloat<Format>;
    const double lowest = std::numeric_limits<Value>::min_exponent - Value::kPrecision;
    const double highest = std::numeric_limits<Value>::max_exponent;
    // The edges, then the three kinds of draw in turn.
    for (const Value x :
         {std::numeric_limits<Value>::max(), std::numeric_limits<Value>::denorm_min(),
          std::numeric_limits<Value>::min(), Value(1), Value(16384)})
        Record(survey, ShortestText(x), format, kUsualReferenceBits);
    for (std::uint64_t i = 0; i < perFormat; ++i) {
        Value x;
        switch (i % 3) {
        case 0:
            x = draws.BitPattern<Format>();
            break;
        case 1:
            x = draws.LogUniform<Format>(lowest, highest);
            break;
        default:
            x = draws.LogUniform<Format>(-57, 30);
            break;
        }
        Record(survey, ShortestText(x), format, kUsualReferenceBits);
    }
    survey.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return survey;
}

// The reference at its usual 256 bits: binary128's values and decimal texts with exponents up to
// ±4999, the most a typed X may have (an exponent of 5000 or more makes the text not a number), a
// little beyond every hardware format; and smaller precisions now and then.
Survey SurveyReference(std::uint64_t perFormat, std::uint64_t seed) {
    Survey survey;
    survey.name = FormatName(TFormat::Reference);
    Draws draws(seed);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < perFormat; ++i) {
        std::string text;
        switch (i % 3) {
        case 0:
            text = ShortestText(draws.BitPattern<Binary128Format>());
            break;
        case 1:
            text = draws.Decimal(4999);
            break;
        default:
            text = ShortestText(draws.LogUniform<Binary128Format>(-57, 30));
            break;
        }
        const int bits = i % 10 == 9 ? draws.Uniform(kLeastReferenceBits, kMostReferenceBits)
                                     : kUsualReferenceBits;
        Record(survey, text, TFormat::Reference, bits);
    }
    survey.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return survey;
}

void Print(const Survey &survey) {
    std::printf("\n%s: %llu X in %.1f s\n", survey.name.c_str(),
                static_cast<unsigned long long>(survey.samples), survey.seconds);
    const char *const names[] = {"X below the tolerance", "the tolerance", "sides at rest",
                                 "the bound", "X does not fit"};
    for (const auto &[ending, count] : survey.endings) {
        std::printf("  %-22s %10llu\n", names[static_cast<int>(ending)],
                    static_cast<unsigned long long>(count));
    }
    std::printf("  largest count %d (bound %d there), for X = %s\n", survey.largestCount,
                survey.largestBound, survey.largestCountX.c_str());
    std::printf("  largest count against its bound: %.1f %%\n", 100 * survey.largestShareOfBound);
    std::printf("  %llu failures\n", static_cast<unsigned long long>(survey.failures));
}

} // namespace

int main(int argc, char **argv) {
    std::uint64_t perFormat = 1'000'000;
    std::uint64_t seed = 20261216;
    if ((argc > 1 && !ReadCount(argv[1], perFormat)) || (argc > 2 && !ReadCount(argv[2], seed))) {
        std::fprintf(stderr, "usage: format-survey [X-PER-FORMAT (1000000)] [SEED (20261216)] "
                             "[FORMAT ...]\n");
        return 2;
    }
    std::vector<TFormat> formats;
    for (int i = 3; i < argc; ++i) {
        const std::optional<TFormat> format = FormatNamed(argv[i]);
        if (!format) {
            std::fprintf(stderr, "format-survey: no format %s\n", argv[i]);
            return 2;
        }
        formats.push_back(*format);
    }
    if (formats.empty())
        for (const TFormatDescriptor &format : kFormats)
            formats.push_back(format.format);
    InitFloatingPointUnit();

    std::uint64_t failures = 0;
    for (const TFormat format : formats) {
        Survey survey;
        switch (format) {
        case TFormat::Binary32:
            survey = SurveyFormat<Binary32Format>(format, perFormat, seed);
            break;
        case TFormat::Binary64:
            survey = SurveyFormat<Binary64Format>(format, perFormat, seed + 1);
            break;
        case TFormat::X87:
            survey = SurveyFormat<X87Format>(format, perFormat, seed + 2);
            break;
        case TFormat::Binary128:
            survey = SurveyFormat<Binary128Format>(format, perFormat, seed + 3);
            break;
        case TFormat::Reference:
            survey = SurveyReference(perFormat, seed + 4);
            break;
        }
        Print(survey);
        std::fflush(stdout);
        failures += survey.failures;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
