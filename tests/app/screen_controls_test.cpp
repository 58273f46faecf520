// Every control of a screen with grids, clicked while a grid of the screen
// holds a value its check refuses, not yet ended with Enter. A control that
// leaves what the screen shows or stores it takes the typed value first:
// refused, the command does not run (what the screen shows, its lists,
// selectors and tabs stay as they were), the value stays open in its cell
// and the status bar says what did not happen. Put right, the same click
// takes the value, runs the command and clears the status bar. A control
// whose command leaves the typed value alone (Page Setup, an option) or
// drops it (Remove Feed, Delete Mix, Cancel) asks nothing of it.
//
// The controls are found by walking the screen: every button, list, combo
// and tab bar shown and enabled. Each must stand in the table of its
// screen, so a control added later is a failure until its line says what
// it does with a value being typed.
//
// The herd is the dairy sample (Lactating Cows current, the minerals mix
// "Minerals" of four feeds), with a second mix "Second" made for the Mix
// Feeds screen's mix list.
#include "app/dairy_herd_fixture.h"
#include "common/widget_test_support.h"
#include "core/mix_edits.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/feeds/mix_quantities_view.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/quick_reports.h"
#include "screens/groups/ration_sheet_view.h"
#include "screens/groups/ration_tab.h"
#include "screens/inputs/edit_inputs_view.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "screens/optimizer/iterative_grids_view.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_constraints_view.h"
#include "screens/optimizer/least_cost_ration_view.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "shell/command_kind.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zorv::testing::screen_controls {
namespace {

// What a control's command does with a value being typed.
enum class Kind {
    Confirms, // takes it first; refused, the command stops
    Stays,    // leaves it as it is (the cell stays open)
    Discards, // drops it with what it removes or cancels
};

class ScreenControls;

struct Control {
    const char* name; // the object name
    Kind kind;
    CommandKind stopped = CommandKind::Move; // what the status bar says when refused
    // Where the command shows nothing the test sees otherwise: a state it
    // changes, set up first (arm), and what it changes (probe).
    std::function<void(ScreenControls&)> arm = {};
    std::function<std::string(ScreenControls&)> probe = {};
};

// A screen with a grid: how to bring it up, the cell typed into, a text the
// grid refuses and one it takes, and every control the screen shows there.
struct Place {
    const char* name;
    std::function<void(ScreenControls&)> open;
    std::function<QWidget&(ScreenControls&)> root; // where the controls are
    std::function<Grid&(ScreenControls&)> grid;
    int row;
    int col;
    const char* refused;
    bool told;            // the grid says why with a message
    const char* accepted; // empty: the text the cell shows
    std::vector<Control> controls;
};

struct ControlCase {
    const Place* place;
    Control control;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.place->name << " " << c.control.name; }

bool InsideGrid(const QWidget* widget, const QWidget* root)
{
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != root; up = up->parentWidget())
        if (qobject_cast<const Grid*>(up) != nullptr)
            return true;
    return false;
}

// The controls of the screen shown: buttons, lists, combos and tab bars (a
// tab widget stands for its bar), shown and enabled, outside the grids.
std::vector<QWidget*> ControlsOf(QWidget& root)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || InsideGrid(widget, &root))
            continue;
        if (qobject_cast<QTabBar*>(widget->parentWidget()) != nullptr)
            continue; // the bar's own scroll buttons
        if (qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QListWidget*>(widget) != nullptr ||
            qobject_cast<QComboBox*>(widget) != nullptr || qobject_cast<QTabWidget*>(widget) != nullptr)
            found.push_back(widget);
    }
    return found;
}

std::string Described(const QWidget* widget)
{
    std::string text = widget->metaObject()->className();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += " \"" + button->text().toStdString() + "\"";
    return text;
}

class ScreenControls : public DairyHerdTest {
  public:
    using ShellTest::sim;
    using ShellTest::window;

    ScreenControls()
    {
        factories.feedLibraryBrowser = [this](ShellContext&, ShellServices&, const FeedImportTarget&, QWidget*) {
            ++browsed;
        };
        factories.reportHeadersAndFooters = [](ShellContext&, ShellServices&, QWidget*) {};
    }

