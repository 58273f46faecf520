// Every command that waits for the user, its box held open: a message, an
// input box, a file or print dialog, a dialog or browser of the program's
// own. A command may have changed the simulation half-way before it asks
// (Create Min/Vit takes the group's supplement out before it asks for its
// amount); what the program keeps meanwhile is the simulation as it was
// right before the click, with what was typed and the Edit Inputs window's
// edits not yet stored:
// - the copy kept as the work changes, when the keeper fires at the box, is
//   that simulation, and the copy kept before the click never goes;
// - a session manager's save of the session writes it as the default
//   simulation;
// - an end at the box writes it into the herd's file (auto-save is on, as a
//   first start sets it);
// and once the box is answered (as closing it answers) and the last
// command has closed, the copy is brought up to date with no input after it.
//
// The controls are found by walking the windows: every control the binder
// bound (a button, a list, a combo, a tab bar, a menu item or toolbar
// button) shown and enabled on each screen, each tab of it, the menus and
// the Edit Inputs window, each used in a program of its own. The commands
// started outside the binder have cases of their own below.
//
// Before the click the program holds the dairy sample (120 lactating cows on
// disk) with the lactating cows' supplement made (Create Min/Vit, 0.25 kg),
// their count 133 stored and both kept in a copy, and
// the heifers' count 150 typed in the Edit Inputs window with Enter, the
// window left open beside the main window.
#include "app/command_control_walk.h"
#include "app/dairy_herd_fixture.h"
#include "app/edit_inputs_typing.h"
#include "common/last_guard.h"
#include "common/widget_test_support.h"
#include "core/data_file_names.h"
#include "core/feed_library_entry.h"
#include "core/simulation_copy.h"
#include "core/simulation_file.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/ration_tab.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "shell/command_binder.h"
#include "shell/file_commands.h"
#include "shell/kept_work.h"
#include "shell/main_window.h"
#include "shell/pending_edits.h"
#include "shell/simulation_files.h"
#include "shell/work_keeper.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorv::testing::command_boxes {
namespace {

using namespace std::chrono_literals;
using namespace command_walk;

const char* const kLactating = "Lactating Cows";
const char* const kHeifers = "Heifers";
constexpr int kLactatingRow = 1;

// A simulation file's bytes as the simulation they hold, whatever their
// name line (the third) says: the default simulation file names itself.
std::string Content(std::string bytes)
{
    std::size_t at = 0;
    for (int line = 0; line < 2 && at != std::string::npos; ++line)
        at = bytes.find("\r\n", at == 0 ? 0 : at + 2);
    if (at == std::string::npos)
        return bytes;
    const std::size_t end = bytes.find("\r\n", at + 2);
    return bytes.replace(at + 2, end - at - 2, "");
}
std::string Content(const Simulation& sim)
{
    return Content(SimulationFileBytes(sim).value_or("(no file can hold it)"));
}
std::string ContentOf(const std::string& file)
{
    const QByteArray bytes = FileContents(file);
    return bytes.isEmpty() ? "(no file)" : Content(bytes.toStdString());
}

// Two simulations the same, or where they first differ: the line number and
// the lines around it.
::testing::AssertionResult SameSimulation(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const QList<QByteArray> a = QByteArray::fromStdString(actual).split('\n');
    const QList<QByteArray> e = QByteArray::fromStdString(expected).split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < e.size() && a[line] == e[line])
        ++line;
    std::string around;
    for (qsizetype l = std::max<qsizetype>(0, line - 3); l <= line; ++l)
        around += "\n  " + (l < a.size() ? a[l].trimmed().toStdString() : "(end)") + "  |  " +
                  (l < e.size() ? e[l].trimmed().toStdString() : "(end)");
    return ::testing::AssertionFailure() << "line " << line + 1 << " differs (kept | expected):" << around;
}

// Whether a top window is a dialog a command waits on.
bool WaitedOn(const QWidget& window)
{
    return qobject_cast<const QDialog*>(&window) != nullptr && window.isModal();
}

