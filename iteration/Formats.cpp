/*
 * Builds the one table that ties each format to its names, precision, colour and the function that
 * makes its run. RunInFormat and FormatPrecision index it through Described, so its rows must
 * stand in the enum's order, while FormatNamed searches it by name. Picking a row also picks the
 * number type, since the row holds the RunOf instantiated for that type.
 */
#include "Formats.h"

#include "iteration/FormatRunOf.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

template <typename Number>
std::unique_ptr<TFormatRun> RunOf(TFormat format, const TTypedNumber &X, int referenceBits) {
    // Only WideFloat gets its precision at run time; the other types ignore referenceBits. The
    // clamp turns 1 into 2 and 5000 into 4096.
    if constexpr (std::is_same_v<Number, WideFloat>) {
        const int bits = std::clamp(referenceBits, kLeastReferenceBits, kMostReferenceBits);
        return std::make_unique<TFormatRunOf<WideFloat>>(format, X,
                                                         TFormatNumbers<WideFloat>(bits));
    } else {
        return std::make_unique<TFormatRunOf<Number>>(format, X, TFormatNumbers<Number>());
    }
}

// A format whose values are `Number`s: its bits and its run come from them.
template <typename Number>
constexpr TFormatDescriptor Describe(TFormat format, const char *name, const char *optionName,
                                     std::uint32_t colour) {
    // 0 marks a precision chosen for each run: FormatPrecision tests for it and returns the
    // caller's bits instead.
    const int precision =
        std::is_same_v<Number, WideFloat> ? 0 : std::numeric_limits<Number>::digits;
    return {format, name, optionName, precision, &RunOf<Number>, colour};
}

constexpr std::array<TFormatDescriptor, kFormatCount> kTable = {
    Describe<SoftBinary32>(TFormat::Binary32, "binary32", "binary32", 0x2e8b3e),
    Describe<SoftBinary64>(TFormat::Binary64, "binary64", "binary64", 0x8e44ad),
    Describe<Extended>(TFormat::X87, "x87", "x87", kX87Colour),
    Describe<SoftBinary128>(TFormat::Binary128, "binary128", "binary128", 0x008b8b),
    Describe<WideFloat>(TFormat::Reference, "эталон", "reference", 0x806a00),
};

constexpr bool EachInItsPlace() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].format != static_cast<TFormat>(i))
            return false;
    return true;
}
static_assert(EachInItsPlace(), "Described finds a format's row by its place");

} // namespace

// constinit has the table filled before any dynamic initialisation, so static objects in other
// files may read it while they are being built.
constinit const std::array<TFormatDescriptor, kFormatCount> kFormats = kTable;

std::unique_ptr<TFormatRun> RunInFormat(TFormat format, const TTypedNumber &X, int referenceBits) {
    return Described(format).run(format, X, referenceBits);
}

int FormatPrecision(TFormat format, int referenceBits) {
    const int precision = Described(format).precision;
    return precision != 0 ? precision : referenceBits;
}

std::optional<TFormat> FormatNamed(std::string_view name) {
    // The match is exact, case included; "эталон" and "reference" both give Reference.
    for (const TFormatDescriptor &described : kFormats)
        if (name == described.name || name == described.optionName)
            return described.format;
    return std::nullopt;
}
