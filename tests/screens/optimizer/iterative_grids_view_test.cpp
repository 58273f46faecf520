// The iterative tab's grids as texts: feed rows at set-up and reset, the
// feed-range edit rules, the ranges read for a search, and the chosen
// constraints' rows, edits and refresh.
#include "screens/optimizer/iterative_grids_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorv {
namespace {

const NumberStyle kPoint{};
const NumberStyle kComma{RegionalSettings{}, true};

TEST(FeedRangeGrid, HeadersNameTheUnit)
{
    EXPECT_EQ(FeedRangeHeaders(true),
              (std::array<std::string, 5>{"Feed Name", "Value (kg/d)", "Min (kg/d)", "Max (kg/d)", "Step"}));
    EXPECT_EQ(FeedRangeHeaders(false),
              (std::array<std::string, 5>{"Feed Name", "Value (lb/d)", "Min (lb/d)", "Max (lb/d)", "Step"}));
}

TEST(FeedRangeGrid, RowsAtSetUpAndReset)
{
    // 2.5 kg DM: 2.50 in metric units; 2.5 x 2.20462 = 5.51155, 5.51 lb.
    EXPECT_EQ(FeedRangeAtSetUp("Hay", 2.5f, true, kPoint), (FeedRangeTexts{"Hay", "N/A", "2.50", "2.50", "0.0"}));
    EXPECT_EQ(FeedRangeAtSetUp("Hay", 2.5f, false, kPoint), (FeedRangeTexts{"Hay", "N/A", "5.51", "5.51", "0.0"}));
    // The set-up writes the step as a number, with the option's comma; Reset
    // writes the text "0.0" as it stands.
    EXPECT_EQ(FeedRangeAtSetUp("Hay", 2.5f, true, kComma), (FeedRangeTexts{"Hay", "N/A", "2,50", "2,50", "0,0"}));
    EXPECT_EQ(FeedRangeAtReset("Hay", 2.5f, true, kComma), (FeedRangeTexts{"Hay", "N/A", "2,50", "2,50", "0.0"}));
    EXPECT_EQ(RangeAmountText(10, false, kPoint), "22.05");
}

// Every feed in the feeds' order at what the group eats: hay 2.5 kg DM, corn
// none (a group without it in its ration reads 0); no group, 0 everywhere.
TEST(FeedRangeGrid, EveryFeedAtTheSetUp)
{
    Simulation sim;
    sim.Metric = true;
    for (const char* name : {"Hay", "Corn"}) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        sim.FeedsCollection.add(name, feed);
    }
    AnimalGroupClass group;
    group.QtyFed.add("Hay", 2.5f);
    EXPECT_EQ(FeedRangesAtSetUp(sim, &group),
              (std::vector<FeedRangeTexts>{{"Hay", "N/A", "2.50", "2.50", "0.0"}, {"Corn", "N/A", "0.00", "0.00", "0.0"}}));
    EXPECT_EQ(FeedRangesAtSetUp(sim, nullptr)[0], (FeedRangeTexts{"Hay", "N/A", "0.00", "0.00", "0.0"}));
}

TEST(FeedRangeGrid, OnlyMinMaxAndStepOfAFeedRowAreEdited)
{
    for (int col = 0; col < 5; ++col)
        EXPECT_FALSE(FeedRangeCellEditable(0, col)) << col;
    EXPECT_FALSE(FeedRangeCellEditable(1, 0));
    EXPECT_FALSE(FeedRangeCellEditable(1, 1));
    EXPECT_TRUE(FeedRangeCellEditable(1, 2));
    EXPECT_TRUE(FeedRangeCellEditable(3, 3));
    EXPECT_TRUE(FeedRangeCellEditable(3, 4));
    EXPECT_FALSE(FeedRangeCellEditable(3, 5));
}

struct EntryCase {
    const char* min;
    const char* max;
    int col;
    const char* typed;
    bool accepted;
};

