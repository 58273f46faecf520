// The system ends the program in the middle of a command: before it, while
// one of its dialogs or messages stands open, or during its work. The end
// comes as the system sends it: SIGTERM or SIGHUP raised while the dialog is
// open, or a session manager's logout (its request to save the session, then
// the Quit its die message brings). A session manager's checkpoint (the
// request alone) ends nothing: the program goes on, and the open dialog
// answers as it would have. A dialog stands open as a real one does: a
// modal window is up and the event loop turns until the program ends, or the
// request has been handled, or three seconds have passed.
//
// Whatever the moment, the program ends while the dialog is open and asks
// nothing from the moment the end comes. What the files then hold is named
// for each moment, never read from memory at the end:
// - "before": the simulation as it was right before the command, while the
//   command is open (a question before it, a failed save, a file that cannot
//   be read, a run that found nothing, a search cancelled, long work, and
//   the messages that tell what it made: the ration found is kept once they
//   are answered);
// - "result": what the command made of it, once it is over, as memory held
//   it when the end came;
// - a count of lactating cows: the herd's file as it was on disk (120), or
//   another simulation (the file being loaded, the new simulation).
// What the user typed before the command and the command has not stored
// yet (the Edit Inputs window's edit left open beside the main window, a
// factor typed on the least-cost tab) is in "before" and "result" too: the
// end keeps it. In every simulation file written, each group's total intake
// is the sum of its ration. The settings name the file the user works on,
// and the recent files list the last one written, also where the end comes
// in a command's closing message.
// The herd's file gets the simulation only with auto-save on (it is) and
// never while a command changes the current file (the file Save As has
// saved away from, the file New saved the simulation into, the file being
// opened). A session manager's request writes the settings and, for
// changes the herd's file lacks, the kept copy with its record, never the
// herd's file; at a logout the die then writes what any end writes, the
// herd's file included. The default simulation file belongs to a simulation
// without a file of its own: no end of this program, on the herd, makes it. What a file holds is the whole
// simulation (every group, feed and mix), and the settings written say that
// auto-save is on.
//
// The herd is the dairy sample, auto-save on, with the Lactating Cows' count
// typed 133 in the Edit Inputs window and stored with its Return (120 on
// disk); where a row says so, the Heifers' count is then typed 150 in the
// window with Enter, the window left open. Twins is the sample with its dry
// cows named "Lactating Cows" too: loading it tells "Duplicate Animal Group
// Name". Bad.zsim is no simulation.
#include "app/dairy_herd_fixture.h"
#include "app/edit_inputs_typing.h"
#include "common/recording_main_window.h"
#include "common/shown_state.h"
#include "common/widget_test_support.h"
#include "core/animal_group_file.h"
#include "core/data_file_names.h"
#include "core/error_routine.h"
#include "core/line_reader.h"
#include "core/program_error.h"
#include "core/program_info.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "platform/lp/lp_solver.h"
#include "platform/numberbox/number_box.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/feeds/mix_quantities_view.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/ration_sheet_view.h"
#include "screens/groups/ration_tab.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_constraints_view.h"
#include "screens/optimizer/least_cost_ration_view.h"
#include "screens/optimizer/least_cost_run_texts_view.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "screens/reports/reports_screen.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/recent_files.h"
#include "shell/shell_context.h"
#include "shell/simulation_files.h"
#include "shell/system_end.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zorv::testing::system_end_commands {
namespace {

const char* const kLactating = "Lactating Cows";
const char* const kHeifers = "Heifers";
constexpr int kLactatingRow = 1;
// A dialog stands open until the end comes (this long at most, a last guard).
constexpr int kOpenMs = kLastGuardMs;

enum class End { Term, HangUp, Logout, Checkpoint };

class CommandEndTest;
using Step = std::function<void(CommandEndTest&)>;

struct Moment {
    const char* name;
    Step command;
    // The title of the dialog or message the end comes while; null: before
    // the command (or, with during, as its work begins).
    const char* at = nullptr;
    int occurrence = 1; // the dialog of that title the end comes in
    // The end comes during the command's work: at its first turn of events
    // after `at` has opened (and been answered at once), or after it began.
    bool during = false;
    // What the herd's file holds after the end: "before", "result" or a
    // count of lactating cows (see above).
    const char* herd = "before";
    // The command's other file and what it holds at the end: "absent", a
    // count, "unchanged", "(unreadable)".
    const char* otherFile = nullptr;
    const char* other = nullptr;
    // With during: the turn of events of the work the end comes at (at a
    // later turn the grid search has tried rations of its own).
    int turn = 1;
    // What the user typed that the command has not stored when it begins,
    // as the files must hold it (in "before" and "result").
    std::function<void(Simulation&)> typed = {};
    // The end comes once the command is over.
    bool after = false;
    // The file the settings name at the end, and the newest of the recent
    // files (file names), where the row checks them.
    const char* settings = nullptr;
    const char* recent = nullptr;
};

struct Case {
    Moment moment;
    End end;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.moment.name;
}

class CommandEndTest : public DairyHerdTest, public ::testing::WithParamInterface<Case> {
  public:
    using ShellTest::dialogs;
    using ShellTest::folder;
    using ShellTest::sim;
    using ShellTest::store;
    using ShellTest::window;

    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    std::string filePath(const char* name) const { return file(name).toStdString(); }

