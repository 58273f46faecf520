// "Create Min/Vit" on the Ration tab, through the main window: the question
// and its rounds, the supplement's contents from the trial run, its place in
// the feeds collection and every ration, a second creation, and Cancel in
// any round leaving the simulation as it was.
#include "groups_screen_fixture.h"
#include "herd_with_mix_feeds.h"

#include "core/minvit_feed.h"
#include "screens/groups/minvit_supplement_view.h"
#include "shell/program_tree.h"

#include <QPushButton>

namespace zorv::testing {
namespace {

const std::string kSupplement = "Cows Min/Vit";
using Names = std::vector<std::string>;

// The cows of herd_with_mix are short of sodium, chlorine, sulfur and a few
// trace elements and vitamins. The model runs only on request, so the
// group's results after the command are those of the trial run.
class MinVitTest : public GroupsScreenTest {
  protected:
    void openRation()
    {
        startWith();
        sim.RunCompOnChange = false;
        openGroups(3);
        dialogs.asked.clear();
    }
    void create(std::vector<std::optional<std::string>> answers)
    {
        for (auto& a : answers)
            dialogs.answerInput(std::move(a));
        ration().minVitButton().click();
    }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    bool treeHasFeed(const std::string& name) const { return window->Tree().find(TreeNodeKind::Feed, name) != nullptr; }
    const FeedClass& supplement() const { return *sim.FeedsCollection.at(kSupplement); }
    // The contents the trial run's shortfalls give at the amount.
    std::array<float, kMinVitNutrientCount> expectedContents(float amount) const
    {
        const MinVitContents c = ComputeMinVitContents(group("Cows").MinExcess_x.values(), amount);
        EXPECT_EQ(c.impossible, -1);
        return c.contents;
    }
    void expectContents(const std::array<float, kMinVitNutrientCount>& contents) const
    {
        for (std::size_t n = 0; n < contents.size(); ++n)
            EXPECT_EQ(supplement().*kMinVitNutrients[n].content, contents[n]) << kMinVitNutrients[n].name;
    }
};

TEST_F(MinVitTest, TheRoundsOfTheQuestion)
{
    openRation();
    const Names before = feedNames();
    const float heiferCorn = qty("Heifers", kCorn);
    create({"abc", "0", "-1", "0.0001", "0.5"});

    const auto inputs = dialogs.inputs();
    ASSERT_EQ(inputs.size(), 5u);
    EXPECT_EQ(inputs[0].title, "Create Min/Vit Feed");
    EXPECT_EQ(inputs[0].prompt, "This will create a Min/Vit feed which will be used to balance the minerals and "
                                "vitamins of the Cows ration.\r\n\r\nHow many kg of this feed do you intend to "
                                "include in the ration?");
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].text, "You entered a non-numeric value.  Please try again.");
    EXPECT_EQ(messages[0].title, "Invalid Entry");
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
    for (int m : {1, 2}) {
        EXPECT_EQ(messages[static_cast<std::size_t>(m)].text, "This value must be greater than zero.  Please try again.");
        EXPECT_EQ(messages[static_cast<std::size_t>(m)].title, "Invalid Entry");
    }
    // 0.1 g cannot carry the cows' 13.9 g of sodium, the first macro
    // mineral they are short of.
    EXPECT_EQ(messages[3].text,
              "It is impossible to balance for Sodium with this amount.\r\n\r\nPlease increase this amount and try again.");
    EXPECT_EQ(messages[3].title, "Invalid Feed Amount");

    // The supplement after the single feeds, before the mix feeds.
    Names expected = before;
    expected.insert(expected.begin() + 3, kSupplement);
    EXPECT_EQ(feedNames(), expected);
    EXPECT_EQ(qty("Cows", kSupplement), 0.5f);
    EXPECT_EQ(qty("Heifers", kSupplement), 0);
    EXPECT_EQ(qty("Heifers", kCorn), heiferCorn);
    EXPECT_EQ(supplement().Category, "Mineral");
    EXPECT_EQ(supplement().DM, 100);
    EXPECT_EQ(supplement().CaBio, 1); // the trial feed of these dairy cows had 0.6
    // Sodium short by 13.9 g/d with 0.5 kg of the trial feed in the ration:
    // 13.9 x 100 / 500 = 2.78 % or so; every content from the trial run.
    const auto contents = expectedContents(0.5f);
    EXPECT_GT(contents[4], 2.0f);
    EXPECT_LT(contents[4], 3.5f);
    expectContents(contents);
    EXPECT_EQ(sim.CurrentFeedName, kSupplement);
    EXPECT_TRUE(treeHasFeed(kSupplement));
    // The Ration tab shows it.
    EXPECT_EQ(grid().text(4, 0).toStdString(), kSupplement);
    EXPECT_EQ(grid().text(4, 1), QStringLiteral("0.500"));
}

