// The Groups screen's frame through the main window: when each tab is stored
// and filled, the selector, the tabs, the decimal-comma option and the
// optimizer command.
#include "groups_screen_fixture.h"

#include "shell/dispatcher.h"
#include "shell/program_tree.h"

#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zorv::testing {
namespace {

using GroupsFrameTest = GroupsScreenTest;

TEST_F(GroupsFrameTest, TheScreenOpensOnTheCurrentGroupAndTheTabLastShown)
{
    startWith();
    sim.CurrentGroupName = "Heifers";
    openGroups(2);
    EXPECT_EQ(screen().groupSelector().currentText(), QStringLiteral("Heifers"));
    EXPECT_EQ(screen().groupSelector().count(), 2);
    EXPECT_EQ(screen().currentTab(), 2);
    QStringList captions;
    for (int i = 0; i < tabs().count(); ++i)
        captions << tabs().tabText(i);
    EXPECT_EQ(captions, (QStringList{"Description", "Production", "Mgt/Environment", "Ration"}));
    EXPECT_EQ(window->locationText(), QStringLiteral("Heifers - Management & Environment Inputs"));
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
    EXPECT_EQ(sim.CurrentScreenName, "Groups");
    // Every tab shows the group: the ration of the heifers (3 kg of silage)
    // and their results from the set-up's model run.
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("3.000"));
    EXPECT_FALSE(group("Heifers").MEDiff_x.empty());
    EXPECT_EQ(box("txtAge").text().toStdString(), FormatValue(group("Heifers").Age, "0.00", {}) + " months");
}

TEST_F(GroupsFrameTest, AGroupSwitchStoresTheTabShownAndFillsAllFourTabs)
{
    startWith();
    openGroups(0);
    typeInto(box("txtAge"), QStringLiteral("52"));
    group("Heifers").WindSpeed = 7.5f;
    group("Heifers").HairDepth = 1.25f;
    screen().groupSelector().setCurrentIndex(1); // the user picks "Heifers"
    EXPECT_EQ(group("Cows").Age, 52);
    EXPECT_EQ(sim.CurrentGroupName, "Heifers");
    EXPECT_EQ(screen().currentTab(), 0);
    EXPECT_EQ(sim.GroupInputTab, 0);
    EXPECT_EQ(box("txtWindSpeed").text(), QStringLiteral("7.5 kph"));
    EXPECT_EQ(box("txtHairDepth").text(), QStringLiteral("1.25 cm"));
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("3.000"));
    EXPECT_FALSE(group("Heifers").MEDiff_x.empty()); // the switch ran the model
    EXPECT_EQ(window->locationText(), QStringLiteral("Heifers - Description Inputs"));
    // Only the tab shown is stored: a value typed on a hidden tab's box is
    // not the group's.
    box("txtWindSpeed").setText(QStringLiteral("9.0 kph"));
    screen().showItem("Cows");
    EXPECT_EQ(group("Heifers").WindSpeed, 7.5f);
    EXPECT_EQ(sim.CurrentGroupName, "Cows");
    EXPECT_EQ(box("txtAge").text(), QStringLiteral("52.00 months"));
}

TEST_F(GroupsFrameTest, ATabChangeStoresTheTabNamedByGroupInputTabAndFillsTheNewOne)
{
    startWith();
    openGroups(0);
    typeInto(box("txtAge"), QStringLiteral("61.5"));
    group("Cows").WindSpeed = 3.5f; // what the Mgt/Environment tab will show
    tabs().setCurrentIndex(2);
    EXPECT_EQ(group("Cows").Age, 61.5f);
    EXPECT_EQ(sim.GroupInputTab, 2);
    EXPECT_EQ(box("txtWindSpeed").text(), QStringLiteral("3.5 kph"));
    EXPECT_EQ(window->locationText(), QStringLiteral("Cows - Management & Environment Inputs"));
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
    const TreeNode node = ProgramTree::NodeOf(window->Tree().currentItem());
    EXPECT_EQ(node.kind, TreeNodeKind::GroupTab);
    EXPECT_EQ(node.tab, 2);
    // The tree's tab nodes choose tabs the same way.
    typeInto(box("txtWindSpeed"), QStringLiteral("12"));
    window->dispatcher().TreeNodeClicked({TreeNodeKind::GroupTab, "Cows", 3});
    EXPECT_EQ(group("Cows").WindSpeed, 12);
    EXPECT_EQ(screen().currentTab(), 3);
}