    // The dairy sample with its dry cows named "Lactating Cows" as well.
    void makeTwins()
    {
        QByteArray bytes = FileContents(herdFile.toStdString());
        const QByteArray dry = "\r\nDry Cows\r\n";
        ASSERT_EQ(bytes.count(dry), 1);
        bytes.replace(dry, "\r\nLactating Cows\r\n");
        QFile twins(file("Twins.zsim"));
        ASSERT_TRUE(twins.open(QIODevice::WriteOnly));
        twins.write(bytes);
    }
    void countTyped()
    {
        EditInputsWindow* edit = ShownEditInputs(*window);
        ASSERT_NE(edit, nullptr);
        TypeIntoCell(edit->groupGrid(), kLactatingRow, inputs::kNumberInGroup, "133");
        // Return stores the window's edits and closes it.
        click(*edit, "cmdReturn");
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->editInputsWindow() == nullptr; }, kLastGuardMs));
        // The offscreen platform leaves no window active once the window has
        // closed; a desktop gives the main window back its activation.
        window->hide();
        ASSERT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
        ASSERT_TRUE(ShowActive(*window));
    }
    // The Heifers' count typed 150 in the Edit Inputs window with Enter,
    // the window left open beside the main window, which has the front.
    void heifersTypedInTheWindow()
    {
        EditInputsWindow* edit = ShownEditInputs(*window);
        ASSERT_NE(edit, nullptr);
        Grid& groups = edit->groupGrid();
        const int heifers = GroupRow(groups, kHeifers);
        ASSERT_GT(heifers, 0);
        enter(groups, heifers, inputs::kNumberInGroup, "150");
        ASSERT_EQ(groups.text(heifers, inputs::kNumberInGroup), QStringLiteral("150"));
        ASSERT_NE(sim.AnimalGroupsCollection.at(kHeifers)->NumberInGroup, 150);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(5);
    }
    // The command is about to begin: the simulation as it stands, with what
    // the user typed that it has not stored, is what "before" names.
    void begins() { before = ThroughAFile(sim, filePath("before.zsim"), GetParam().moment.typed); }
    void trigger(const char* menuItem)
    {
        begins();
        window->action(QString::fromLatin1(menuItem))->trigger();
    }

    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    void toOptimizer(const std::string& group)
    {
        sim.CurrentGroupName = group;
        // Nothing to move for where the Optimizer is shown already.
        const std::string moved = window->MoveTo("Optimizer");
        ASSERT_TRUE(moved == "OK" || (moved.empty() && sim.OnOptimizerScreen)) << moved;
        QTest::qWait(10);
    }
    // Typed into a cell of a grid with Enter.
    static void enter(Grid& grid, int row, int col, const char* text) { TypeIntoCell(grid, row, col, text); }
    static void click(QWidget& screen, const char* name)
    {
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    void run(QWidget& tab, const char* name)
    {
        begins();
        click(tab, name);
    }
    // The grid search on the lactating cows under their milk yield, corn
    // silage (10 kg) stepped from min to max kg by step.
    void searchCornSilage(const char* min, const char* max, const char* step)
    {
        toOptimizer(kLactating);
        optimizer().selectTab(1);
        QTest::qWait(10);
        IterativeTab& tab = optimizer().iterative();
        const auto items = tab.constraintsList().findItems(QStringLiteral("Milk Yield"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        tab.constraintsList().setCurrentItem(items.front());
        tab.DropOnConstraintsGrid(
            DragLabel{QStringLiteral("Constraints List"), QStringLiteral("Milk Yield")});
        Grid& ranges = tab.feedsGrid();
        for (const auto& [col, text] : {std::pair{3, max}, std::pair{2, min}, std::pair{4, step}})
            enter(ranges, 1, col, text);
        ASSERT_EQ(ranges.text(1, 4).toStdString(), step);
        run(tab, "cmdOptimize");
    }
    // The model cannot run on the lactating cows (out of its tables).
    void lactatingCowsFail()
    {
        AnimalGroupClass& cows = *sim.AnimalGroupsCollection.at(kLactating);
        cows.CS9 = 0;
        cows.CS5 = 0;
    }

    // --- The end ---

    void SetUp() override
    {
        startOnDairyHerd();
        ASSERT_TRUE(sim.AutoSaveOnExit);
        makeTwins();
        countTyped();
        herdBefore = FileContents(herdFile.toStdString());
        twinsBefore = FileContents(filePath("Twins.zsim"));
        systemEnd = std::make_unique<SystemEnd>(*window);
        ended = std::make_unique<QSignalSpy>(window.get(), &MainWindow::mustEndNow);
        // What the program has written when it ends: main() ends the process there.
        connect = QObject::connect(window.get(), &MainWindow::mustEndNow, [this] { atTheEnd(); });
        dialogs.whileOpen = [this](const ScriptedDialogs::Asked& asked) { opened(asked.title()); };
        whileErrorShown = [this](const std::string& title) { opened(title); };
    }
    void TearDown() override
    {
        delete workWatch;
        dialogs.whileOpen = nullptr;
        whileErrorShown = nullptr;
        QObject::disconnect(connect);
    }


    std::string AskedTitles() const
    {
        std::string titles;
        for (const auto& asked : dialogs.asked)
            titles += "\"" + asked.title() + "\" ";
        return titles;
    }
    bool endsTheProgram() const { return GetParam().end != End::Checkpoint; }
    // The session manager's request to save the session: asks nothing and
    // ends nothing, whether the manager lets the program interact or not
    // (the program does not ask it; a real manager's requests of both kinds
    // are sent in system_end_session_test.cpp).
    void sessionRequest() { window->SaveSession(); }
    // A logout's die message: the application's Quit.
    static void quitComes()
    {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }
    // The program takes a signal at the next turn of events: here, at this
    // moment of the command, not at whichever later turn the work lets
    // events run (a search may be over by then, its ration found).
    static void signalHandled() { QCoreApplication::processEvents(); }
    void endComes()
    {
        // What the command has made of the simulation by now.
        result = ThroughAFile(sim, filePath("result.zsim"), GetParam().moment.typed);
        triggered = true;
        askedBefore = dialogs.asked.size();
        workingAtTheEnd = window->IsWorking();
        switch (GetParam().end) {
        case End::Term:
            std::raise(SIGTERM);
            signalHandled();
            break;
        case End::HangUp:
            std::raise(SIGHUP);
            signalHandled();
            break;
        case End::Logout:
            sessionRequest();
            afterTheRequest();
            quitComes();
            break;
        case End::Checkpoint: {
            const std::string memory = Held(sim);
            sessionRequest();
            afterTheRequest();
            memoryKept = Held(sim) == memory;
            break;
        }
        }
        handled = true;
    }
    // The end comes at the moment's turn of events while long work runs.
    void endDuringTheWork()
    {
        workWatch = new QTimer;
        workWatch->setInterval(0);
        QObject::connect(workWatch, &QTimer::timeout, [this, turns = 0]() mutable {
            if (!window->IsWorking() || ++turns < GetParam().moment.turn)
                return;
            workWatch->stop();
            endComes();
        });
        workWatch->start();
    }
    // A dialog stands open: a modal window is up and the events turn until
    // the program ends, or the request that ends nothing has been handled.
    bool standsOpen(const std::string& title, const Step& meanwhile)
    {
        QMessageBox box(QMessageBox::Information, QString::fromStdString(title), QStringLiteral("Open"),
                        QMessageBox::Ok, window.get());
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        if (meanwhile)
            meanwhile(*this);
        const bool endedNow = ended->count() > 0 || (endsTheProgram() && ended->wait(kOpenMs));
        if (!endsTheProgram())
            QTest::qWait(20);
        box.hide();
        return endedNow;
    }
    void opened(const std::string& title)
    {
        if (ended->count() > 0)
            return;
        const Moment& m = GetParam().moment;
        if (triggered) {
            // A dialog asked after the end came: it stays open as a real one would.
            if (!firstOpenAfterTheEnd && endsTheProgram()) {
                firstOpenAfterTheEnd = title;
                endedWhileOpen = standsOpen(title, {});
            }
            return;
        }
        if (m.at == nullptr || title != m.at || ++seen != m.occurrence)
            return;
        if (m.during) {
            QTimer::singleShot(0, window.get(), [this] { endComes(); });
            return;
        }
        firstOpenAfterTheEnd = title;
        endedWhileOpen = standsOpen(title, [](CommandEndTest& t) { t.endComes(); });
    }

    // Everything a simulation holds (every group, feed and mix, its
    // comments and switches: what a save writes of it, under no name), or
    // what it lacks.
    static std::string Held(const Simulation& s)
    {
        if (s.AnimalGroupsCollection.find(kLactating) == nullptr)
            return "(no lactating cows)";
        std::string bytes = SimulationFileBytes(s).value_or("(no save can write it)");
        // The third line is the name the file was saved under.
        const std::size_t first = bytes.find("\r\n");
        const std::size_t second = first == std::string::npos ? first : bytes.find("\r\n", first + 2);
        const std::size_t third = second == std::string::npos ? second : bytes.find("\r\n", second + 2);
        if (third != std::string::npos)
            bytes.erase(second + 2, third - second - 2);
        return bytes;
    }
    // Reads a simulation file: what it is instead of a simulation
    // ("absent", "(unreadable)"), or nothing.
    static std::string Read(Simulation& read, const std::string& path)
    {
        if (!QFile::exists(QString::fromStdString(path)))
            return "absent";
        return LoadSimulationFile(read, path).loaded ? std::string() : "(unreadable)";
    }
    static std::string HeldIn(const std::string& path)
    {
        Simulation read;
        const std::string fault = Read(read, path);
        return fault.empty() ? Held(read) : fault;
    }
    // The lactating cows' count in a file, or what the file lacks.
    static std::string CountIn(const std::string& path)
    {
        Simulation read;
        if (const std::string fault = Read(read, path); !fault.empty())
            return fault;
        const AnimalGroupPtr* cows = read.AnimalGroupsCollection.find(kLactating);
        return cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(no lactating cows)";
    }
    // The groups of a simulation file whose total intake is not the sum of
    // their ration.
    static std::string TotalsApartFromTheirRations(const std::string& path)
    {
        Simulation read;
        Read(read, path);
        std::string apart;
        for (const AnimalGroupPtr& group : read.AnimalGroupsCollection) {
            double sum = 0;
            for (const auto& entry : group->QtyFed.entries())
                sum += entry.value;
            if (std::abs(sum - group->TotalDMFed) > 0.001)
                apart += group->Name + ": total " + std::to_string(group->TotalDMFed) + ", ration " +
                         std::to_string(sum) + "; ";
        }
        return apart;
    }
    // What a file of the simulation holds, with what the user typed that
    // is not stored: its numbers are written to seven figures.
    static std::string ThroughAFile(const Simulation& s, const std::string& path,
                                    const std::function<void(Simulation&)>& typed = {})
    {
        if (!SaveSimulationFile(s, path).written())
            return "(not saved)";
        Simulation read;
        if (const std::string fault = Read(read, path); !fault.empty())
            return fault;
        if (typed)
            typed(read);
        return Held(read);
    }
    // The file the settings name, by its file name.
    std::string settingsFileName() const
    {
        Simulation read;
        try {
            LineReader in = LineReader::open(SettingsFilePath(sim.AppDataFolder), RegionalSettings{});
            ReadSettings(in, read);
        } catch (const ProgramError&) {
            return "(unreadable)";
        }
        return CurrentSimulationFilePath(read).filename().string();
    }
    // Whether a settings file has auto-save on: "True", "False", or what it
    // lacks.
    static std::string AutoSaveIn(const std::string& appDataFolder)
    {
        Simulation read;
        read.AppDataFolder = appDataFolder;
        ScriptedDialogs quiet;
        RecordingMainWindow window;
        if (!std::filesystem::exists(SettingsFilePath(appDataFolder)))
            return "absent";
        if (!LoadDefaultDataFile(read, quiet, window))
            return "(unreadable)";
        return read.AutoSaveOnExit ? "True" : "False";
    }
    bool recordKept() const
    {
        return store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings));
    }
    void afterTheRequest()
    {
        const std::string defaultFile = DefaultSimulationFilePath(sim.AppDataFolder).string();
        defaultSimulationAtTheRequest = HeldIn(defaultFile);
        herdAtTheRequest = FileContents(herdFile.toStdString());
        recordAtTheRequest = recordKept();
        askedAtTheRequest = dialogs.asked.size() - askedBefore;
        endedAtTheRequest = ended->count() > 0;
        settingsWritten = QFile::exists(QString::fromStdString(SettingsFilePath(sim.AppDataFolder).string()));
    }
    void atTheEnd()
    {
        herdTotals = TotalsApartFromTheirRations(herdFile.toStdString());
        defaultTotals = TotalsApartFromTheirRations(DefaultSimulationFilePath(sim.AppDataFolder).string());
        settingsName = settingsFileName();
        const std::vector<std::string> recentFiles = StoredRecentFiles(store);
        newestRecent =
            recentFiles.empty() ? std::string("(none)") : std::filesystem::path(recentFiles.front()).filename().string();
        herd = HeldIn(herdFile.toStdString());
        herdCount = CountIn(herdFile.toStdString());
        herdUnchanged = FileContents(herdFile.toStdString()) == herdBefore;
        defaultSimulation = HeldIn(DefaultSimulationFilePath(sim.AppDataFolder).string());
        settingsWritten = QFile::exists(QString::fromStdString(SettingsFilePath(sim.AppDataFolder).string()));
        recordAtTheEnd = recordKept();
        autoSaveInTheSettings = AutoSaveIn(sim.AppDataFolder);
        if (const char* name = GetParam().moment.otherFile) {
            other = std::string(name) == "Twins.zsim"
                        ? (FileContents(filePath(name)) == twinsBefore ? "unchanged" : "written")
                        : CountIn(filePath(name));
        }
    }
    // What a file named "before", "result" or a count holds.
    std::string expected(const char* named) const
    {
        const std::string name = named;
        if (name == "before")
            return before;
        if (name == "result")
            return result;
        return name;
    }
    // Whether a file is named whole ("before", "result", what it lacks),
    // or by its count alone.
    static bool named(const char* what)
    {
        const std::string name = what;
        return name == "before" || name == "result" || name.starts_with('(');
    }
    static std::string actual(const char* what, const std::string& whole, const std::string& count)
    {
        return named(what) ? whole : count;
    }

    QByteArray herdBefore;
    QByteArray twinsBefore;
    std::unique_ptr<SystemEnd> systemEnd;
    std::unique_ptr<QSignalSpy> ended;
    QMetaObject::Connection connect;
    QTimer* workWatch = nullptr;
    bool triggered = false;
    bool handled = false;
    std::size_t askedBefore = 0;
    bool workingAtTheEnd = false;
    int seen = 0;
    std::optional<std::string> firstOpenAfterTheEnd;
    bool endedWhileOpen = false;
    bool memoryKept = false;

    std::string before, result;
    std::string herd, herdCount, defaultSimulation, other;
    std::string herdTotals, defaultTotals, settingsName, newestRecent;
    bool herdUnchanged = false;
    bool settingsWritten = false;
    bool recordAtTheEnd = false;
    std::string autoSaveInTheSettings;
    std::string defaultSimulationAtTheRequest;
    QByteArray herdAtTheRequest;
    bool recordAtTheRequest = false;
    std::size_t askedAtTheRequest = 0;
    bool endedAtTheRequest = false;
};

