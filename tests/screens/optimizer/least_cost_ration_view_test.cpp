#include "screens/optimizer/least_cost_ration_view.h"

#include "screens/optimizer/least_cost_run_view.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorv {
namespace {

// Hay (88 % DM), corn (86 % DM) and a mix feed (50 % DM); the group eats
// 4, 0 and 1.5 kg DM of them.
class RationGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        Add("Hay", 88);
        Add("Corn", 86);
        Add("Mix A (M)", 50);
        group.QtyFed.add("Hay", 4);
        group.QtyFed.add("Corn", 0);
        group.QtyFed.add("Mix A (M)", 1.5f);
        sim.Metric = true;
        sim.DryMatterBasis = true;
    }
    void Add(const std::string& name, float dm)
    {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->DM = dm;
        sim.FeedsCollection.add(name, feed);
    }
    const FeedClass& Feed(int i) const { return *sim.FeedsCollection.at(i); }

    Simulation sim;
    AnimalGroupClass group;
};

// On the as-fed basis 4 kg DM of a feed of 40 % DM is 10 kg, 22.05 lb.
TEST_F(RationGrid, AmountTexts)
{
    FeedClass feed;
    feed.DM = 40;
    EXPECT_EQ(AmountText(4, feed, sim), "4.00");
    sim.DryMatterBasis = false;
    EXPECT_EQ(AmountText(4, feed, sim), "10.00");
    sim.Metric = false;
    EXPECT_EQ(AmountText(4, feed, sim), "22.05");
    sim.EuropeSettings = 1;
    EXPECT_EQ(AmountText(4, feed, sim), "22,05");
    feed.DM = 0; // no dry matter: no as-fed amount
    EXPECT_EQ(AmountText(4, feed, sim), "N/A");
    sim.DryMatterBasis = true;
    EXPECT_EQ(AmountText(4, feed, sim), "8,82");
}

TEST_F(RationGrid, HeadersByUnit)
{
    EXPECT_EQ(RationHeaders(true), (std::array<std::string, 4>{"Feed Name", "Value (kg/d)", "Min (kg/d)", "Max (kg/d)"}));
    EXPECT_EQ(RationHeaders(false)[3], "Max (lb/d)");
}

