// The system ends the program in the middle of a command: before it, while
// one of its dialogs or messages stands open, or during its work. The end
// comes as the system sends it: SIGTERM or SIGHUP raised while the dialog is
// open, or a session manager's request that would let the program ask. A
// dialog stands open as a real one does: a modal window is up and the event
// loop turns until the program ends (or three seconds have passed).
//
// Whatever the moment, the program ends while the dialog is open, asks
// nothing from the moment the end comes, and has written the settings file,
// the default simulation file (the simulation in memory) and, auto-save being
// on, the user's file, except while a command changes the current file: from
// the moment the user has chosen the new file, or has given up the simulation
// in memory, until the command has taken the new file as current, the user's
// files are left as they are (the file Save As saves away from and the file
// New saves the simulation into, the file being opened). Long work the end
// comes during is asked to stop and the end follows it at once: the messages
// of an optimizer run or of a report come after its work, so none of them
// holds the end.
//
// The herd is the dairy sample, auto-save on, with the Lactating Cows' count
// typed 133 in the Edit Inputs window and stored with its Return (120 on
// disk). Twins is the sample with
// its dry cows named "Lactating Cows" too: loading it tells "Duplicate Animal
// Group Name".
#include "app/dairy_herd_fixture.h"
#include "common/widget_test_support.h"
#include "core/animal_group_file.h"
#include "core/data_file_names.h"
#include "core/error_routine.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "platform/lp/lp_solver.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/ration_tab.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_run_texts_view.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "screens/reports/reports_screen.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/recent_files.h"
#include "shell/simulation_files.h"
#include "shell/system_end.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorv::testing::system_end_commands {
namespace {

const char* const kLactating = "Lactating Cows";
constexpr int kLactatingRow = 1;
// How long a dialog stands open waiting for the end.
constexpr int kOpenMs = 3000;

enum class End { Term, HangUp, SessionManager };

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
    // The herd's file at the end: a count of lactating cows, or "memory":
    // what Save would have written of the simulation in memory.
    const char* herd = "memory";
    // The command's other file and what it holds at the end: "absent", a
    // count, "unchanged".
    const char* otherFile = nullptr;
    const char* other = nullptr;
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
    using ShellTest::sim;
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
        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(ShowActive(*edit));
        Grid& groups = edit->groupGrid();
        groups.setCurrentCell(kLactatingRow, inputs::kNumberInGroup);
        groups.setFocus();
        Type(QStringLiteral("133"));
        Press(Qt::Key_Return);
        // Return stores the window's edits and closes it.
        click(*edit, "cmdReturn");
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->editInputsWindow() == nullptr; }, 1000));
        // The offscreen platform leaves no window active once the window has
        // closed; a desktop gives the main window back its activation.
        window->hide();
        ASSERT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
        ASSERT_TRUE(ShowActive(*window));
    }
    void trigger(const char* menuItem) { window->action(QString::fromLatin1(menuItem))->trigger(); }

    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    void toOptimizer(const std::string& group)
    {
        sim.CurrentGroupName = group;
        ASSERT_EQ(window->MoveTo("Optimizer"), "OK");
        QTest::qWait(10);
    }
    static void click(QWidget& screen, const char* name)
    {
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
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
        for (const auto& [col, text] : {std::pair{3, max}, std::pair{2, min}, std::pair{4, step}}) {
            ranges.setFocus();
            ranges.setCurrentCell(1, col);
            Type(QString::fromLatin1(text));
            Press(Qt::Key_Return);
        }
        ASSERT_EQ(ranges.text(1, 4).toStdString(), step);
        click(tab, "cmdOptimize");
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
        dialogs.whileOpen = [this](const ScriptedDialogs::Asked& asked) { opened(TitleOf(asked)); };
        whileErrorShown = [this](const std::string& title) { opened(title); };
    }
    void TearDown() override
    {
        delete workWatch;
        dialogs.whileOpen = nullptr;
        whileErrorShown = nullptr;
        QObject::disconnect(connect);
    }

    static std::string TitleOf(const ScriptedDialogs::Asked& asked)
    {
        switch (asked.kind) {
        case ScriptedDialogs::Asked::Kind::Message:
            return asked.message.title;
        case ScriptedDialogs::Asked::Kind::Input:
            return asked.input.title;
        case ScriptedDialogs::Asked::Kind::OpenFile:
        case ScriptedDialogs::Asked::Kind::SaveFile:
            return asked.file.title;
        }
        return {};
    }

    std::string AskedTitles() const
    {
        std::string titles;
        for (const auto& asked : dialogs.asked)
            titles += "\"" + TitleOf(asked) + "\" ";
        return titles;
    }
    void endComes()
    {
        triggered = true;
        askedBefore = dialogs.asked.size();
        workingAtTheEnd = window->IsWorking();
        switch (GetParam().end) {
        case End::Term:
            std::raise(SIGTERM);
            break;
        case End::HangUp:
            std::raise(SIGHUP);
            break;
        case End::SessionManager:
            sessionEnds = window->SessionEnds(true);
            break;
        }
    }
    // The end comes at the first turn of events while long work runs.
    void endDuringTheWork()
    {
        workWatch = new QTimer;
        workWatch->setInterval(0);
        QObject::connect(workWatch, &QTimer::timeout, [this] {
            if (!window->IsWorking())
                return;
            workWatch->stop();
            endComes();
        });
        workWatch->start();
    }
    // A dialog stands open: a modal window is up and the events turn until
    // the program ends.
    bool standsOpen(const std::string& title, const Step& meanwhile)
    {
        QMessageBox box(QMessageBox::Information, QString::fromStdString(title), QStringLiteral("Open"),
                        QMessageBox::Ok, window.get());
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        if (meanwhile)
            meanwhile(*this);
        const bool endedNow = ended->count() > 0 || ended->wait(kOpenMs);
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
            if (!firstOpenAfterTheEnd) {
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

    // The lactating cows' count and ration in a simulation, or what it lacks.
    static std::string Held(const Simulation& s)
    {
        const AnimalGroupPtr* cows = s.AnimalGroupsCollection.find(kLactating);
        if (cows == nullptr)
            return "(no lactating cows)";
        std::string text = std::to_string((*cows)->NumberInGroup);
        for (const FeedPtr& feed : s.FeedsCollection)
            text += " " + std::to_string((*cows)->QtyFed.at(feed->FeedName));
        return text;
    }
    static std::string HeldIn(const std::string& path)
    {
        if (!QFile::exists(QString::fromStdString(path)))
            return "absent";
        Simulation read;
        return LoadSimulationFile(read, path).loaded ? Held(read) : "(unreadable)";
    }
    static std::string CountIn(const std::string& path)
    {
        const std::string held = HeldIn(path);
        return held.substr(0, held.find(' '));
    }
    void atTheEnd()
    {
        // As a file holds it: its numbers are written to seven figures.
        const std::string saved = filePath("memory.zsim");
        memory = SaveSimulationFile(sim, saved).written() ? HeldIn(saved) : "(not saved)";
        herd = HeldIn(herdFile.toStdString());
        herdCount = CountIn(herdFile.toStdString());
        defaultSimulation = HeldIn(DefaultSimulationFilePath(sim.AppDataFolder).string());
        settingsWritten = QFile::exists(QString::fromStdString(SettingsFilePath(sim.AppDataFolder).string()));
        if (const char* name = GetParam().moment.otherFile) {
            other = std::string(name) == "Twins.zsim"
                        ? (FileContents(filePath(name)) == twinsBefore ? "unchanged" : "written")
                        : CountIn(filePath(name));
        }
    }

    QByteArray herdBefore;
    QByteArray twinsBefore;
    std::unique_ptr<SystemEnd> systemEnd;
    std::unique_ptr<QSignalSpy> ended;
    QMetaObject::Connection connect;
    QTimer* workWatch = nullptr;
    bool triggered = false;
    std::size_t askedBefore = 0;
    bool workingAtTheEnd = false;
    bool sessionEnds = false;
    int seen = 0;
    std::optional<std::string> firstOpenAfterTheEnd;
    bool endedWhileOpen = false;

    std::string memory, herd, herdCount, defaultSimulation, other;
    bool settingsWritten = false;
};

// --- The commands ---

void SaveAsVariant(CommandEndTest& t)
{
    t.dialogs.answerSave(t.filePath("Variant"));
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

// Load of Twins, the changed simulation not saved first.
void LoadTwins(CommandEndTest& t)
{
    t.dialogs.answerMessage(Answer::No);
    t.dialogs.answerOpen(t.filePath("Twins.zsim"));
    t.trigger("mnuLoadSimulation");
}

// Twins chosen from File > Recent files.
void RecentTwins(CommandEndTest& t)
{
    t.window->recentFiles().UpdateFileMenu(t.filePath("Twins.zsim"));
    const int index = 0;
    ASSERT_EQ(t.window->recentFiles().caption(index), t.filePath("Twins.zsim"));
    t.dialogs.answerMessage(Answer::No);
    t.window->recentFiles().item(index)->trigger();
}

void RunLeastCost(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    CommandEndTest::click(t.optimizer().leastCost(), "cmdLPOptimize");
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
    CommandEndTest::click(t.optimizer().leastCost(), "cmdLPOptimize");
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
    CommandEndTest::click(t.optimizer().leastCost(), "cmdLPOptimize");
}

// The solver fails as a program error does: the error routine tells of it.
void RunLeastCostFailing(CommandEndTest& t)
{
    t.toOptimizer(kLactating);
    t.optimizer().leastCost().setSolver([](const auto&, const auto&, const auto&, const auto&, auto,
                                           std::string&, std::string&, std::vector<double>&, double&,
                                           bool&) { throw ProgramError(ErrorNumber::Overflow); });
    CommandEndTest::click(t.optimizer().leastCost(), "cmdLPOptimize");
}

// Heifers from 1300 kg have no calcium absorption: the engine refuses them.
void RunLeastCostRefusedByTheEngine(CommandEndTest& t)
{
    AnimalGroupClass& heifers = *t.sim.AnimalGroupsCollection.at("Heifers");
    heifers.SBW = 1300;
    heifers.FBW = 1350;
    t.toOptimizer("Heifers");
    CommandEndTest::click(t.optimizer().leastCost(), "cmdLPOptimize");
}

// Refused before the engine starts: the cows have no ration.
void RunLeastCostWithoutARation(CommandEndTest& t)
{
    for (float& q : t.sim.AnimalGroupsCollection.at(kLactating)->QtyFed)
        q = 0;
    t.toOptimizer(kLactating);
    CommandEndTest::click(t.optimizer().leastCost(), "cmdLPOptimize");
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

void QuickReport(CommandEndTest& t)
{
    t.sim.GroupInputTab = kGroupsRationTab;
    t.sim.CurrentGroupName = kLactating;
    ASSERT_EQ(t.window->MoveTo("Groups"), "OK");
    auto& groups = static_cast<GroupsScreen&>(t.window->ScreenOf(ScreenKind::Groups));
    groups.ration().quickViewButton().click();
}

void QuickReportOfAFailingGroup(CommandEndTest& t)
{
    t.sim.GroupInputTab = kGroupsRationTab;
    t.sim.CurrentGroupName = kLactating;
    ASSERT_EQ(t.window->MoveTo("Groups"), "OK");
    t.lactatingCowsFail();
    auto& groups = static_cast<GroupsScreen&>(t.window->ScreenOf(ScreenKind::Groups));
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
    reports.button("cmdPrintPreview")->click();
}

const Moment kMoments[] = {
    // Save As "Variant": its dialog, then "Simulation Data File Saved".
    {"SaveAsBefore", SaveAsVariant, nullptr, 1, false, "133", "Variant.zsim", "absent"},
    {"SaveAsInItsDialog", SaveAsVariant, "Save Simulation", 1, false, "133", "Variant.zsim", "absent"},
    {"SaveAsInSaved", SaveAsVariant, kSimulationSavedTitle, 1, false, "120", "Variant.zsim", "133"},
    // New, Yes: the question, the dialog for the simulation, "Simulation
    // Saved", the dialog for the new one.
    {"NewInTheQuestion", NewSavingFirst, kNewSimulationTitle, 1, false, "133", "Kept.zsim", "absent"},
    {"NewInTheFirstDialog", NewSavingFirst, "Save Simulation", 1, false, "133", "Kept.zsim", "absent"},
    {"NewInSimulationSaved", NewSavingFirst, kCurrentSavedTitle, 1, false, "120", "Kept.zsim", "133"},
    {"NewInTheSecondDialog", NewSavingFirst, "Save Simulation", 2, false, "120", "Kept.zsim", "133"},
    // Load, not saving first: the question, the Open dialog, the reading,
    // "Duplicate Animal Group Name".
    {"LoadInTheQuestion", LoadTwins, kSaveBeforeLoadingTitle, 1, false, "133", "Twins.zsim", "unchanged"},
    {"LoadInItsDialog", LoadTwins, "Load Simulation", 1, false, "120", "Twins.zsim", "unchanged"},
    {"LoadDuringItsWork", LoadTwins, "Load Simulation", 1, true, "120", "Twins.zsim", "unchanged"},
    {"LoadInDuplicateName", LoadTwins, kDuplicateGroupNameTitle, 1, false, "120", "Twins.zsim", "unchanged"},
    {"RecentInTheQuestion", RecentTwins, kSaveBeforeLoadingTitle, 1, false, "133", "Twins.zsim", "unchanged"},
    {"RecentInDuplicateName", RecentTwins, kDuplicateGroupNameTitle, 1, false, "120", "Twins.zsim",
     "unchanged"},
    // The least-cost optimizer on the lactating cows.
    {"LeastCostBefore", RunLeastCost},
    {"LeastCostDuringItsWork", RunLeastCost, nullptr, 1, true},
    {"LeastCostInOptimizerSuccessful", RunLeastCost, kOptimizerSuccessfulTitle},
    {"LeastCostInTheNFCWarning", RunLeastCostHighInNFC, "Warning - Total NFC Too High"},
    {"LeastCostInNoFeasibleSolution", RunLeastCostInfeasible, "No Feasible Solution"},
    {"LeastCostInTheErrorRoutine", RunLeastCostFailing, kUnrecoverableErrorTitle},
    {"LeastCostInTheEnginesRefusal", RunLeastCostRefusedByTheEngine, kCannotRunOptimizerTitle},
    {"LeastCostInTheRefusalBefore", RunLeastCostWithoutARation, kCannotRunOptimizerTitle},
    // The grid search.
    {"GridSearchInBeginOptimizer", ShortSearch, "Begin Optimizer?"},
    {"GridSearchDuringItsWork", LongSearch, "Begin Optimizer?", 1, true},
    // Reports.
    {"QuickReportDuringItsWork", QuickReport, nullptr, 1, true},
    {"QuickReportInTheModelsMessage", QuickReportOfAFailingGroup, kUnrecoverableErrorTitle},
    {"ReportDuringItsWork", [](CommandEndTest& t) { ViewReport(t, false); }, nullptr, 1, true},
    {"ReportInTheModelsMessage", [](CommandEndTest& t) { ViewReport(t, true); }, kUnrecoverableErrorTitle},
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Moment& m : kMoments) {
        cases.push_back({m, End::Term});
        cases.push_back({m, End::HangUp});
        // The session manager's request before a command is the exit as the
        // close box runs it, with its questions.
        if (m.at != nullptr || m.during)
            cases.push_back({m, End::SessionManager});
    }
    return cases;
}

TEST_P(CommandEndTest, TheProgramEndsAtOnceWithoutAQuestion)
{
    const Moment& m = GetParam().moment;
    if (m.at == nullptr && !m.during) {
        endComes();
    } else {
        if (m.at == nullptr)
            endDuringTheWork();
        m.command(*this);
    }
    ASSERT_TRUE(triggered) << "the command never reached the moment; asked: " << AskedTitles();
    if (ended->count() == 0)
        ended->wait(kOpenMs);
    ASSERT_GE(ended->count(), 1) << "the program did not end";

    if (firstOpenAfterTheEnd) {
        EXPECT_TRUE(endedWhileOpen) << "the program did not end while \"" << *firstOpenAfterTheEnd
                                    << "\" was open";
    }
    EXPECT_EQ(dialogs.asked.size(), askedBefore)
        << "asked after the end came: " << TitleOf(dialogs.asked.back());
    if (GetParam().end == End::SessionManager) {
        EXPECT_TRUE(sessionEnds) << "the logout was cancelled";
    }
    if (m.during && m.at == nullptr) {
        EXPECT_TRUE(workingAtTheEnd);
    }
    EXPECT_TRUE(settingsWritten);
    EXPECT_EQ(defaultSimulation, memory);
    if (std::string(m.herd) == "memory") {
        EXPECT_EQ(herd, memory);
    } else {
        EXPECT_EQ(herdCount, m.herd);
    }
    if (m.otherFile != nullptr) {
        EXPECT_EQ(other, m.other) << m.otherFile;
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    switch (info.param.end) {
    case End::Term:
        return std::string(info.param.moment.name) + "Term";
    case End::HangUp:
        return std::string(info.param.moment.name) + "HangUp";
    case End::SessionManager:
        break;
    }
    return std::string(info.param.moment.name) + "SessionManager";
}

INSTANTIATE_TEST_SUITE_P(Moments, CommandEndTest, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace zorv::testing::system_end_commands
