// The dispatcher through the toolbar, the menus and the program tree.
#include "common/widget_test_support.h"
#include "core/data_file_names.h"
#include "core/feed.h"
#include "shell/dispatcher.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"
#include "shell/work_area.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zorv::testing {
namespace {

// Adds helpers to ShellTest that put feeds and groups straight into sim, and that click tree nodes
// the way a user would. Data added this way is not in the tree, so each test calls
// window->SetUpTree() before it clicks any new node.
class NavigationTest : public ShellTest {
  protected:
    // Besides adding the feed, gives every group already held a QtyFed entry of 0 under the feed's
    // name. Groups added later through addGroup get no such entry.
    void addFeed(const std::string& name)
    {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        sim.FeedsCollection.add(name, feed);
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            group->QtyFed.add(name, 0.0f);
    }
    // A bare group with only its Name set, keyed by that name; it is fed nothing.
    void addGroup(const std::string& name)
    {
        AnimalGroupPtr group = std::make_shared<AnimalGroupClass>();
        group->Name = name;
        sim.AnimalGroupsCollection.add(name, group);
    }
    // Finds the node by kind, name and tab (by default an empty name and -1), then emits
    // itemClicked as the widget itself would. The ASSERT inside this void helper ends only the
    // helper, so the calling test goes on after a missing node.
    void click(TreeNodeKind kind, const std::string& name = {}, int tab = -1)
    {
        QTreeWidgetItem* item = window->Tree().find(kind, name, tab);
        ASSERT_NE(item, nullptr) << name;
        emit window->Tree().itemClicked(item, 0);
    }
    // Reads the selected node through ProgramTree::NodeOf rather than its caption, so tests can
    // check what kind of node is selected, not just what it shows.
    std::string selectedNodeName() const { return ProgramTree::NodeOf(window->Tree().currentItem()).name; }
    TreeNodeKind selectedNodeKind() const { return ProgramTree::NodeOf(window->Tree().currentItem()).kind; }
    // The caption of a menu action found by object name, e.g. "mnuUnits", which changes when a
    // switch flips.
    QString viewCaption(const char* item) const { return window->action(QString::fromLatin1(item))->text(); }
};

// For each of the six "tbr" screen buttons, checks the screen kind, the shown widget, the location
// text, the status and the pressed state of all six buttons. It also checks that exactly one of
// the kScreenOrder screen flags is set.
TEST_F(NavigationTest, EveryScreenButtonBringsItsScreenAndStaysPressed)
{
    start();
    // The location is the location bar's text; for Groups it is the current group's name and its
    // tab caption.
    const struct {
        const char* key;
        ScreenKind kind;
        const char* location;
    } screens[] = {
        {"Feeds", ScreenKind::Feeds, "Feeds"},
        {"Groups", ScreenKind::Groups, "Default Animal Group - Description Inputs"},
        {"Reports", ScreenKind::Reports, "Reports"},
        {"Optimizer", ScreenKind::Optimizer, "Optimizer"},
        {"Options", ScreenKind::Options, "Options"},
        {"Parameters", ScreenKind::Parameters, "Simulation Parameters"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.key);
        window->action(QStringLiteral("tbr") + QString::fromLatin1(s.key))->trigger();
        EXPECT_EQ(CurrentScreen(sim), s.kind);
        EXPECT_EQ(window->shownScreen(), &window->ScreenOf(s.kind));
        // Across six screens this makes 36 checks: only the button of the screen just reached is
        // pressed.
        for (const auto& other : screens)
            EXPECT_EQ(window->isButtonPressed(other.key), other.kind == s.kind) << other.key;
        EXPECT_EQ(window->locationText().toStdString(), s.location);
        EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
        // Exactly one screen flag is set.
        int flags = 0;
        for (ScreenKind kind : kScreenOrder)
            flags += ScreenFlag(sim, kind) ? 1 : 0;
        EXPECT_EQ(flags, 1);
    }
}

// Pressing the current screen's button a second time leaves the screen as it is. It unpresses
// every button and sets the status to kWorkingStatus, and MoveTo then returns "" for that
// destination.
TEST_F(NavigationTest, TheCurrentScreensButtonAgainChangesNothingAndPressesNone)
{
    start();
    window->action(QStringLiteral("tbrFeeds"))->trigger();
    window->action(QStringLiteral("tbrFeeds"))->trigger();
    EXPECT_TRUE(sim.OnFeedsScreen);
    for (const char* key : {"Parameters", "Feeds", "Groups", "Reports", "Optimizer", "Options"})
        EXPECT_FALSE(window->isButtonPressed(key)) << key;
    EXPECT_EQ(window->statusText().toStdString(), kWorkingStatus);
    EXPECT_EQ(window->MoveTo("Feeds"), "");
}

// MoveTo answers each file command with its name in capitals, and the screen stays on Parameters.
// Saving the default simulation writes DefaultSimulationFilePath without a question. Opening asks
// the scripted dialogs for a file, which the test reads back from dialogs.asked.
TEST_F(NavigationTest, FileButtonsRunTheFileCommandsAndStayUp)
{
    start();
    EXPECT_EQ(window->MoveTo("New"), "NEW");
    EXPECT_EQ(window->MoveTo("Open"), "OPEN");
    EXPECT_EQ(window->MoveTo("SaveAs"), "SAVEAS");
    window->action(QStringLiteral("tbrSave"))->trigger(); // the default simulation: no question
    EXPECT_TRUE(std::filesystem::exists(DefaultSimulationFilePath(sim.AppDataFolder)));
    EXPECT_FALSE(window->isButtonPressed("Save"));
    EXPECT_TRUE(sim.OnParametersScreen);
    window->action(QStringLiteral("tbrOpen"))->trigger();
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().kind, ScriptedDialogs::Asked::Kind::OpenFile);
}

