// The Add Feeds window as the user works it: opened through the program's
// hook for the feeds collection and for a mix, its lists, selection, Add
// button, preview grid, library switch, Cancel, and the import with the
// calling screen set up after it.
#include "library_browser_fixture.h"

#include "common/widget_test_support.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_library_browser_texts_view.h"
#include "screens/feeds/library_probe_view.h"
#include "shell/program_tree.h"
#include "shell/widget_twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Names = std::vector<std::string>;

// The Feeds screen's stand-in: it remembers the current feed at each set-up.
class RecordingFeedsScreen : public Screen {
  public:
    // Keeps a reference to the simulation rather than a copy of the name, so each refresh reads
    // the current feed as it stands at that moment.
    RecordingFeedsScreen(Simulation& sim, QWidget* parent) : Screen(ScreenKind::Feeds, parent), sim_(sim) {}
    // Each set-up the window asks for appends the simulation's current feed name. An empty setUps
    // therefore means the screen was never set up, and its size counts the set-ups.
    void refresh() override { setUps.push_back(sim_.CurrentFeedName); }
    Names setUps;

  private:
    Simulation& sim_;
};

// Adds to the library fixture a Feeds screen that records its set-ups, so tests can check which
// feed the window set the screen up on after an import.
class FeedLibraryBrowserTest : public LibraryBrowserTest {
  protected:
    FeedLibraryBrowserTest()
    {
        // Runs only when the window first makes its Feeds screen. Until then feedsScreen stays
        // null, which is why startShown asks for the screen before any test reads it.
        factories.feeds = [this](ShellContext& c, ShellServices&, QWidget* parent) -> Screen* {
            feedsScreen = new RecordingFeedsScreen(c.sim, parent);
            return feedsScreen;
        };
    }
    // Asks for the Feeds screen before the window is shown, so set-ups made during the first
    // import are already recorded.
    void startShown(std::vector<FeedLibraryEntry> entries)
    {
        startWith(std::move(entries));
        window->ScreenOf(ScreenKind::Feeds); // made, so that what it is asked is recorded
        ASSERT_TRUE(ShowActive(*window));
    }
    // True when the library file opens for writing with the entry's password, which fails with a
    // LibraryError while the browser or anyone else still holds it. The opened library is
    // discarded at once, so the probe itself leaves the file free.
    bool released(const FeedLibraryEntry& entry) const
    {
        try {
            feedlib::FeedLibrary::Open(feedlib::LibraryFilePath(entry.FilePath, entry.FileName),
                                       feedlib::LibraryAccess::ReadWrite, entry.Password);
            return true;
        } catch (const feedlib::LibraryError&) {
            return false;
        }
    }
    // Opens the window through the program's hook and works it with act.
    void throughTheHook(const FeedImportTarget& target, std::function<void(FeedLibraryBrowser&)> act)
    {
        // Set only inside the callback. The check after the call fails if ShowFeedLibraryBrowser
        // opened no modal window at all.
        bool opened = false;
        // Registered before the call that opens the window, because the test's work has to run
        // while the modal window is up.
        WhenModalOpens([&](QWidget* modal) {
            // qobject_cast gives null when the modal window is something else, such as a message
            // box. The assertion then ends only this callback.
            auto* browser = qobject_cast<FeedLibraryBrowser*>(modal);
            ASSERT_NE(browser, nullptr);
            opened = true;
            // The window keeps the target it was opened with, so the mix name decides where an
            // import lands.
            EXPECT_EQ(browser->target().mixName, target.mixName);
            act(*browser);
            // When act leaves the window open, Cancel closes it so the modal ends and the hook
            // returns. A successful Add has already hidden it.
            if (browser->isVisible())
                browser->cancelButton().click();
        });
        window->ShowFeedLibraryBrowser(target);
        EXPECT_TRUE(opened);
    }
    // Item texts in combo order, so the libraries' order can be compared as a whole.
    static Names ComboItems(const QComboBox& combo)
    {
        Names items;
        for (int i = 0; i < combo.count(); ++i)
            items.push_back(combo.itemText(i).toStdString());
        return items;
    }
    // setCurrentIndex does not emit activated, which Qt emits only for a user's pick. Emitting it
    // by hand makes the window react as if the user had chosen the library.
    static void Choose(QComboBox& combo, int position)
    {
        combo.setCurrentIndex(position);
        emit combo.activated(position);
    }