// --- The commands ---

void SaveAsVariant(CommandEndTest& t)
{
    t.dialogs.answerSave(t.filePath("Variant"));
    t.trigger("mnuSaveAs");
}

// Save As onto a folder named Variant.zsim (replacing it answered Yes): the
// save fails, "Cannot Save File".
void SaveAsOntoAFolder(CommandEndTest& t)
{
    ASSERT_TRUE(QDir(t.folder.path()).mkdir(QStringLiteral("Variant.zsim")));
    t.dialogs.answerSave(t.filePath("Variant"));
    t.dialogs.answerMessage(Answer::Yes);
    t.trigger("mnuSaveAs");
}

// Save As into a folder that does not exist: "Path Not Found", whose
// Cancel gives up the save.
void SaveAsIntoAMissingFolder(CommandEndTest& t)
{
    t.dialogs.answerSave(t.filePath("missing/Variant"));
    t.dialogs.answerMessage(Answer::Cancel);
    t.trigger("mnuSaveAs");
}

// New, answered Yes: the simulation is saved as Kept, the new one as Fresh.
void NewSavingFirst(CommandEndTest& t)
{
    t.dialogs.answerMessage(Answer::Yes);
    t.dialogs.answerSave(t.filePath("Kept"));
    t.dialogs.answerSave(t.filePath("Fresh"));
    t.trigger("mnuNewSimulation");
}

// New, answered Yes, the simulation saved onto a folder named Kept.zsim:
// "Cannot Save File", and New goes no further.
void NewFailingToSave(CommandEndTest& t)
{
    ASSERT_TRUE(QDir(t.folder.path()).mkdir(QStringLiteral("Kept.zsim")));
    t.dialogs.answerMessage(Answer::Yes);
    t.dialogs.answerSave(t.filePath("Kept"));
    t.dialogs.answerMessage(Answer::Yes);
    t.trigger("mnuNewSimulation");
}

