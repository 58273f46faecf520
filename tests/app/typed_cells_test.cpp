// A value typed into a grid cell of a main-window screen and not yet ended
// with Enter counts when the user leaves the screen by the tree, the toolbar,
// a menu, Load or Exit, or saves the simulation: the grid's own check ends
// the edit first. A value it
// accepts is in the cell, and where the screen stores its cells on leaving it
// is in the simulation before anything reads it; a value it refuses keeps
// the user on the screen with the cell open and the keyboard in it, and the
// way out does nothing more.
//
// The herd is the dairy sample (Lactating Cows current, the minerals mix
// "Minerals"); the grids are the Feeds screen's components, the Mix Feeds
// screen's quantities (its only way out of these is Exit: the tree, the
// toolbar and the menus are locked there), and the Optimizer screen's four.
#include "app/dairy_herd_fixture.h"
#include "common/screenshot.h"
#include "common/widget_test_support.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/feeds/mix_quantities_view.h"
#include "screens/optimizer/iterative_grids_view.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_constraints_view.h"
#include "screens/optimizer/least_cost_ration_view.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "shell/dispatcher.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"
#include "shell/simulation_files.h"
#include "shell/widget_twips.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

enum class WayOut { Tree, Toolbar, Menu, Load, Exit, Save };

const char* Name(WayOut way)
{
    switch (way) {
    case WayOut::Tree: return "Tree";
    case WayOut::Toolbar: return "Toolbar";
    case WayOut::Menu: return "Menu";
    case WayOut::Load: return "Load";
    case WayOut::Exit: return "Exit";
    case WayOut::Save: return "Save";
    }
    return "";
}

// What a value refused stops, as the status bar names it.
CommandKind Stopped(WayOut way)
{
    switch (way) {
    case WayOut::Load: return CommandKind::Load;
    case WayOut::Exit: return CommandKind::Close;
    case WayOut::Save: return CommandKind::Save;
    default: return CommandKind::Move;
    }
}

class TypedCells;

// A grid of a screen, a cell of it, a text its check refuses and one it
// accepts, with what the cell shows then and, where the screen stores the
// cell when it is left, what the simulation holds.
struct GridCase {
    const char* name;
    std::function<void(TypedCells&)> open; // brings the grid forward
    std::function<Grid&(TypedCells&)> grid;
    int row;
    int col;
    const char* refused;
    bool refusalTold; // the check says why (a message); some grids refuse without one
    const char* accepted;
    const char* shown; // the cell once the accepted text is in
    std::function<std::string(TypedCells&)> stored;
    const char* storedValue;
};

struct TypedCellCase {
    const GridCase* grid;
    WayOut way;
};

void PrintTo(const TypedCellCase& c, std::ostream* out) { *out << c.grid->name << " by " << Name(c.way); }

class TypedCells : public DairyHerdTest {
  public:
    using ShellTest::sim;

    void moveTo(const char* screen)
    {
        window->MoveTo(screen);
        QTest::qWait(10);
    }
    FeedsScreen& feeds() const { return static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)); }
    MixFeedsScreen& mixes() const { return static_cast<MixFeedsScreen&>(window->MixFeedsScreen()); }
    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    void showConstraintsPage()
    {
        auto* pages = optimizer().leastCost().findChild<QTabWidget*>(QStringLiteral("LPTabs"));
        ASSERT_NE(pages, nullptr);
        pages->setCurrentIndex(1);
        QTest::qWait(10);
    }
    AnimalGroupClass& lactating() const { return *sim.AnimalGroupsCollection.at("Lactating Cows"); }

    // The user's way out, meant for the Parameters screen where it names a
    // screen.
    void leave(WayOut way)
    {
        switch (way) {
        case WayOut::Tree: {
            ProgramTree& tree = window->Tree();
            QTreeWidgetItem* node = tree.find(TreeNodeKind::Parameters);
            ASSERT_NE(node, nullptr);
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
            break;
        }
        case WayOut::Toolbar: {
            auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar"));
            QTest::mouseClick(toolbar->widgetForAction(window->action(QStringLiteral("tbrParameters"))),
                              Qt::LeftButton);
            break;
        }
        case WayOut::Menu:
            window->action(QStringLiteral("mnuParameters"))->trigger();
            break;
        case WayOut::Load:
            window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
            break;
        case WayOut::Exit:
            exitRefused = !window->close();
            break;
        case WayOut::Save:
            window->action(QStringLiteral("mnuSave"))->trigger();
            break;
        }
        QTest::qWait(10);
    }
    // What the way out asked: the load's and the exit's questions and the
    // file dialog.
    std::vector<std::string> questionsAsked() const
    {
        std::vector<std::string> asked;
        for (const ScriptedDialogs::Asked& a : dialogs.asked) {
            if (a.kind == ScriptedDialogs::Asked::Kind::OpenFile)
                asked.push_back("open " + a.file.title);
            else if (a.kind == ScriptedDialogs::Asked::Kind::Message &&
                     a.message.buttons != MessageButtons::OK)
                asked.push_back(a.message.title);
        }
        return asked;
    }
    bool keyboardIn(const Grid& grid) const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && grid.isAncestorOf(focus);
    }

    QByteArray fileBytes() const { return FileContents(herdFile.toStdString()); }

    bool exitRefused = false;
};