    void moveTo(const char* screen)
    {
        window->MoveTo(screen);
        QTest::qWait(10);
    }
    FeedsScreen& feeds() const { return static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)); }
    MixFeedsScreen& mixes() const { return static_cast<MixFeedsScreen&>(window->MixFeedsScreen()); }
    GroupsScreen& groups() const { return static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups)); }
    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    QDialog& editInputs() const { return *window->editInputsWindow(); }

    // The Feeds screen on the second feed, so that it moves either way.
    void openFeeds()
    {
        moveTo("Feeds");
        feeds().setCreateFeedHandler([this] { ++created; });
        QListWidget& list = feeds().feedsList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QTest::qWait(10);
    }

    bool keyboardIn(const Grid& grid) const
    {
        return QTest::qWaitFor(
            [&grid] {
                const QWidget* focus = QApplication::focusWidget();
                return focus != nullptr && grid.isAncestorOf(focus);
            },
            kLastGuardMs);
    }

    // Everything a command shows or asks: the screen, the object it shows,
    // its lists, selectors, tabs, boxes and options, and the windows over it.
    // A window the command closed (Return) shows nothing.
    std::string shown(const QPointer<QWidget>& root) const
    {
        std::string text = "screen " + window->locationText().toStdString() + "; feed " + sim.CurrentFeedName +
                           "; group " + sim.CurrentGroupName + "; mix " + sim.CurrentMixName + "; tab " +
                           std::to_string(sim.GroupInputTab) + (sim.OnMixFeedsScreen ? "; mixing" : "") +
                           (window->editInputsWindow() != nullptr && window->editInputsWindow()->isVisible()
                                ? "; all inputs"
                                : "");
        if (sim.OnGroupsScreen && groups().quickReports().previewShown())
            text += "; quick report";
        if (root == nullptr)
            return text + "; closed";
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisible() || InsideGrid(widget, root))
                continue;
            const std::string name = widget->objectName().toStdString();
            if (const auto* list = qobject_cast<QListWidget*>(widget)) {
                text += "; " + name + " row " + std::to_string(list->currentRow()) + ":";
                for (int row = 0; row < list->count(); ++row)
                    text += " " + list->item(row)->text().toStdString();
            } else if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
                text += "; " + name + " " + combo->currentText().toStdString() + " of " +
                        std::to_string(combo->count());
            } else if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                text += "; " + name + " tab " + std::to_string(tabs->currentIndex());
            } else if (const auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
                text += "; " + name + (button->isChecked() ? " on" : " off");
            } else if (const auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->objectName().isEmpty()) {
                text += "; " + name + " " + edit->text().toStdString();
            }
        }
        return text;
    }

    // What the command asked or opened since the last clear.
    int asked() const
    {
        return static_cast<int>(dialogs.asked.size()) + browsed + created + printDialogs.printAsked +
               printDialogs.pageSetupAsked;
    }
    void clearAsked()
    {
        dialogs.asked.clear();
        browsed = created = 0;
        printDialogs.printAsked = printDialogs.pageSetupAsked = 0;
    }
    int messagesAsked() const { return static_cast<int>(dialogs.messages().size()); }

    // The user's click on the control: a button's, another entry of a list,
    // a combo or a tab bar.
    static void activate(QWidget& control)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
            ASSERT_GE(list->count(), 2) << control.objectName().toStdString();
            QListWidgetItem* other = list->item((list->currentRow() + 1) % list->count());
            list->scrollToItem(other);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(other).center());
        } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            ASSERT_GE(combo->count(), 2) << control.objectName().toStdString();
            ChooseNextEntry(*combo);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
            const int other = NextShownTab(*tabs);
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
        }
        QTest::qWait(10);
    }

    AnimalGroupClass& lactating() const { return *sim.AnimalGroupsCollection.at("Lactating Cows"); }

    int browsed = 0;
    int created = 0;
};