TEST_F(MinVitTest, PoundsAreTurnedIntoKilograms)
{
    openRation();
    window->MoveTo("Units");
    ASSERT_FALSE(sim.Metric);
    create({"1"});
    EXPECT_NE(dialogs.inputs().front().prompt.find("How many lb of this feed"), std::string::npos);
    EXPECT_FLOAT_EQ(qty("Cows", kSupplement), 0.4535929f);
    expectContents(expectedContents(0.4535929f));
}

// The amount is read as every number the user types is: with the decimal
// comma on, "0,5" is half a pound (0.5 / 2.20462 = 0.2268 kg), not 5 lb;
// a point there (or a comma without the option) names no number and brings
// the question again.
TEST_F(MinVitTest, TheAmountFollowsTheDecimalComma)
{
    openRation();
    window->MoveTo("Units");
    sim.EuropeSettings = 1;
    dialogs.asked.clear();
    create({"0,5.0", "0,5"}); // a point after the decimal comma makes no number
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "You entered a non-numeric value.  Please try again.");
    EXPECT_FLOAT_EQ(qty("Cows", kSupplement), 0.2267964f);
    EXPECT_EQ(grid().text(4, 1), QStringLiteral("0,500"));
}

TEST_F(MinVitTest, ACommaIsNoDecimalPointWithoutTheOption)
{
    openRation();
    create({"0,5", "1,000"});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "You entered a non-numeric value.  Please try again.");
    EXPECT_EQ(qty("Cows", kSupplement), 1000.0f);
}

TEST_F(MinVitTest, ASecondCreationReplacesTheFirst)
{
    openRation();
    create({"0.5"});
    create({"1"});
    int supplements = 0;
    for (const std::string& name : feedNames())
        supplements += name.find("Min/Vit") != std::string::npos ? 1 : 0;
    EXPECT_EQ(supplements, 1);
    EXPECT_EQ(qty("Cows", kSupplement), 1);
    expectContents(expectedContents(1));
    EXPECT_TRUE(treeHasFeed(kSupplement));
}

// A supplement exists (0.5 kg for the cows, 0.25 for the heifers); the
// command is cancelled in its first round, and again after a round that
// left the trial feed in the rations: each time the simulation is as it
// was, the same supplement record in its place, the cows' results too.
TEST_F(MinVitTest, CancelLeavesTheSimulationAsItWas)
{
    openRation();
    create({"0.5"});
    group("Heifers").QtyFed.at(kSupplement) = 0.25f;
    const FeedPtr record = sim.FeedsCollection.at(kSupplement);
    const Names feeds = feedNames();
    const float total = group("Cows").TotalDMFed;
    const auto excess = group("Cows").MinExcess_x;
    sim.CurrentFeedName = kCorn;

    for (const std::vector<std::optional<std::string>>& answers :
         {std::vector<std::optional<std::string>>{std::nullopt}, {""}, {"0.0001", std::nullopt}, {"abc", "0.0001", ""}}) {
        SCOPED_TRACE(answers.size());
        create(answers);
        EXPECT_TRUE(dialogs.allAnswersUsed());
        EXPECT_EQ(feedNames(), feeds);
        EXPECT_EQ(sim.FeedsCollection.at(kSupplement), record);
        EXPECT_EQ(qty("Cows", kSupplement), 0.5f);
        EXPECT_EQ(qty("Heifers", kSupplement), 0.25f);
        EXPECT_EQ(group("Cows").TotalDMFed, total);
        EXPECT_EQ(group("Cows").MinExcess_x, excess);
        EXPECT_EQ(sim.CurrentFeedName, kCorn);
        EXPECT_TRUE(treeHasFeed(kSupplement));
        EXPECT_EQ(grid().text(4, 1), QStringLiteral("0.500"));
    }
}

// Without an earlier supplement a cancel leaves no trace either.
TEST_F(MinVitTest, CancelWithoutASupplementLeavesNoTrialFeed)
{
    openRation();
    const Names feeds = feedNames();
    create({"0.0001", std::nullopt});
    EXPECT_EQ(feedNames(), feeds);
    EXPECT_FALSE(group("Cows").QtyFed.contains(kSupplement));
    EXPECT_FALSE(group("Heifers").QtyFed.contains(kSupplement));
    EXPECT_FALSE(treeHasFeed(kSupplement));
}

} // namespace
} // namespace zorv::testing