// Defaults: a plain feed 0.00 to 50.00 kg/d (100.00 lb/d), a mix feed its own amount twice.
TEST_F(RationGrid, SetUpDefaults)
{
    std::vector<FeedRowTexts> rows = RationRowsAtSetUp(sim, group, {}, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Hay");
    EXPECT_EQ(rows[0].value, "4.00");
    EXPECT_EQ(rows[0].min, "0.00");
    EXPECT_EQ(rows[0].max, "50.00");
    EXPECT_EQ(rows[1].value, "0.00");
    EXPECT_EQ(rows[2].value, "1.50");
    EXPECT_EQ(rows[2].min, "1.50");
    EXPECT_EQ(rows[2].max, "1.50");

    sim.Metric = false; // 1.5 x 2.20462 = 3.31 lb
    sim.EuropeSettings = 1;
    rows = RationRowsAtSetUp(sim, group, {}, true);
    EXPECT_EQ(rows[0].max, "100,00");
    EXPECT_EQ(rows[2].value, "3,31");
    EXPECT_EQ(rows[2].max, "3,31");
}

// Limits the grid holds stay by row while the feed list is the same; a row
// without them (a feed added since) takes the defaults; a changed list resets all.
TEST_F(RationGrid, SetUpKeepsTheLimitsByRow)
{
    const std::vector<FeedRowTexts> shown = {{"Hay", "9.99", "1.00", "9.00"}, {"Corn", "", "2.00", "8.00"}};
    std::vector<FeedRowTexts> rows = RationRowsAtSetUp(sim, group, shown, false);
    EXPECT_EQ(rows[0].min, "1.00");
    EXPECT_EQ(rows[0].max, "9.00");
    EXPECT_EQ(rows[0].value, "4.00"); // the amount is the group's
    EXPECT_EQ(rows[1].max, "8.00");
    EXPECT_EQ(rows[2].min, "1.50");
    rows = RationRowsAtSetUp(sim, group, shown, true);
    EXPECT_EQ(rows[0].min, "0.00");
    EXPECT_EQ(rows[1].max, "50.00");
}

// A mix feed is held at what the group eats of it now: its limits are that
// amount at every set-up, whatever the grid showed before (another group's
// amount, or this group's before its ration was edited). Plain limits go
// with their feed's name, so a feed taken out of the collection between two
// set-ups does not hand its limits to the feed that moves up into its row.
TEST_F(RationGrid, SetUpHoldsTheMixAtTodaysAmountAndKeepsLimitsWithTheirFeed)
{
    const std::vector<FeedRowTexts> shown = {
        {"Hay", "4.00", "1.00", "9.00"}, {"Corn", "0.00", "2.00", "8.00"}, {"Mix A (M)", "2.70", "2.70", "2.70"}};
    std::vector<FeedRowTexts> rows = RationRowsAtSetUp(sim, group, shown, false);
    EXPECT_EQ(rows[2].min, "1.50");
    EXPECT_EQ(rows[2].max, "1.50");
    EXPECT_EQ(rows[1].min, "2.00");

    // Hay has left the collection; the grid still shows the rows of before.
    sim.FeedsCollection.remove("Hay");
    rows = RationRowsAtSetUp(sim, group, shown, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Corn");
    EXPECT_EQ(rows[0].min, "2.00");
    EXPECT_EQ(rows[0].max, "8.00");
    EXPECT_EQ(rows[1].name, "Mix A (M)");
    EXPECT_EQ(rows[1].max, "1.50");

    // A feed new since then starts from the defaults.
    Add("Barley", 88);
    group.QtyFed.add("Barley", 0);
    rows = RationRowsAtSetUp(sim, group, shown, false);
    EXPECT_EQ(rows[2].name, "Barley");
    EXPECT_EQ(rows[2].min, "0.00");
    EXPECT_EQ(rows[2].max, "50.00");
}

TEST_F(RationGrid, FeedListChanges)
{
    EXPECT_FALSE(FeedListChanged({"Hay", "Corn", "Mix A (M)"}, sim.FeedsCollection));
    EXPECT_TRUE(FeedListChanged({"Corn", "Hay", "Mix A (M)"}, sim.FeedsCollection));
    EXPECT_TRUE(FeedListChanged({"hay", "Corn", "Mix A (M)"}, sim.FeedsCollection));
    EXPECT_TRUE(FeedListChanged({"Hay", "Corn"}, sim.FeedsCollection));
    EXPECT_EQ(FeedNameList(sim.FeedsCollection), (std::vector<std::string>{"Hay", "Corn", "Mix A (M)"}));
}

// 11 lb/d on the dry-matter basis is 11 / 2.20462 = 4.98952 kg; on the as-fed
// basis 10.00 kg of the 50 % mix is 5 kg DM; 7,50 with the decimal comma 7.5 kg.
TEST_F(RationGrid, LimitsInKilogramsOfDryMatter)
{
    sim.Metric = false;
    EXPECT_FLOAT_EQ(LimitInKgDM("11.00", Feed(1), sim), 4.9895220f);
    sim.Metric = true;
    sim.DryMatterBasis = false;
    EXPECT_FLOAT_EQ(LimitInKgDM("10.00", Feed(3), sim), 5);
    FeedClass dry;
    dry.DM = 0;
    EXPECT_EQ(LimitInKgDM("10.00", dry, sim), 0);
    sim.DryMatterBasis = true;
    sim.EuropeSettings = 1;
    EXPECT_FLOAT_EQ(LimitInKgDM("7,50", Feed(1), sim), 7.5f);

    sim.EuropeSettings = 0;
    const FeedLimits limits = LimitsInKgDM(RationRowsAtSetUp(sim, group, {}, true), sim);
    EXPECT_EQ(limits.min, (std::vector<float>{0, 0, 1.5f}));
    EXPECT_EQ(limits.max, (std::vector<float>{50, 50, 1.5f}));
}

TEST_F(RationGrid, WhichCellsMayBeEdited)
{
    const std::vector<FeedRowTexts> rows = RationRowsAtSetUp(sim, group, {}, true);
    EXPECT_TRUE(CheckLimitEditStart(rows, 1, kMinColumn).accepted);
    EXPECT_TRUE(CheckLimitEditStart(rows, 2, kMaxColumn).accepted);
    for (int column : {kFeedNameColumn, kValueColumn}) {
        const EditCheck check = CheckLimitEditStart(rows, 1, column);
        EXPECT_FALSE(check.accepted);
        EXPECT_FALSE(check.message);
    }
    EXPECT_FALSE(CheckLimitEditStart(rows, 0, kMinColumn).accepted);
    EXPECT_FALSE(CheckLimitEditStart(rows, 4, kMinColumn).accepted); // the "Total" row
    const EditCheck mix = CheckLimitEditStart(rows, 3, kMinColumn);
    EXPECT_FALSE(mix.accepted);
    ASSERT_TRUE(mix.message);
    EXPECT_EQ(mix.message->text, "Mix Feeds cannot be considered by the optimizer.");
    EXPECT_EQ(mix.message->title, "Mix Feed Quantity Set");
}

TEST_F(RationGrid, LimitEdits)
{
    const FeedRowTexts row{"Hay", "4.00", "2.00", "50.00"};
    const struct {
        int column;
        const char* typed;
        bool accepted;
    } cases[] = {{kMaxColumn, "100", true},  {kMaxColumn, "100.5", false}, {kMaxColumn, "1.5", false},
                 {kMaxColumn, "2", true},    {kMinColumn, "50", true},     {kMinColumn, "50.01", false},
                 {kMinColumn, "abc", false}, {kMinColumn, "-1", false},    {kMinColumn, "0", true}};
    for (const auto& c : cases)
        EXPECT_EQ(LimitEditAccepted(row, c.column, c.typed, NumberStyle{}), c.accepted) << c.column << " " << c.typed;
    EXPECT_EQ(LimitCellAfterEdit("7.5", NumberStyle{}), "7.50");
    EXPECT_EQ(LimitCellAfterEdit("7,5", NumberStyle{RegionalSettings{}, true}), "7,50");
}

// The dry-matter total is the ration's; the as-fed total the sum of the
// amounts shown (an amount not shown counts nothing).
TEST_F(RationGrid, TotalRow)
{
    group.TotalDMFed = 5.5f;
    EXPECT_EQ(TotalText(sim, group, {}), "5.50");
    sim.Metric = false;
    EXPECT_EQ(TotalText(sim, group, {}), "12.13"); // 5.5 x 2.20462 = 12.125
    sim.DryMatterBasis = false;
    const std::vector<FeedRowTexts> rows = {{"A", "10.00", "", ""}, {"B", "2.33", "", ""}, {"C", "N/A", "", ""}};
    EXPECT_EQ(TotalText(sim, group, rows), "12.33");
}

// Reset puts the set-up ration (4, 0 and 1.5 kg DM) back in place of the
// ration of a run and shows it with the default limits, whatever the grid
// showed. In pounds 4 kg DM is 4 x 2.20462 = 8.82 lb and the mix's 1.5 kg
// 3.31 lb; as fed, 4 kg DM of hay at 88 % is 4.55 kg and 1.5 kg DM of the 50 %
// mix 3.00 kg.
TEST_F(RationGrid, ResetPutsTheSetUpRationBackWithTheDefaultLimits)
{
    struct Case {
        bool metric;
        bool dryMatterBasis;
        int europeSettings;
        std::vector<FeedRowTexts> rows;
    };
    const Case cases[] = {
        {true,
         true,
         0,
         {{"Hay", "4.00", "0.00", "50.00"},
          {"Corn", "0.00", "0.00", "50.00"},
          {"Mix A (M)", "1.50", "1.50", "1.50"}}},
        {false,
         true,
         1,
         {{"Hay", "8,82", "0,00", "100,00"},
          {"Corn", "0,00", "0,00", "100,00"},
          {"Mix A (M)", "3,31", "3,31", "3,31"}}},
        {true,
         false,
         0,
         {{"Hay", "4.55", "0.00", "50.00"},
          {"Corn", "0.00", "0.00", "50.00"},
          {"Mix A (M)", "3.00", "3.00", "3.00"}}},
    };
    LeastCostRations rations;
    rations.setUp = {4, 0, 1.5f};
    rations.last = {7, 2, 3}; // a run's
    rations.noRunYet = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.metric) + std::to_string(c.dryMatterBasis));
        sim.Metric = c.metric;
        sim.DryMatterBasis = c.dryMatterBasis;
        sim.EuropeSettings = c.europeSettings;
        group.QtyFed.at("Hay") = 7; // a run's ration
        group.QtyFed.at("Corn") = 2;
        group.QtyFed.at("Mix A (M)") = 3;

        const std::vector<FeedRowTexts> rows = ResetRation(sim, group, rations);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].name, c.rows[i].name);
            EXPECT_EQ(rows[i].value, c.rows[i].value) << rows[i].name;
            EXPECT_EQ(rows[i].min, c.rows[i].min) << rows[i].name;
            EXPECT_EQ(rows[i].max, c.rows[i].max) << rows[i].name;
        }
        EXPECT_EQ(group.QtyFed.at("Hay"), 4);
        EXPECT_EQ(group.QtyFed.at("Corn"), 0);
        EXPECT_EQ(group.QtyFed.at("Mix A (M)"), 1.5f);
        // The runs start over from the set-up's ration.
        EXPECT_EQ(rations.last, rations.setUp);
        EXPECT_TRUE(rations.noRunYet);
        rations.last = {7, 2, 3};
        rations.noRunYet = false;
    }
}

TEST(RationPage, CaptionByBasis)
{
    EXPECT_STREQ(RationPageCaption(true), "Ration Values  -  Dry Matter Basis");
    EXPECT_STREQ(RationPageCaption(false), "Ration Values  -  As-Fed Basis");
}

} // namespace
} // namespace zorv