TEST(FeedRangeGrid, EntriesAreNumbersNotBelowZeroInOrder)
{
    const EntryCase cases[] = {
        // Letters and negatives are refused in every column.
        {"2.00", "6.00", 2, "-1", false},
        {"2.00", "6.00", 3, "-1", false},
        {"2.00", "6.00", 4, "-1", false},
        {"2.00", "6.00", 2, "abc", false},
        {"2.00", "6.00", 4, "", false},
        // Min not above Max, Max not below Min; equal passes.
        {"4.00", "4.00", 2, "5", false},
        {"4.00", "4.00", 2, "4", true},
        {"4.00", "4.00", 3, "3", false},
        {"4.00", "4.00", 3, "4", true},
        {"2.00", "6.00", 2, "0", true},
        // A step up to Max - Min: 4 passes, 4.5 does not, 0 does.
        {"2.00", "6.00", 4, "4", true},
        {"2.00", "6.00", 4, "4.5", false},
        {"2.00", "6.00", 4, "0", true},
        // 0.5f - 0.2f falls 1.5e-8 short of 0.3f; a step of 0.3 is the whole
        // range and passes.
        {"0.2", "0.5", 4, "0.3", true},
        {"0.1", "0.3", 4, "0.2", true},
        {"0.1", "0.3", 4, "0.2001", false},
    };
    for (const EntryCase& c : cases) {
        const FeedRangeTexts row{"Hay", "N/A", c.min, c.max, "0.0"};
        EXPECT_EQ(FeedRangeEntryAccepted(row, c.col, c.typed, kPoint), c.accepted)
            << c.min << " " << c.max << " col " << c.col << " typed " << c.typed;
    }
}

// Each refusal with its reason, as zorv-eval words them; a number beyond a
// Single is refused for that, not as text that is no number.
TEST(FeedRangeGrid, WhyAnEntryIsRefused)
{
    using enum GridEntryRefusal;
    struct RefusalCase {
        int col;
        const char* typed;
        GridEntryRefusal refusal;
    };
    const RefusalCase ranges[] = {
        {3, "6.5", None},          {3, "six", NoNumber},      {3, "1e100", AboveLargest},
        {2, "-1e100", BelowLeast}, {2, "-1", Negative},       {2, "7", MinAboveMax},
        {3, "1", MaxBelowMin},     {4, "5", StepAboveRange},  {1, "3", NotEditable},
    };
    const FeedRangeTexts row{"Hay", "N/A", "2.00", "6.00", "0.0"};
    for (const RefusalCase& c : ranges)
        EXPECT_EQ(FeedRangeEntryRefusal(row, c.col, c.typed, kPoint), c.refusal) << c.col << " " << c.typed;
    const RefusalCase bounds[] = {
        {2, "-0.6", None},         {2, "abc", NoNumber},      {3, "1e39", AboveLargest},
        {2, "-1e39", BelowLeast},  {2, "-0.4", MinAboveMax},  {3, "-0.56", MaxBelowMin},
        {1, "1", NotEditable},
    };
    const ChosenConstraintTexts balance{"pef Balance", "kg/d", "-0.55", "-0.45", "N/A"};
    for (const RefusalCase& c : bounds)
        EXPECT_EQ(ConstraintBoundRefusal(balance, c.col, c.typed, kPoint), c.refusal) << c.col << " " << c.typed;
}

TEST(FeedRangeGrid, DecimalCommaEntries)
{
    const FeedRangeTexts row{"Hay", "N/A", "2,00", "6,00", "0,0"};
    EXPECT_TRUE(FeedRangeEntryAccepted(row, 4, "3,5", kComma));
    EXPECT_FALSE(FeedRangeEntryAccepted(row, 4, "4,5", kComma));
    EXPECT_TRUE(FeedRangeEntryAccepted(row, 3, "6,5", kComma));
}

