// The Mix Feeds screen through the main window: what it shows of a mix, the
// amounts typed into its quantities grid and where they are stored, the
// cells that light up, switching mixes, Return to Feeds and the program's
// exit while the screen is up.
#include "mix_feeds_fixture.h"

#include "core/default_simulation.h"
#include "core/entry_messages.h"
#include "core/simulation_file.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/mix_feeds_texts_view.h"
#include "shell/dispatcher.h"
#include "shell/file_commands.h"

#include <QTest>

namespace zorv::testing {
namespace {

using MixFeeds = MixFeedsScreenTest;
using Texts = std::vector<std::string>;

// The herd's TMR: 50 kg DM of corn silage at 40 % DM (125 kg as fed) and 50
// kg DM of minerals at 100 % DM (50 kg as fed); 175 kg as fed in all, shares
// 125 / 175 = 71.4286 % and 50 / 175 = 28.5714 %. Averages weigh the feeds
// 125 : 50: DM (40 x 125 + 100 x 50) / 175 = 57.14.
TEST_F(MixFeeds, OpeningShowsTheFirstMixAndLocksTheRestOfTheProgram)
{
    startOnMixes();
    EXPECT_TRUE(lockedForMixes());
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(window->shownScreen(), &mixes());
    EXPECT_EQ(comboNames(), Names{"TMR"});
    EXPECT_EQ(comboText(), "TMR");
    EXPECT_EQ(sim.CurrentMixName, "TMR");
    EXPECT_EQ(mixFeedsListed(), (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(mixes().mixFeedsList().currentRow(), 0);
    ASSERT_TRUE(quantitiesShown());
    EXPECT_TRUE(averagesShown());
    EXPECT_EQ(quantities().rows(), 6);
    EXPECT_EQ(qtyRow(0), (Texts{"Feed Name", "kg (DM)", "kg (AF)", "% (DM)", "% (AF)"}));
    EXPECT_EQ(qtyRow(2), (Texts{"Corn silage", "50.0000", "125.0000", "50.0000%", "71.4286%"}));
    EXPECT_EQ(qtyRow(3), (Texts{"Minerals", "50.0000", "50.0000", "50.0000%", "28.5714%"}));
    EXPECT_EQ(qtyRow(5), (Texts{"Totals", "100.0000", "175.0000", "100.0000%", "100.0000%"}));
    EXPECT_EQ(averages().text(0, 0), "DM");
    EXPECT_EQ(averages().text(0, 10), "Cl");
    EXPECT_EQ(average(0), "57.14 (%)");

    // The toolbar and the dispatcher refuse with their messages.
    window->ToolbarButtonClick("Groups");
    EXPECT_EQ(window->MoveTo("Parameters"), "");
    EXPECT_EQ(window->shownScreen(), &mixes());
    EXPECT_TRUE(sim.OnMixFeedsScreen);
    EXPECT_EQ(messageTitles(), (Names{kCannotAccessToolbarTitle, kCannotAccessTreeTitle}));
    dialogs.asked.clear();
    window->dispatcher().TreeNodeClicked({TreeNodeKind::Feed, "Alfalfa hay", -1});
    EXPECT_EQ(messageTitles(), (Names{kCannotAccessTreeTitle}));
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
    expectOneRecordPerMixFeed();
}

// 30 kg DM of corn silage: 75 kg as fed; Totals 80 and 125; shares 37.5 %
// and 62.5 % of the dry matter, 60 % and 40 % as fed. The Cows' 4 + 5 = 9
// kg of the mix become 0.375 x 9 = 3.375 and 5.625, the Heifers' 90 kg 33.75
// and 56.25. Averages: DM (40 x 75 + 100 x 50) / 125 = 64.
TEST_F(MixFeeds, AnAmountTypedIsStoredIntoTheMixAndEveryRation)
{
    startOnMixes();
    typeQty(2, 1, QStringLiteral("30"));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(qtyRow(2), (Texts{"Corn silage", "30.0000", "75.0000", "37.5000%", "60.0000%"}));
    EXPECT_EQ(qtyRow(3), (Texts{"Minerals", "50.0000", "50.0000", "62.5000%", "40.0000%"}));
    EXPECT_EQ(qtyRow(5), (Texts{"Totals", "80.0000", "125.0000", "100.0000%", "100.0000%"}));
    const MixClass& tmr = *sim.MixesCollection.at("TMR");
    EXPECT_EQ(tmr.MixTotal, 80.0f);
    EXPECT_EQ(feed("Corn silage (M)").MixPercent, 0.375f);
    EXPECT_EQ(feed("Corn silage (M)").MixAFPercent, 0.6f);
    EXPECT_EQ(feed("Minerals (M)").MixPercent, 0.625f);
    EXPECT_EQ(fed("Cows", "Corn silage (M)"), 3.375f);
    EXPECT_EQ(fed("Cows", "Minerals (M)"), 5.625f);
    EXPECT_EQ(fed("Heifers", "Corn silage (M)"), 33.75f);
    EXPECT_EQ(fed("Heifers", "Minerals (M)"), 56.25f);
    EXPECT_EQ(fed("Cows", "Corn grain"), 2.0f) << "the other feeds keep theirs";
    EXPECT_EQ(average(0), "64.00 (%)");

    // On the as-fed basis: 100 kg of corn silage as fed is 40 kg DM.
    typeQty(2, 2, QStringLiteral("100"));
    EXPECT_EQ(qtyRow(2), (Texts{"Corn silage", "40.0000", "100.0000", "44.4444%", "66.6667%"}));
    EXPECT_EQ(tmr.MixTotal, 90.0f);
    expectOneRecordPerMixFeed();
}

TEST_F(MixFeeds, RefusedEntriesChangeNothing)
{
    startOnMixes();
    const struct {
        int col;
        const char* typed;
        const char* message;
    } cases[] = {
        {1, "abc", kNotANumberText},
        {2, "-3", kNegativeValueText},
        {1, "99999999", kMixAmountTooLargeText},
    };
    for (const auto& c : cases) {
        dialogs.asked.clear();
        typeQty(2, c.col, QString::fromLatin1(c.typed));
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.typed;
        EXPECT_EQ(dialogs.messages()[0].text, c.message);
        EXPECT_EQ(dialogs.messages()[0].title, "Error");
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        EXPECT_EQ(qtyRow(2), (Texts{"Corn silage", "50.0000", "125.0000", "50.0000%", "71.4286%"}));
        EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 100.0f);
        EXPECT_EQ(fed("Cows", "Corn silage (M)"), 4.0f);
    }
}

// The amounts and shares of the feed rows and the Totals' two amounts light
// up white on blue while current, and turn white and black when left; the
// other cells keep their look, and a share takes no typing.
TEST_F(MixFeeds, TheCurrentCellLightsUp)
{
    startOnMixes();
    Grid& grid = quantities();
    const GridColor blue = GridRgb(0, 0, 255);
    const GridColor white = GridRgb(255, 255, 255);
    grid.setFocus();
    grid.setCurrentCell(2, 1);
    Press(Qt::Key_Right);
    EXPECT_EQ(grid.cellBackColor(2, 2), blue);
    EXPECT_EQ(grid.cellForeColor(2, 2), white);
    EXPECT_EQ(grid.cellBackColor(2, 1), white);
    EXPECT_EQ(grid.cellForeColor(2, 1), GridRgb(0, 0, 0));
    Press(Qt::Key_Right); // the dry-matter share
    EXPECT_EQ(grid.cellBackColor(2, 3), blue);
    Type(QStringLiteral("5"));
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(qty(2, 3), "50.0000%");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down); // the empty row
    EXPECT_EQ(grid.cellBackColor(4, 3), 0u);
    Press(Qt::Key_Down); // the Totals' dry-matter share: not lit
    EXPECT_EQ(grid.cellBackColor(5, 3), 0u);
    Press(Qt::Key_Left); // the Totals' as-fed amount
    EXPECT_EQ(grid.cellBackColor(5, 2), blue);
    Type(QStringLiteral("5"));
    EXPECT_FALSE(grid.isEditing());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MixFeeds, SwitchingMixesOnlyFromAValidMix)
{
    startOnMixes("Corn grain", true);
    EXPECT_EQ(comboNames(), (Names{"TMR", "Starter"}));
    chooseMix("Starter");
    EXPECT_EQ(sim.CurrentMixName, "Starter");
    EXPECT_EQ(mixFeedsListed(), Names{"Meal (M)"});
    // 20 kg DM at 88 % DM: 20 / 0.88 = 22.7273 kg as fed.
    EXPECT_EQ(qtyRow(2), (Texts{"Meal", "20.0000", "22.7273", "100.0000%", "100.0000%"}));
    EXPECT_EQ(quantities().rows(), 5);
    chooseMix("TMR");
    EXPECT_EQ(qtyRow(3), (Texts{"Minerals", "50.0000", "50.0000", "50.0000%", "28.5714%"}));

    // Every amount 0: the mix is not valid and the combo comes back to it.
    // The first 0 leaves the minerals the whole mix, so the Cows' 9 kg go to
    // them; the second makes no whole mix, and the 9 kg stay.
    typeQty(2, 1, QStringLiteral("0"));
    typeQty(3, 1, QStringLiteral("0"));
    EXPECT_EQ(qtyRow(5), (Texts{"Totals", "0.0000", "0.0000", "0.0000%", "0.0000%"}));
    EXPECT_EQ(fed("Cows", "Corn silage (M)"), 0.0f);
    EXPECT_EQ(fed("Cows", "Minerals (M)"), 9.0f);
    chooseMix("Starter");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kMixImproperlyDefinedText);
    EXPECT_EQ(dialogs.messages()[0].title, kMixImproperlyDefinedTitle);
    EXPECT_EQ(comboText(), "TMR");
    EXPECT_EQ(sim.CurrentMixName, "TMR");
    EXPECT_EQ(mixFeedsListed(), (Names{"Corn silage (M)", "Minerals (M)"}));