// Tells of each dialog of the program's own that a command waits on, once
// it is up and its event loop turns.
class DialogWatch : public QObject {
  public:
    explicit DialogWatch(std::function<void(QDialog&)> shown) : shown_(std::move(shown))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DialogWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() && WaitedOn(*widget)) {
            QPointer<QDialog> dialog = static_cast<QDialog*>(widget);
            QTimer::singleShot(0, this, [this, dialog] {
                if (dialog != nullptr && dialog->isVisible())
                    shown_(*dialog);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(QDialog&)> shown_;
};

class Program;

// Where the controls are walked: a screen, one of its tabs, the menus and
// toolbar, the Edit Inputs window; intoDialog is what the user does in the
// first dialog a control opens, before its controls are used there.
struct Place {
    const char* name;
    std::function<void(Program&)> show;
    std::function<void(Program&, QDialog&)> intoDialog = nullptr;
};

void PrintTo(const Place* place, std::ostream* out)
{
    *out << place->name;
}

// One program of the user's, prepared as said above.
class Program : public DairyHerdTest {
  public:
    using ShellTest::dialogs;
    using ShellTest::sim;
    using ShellTest::window;

    void TestBody() override {}

    void prepare()
    {
        // The built-in libraries, so that the commands that browse them
        // find them.
        const std::filesystem::path libraries = FeedLibrariesFolder(sim.DocumentsFolder);
        std::filesystem::create_directories(libraries);
        for (const FeedLibraryEntry& entry : BuiltInFeedLibraries(libraries.string(), sim.BuiltInLibraryPassword))
            std::filesystem::copy_file(std::filesystem::path(ZORV_BUILT_IN_LIBRARY_DIR) / entry.FileName,
                                       libraries / entry.FileName);
        ASSERT_NO_FATAL_FAILURE(startOnDairyHerd());
        ASSERT_TRUE(sim.AutoSaveOnExit);
        window->keeper().setPause(20ms);
        ASSERT_NO_FATAL_FAILURE(supplementMade());
        dialogs.answerAsClosing = true;
        ASSERT_NO_FATAL_FAILURE(lactatingStored());
        ASSERT_TRUE(keptUpToDate()) << "the supplement and the 133 were not kept";
        ASSERT_TRUE(keptCopy().has_value());
        ASSERT_NO_FATAL_FAILURE(heifersTyped());
        herdBefore = ContentOf(herdFile.toStdString());
        defaultBefore = defaultSimulation();
    }

    // The lactating cows' supplement made on their Ration tab: 0.25 kg of
    // "Lactating Cows Min/Vit" (a second Create Min/Vit takes it out of the
    // ration before it asks for the amount).
    void supplementMade()
    {
        window->MoveTo("Groups");
        dynamic_cast<Screen&>(*window->shownScreen()).selectTab(kGroupsRationTab);
        QTest::qWait(0);
        dialogs.answerInput("0.25");
        window->shownScreen()->findChild<QPushButton*>(QStringLiteral("cmdMinVit"))->click();
        ASSERT_TRUE(dialogs.allAnswersUsed());
        ASSERT_TRUE(sim.FeedsCollection.contains("Lactating Cows Min/Vit"));
        window->MoveTo("Parameters");
        QTest::qWait(0);
        dialogs.asked.clear();
    }
    // The lactating cows' count typed 133 in the Edit Inputs window and
    // stored with its Return.
    void lactatingStored()
    {
        EditInputsWindow* edit = ShownEditInputs(*window);
        ASSERT_NE(edit, nullptr);
        TypeIntoCell(edit->groupGrid(), kLactatingRow, inputs::kNumberInGroup, "133");
        edit->returnButton().click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->editInputsWindow() == nullptr; }, kLastGuardMs));
        window->hide();
        ASSERT_TRUE(ShowActive(*window));
        ASSERT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
    }
    // The heifers' count typed 150 with Enter, the window left open.
    void heifersTyped()
    {
        EditInputsWindow* edit = ShownEditInputs(*window);
        ASSERT_NE(edit, nullptr);
        const int heifers = GroupRow(edit->groupGrid(), kHeifers);
        ASSERT_GT(heifers, 0);
        TypeIntoCell(edit->groupGrid(), heifers, inputs::kNumberInGroup, "150");
        ASSERT_NE(sim.AnimalGroupsCollection.at(kHeifers)->NumberInGroup, 150);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::string defaultSimulation() const
    {
        return ContentOf(DefaultSimulationFilePath(sim.AppDataFolder).string());
    }

    // The controls of the place shown: what the binder bound there, shown
    // and enabled; a grid's own commands (its lists, a label dropped on it)
    // and the drop targets are not clicked.
    std::vector<QObject*> controls(const Place& place)
    {
        std::vector<QObject*> found;
        if (std::string(place.name) == "ToolbarInputs")
            return {window->action(QStringLiteral("tbrInputs"))};
        if (std::string(place.name) == "Menus") {
            for (QAction* action : window->findChildren<QAction*>()) {
                if (WindowOf(action) == window.get() && !action->isSeparator() && action->menu() == nullptr &&
                    !action->associatedObjects().isEmpty() && action->isEnabled() && action->isVisible() &&
                    IsBound(*action))
                    found.push_back(action);
            }
            return found;
        }
        return controlsOf(std::string(place.name) == "EditInputs" ? *window->editInputsWindow()
                          : sim.OnMixFeedsScreen                 ? window->MixFeedsScreen()
                                                                 : *window->shownScreen());
    }
    static std::vector<QObject*> controlsOf(QWidget& root)
    {
        std::vector<QObject*> found;
        const QWidget& top = *root.window();
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            if (!IsBound(*widget) || !widget->isVisible() || !widget->isEnabled() || PartOfAControl(*widget, top))
                continue;
            if (qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr ||
                qobject_cast<QListWidget*>(widget) != nullptr || qobject_cast<QTabWidget*>(widget) != nullptr)
                found.push_back(widget);
        }
        return found;
    }

    // The user's use of a control, as its signal comes (no key or click
    // that the keeper would see).
    static void use(QObject& control)
    {
        if (auto* action = qobject_cast<QAction*>(&control)) {
            action->trigger();
        } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            button->click();
        } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
            if (list->count() > 1)
                list->setCurrentRow((list->currentRow() + 1) % list->count());
        } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            if (combo->count() > 1)
                ChooseNextEntry(*combo);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
            tabs->setCurrentIndex(NextShownTab(*tabs));
        }
    }

    // What the use of a control met: the boxes, and the first dialog of the
    // program's own it opened, with that dialog's controls.
    struct Outcome {
        std::vector<std::string> boxes; // their titles, in order
        std::string dialog;             // the title of the first dialog opened
        std::size_t dialogControls = 0;
        std::string inDialog;           // the dialog's control used, with the boxes it opened
        std::size_t inDialogBoxes = 0;
        bool ended = false;
    };
    // How a control is used: with the end at the first box (else the
    // keeper and a session save at each), and where a dialog of the
    // program's own opens, the dialog's control used there (else the dialog
    // is closed at once); with both, the end comes at the first box that
    // control opens.
    struct Use {
        bool end = false;
        std::optional<std::size_t> inDialog;
    };

    // The simulation as it would be kept with no command open: memory, with
    // the Edit Inputs window's edits not yet stored.
    std::string withNoCommandOpen() const
    {
        std::unique_ptr<Simulation> now = CopyOfSimulation(sim);
        if (const auto* window = dynamic_cast<const PendingEdits*>(this->window->editInputsWindow()))
            window->writePendingEdits(*now);
        return Content(*now);
    }

    // Uses the control; at each box it opens, with the box still open,
    // fires the keeper and a session save (or the end), and checks what
    // they keep against the simulation as it was before the click (with
    // what the user typed in the dialog since). Once a control used in a
    // dialog has done its work, the dialog still open, what the dialog
    // stored is finished work and kept too, unless the command had changed
    // the simulation half-way before it opened the dialog.
    Outcome click(const std::function<void()>& use, const Use& how)
    {
        Outcome outcome;
        std::string before = Content(*window->keptWork().simulationToKeep());
        bool inDialog = false;
        const auto atTheBox = [&](const std::string& title, const std::string& expected) {
            outcome.boxes.push_back(title);
            if (inDialog)
                ++outcome.inDialogBoxes;
            if (outcome.ended || !window->keptWork().started())
                return;
            SCOPED_TRACE("with \"" + title + "\" open");
            if (how.end && (inDialog || !how.inDialog)) {
                window->EndWithoutQuestions();
                outcome.ended = true;
                EXPECT_TRUE(SameSimulation(ContentOf(herdFile.toStdString()), expected))
                    << "the herd's file, auto-save on";
                EXPECT_TRUE(SameSimulation(defaultSimulation(), defaultBefore))
                    << "the default simulation, no file of this instance's";
                return;
            }
            window->keptWork().keep(KeptWork::Moment::AsItChanges);
            const std::optional<std::filesystem::path> copy = keptCopy();
            ASSERT_TRUE(copy.has_value()) << "the kept copy went";
            EXPECT_TRUE(SameSimulation(ContentOf(copy->string()), expected)) << "the keeper";
            window->SaveSession();
            EXPECT_TRUE(SameSimulation(ContentOf(keptCopy().value_or("").string()), expected)) << "a session save";
            EXPECT_TRUE(SameSimulation(defaultSimulation(), defaultBefore))
                << "a session save wrote the default simulation, no file of this instance's";
            EXPECT_TRUE(ContentOf(herdFile.toStdString()) == herdBefore) << "a session save wrote the herd's file";
            EXPECT_TRUE(keptCopy().has_value()) << "a session save removed the kept copy";
        };
        dialogs.whileOpen = [&](const ScriptedDialogs::Asked& asked) { atTheBox(asked.title(), before); };
        printDialogs.whileOpen = [&](const char* title) { atTheBox(title, before); };
        whileErrorShown = [&](const std::string& title) { atTheBox(title, before); };
        const DialogWatch watch([&](QDialog& dialog) {
            const QPointer<QDialog> open = &dialog;
            const bool first = outcome.dialog.empty() && !inDialog;
            if (first)
                outcome.dialog = dialog.windowTitle().toStdString();
            atTheBox(dialog.windowTitle().toStdString(), before);
            const bool halfWay = withNoCommandOpen() != before;
            if (first && open != nullptr && !outcome.ended && intoDialog) {
                intoDialog(dialog);
                before = Content(*window->keptWork().simulationToKeep());
            }
            if (first && open != nullptr && !outcome.ended) {
                // A first choice in each of its lists, as the user makes
                // before its buttons serve (the browser's Add).
                for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
                    if (list->isVisible() && list->count() > 0 && list->selectedItems().isEmpty())
                        list->item(0)->setSelected(true);
                }
                const std::vector<QObject*> controls = controlsOf(dialog);
                outcome.dialogControls = controls.size();
                if (how.inDialog && *how.inDialog < controls.size()) {
                    outcome.inDialog = NameOf(*controls[*how.inDialog]);
                    inDialog = true;
                    Program::use(*controls[*how.inDialog]);
                    QTest::qWait(0);
                    // The dialog still open, after what its control did
                    // (the browser's Add has imported its feeds, the Edit
                    // Inputs window has stored its edits).
                    if (open != nullptr && open->isVisible())
                        atTheBox(dialog.windowTitle().toStdString() + ", after " + outcome.inDialog,
                                 halfWay ? before : withNoCommandOpen());
                    inDialog = false;
                }
            }
            // Closed without the question its close may ask (the Edit
            // Inputs window asks whether to drop its edits), which no one
            // answers once the program has ended.
            if (open != nullptr && open->isVisible())
                open->done(QDialog::Rejected);
        });
        use();
        QTest::qWait(0);
        dialogs.whileOpen = nullptr;
        printDialogs.whileOpen = nullptr;
        whileErrorShown = nullptr;
        return outcome;
    }

    // Once the last command has closed, the copy comes up to date with no
    // input after it: it holds the simulation to keep, or is gone where
    // the herd's file holds that.
    bool keptUpToDate()
    {
        return QTest::qWaitFor(
            [this] {
                const std::unique_ptr<Simulation> now = window->keptWork().simulationToKeep();
                const std::optional<std::filesystem::path> copy = keptCopy();
                if (!window->files().DiffersFromSaved(SimulationFileBytes(*now)))
                    return !copy.has_value();
                return copy.has_value() && ContentOf(copy->string()) == Content(*now);
            },
            kLastGuardMs);
    }


    std::string herdBefore;
    std::string defaultBefore;
    std::function<void(QDialog&)> intoDialog;
};

