// The text record of a least-cost call: every matrix with its objective,
// every solution and every iteration heading, in the order they came. The
// screen puts it on the clipboard when the "Copy LP Matrices to Clipboard?"
// option is set. Numbers use the system's decimal separator, never the
// program's decimal-comma option.
#pragma once

#include "core/regional_settings.h"
#include "optimizer/least_cost_matrix.h"

#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kRecordStart = "First Optimizer";

// The label of matrix row `row` (from 1) of a program over `feeds` feeds.
std::string MatrixRowLabel(int row, int feeds, const std::vector<int>& minFeedList);

class MatrixRecord {
public:
    explicit MatrixRecord(RegionalSettings regional);

    void start();
    // Two line breaks, one line per row, two line breaks and the objective
    // (with no line break after it).
    void appendMatrix(const LeastCostProblem& problem, const std::vector<int>& minFeedList);
    // Two line breaks, "Feed j :  amount" per feed, two line breaks.
    void appendSolution(const std::vector<double>& amounts);
    // The heading and two line breaks.
    void appendHeading(const std::string& heading);

    const std::string& text() const { return text_; }

private:
    std::string number(double value, const char* pattern) const;

    NumberStyle style_;
    std::string text_;
};

} // namespace zorv
