// The pictures of the user guide, taken from the sample herds at the step of
// the guide that shows them (the worked examples' steps, or the section the
// picture stands in), through the program's own screens, with the program's
// standard settings, as a user gets them. The pictures of the Reports screen
// are taken by the worked example itself, at its step 7
// (worked_examples_test.cpp). They go into the folder "guide" of the
// screenshots folder; scripts/guide-images.sh copies them into docs/images/.
#include "guide_walk.h"

#include "optimizer/grid_search.h"
#include "screens/feeds/feed_library_browser.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/optimizer/iterative_tab.h"
#include "shell/create_group_dialog.h"
#include "shell/window_geometry.h"

#include <QProgressBar>
#include <QTimer>

namespace zorv::testing {
namespace {

class GuideScreenshot : public GuideWalk {
  protected:
    // The program at its first start with the sample loaded, the Parameters
    // screen shown as the load leaves it.
    void openSample(const char* file)
    {
        firstStart();
        loadSimulation(file);
        ASSERT_EQ(caption().toStdString(), std::string("Zorvan - ") + file);
    }

    IterativeTab& gridSearch() const { return optimizer().iterative(); }
    // The grid search on the steers of the feedlot, its tab shown.
    void openGridSearch()
    {
        sim.ShowIterativeOptimizer = true;
        moveTo("Optimizer");
        chooseOptimizerGroup("Steers");
        optimizer().selectTab(1);
        settle();
    }
    // Min, Max and Step of a feed typed into the grid search's ranges: Min
    // first, or Max first when the new Min lies above the Max shown (a Min
    // above the Max is refused).
    void setRange(const std::string& feed, const char* min, const char* max, const char* step)
    {
        Grid& feeds = gridSearch().feedsGrid();
        for (int r = 1; r < feeds.rows(); ++r)
            if (feeds.text(r, 0).toStdString() == feed) {
                const bool maxFirst = std::stod(min) > feeds.text(r, 3).toDouble();
                TypeInto(feeds, r, maxFirst ? 3 : 2, maxFirst ? max : min);
                TypeInto(feeds, r, maxFirst ? 2 : 3, maxFirst ? min : max);
                TypeInto(feeds, r, 4, step);
                EXPECT_EQ(feeds.text(r, 4).toDouble(), std::stod(step)) << feed;
                return;
            }
        ADD_FAILURE() << "no feed " << feed;
    }
    // A result of the Constraints List dropped on the grid.
    void addConstraint(const std::string& name)
    {
        QListWidget& list = gridSearch().constraintsList();
        const auto items = list.findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        list.setCurrentItem(items.front());
        gridSearch().DropOnConstraintsGrid(
            DragLabel{QStringLiteral("Constraints List"), items.front()->text()});
    }
    // Min and Max typed into a chosen result's row.
    void setBounds(const std::string& name, const char* min, const char* max)
    {
        Grid& chosen = gridSearch().constraintsGrid();
        for (int r = 1; r < chosen.rows(); ++r)
            if (chosen.text(r, 0).toStdString() == name) {
                TypeInto(chosen, r, 2, min);
                TypeInto(chosen, r, 3, max);
                EXPECT_EQ(chosen.text(r, 2).toStdString() + " " + chosen.text(r, 3).toStdString(),
                          std::string(min) + " " + max);
                return;
            }
        ADD_FAILURE() << "no constraint " << name;
    }
    void clickOnGridSearch(const char* button)
    {
        auto* b = gridSearch().findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
};

// "The main window": the dairy herd just loaded (worked example 1, step 1).
TEST_F(GuideScreenshot, MainWindowAndCreateGroup)
{
    openSample("Dairy Herd.zsim"); // the load leaves the Parameters screen shown
    chooseInParameters("Lactating Cows");
    save("main_window.png");

    CreateGroupDialog create(context, *window, window->parameters());
    create.show();
    Save(create, "create_group.png");
}

// "The Groups screen": the lactating cows' four tabs (example 1, step 3), a
// quick report, and two of their feeds marked for a new mix.
TEST_F(GuideScreenshot, GroupsScreen)
{
    openSample("Dairy Herd.zsim");
    const char* names[] = {"groups_description_tab.png", "groups_production_tab.png",
                           "groups_management_tab.png", "groups_ration_tab.png"};
    for (int tab = 0; tab < 4; ++tab) {
        showGroupTab("Lactating Cows", tab);
        save(names[tab]);
    }
    RationTab& ration = rationTab();
    ration.quickReports().setCurrentText(QStringLiteral("Summary Report"));
    QTest::mouseClick(&ration.quickViewButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(groupsScreen().quickReports().previewShown());
    save("groups_quick_report.png");
    QTest::mouseClick(groupsScreen().quickReports().output().returnButton(), Qt::LeftButton);
    settle();

    // Define Mix, then the corn grain and the soybean meal clicked.
    QTest::mouseClick(&ration.createMixButton(), Qt::LeftButton);
    Grid& grid = ration.grid();
    for (const char* feed : {"Corn grain dry, fine grind", "Soybean meal, solvent 48CP"})
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.text(r, 0).toStdString() == feed)
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  grid.cellRect(r, 0).center());
    settle();
    save("groups_mix_marks.png");
}

// "The Feeds screen" and "Mix Feeds": the dairy herd's feeds and its mix
// Minerals (example 1, step 2), and the Add Feeds window over the VARNO
// Feed Library previewing feeds of three lists.
TEST_F(GuideScreenshot, FeedsAndMixes)
{
    openSample("Dairy Herd.zsim");
    moveTo("Feeds");
    save("feeds_screen.png");

    FeedLibraryBrowser browser(context, *window, FeedImportTarget::FeedsCollection(), window.get());
    browser.Load();
    browser.setModal(false);
    browser.setGeometry(WorkWindowOpeningRect(QRect(QPoint(0, 0), QSize(1280, 860))));
    ASSERT_TRUE(ShowActive(browser));
    const std::pair<int, const char*> picks[] = {{1, "Legume hay, mid-maturity"},
                                                 {3, "Corn grain dry, fine grind"},
                                                 {3, "Corn grain, steam-flaked"},
                                                 {4, "Canola meal"}};
    for (const auto& [list, feed] : picks) {
        QListWidget& l = browser.categoryList(list);
        const auto found = l.findItems(QString::fromLatin1(feed), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << feed;
        l.scrollToItem(found.front());
        QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier,
                          l.visualItemRect(found.front()).center());
    }
    settle();
    ASSERT_EQ(browser.selectedFeeds().size(), 4u);
    Save(browser, "feed_library_browser.png");
    browser.close();

    QTest::mouseClick(feedsScreen().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes")), Qt::LeftButton);
    settle();
    ASSERT_TRUE(sim.OnMixFeedsScreen);
    save("mix_feeds_screen.png");
}

// "The Optimizer": the lactating cows after the least-cost run of example 1,
// step 4, on both pages.
TEST_F(GuideScreenshot, LeastCost)
{
    openSample("Dairy Herd.zsim");
    showGroupTab("Lactating Cows", 3);
    QTest::mouseClick(&rationTab().optimizerButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(runOptimization(), "Optimizer Successful: Ration Found");
    save("optimizer_ration.png");
    leastCost().findChild<QTabWidget*>(QStringLiteral("LPTabs"))->setCurrentIndex(1);
    settle();
    save("optimizer_constraints.png");
}

// "The grid search": the feedlot's steers, steam-flaked corn from 4.5 to 6 kg
// and wet distillers grains from 2.5 to 4 kg by 0.5 kg, the predicted intake
// between 9 and 10.5 kg and the pef balance between -1 and 5 kg; after the
// search, and while a longer one runs.
TEST_F(GuideScreenshot, GridSearch)
{
    openSample("Feedlot.zsim");
    openGridSearch();
    setRange("Corn grain, steam-flaked", "4.5", "6", "0.5");
    setRange("DGS wet", "2.5", "4", "0.5");
    addConstraint("Predicted DMI");
    addConstraint("pef Balance");
    setBounds("Predicted DMI", "9", "10.5");
    setBounds("pef Balance", "-1", "5");
    const std::size_t from = messageCount();
    clickOnGridSearch("cmdOptimize");
    for (const std::string& shown : messagesSince(from))
        EXPECT_EQ(shown.find(kNoOptimalRationFound), std::string::npos) << shown;
    // What the guide says of the picture: 20 runs of the 16 rations, each of
    // the 4 amounts of corn (4.5, 5, 5.5, 6) run once and then starting a
    // pass over the 4 of distillers grains, 4 + 4 x 4; the progress bar
    // counts them. The cheapest is kept.
    EXPECT_EQ(gridSearch().findChild<QProgressBar*>(QStringLiteral("OptimizationProgress"))->maximum(), 20);
    Grid& feeds = gridSearch().feedsGrid();
    EXPECT_EQ(feeds.text(1, 1).toStdString() + ", " + feeds.text(2, 1).toStdString(), "4.50, 2.50");
    save("optimizer_iterative.png");

    clickOnGridSearch("cmdReset");
    setRange("Corn grain, steam-flaked", "4", "8", "0.01");
    setRange("DGS wet", "2", "5", "0.01");
    QTimer::singleShot(600, [&] {
        save("optimizer_searching.png");
        QTest::mouseClick(gridSearch().findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    clickOnGridSearch("cmdOptimize");
    EXPECT_EQ(dialogs.messages().back().text, "Optimizer Cancelled.");
}

// "The Edit Inputs window" and "The Options screen", over the dairy herd, as
// worked example 1 leaves them after its step 3: the Groups screen has shown
// the lactating cows, so the summary-result slots are their type's nine.
TEST_F(GuideScreenshot, EditInputsAndOptions)
{
    openSample("Dairy Herd.zsim");
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
    ASSERT_NE(edit, nullptr);
    edit->resize(1150, 720);
    ASSERT_TRUE(ShowActive(*edit));
    settle();
    Save(*edit, "edit_inputs.png");
    edit->close();
    settle();

    showGroupTab("Lactating Cows", 3);
    moveTo("Options");
    const char* names[] = {"options_summary_results.png", "options_reports.png",
                           "options_feed_libraries.png"};
    for (int tab = 0; tab < 3; ++tab) {
        window->ScreenOf(ScreenKind::Options).selectTab(tab);
        settle();
        save(names[tab]);
    }
}

} // namespace
} // namespace zorv::testing
