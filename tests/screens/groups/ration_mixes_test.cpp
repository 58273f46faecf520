// "Define Mix" and "Decompose Mix" on the Ration tab, through the main
// window: the marking modes and their marks, every refusal, and what the
// simulation holds after each command (feeds, mixes, every group's ration,
// the shares, the program tree).
#include "groups_screen_fixture.h"
#include "herd_with_mix_feeds.h"

#include "core/feeds_collection_edits.h"
#include "screens/groups/ration_commands.h"
#include "screens/groups/ration_mixes_view.h"
#include "shell/program_tree.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace zorv::testing {
namespace {

using Names = std::vector<std::string>;

// The ration grid of herd_with_mix: rows 1-3 the single feeds (silage 8,
// hay 4, corn 5 kg DM for the cows), row 4 the mix "TMR", 5 blank, 6 Totals.
class RationMixesTest : public GroupsScreenTest {
  protected:
    void openRation(const std::function<void()>& before = {})
    {
        startWith();
        sim.RunCompOnChange = true;
        if (before)
            before();
        openGroups(3);
        dialogs.asked.clear();
    }

    QPushButton& defineButton() const { return ration().createMixButton(); }
    QPushButton& decomposeButton() const { return ration().decomposeMixButton(); }
    MixMarkMode mode() const { return screen().rationCommands().mixes().mode(); }

    void clickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint point = grid().cellRect(row, col).center();
        QTest::mouseClick(grid().viewport(), button, Qt::NoModifier, point);
    }
    bool isMarked(int row) const { return grid().cellBackColor(row, 0) == 65535; }
    std::vector<int> markedRows() const
    {
        std::vector<int> rows;
        for (int r = 0; r < grid().rows(); ++r)
            if (grid().cellBackColor(r, 0) != 0)
                rows.push_back(r);
        return rows;
    }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    Names gridNames() const
    {
        Names names;
        for (int r = 1; r < grid().rows() - 2; ++r)
            names.push_back(grid().text(r, 0).toStdString());
        return names;
    }
    bool treeHasMix(const std::string& name) const { return window->Tree().find(TreeNodeKind::Mix, name) != nullptr; }
    // Defines a mix of the rows named, answering `name`.
    void defineMix(const std::vector<int>& rows, const std::string& name)
    {
        defineButton().click();
        for (int r : rows)
            clickCell(r, 0);
        dialogs.answerInput(name);
        defineButton().click();
    }
    int mixRow(const std::string& name) const
    {
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().text(r, 0).toStdString() == name)
                return r;
        return -1;
    }
    void expectIdle() const
    {
        EXPECT_EQ(mode(), MixMarkMode::Idle);
        EXPECT_EQ(defineButton().text(), QStringLiteral("Define Mix"));
        EXPECT_TRUE(defineButton().isVisible());
        EXPECT_TRUE(decomposeButton().isVisible());
        EXPECT_TRUE(markedRows().empty());
    }
};

TEST_F(RationMixesTest, DefineModeMarksFeedRowsOnly)
{
    openRation();
    // Outside the modes a click colours nothing.
    clickCell(1, 0);
    EXPECT_TRUE(markedRows().empty());

    defineButton().click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Highlight the feeds you wish to comprise your mix, then click this button again.");
    EXPECT_EQ(dialogs.messages()[0].title, "Define New Mix");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(defineButton().text(), QStringLiteral("Create Mix"));
    EXPECT_FALSE(decomposeButton().isVisible());

    clickCell(1, 0);
    clickCell(3, 0);
    EXPECT_EQ(markedRows(), (std::vector<int>{1, 3}));
    clickCell(3, 0); // a second click unmarks
    // A right click, another column, the heading, the mix, blank and Totals
    // rows: nothing.
    clickCell(2, 0, Qt::RightButton);
    clickCell(2, 1);
    for (int r : {0, 4, 5, 6})
        clickCell(r, 0);
    EXPECT_EQ(markedRows(), (std::vector<int>{1}));
    EXPECT_TRUE(isMarked(1));
}