void ShowScreen(Program& p, const char* screen, int tab = -1)
{
    p.window->MoveTo(screen);
    QTest::qWait(0);
    if (tab >= 0) {
        dynamic_cast<Screen&>(*p.window->shownScreen()).selectTab(tab);
        QTest::qWait(0);
    }
}

const Place kPlaces[] = {
    {"Parameters", [](Program& p) { ShowScreen(p, "Parameters"); }},
    {"Menus", [](Program& p) { ShowScreen(p, "Parameters"); }},
    {"Feeds", [](Program& p) { ShowScreen(p, "Feeds"); }},
    {"MixFeeds",
     [](Program& p) {
         ShowScreen(p, "Feeds");
         p.window->shownScreen()->findChild<QPushButton*>(QStringLiteral("cmdGoToMixes"))->click();
         QTest::qWait(0);
     }},
    {"GroupsDescription", [](Program& p) { ShowScreen(p, "Groups", 0); }},
    {"GroupsProduction", [](Program& p) { ShowScreen(p, "Groups", 1); }},
    {"GroupsManagement", [](Program& p) { ShowScreen(p, "Groups", 2); }},
    {"GroupsRation", [](Program& p) { ShowScreen(p, "Groups", 3); }},
    {"OptimizerLeastCost", [](Program& p) { ShowScreen(p, "Optimizer", 0); }},
    {"OptimizerGridSearch",
     [](Program& p) {
         p.sim.ShowIterativeOptimizer = true;
         ShowScreen(p, "Optimizer", 1);
     }},
    {"Reports", [](Program& p) { ShowScreen(p, "Reports"); }},
    {"OptionsSummaryResults", [](Program& p) { ShowScreen(p, "Options", 0); }},
    {"OptionsReports", [](Program& p) { ShowScreen(p, "Options", 1); }},
    {"OptionsFeedLibraries", [](Program& p) { ShowScreen(p, "Options", 2); }},
    {"OptionsMiscellaneous", [](Program& p) { ShowScreen(p, "Options", 3); }},
    {"EditInputs", [](Program& p) { ShowScreen(p, "Parameters"); }},
    // The toolbar's Edit Inputs, a modal window inside the toolbar's
    // command: the window open beside the main window closed first (its
    // Return stores the heifers' 150), 160 lactating cows typed in the
    // modal window, and its size list's "Update Data" answered OK, so that
    // the window stores them while it stays open.
    {"ToolbarInputs",
     [](Program& p) {
         ShowScreen(p, "Parameters");
         p.window->editInputsWindow()->findChild<QPushButton*>(QStringLiteral("cmdReturn"))->click();
         ASSERT_TRUE(QTest::qWaitFor([&p] { return p.window->editInputsWindow() == nullptr; }, kLastGuardMs));
         p.dialogs.answerMessage(Answer::OK);
     },
     [](Program&, QDialog& dialog) {
         auto& edit = dynamic_cast<EditInputsWindow&>(dialog);
         ASSERT_TRUE(ShowActive(edit));
         TypeIntoCell(edit.groupGrid(), kLactatingRow, inputs::kNumberInGroup, "160");
     }},
};