// Load of Twins, the changed simulation not saved first.
void LoadTwins(CommandEndTest& t)
{
    t.dialogs.answerMessage(Answer::No);
    t.dialogs.answerOpen(t.filePath("Twins.zsim"));
    t.trigger("mnuLoadSimulation");
}

// Load of a file that is no simulation: "Simulation Load Error", and the
// simulation in memory is kept.
void LoadBad(CommandEndTest& t)
{
    QFile bad(t.file("Bad.zsim"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a simulation\r\n");
    bad.close();
    t.dialogs.answerMessage(Answer::No);
    t.dialogs.answerOpen(t.filePath("Bad.zsim"));
    t.trigger("mnuLoadSimulation");
}

// Twins chosen from File > Recent files.
void RecentTwins(CommandEndTest& t)
{
    t.window->recentFiles().UpdateFileMenu(t.filePath("Twins.zsim"));
    const int index = 0;
    ASSERT_EQ(t.window->recentFiles().caption(index), t.filePath("Twins.zsim"));
    t.dialogs.answerMessage(Answer::No);
    t.begins();
    t.window->recentFiles().item(index)->trigger();
}

void RunLeastCost(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// The solver's rations hold 10 kg more corn grain (the fifth feed): the
// ration found has too much non-fibre carbohydrate for a lactating cow.
void RunLeastCostHighInNFC(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    t.optimizer().leastCost().setSolver([](const auto& m, const auto& c, const auto& r, const auto& k, auto u,
                                           std::string& first, std::string& second, std::vector<double>& x,
                                           double& objective, bool& success) {
        lp::Solve(m, c, r, k, u, first, second, x, objective, success);
        x.at(4) += 10;
    });
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// The solver finds no ration.
void RunLeastCostInfeasible(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    t.optimizer().leastCost().setSolver([](const auto&, const auto&, const auto&, const auto&, auto,
                                           std::string& first, std::string&, std::vector<double>&, double&,
                                           bool& success) {
        first = lp::kNoFeasibleSolution;
        success = false;
    });
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// Corn silage at 45 kg at least: the engine tries rations until it finds
// none, the last of them its trial.
void RunLeastCostWithCornSilageAtLeast45(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    Grid& ration = t.optimizer().leastCost().rationGrid();
    CommandEndTest::enter(ration, 1, kMinColumn, "45");
    ASSERT_EQ(ration.text(1, kMinColumn).toStdString(), "45.00");
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// The solver fails as a program error does: the error routine tells of it.
void RunLeastCostFailing(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    t.optimizer().leastCost().setSolver([](const auto&, const auto&, const auto&, const auto&, auto,
                                           std::string&, std::string&, std::vector<double>&, double&,
                                           bool&) { throw ProgramError(ErrorNumber::Overflow); });
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// Heifers from 1300 kg have no calcium absorption: the engine refuses them.
void RunLeastCostRefusedByTheEngine(CommandEndTest& t)
{
    AnimalGroupClass& heifers = *t.sim.AnimalGroupsCollection.at("Heifers");
    heifers.SBW = 1300;
    heifers.FBW = 1350;
    t.toOptimizer("Heifers");
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// Refused before the engine starts: the cows have no ration.
void RunLeastCostWithoutARation(CommandEndTest& t)
{
    for (float& q : t.sim.AnimalGroupsCollection.at(kLactating)->QtyFed)
        q = 0;
    t.toOptimizer(kLactating);
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}

// A few rations: asked, then found at once.
void ShortSearch(CommandEndTest& t)
{
    t.searchCornSilage("15", "17", "1");
}

// Some 10 000 rations: far longer than the end waits.
void LongSearch(CommandEndTest& t)
{
    t.searchCornSilage("1", "100", "0.01");
}

// The long search, cancelled with its Cancel as soon as it runs.
void CancelledSearch(CommandEndTest& t)
{
    auto* watch = new QTimer(t.window.get());
    watch->setInterval(0);
    QObject::connect(watch, &QTimer::timeout, [&t, watch] {
        if (!t.window->IsWorking())
            return;
        watch->stop();
        CommandEndTest::click(t.optimizer().iterative(), "cmdCancel");
    });
    watch->start();
    LongSearch(t);
}

// The Heifers' count typed 150 in the Edit Inputs window, left open, then
// the command.
Step WithTheWindowsEdit(Step command)
{
    return [command](CommandEndTest& t) {
        t.heifersTypedInTheWindow();
        command(t);
    };
}
void HeifersTyped(Simulation& s)
{
    s.AnimalGroupsCollection.at(kHeifers)->NumberInGroup = 150;
}

// The lactating cows' lower factor of ME typed 95 % on the least-cost tab
// with Enter: the run stores it into the group before the engine starts.
void RunLeastCostWithAFactorTyped(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    Grid& factors = t.optimizer().leastCost().constraintsGrid();
    CommandEndTest::enter(factors, 2, kLowerColumn, "95");
    ASSERT_EQ(factors.text(2, kLowerColumn).toStdString(), "95%");
    t.run(t.optimizer().leastCost(), "cmdLPOptimize");
}
void MELowerFactorTyped(Simulation& s)
{
    s.AnimalGroupsCollection.at(kLactating)->Low_ME = 0.95f;
}

// A ration found ("Optimizer Successful"), Reset, then corn silage at 45 kg
// at least: the engine finds none.
void RunLeastCostAfterReset(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    LeastCostTab& tab = t.optimizer().leastCost();
    CommandEndTest::click(tab, "cmdLPOptimize");
    ASSERT_TRUE(std::ranges::any_of(t.dialogs.asked, [](const ScriptedDialogs::Asked& asked) {
        return asked.message.title == kOptimizerSuccessfulTitle;
    }));
    CommandEndTest::click(tab, "cmdLPReset");
    RunLeastCostWithCornSilageAtLeast45(t);
}

// The short search with cool-season grass hay (not fed) stepped from 0 to
// 1 kg and without dry matter: every ration holding it fails in the model,
// which is told once the search has found its ration without it.
void ShortSearchFailingOnTheHay(CommandEndTest& t)
{
    t.sim.FeedsCollection.at("Cool season grass hay, mid-mtr")->DM = 0;
    t.toOptimizer(kLactating);
    t.optimizer().selectTab(1);
    QTest::qWait(10);
    Grid& ranges = t.optimizer().iterative().feedsGrid();
    int hay = -1;
    for (int row = 1; row < ranges.rows(); ++row) {
        if (ranges.text(row, 0) == QLatin1String("Cool season grass hay, mid-mtr"))
            hay = row;
    }
    ASSERT_GT(hay, 0);
    for (const auto& [col, text] : {std::pair{3, "1"}, std::pair{2, "0"}, std::pair{4, "1"}})
        CommandEndTest::enter(ranges, hay, col, text);
    ShortSearch(t);
    // The ration found, without the hay.
    const AnimalGroupClass& cows = *t.sim.AnimalGroupsCollection.at(kLactating);
    EXPECT_GE(cows.QtyFed.at("Corn silage, typical"), 15);
    EXPECT_EQ(cows.QtyFed.at("Cool season grass hay, mid-mtr"), 0);
}

// The short search finds its ration; Reset puts the ration of the tab's
// set-up back, and Save (Ctrl+S) writes it.
void ShortSearchResetAndSaved(CommandEndTest& t)
{
    ShortSearch(t);
    IterativeTab& tab = t.optimizer().iterative();
    ASSERT_EQ(t.dialogs.asked.back().message.title, "Begin Optimizer?");
    CommandEndTest::click(tab, "cmdReset");
    QTest::keyClick(t.window.get(), Qt::Key_S, Qt::ControlModifier);
}

void QuickReport(CommandEndTest& t)
{
    t.sim.GroupInputTab = kGroupsRationTab;
    t.sim.CurrentGroupName = kLactating;
    ASSERT_EQ(t.window->MoveTo("Groups"), "OK");
    auto& groups = static_cast<GroupsScreen&>(t.window->ScreenOf(ScreenKind::Groups));
    t.begins();
    groups.ration().quickViewButton().click();
}

void QuickReportOfAFailingGroup(CommandEndTest& t)
{
    t.sim.GroupInputTab = kGroupsRationTab;
    t.sim.CurrentGroupName = kLactating;
    ASSERT_EQ(t.window->MoveTo("Groups"), "OK");
    t.lactatingCowsFail();
    auto& groups = static_cast<GroupsScreen&>(t.window->ScreenOf(ScreenKind::Groups));
    t.begins();
    groups.ration().quickViewButton().click();
}

// The Reports screen's View Report of every group (the lactating cows'
// model run fails there when failing is set).
void ViewReport(CommandEndTest& t, bool failing)
{
    ASSERT_EQ(t.window->MoveTo("Reports"), "OK");
    auto& reports = static_cast<ReportsScreen&>(t.window->ScreenOf(ScreenKind::Reports));
    for (QListWidget* list : {reports.groupList(), reports.componentList()}) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(i < 2 ? Qt::Checked : Qt::Unchecked);
    }
    if (failing)
        t.lactatingCowsFail();
    t.begins();
    reports.button("cmdPrintPreview")->click();
}

const char* const kNewSimulation = "(no lactating cows)";

const Moment kMoments[] = {
    // Save As "Variant": its dialog, then "Simulation Data File Saved"; or
    // its failure.
    {.name = "SaveAsBefore",
     .command = SaveAsVariant,
     .otherFile = "Variant.zsim",
     .other = "absent",
     .settings = "Dairy Herd.zsim",
     .recent = "Dairy Herd.zsim"},
    {"SaveAsInItsDialog", SaveAsVariant, "Save Simulation", 1, false, "before", "Variant.zsim",
     "absent"},
    {.name = "SaveAsInSaved",
     .command = SaveAsVariant,
     .at = kSimulationSavedTitle,
     .herd = "120",
     .otherFile = "Variant.zsim",
     .other = "133",
     .settings = "Variant.zsim",
     .recent = "Variant.zsim"},
    {"SaveAsInCannotSaveFile", SaveAsOntoAFolder, kCannotSaveTitle, 1, false, "before",
     "Variant.zsim", "(unreadable)"},
    {"SaveAsInPathNotFound", SaveAsIntoAMissingFolder, kSavePathNotFoundTitle, 1, false, "before"},
    // New, Yes: the question, the dialog for the simulation, "Simulation
    // Saved", the dialog for the new one; or the save's failure.
    {"NewInTheQuestion", NewSavingFirst, kNewSimulationTitle, 1, false, "before", "Kept.zsim",
     "absent"},
    {"NewInTheFirstDialog", NewSavingFirst, "Save Simulation", 1, false, "before", "Kept.zsim",
     "absent"},
    {.name = "NewInSimulationSaved",
     .command = NewSavingFirst,
     .at = kCurrentSavedTitle,
     .herd = "120",
     .otherFile = "Kept.zsim",
     .other = "133",
     .settings = "Kept.zsim"},
    {"NewInTheSecondDialog", NewSavingFirst, "Save Simulation", 2, false, "120", "Kept.zsim",
     "133"},
    {"NewInCannotSaveFile", NewFailingToSave, kCannotSaveTitle, 1, false, "before", "Kept.zsim",
     "(unreadable)"},
    // Load, not saving first: the question, the Open dialog, the reading,
    // "Duplicate Animal Group Name"; or a file that cannot be read.
    {"LoadInTheQuestion", LoadTwins, kSaveBeforeLoadingTitle, 1, false, "before", "Twins.zsim",
     "unchanged"},
    {"LoadInItsDialog", LoadTwins, "Load Simulation", 1, false, "120", "Twins.zsim", "unchanged"},
    {"LoadDuringItsWork", LoadTwins, "Load Simulation", 1, true, "120", "Twins.zsim", "unchanged"},
    {"LoadInDuplicateName", LoadTwins, kDuplicateGroupNameTitle, 1, false, "120", "Twins.zsim",
     "unchanged"},
    {"LoadInSimulationLoadError", LoadBad, kSimulationLoadErrorTitle, 1, false, "before"},
    {"RecentInTheQuestion", RecentTwins, kSaveBeforeLoadingTitle, 1, false, "before", "Twins.zsim",
     "unchanged"},
    {"RecentInDuplicateName", RecentTwins, kDuplicateGroupNameTitle, 1, false, "120", "Twins.zsim",
     "unchanged"},
    // The least-cost optimizer on the lactating cows.
    {"LeastCostBefore", RunLeastCost},
    {"LeastCostDuringItsWork", RunLeastCost, nullptr, 1, true},
    {"LeastCostInOptimizerSuccessful", RunLeastCost, kOptimizerSuccessfulTitle},
    {"LeastCostInTheNFCWarning", RunLeastCostHighInNFC, "Warning - Total NFC Too High"},
    {"LeastCostInNoFeasibleSolution", RunLeastCostInfeasible, "No Feasible Solution"},
    {"LeastCostInNoFeasibleSolutionAfterTrials", RunLeastCostWithCornSilageAtLeast45, "No Feasible Solution"},
    {"LeastCostInTheErrorRoutine", RunLeastCostFailing, kUnrecoverableErrorTitle},
    {"LeastCostInTheEnginesRefusal", RunLeastCostRefusedByTheEngine, kCannotRunOptimizerTitle},
    {"LeastCostInTheRefusalBefore", RunLeastCostWithoutARation, kCannotRunOptimizerTitle},
    {.name = "LeastCostDuringItsWorkWithTheWindowsEdit",
     .command = WithTheWindowsEdit(RunLeastCost),
     .during = true,
     .typed = HeifersTyped},
    {.name = "LeastCostDuringItsWorkWithAFactorTyped",
     .command = RunLeastCostWithAFactorTyped,
     .during = true,
     .typed = MELowerFactorTyped},
    // The ration the group had when the run began comes back, not the one
    // the run before Reset found.
    {"LeastCostInNoFeasibleSolutionAfterReset", RunLeastCostAfterReset, "No Feasible Solution"},
    // The grid search.
    {"GridSearchInBeginOptimizer", ShortSearch, "Begin Optimizer?"},
    {"GridSearchDuringItsWork", LongSearch, "Begin Optimizer?", 1, true},
    {"GridSearchWellIntoItsWork", LongSearch, "Begin Optimizer?", 1, true, "before", nullptr,
     nullptr, 3},
    {"GridSearchInOptimizerCancelled", CancelledSearch, kProgramTitle},
    {.name = "GridSearchInBeginOptimizerWithTheWindowsEdit",
     .command = WithTheWindowsEdit(ShortSearch),
     .at = "Begin Optimizer?",
     .typed = HeifersTyped},
    {.name = "GridSearchDuringItsWorkWithTheWindowsEdit",
     .command = WithTheWindowsEdit(LongSearch),
     .at = "Begin Optimizer?",
     .during = true,
     .typed = HeifersTyped},
    // The ration found is kept once the search's last message is answered.
    {.name = "GridSearchInTheModelsMessageAfterItFound",
     .command = ShortSearchFailingOnTheHay,
     .at = kUnrecoverableErrorTitle},
    {.name = "GridSearchResetThenSaved",
     .command = ShortSearchResetAndSaved,
     .herd = "result",
     .after = true},
    // Reports.
    {"QuickReportDuringItsWork", QuickReport, nullptr, 1, true},
    {"QuickReportInTheModelsMessage", QuickReportOfAFailingGroup, kUnrecoverableErrorTitle},
    {"ReportDuringItsWork", [](CommandEndTest& t) { ViewReport(t, false); }, nullptr, 1, true},
    {"ReportInTheModelsMessage", [](CommandEndTest& t) { ViewReport(t, true); }, kUnrecoverableErrorTitle},
    {.name = "ReportDuringItsWorkWithTheWindowsEdit",
     .command = WithTheWindowsEdit([](CommandEndTest& t) { ViewReport(t, false); }),
     .during = true,
     .typed = HeifersTyped},
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Moment& m : kMoments) {
        cases.push_back({m, End::Term});
        cases.push_back({m, End::HangUp});
        // The session manager's request before a command is tested with
        // the program's other ends (system_end_test.cpp), and after one
        // there.
        if (m.at != nullptr || m.during) {
            cases.push_back({m, End::Logout});
            cases.push_back({m, End::Checkpoint});
        }
    }
    return cases;
}

TEST_P(CommandEndTest, TheProgramEndsAtOnceWithoutAQuestion)
{
    const Moment& m = GetParam().moment;
    const End end = GetParam().end;
    bool commandDone = false;
    if (m.after) {
        m.command(*this);
        commandDone = true;
        endComes();
    } else if (m.at == nullptr && !m.during) {
        begins();
        endComes();
    } else {
        if (m.at == nullptr)
            endDuringTheWork();
        m.command(*this);
        commandDone = true;
    }
    ASSERT_TRUE(triggered) << "the command never reached the moment; asked: " << AskedTitles();
    if (endsTheProgram() && ended->count() == 0)
        ended->wait(kOpenMs);

    if (!endsTheProgram()) {
        // A checkpoint: the program runs on, the dialog answered as before.
        EXPECT_TRUE(handled);
        EXPECT_FALSE(endedAtTheRequest) << "the program ended at the request";
        EXPECT_EQ(ended->count(), 0) << "the program ended";
        EXPECT_TRUE(memoryKept) << "the request changed the simulation in memory";
        EXPECT_EQ(askedAtTheRequest, 0u) << "asked at the request";
        EXPECT_TRUE(dialogs.unanswered.empty()) << "the program stopped asking";
        EXPECT_TRUE(commandDone || (m.at == nullptr && !m.during));
        EXPECT_TRUE(settingsWritten);
        EXPECT_EQ(defaultSimulationAtTheRequest, "absent") << "the request wrote the default simulation";
        EXPECT_TRUE(herdAtTheRequest == herdBefore) << "the request wrote the herd's file";
        EXPECT_EQ(recordAtTheRequest, std::string(m.herd) != "120") << "the resume record";
        return;
    }
    ASSERT_GE(ended->count(), 1) << "the program did not end";
    if (firstOpenAfterTheEnd) {
        EXPECT_TRUE(endedWhileOpen) << "the program did not end while \"" << *firstOpenAfterTheEnd
                                    << "\" was open";
    }
    EXPECT_EQ(dialogs.asked.size(), askedBefore)
        << "asked after the end came: " << dialogs.asked.back().title();
    if (m.during && m.at == nullptr) {
        EXPECT_TRUE(workingAtTheEnd);
    }
    EXPECT_TRUE(settingsWritten);
    EXPECT_EQ(defaultSimulation, "absent") << "the end wrote the default simulation";
    if (end == End::Logout) {
        // The request kept the work as a checkpoint does; the die then
        // writes what any end writes.
        EXPECT_EQ(defaultSimulationAtTheRequest, "absent") << "the request wrote the default simulation";
        EXPECT_TRUE(herdAtTheRequest == herdBefore) << "the request wrote the herd's file";
        EXPECT_EQ(recordAtTheRequest, std::string(m.herd) != "120") << "the kept copy's record";
    }
    EXPECT_EQ(actual(m.herd, herd, herdCount), expected(m.herd));
    EXPECT_FALSE(recordAtTheEnd) << "auto-save is on";
    EXPECT_EQ(autoSaveInTheSettings, "True") << "the settings written";
    if (m.otherFile != nullptr) {
        EXPECT_EQ(other, m.other) << m.otherFile;
    }
    EXPECT_EQ(herdTotals, "") << "the herd's file";
    EXPECT_EQ(defaultTotals, "") << "the default simulation";
    if (m.settings != nullptr) {
        EXPECT_EQ(settingsName, m.settings) << "the file the settings name";
    }
    if (m.recent != nullptr) {
        EXPECT_EQ(newestRecent, m.recent) << "the newest recent file";
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    const std::string name = info.param.moment.name;
    switch (info.param.end) {
    case End::Term:
        return name + "Term";
    case End::HangUp:
        return name + "HangUp";
    case End::Logout:
        return name + "Logout";
    case End::Checkpoint:
        break;
    }
    return name + "Checkpoint";
}

INSTANTIATE_TEST_SUITE_P(Moments, CommandEndTest, ::testing::ValuesIn(Cases()), CaseName);


// --- A session save while a value is being typed ---
//
// The user types into a cell or a box and has not ended the entry (no Enter,
// the keyboard still there) when the session manager saves the session. The
// save keeps the value as Enter would take it, and changes nothing the user
// sees: every screen and window shows what it showed (the entry open with
// its text, the figures computed from what was stored, every mark), and
// memory is as it was. Then Esc gives back the value stored and Save writes
// that; or Save, with the entry still open, writes what the save kept.
namespace typed_at_a_checkpoint {

class TypedAtACheckpoint;

struct TypedCase {
    const char* name;
    // Brings the place forward and types there without ending the entry.
    std::function<void(TypedAtACheckpoint&)> type;
    // The grid typed into; null for a box, which Esc does not give back.
    std::function<Grid*(TypedAtACheckpoint&)> grid;
};

void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.name;
}

enum class Then { Escape, Save };

class TypedAtACheckpoint : public DairyHerdTest,
                           public ::testing::WithParamInterface<std::tuple<TypedCase, Then>> {
  public:
    using ShellTest::sim;
    using ShellTest::window;

    void moveTo(const char* screen)
    {
        const std::string moved = window->MoveTo(screen);
        ASSERT_TRUE(moved == "OK" || (moved.empty() && window->locationText().contains(QString::fromLatin1(screen))))
            << moved;
        QTest::qWait(10);
    }
    static void typeInto(Grid& grid, int row, int col, const char* text)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Type(QString::fromLatin1(text));
        ASSERT_TRUE(grid.isEditing());
    }
    static void typeInto(NumberBox& box, const char* text)
    {
        box.setFocus();
        box.selectAll();
        Type(QString::fromLatin1(text));
        ASSERT_TRUE(box.isModified());
    }
    GroupsScreen& groups() const { return static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups)); }
    void toTheRationTab()
    {
        sim.CurrentGroupName = kLactating;
        sim.GroupInputTab = kGroupsRationTab;
        moveTo("Groups");
    }
    FeedsScreen& feeds() const { return static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)); }
    MixFeedsScreen& mixes() const { return static_cast<MixFeedsScreen&>(window->MixFeedsScreen()); }
    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    EditInputsWindow* editInputs() const { return qobject_cast<EditInputsWindow*>(window->editInputsWindow()); }

    // What every window of the program shows.
    std::string shown() const
    {
        std::string state = ShownState(*window) + window->statusText().toStdString() + "\n";
        if (const EditInputsWindow* edit = editInputs())
            state += ShownState(*edit);
        return state;
    }
    // A simulation file's bytes without its name line.
    static QByteArray Contents(const QByteArray& bytes)
    {
        QList<QByteArray> lines = bytes.split('\n');
        if (lines.size() > 2)
            lines[2].clear();
        return lines.join('\n');
    }
    static QByteArray Contents(const std::string& path) { return Contents(FileContents(path)); }
    QByteArray memory() const { return Contents(QByteArray::fromStdString(*SimulationFileBytes(sim))); }
    // The lines where two files differ, for a failure's message.
    static std::string Differences(const QByteArray& a, const QByteArray& b)
    {
        const QList<QByteArray> x = a.split('\n');
        const QList<QByteArray> y = b.split('\n');
        std::string text;
        for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
            const QByteArray l = i < x.size() ? x[i].trimmed() : QByteArray("(none)");
            const QByteArray r = i < y.size() ? y[i].trimmed() : QByteArray("(none)");
            if (l != r)
                text += "line " + std::to_string(i + 1) + ": " + l.toStdString() + " / " + r.toStdString() + "\n";
        }
        return text;
    }
};

const TypedCase kTypedCases[] = {
    // Corn silage's kg/d, 10 in the sample, typed 12.
    {"RationQuantity",
     [](TypedAtACheckpoint& t) {
         t.toTheRationTab();
         TypedAtACheckpoint::typeInto(t.groups().ration().grid(), 1, kRationQuantityColumn, "12");
     },
     [](TypedAtACheckpoint& t) { return &t.groups().ration().grid(); }},
    // The Edit Inputs window opened from the View menu: Number In Group
    // typed 133.
    {"EditInputsCount",
     [](TypedAtACheckpoint& t) {
         t.window->action(QStringLiteral("mnuEditSimulation"))->trigger();
         ASSERT_NE(t.editInputs(), nullptr);
         ASSERT_TRUE(ShowActive(*t.editInputs()));
         TypedAtACheckpoint::typeInto(t.editInputs()->groupGrid(), kLactatingRow, inputs::kNumberInGroup, "133");
     },
     [](TypedAtACheckpoint& t) { return &t.editInputs()->groupGrid(); }},
    // The Feeds screen: the first feed's cost typed 99.
    {"FeedCost",
     [](TypedAtACheckpoint& t) {
         t.moveTo("Feeds");
         TypedAtACheckpoint::typeInto(t.feeds().componentsGrid(), kCostRow, 1, "99");
     },
     [](TypedAtACheckpoint& t) { return &t.feeds().componentsGrid(); }},
    // The Mix Feeds screen: the minerals mix's first feed typed 1.
    {"MixAmount",
     [](TypedAtACheckpoint& t) {
         t.moveTo("Feeds");
         t.feeds().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes"))->click();
         QTest::qWait(10);
         TypedAtACheckpoint::typeInto(t.mixes().quantitiesGrid(), 2, kMixDryMatterColumn, "1");
     },
     [](TypedAtACheckpoint& t) { return &t.mixes().quantitiesGrid(); }},
    // The least-cost constraints: the lactating cows' MP upper factor typed
    // 140.
    {"LeastCostFactor",
     [](TypedAtACheckpoint& t) {
         t.sim.CurrentGroupName = kLactating;
         t.moveTo("Optimizer");
         auto* pages = t.optimizer().leastCost().findChild<QTabWidget*>(QStringLiteral("LPTabs"));
         ASSERT_NE(pages, nullptr);
         pages->setCurrentIndex(1);
         QTest::qWait(10);
         TypedAtACheckpoint::typeInto(t.optimizer().leastCost().constraintsGrid(), 3, kUpperColumn, "140");
     },
     [](TypedAtACheckpoint& t) { return &t.optimizer().leastCost().constraintsGrid(); }},
    // The Ration tab's Total Intake typed 25.
    {"TotalIntake",
     [](TypedAtACheckpoint& t) {
         t.toTheRationTab();
         TypedAtACheckpoint::typeInto(t.groups().ration().predIntake(), "25");
     },
     {}},
    // The Description tab's current weight typed 640.
    {"BodyWeight",
     [](TypedAtACheckpoint& t) {
         t.sim.CurrentGroupName = kLactating;
         t.sim.GroupInputTab = 0;
         t.moveTo("Groups");
         auto* box = t.groups().findChild<NumberBox*>(QStringLiteral("txtBodyWeight"));
         ASSERT_NE(box, nullptr);
         TypedAtACheckpoint::typeInto(*box, "640");
     },
     {}},
    // The Parameters screen's Number In Group of the lactating cows typed
    // 133.
    {"ParametersCount",
     [](TypedAtACheckpoint& t) {
         t.sim.CurrentGroupName = kLactating;
         t.moveTo("Parameters");
         auto* box = t.window->ScreenOf(ScreenKind::Parameters).findChild<NumberBox*>(
             QStringLiteral("txtNumberInGroup"));
         ASSERT_NE(box, nullptr);
         TypedAtACheckpoint::typeInto(*box, "133");
     },
     {}},
};

TEST_P(TypedAtACheckpoint, TheSaveKeepsTheValueAndChangesNothingShown)
{
    const auto& [c, then] = GetParam();
    startOnDairyHerd();
    ASSERT_NO_FATAL_FAILURE(c.type(*this));
    const QByteArray stored = memory();
    QWidget* typing = QApplication::focusWidget();
    const std::string shownBefore = shown();
    const QString typedText = c.grid ? c.grid(*this)->editText() : QString();

    window->SaveSession();

    EXPECT_EQ(shown(), shownBefore) << "the save changed what the program shows";
    EXPECT_TRUE(memory() == stored) << "the save changed the simulation in memory: "
                                    << Differences(memory(), stored);
    EXPECT_EQ(QApplication::focusWidget(), typing) << "the keyboard moved";
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().message.title;
    const QByteArray kept = Contents(keptCopy().value_or("").string());
    EXPECT_FALSE(kept == stored) << "the typed value was not kept";

    if (then == Then::Escape) {
        Grid& grid = *c.grid(*this);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(grid.isEditing());
        // The cell gives back the value stored, and every figure stays as it
        // was: all is shown as before, but the entry (its line in the grid
        // and its box).
        const std::string untyped = QString::fromStdString(shownBefore)
                                        .remove(QRegularExpression(QStringLiteral("editing \\d+,\\d+: [^\\n]*")))
                                        .replace(QStringLiteral("\nQLineEdit : ") + typedText + QStringLiteral("\n"),
                                                 QStringLiteral("\n"))
                                        .toStdString();
        EXPECT_EQ(shown(), untyped) << "Esc after the save did not give back what was shown";
        ASSERT_TRUE(window->files().Save());
        EXPECT_TRUE(Contents(herdFile.toStdString()) == stored)
            << "Save wrote the value given back: " << Differences(Contents(herdFile.toStdString()), stored);
    } else {
        ASSERT_TRUE(window->files().Save());
        EXPECT_TRUE(Contents(herdFile.toStdString()) == kept)
            << "Save wrote other than the session save kept: " << Differences(Contents(herdFile.toStdString()), kept);
    }
}

// Every place then Save; the grids also then Esc.
std::vector<std::tuple<TypedCase, Then>> TypedCases()
{
    std::vector<std::tuple<TypedCase, Then>> cases;
    for (const TypedCase& c : kTypedCases) {
        if (c.grid)
            cases.emplace_back(c, Then::Escape);
        cases.emplace_back(c, Then::Save);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Places, TypedAtACheckpoint, ::testing::ValuesIn(TypedCases()),
                         [](const ::testing::TestParamInfo<TypedAtACheckpoint::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Then::Escape ? "ThenEscape" : "ThenSave");
                         });

} // namespace typed_at_a_checkpoint