TEST_F(RationMixesTest, DecomposeModeMarksOneMixRowAtATime)
{
    openRation([this] {
        AnimalGroupClass& cows = group("Cows");
        ASSERT_FALSE(DefineMixFromRation(sim, cows, "Forage", {{kHay, 4.0f}}, true));
    });
    ASSERT_EQ(gridNames(), (Names{kSilage, kHay, kCorn, "TMR", "Forage"}));
    decomposeButton().click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Highlight the mix you wish to decompose, then click this button again.");
    EXPECT_EQ(dialogs.messages()[0].title, "Decompose Mix");
    EXPECT_FALSE(defineButton().isVisible());
    EXPECT_EQ(decomposeButton().text(), QStringLiteral("Decompose Mix"));

    clickCell(1, 0); // a feed row
    EXPECT_TRUE(markedRows().empty());
    clickCell(4, 0);
    clickCell(5, 0); // another mix while one is marked
    EXPECT_EQ(markedRows(), (std::vector<int>{4}));
    clickCell(4, 0);
    clickCell(5, 0);
    EXPECT_EQ(markedRows(), (std::vector<int>{5}));
}

TEST_F(RationMixesTest, SecondClickWithoutMarksAsksNothing)
{
    openRation();
    defineButton().click();
    dialogs.asked.clear();
    defineButton().click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "No feeds were selected to comprise the mix.");
    EXPECT_EQ(dialogs.messages()[0].title, "No Feeds Selected");
    EXPECT_TRUE(dialogs.inputs().empty());
    expectIdle();
    EXPECT_EQ(sim.MixesCollection.size(), 1);
}

// A number is no name and is asked again; an empty answer (or Cancel) ends
// the mode without a word, marks gone, nothing made.
TEST_F(RationMixesTest, TheNameQuestion)
{
    openRation();
    for (const std::optional<std::string>& last : {std::optional<std::string>(""), std::optional<std::string>()}) {
        dialogs.asked.clear();
        defineButton().click();
        clickCell(1, 0);
        dialogs.answerInput("42");
        dialogs.answerInput(" 1.5 ");
        dialogs.answerInput(last);
        defineButton().click();
        ASSERT_EQ(dialogs.inputs().size(), 3u);
        EXPECT_EQ(dialogs.inputs()[0].prompt, "Enter the name of the mix you wish to create.");
        EXPECT_EQ(dialogs.inputs()[0].title, "Define New Mix");
        const auto messages = dialogs.messages();
        ASSERT_EQ(messages.size(), 3u); // the hint and the two refusals
        EXPECT_EQ(messages[1].text, "A mix name must have at least one non-numeric character.");
        EXPECT_EQ(messages[1].title, "Invalid Mix Name");
        expectIdle();
        EXPECT_EQ(sim.MixesCollection.size(), 1);
        EXPECT_EQ(sim.FeedsCollection.size(), 5);
    }
}

// Silage (row 1, 8 kg DM) and hay (row 2, 4 kg DM) become "Forage Mix":
//   MixTotal 12, MixPercent 8/12 and 4/12; as fed 8/(DMs/100) and 4/(DMh/100).
TEST_F(RationMixesTest, DefiningOnTheDryMatterBasisInMetricUnits)
{
    openRation();
    const float heiferSilage = qty("Heifers", kSilage);
    defineMix({1, 2}, "Forage Mix");

    ASSERT_TRUE(sim.MixesCollection.contains("Forage Mix"));
    const MixClass& mix = *sim.MixesCollection.at("Forage Mix");
    const std::string silageCopy = "Forage Mix - " + kSilage + " (M)";
    const std::string hayCopy = "Forage Mix - " + kHay + " (M)";
    EXPECT_EQ(mix.NumMixFds, 2);
    EXPECT_FLOAT_EQ(mix.MixTotal, 12);
    const double silageAsFed = 8 / (sim.FeedsCollection.at(kSilage)->DM / 100.0);
    const double hayAsFed = 4 / (sim.FeedsCollection.at(kHay)->DM / 100.0);
    EXPECT_FLOAT_EQ(mix.MixFeeds.at(silageCopy)->MixPercent, 8.0f / 12);
    EXPECT_FLOAT_EQ(mix.MixFeeds.at(hayCopy)->MixPercent, 4.0f / 12);
    EXPECT_FLOAT_EQ(mix.MixFeeds.at(silageCopy)->MixAFPercent, static_cast<float>(silageAsFed / (silageAsFed + hayAsFed)));
    EXPECT_EQ(sim.FeedsCollection.at(silageCopy).get(), mix.MixFeeds.at(silageCopy).get());
    EXPECT_EQ(feedNames(), (Names{kSilage, kHay, kCorn, kSoy, kMiddlings, silageCopy, hayCopy}));
    // The cows feed the mix; the heifers feed what they did and 0 of it.
    EXPECT_EQ(qty("Cows", kSilage), 0);
    EXPECT_EQ(qty("Cows", kHay), 0);
    EXPECT_FLOAT_EQ(qty("Cows", silageCopy), 8);
    EXPECT_FLOAT_EQ(qty("Cows", hayCopy), 4);
    EXPECT_EQ(qty("Heifers", kSilage), heiferSilage);
    EXPECT_EQ(qty("Heifers", silageCopy), 0);
    // The grid: a mix row more, the feed rows at 0; the tree knows the mix.
    EXPECT_EQ(gridNames(), (Names{kSilage, kHay, kCorn, "TMR", "Forage Mix"}));
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("0.000"));
    EXPECT_EQ(grid().text(5, 1), QStringLiteral("12.000"));
    EXPECT_EQ(grid().text(7, 1), QStringLiteral("21.500"));
    EXPECT_TRUE(treeHasMix("Forage Mix"));
    expectIdle();

    // The same name again: " #2".
    defineMix({3}, "Forage Mix");
    EXPECT_TRUE(sim.MixesCollection.contains("Forage Mix #2"));
    EXPECT_FLOAT_EQ(qty("Cows", "Forage Mix #2 - " + kCorn + " (M)"), 5);
}

