// The root iteration in every format the program compares: binary32, binary64, the x87's 80 bits
// (the main window's own Extended, the same bits step by step), binary128, and a reference
// precision of the user's choice. X is read from its text into each format, correctly rounded, and
// every step is computed bit for bit as that format computes it. A run keeps every pair of sides,
// so that a table can write them and a plot place them; it knows how it ended, and how near its
// root comes to the root of its own X and to √X of the typed text.
#pragma once

#include "iteration/Formats.h"
#include "iteration/GeometricRoot.h"
#include "iteration/RootAccuracy.h"
#include "iteration/TypedNumber.h"
#include "numbers/Decades.h"
#include "numbers/Extended.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The tolerance as typed: each format reads it, as it reads X.
inline constexpr const char *kToleranceText = "1e-17";

// How a run ended.
enum class TEnding {
    BelowTolerance, // X below the tolerance (zero and negatives included): no replacement, root 0
    Tolerance,      // the sides came within the tolerance
    AtRest,         // a replacement changed neither side
    StepBound,      // the last resort: the replacements reached the bound and the run was stopped
    DoesNotFit,     // X lies beyond the format's largest value: no run
};

class TFormatRun {
public:
    virtual ~TFormatRun() = default;
    TFormatRun(const TFormatRun &) = delete;
    TFormatRun &operator=(const TFormatRun &) = delete;

    TFormat Format() const { return format_; }
    // The significant bits, the leading one counted.
    int Precision() const { return precision_; }
    TEnding Ending() const { return ending_; }
    bool Fits() const { return ending_ != TEnding::DoesNotFit; }
    // X below zero as the format holds it: it has no real root, and the run's 0 (it ends at once,
    // below the tolerance) is none either.
    bool NoRealRoot() const { return noRealRoot_; }
    // The replacements made.
    int Steps() const { return steps_; }
    // The most replacements a run of this X may make: far more than any run needs.
    int StepBound() const { return stepBound_; }
    // Rows 0 (the start rectangle 1 by X) to Steps(), as in the step table; none when X does not
    // fit.
    int RowCount() const { return Fits() ? steps_ + 1 : 0; }

    // Texts in the C library's form, with a full stop: each the shortest that reads back to its
    // value in this format.
    // X as the format holds it; empty when it does not fit.
    virtual std::string XText() const = 0;
    // The format's largest value.
    virtual std::string LargestText() const = 0;
    // The root found: the mean of the last pair of sides, +0 for X below the tolerance; empty
    // when X does not fit.
    virtual std::string RootText() const = 0;
    virtual std::string PText(int row) const = 0;
    virtual std::string QText(int row) const = 0;
    // P − Q, rounded once in the format.
    virtual std::string DifferenceText(int row) const = 0;
    // P − √X, √X the format's correctly rounded root of its own X, rounded once in the format;
    // empty for a negative X.
    virtual std::string ErrorText(int row) const = 0;

    // The correct digits of a row's P against the format's correctly rounded root of its own X;
    // none where that root is 0 or there is none (X not above 0).
    virtual std::optional<TCorrectDigits> Digits(int row) const = 0;
    // Where |P − Q| of a row (P − Q as DifferenceText has it) stands among the powers of ten,
    // from the format's own value, which may lie beyond Extended's range; none where P = Q.
    virtual std::optional<TDecades> DifferenceDecades(int row) const = 0;
    // |P − Q| of a row with `digits` significant digits, as printf's %.*g writes it.
    virtual std::string DifferenceMagnitudeText(int row, int digits) const = 0;

    // The root's correct digits against √X of the typed text, worked out exactly; none for a
    // negative X or when X does not fit.
    virtual std::optional<TCorrectDigits> RootDigits(const TTypedNumber &X) const = 0;
    // The steps through the format's values from its correctly rounded root of its own X to the
    // root found, negative below it; none for a negative X or when X does not fit.
    virtual std::optional<std::string> RootUnits() const = 0;

protected:
    TFormatRun(TFormat format, int precision) : format_(format), precision_(precision) {}

    TEnding ending_ = TEnding::DoesNotFit;
    int steps_ = 0;
    int stepBound_ = 0;
    bool noRealRoot_ = false;

private:
    TFormat format_;
    int precision_;
};

// The run in one format with its values as that format's numbers: Extended for the x87, the soft
// formats for the others, WideFloat for the reference.
template <typename Number> class TFormatRunOf;