TEST(FeedRangeGrid, RangesReadForASearch)
{
    const std::vector<FeedRangeTexts> rows = {{"Hay", "N/A", "1.00", "3.00", "1"},
                                              {"Corn", "N/A", "2.50", "2.50", "0.0"}};
    const FeedRangeReading metric = ReadFeedRanges(rows, true, kPoint);
    ASSERT_EQ(metric.ranges.size(), 2u);
    EXPECT_EQ(metric.ranges[0].FeedName, "Hay");
    EXPECT_EQ(metric.ranges[0].Min, 1.0f);
    EXPECT_EQ(metric.ranges[0].Max, 3.0f);
    EXPECT_EQ(metric.ranges[0].Step, 1.0f);
    EXPECT_EQ(metric.ranges[1].Step, 0.0f);
    EXPECT_TRUE(metric.anyStep);

    // English: 0 to 22.0462 lb by 22.0462 lb, times 0.45359290943563974 in
    // double and kept as Singles: 0 to 10 kg by 10 kg, two amounts.
    const std::vector<FeedRangeTexts> lb = {{"Hay", "N/A", "0", "22.0462", "22.0462"}};
    const FeedRangeReading english = ReadFeedRanges(lb, false, kPoint);
    EXPECT_FLOAT_EQ(english.ranges[0].Max, 10);
    EXPECT_EQ(english.ranges[0].Step, english.ranges[0].Max);
    EXPECT_EQ(AmountCount(english.ranges[0]), 2);

    // No step anywhere, Reset's "0.0" with the comma option included.
    const std::vector<FeedRangeTexts> none = {{"Hay", "N/A", "1,00", "3,00", "0.0"},
                                              {"Corn", "N/A", "1,00", "3,00", "0,0"}};
    EXPECT_FALSE(ReadFeedRanges(none, true, kComma).anyStep);
}

TEST(ChosenConstraints, RowsAndRefresh)
{
    AnimalGroupResults group;
    group.TotaleNDF = 4;
    ConstraintEntry pef{"Total pef", "", 0, 0, ""};
    RefreshConstraint(pef, &group, false, kPoint);
    EXPECT_EQ(ChosenConstraintRow(pef, kPoint),
              (ChosenConstraintTexts{"Total pef", "kg/d", "3.60", "4.40", "N/A"}));

    // A found ration gives the final value and leaves the bounds.
    group.TotaleNDF = 4.126f;
    RefreshConstraint(pef, &group, true, kPoint);
    EXPECT_EQ(ChosenConstraintRow(pef, kPoint),
              (ChosenConstraintTexts{"Total pef", "kg/d", "3.60", "4.40", "4.13"}));
    EXPECT_EQ(ChosenConstraintRow(pef, kComma)[4], "4.13"); // the final text stays as it was made

    // No ration: 0 with no unit.
    RefreshConstraint(pef, nullptr, false, kPoint);
    EXPECT_EQ(ChosenConstraintRow(pef, kPoint), (ChosenConstraintTexts{"Total pef", "", "0.00", "0.00", "N/A"}));

    // Milk Yield for a group that gives no milk.
    ConstraintEntry milk{"Milk Yield", "", 0, 0, ""};
    RefreshConstraint(milk, &group, false, kPoint);
    EXPECT_EQ(ChosenConstraintRow(milk, kPoint), (ChosenConstraintTexts{"Milk Yield", "kg/d", "0.00", "0.00", "N/A"}));
}

// A fresh reading of 4 kg/d: the unit, 3.6 to 4.4, no final value; the name
// stays. A pef balance of -0.5 kg/d: 1.1 x -0.5 = -0.55 is the minimum.
TEST(ChosenConstraints, AFreshReadingSetsUnitBoundsAndNoFinalValue)
{
    ConstraintEntry entry{"Total pef", "", 0, 0, "12.00"};
    SetConstraintAround(entry, ConstraintReading{4, "kg/d"});
    EXPECT_EQ(entry.Name, "Total pef");
    EXPECT_EQ(entry.Units, "kg/d");
    EXPECT_FLOAT_EQ(entry.Min, 3.6f);
    EXPECT_FLOAT_EQ(entry.Max, 4.4f);
    EXPECT_EQ(entry.Final, "N/A");
    SetConstraintAround(entry, ConstraintReading{-0.5f, "kg/d"});
    EXPECT_FLOAT_EQ(entry.Min, -0.55f);
    EXPECT_FLOAT_EQ(entry.Max, -0.45f);
}

