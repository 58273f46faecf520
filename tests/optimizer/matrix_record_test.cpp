#include "optimizer/matrix_record.h"

#include "least_cost_test_support.h"
#include "optimizer/least_cost_iteration.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorv {
namespace {

using testing::HandFactors;
using testing::HandRequirements;
using testing::TwoFeeds;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The first matrix of the two feeds of the matrix test (maxima 30 and 12 kg,
// no minimum) and a solution of 12.5 and 7.5 kg, line by line. Right sides:
// ME 50 x 1.1 = 55, MP 2200, pef 4 x 10 = 40, NDF 5.6 x 99.99 = 559.94, DMI
// 20, Ca 110, P 66, MET 49.5, LYS 143; ruminal rows as the matrix test works them.
TEST(MatrixRecord, FirstMatrixAndSolutionLineByLine)
{
    const LeastCostProblem p =
        BuildLeastCostProblem(TwoFeeds(), HandRequirements(), HandFactors(), {0, 0}, {30, 12}, {});
    MatrixRecord record(RegionalSettings{});
    record.start();
    record.appendMatrix(p, {});
    record.appendSolution({12.5, 7.5});
    const std::vector<std::string> expected = {
        "First Optimizer",
        "",
        "[ME]    2.50, 3.20 <= 55.00",
        "[MP]    90.00, 120.00 <= 2200.00",
        "[pef]  0.40, 0.05 <= 40.00",
        "[NDF]   0.50, 0.10 <= 559.94",
        "[DMI]   1.00, 1.00 <= 20.00",
        "[Ca]    3.00, 0.50 <= 110.00",
        "[P]     2.50, 3.50 <= 66.00",
        "[MET]   2.00, 2.50 <= 49.50",
        "[LYS]   6.00, 5.00 <= 143.00",
        "[Fd 1]  1.00, 0.00 <= 30.00",
        "[Fd 2]  0.00, 1.00 <= 12.00",
        "[ME]    2.50, 3.20 >= 50.00",
        "[MP]    90.00, 120.00 >= 2000.00",
        "[pef]  0.40, 0.05 >= 4.00",
        "[NDF]   0.50, 0.10 >= 0.00",
        "[DMI]   1.00, 1.00 >= 20.00",
        "[Ca]    3.00, 0.50 >= 100.00",
        "[P]     2.50, 3.50 >= 60.00",
        "[MET]   2.00, 2.50 >= 45.00",
        "[LYS]   6.00, 5.00 >= 130.00",
        "[RNR]   30.00, -6.00 >= 0.00",
        "[RNR]   0.00, 42.00 >= 0.00",
        "[RPR]   10.00, -30.00 >= 0.00",
        "[RPR]   440.00, 660.00 >= 0.00",
        "",
        "",
        "ObjFunc:  40.00, 250.00",
        "",
        "Feed 1 :  12.50",
        "Feed 2 :  7.50",
        "",
        "",
        "",
    };
    EXPECT_EQ(Lines(record.text()), expected);
}

// One feed: its single entry stands right before the kind.
TEST(MatrixRecord, OneFeed)
{
    FeedCoefficientTable one = {TwoFeeds()[0]};
    const LeastCostProblem p = BuildLeastCostProblem(one, HandRequirements(), HandFactors(), {0}, {25}, {});
    MatrixRecord record(RegionalSettings{});
    record.start();
    record.appendMatrix(p, {});
    const std::vector<std::string> lines = Lines(record.text());
    EXPECT_EQ(lines[6], "[DMI]   1.00 <= 20.00");
    EXPECT_EQ(lines[11], "[Fd 1]  1.00 <= 25.00");
    EXPECT_EQ(lines.back(), "ObjFunc:  40.00"); // a failed first solve leaves the record here
}

// A minimum row carries its place in the minimum list, a maximum row the feed's number.
TEST(MatrixRecord, RowLabels)
{
    const std::vector<int> minima = {3, 5};
    const struct {
        int row;
        const char* label;
    } cases[] = {{1, "[ME]    "},  {3, "[pef]  "},    {9, "[LYS]   "},  {10, "[Fd 1]  "}, {12, "[Fd 3]  "},
                 {14, "[Fd 5]  "}, {15, "[ME]    "},  {19, "[DMI]   "}, {23, "[LYS]   "}, {24, "[RNR]   "},
                 {25, "[RNR]   "}, {26, "[RPR]   "}, {27, "[RPR]   "},  {28, "[Fd 1]  "}, {29, "[Fd 2]  "}};
    for (const auto& c : cases)
        EXPECT_EQ(MatrixRowLabel(c.row, 5, minima), c.label) << c.row;
}

// The system's decimal separator, never the program's decimal-comma option;
// amounts of 1000 and more without grouping.
TEST(MatrixRecord, NumbersWithTheSystemSeparator)
{
    RegionalSettings german;
    german.decimalSeparator = ",";
    german.thousandsSeparator = ".";
    MatrixRecord record(german);
    record.start();
    record.appendSolution({1234.567, 0.004});
    EXPECT_EQ(Lines(record.text())[2], "Feed 1 :  1234,57");
    EXPECT_EQ(Lines(record.text())[3], "Feed 2 :  0,00");
}

TEST(MatrixRecord, IterationHeadingsKeepTheirBlanks)
{
    MatrixRecord record(RegionalSettings{});
    record.start();
    record.appendHeading(IterationHeading(3));
    EXPECT_EQ(record.text(), "First OptimizerRunning  4th Iteration\r\n\r\n");
}

} // namespace
} // namespace zorv