    RecordingFeedsScreen* feedsScreen = nullptr;
};

TEST_F(FeedLibraryBrowserTest, TheWindowOpensOnLibraryOneWithNothingSelected)
{
    startShown({libraries.main(), libraries.second()});
    throughTheHook(FeedImportTarget::FeedsCollection(), [&](FeedLibraryBrowser& browser) {
        EXPECT_EQ(browser.windowTitle(), "Add Feeds");
        EXPECT_TRUE(browser.isModal());
        for (int i = 0; i < kCategoryListCount; ++i) {
            EXPECT_EQ(browser.categoryCaption(i).text().toStdString(),
                      kCategoryListCaptions[static_cast<std::size_t>(i)]);
            EXPECT_EQ(browser.categoryList(i).selectionMode(), QAbstractItemView::MultiSelection);
        }
        // '*' sorts before letters and a blank before 'W', so the two starred names come first.
        EXPECT_EQ(Items(browser.categoryList(0)), (Names{"* Oat Hay", "*Wheat Straw", "Oat Hay", "Timothy Hay"}));
        EXPECT_EQ(Items(browser.categoryList(6)), (Names{"Limestone"}));
        EXPECT_EQ(ComboItems(browser.libraryCombo()), (Names{"Main Library", "Second Library"}));
        EXPECT_EQ(browser.libraryCombo().currentIndex(), 0);
        EXPECT_FALSE(browser.addButton().isEnabled());
        EXPECT_EQ(browser.cancelButton().text(), "&Cancel");
        EXPECT_TRUE(browser.noFeedsLabel().isVisible());
        EXPECT_EQ(browser.noFeedsLabel().text(), "No Feeds Selected");
        EXPECT_EQ(browser.noFeedsLabel().font().pointSizeF(), 26.0);
        // With nothing selected, the label stands in for the preview grid.
        EXPECT_FALSE(browser.previewGrid().isVisible());
    });
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FeedLibraryBrowserTest, TheSelectionSpansTheListsInListOrder)
{
    startShown({libraries.main()});
    auto browser = openBrowser();
    ClickItem(browser->categoryList(6), "Limestone");
    EXPECT_EQ(browser->addButton().text(), "&Add Feed");
    EXPECT_TRUE(browser->addButton().isEnabled());
    ClickItem(browser->categoryList(2), "Corn Silage");
    ClickItem(browser->categoryList(0), "Timothy Hay");
    // The selection follows list order (lists 0, 2, 6), not click order (6, 2, 0).
    EXPECT_EQ(browser->selectedFeeds(), (Names{"Timothy Hay", "Corn Silage", "Limestone"}));
    EXPECT_EQ(browser->addButton().text(), "&Add Feeds");
    const Grid& grid = browser->previewGrid();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(browser->noFeedsLabel().isVisible());
    // One header row plus one row per selected feed.
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.text(1, 0), "Timothy Hay");
    EXPECT_EQ(grid.text(2, 0), "Corn Silage");
    EXPECT_EQ(grid.text(3, 0), "Limestone");

    // A second click takes an item away again.
    ClickItem(browser->categoryList(0), "Timothy Hay");
    ClickItem(browser->categoryList(6), "Limestone");
    EXPECT_EQ(browser->selectedFeeds(), (Names{"Corn Silage"}));
    EXPECT_EQ(browser->addButton().text(), "&Add Feed");
    ClickItem(browser->categoryList(2), "Corn Silage");
    EXPECT_TRUE(browser->selectedFeeds().empty());
    EXPECT_FALSE(browser->addButton().isEnabled());
    EXPECT_EQ(browser->addButton().text(), "&Add Feed");
    EXPECT_TRUE(browser->noFeedsLabel().isVisible());
    // grid was taken before the clicks and is the same widget, so its visibility shows what the
    // window did.
    EXPECT_FALSE(grid.isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FeedLibraryBrowserTest, ThePreviewGridShowsAtMostFourFeedRows)
{
    startShown({libraries.main()});
    // Set before the window opens, so the preview's cost heading is built in English tons.
    sim.Metric = false;
    auto browser = openBrowser();
    const Grid& grid = browser->previewGrid();
    ClickItem(browser->categoryList(2), "Corn Silage");
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 87);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.editMode(), GridEditMode::None);
    // 300 twips is 300/1440 inch. At 96 dpi that gives 300 x 96 / 1440 = 20 pixels, added below
    // the rows shown.
    const int extra = TwipsToPixels(300, LogicalDpi(browser.get()));
    EXPECT_EQ(grid.height(), grid.rowHeight(0) + grid.rowHeight(1) + extra);
    EXPECT_EQ(grid.text(0, 3), "Cost ($/English Ton AF)");
    EXPECT_EQ(grid.text(1, 3), "90.72");
    EXPECT_EQ(grid.text(1, 2), "3-28-250");
    EXPECT_TRUE(grid.cellBold(0, 5));
    for (int c = 0; c < 87; ++c)
        EXPECT_EQ(grid.columnAlignment(c), GridAlignment::Center) << c;

    for (const char* name : {"* Oat Hay", "*Wheat Straw", "Oat Hay", "Timothy Hay"})
        ClickItem(browser->categoryList(0), name);
    ClickItem(browser->categoryList(6), "Limestone");
    // Five feeds from list 0 plus Limestone make six feed rows and a header. Yet the height below
    // covers only the header and four feed rows, so the rest are reached by scrolling.
    ASSERT_EQ(grid.rows(), 7);
    int fourRows = extra;
    for (int r = 0; r <= 4; ++r)
        fourRows += grid.rowHeight(r);
    EXPECT_EQ(grid.height(), fourRows);
    // "* Oat Hay" shows the record of "Oat Hay"; "*Wheat Straw" its own.
    EXPECT_EQ(grid.text(1, 0), "Oat Hay");
    EXPECT_EQ(grid.text(1, 6), "90.50");
    EXPECT_EQ(grid.text(2, 0), "*Wheat Straw");
    EXPECT_EQ(grid.text(2, 6), "91.00");
    EXPECT_EQ(grid.text(6, 0), "Limestone");
    // Each column is as wide as its widest text and some.
    EXPECT_GT(grid.colWidth(3), grid.colWidth(6));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FeedLibraryBrowserTest, SwitchingLibraries)
{
    const FeedLibraryEntry main = libraries.main();
    // The third entry names a file the fixture never wrote, so choosing it fails to open.
    startShown({main, libraries.second(), libraries.entry("Gone", "Gone.mdb", "")});
    auto browser = openBrowser();
    ClickItem(browser->categoryList(6), "Limestone");

    // The library browsed: nothing changes.
    Choose(browser->libraryCombo(), 0);
    EXPECT_EQ(browser->selectedFeeds(), (Names{"Limestone"}));
    EXPECT_TRUE(browser->addButton().isEnabled());
    EXPECT_TRUE(browser->categoryList(6).item(0)->isSelected());

    // Another library: its feeds, none selected, Add disabled.
    Choose(browser->libraryCombo(), 1);
    EXPECT_EQ(Items(browser->categoryList(4)), (Names{"Canola Meal"}));
    // The second library has no feeds in list 6.
    EXPECT_TRUE(browser->categoryList(6).count() == 0);
    EXPECT_TRUE(browser->selectedFeeds().empty());
    EXPECT_FALSE(browser->addButton().isEnabled());
    EXPECT_TRUE(browser->noFeedsLabel().isVisible());
    // Switching releases the first library's file.
    EXPECT_TRUE(released(main));
    ClickItem(browser->categoryList(4), "Canola Meal");
    EXPECT_EQ(browser->previewGrid().text(1, 9), "38.00");

    // A library that cannot be opened: only Cancel is left.
    Choose(browser->libraryCombo(), 2);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kLibraryMovedText);
    for (int i = 0; i < kCategoryListCount; ++i) {
        EXPECT_EQ(browser->categoryList(i).count(), 0);
        EXPECT_FALSE(browser->categoryList(i).isEnabled());
    }
    EXPECT_FALSE(browser->libraryCombo().isEnabled());
    EXPECT_FALSE(browser->addButton().isEnabled());
    EXPECT_TRUE(browser->noFeedsLabel().isVisible());
    EXPECT_TRUE(browser->cancelButton().isEnabled());
    browser->cancelButton().click();
    EXPECT_FALSE(browser->isVisible());
}