// A constraint dropped from the list reads as a refresh of a new entry; the
// search takes the chosen entries' names and bounds in their order.
TEST(ChosenConstraints, ChosenFromTheListAndBoundedForTheSearch)
{
    AnimalGroupResults group;
    group.ADG = 1.5f;
    const ConstraintEntry adg = ChosenConstraint("ADG", &group, kPoint);
    EXPECT_EQ(ChosenConstraintRow(adg, kPoint), (ChosenConstraintTexts{"ADG", "kg/d", "1.35", "1.65", "N/A"}));
    EXPECT_EQ(ChosenConstraintRow(ChosenConstraint("pH", nullptr, kPoint), kPoint),
              (ChosenConstraintTexts{"pH", "", "0.00", "0.00", "N/A"}));

    const std::vector<ConstraintBounds> bounds = BoundsOf({adg, {"pH", "N/A", 6, 6.5f, "6.20"}});
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_EQ(bounds[0].Name, "ADG");
    EXPECT_FLOAT_EQ(bounds[0].Min, 1.35f);
    EXPECT_FLOAT_EQ(bounds[0].Max, 1.65f);
    EXPECT_EQ(bounds[1].Name, "pH");
    EXPECT_EQ(bounds[1].Min, 6.0f);
    EXPECT_EQ(bounds[1].Max, 6.5f);
}

TEST(ChosenConstraints, RemovingTheSecondOfThreeKeepsTheOrder)
{
    std::vector<ConstraintEntry> entries = {{"ADG", "", 0, 0, ""}, {"pH", "", 0, 0, ""}, {"MEI", "", 0, 0, ""}};
    EXPECT_EQ(RemoveConstraint(entries, "pH"), 1u);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "ADG");
    EXPECT_EQ(entries[1].Name, "MEI");
    EXPECT_FALSE(RemoveConstraint(entries, "pH"));
    EXPECT_FALSE(RemoveConstraint(entries, "adg"));
    EXPECT_EQ(AllConstraintNames().size(), 29u);
    EXPECT_EQ(AllConstraintNames().front(), "ADG");
    EXPECT_EQ(AllConstraintNames().back(), "Predicted Ruminal pH");
}

TEST(ChosenConstraints, OnlyTheBoundsOfAChosenRowAreTyped)
{
    EXPECT_TRUE(ConstraintCellEditable(1, 2, 2));
    EXPECT_TRUE(ConstraintCellEditable(2, 3, 2));
    EXPECT_FALSE(ConstraintCellEditable(3, 2, 2)); // the empty row
    EXPECT_FALSE(ConstraintCellEditable(0, 2, 2));
    EXPECT_FALSE(ConstraintCellEditable(1, 0, 2));
    EXPECT_FALSE(ConstraintCellEditable(1, 1, 2));
    EXPECT_FALSE(ConstraintCellEditable(1, 4, 2));
    EXPECT_FALSE(ConstraintCellEditable(1, 2, 0));
}

TEST(ChosenConstraints, TypedBoundsAreNumbersInOrder)
{
    const ChosenConstraintTexts balance{"pef Balance", "kg/d", "-0.55", "-0.45", "N/A"};
    EXPECT_TRUE(ConstraintBoundAccepted(balance, 2, "-0.6", kPoint));
    EXPECT_TRUE(ConstraintBoundAccepted(balance, 2, "-0.45", kPoint));
    EXPECT_FALSE(ConstraintBoundAccepted(balance, 2, "-0.4", kPoint));
    EXPECT_TRUE(ConstraintBoundAccepted(balance, 3, "-0.55", kPoint));
    EXPECT_FALSE(ConstraintBoundAccepted(balance, 3, "-0.56", kPoint));
    EXPECT_FALSE(ConstraintBoundAccepted(balance, 3, "abc", kPoint));
    EXPECT_FALSE(ConstraintBoundAccepted(balance, 1, "1", kPoint));

    const ConstraintEntry entry = ConstraintFromRow(balance, kPoint);
    EXPECT_EQ(entry.Name, "pef Balance");
    EXPECT_EQ(entry.Units, "kg/d");
    EXPECT_EQ(entry.Min, -0.55f);
    EXPECT_EQ(entry.Max, -0.45f);
}

} // namespace
} // namespace zorv