// Destination names are matched by exact case: "feeds" is unknown. MoveTo still returns "OK", but
// the screen does not change and the status reads "Ready".
TEST_F(NavigationTest, UnknownDestinationsChangeOnlyTheStatusBar)
{
    start();
    EXPECT_EQ(window->MoveTo("feeds"), "OK");
    EXPECT_TRUE(sim.OnParametersScreen);
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
}

// The guide is opened as a local file under context.programFolder and recorded in the fixture's
// opened list. The screen's button is pressed again, and MoveTo("Help") returns that screen's
// name.
TEST_F(NavigationTest, HelpOpensTheGuideAndPressesTheCurrentScreenAgain)
{
    start();
    window->MoveTo("Groups");
    window->action(QStringLiteral("tbrHelp"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toLocalFile(),
              QDir(context.programFolder).filePath(QStringLiteral("ZORV_help.pdf")));
    EXPECT_TRUE(window->isButtonPressed("Groups"));
    EXPECT_EQ(window->MoveTo("Help"), "Groups");
}

// frmInputs is modal. The WhenModalOpens handler clicks cmdReturn so that trigger() returns;
// without it the test would wait on the dialog.
TEST_F(NavigationTest, InputsOpensEditInputsAndComesBackToTheSameScreen)
{
    start();
    window->MoveTo("Feeds");
    // A local flag that records whether the modal was frmInputs; it is separate from the fixture's
    // list of opened URLs.
    bool opened = false;
    WhenModalOpens([&](QWidget* modal) {
        opened = modal->objectName() == QStringLiteral("frmInputs");
        modal->findChild<QPushButton*>(QStringLiteral("cmdReturn"))->click();
    });
    window->action(QStringLiteral("tbrInputs"))->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_TRUE(window->isButtonPressed("Feeds"));
    EXPECT_FALSE(window->isButtonPressed("Inputs"));
}

// On the Optimizer screen both switches are refused, each with a titled message. sim.Metric and
// the Units caption stay as they were.
TEST_F(NavigationTest, UnitsAndBasisAreRefusedOnTheOptimizerScreen)
{
    start();
    const bool metric = sim.Metric;
    window->MoveTo("Optimizer");
    const QString before = viewCaption("mnuUnits");
    window->action(QStringLiteral("mnuUnits"))->trigger();
    window->action(QStringLiteral("mnuBasis"))->trigger();
    EXPECT_EQ(sim.Metric, metric);
    EXPECT_EQ(viewCaption("mnuUnits"), before);
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{"Cannot Change Units", "Cannot Change Basis"}));
}