class CommandBoxesTest : public ::testing::TestWithParam<const Place*> {};

// One use of the place's control i, in a program of its own, as how says.
Program::Outcome UseOnce(const Place& place, std::size_t i, std::size_t& count, const Program::Use& how)
{
    auto program = std::make_unique<Program>();
    Program::Outcome outcome;
    [&] {
        ASSERT_NO_FATAL_FAILURE(program->prepare());
        place.show(*program);
        const std::vector<QObject*> controls = program->controls(place);
        if (count == 0)
            count = controls.size();
        ASSERT_EQ(controls.size(), count) << "the walk found other controls";
        ASSERT_LT(i, count);
        QObject& control = *controls[i];
        const std::string name = NameOf(control);
        if (place.intoDialog)
            program->intoDialog = [&place, &program](QDialog& dialog) { place.intoDialog(*program, dialog); };
        SCOPED_TRACE(std::string(place.name) + ": " + name + (how.end ? ", the end" : "") +
                     (how.inDialog ? ", the dialog's control " + std::to_string(*how.inDialog) : ""));
        outcome = program->click([&control] { Program::use(control); }, how);
        SCOPED_TRACE(outcome.inDialog);
        if (!how.end && !outcome.boxes.empty() && program->window->keptWork().started()) {
            EXPECT_TRUE(program->keptUpToDate()) << "the copy was not brought up to date";
        }
    }();
    return outcome;
}