class TypedCellsTest : public TypedCells, public ::testing::WithParamInterface<TypedCellCase> {};

const GridCase kFeedComponents{
    "FeedComponents",
    [](TypedCells& t) { t.moveTo("Feeds"); },
    [](TypedCells& t) -> Grid& { return t.feeds().componentsGrid(); },
    kCostRow,
    1,
    "abc",
    false,
    "250",
    "250.00",
    [](TypedCells& t) {
        return std::to_string(t.sim.FeedsCollection.at(t.sim.CurrentFeedName)->Cost);
    },
    "250.000000",
};

const GridCase kMixQuantities{
    "MixQuantities",
    [](TypedCells& t) {
        t.moveTo("Feeds");
        t.feeds().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes"))->click();
        QTest::qWait(10);
    },
    [](TypedCells& t) -> Grid& { return t.mixes().quantitiesGrid(); },
    2,
    kMixDryMatterColumn,
    "-1",
    true,
    "1",
    "1.0000",
    {},
    "",
};

const GridCase kLeastCostRation{
    "LeastCostRation",
    [](TypedCells& t) { t.moveTo("Optimizer"); },
    [](TypedCells& t) -> Grid& { return t.optimizer().leastCost().rationGrid(); },
    1,
    kMaxColumn,
    "abc",
    false,
    "40",
    "40.00",
    {},
    "",
};

// The case: the lactating cows' MP upper factor, 110 % in the
// sample, typed 140 without Enter. 50 lies below the lower factor (100 %)
// and is refused with the grid's message.
const GridCase kLeastCostConstraints{
    "LeastCostConstraints",
    [](TypedCells& t) {
        t.moveTo("Optimizer");
        t.showConstraintsPage();
    },
    [](TypedCells& t) -> Grid& { return t.optimizer().leastCost().constraintsGrid(); },
    3,
    kUpperColumn,
    "50",
    true,
    "140",
    "140%",
    [](TypedCells& t) { return std::to_string(t.lactating().Up_MP); },
    "1.400000",
};

const GridCase kIterativeFeeds{
    "IterativeFeeds",
    [](TypedCells& t) {
        t.moveTo("Optimizer");
        t.optimizer().selectTab(kIterativePage);
        QTest::qWait(10);
    },
    [](TypedCells& t) -> Grid& { return t.optimizer().iterative().feedsGrid(); },
    1,
    kRangeMaxColumn,
    "-1",
    false,
    "40",
    "40",
    {},
    "",
};

const GridCase kIterativeConstraints{
    "IterativeConstraints",
    [](TypedCells& t) {
        t.moveTo("Optimizer");
        t.optimizer().selectTab(kIterativePage);
        QTest::qWait(10);
        IterativeTab& tab = t.optimizer().iterative();
        QListWidgetItem* first = tab.constraintsList().item(0);
        tab.constraintsList().setCurrentItem(first);
        tab.DropOnConstraintsGrid(DragLabel{QString::fromLatin1(kFromConstraintsList), first->text()});
    },
    [](TypedCells& t) -> Grid& { return t.optimizer().iterative().constraintsGrid(); },
    1,
    kConstraintMaxColumn,
    "abc",
    false,
    "9999",
    "9999",
    {},
    "",
};

