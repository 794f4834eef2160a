/*
 * Runs one X in every format as soon as it is built, then serves the kept runs by format.
 */
#include "FormatRuns.h"

#include <algorithm>
#include <utility>

TFormatRuns::TFormatRuns(TTypedNumber X, int referenceBits)
    : x_(std::move(X)),
      referenceBits_(std::clamp(referenceBits, kLeastReferenceBits, kMostReferenceBits)) {
    for (const TFormatDescriptor &format : kFormats)
        runs_.push_back(RunInFormat(format.format, x_, referenceBits_));
}

const TFormatRun &TFormatRuns::Run(TFormat format) const {
    for (const std::unique_ptr<TFormatRun> &run : runs_)
        if (run->Format() == format)
            return *run;
    // A format that no run reports gets the first run, binary32's.
    return *runs_.front();
}
