/*
 * Writes the text record of a least-cost call into one string. start() replaces any earlier text
 * with the opening heading, and appendMatrix, appendSolution and appendHeading add to its end in
 * the order they are called. Each matrix row gets its label from MatrixRowLabel, its entries
 * separated by commas, its sign and its right side. Every number goes through FormatValue with the
 * style built from the regional settings at construction, and lines end in CR LF.
 */
#include "optimizer/matrix_record.h"

#include "core/number_format.h"

#include <utility>

namespace zorv {
namespace {

constexpr const char* kCRLF = "\r\n";
constexpr const char* kEntryPattern = "##0.00";  // matrix entries and right sides
constexpr const char* kAmountPattern = "0.00";   // costs and amounts

std::string FeedLabel(int number)
{
    return "[Fd " + std::to_string(number) + "]  ";
}

} // namespace

// Rows run in this order: the nutrient "<=" rows, one "<=" row per feed, then the ">=" rows. Those
// are the nutrient rows again, two ruminal nitrogen rows, two ruminal peptide rows and one row per
// entry of minFeedList. With 3 feeds, row kNutrientRowCount + 2 is feed 2's upper row and reads
// "[Fd 2]  ".
std::string MatrixRowLabel(int row, int feeds, const std::vector<int>& minFeedList)
{
    const int upperEnd = kNutrientRowCount + feeds; // last "<=" row
    if (row >= 1 && row <= kNutrientRowCount)
        return NutrientRows()[static_cast<std::size_t>(row - 1)].label;
    if (row > kNutrientRowCount && row <= upperEnd)
        return FeedLabel(row - kNutrientRowCount);
    const int lower = row - upperEnd; // position among the ">=" rows
    if (lower >= 1 && lower <= kNutrientRowCount)
        return NutrientRows()[static_cast<std::size_t>(lower - 1)].label;
    if (lower == kNutrientRowCount + 1 || lower == kNutrientRowCount + 2)
        return kRuminalNitrogenLabel;
    if (lower == kNutrientRowCount + 3 || lower == kNutrientRowCount + 4)
        return kRuminalPeptideLabel;
    const int m = lower - kNutrientRowCount - kRuminalRowCount;
    if (m >= 1 && m <= static_cast<int>(minFeedList.size()))
        return FeedLabel(m); // its place in the minimum list, not the feed's number
    // A row past every group gets an empty label.
    return {};
}

MatrixRecord::MatrixRecord(RegionalSettings regional) : style_{std::move(regional), false} {}

std::string MatrixRecord::number(double value, const char* pattern) const
{
    return FormatValue(value, pattern, style_);
}

void MatrixRecord::start()
{
    text_ = kRecordStart;
}

void MatrixRecord::appendMatrix(const LeastCostProblem& problem, const std::vector<int>& minFeedList)
{
    const int feeds = problem.feeds();
    const int upperRows = problem.rowCounts[0];
    text_ += kCRLF;
    text_ += kCRLF;
    for (int r = 1; r <= problem.rows(); ++r) {
        const std::vector<double>& row = problem.matrix[static_cast<std::size_t>(r - 1)];
        text_ += MatrixRowLabel(r, feeds, minFeedList);
        for (int j = 0; j < feeds; ++j) {
            if (j > 0)
                text_ += ", ";
            text_ += number(row[static_cast<std::size_t>(j)], kEntryPattern);
        }
        // The first rowCounts[0] rows are the "<=" rows; every later row is written as ">=".
        text_ += r <= upperRows ? " <= " : " >= ";
        text_ += number(problem.rightSides[static_cast<std::size_t>(r - 1)], kEntryPattern);
        text_ += kCRLF;
    }
    text_ += kCRLF;
    text_ += kCRLF;
    text_ += "ObjFunc:  ";
    for (int j = 0; j < feeds; ++j) {
        if (j > 0)
            text_ += ", ";
        text_ += number(problem.costs[static_cast<std::size_t>(j)], kAmountPattern);
    }
}

void MatrixRecord::appendSolution(const std::vector<double>& amounts)
{
    text_ += kCRLF;
    text_ += kCRLF;
    for (std::size_t j = 0; j < amounts.size(); ++j)
        text_ += "Feed " + std::to_string(j + 1) + " :  " + number(amounts[j], kAmountPattern) + kCRLF;
    text_ += kCRLF;
    text_ += kCRLF;
}

void MatrixRecord::appendHeading(const std::string& heading)
{
    text_ += heading;
    text_ += kCRLF;
    text_ += kCRLF;
}

} // namespace zorv
