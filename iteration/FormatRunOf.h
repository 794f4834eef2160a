// A run in one format with its values as that format's numbers, for code that needs the values
// themselves: the x87's run is TFormatRunOf<Extended>, whose pairs are the main window's.
#pragma once

#include "iteration/FormatNumbers.h"
#include "iteration/FormatRun.h"
#include "numbers/SoftFloat.h"
#include "numbers/WideFloat.h"

template <typename Number> class TFormatRunOf final : public TFormatRun {
public:
    TFormatRunOf(TFormat format, const TTypedNumber &X, TFormatNumbers<Number> numbers);

    // X as read; none when it does not fit.
    const std::optional<Number> &X() const { return x_; }
    // The root found; none when X does not fit.
    const std::optional<Number> &Root() const { return root_; }
    // The format's correctly rounded root of its own X; none for a negative X.
    const std::optional<Number> &RoundedRoot() const { return roundedRoot_; }
    const Number &P(int row) const { return p_[static_cast<std::size_t>(row)]; }
    const Number &Q(int row) const { return q_[static_cast<std::size_t>(row)]; }

    std::string XText() const override;
    std::string LargestText() const override;
    std::string RootText() const override;
    std::string PText(int row) const override;
    std::string QText(int row) const override;
    std::string DifferenceText(int row) const override;
    std::string ErrorText(int row) const override;
    std::optional<TCorrectDigits> Digits(int row) const override;
    std::optional<TDecades> DifferenceDecades(int row) const override;
    std::string DifferenceMagnitudeText(int row, int digits) const override;
    std::optional<TCorrectDigits> RootDigits(const TTypedNumber &X) const override;
    std::optional<std::string> RootUnits() const override;

private:
    void Iterate(const Number &tolerance);
    std::string Text(const Number &value) const;

    TFormatNumbers<Number> numbers_;
    std::optional<Number> x_;
    std::optional<Number> root_;
    std::optional<Number> roundedRoot_;
    std::vector<Number> p_;
    std::vector<Number> q_;
};

extern template class TFormatRunOf<SoftBinary32>;
extern template class TFormatRunOf<SoftBinary64>;
extern template class TFormatRunOf<Extended>;
extern template class TFormatRunOf<SoftBinary128>;
extern template class TFormatRunOf<WideFloat>;
#ifndef EXTENDED_SOFT
extern template class TFormatRunOf<SoftExtended>;
#endif