// Run Computations: the model's results for the quantity typed.
const Control kRunComputations{"cmdCompute", Kind::Confirms, CommandKind::Move, {}, [](ScreenControls& t) {
                                   return std::to_string(t.lactating().MEAllowableMilk);
                               }};
// Reset of the intake scalar, from 110 %.
const Control kResetScalar{"cmdResetScalar", Kind::Confirms, CommandKind::Move,
                           [](ScreenControls& t) { t.lactating().IntakeScalar = 1.1f; },
                           [](ScreenControls& t) { return std::to_string(t.lactating().IntakeScalar); }};
// Reset of the least-cost ration: its limits as they were set up.
const Control kLeastCostReset{
    "cmdLPReset", Kind::Confirms, CommandKind::Move,
    [](ScreenControls& t) { t.optimizer().leastCost().rationGrid().setText(1, kMinColumn, QStringLiteral("7")); },
    [](ScreenControls& t) {
        const Grid& grid = t.optimizer().leastCost().rationGrid();
        return (grid.text(1, kMinColumn) + QLatin1Char('/') + grid.text(1, kMaxColumn)).toStdString();
    }};
// Reset of the grid search's feeds: their ranges as they were set up.
const Control kIterativeReset{
    "cmdReset", Kind::Confirms, CommandKind::Move,
    [](ScreenControls& t) { t.optimizer().iterative().feedsGrid().setText(1, kRangeMinColumn, QStringLiteral("7")); },
    [](ScreenControls& t) {
        const Grid& grid = t.optimizer().iterative().feedsGrid();
        return (grid.text(1, kRangeMinColumn) + QLatin1Char('/') + grid.text(1, kRangeMaxColumn)).toStdString();
    }};
// The grid search with a constraint chosen: it refuses feeds without a step.
const Control kIterativeRun{"cmdOptimize", Kind::Confirms, CommandKind::Move, [](ScreenControls& t) {
                                IterativeTab& tab = t.optimizer().iterative();
                                QListWidgetItem* first = tab.constraintsList().item(0);
                                tab.constraintsList().setCurrentItem(first);
                                tab.DropOnConstraintsGrid(
                                    DragLabel{QString::fromLatin1(kFromConstraintsList), first->text()});
                            }};

class ScreenControlsTest : public ScreenControls, public ::testing::WithParamInterface<ControlCase> {};
class EveryControlTest : public ScreenControls, public ::testing::WithParamInterface<const Place*> {};

constexpr Kind Confirms = Kind::Confirms;
constexpr Kind Stays = Kind::Stays;
constexpr Kind Discards = Kind::Discards;

const Place kFeeds{
    "Feeds",
    [](ScreenControls& t) { t.openFeeds(); },
    [](ScreenControls& t) -> QWidget& { return t.feeds(); },
    [](ScreenControls& t) -> Grid& { return t.feeds().componentsGrid(); },
    kCostRow,
    1,
    "abc",
    false,
    "250",
    {
        {"lstFeeds", Confirms},
        {"cmdMoveUp", Confirms},
        {"cmdMoveDown", Confirms},
        {"cmdAddFeed", Confirms},
        {"cmdRemoveFeed", Discards},
        {"cmdCreateFeed", Confirms},
        {"cmdLoadFeedsCollection", Confirms, CommandKind::Load},
        {"cmdSaveFeedsCollection", Confirms, CommandKind::Save},
        {"cmdGoToMixes", Confirms},
        {"cmdDefaultBV", Confirms},
        {"cmdSaveFeed", Confirms, CommandKind::Save},
        {"cmdRemoveFromLibrary", Discards},
    },
};