// As fed in pounds: the quantity cell's pounds are turned into kilograms
// (/ 2.20462) of feed as fed, and its dry matter into the ration.
TEST_F(RationMixesTest, DefiningOnTheAsFedBasisInEnglishUnits)
{
    openRation();
    window->MoveTo("Units");
    window->MoveTo("Basis");
    ASSERT_FALSE(sim.Metric);
    ASSERT_FALSE(sim.DryMatterBasis);
    const double silagePounds = grid().text(1, 1).toDouble();
    const double cornPounds = grid().text(3, 1).toDouble();
    const double silageDM = sim.FeedsCollection.at(kSilage)->DM / 100.0;
    const double cornDM = sim.FeedsCollection.at(kCorn)->DM / 100.0;
    defineMix({1, 3}, "Wet");
    const MixClass& mix = *sim.MixesCollection.at("Wet");
    const double silageKg = silagePounds / 2.20462;
    const double cornKg = cornPounds / 2.20462;
    const float silageDry = static_cast<float>(silageDM * static_cast<float>(silageKg));
    const float cornDry = static_cast<float>(cornDM * static_cast<float>(cornKg));
    EXPECT_NEAR(qty("Cows", "Wet - " + kSilage + " (M)"), silageDry, 1e-5);
    EXPECT_NEAR(qty("Cows", "Wet - " + kCorn + " (M)"), cornDry, 1e-5);
    EXPECT_NEAR(mix.MixTotal, silageDry + cornDry, 1e-5);
    EXPECT_NEAR(mix.MixFeeds.at("Wet - " + kSilage + " (M)")->MixAFPercent, silageKg / (silageKg + cornKg), 1e-6);
    // What the grid showed (three decimals of pounds) is near the stored 8 kg.
    EXPECT_NEAR(silageDry, 8, 1e-3);
    EXPECT_EQ(qty("Cows", kSilage), 0);
}

TEST_F(RationMixesTest, RefusalsNameTheirCauseAndCreateNothing)
{
    openRation([this] {
        // A single feed whose copy already stands in TMR, and corn not fed.
        auto soy = std::make_shared<FeedClass>(*sim.FeedsCollection.at(kSoy));
        soy->FeedName = "Soybean Meal 48";
        soy->MixFeed = false;
        sim.FeedsCollection.addAfter(soy->FeedName, soy, kCorn);
        AlignRations(sim);
        group("Cows").QtyFed.at(kCorn) = 0;
    });
    struct Case {
        std::vector<int> rows;
        const char* text;
        const char* title;
    };
    for (const Case& c : {Case{{1, 4}, "'Soybean Meal 48' is already in 'TMR'", "Create Mix Canceled"},
                          Case{{3}, "The sum of the quantities fed of the mix feeds must be positive.",
                               "Mix Feeds Total Zero"}}) {
        SCOPED_TRACE(c.text);
        dialogs.asked.clear();
        defineMix(c.rows, "New");
        const auto messages = dialogs.messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1].text, c.text);
        EXPECT_EQ(messages[1].title, c.title);
        EXPECT_EQ(messages[1].icon, MessageIcon::Critical);
        expectIdle();
        EXPECT_EQ(sim.MixesCollection.size(), 1);
        EXPECT_EQ(sim.FeedsCollection.size(), 6);
        EXPECT_EQ(qty("Cows", kSilage), 8);
    }
}