TEST_P(TypedCellsTest, AnAcceptedValueCountsARefusedOneKeepsTheUserInTheCell)
{
    const GridCase& c = *GetParam().grid;
    const WayOut way = GetParam().way;
    startOnDairyHerd();
    c.open(*this);
    Grid& grid = c.grid(*this);
    const std::optional<ScreenKind> screen = CurrentScreen(sim);
    const QString before = grid.text(c.row, c.col);
    const QByteArray fileBefore = fileBytes();
    dialogs.asked.clear();

    // Refused: the user stays, the cell open with the keyboard in it.
    grid.setFocus();
    grid.setCurrentCell(c.row, c.col);
    Type(QString::fromLatin1(c.refused));
    ASSERT_TRUE(grid.isEditing());
    leave(way);
    EXPECT_EQ(CurrentScreen(sim), screen);
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), QString::fromLatin1(c.refused));
    EXPECT_EQ(grid.text(c.row, c.col), before);
    EXPECT_TRUE(keyboardIn(grid));
    EXPECT_EQ(dialogs.messages().size(), c.refusalTold ? 1u : 0u);
    EXPECT_EQ(questionsAsked(), std::vector<std::string>{});
    // Told or not by the grid, the status bar says what did not happen.
    EXPECT_EQ(window->statusText().toStdString(), StoppedText(Stopped(way)));
    if (way == WayOut::Exit) {
        EXPECT_TRUE(exitRefused);
    }
    EXPECT_EQ(fileBytes(), fileBefore); // nothing saved
    if (way == WayOut::Toolbar || way == WayOut::Menu) {
        EXPECT_TRUE(window->isButtonPressed(ScreenName(*screen)));
        EXPECT_FALSE(window->isButtonPressed("Parameters"));
    }
    if (way == WayOut::Tree && sim.OnFeedsScreen) {
        ASSERT_NE(window->Tree().currentItem(), nullptr);
        EXPECT_EQ(window->Tree().currentItem()->text(0).toStdString(), sim.CurrentFeedName);
    } else if (way == WayOut::Tree) {
        EXPECT_EQ(window->Tree().currentItem(), window->Tree().topLevelItem(0)); // the Optimizer's node
    }
    if (c.name == std::string("LeastCostConstraints") && way == WayOut::Toolbar)
        SaveScreenshot(*window, QStringLiteral("typed_cell_refused_on_leaving.png"));

    // Accepted: in the cell, stored where the screen stores, and the way out
    // goes on (a question of Load and Exit answered Cancel).
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::Cancel);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QString::fromLatin1(c.accepted));
    leave(way);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.text(c.row, c.col).toStdString(), c.shown);
    if (c.stored) {
        EXPECT_EQ(c.stored(*this), c.storedValue);
    }
    switch (way) {
    case WayOut::Tree:
    case WayOut::Toolbar:
    case WayOut::Menu:
        EXPECT_EQ(CurrentScreen(sim), ScreenKind::Parameters);
        EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
        break;
    case WayOut::Load:
        // A value the screen stores is a change the load asks about;
        // otherwise the load goes on to its file dialog.
        EXPECT_EQ(questionsAsked(), std::vector<std::string>{c.stored ? std::string(kSaveBeforeLoadingTitle)
                                                                       : std::string("open Load Simulation")});
        break;
    case WayOut::Exit:
        EXPECT_TRUE(exitRefused);
        EXPECT_EQ(questionsAsked().size(), 1u);
        break;
    case WayOut::Save:
        // Saved with the value: the file reads back as the simulation now is.
        EXPECT_EQ(CurrentScreen(sim), screen);
        if (c.stored) {
            EXPECT_NE(fileBytes(), fileBefore);
            EXPECT_EQ(fileBytes(), QByteArray::fromStdString(SimulationFileBytes(sim).value_or(std::string())));
        }
        break;
    }
}

