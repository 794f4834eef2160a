// The formats the program compares, each described once: its names, its significant bits, how a
// run of X is made in it and the colour of its line in the plot. Everything else that tells the
// formats apart reads this table, and so does everything that lists them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TFormatRun;
class TTypedNumber;

enum class TFormat { Binary32, Binary64, X87, Binary128, Reference };

// The reference's precision in bits: the user's choice within these, 256 unless chosen.
inline constexpr int kLeastReferenceBits = 2;
inline constexpr int kMostReferenceBits = 4096;
inline constexpr int kUsualReferenceBits = 256;

struct TFormatDescriptor {
    TFormat format;
    // The name the tables give it, and the one the command line takes: "эталон" is "reference".
    const char *name;
    const char *optionName;
    // Its significant bits, the leading one counted, from its own numbers; 0 for the reference,
    // whose bits are chosen.
    int precision;
    // How a run of X is made in it: RunInFormat calls it with `format`.
    std::unique_ptr<TFormatRun> (*run)(TFormat format, const TTypedNumber &X, int referenceBits);
    // Its line in the plot, 0xRRGGBB.
    std::uint32_t colour;
};

// The x87's colour: the plot draws the main window's run in it also alone, before the other
// formats' runs come, so that the line keeps its colour when they do.
inline constexpr std::uint32_t kX87Colour = 0x1f5fbf;

inline constexpr std::size_t kFormatCount = static_cast<std::size_t>(TFormat::Reference) + 1;

// Every format, in the order of the comparison, the choice of format and the plot: the order of
// TFormat, each in its own place.
extern const std::array<TFormatDescriptor, kFormatCount> kFormats;

inline const TFormatDescriptor &Described(TFormat format) {
    return kFormats[static_cast<std::size_t>(format)];
}

// The run in `format` for the typed X; the reference with `referenceBits` bits, kept within its
// bounds.
std::unique_ptr<TFormatRun> RunInFormat(TFormat format, const TTypedNumber &X,
                                        int referenceBits = kUsualReferenceBits);

// The significant bits, the leading one counted: the reference's are its own.
int FormatPrecision(TFormat format, int referenceBits = kUsualReferenceBits);

// The name a table gives a format: "binary32", "binary64", "x87", "binary128", "эталон".
inline std::string FormatName(TFormat format) {
    return Described(format).name;
}
// The name the command line gives it: the same but "reference" for "эталон".
inline std::string FormatOptionName(TFormat format) {
    return Described(format).optionName;
}
// The format with either name; none for any other.
std::optional<TFormat> FormatNamed(std::string_view name);