    // Entered again: 2 and 7 kg of the 9 kept (the shares as shown,
    // 22.2222 % and 77.7778 %, give 1.999998 and 7.000002).
    typeQty(2, 1, QStringLiteral("20"));
    typeQty(3, 1, QStringLiteral("70"));
    EXPECT_NEAR(fed("Cows", "Corn silage (M)"), 2.0f, 1e-5f);
    EXPECT_NEAR(fed("Cows", "Minerals (M)"), 7.0f, 1e-5f);
    chooseMix("Starter");
    EXPECT_EQ(sim.CurrentMixName, "Starter");
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 90.0f);
}

// Return to Feeds: the Feeds screen comes back on its first feed, with the
// tree built again, and the program is unlocked.
TEST_F(MixFeeds, ReturnToFeedsFromAValidMix)
{
    startOnMixes("Soybean meal");
    typeQty(2, 1, QStringLiteral("30"));
    press("cmdReturn");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(backOnFeeds());
    EXPECT_EQ(sim.CurrentFeedName, "Alfalfa hay");
    EXPECT_EQ(cell(kFeedNameRow), "Alfalfa hay");
    EXPECT_EQ(list().currentRow(), 0);
    EXPECT_EQ(treeMixes(), Names{"TMR"});
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 80.0f);

    // Opened again, the screen starts on the first mix.
    sim.MixesCollection.at("TMR")->MixTotal = 80;
    click("cmdGoToMixes");
    EXPECT_EQ(qty(5, 1), "80.0000");
}