// Every grid by every way out, but the Mix Feeds screen's quantities by
// Exit alone (the tree, the toolbar and the menus are locked there).
std::vector<TypedCellCase> GridsAndWaysOut()
{
    std::vector<TypedCellCase> cases;
    for (const GridCase* grid : {&kFeedComponents, &kMixQuantities, &kLeastCostRation, &kLeastCostConstraints,
                                 &kIterativeFeeds, &kIterativeConstraints})
        for (const WayOut way :
             {WayOut::Tree, WayOut::Toolbar, WayOut::Menu, WayOut::Load, WayOut::Exit, WayOut::Save})
            if (grid != &kMixQuantities || way == WayOut::Exit)
                cases.push_back({grid, way});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(GridsAndWaysOut, TypedCellsTest, ::testing::ValuesIn(GridsAndWaysOut()),
                         [](const ::testing::TestParamInfo<TypedCellCase>& info) {
                             return std::string(info.param.grid->name) + "By" + Name(info.param.way);
                         });

// The steps: back on the constraints page after the Parameters
// button, the cell typed without Enter reads what was typed.
TEST_F(TypedCells, TheFactorTypedBeforeTheToolbarIsThereOnTheWayBack)
{
    startOnDairyHerd();
    kLeastCostConstraints.open(*this);
    Grid& grid = optimizer().leastCost().constraintsGrid();
    ASSERT_EQ(grid.text(3, kUpperColumn), QStringLiteral("110%"));
    grid.setFocus();
    grid.setCurrentCell(3, kUpperColumn);
    Type(QStringLiteral("140"));
    leave(WayOut::Toolbar);
    ASSERT_EQ(CurrentScreen(sim), ScreenKind::Parameters);
    kLeastCostConstraints.open(*this);
    EXPECT_EQ(grid.text(3, kUpperColumn), QStringLiteral("140%"));
}

// The steps on the feedlot sample: the steers' MP lower factor
// typed "abc" without Enter, which the constraints grid refuses without a
// word; then Ctrl+S, Ctrl+L and closing the window. None goes on, the file
// stays as it was, nothing is asked, and the status bar says each time what
// did not happen and what to do. Esc then ends the entry, and the status
// bar is reset by the next command.
TEST_F(TypedCells, ACommandStoppedByASilentRefusalSaysSoOnTheStatusBar)
{
    startOnSample("Feedlot.zsim");
    sim.CurrentGroupName = "Steers";
    kLeastCostConstraints.open(*this);
    Grid& grid = optimizer().leastCost().constraintsGrid();
    const QString lower = grid.text(3, kLowerColumn);
    grid.setFocus();
    grid.setCurrentCell(3, kLowerColumn);
    Type(QStringLiteral("abc"));
    const QByteArray before = fileBytes();
    dialogs.asked.clear();

    const struct {
        std::function<void()> command;
        CommandKind stopped;
    } commands[] = {
        {[&] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }, CommandKind::Save},
        {[&] { QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); }, CommandKind::Load},
        {[&] { EXPECT_FALSE(window->close()); }, CommandKind::Close},
    };
    // The window at the size of a first start (14000 x 10500 twips): the
    // status bar shows the whole sentence.
    window->resize(TwipsSize(14000, 10500, window.get()));
    auto* status = window->findChild<QLabel*>(QStringLiteral("Status"));
    ASSERT_NE(status, nullptr);
    for (const auto& c : commands) {
        window->SetStatusBar("", "");
        c.command();
        QTest::qWait(10);
        EXPECT_EQ(window->statusText().toStdString(), StoppedText(c.stopped));
        EXPECT_GE(status->contentsRect().width(), status->fontMetrics().horizontalAdvance(status->text()))
            << "the status bar cuts off " << status->text().toStdString();
        EXPECT_TRUE(grid.isEditing());
        EXPECT_EQ(grid.editText(), QStringLiteral("abc"));
        EXPECT_TRUE(keyboardIn(grid));
    }
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.size() << " questions or messages";
    EXPECT_EQ(fileBytes(), before);
    SaveScreenshot(*window, QStringLiteral("silent_refusal_not_closed.png"));

    Press(Qt::Key_Escape);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.text(3, kLowerColumn), lower);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(10);
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
}

// View, All Inputs shows every group's data: a factor being typed is in the
// group first, or, refused, keeps the window from opening.
TEST_F(TypedCells, AllInputsTakesTheTypedFactorFirst)
{
    startOnDairyHerd();
    kLeastCostConstraints.open(*this);
    Grid& grid = optimizer().leastCost().constraintsGrid();
    grid.setFocus();
    grid.setCurrentCell(3, kUpperColumn);
    Type(QStringLiteral("50"));
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    EXPECT_EQ(window->editInputsWindow(), nullptr);
    EXPECT_TRUE(grid.isEditing());
    EXPECT_TRUE(keyboardIn(grid));

    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("140"));
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    ASSERT_NE(window->editInputsWindow(), nullptr);
    EXPECT_EQ(lactating().Up_MP, 1.4f);
    EXPECT_EQ(grid.text(3, kUpperColumn), QStringLiteral("140%"));
    window->editInputsWindow()->close();
}

} // namespace
} // namespace zorv::testing
