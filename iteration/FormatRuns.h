// One typed X run in every format the program compares, the reference at a chosen precision: what
// the step window's choice of format, its comparison table and its plot of every format read.
#pragma once

#include "iteration/FormatRun.h"

#include <memory>
#include <vector>

class TFormatRuns {
public:
    // Runs X in each of kFormats; the reference with `referenceBits` (kept within its bounds).
    explicit TFormatRuns(TTypedNumber X, int referenceBits = kUsualReferenceBits);

    const TTypedNumber &X() const { return x_; }
    int ReferenceBits() const { return referenceBits_; }
    // In the order of kFormats.
    const std::vector<std::unique_ptr<TFormatRun>> &Runs() const { return runs_; }
    const TFormatRun &Run(TFormat format) const;

private:
    TTypedNumber x_;
    int referenceBits_;
    std::vector<std::unique_ptr<TFormatRun>> runs_;
};
