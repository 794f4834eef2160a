// The record of one run as its picture drew it: X, every pair of sides from the start rectangle
// to the pair after the last replacement, and each drawn rectangle's far corner and colour.
// Plain C++: the step window's table, plot and picture all read it.
#pragma once

#include "numbers/Extended.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One row: a pair of sides and, for every row but the last, the rectangle drawn for it.
struct TStepRow {
    Extended P = 1;
    Extended Q = 1;
    int X2 = 0;
    int Y2 = 0;
    std::uint32_t Colour = 0; // a TColor: red in the lowest byte
};

class TRunRecord {
public:
    // Forgets any earlier run and begins this one, drawn into a picture `side` pixels square.
    void Start(Extended X, int side);

    // The rectangle just drawn for the sides (P, Q), far corner (x2, y2), in `colour`.
    void AddDrawn(Extended P, Extended Q, int x2, int y2, std::uint32_t colour) {
        rows_.push_back({P, Q, x2, y2, colour});
    }

    // The pair the sides ended on, which is not drawn; it closes the record.
    void Finish(Extended P, Extended Q) { rows_.push_back({P, Q, 0, 0, 0}); }

    // False until the first run has been recorded.
    bool Recorded() const { return !rows_.empty(); }

    Extended X() const { return x_; }
    // X as the user typed it, in the C library's form ("-12.5e3"), for the other formats to read
    // it from; empty when the run had no text, and then X's shortest text stands for it.
    void SetTypedX(std::string text) { typedX_ = std::move(text); }
    const std::string &TypedX() const { return typedX_; }
    int Side() const { return side_; }

    // Rows 0 to n: n is the number of replacements, and of rectangles drawn.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int LastRow() const { return RowCount() - 1; }
    bool Drawn(int row) const { return row < LastRow(); }
    const TStepRow &Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

private:
    Extended x_ = 0;
    int side_ = 0;
    std::string typedX_;
    std::vector<TStepRow> rows_;
};