// --- Ends after a session save ---
//
// Whatever a session save wrote before, every end writes what an end
// writes: the settings, the herd's file with auto-save on (it is, as a first start sets it), the kept copy where the
// herd's file lacks the changes. The ends are SIGTERM and a logout (the
// request, then the die's Quit).
namespace ends_after_a_session_save {

class EndAfterASave : public DairyHerdTest {
  public:
    using ShellTest::dialogs;
    using ShellTest::sim;
    using ShellTest::store;
    using ShellTest::window;

    void SetUp() override
    {
        startOnDairyHerd();
        ASSERT_TRUE(sim.AutoSaveOnExit);
        systemEnd = std::make_unique<SystemEnd>(*window);
        ended = std::make_unique<QSignalSpy>(window.get(), &MainWindow::mustEndNow);
    }
    EditInputsWindow& editInputs()
    {
        if (window->editInputsWindow() == nullptr)
            window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        EXPECT_NE(edit, nullptr);
        EXPECT_TRUE(ShowActive(*edit));
        return *edit;
    }
    // The lactating cows' count typed in the Edit Inputs window, with Enter
    // or left open.
    void countTyped(const char* count, bool enter)
    {
        Grid& grid = editInputs().groupGrid();
        grid.setCurrentCell(kLactatingRow, inputs::kNumberInGroup);
        grid.setFocus();
        Type(QString::fromLatin1(count));
        if (enter)
            Press(Qt::Key_Return);
    }
    void checkpoint() { window->SaveSession(); }
    bool save()
    {
        ShowActive(*window);
        return window->files().Save();
    }
    void terminate()
    {
        std::raise(SIGTERM);
        ASSERT_TRUE(ended->wait(kLastGuardMs)) << "the program did not end";
    }
    void logout()
    {
        checkpoint();
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        ASSERT_EQ(ended->count(), 1) << "the program did not end";
    }
    std::string herd() const { return CommandEndTest::CountIn(herdFile.toStdString()); }
    bool keeps() const { return store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings)); }
    // The program started again on the same folders and settings.
    NextStart& startAgain()
    {
        next = std::make_unique<NextStart>(*this);
        dialogs.askAgain();
        EXPECT_TRUE(next->window->Load(Quiet()));
        return *next;
    }

    std::unique_ptr<SystemEnd> systemEnd;
    std::unique_ptr<QSignalSpy> ended;
    std::unique_ptr<NextStart> next;
};