// A switch flipped from the View menu or from the tree updates the data, the menu caption, the
// tree node and, for units, the Parameters radio button.
TEST_F(NavigationTest, SwitchesFlipAndEverythingThatNamesThemFollows)
{
    start();
    ASSERT_TRUE(sim.Metric);
    // A comment typed on the Parameters screen survives its refill.
    window->parameters()
        .findChild<QPlainTextEdit*>(QStringLiteral("txtComments"))
        ->setPlainText(QStringLiteral("typed"));
    window->action(QStringLiteral("mnuUnits"))->trigger();
    EXPECT_FALSE(sim.Metric);
    EXPECT_EQ(viewCaption("mnuUnits"), QStringLiteral("English Units"));
    EXPECT_EQ(window->Tree().find(TreeNodeKind::UnitsSwitch)->text(0), QStringLiteral("English Units"));
    EXPECT_TRUE(window->parameters().findChild<QRadioButton*>(QStringLiteral("optEnglish"))->isChecked());
    EXPECT_EQ(sim.SimulationComments, "typed");

    // Set to 5 so that the reset to 0 done by the level switch can be seen.
    sim.GroupReportComponents = 5;
    window->action(QStringLiteral("mnuLevel"))->trigger();
    EXPECT_TRUE(sim.LevelOne);
    EXPECT_EQ(sim.GroupReportComponents, 0);
    EXPECT_EQ(viewCaption("mnuLevel"), QStringLiteral("Level 1 Solution"));
    EXPECT_EQ(window->Tree().find(TreeNodeKind::LevelSwitch)->text(0), QStringLiteral("Level 1 Solution"));

    // Through the tree as well, with the View menu kept in step.
    click(TreeNodeKind::EnergySwitch);
    EXPECT_FALSE(sim.CalorieUnits);
    EXPECT_EQ(viewCaption("mnuEnergyUnits"), QStringLiteral("Joules Units"));
    click(TreeNodeKind::BasisSwitch);
    EXPECT_FALSE(sim.DryMatterBasis);
    EXPECT_EQ(window->Tree().find(TreeNodeKind::BasisSwitch)->text(0), QStringLiteral("As-Fed Basis"));
    EXPECT_EQ(viewCaption("mnuBasis"), QStringLiteral("As-Fed Basis"));
}

// On the Groups screen's tab 3, the Units switch asks first with a "Warning". The answer is queued
// before each call: Cancel makes MoveTo return "" with Metric unchanged, and OK returns "OK" with
// Metric flipped.
TEST_F(NavigationTest, UnitsOnTheRationTabAskFirst)
{
    start();
    window->MoveTo("Groups");
    window->ScreenOf(ScreenKind::Groups).selectTab(3);
    const bool metric = sim.Metric;
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_EQ(window->MoveTo("Units"), "");
    EXPECT_EQ(sim.Metric, metric);
    dialogs.answerMessage(Answer::OK);
    EXPECT_EQ(window->MoveTo("Units"), "OK");
    EXPECT_NE(sim.Metric, metric);
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{"Warning", "Warning"}));
}

// Hiding the tree moves the shown screen to x 0 and lets its parent span the whole work area.
// Showing it again sets the tree to 27% of the work area's width: 1000 px gives qRound(270.0) =
// 270.
TEST_F(NavigationTest, TheTreeHidesAndShowsFromTheViewMenu)
{
    start();
    QAction* tree = window->action(QStringLiteral("mnuTree"));
    EXPECT_TRUE(tree->isChecked());
    tree->trigger();
    EXPECT_FALSE(sim.ShowTree);
    EXPECT_FALSE(tree->isChecked());
    EXPECT_TRUE(window->Tree().isHidden());
    EXPECT_EQ(window->shownScreen()->x(), 0);
    EXPECT_EQ(window->shownScreen()->parentWidget()->geometry().width(), window->workArea().width());
    // Switches change no node while the tree is off; showing it rebuilds.
    window->MoveTo("Units");
    tree->trigger();
    EXPECT_TRUE(sim.ShowTree);
    EXPECT_TRUE(tree->isChecked());
    EXPECT_EQ(window->Tree().find(TreeNodeKind::UnitsSwitch)->text(0), QStringLiteral("English Units"));
    EXPECT_EQ(window->workArea().treeWidth(), qRound(0.27 * window->workArea().width()));
}