const Place kMixFeeds{
    "MixFeeds",
    [](ScreenControls& t) {
        AddNewMix(t.sim, "Second");
        t.openFeeds();
        t.feeds().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes"))->click();
        QTest::qWait(10);
        QListWidget& list = t.mixes().mixFeedsList();
        list.setCurrentRow(1); // a feed that moves either way
    },
    [](ScreenControls& t) -> QWidget& { return t.mixes(); },
    [](ScreenControls& t) -> Grid& { return t.mixes().quantitiesGrid(); },
    2,
    kMixDryMatterColumn,
    "-1",
    true,
    "",
    {
        {"cboMixName", Confirms},
        {"cmdCreateMix", Confirms},
        {"cmdLoadMix", Confirms},
        {"cmdRenameMix", Confirms},
        {"cmdSaveMix", Confirms},
        {"cmdDeleteMix", Discards},
        {"cmdPrintMixQtys", Confirms},
        {"lstMixFeeds", Stays},
        {"cmdMoveUp", Confirms},
        {"cmdMoveDown", Confirms},
        {"cmdAddFeed", Confirms},
        {"cmdRemoveFeed", Confirms},
        {"cmdReturn", Confirms},
    },
};

const Place kGroupsRation{
    "GroupsRation",
    [](ScreenControls& t) {
        t.sim.RunCompOnChange = false; // Run Computations shown
        t.moveTo("Groups");
        t.groups().selectTab(kGroupsRationTab);
        QTest::qWait(10);
    },
    [](ScreenControls& t) -> QWidget& { return t.groups(); },
    [](ScreenControls& t) -> Grid& { return t.groups().ration().grid(); },
    1,
    kRationQuantityColumn,
    "abc",
    true,
    "12",
    {
        {"cboAnimalGroup", Confirms},
        {"InputsTabs", Confirms},
        {"cmdCreateMix", Confirms},
        {"cmdDecomposeMix", Confirms},
        {"cmdMinVit", Confirms},
        kRunComputations,
        {"cboQuickPrint", Stays},
        {"cmdQuickView", Confirms},
        {"cmdQuickPrint", Confirms},
        {"cmdQuickPageSetup", Stays},
        {"cmdGoToLPOptimizer", Confirms},
        {"cmdEstIntake", Confirms},
        {"cmdResetIntake", Confirms},
        {"cboIntakeScalar", Confirms},
        kResetScalar,
    },
};

// The least-cost tab's controls, the same on either of its pages.
const std::vector<Control> kLeastCostControls = {
    {"OptTabs", Confirms},
    {"cboLPAnimalGroup", Confirms},
    {"LPTabs", Confirms},
    {"cmdLPOptimize", Confirms},
    kLeastCostReset,
    {"cmdEditRation", Confirms},
    {"optCurrentDMI", Stays},
    {"optPredictedDMI", Stays},
    {"optCurrentDiet", Stays},
    {"optStandardDiet", Stays},
    {"optSingleRun", Stays},
    {"optIterative", Stays},
    {"cboFeedVariation", Stays},
};

const Place kLeastCostRation{
    "LeastCostRation",
    [](ScreenControls& t) { t.moveTo("Optimizer"); },
    [](ScreenControls& t) -> QWidget& { return t.optimizer(); },
    [](ScreenControls& t) -> Grid& { return t.optimizer().leastCost().rationGrid(); },
    1,
    kMaxColumn,
    "abc",
    false,
    "40",
    kLeastCostControls,
};

// The lactating cows' MP upper factor: 50 lies below the lower factor.
const Place kLeastCostConstraints{
    "LeastCostConstraints",
    [](ScreenControls& t) {
        t.moveTo("Optimizer");
        t.optimizer().leastCost().findChild<QTabWidget*>(QStringLiteral("LPTabs"))->setCurrentIndex(1);
        QTest::qWait(10);
    },
    [](ScreenControls& t) -> QWidget& { return t.optimizer(); },
    [](ScreenControls& t) -> Grid& { return t.optimizer().leastCost().constraintsGrid(); },
    3,
    kUpperColumn,
    "50",
    true,
    "140",
    kLeastCostControls,
};

const Place kIterative{
    "Iterative",
    [](ScreenControls& t) {
        t.moveTo("Optimizer");
        t.optimizer().selectTab(kIterativePage);
        QTest::qWait(10);
    },
    [](ScreenControls& t) -> QWidget& { return t.optimizer(); },
    [](ScreenControls& t) -> Grid& { return t.optimizer().iterative().feedsGrid(); },
    1,
    kRangeMaxColumn,
    "-1",
    false,
    "40",
    {
        {"OptTabs", Confirms},
        {"cboAnimalGroup", Confirms},
        {"lstConstraints", Stays},
        kIterativeRun,
        kIterativeReset,
    },
};