// 133 typed, a checkpoint, Save; 140 with Enter, Save; 133 with Enter, and
// SIGTERM: the herd's file gets the 133, as the simulation's bytes equal
// what the checkpoint wrote.
TEST_F(EndAfterASave, AnEndWritesTheSimulationTheCheckpointWroteBefore)
{
    countTyped("133", false);
    checkpoint();
    ASSERT_TRUE(save());
    countTyped("140", true);
    ASSERT_TRUE(save());
    ASSERT_EQ(herd(), "140");
    countTyped("133", true);
    ASSERT_NO_FATAL_FAILURE(terminate());
    EXPECT_EQ(herd(), "133");
    EXPECT_FALSE(keeps());
}

// A comment typed; Load answered No to its question; a checkpoint while the
// Load dialog is open; the dialog cancelled (Esc), and a logout: the
// comment is the simulation's still, and the logout saves it.
TEST_F(EndAfterASave, ALogoutAfterACheckpointInAGivenUpLoadKeepsTheSimulation)
{
    auto* comments = window->ScreenOf(ScreenKind::Parameters).findChild<QPlainTextEdit*>(QStringLiteral("txtComments"));
    ASSERT_NE(comments, nullptr);
    comments->setFocus();
    Type(QStringLiteral("Checked in spring"));
    dialogs.answerMessage(Answer::No);
    dialogs.answerOpen(std::nullopt);
    dialogs.whileOpen = [this](const ScriptedDialogs::Asked& asked) {
        if (asked.kind == ScriptedDialogs::Asked::Kind::OpenFile)
            checkpoint();
    };
    window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
    dialogs.whileOpen = nullptr;
    ASSERT_NO_FATAL_FAILURE(logout());
    Simulation saved;
    ASSERT_TRUE(LoadSimulationFile(saved, herdFile.toStdString()).loaded);
    EXPECT_NE(saved.SimulationComments.find("Checked in spring"), std::string::npos) << saved.SimulationComments;
}