// While the Mix Feeds screen is up, the dispatcher, the toolbar and the tree all refuse.
// MoveTo("Save") returns "" and gives the first "Cannot Access Tree" message, whose text is
// kMixFeedsLockText. The toolbar then refuses, and the tree click gives kTreeLockedText.
TEST_F(NavigationTest, TheMixFeedsScreenLocksToolbarTreeAndDispatcher)
{
    start();
    window->MoveTo("Feeds");
    window->ShowMixFeedsScreen(true);
    EXPECT_EQ(window->MoveTo("Save"), "");
    window->ToolbarButtonClick("Groups");
    click(TreeNodeKind::Groups);
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{"Cannot Access Tree", "Cannot Access Toolbar",
                                                         "Cannot Access Tree"}));
    EXPECT_EQ(dialogs.messages()[0].text, kMixFeedsLockText);
    EXPECT_EQ(dialogs.messages()[2].text, kTreeLockedText);
    window->ShowMixFeedsScreen(false);
    EXPECT_EQ(window->MoveTo("Groups"), "OK");
}

// Nodes are told apart by kind. A feed captioned like the Groups node or like a switch opens the
// Feeds screen on that feed and flips nothing. A group named "Feeds" opens the Groups screen.
TEST_F(NavigationTest, TreeNodesGoByWhatTheyAreNotByTheirText)
{
    start();
    // Feeds named like fixed nodes and switches are plain feeds.
    addFeed("Groups");
    addFeed("Level 3 Mineral");
    addFeed("Dry Matter Basis");
    addGroup("Feeds");
    window->SetUpTree();

    const bool level = sim.LevelOne;
    click(TreeNodeKind::Feed, "Level 3 Mineral");
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(sim.CurrentFeedName, "Level 3 Mineral");
    EXPECT_EQ(sim.LevelOne, level);
    click(TreeNodeKind::Feed, "Groups");
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(sim.CurrentFeedName, "Groups");
    EXPECT_EQ(selectedNodeKind(), TreeNodeKind::Feed);
    EXPECT_EQ(selectedNodeName(), "Groups");
    const bool basis = sim.DryMatterBasis;
    click(TreeNodeKind::Feed, "Dry Matter Basis");
    EXPECT_EQ(sim.DryMatterBasis, basis);

    // A group named "Feeds" opens the Groups screen.
    click(TreeNodeKind::Group, "Feeds");
    EXPECT_TRUE(sim.OnGroupsScreen);
    EXPECT_EQ(sim.CurrentGroupName, "Feeds");
}

// A GroupTab node carries a tab index: tab 3 is "Ration Inputs" and tab 1 is "Production Inputs".
// Clicking another group's tab first switches the group, then the tab, and the Groups node itself
// opens tab 0.
TEST_F(NavigationTest, GroupTabNodesOpenThatGroupAndTab)
{
    start();
    addGroup("Heifers");
    window->SetUpTree();
    click(TreeNodeKind::GroupTab, "Heifers", 3);
    EXPECT_TRUE(sim.OnGroupsScreen);
    EXPECT_EQ(sim.CurrentGroupName, "Heifers");
    EXPECT_EQ(window->ScreenOf(ScreenKind::Groups).currentTab(), 3);
    EXPECT_EQ(window->locationText(), QStringLiteral("Heifers - Ration Inputs"));
    EXPECT_EQ(selectedNodeKind(), TreeNodeKind::GroupTab);
    EXPECT_EQ(selectedNodeName(), "Heifers");

    // On the Groups screen: another group's tab switches group, then tab.
    click(TreeNodeKind::GroupTab, "Default Animal Group", 1);
    EXPECT_EQ(sim.CurrentGroupName, "Default Animal Group");
    EXPECT_EQ(window->ScreenOf(ScreenKind::Groups).currentTab(), 1);
    EXPECT_EQ(window->locationText(), QStringLiteral("Default Animal Group - Production Inputs"));
    // The Groups node opens the Description tab.
    click(TreeNodeKind::Groups);
    EXPECT_EQ(window->ScreenOf(ScreenKind::Groups).currentTab(), 0);
}

// The Feeds node shows the feed named by FeedsCollection.keyAt(1), not the current "Hay". The Root
// and Mixes nodes leave the screen as it is.
TEST_F(NavigationTest, TheFeedsNodeShowsTheFirstFeedAndRootAndMixesDoNothing)
{
    start();
    addFeed("Hay");
    window->SetUpTree();
    sim.CurrentFeedName = "Hay";
    click(TreeNodeKind::Feeds);
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(sim.CurrentFeedName, sim.FeedsCollection.keyAt(1));
    click(TreeNodeKind::Root);
    click(TreeNodeKind::Mixes);
    EXPECT_TRUE(sim.OnFeedsScreen);
    click(TreeNodeKind::Parameters);
    EXPECT_TRUE(sim.OnParametersScreen);
    EXPECT_EQ(selectedNodeKind(), TreeNodeKind::Parameters);
}

