/*
 * Tests the text the evaluation tool writes: numbers in nine significant digits, one tab-separated
 * "group, field, value" line per result field and per array element, and whole simulations
 * evaluated group by group. Tabs and line breaks in names and values come out escaped as \t, \r
 * and \n, so each record stays on one line. The Lines and HasLine helpers split the output and
 * look for exact lines, so every expectation checks a whole record.
 */
#include "eval_output.h"

#include "core/result_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zorv {
namespace {

// getline drops the newline and yields no empty line after a final one, so the line count checked
// below matches the records written.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A float keeps 0.1 as 0.10000000149..., so nine significant digits show its stored error, while
// whole numbers print with no decimal point.
TEST(EvalOutput, NumbersHaveNineSignificantDigits)
{
    EXPECT_EQ(EvalNumberText(0.1f), "0.100000001");
    EXPECT_EQ(EvalNumberText(43), "43");
    EXPECT_EQ(EvalNumberText(-0.6f), "-0.600000024");
    EXPECT_EQ(EvalNumberText(1e30f), "1.00000002e+30");
    EXPECT_EQ(EvalNumberText(0), "0");
    EXPECT_EQ(EvalNumberText(1391.8341f), "1391.83411");
}

TEST(EvalOutput, OneLinePerFieldAndArrayElement)
{
    AnimalGroupResults r;
    r.TotalNDF = 7.5f;
    r.FirstLimitAANum = 3;
    r.BosIndicus = true;
    r.CondScoreMsg = "Gaining\r\n1 score";
    // As the count below checks, NDF_x gets elements 1 and 2, and MinUnits_x gets seventeen, 0 to
    // 16; elements left unset print as 0 or as an empty value.
    r.NDF_x.reset(1, 2);
    r.NDF_x(1) = 0.25f;
    r.MinUnits_x.reset(0, 17);
    r.MinUnits_x(0) = "g/d";
    std::ostringstream out;
    WriteGroupResults(out, "Dry\tCows", "OK", r);
    const auto lines = Lines(out.str());

    EXPECT_EQ(lines.front(), "Dry\\tCows\t#status\tOK");
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tNDF_x(1)\t0.25"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tNDF_x(2)\t0"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tTotalNDF\t7.5"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tFirstLimitAANum\t3"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tBosIndicus\tTrue"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tCondScoreMsg\tGaining\\r\\n1 score"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tMinUnits_x(0)\tg/d"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tMinUnits_x(16)\t"));
    EXPECT_TRUE(HasLine(lines, "Dry\\tCows\tUptakeCoef\t0"));

    // Every scalar field once, every element of the three filled arrays.
    int scalars = 0;
    for (const ResultField& f : ResultFields())
        scalars += f.range == ResultIndexRange::Scalar;
    // One status line, each scalar field once, then NDF_x's 2 elements and MinUnits_x's 17.
    EXPECT_EQ(lines.size(), 1u + scalars + 2 + 17);
}

TEST(EvalOutput, EvaluatesEveryGroupInOrder)
{
    Simulation sim;
    auto hay = std::make_shared<FeedClass>();
    hay->FeedName = "Hay";
    hay->DM = 90;
    hay->NDF = 60;
    sim.FeedsCollection.add("Hay", hay);
    for (const char* name : {"Unfed", "Fed"}) {
        auto g = std::make_shared<AnimalGroupClass>();
        g->Name = name;
        g->AnimalType = "Dry Cow";
        g->CS9 = 5;
        g->FBW = 625;
        g->SBW = 600;
        // Only "Fed" gets hay: 10 kg at 60 % NDF gives TotalNDF 6, while "Unfed" has an empty
        // ration, yet its fields are still printed, as zeros.
        g->QtyFed.add("Hay", name == std::string("Fed") ? 10.0f : 0.0f);
        sim.AnimalGroupsCollection.add(name, g);
    }
    ModelState state;
    std::ostringstream out, errors;
    EvaluateSimulation(sim, state, out, errors);
    const auto lines = Lines(out.str());
    // Groups are written in the order they were added, so "Unfed" comes first.
    EXPECT_EQ(lines.front(), "Unfed\t#status\tError");
    EXPECT_TRUE(HasLine(lines, "Unfed\tTotalNDF\t0"));
    EXPECT_TRUE(HasLine(lines, "Fed\t#status\tOK"));
    EXPECT_TRUE(HasLine(lines, "Fed\tTotalNDF\t6"));
    // A group that cannot run says why, on the error stream.
    const std::string unfed = std::string("zorv-eval: group \"Unfed\": ") + kEmptyRationText + "\n";
    EXPECT_EQ(errors.str(), unfed);

    // A failed run is told on the error stream and its status is Error.
    sim.AnimalGroupsCollection.at("Fed")->CS9 = 0;
    std::ostringstream out2, errors2;
    EvaluateSimulation(sim, state, out2, errors2);
    EXPECT_TRUE(HasLine(Lines(out2.str()), "Fed\t#status\tError"));
    EXPECT_EQ(errors2.str(), unfed + "zorv-eval: group \"Fed\": error 9: Subscript out of range\n");
}

} // namespace
} // namespace zorv