TEST_F(GroupsFrameTest, LeavingTheScreenStoresAndTheNextVisitSetsItUpAgain)
{
    startWith();
    openGroups(1);
    typeInto(box("txtMilkProduction"), QStringLiteral("41.5"));
    window->ToolbarButtonClick("Feeds");
    EXPECT_EQ(group("Cows").MilkProduction, 41.5f);
    // Hidden, the screen stores nothing, whoever asks.
    box("txtMilkProduction").setText(QStringLiteral("10.0 kg/d"));
    screen().storeInputs();
    window->RetrieveCurrentInputs();
    EXPECT_EQ(group("Cows").MilkProduction, 41.5f);
    group("Cows").MilkProduction = 30;
    openGroups(1);
    EXPECT_EQ(box("txtMilkProduction").text(), QStringLiteral("30.0 kg/d"));
}

TEST_F(GroupsFrameTest, ADialogTakingTheActivationStoresAMessageBoxDoesNot)
{
    startWith();
    openGroups(0);
    typeInto(box("txtAge"), QStringLiteral("44"));
    AnswerModals({[](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); }});
    QMessageBox::information(window.get(), QStringLiteral("Note"), QStringLiteral("A message"));
    EXPECT_NE(group("Cows").Age, 44);
    ASSERT_TRUE(ShowActive(*window));
    AnswerModals({[](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); }});
    QDialog dialog(window.get());
    dialog.exec();
    EXPECT_EQ(group("Cows").Age, 44);
}

TEST_F(GroupsFrameTest, TheMainWindowsRequestsStoreTheShownTab)
{
    startWith();
    openGroups(0);
    typeInto(box("txtAge"), QStringLiteral("33"));
    window->RetrieveCurrentInputs(); // before a save, a report, Edit Inputs
    EXPECT_EQ(group("Cows").Age, 33);
    // A switch of units: stored under the old units, shown under the new.
    typeInto(box("txtBodyWeight"), QStringLiteral("600"));
    window->MoveTo("Units");
    EXPECT_EQ(group("Cows").SBW, 600);
    EXPECT_FALSE(sim.Metric);
    EXPECT_EQ(box("txtBodyWeight").text(), QStringLiteral("1323 lb"));
    EXPECT_EQ(box("txtBodyWeight").maxValue(), 3306.93f);
    EXPECT_EQ(box("txtMW").units(), QStringLiteral("lb"));
}

TEST_F(GroupsFrameTest, ADecimalCommaChangeSetsEveryBoxUpAgainAtTheNextActivation)
{
    startWith();
    openGroups(0);
    typeInto(box("txtAge"), QStringLiteral("7"));
    screen().activate(); // set up already: the typing stays
    EXPECT_EQ(box("txtAge").text(), QStringLiteral("7"));
    sim.EuropeSettings = 1;
    screen().activate();
    for (const InputBox& spec : InputBoxes())
        EXPECT_TRUE(box(spec.name).numberStyle().decimalComma) << spec.name;
    EXPECT_EQ(box("txtAge").text().toStdString(), FormatValue(group("Cows").Age, "0.00", sim.numberStyle()) + " months");
    EXPECT_NE(box("txtAge").text().indexOf(QLatin1Char(',')), -1);
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("8,000"));
    EXPECT_EQ(box("txtPredIntake").text(), QStringLiteral("21,500 kg/d"));
    // A typed decimal comma reads as the point.
    typeInto(box("txtAge"), QStringLiteral("12,5"));
    window->RetrieveCurrentInputs();
    EXPECT_EQ(group("Cows").Age, 12.5f);
}

TEST_F(GroupsFrameTest, LeastCostOptimizerStoresAndMovesOn)
{
    startWith();
    openGroups(3);
    tabs().setCurrentIndex(0);
    typeInto(box("txtAge"), QStringLiteral("49"));
    ration().optimizerButton().click();
    EXPECT_EQ(group("Cows").Age, 49);
    EXPECT_TRUE(sim.OnOptimizerScreen);
    EXPECT_FALSE(sim.OnGroupsScreen);
    EXPECT_TRUE(window->isButtonPressed("Optimizer"));
    EXPECT_FALSE(window->isButtonPressed("Groups"));
}

TEST_F(GroupsFrameTest, LeastCostOptimizerRefusedKeepsTheGroupsButtonPressed)
{
    startWith();
    openGroups(3);
    sim.OnMixFeedsScreen = true; // the dispatcher refuses every move
    ration().optimizerButton().click();
    sim.OnMixFeedsScreen = false;
    EXPECT_TRUE(sim.OnGroupsScreen);
    EXPECT_TRUE(wasShown(kMixFeedsLockText));
    EXPECT_TRUE(window->isButtonPressed("Groups"));
    EXPECT_FALSE(window->isButtonPressed("Optimizer"));
}

} // namespace
} // namespace zorv::testing