TEST_P(CommandBoxesTest, WhileABoxIsOpenWhatIsKeptIsTheSimulationBeforeTheClick)
{
    const Place& place = *GetParam();
    std::size_t count = 0;
    std::size_t boxes = 0;
    for (std::size_t i = 0; i == 0 || i < count; ++i) {
        const Program::Outcome first = UseOnce(place, i, count, {});
        if (HasFatalFailure() || count == 0)
            return;
        if (first.boxes.empty())
            continue;
        ++boxes;
        UseOnce(place, i, count, {.end = true, .inDialog = std::nullopt});
        // A dialog made when it is needed: each of its controls, with the
        // dialog open, as the command waits on it.
        for (std::size_t j = 0; j < first.dialogControls; ++j) {
            const Program::Outcome inside = UseOnce(place, i, count, {.end = false, .inDialog = j});
            if (inside.inDialogBoxes > 0) {
                ++boxes;
                UseOnce(place, i, count, {.end = true, .inDialog = j});
            }
        }
    }
    EXPECT_GT(count, 0u) << "no control found";
    RecordProperty("controls", static_cast<int>(count));
    RecordProperty("boxes", static_cast<int>(boxes));
}

INSTANTIATE_TEST_SUITE_P(Places, CommandBoxesTest, ::testing::ValuesIn([] {
                             std::vector<const Place*> places;
                             for (const Place& place : kPlaces)
                                 places.push_back(&place);
                             return places;
                         }()),
                         [](const ::testing::TestParamInfo<const Place*>& info) { return info.param->name; });