TEST_F(FeedLibraryBrowserTest, AFailedLoadLeavesEmptyListsAndAnIdleCombo)
{
    // The first library fails at load, so the window opens with the message already shown and no
    // library open.
    startShown({libraries.entry("Gone", "Gone.mdb", ""), libraries.second()});
    auto browser = openBrowser();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kLibraryMovedText);
    EXPECT_EQ(dialogs.messages()[0].title, "Error");
    for (int i = 0; i < kCategoryListCount; ++i)
        EXPECT_EQ(browser->categoryList(i).count(), 0);
    // No library is open, so choosing another does nothing.
    Choose(browser->libraryCombo(), 1);
    // With no library open, the choice is not taken: the combo returns to index 0 and no second
    // message appears.
    EXPECT_EQ(browser->libraryCombo().currentIndex(), 0);
    EXPECT_EQ(browser->categoryList(4).count(), 0);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(FeedLibraryBrowserTest, CancelAndTheTitleBarCloseTheLibraryAndImportNothing)
{
    const FeedLibraryEntry main = libraries.main();
    startShown({main});
    const Names before = feedNames();
    // Both ways of closing must release the library and import nothing: the Cancel button, and
    // close() as the title bar does.
    for (const bool titleBar : {false, true}) {
        auto browser = openBrowser();
        ClickItem(browser->categoryList(1), "Alfalfa Hay");
        // While the window is open, the library it browses stays held.
        EXPECT_FALSE(released(main));
        if (titleBar)
            browser->close();
        else
            browser->cancelButton().click();
        EXPECT_FALSE(browser->isVisible());
        EXPECT_TRUE(released(main)) << titleBar;
    }
    EXPECT_EQ(feedNames(), before);
    // Nothing was imported, so the Feeds screen was never set up.
    EXPECT_TRUE(feedsScreen->setUps.empty());
}