// The Edit Inputs window beside the main window, whose Feeds screen holds
// "abc" in a cost: Return stores the window's edits and shows the main
// window's screen again.
const Place kEditInputs{
    "EditInputs",
    [](ScreenControls& t) {
        t.openFeeds();
        t.window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        QTest::qWait(10);
        ASSERT_NE(t.window->editInputsWindow(), nullptr);
        ASSERT_TRUE(ShowActive(*t.window));
    },
    [](ScreenControls& t) -> QWidget& { return t.editInputs(); },
    [](ScreenControls& t) -> Grid& { return t.feeds().componentsGrid(); },
    kCostRow,
    1,
    "abc",
    false,
    "250",
    {
        {"cboFontSize", Confirms},
        {"cmdReturn", Confirms},
        {"cmdCancel", Discards},
    },
};

const Place* const kPlaces[] = {&kFeeds,      &kMixFeeds,           &kGroupsRation,
                                &kLeastCostRation, &kLeastCostConstraints, &kIterative,
                                &kEditInputs};

// Every control found on the screen stands in its table, and every line of
// the table names a control found there.
TEST_P(EveryControlTest, StandsInTheTable)
{
    const Place& place = *GetParam();
    startOnDairyHerd();
    place.open(*this);
    std::set<std::string> listed;
    for (const Control& c : place.controls)
        listed.insert(c.name);
    std::set<std::string> found;
    for (QWidget* control : ControlsOf(place.root(*this))) {
        const std::string name = control->objectName().toStdString();
        found.insert(name);
        EXPECT_TRUE(listed.contains(name)) << Described(control) << " \"" << name << "\" on " << place.name
                                           << " is not in the table: say what it does with a value being typed";
    }
    for (const std::string& name : listed)
        EXPECT_TRUE(found.contains(name)) << name << " is not shown on " << place.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryControlTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<const Place*>& info) { return info.param->name; });

TEST_P(ScreenControlsTest, ARefusedValueStopsWhatLeavesOrStores)
{
    const Place& place = *GetParam().place;
    const Control& c = GetParam().control;
    startOnDairyHerd();
    place.open(*this);
    const QPointer<QWidget> root = &place.root(*this);
    QPointer<QWidget> control;
    for (QWidget* shownControl : ControlsOf(*root))
        if (shownControl->objectName() == QString::fromLatin1(c.name))
            control = shownControl;
    ASSERT_NE(control, nullptr) << c.name;
    if (c.arm)
        c.arm(*this);
    Grid& grid = place.grid(*this);
    const QString cellBefore = grid.text(place.row, place.col);
    const std::string before = shown(root);

    // Refused.
    grid.setFocus();
    grid.setCurrentCell(place.row, place.col);
    Type(QString::fromLatin1(place.refused));
    ASSERT_TRUE(grid.isEditing());
    window->SetStatusBar("", "");
    clearAsked();
    activate(*control);
    const std::string stopped = StoppedText(c.stopped);
    switch (c.kind) {
    case Kind::Confirms:
        EXPECT_TRUE(grid.isEditing());
        EXPECT_EQ(grid.editText(), QString::fromLatin1(place.refused));
        EXPECT_EQ(grid.text(place.row, place.col), cellBefore);
        EXPECT_TRUE(keyboardIn(grid));
        EXPECT_EQ(shown(root), before);
        EXPECT_EQ(window->statusText().toStdString(), stopped);
        // Nothing asked but the grid's own refusal.
        EXPECT_EQ(asked(), place.told ? 1 : 0);
        EXPECT_EQ(messagesAsked(), place.told ? 1 : 0);
        break;
    case Kind::Stays:
        EXPECT_TRUE(grid.isEditing());
        EXPECT_EQ(grid.editText(), QString::fromLatin1(place.refused));
        EXPECT_NE(window->statusText().toStdString(), stopped);
        return;
    case Kind::Discards:
        EXPECT_NE(window->statusText().toStdString(), stopped);
        EXPECT_TRUE(asked() > 0 || shown(root) != before) << "the command did not run";
        return;
    }

    // Put right: the click takes the value and runs the command.
    ASSERT_NE(control, nullptr) << "the window closed";
    ASSERT_TRUE(keyboardIn(grid));
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(place.accepted[0] != '\0' ? QString::fromLatin1(place.accepted) : cellBefore);
    clearAsked();
    const std::string probed = c.probe ? c.probe(*this) : std::string();
    activate(*control);
    EXPECT_FALSE(grid.isEditing() && grid.editText() != cellBefore) << "the value was not taken";
    EXPECT_NE(window->statusText().toStdString(), stopped);
    if (c.probe)
        EXPECT_NE(c.probe(*this), probed) << "the command did not run";
    else
        EXPECT_TRUE(asked() > 0 || shown(root) != before) << "the command did not run";
}