// A mix feed's caption shows its share as a percent: a MixPercent of 0.25 becomes "  -  25%". A
// feed with MixFeed set appears only under its mix, never as a plain Feed node.
TEST_F(NavigationTest, MixFeedNodesShowTheirShareAndOpenTheFeed)
{
    start();
    auto mix = std::make_shared<MixClass>();
    mix->MixName = "TMR";
    auto corn = std::make_shared<FeedClass>();
    corn->FeedName = "Corn (M)";
    corn->MixFeed = true;
    corn->MixName = "TMR";
    corn->MixPercent = 0.25f;
    mix->MixFeeds.add(corn->FeedName, corn);
    sim.FeedsCollection.add(corn->FeedName, corn);
    sim.MixesCollection.add(mix->MixName, mix);
    window->SetUpTree();
    QTreeWidgetItem* node = window->Tree().find(TreeNodeKind::MixFeed, "Corn (M)");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), QStringLiteral("Corn (M)  -  25%"));
    EXPECT_EQ(window->Tree().find(TreeNodeKind::Feed, "Corn (M)"), nullptr);
    click(TreeNodeKind::MixFeed, "Corn (M)");
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(sim.CurrentFeedName, "Corn (M)");
}

// The four Options items select tabs 0 to 3 in the order listed. mnuLP opens the Optimizer on tab
// 0 and leaves the Root node selected in the tree.
TEST_F(NavigationTest, OptionsItemsSelectTheirTab)
{
    start();
    const char* items[] = {"mnuSummaryResultOptions", "mnuReportOptions", "mnuFeedLibraries",
                           "mnuMiscellaneousOptions"};
    for (int tab = 0; tab < 4; ++tab) {
        window->action(QString::fromLatin1(items[tab]))->trigger();
        EXPECT_TRUE(sim.OnOptionsScreen);
        EXPECT_EQ(window->ScreenOf(ScreenKind::Options).currentTab(), tab);
    }
    window->action(QStringLiteral("mnuLP"))->trigger();
    EXPECT_TRUE(sim.OnOptimizerScreen);
    EXPECT_EQ(window->ScreenOf(ScreenKind::Optimizer).currentTab(), 0);
    EXPECT_EQ(ProgramTree::NodeOf(window->Tree().currentItem()).kind, TreeNodeKind::Root);
}

// The update server is stored before start() so that the shell reads it. The web page is that
// address with "/zorv.htm" added, and both PDFs come from the program folder.
TEST_F(NavigationTest, HelpMenuOpensDocumentsAndThePage)
{
    store.setValue(kUpdateServerSetting, QStringLiteral("https://updates.example.org"));
    start();
    window->action(QStringLiteral("mnuOpenHelp"))->trigger();
    window->action(QStringLiteral("mnuVARNO"))->trigger();
    window->action(QStringLiteral("mnuGoToWebPage"))->trigger();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/program/ZORV_help.pdf")));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith(QStringLiteral("/program/VARNO_manual.pdf")));
    EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://updates.example.org/zorv.htm")));
}

// A node procedure given a neighbour the tree does not hold ("Nobody") rebuilds the tree from sim,
// so both groups have nodes. After MoveTo("Tree") turns the tree off, RemoveGroupNode leaves the
// Heifers node in place.
TEST_F(NavigationTest, ANodeProcedureThatCannotPatchRebuilds)
{
    start();
    addGroup("Heifers");
    // A neighbour the tree does not hold: the tree is rebuilt from the data.
    window->Tree().AddGroupNode("Heifers", "Nobody", "");
    EXPECT_NE(window->Tree().find(TreeNodeKind::Group, "Heifers"), nullptr);
    EXPECT_NE(window->Tree().find(TreeNodeKind::Group, "Default Animal Group"), nullptr);
    // With the tree off every node procedure does nothing.
    window->MoveTo("Tree");
    window->Tree().RemoveGroupNode("Heifers");
    EXPECT_NE(window->Tree().find(TreeNodeKind::Group, "Heifers"), nullptr);
}

} // namespace
} // namespace zorv::testing