TEST_F(FeedLibraryBrowserTest, AddingToTheFeedsCollection)
{
    const FeedLibraryEntry main = libraries.main();
    startShown({main});
    throughTheHook(FeedImportTarget::FeedsCollection(), [&](FeedLibraryBrowser& browser) {
        ClickItem(browser.categoryList(1), "Alfalfa Hay");
        ClickItem(browser.categoryList(2), "Corn Silage");
        browser.addButton().click();
        EXPECT_FALSE(browser.isVisible());
    });
    // The plain imports go in after the plain feeds, ahead of "Molasses (M)", which stays last.
    EXPECT_EQ(feedNames(), (Names{"Hay", "Corn", "Limestone", "Alfalfa Hay", "Corn Silage", "Molasses (M)"}));
    EXPECT_EQ(sim.CurrentFeedName, "Corn Silage");
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        // Every animal group gains the new feed with a zero quantity fed.
        EXPECT_EQ(group->QtyFed.indexOf("Corn Silage"), 5);
        EXPECT_EQ(group->QtyFed.at("Corn Silage"), 0.0f);
    }
    // The tree lists the new plain feeds; the Feeds screen is set up on the
    // last of them; the library is closed.
    QTreeWidgetItem* feedsNode = window->Tree().find(TreeNodeKind::Feeds);
    ASSERT_NE(feedsNode, nullptr);
    ASSERT_GE(feedsNode->childCount(), 2);
    // The new feeds are the last two children of the Feeds node, in import order.
    EXPECT_EQ(feedsNode->child(feedsNode->childCount() - 2)->text(0), "Alfalfa Hay");
    EXPECT_EQ(feedsNode->child(feedsNode->childCount() - 1)->text(0), "Corn Silage");
    // One set-up for the whole import, on the last feed imported.
    EXPECT_EQ(feedsScreen->setUps, (Names{"Corn Silage"}));
    EXPECT_TRUE(released(main));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FeedLibraryBrowserTest, AddingToAMix)
{
    const FeedLibraryEntry main = libraries.main();
    startShown({main});
    throughTheHook(FeedImportTarget::Mix("Grower"), [&](FeedLibraryBrowser& browser) {
        ClickItem(browser.categoryList(6), "Limestone");
        browser.addButton().click();
        EXPECT_FALSE(browser.isVisible());
    });
    // A plain Limestone does not stop the mix's Limestone (M).
    EXPECT_EQ(feedNames(), (Names{"Hay", "Corn", "Limestone", "Molasses (M)", "Limestone (M)"}));
    // The mix now counts the added feed as well.
    EXPECT_EQ(sim.MixesCollection.at("Grower")->NumMixFds, 2);
    // A mix import leaves the current feed as it was, adds no tree node, and does not set up the
    // Feeds screen.
    EXPECT_EQ(sim.CurrentFeedName, "Hay");
    EXPECT_EQ(window->Tree().find(TreeNodeKind::Feed, "Limestone (M)"), nullptr);
    EXPECT_TRUE(feedsScreen->setUps.empty());
    EXPECT_TRUE(released(main));
}