// A change, a checkpoint, Save, a checkpoint, auto-save unticked, SIGTERM:
// the settings the end writes have it unticked.
TEST_F(EndAfterASave, AnEndAfterACheckpointWritesTheSettings)
{
    countTyped("133", true);
    checkpoint();
    ASSERT_TRUE(save());
    checkpoint();
    ShowActive(*window);
    window->action(QStringLiteral("mnuAutoSave"))->trigger();
    ASSERT_FALSE(sim.AutoSaveOnExit);
    ASSERT_NO_FATAL_FAILURE(terminate());
    EXPECT_EQ(CommandEndTest::AutoSaveIn(sim.AppDataFolder), "False");
    EXPECT_FALSE(startAgain().sim.AutoSaveOnExit);
}

// A checkpoint, Save As into another folder under the same name, SIGTERM:
// the next start opens the file in the other folder.
TEST_F(EndAfterASave, AnEndAfterACheckpointNamesTheFileSavedAs)
{
    countTyped("133", true);
    checkpoint();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("other")));
    const std::string other = folder.filePath(QStringLiteral("other/Dairy Herd.zsim")).toStdString();
    dialogs.answerSave(other);
    ShowActive(*window);
    window->files().SaveAs();
    ASSERT_EQ(CommandEndTest::CountIn(other), "133");
    ASSERT_NO_FATAL_FAILURE(terminate());
    const NextStart& again = startAgain();
    EXPECT_EQ(again.sim.SimulationFolder, folder.filePath(QStringLiteral("other")).toStdString() + "/");
    EXPECT_EQ(again.sim.SimulationFileName, "Dairy Herd.zsim");
}