// Return in the Ration tab's intake scalar box, a command started by a key
// in a text box, not through the binder: it scales the lactating cows'
// ration and runs the model, which cannot run on them (their body condition
// out of its tables) and says so. With its message open, what is kept is
// the ration before the Return.
TEST(CommandOutsideTheBinder, ReturnInTheIntakeScalarBox)
{
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end ? "the end" : "the keeper and a session save");
        auto program = std::make_unique<Program>();
        ASSERT_NO_FATAL_FAILURE(program->prepare());
        program->window->MoveTo("Groups");
        dynamic_cast<Screen&>(*program->window->shownScreen()).selectTab(kGroupsRationTab);
        QTest::qWait(0);
        AnimalGroupClass& cows = *program->sim.AnimalGroupsCollection.at(kLactating);
        cows.CS9 = 0;
        cows.CS5 = 0;
        QLineEdit& scalar = *program->window->shownScreen()
                                 ->findChild<QComboBox*>(QStringLiteral("cboIntakeScalar"))
                                 ->lineEdit();
        const float before = cows.QtyFed.at("Corn silage, typical");
        const Program::Outcome outcome = program->click(
            [&scalar] {
                scalar.setFocus();
                scalar.selectAll();
                Type(QStringLiteral("110"));
                Press(Qt::Key_Return);
            },
            {.end = end, .inDialog = std::nullopt});
        ASSERT_FALSE(outcome.boxes.empty()) << "the model's message did not come";
        EXPECT_NE(cows.QtyFed.at("Corn silage, typical"), before) << "the ration was not scaled";
    }
}

} // namespace
} // namespace zorv::testing::command_boxes
