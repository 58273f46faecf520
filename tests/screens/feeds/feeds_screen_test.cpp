// The Feeds screen in the main window: the list, the grid, choosing a feed,
// and what is stored back, in either unit system.
#include "feeds_screen_fixture.h"

#include "core/feeds_collection_file.h"
#include "core/data_file_test_support.h"

#include <QScrollBar>
#include <QTest>

namespace zorv::testing {
namespace {

TEST_F(FeedsScreenTest, ShowsTheCollectionAndTheCurrentFeed)
{
    startOnFeeds("Corn grain");
    EXPECT_EQ(listTexts(), kHerdFeeds);
    EXPECT_EQ(list().currentRow(), 1);
    ASSERT_EQ(grid().rows(), kFeedComponentRows);
    ASSERT_EQ(grid().cols(), 2);
    EXPECT_EQ(grid().fixedCols(), 1);
    const NumberStyle style = sim.numberStyle();
    for (int row = 0; row < kFeedComponentRows; ++row) {
        EXPECT_EQ(grid().text(row, 0).toStdString(), FeedComponentLabel(row, true)) << row;
        EXPECT_EQ(cell(row), FeedComponentText(feed("Corn grain"), row, true, style)) << row;
    }
    EXPECT_EQ(cell(0), "Corn grain");
    EXPECT_EQ(cell(1), kEnergyConcentrate);
    EXPECT_EQ(cell(2), "None");
    EXPECT_EQ(cell(25), "100000.00");
    // The font fits the grid: 12, 10 or 8 points.
    EXPECT_TRUE(grid().fontSize() == 12 || grid().fontSize() == 10 || grid().fontSize() == 8);
    // The tree follows the plain feed shown.
    EXPECT_EQ(treeFeeds(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal"}));
    EXPECT_EQ(selectedTreeFeed(), "Corn grain");
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(FeedsScreenTest, ChoosingAFeedShowsItAndTheTreeFollowsPlainFeedsOnly)
{
    startOnFeeds("Corn grain");
    choose("Alfalfa hay");
    EXPECT_EQ(sim.CurrentFeedName, "Alfalfa hay");
    EXPECT_EQ(cell(0), "Alfalfa hay");
    EXPECT_EQ(selectedTreeFeed(), "Alfalfa hay");
    choose("Minerals (M)");
    EXPECT_EQ(sim.CurrentFeedName, "Minerals (M)");
    EXPECT_EQ(cell(0), "Minerals (M)");
    EXPECT_EQ(cell(1), kMineral);
    EXPECT_EQ(selectedTreeFeed(), "Alfalfa hay") << "a mix feed leaves the tree's selection";
}

TEST_F(FeedsScreenTest, AnEmptyOrUnknownCurrentFeedShowsTheFirstFeed)
{
    for (const char* current : {"", "Gone", "CORN GRAIN"}) {
        SCOPED_TRACE(current);
        startOnFeeds(current);
        const std::string expected = std::string(current) == "CORN GRAIN" ? "Corn grain" : "Alfalfa hay";
        EXPECT_EQ(sim.CurrentFeedName, expected);
        EXPECT_EQ(cell(0), expected);
        EXPECT_EQ(list().currentItem()->text().toStdString(), expected);
    }
}

TEST_F(FeedsScreenTest, UnitsChangeTheCostAndVitaminRowsOnly)
{
    startOnFeeds("Alfalfa hay");
    feed("Alfalfa hay").Cost = 100;
    feed("Alfalfa hay").VitA = 10;
    screen().refresh();
    EXPECT_EQ(cell(3), "100.00");
    std::vector<std::string> before;
    for (int row = 0; row < kFeedComponentRows; ++row)
        before.push_back(cell(row));
    window->MoveTo("Units");
    ASSERT_FALSE(sim.Metric);
    EXPECT_EQ(grid().text(3, 0), "Cost ($/English Ton)");
    EXPECT_EQ(cell(3), "90.72");
    EXPECT_EQ(grid().text(62, 0), "Vitamin A (1000 IU/lb)");
    EXPECT_EQ(cell(62), "4.54");
    for (int row = 0; row < kFeedComponentRows; ++row) {
        if (row != 3 && (row < 62 || row > 64)) {
            EXPECT_EQ(cell(row), before[static_cast<std::size_t>(row)]) << row;
        }
    }
    // Looked at only: the stored values keep every digit.
    window->MoveTo("Units");
    EXPECT_EQ(feed("Alfalfa hay").Cost, 100.0f);
    EXPECT_EQ(feed("Alfalfa hay").VitA, 10.0f);
}

TEST_F(FeedsScreenTest, TheDecimalCommaShowsAtTheNextActivation)
{
    startOnFeeds("Alfalfa hay");
    feed("Alfalfa hay").Fat = 12.5f;
    window->MoveTo("Parameters");
    sim.EuropeSettings = 1;
    window->MoveTo("Feeds");
    EXPECT_EQ(cell(15), "12,50");
    type(15, QStringLiteral("7,25"));
    EXPECT_EQ(cell(15), "7,25");
    screen().storeInputs();
    EXPECT_EQ(feed("Alfalfa hay").Fat, 7.25f);
}

// Values are stored back only where the user edited them: looking at every
// feed, in both unit systems, leaves every value as it was, and the
// collection saved before and after is the same file byte for byte.
TEST_F(FeedsScreenTest, LookingAtFeedsChangesNothing)
{
    startOnFeeds();
    for (const FeedPtr& f : sim.FeedsCollection) {
        f->MnBio = 0.0075f;
        f->Cost = 123.456f;
        f->VitA = 7.777f;
        f->VitE = 33.3333f;
        f->Co = 0.123f;
    }
    const std::string before = path(QStringLiteral("before.zfed"));
    const std::string after = path(QStringLiteral("after.zfed"));
    ASSERT_TRUE(SaveFeedsCollectionFile(sim, before, dialogs).written());

    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : kHerdFeeds)
            choose(name);
        window->MoveTo("Units");
        window->MoveTo("Parameters");
        window->MoveTo("Feeds");
    }
    window->MoveTo("Parameters");
    ASSERT_TRUE(SaveFeedsCollectionFile(sim, after, dialogs).written());
    EXPECT_EQ(ReadBytes(before), ReadBytes(after));
    EXPECT_EQ(feed("Corn grain").MnBio, 0.0075f);
    EXPECT_EQ(feed("Minerals (M)").Cost, 123.456f);
}

// The grid's edits reach the feed shown when another is chosen, the screen is
// left, or the program reads its inputs.
TEST_F(FeedsScreenTest, EditsAreStoredWhenAnotherFeedIsChosenOrTheScreenLeft)
{
    startOnFeeds("Corn grain");
    type(15, QStringLiteral("4.444"));
    EXPECT_EQ(cell(15), "4.44");
    EXPECT_EQ(feed("Corn grain").Fat, 4.3f) << "not yet stored";
    choose("Alfalfa hay");
    EXPECT_FLOAT_EQ(feed("Corn grain").Fat, 4.44f);
    type(16, QStringLiteral("11"));
    window->MoveTo("Parameters");
    EXPECT_EQ(feed("Alfalfa hay").Ash, 11.0f);
    window->MoveTo("Feeds");
    type(16, QStringLiteral("12"));
    window->RetrieveCurrentInputs();
    EXPECT_EQ(feed("Alfalfa hay").Ash, 12.0f);
    // The tree's click on a feed stores first as well.
    type(16, QStringLiteral("13"));
    emit window->Tree().itemClicked(window->Tree().find(TreeNodeKind::Feed, "Soybean meal"), 0);
    EXPECT_EQ(feed("Alfalfa hay").Ash, 13.0f);
    EXPECT_EQ(cell(0), "Soybean meal");
}

TEST_F(FeedsScreenTest, EditsPerRow)
{
    struct Case {
        const char* feed;
        bool metric;
        int row;
        const char* typed;
        const char* shown; // the cell after the edit
        int complementRow;
        const char* complement;
        std::function<bool(const FeedClass&)> stored;
    };
    const Case cases[] = {
        {"Corn grain", true, 15, "12.5", "12.50", -1, "", [](const FeedClass& f) { return f.Fat == 12.5f; }},
        {"Corn grain", true, 15, "abc", "4.30", -1, "", [](const FeedClass& f) { return f.Fat == 4.3f; }},
        {"Corn grain", true, 15, "-2", "4.30", -1, "", [](const FeedClass& f) { return f.Fat == 4.3f; }},
        {"Corn grain", true, 11, "625", "625.00", -1, "", [](const FeedClass& f) { return f.CP == 625.0f; }},
        {"Corn grain", true, 11, "626", "9.80", -1, "", [](const FeedClass& f) { return f.CP == 9.8f; }},
        {"Corn grain", true, 8, "0.99", "88.00", -1, "", [](const FeedClass& f) { return f.DM == 88.0f; }},
        {"Corn grain", true, 72, "1", "1.00", -1, "", [](const FeedClass& f) { return f.CaBio == 1.0f; }},
        {"Corn grain", true, 72, "1.01", "1.00", -1, "", [](const FeedClass& f) { return f.CaBio == 1.0f; }},
        {"Corn grain", true, 4, "30", "30.00", 5, "70.00",
         [](const FeedClass& f) { return f.Conc == 30.0f && f.Forage == 70.0f; }},
        {"Alfalfa hay", true, 5, "100", "100.00", 4, "0.00",
         [](const FeedClass& f) { return f.Conc == 0.0f && f.Forage == 100.0f; }},
        {"Corn grain", true, 2, "123", "123", -1, "", [](const FeedClass& f) { return f.IntRefNum == "123"; }},
        {"Corn grain", true, 2, "4-02-935", "4-02-935", -1, "",
         [](const FeedClass& f) { return f.IntRefNum == "4-02-935"; }},
        {"Corn grain", true, 1, "M", kMineral, -1, "", [](const FeedClass& f) { return f.Category == kMineral; }},
        {"Corn grain", true, 6, "T", "True", -1, "", [](const FeedClass& f) { return f.Pasture; }},
        // 90.72 $ per short ton is 90.72 x 1.1023 = 100.0007 $ per metric ton.
        {"Corn grain", false, 3, "90.72", "90.72", -1, "",
         [](const FeedClass& f) { return std::fabs(f.Cost - 100.00066f) < 1e-4f; }},
        {"Corn grain", false, 3, "30000", "30000.00", -1, "",
         [](const FeedClass& f) { return std::fabs(f.Cost - 33069.0f) < 0.01f; }},
        // A mix feed is edited like any other; it stays in its mix.
        {"Minerals (M)", true, 48, "22", "22.00", -1, "", [](const FeedClass& f) { return f.Ca == 22.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " row " + std::to_string(c.row) + " <- " + c.typed);
        startOnFeeds(c.feed);
        if (!c.metric)
            window->MoveTo("Units");
        type(c.row, QString::fromUtf8(c.typed));
        EXPECT_EQ(cell(c.row), c.shown);
        if (c.complementRow >= 0) {
            EXPECT_EQ(cell(c.complementRow), c.complement);
        }
        choose("Soybean meal");
        EXPECT_TRUE(c.stored(feed(c.feed)));
        EXPECT_TRUE(dialogs.asked.empty()) << "no message for any value";
        EXPECT_EQ(mixFeeds(), (Names{"Corn silage (M)", "Minerals (M)"}));
    }
}

// A value a row cannot take is refused without a word: the cell stays open
// with what was typed, and Esc brings back the value it had (the user
// guide's examples).
TEST_F(FeedsScreenTest, ARefusedValueLeavesTheCellOpenAndEscBringsTheOldValueBack)
{
    struct Case {
        const char* label;
        const char* typed;
    };
    const Case cases[] = {{"Dry Matter (% As-Fed)", "0"},   {"Dry Matter (% As-Fed)", "-5"},
                          {"Dry Matter (% As-Fed)", "150"}, {"Dry Matter (% As-Fed)", "abc"},
                          {"NDF (%DM)", "120"},             {"Cost ($/Metric Ton)", "-10"}};
    startOnFeeds("Corn grain");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " <- " + c.typed);
        int row = 0;
        while (row < grid().rows() && grid().text(row, 0).toStdString() != c.label)
            ++row;
        ASSERT_LT(row, grid().rows());
        const std::string before = cell(row);
        grid().setFocus();
        grid().setCurrentCell(row, 1);
        Type(QString::fromLatin1(c.typed));
        Press(Qt::Key_Return);
        EXPECT_TRUE(grid().isEditing()) << "the cell stays open";
        EXPECT_EQ(Focused()->property("text").toString().toStdString(), c.typed) << "with what was typed";
        Press(Qt::Key_Escape);
        EXPECT_FALSE(grid().isEditing());
        EXPECT_EQ(cell(row), before);
        EXPECT_TRUE(dialogs.asked.empty()) << "no message";
    }
}

TEST_F(FeedsScreenTest, LabelsAreNeverEdited)
{
    startOnFeeds();
    grid().setFocus();
    grid().setCurrentCell(15, 0);
    Type(QStringLiteral("5"));
    EXPECT_FALSE(grid().isEditing());
    const QPoint label = grid().viewport()->mapFrom(&grid(), grid().cellRect(15, 0).center());
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, label);
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(grid().text(15, 0), "Fat (%DM)");
}

// The grid fits its font to its own width each time the window changes size,
// from wide to narrow as well as back, and columns that fit reach its right
// edge. A long name keeps the feed list from its horizontal bar when there is
// room for it.
TEST_F(FeedsScreenTest, TheGridAndListFollowTheWindowWidth)
{
    startOnFeeds("Corn grain");
    screen().feedsList().item(0)->setText(QStringLiteral("Corn Sil. 40% GR - Medium grnd (308)"));
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1900, 1000}, Size{1024, 740}, Size{1900, 1000}, Size{1280, 780}}) {
        SCOPED_TRACE(size.width);
        window->resize(size.width, size.height);
        QCoreApplication::processEvents();
        const int available = grid().viewport()->width();
        const int columns = grid().colWidth(0) + grid().colWidth(1);
        if (grid().fontSize() > 8) {
            EXPECT_EQ(columns, available) << "the value column reaches the grid's right edge";
        } else {
            EXPECT_GE(columns, available);
        }
        // A wider grid never keeps a smaller font than a narrower one did.
        if (size.width == 1900) {
            EXPECT_EQ(grid().fontSize(), 12);
        } else if (size.width == 1024) {
            EXPECT_LT(grid().fontSize(), 12);
        }
        const QListWidget& names = list();
        if (size.width >= 1280) {
            EXPECT_FALSE(names.horizontalScrollBar()->isVisible()) << "the long name fits its list";
        }
    }
}

} // namespace
} // namespace zorv::testing