// A logout with auto-save on: the request keeps a copy, and the die saves
// the herd's file, so the copy and its record go.
TEST_F(EndAfterASave, ALogoutWithAutoSaveOnSavesTheFileAndDropsTheCopy)
{
    countTyped("133", true);
    checkpoint();
    ASSERT_TRUE(keeps()) << "the request kept no copy";
    ASSERT_NO_FATAL_FAILURE(logout());
    EXPECT_EQ(herd(), "133");
    EXPECT_FALSE(keeps());
    std::error_code unknown;
    for (const auto& entry :
         std::filesystem::directory_iterator(ProgramDataFolder(sim.AppDataFolder) + "/Ended Sessions", unknown))
        EXPECT_NE(entry.path().extension(), ".zsim") << entry.path();
    EXPECT_EQ(startAgain().sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
}

// A logout whose auto-save fails (a folder stands where the herd's file
// was): the changes are kept in a copy, and the next start resumes them.
TEST_F(EndAfterASave, ALogoutWhoseAutoSaveFailsKeepsTheCopy)
{
    countTyped("133", true);
    ASSERT_TRUE(QFile::remove(herdFile));
    ASSERT_TRUE(QDir().mkdir(herdFile));
    ASSERT_NO_FATAL_FAILURE(logout());
    EXPECT_TRUE(keeps());
    ASSERT_TRUE(QDir().rmdir(herdFile));
    const NextStart& again = startAgain();
    EXPECT_EQ(again.sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
}

} // namespace ends_after_a_session_save
} // namespace
} // namespace zorv::testing::system_end_commands