// The last name is refused: the window stays open with its library and its
// selection, and the Feeds screen is set up on the feed imported before it.
TEST_F(FeedLibraryBrowserTest, AnImportEndedEarlyLeavesTheWindowOpen)
{
    const FeedLibraryEntry main = libraries.main();
    startShown({main});
    auto browser = openBrowser();
    ClickItem(browser->categoryList(1), "Alfalfa Hay");
    ClickItem(browser->categoryList(6), "Limestone");
    browser->addButton().click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "'Limestone'  is already in the feeds collection.");
    EXPECT_EQ(dialogs.messages()[0].title, "Feed Already Selected");
    EXPECT_TRUE(browser->isVisible());
    // Because the window stays open, it still holds the library after the refusal.
    EXPECT_FALSE(released(main));
    EXPECT_EQ(browser->selectedFeeds(), (Names{"Alfalfa Hay", "Limestone"}));
    // The feed imported before the refused one stays in the collection and becomes the current
    // feed.
    EXPECT_EQ(sim.CurrentFeedName, "Alfalfa Hay");
    EXPECT_EQ(feedsScreen->setUps, (Names{"Alfalfa Hay"}));
    EXPECT_NE(window->Tree().find(TreeNodeKind::Feed, "Alfalfa Hay"), nullptr);

    // Only the refused one left selected: nothing is imported and nothing
    // set up again.
    ClickItem(browser->categoryList(1), "Alfalfa Hay");
    browser->addButton().click();
    EXPECT_EQ(dialogs.messages().size(), 2u);
    // Nothing new was imported, so the recorded set-ups stay at the one from the first import.
    EXPECT_EQ(feedsScreen->setUps.size(), 1u);
    browser->cancelButton().click();
    EXPECT_TRUE(released(main));
}

} // namespace
} // namespace zorv::testing