std::vector<ControlCase> ControlsOfEveryScreen()
{
    std::vector<ControlCase> cases;
    for (const Place* place : kPlaces)
        for (const Control& control : place->controls)
            cases.push_back({place, control});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenControlsTest, ::testing::ValuesIn(ControlsOfEveryScreen()),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.place->name) + "_" + info.param.control.name;
                         });

// A click as a hand makes it: the button is pressed, the program runs its
// events, and the button is released. The press takes the keyboard from the
// open cell; the button's command still runs and takes the value itself, so
// the click is not lost to the cell's own check, and a refusal is told
// once.
struct HeldClick {
    const char* name;
    const Place* place;
    const char* button;
    std::function<bool(ScreenControls&)> ran;
};

void PrintTo(const HeldClick& c, std::ostream* out) { *out << c.name; }

class HeldClickTest : public ScreenControls, public ::testing::WithParamInterface<HeldClick> {};

TEST_P(HeldClickTest, ReachesTheButtonsCommand)
{
    const HeldClick& c = GetParam();
    startOnDairyHerd();
    c.place->open(*this);
    auto* button = c.place->root(*this).findChild<QAbstractButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr);
    Grid& grid = c.place->grid(*this);
    const QString cellBefore = grid.text(c.place->row, c.place->col);
    const auto click = [this, button] {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::qWait(30);
        QTest::mouseRelease(button, Qt::LeftButton);
        QTest::qWait(30);
    };
    grid.setFocus();
    grid.setCurrentCell(c.place->row, c.place->col);
    Type(QString::fromLatin1(c.place->refused));
    clearAsked();
    click();
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), QString::fromLatin1(c.place->refused));
    EXPECT_EQ(window->statusText().toStdString(), StoppedText(CommandKind::Move));
    EXPECT_EQ(messagesAsked(), c.place->told ? 1 : 0);
    EXPECT_FALSE(c.ran(*this));

    ASSERT_TRUE(keyboardIn(grid));
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(c.place->accepted[0] != '\0' ? QString::fromLatin1(c.place->accepted) : cellBefore);
    click();
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
    EXPECT_TRUE(c.ran(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HeldClickTest,
    ::testing::Values(HeldClick{"AddFeeds", &kFeeds, "cmdAddFeed", [](ScreenControls& t) { return t.asked() > 0; }},
                      HeldClick{"ReturnToFeeds", &kMixFeeds, "cmdReturn",
                                [](ScreenControls& t) { return !t.sim.OnMixFeedsScreen; }},
                      HeldClick{"LeastCostOptimizer", &kGroupsRation, "cmdGoToLPOptimizer",
                                [](ScreenControls& t) { return t.sim.OnOptimizerScreen; }}),
    [](const ::testing::TestParamInfo<HeldClick>& info) { return info.param.name; });

// View, Optimizer and the four items of the Options menu move to their
// screen and choose a tab of it: a value refused on the Feeds screen keeps
// the user there, and the screen left behind keeps the tab it had.
struct TabItem {
    const char* action;
    ScreenKind screen;
    int tab;
    int tabBefore; // the tab the screen was left on
};

void PrintTo(const TabItem& item, std::ostream* out) { *out << item.action; }

class TabItemsTest : public ScreenControls, public ::testing::WithParamInterface<TabItem> {};

TEST_P(TabItemsTest, ChooseTheirTabOnlyOnceTheScreenIsShown)
{
    const TabItem& item = GetParam();
    startOnDairyHerd();
    moveTo(ScreenName(item.screen));
    window->ScreenOf(item.screen).selectTab(item.tabBefore);
    QTest::qWait(10);
    ASSERT_EQ(window->ScreenOf(item.screen).currentTab(), item.tabBefore);
    openFeeds();
    Grid& grid = feeds().componentsGrid();
    grid.setFocus();
    grid.setCurrentCell(kCostRow, 1);
    Type(QStringLiteral("abc"));

    window->action(QString::fromLatin1(item.action))->trigger();
    QTest::qWait(10);
    EXPECT_EQ(CurrentScreen(sim), ScreenKind::Feeds);
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), QStringLiteral("abc"));
    EXPECT_EQ(window->statusText().toStdString(), StoppedText(CommandKind::Move));
    EXPECT_EQ(window->ScreenOf(item.screen).currentTab(), item.tabBefore);

    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("250"));
    window->action(QString::fromLatin1(item.action))->trigger();
    QTest::qWait(10);
    EXPECT_EQ(CurrentScreen(sim), item.screen);
    EXPECT_EQ(window->ScreenOf(item.screen).currentTab(), item.tab);
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
}