// Looking at a mix changes nothing: the grid shows four decimals (of lb in
// English units), and what it shows read back would be 3.9683 lb x
// 0.4535929 = 1.799996 kg, not the 1.8 kg stored, and would split every
// group's mix again by the shares shown. Opening the screen and going back,
// in either unit system, leaves the mix, its feeds and every ration as they
// were, bit for bit.
TEST_F(MixFeeds, LookingAtAMixChangesNothing)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        window.reset();
        startOnMixes();
        press("cmdReturn");
        sim.Metric = metric;
        MixClass& tmr = *sim.MixesCollection.at("TMR");
        tmr.MixTotal = 4.5f;
        feed("Corn silage (M)").MixPercent = 1.0f / 3.0f;
        feed("Minerals (M)").MixPercent = 2.0f / 3.0f;
        feed("Corn silage (M)").MixAFPercent = 0.5555556f;
        feed("Minerals (M)").MixAFPercent = 0.4444444f;
        sim.AnimalGroupsCollection.at("Cows")->QtyFed.at("Corn silage (M)") = 1.4f;
        const auto stored = [&] {
            std::vector<float> values{tmr.MixTotal};
            for (const FeedPtr& f : tmr.MixFeeds) {
                values.push_back(f->MixPercent);
                values.push_back(f->MixAFPercent);
            }
            for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
                for (const auto& entry : g->QtyFed.entries())
                    values.push_back(entry.value);
            return values;
        };
        const std::vector<float> before = stored();
        goToMixes();
        press("cmdReturn");
        ASSERT_TRUE(backOnFeeds());
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(MixFeeds, ReturnToFeedsRefusesAMixThatIsNotValid)
{
    startOnMixes("Soybean meal");
    typeQty(2, 1, QStringLiteral("0"));
    typeQty(3, 1, QStringLiteral("0"));
    press("cmdReturn");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kMixImproperlyDefinedOnReturnText);
    EXPECT_EQ(dialogs.messages()[0].title, kMixImproperlyDefinedTitle);
    EXPECT_TRUE(lockedForMixes());
    EXPECT_EQ(window->shownScreen(), &mixes());
    EXPECT_EQ(sim.CurrentFeedName, "Alfalfa hay") << "the first feed is made current first";
}

