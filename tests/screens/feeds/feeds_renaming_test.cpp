// Renaming a feed in the grid's name cell: the rules and their messages, and
// a rename that reaches the collection's order, every ration, a mix feed's
// mix, the list and the tree at once.
#include "feeds_screen_fixture.h"

#include "core/feeds_collection_edits.h"
#include "screens/feeds/feeds_texts_view.h"

#include <QTest>

namespace zorv::testing {
namespace {

using FeedsRenaming = FeedsScreenTest;

TEST_F(FeedsRenaming, RenamesReachEverythingAtOnce)
{
    struct Case {
        const char* feed;
        const char* typed;
        const char* refusal; // the message's title, or nullptr for a rename
        Names order;         // the collection afterwards
        const char* shown;   // the name cell afterwards
    };
    const Case cases[] = {
        {"Alfalfa hay", "Lucerne", nullptr,
         {"Lucerne", "Corn grain", "Soybean meal", "Corn silage (M)", "Minerals (M)"}, "Lucerne"},
        {"Soybean meal", "SBM 48", nullptr,
         {"Alfalfa hay", "Corn grain", "SBM 48", "Corn silage (M)", "Minerals (M)"}, "SBM 48"},
        {"Corn silage (M)", "Maize silage", nullptr,
         {"Alfalfa hay", "Corn grain", "Soybean meal", "Maize silage (M)", "Minerals (M)"}, "Maize silage (M)"},
        {"Corn grain", "CORN GRAIN", nullptr,
         {"Alfalfa hay", "CORN GRAIN", "Soybean meal", "Corn silage (M)", "Minerals (M)"}, "CORN GRAIN"},
        // Another feed's name in other capitals is taken.
        {"Corn grain", "alfalfa HAY", kDuplicateFeedNameTitle, kHerdFeeds, "Corn grain"},
        {"Corn grain", " ", kEmptyFeedNameTitle, kHerdFeeds, "Corn grain"},
        {"Corn grain", "2024", kNumericFeedNameTitle, kHerdFeeds, "Corn grain"},
        {"Corn grain", "Corn Min/Vit", kInvalidFeedNameTitle, kHerdFeeds, "Corn grain"},
        // A mix feed given its own name changes nothing.
        {"Minerals (M)", "Minerals (M)", nullptr, kHerdFeeds, "Minerals (M)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " <- '" + c.typed + "'");
        startOnFeeds(c.feed);
        const FeedPtr renamed = sim.FeedsCollection.at(c.feed);
        type(kFeedNameRow, QString::fromUtf8(c.typed));
        EXPECT_EQ(feedNames(), c.order);
        EXPECT_EQ(listTexts(), c.order);
        EXPECT_EQ(cell(kFeedNameRow), c.shown);
        const auto position = static_cast<std::size_t>(list().currentRow());
        ASSERT_LT(position, c.order.size());
        EXPECT_EQ(c.order[position], renamed->FeedName) << "the renamed feed stays selected";
        EXPECT_EQ(sim.CurrentFeedName, renamed->FeedName);
        if (c.refusal) {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages().front().title, c.refusal);
        } else {
            EXPECT_TRUE(dialogs.messages().empty());
        }
        // Every ration has the same quantities under the names, in order;
        // the group loaded without a ration now feeds 0 of each.
        EXPECT_EQ(rationNames("Cows"), c.order);
        EXPECT_EQ(ration("Heifers")[position].second, 10.0f * static_cast<float>(position + 1));
        if (!c.refusal && std::string(c.feed) != c.typed) {
            EXPECT_EQ(rationNames("Loaded"), c.order);
        }
        // The mix lists its feeds under their names, in their places.
        EXPECT_EQ(mixFeeds(), (Names{c.order[3], c.order[4]}));
        EXPECT_EQ(sim.MixesCollection.at("TMR")->MixFeeds.at(c.order[3]), sim.FeedsCollection.at(c.order[3]));
        EXPECT_EQ(treeFeeds(), (Names{c.order[0], c.order[1], c.order[2]}));
    }
}

TEST_F(FeedsRenaming, TheOnlyFeedKeepsItsPlace)
{
    start();
    makeHerd();
    for (const char* gone : {"Alfalfa hay", "Soybean meal", "Corn silage (M)", "Minerals (M)"})
        RemoveFeed(sim, gone);
    sim.MixesCollection.clear();
    sim.CurrentFeedName = "Corn grain";
    ASSERT_TRUE(ShowActive(*window));
    window->MoveTo("Feeds");
    type(kFeedNameRow, QStringLiteral("Barley"));
    EXPECT_EQ(feedNames(), (Names{"Barley"}));
    EXPECT_EQ(listTexts(), (Names{"Barley"}));
    EXPECT_EQ(sim.CurrentFeedName, "Barley");
    EXPECT_EQ(ration("Cows").front(), (std::pair<std::string, float>{"Barley", 2.0f}));
    EXPECT_EQ(treeFeeds(), (Names{"Barley"}));
}

TEST_F(FeedsRenaming, AMixFeedsNameIsEditedWithoutItsEnding)
{
    startOnFeeds("Corn silage (M)");
    grid().setFocus();
    grid().setCurrentCell(kFeedNameRow, 1);
    Press(Qt::Key_F2);
    ASSERT_TRUE(grid().isEditing());
    EXPECT_EQ(grid().editText(), "Corn silage");
    // Abandoned: the cell shows the short name until the user moves on.
    Press(Qt::Key_Escape);
    EXPECT_EQ(cell(kFeedNameRow), "Corn silage");
    Press(Qt::Key_Down);
    EXPECT_EQ(cell(kFeedNameRow), "Corn silage (M)");
    EXPECT_EQ(feed("Corn silage (M)").FeedName, "Corn silage (M)");

    // Typed with its ending, it is not given a second one.
    type(kFeedNameRow, QStringLiteral("Haylage (M)"));
    EXPECT_EQ(cell(kFeedNameRow), "Haylage (M)");
    EXPECT_EQ(mixFeeds(), (Names{"Haylage (M)", "Minerals (M)"}));
}

TEST_F(FeedsRenaming, AMinVitFeedKeepsItsName)
{
    start();
    makeHerd();
    RenameFeed(sim, "Soybean meal", "Premix Min/Vit");
    sim.CurrentFeedName = "Premix Min/Vit";
    ASSERT_TRUE(ShowActive(*window));
    window->MoveTo("Feeds");
    dialogs.asked.clear();
    grid().setFocus();
    grid().setCurrentCell(kFeedNameRow, 1);
    Type(QStringLiteral("X"));
    EXPECT_FALSE(grid().isEditing());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kMinVitRenameText);
    EXPECT_EQ(dialogs.messages().front().title, kMinVitRenameTitle);
    EXPECT_EQ(cell(kFeedNameRow), "Premix Min/Vit");
    // Its other values are edited as usual.
    type(15, QStringLiteral("3"));
    EXPECT_EQ(cell(15), "3.00");
}

TEST_F(FeedsRenaming, ANameTooLongIsRefusedAndFortyCharactersPass)
{
    startOnFeeds("Corn grain");
    type(kFeedNameRow, QString(41, QLatin1Char('n')));
    EXPECT_EQ(feed("Corn grain").FeedName, "Corn grain");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kFeedNameTooLongText);
    type(kFeedNameRow, QString(40, QLatin1Char('n')));
    EXPECT_EQ(sim.CurrentFeedName, std::string(40, 'n'));
}

} // namespace
} // namespace zorv::testing