INSTANTIATE_TEST_SUITE_P(Menus, TabItemsTest,
                         ::testing::Values(TabItem{"mnuLP", ScreenKind::Optimizer, kLeastCostPage, kIterativePage},
                                           TabItem{"mnuSummaryResultOptions", ScreenKind::Options, 0, 3},
                                           TabItem{"mnuReportOptions", ScreenKind::Options, 1, 3},
                                           TabItem{"mnuFeedLibraries", ScreenKind::Options, 2, 3},
                                           TabItem{"mnuMiscellaneousOptions", ScreenKind::Options, 3, 0}),
                         [](const ::testing::TestParamInfo<TabItem>& info) { return info.param.action; });

// The Edit Inputs window's font-size list with a count out of range (9000)
// typed in the window's own grid: the grid's refusal comes first, as for
// every other control, and the list's "Update Data" question is not asked;
// the list shows the size in force. Put right, the same choice asks its
// question and takes the size.
TEST_F(ScreenControls, TheFontSizeListRefusesBeforeItAsks)
{
    startOnDairyHerd();
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ShowActive(*edit));
    auto* sizes = edit->findChild<QComboBox*>(QStringLiteral("cboFontSize"));
    ASSERT_NE(sizes, nullptr);
    const QString sizeBefore = sizes->currentText();
    Grid& grid = edit->groupGrid();
    grid.setCurrentCell(1, inputs::kNumberInGroup);
    grid.setFocus();
    Type(QStringLiteral("9000"));
    ASSERT_TRUE(grid.isEditing());
    clearAsked();
    const int other = (sizes->currentIndex() + 1) % sizes->count();

    emit sizes->activated(other);
    QTest::qWait(10);
    std::vector<std::string> titles;
    for (const MessageRequest& m : dialogs.messages())
        titles.push_back(m.title);
    // The window's grid refuses without a message.
    EXPECT_TRUE(titles.empty()) << "asked \"" << titles.front() << "\" before the refusal";
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), QStringLiteral("9000"));
    EXPECT_EQ(sizes->currentText(), sizeBefore);

    ASSERT_TRUE(keyboardIn(grid));
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("133"));
    clearAsked();
    sizes->setCurrentIndex(other);
    emit sizes->activated(other);
    QTest::qWait(10);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, inputs::kFontSizeTitle);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(sizes->currentIndex(), other);
    EXPECT_EQ(sim.AnimalGroupsCollection.at("Lactating Cows")->NumberInGroup, 133);
}

} // namespace
} // namespace zorv::testing::screen_controls