// A mix without feeds (made by Create Mix, its browser closed without an
// import): Return offers to delete it; Cancel stays, OK deletes and leaves.
TEST_F(MixFeeds, ReturnToFeedsOffersToDeleteAMixWithoutFeeds)
{
    startOnMixes();
    provideLibrary();
    dialogs.answerInput(std::string("Grower"));
    press("cmdCreateMix");
    ASSERT_EQ(sim.CurrentMixName, "Grower");
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::Cancel);
    press("cmdReturn");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kNoFeedsInMixText);
    EXPECT_EQ(dialogs.messages()[0].title, kNoFeedsInMixTitle);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
    EXPECT_TRUE(lockedForMixes());
    EXPECT_EQ(mixNames(), (Names{"TMR", "Grower"}));

    dialogs.answerMessage(Answer::OK);
    press("cmdReturn");
    EXPECT_TRUE(backOnFeeds());
    EXPECT_EQ(mixNames(), Names{"TMR"});
    EXPECT_EQ(sim.CurrentMixName, "TMR");
    EXPECT_EQ(treeMixes(), Names{"TMR"});
}

TEST_F(MixFeeds, WithoutMixesBothGridsAreHiddenAndReturnLeavesAtOnce)
{
    startOnFeeds();
    DeleteMix(sim, "TMR");
    screen().refresh();
    goToMixes();
    EXPECT_EQ(comboNames(), Names{});
    EXPECT_EQ(mixFeedsListed(), Names{});
    EXPECT_FALSE(quantitiesShown());
    EXPECT_FALSE(averagesShown());
    EXPECT_EQ(sim.CurrentMixName, "");
    printDialogs.answerPrint(true);
    press("cmdPrintMixQtys");
    EXPECT_EQ(printDialogs.printAsked, 0) << "nothing to print";
    press("cmdReturn");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(backOnFeeds());
}