// The cows feed 2 kg of silage besides the 8 moved into the mix: after the
// decomposition 10 kg of silage and 4 of hay, the mix and its feeds gone
// from every ration, the collection and the tree.
TEST_F(RationMixesTest, DecomposingWithTheSourceFeedsPresent)
{
    openRation();
    defineMix({1, 2}, "Forage Mix");
    typeIntoCell(1, 1, QStringLiteral("2"));
    ASSERT_FLOAT_EQ(qty("Cows", kSilage), 2);
    const int mixes = sim.NumberOfMixes();
    dialogs.asked.clear();

    decomposeButton().click();
    clickCell(mixRow("Forage Mix"), 0);
    decomposeButton().click();
    EXPECT_EQ(dialogs.messages().size(), 1u); // the hint only
    EXPECT_EQ(sim.NumberOfMixes(), mixes - 1);
    EXPECT_FALSE(sim.MixesCollection.contains("Forage Mix"));
    EXPECT_EQ(feedNames(), (Names{kSilage, kHay, kCorn, kSoy, kMiddlings}));
    EXPECT_FLOAT_EQ(qty("Cows", kSilage), 10);
    EXPECT_FLOAT_EQ(qty("Cows", kHay), 4);
    EXPECT_FALSE(group("Heifers").QtyFed.contains("Forage Mix - " + kHay + " (M)"));
    EXPECT_EQ(gridNames(), (Names{kSilage, kHay, kCorn, "TMR"}));
    EXPECT_FALSE(treeHasMix("Forage Mix"));
    EXPECT_EQ(sim.CurrentFeedName, kSilage);
    expectIdle();
}

// Hay has left the collection: its copy comes back as the single feed
// "Alfalfa Hay, mid bloom" after the last single feed, with the cows'
// quantity.
TEST_F(RationMixesTest, DecomposingWithTheSourceFeedGone)
{
    openRation();
    defineMix({2}, "Hay Mix");
    RemoveFeed(sim, kHay);
    window->SetUpCurrentScreen();
    ASSERT_EQ(gridNames(), (Names{kSilage, kCorn, "TMR", "Hay Mix"}));
    decomposeButton().click();
    clickCell(mixRow("Hay Mix"), 0);
    decomposeButton().click();
    EXPECT_EQ(feedNames(), (Names{kSilage, kCorn, kHay, kSoy, kMiddlings}));
    EXPECT_FALSE(sim.FeedsCollection.at(kHay)->MixFeed);
    EXPECT_FLOAT_EQ(qty("Cows", kHay), 4);
    EXPECT_EQ(sim.CurrentFeedName, kHay);
    EXPECT_EQ(gridNames(), (Names{kSilage, kCorn, kHay, "TMR"}));
}

TEST_F(RationMixesTest, DecomposeRefusals)
{
    openRation();
    // No mix marked: the mode ends.
    decomposeButton().click();
    dialogs.asked.clear();
    decomposeButton().click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "No mix was selected.  Mix decomposition operation cancelled.");
    EXPECT_EQ(dialogs.messages()[0].title, "No Mix Selected");
    expectIdle();
    EXPECT_EQ(sim.NumberOfMixes(), 1);

    // No mix at all: the message, whatever the mode.
    decomposeButton().click();
    clickCell(4, 0);
    decomposeButton().click();
    ASSERT_EQ(sim.NumberOfMixes(), 0);
    for (int click = 0; click < 2; ++click) {
        dialogs.asked.clear();
        decomposeButton().click();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, "There are no mixes in this ration to decompose.");
        EXPECT_EQ(dialogs.messages()[0].title, "No Mixes To Decompose");
        EXPECT_EQ(mode(), MixMarkMode::Idle);
    }
}

// A change of group fills the tab again: the mode ends and the marks go, so
// a row that now shows another feed cannot join the next mix.
TEST_F(RationMixesTest, AChangeOfGroupClearsTheMarks)
{
    openRation();
    defineButton().click();
    clickCell(1, 0);
    ASSERT_TRUE(isMarked(1));
    screen().groupSelector().setCurrentIndex(1);
    ASSERT_EQ(sim.CurrentGroupName, "Heifers");
    expectIdle();
    screen().groupSelector().setCurrentIndex(0);
    dialogs.asked.clear();
    defineButton().click(); // a first click again
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Define New Mix");
    EXPECT_TRUE(markedRows().empty());
}

} // namespace
} // namespace zorv::testing