// The Feeds screen showed a feed of the mix deleted: it comes back on its
// first feed, nothing typed lands anywhere.
TEST_F(MixFeeds, DeletingTheMixWhoseFeedTheFeedsScreenShowed)
{
    startOnFeeds("Minerals (M)");
    type(48, QStringLiteral("10"));
    goToMixes();
    EXPECT_EQ(feed("Minerals (M)").Ca, 10.0f) << "stored before the screen opened";
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteMix");
    EXPECT_EQ(dialogs.messages()[0].text, kDeleteMixText);
    EXPECT_EQ(comboNames(), Names{});
    EXPECT_FALSE(quantitiesShown());
    press("cmdReturn");
    EXPECT_TRUE(backOnFeeds());
    EXPECT_EQ(feedNames(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal"}));
    EXPECT_EQ(listTexts(), feedNames());
    EXPECT_EQ(sim.CurrentFeedName, "Alfalfa hay");
    EXPECT_EQ(cell(kFeedNameRow), "Alfalfa hay");
    EXPECT_EQ(rationNames("Cows"), feedNames());
    EXPECT_EQ(treeMixes(), Names{});
}

// A collection made of the mix's feeds alone: deleting the mix brings in the
// built-in default feed, with its message, fed 0 in every ration.
TEST_F(MixFeeds, DeletingTheOnlyMixOfACollectionOfMixFeeds)
{
    startOnFeeds("Corn silage (M)");
    for (const char* plain : {"Alfalfa hay", "Corn grain", "Soybean meal"})
        RemoveFeed(sim, plain);
    screen().refresh();
    goToMixes();
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteMix");
    EXPECT_EQ(messageTitles(), (Names{kConfirmDeleteTitle, kDefaultFeedCreatedTitle}));
    EXPECT_EQ(dialogs.messages()[1].text, kDefaultFeedCreatedText);
    EXPECT_EQ(feedNames(), (Names{kDefaultFeedName}));
    EXPECT_TRUE(sim.MixesCollection.empty());
    press("cmdReturn");
    EXPECT_TRUE(backOnFeeds());
    EXPECT_EQ(cell(kFeedNameRow), kDefaultFeedName);
    for (const char* group : {"Cows", "Heifers", "Loaded"})
        EXPECT_EQ(ration(group), (Ration{{kDefaultFeedName, 0.0f}})) << group;
}

// The program ends while the screen is up: a valid mix is kept, a mix that
// is not valid is offered for deletion first.
TEST_F(MixFeeds, TheExitKeepsAValidMixAndOffersToDeleteAnother)
{
    startOnMixes();
    typeQty(2, 1, QStringLiteral("30"));
    dialogs.answerMessage(Answer::Cancel); // "Are you sure you wish to quit?"
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messageTitles(), (Names{kConfirmExitTitle}));
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 80.0f);

    typeQty(2, 1, QStringLiteral("0"));
    typeQty(3, 1, QStringLiteral("0"));
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::OK);     // delete the mix
    dialogs.answerMessage(Answer::Cancel); // but stay
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messageTitles(), (Names{kConfirmDeleteTitle, kConfirmExitTitle}));
    EXPECT_TRUE(sim.MixesCollection.empty());
    EXPECT_FALSE(sim.FeedsCollection.contains("Minerals (M)"));
    EXPECT_EQ(comboNames(), Names{});

    // No mix left: nothing to store or to delete.
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::OK);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(messageTitles(), (Names{kConfirmExitTitle}));
}

// An amount typed but not yet entered when the program ends counts as
// entered: the mix is stored with it.
TEST_F(MixFeeds, TheExitTakesAnAmountStillBeingTyped)
{
    startOnMixes();
    quantities().setFocus();
    quantities().setCurrentCell(2, 1);
    Type(QStringLiteral("30"));
    ASSERT_TRUE(quantities().isEditing());
    dialogs.answerMessage(Answer::Cancel); // "Are you sure you wish to quit?"
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messageTitles(), (Names{kConfirmExitTitle}));
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 80.0f);
    EXPECT_EQ(qty(2, 1), "30.0000");
}

// A mix feed is one record: an edit on the Feeds screen shows in the mix's
// averages, also after the simulation went through its file. Corn silage's
// CP typed as 10, the minerals' 0: (10 x 125 + 0 x 50) / 175 = 7.14.
TEST_F(MixFeeds, AMixFeedEditedOnTheFeedsScreenShowsInTheAverages)
{
    startOnFeeds("Corn silage (M)");
    feed("Corn silage (M)").DM = 40;
    feed("Minerals (M)").DM = 100;
    feed("Minerals (M)").CP = 0;
    screen().refresh();
    type(11, QStringLiteral("10"));
    goToMixes();
    EXPECT_EQ(average(2), "7.14 (%)");
    press("cmdReturn");

    const std::filesystem::path file = path(QStringLiteral("herd.zsim"));
    ASSERT_TRUE(SaveSimulationFile(sim, file).written());
    feed("Corn silage (M)").CP = 99;
    ASSERT_TRUE(LoadSimulationFile(sim, file).loaded);
    screen().refresh();
    choose("Corn silage (M)");
    EXPECT_EQ(cell(11), "10.00");
    type(11, QStringLiteral("20"));
    goToMixes();
    // (20 x 125 + 0 x 50) / 175 = 14.29.
    EXPECT_EQ(average(2), "14.29 (%)");
    expectOneRecordPerMixFeed();
}

} // namespace
} // namespace zorv::testing
