// The system ends the program. SIGTERM and SIGHUP (a logout or a shutdown
// without a session manager, a closed terminal) come when no one can answer:
// the program writes, without a question, what the exit writes that needs
// no answer (the settings file, the default simulation file holding the
// simulation in memory, and the user's file when auto-save is on), leaving
// out an entry a grid refuses, also while a dialog is open, and then ends
// (mustEndNow, on which the program's main() ends the process). A session
// manager's request to save the session (a checkpoint, or the first step of
// a logout) asks nothing and ends nothing: it writes the settings file, the
// default simulation file and, for changes the user's file lacks, the resume
// record, the simulation in memory and what the screens show left as they
// are. A logout's die message then comes as the application's Quit, which
// ends the program as a signal does, writing nothing more.
//
// The herd is the dairy sample: Lactating Cows are 120, the first feed
// "Corn silage, typical" costs 55, and the minerals mix "Minerals" adds up.
// The change the program holds is the lactating cows' count, 133, made in
// the Edit Inputs window opened from the View menu.
#include "app/dairy_herd_fixture.h"
#include "common/failing_writes.h"
#include "common/widget_test_support.h"
#include "core/data_file_names.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/feeds/mix_quantities_view.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/simulation_files.h"
#include "shell/system_end.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zorv::testing::system_end {
namespace {

const char* const kLactating = "Lactating Cows";
const char* const kSilage = "Corn silage, typical";
constexpr int kLactatingRow = 1;

class SystemEndTest;

// What the program holds when the signal comes, and what the files then
// hold of it.
struct Situation {
    const char* name;
    bool autoSave;
    std::function<void(SystemEndTest&)> hold;
    // What the default simulation file holds: "count cost mixes".
    const char* written;
};

void PrintTo(const Situation& s, std::ostream* out)
{
    *out << s.name;
}

class SystemEndTest : public DairyHerdTest {
  public:
    using ShellTest::dialogs;
    using ShellTest::folder;
    using ShellTest::sim;
    using ShellTest::store;
    using ShellTest::window;

    void start(bool autoSave)
    {
        startOnDairyHerd();
        if (sim.AutoSaveOnExit != autoSave)
            window->action(QStringLiteral("mnuAutoSave"))->trigger();
        herdBefore = FileContents(herdFile.toStdString());
        ended = std::make_unique<QSignalSpy>(window.get(), &MainWindow::mustEndNow);
    }
    EditInputsWindow& openTheWindow()
    {
        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        EXPECT_NE(edit, nullptr);
        EXPECT_TRUE(ShowActive(*edit));
        return *edit;
    }
    // Types into a grid's cell, ending with Enter or leaving it open.
    static void typeInto(Grid& grid, int row, int col, const QString& text, bool enter)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Type(text);
        if (enter)
            Press(Qt::Key_Return);
        EXPECT_EQ(grid.isEditing(), !enter);
    }
    void countTyped(const QString& count, bool enter)
    {
        typeInto(openTheWindow().groupGrid(), kLactatingRow, inputs::kNumberInGroup, count, enter);
    }
    void backToTheMainWindow() const { ASSERT_TRUE(ShowActive(*window)); }
    // The window's count, then the silage's cost on the Feeds screen,
    // without Enter.
    void costTypedOnTheFeedsScreen(const QString& cost)
    {
        countTyped(QStringLiteral("133"), true);
        backToTheMainWindow();
        sim.CurrentFeedName = kSilage;
        window->MoveTo("Feeds");
        typeInto(feeds().componentsGrid(), kCostRow, 1, cost, false);
    }
    FeedsScreen& feeds() const { return static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)); }

    // A session manager's request to save the session: it asks nothing and
    // ends nothing.
    void sessionRequest() { window->SaveSession(); }
    // A logout: the request, then the die message's Quit.
    void logout()
    {
        dialogs.asked.clear();
        sessionRequest();
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        EXPECT_EQ(ended->count(), 1) << "the program did not end at the Quit";
    }
    // The signal, as the system sends it; the program ends once it has run
    // from the event loop.
    void signal(int number)
    {
        dialogs.asked.clear();
        std::raise(number);
        EXPECT_TRUE(ended->wait(kLastGuardMs)) << "the program did not end";
    }

    // The lactating cows' count, the silage's cost and the mixes of a
    // simulation file.
    static std::string held(const std::string& file)
    {
        Simulation saved;
        if (!LoadSimulationFile(saved, file).loaded)
            return "(unreadable)";
        std::string text = std::to_string(saved.AnimalGroupsCollection.at(kLactating)->NumberInGroup) + " " +
                           std::to_string(static_cast<int>(saved.FeedsCollection.at(kSilage)->Cost));
        for (const auto& mix : saved.MixesCollection)
            text += " " + mix->MixName;
        return text;
    }
    std::string defaultFile() const { return DefaultSimulationFilePath(sim.AppDataFolder).string(); }
    bool settingsWritten() const
    {
        return QFileInfo::exists(QString::fromStdString(SettingsFilePath(sim.AppDataFolder).string()));
    }

    QByteArray herdBefore;
    std::unique_ptr<QSignalSpy> ended;
};

const Situation kSituations[] = {
    {"AutoSaveOn", true, [](SystemEndTest& t) { t.countTyped(QStringLiteral("133"), true); }, "133 55 Minerals"},
    {"AutoSaveOff", false, [](SystemEndTest& t) { t.countTyped(QStringLiteral("133"), true); }, "133 55 Minerals"},
    // Typed without Enter in the window: taken as Enter takes it.
    {"TypedInTheWindow", true, [](SystemEndTest& t) { t.countTyped(QStringLiteral("133"), false); },
     "133 55 Minerals"},
    // 9000 is out of the count's range: left out, the rest written.
    {"RefusedInTheWindow", true, [](SystemEndTest& t) { t.countTyped(QStringLiteral("9000"), false); },
     "120 55 Minerals"},
    // The Feeds screen's cost typed without Enter: 250 is taken, "abc" left
    // out; the window's count is written either way.
    {"TypedOnTheFeedsScreen", true,
     [](SystemEndTest& t) { t.costTypedOnTheFeedsScreen(QStringLiteral("250")); },
     "133 250 Minerals"},
    {"RefusedOnTheFeedsScreen", true,
     [](SystemEndTest& t) { t.costTypedOnTheFeedsScreen(QStringLiteral("abc")); },
     "133 55 Minerals"},
    // On the Mix Feeds screen every amount of the mix typed 0: its shares
    // no longer make a whole mix, and the exit would ask whether to delete
    // it. The end asks nothing, not even of no one, and the mix is kept.
    {"AMixThatDoesNotAddUp", true,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), true);
         t.backToTheMainWindow();
         t.window->MoveTo("Feeds");
         t.feeds().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes"))->click();
         auto& mixes = static_cast<MixFeedsScreen&>(t.window->MixFeedsScreen());
         const int feedsOfTheMix = t.sim.MixesCollection.at("Minerals")->MixFeeds.size();
         for (int row = 2; row < 2 + feedsOfTheMix; ++row)
             SystemEndTest::typeInto(mixes.quantitiesGrid(), row, kMixDryMatterColumn, QStringLiteral("0"), true);
     },
     "133 55 Minerals"},
};

class SignalTest : public SystemEndTest, public ::testing::WithParamInterface<std::tuple<Situation, int>> {};

TEST_P(SignalTest, TheExitsWritesAreMadeWithoutAQuestion)
{
    const auto& [s, number] = GetParam();
    start(s.autoSave);
    const SystemEnd systemEnd(*window);
    s.hold(*this);

    signal(number);

    EXPECT_EQ(ended->count(), 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.size() << " questions or messages, the first titled "
                                       << dialogs.asked.front().message.title;
    EXPECT_TRUE(settingsWritten());
    EXPECT_EQ(held(defaultFile()), "(unreadable)") << "the default simulation is no file of the herd's";
    EXPECT_TRUE(dialogs.unanswered.empty()) << "a question was passed over";
    if (s.autoSave) {
        EXPECT_EQ(held(herdFile.toStdString()), s.written);
    } else {
        EXPECT_TRUE(FileContents(herdFile.toStdString()) == herdBefore) << "the herd's file was written";
        EXPECT_EQ(held(keptCopy().value_or("").string()), s.written) << "the changes kept for the next start";
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, SignalTest,
                         ::testing::Combine(::testing::ValuesIn(kSituations), ::testing::Values(SIGTERM, SIGHUP)),
                         [](const ::testing::TestParamInfo<SignalTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == SIGTERM ? "Term" : "HangUp");
                         });

// The Edit Inputs window opened from the toolbar waits, modal, for the user;
// the signal comes while it does. The count typed there is written, and the
// program ends from inside the window's wait.
TEST_F(SystemEndTest, TheSignalIsTakenWhileAModalWindowWaits)
{
    start(true);
    const SystemEnd systemEnd(*window);
    bool endedWhileModal = false;
    QTimer::singleShot(0, window.get(), [&] {
        QPointer<EditInputsWindow> edit = qobject_cast<EditInputsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(edit, nullptr) << "no modal window";
        ASSERT_TRUE(ShowActive(*edit));
        typeInto(edit->groupGrid(), kLactatingRow, inputs::kNumberInGroup, QStringLiteral("133"), false);
        signal(SIGTERM);
        endedWhileModal = ended->count() == 1;
        if (edit != nullptr && edit->isVisible())
            edit->close(); // the program's main() would have ended it
    });
    window->action(QStringLiteral("tbrInputs"))->trigger();

    EXPECT_TRUE(endedWhileModal);
    EXPECT_EQ(ended->count(), 1);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(held(defaultFile()), "(unreadable)");
    EXPECT_EQ(held(herdFile.toStdString()), "133 55 Minerals");
}

// Long work holds the program: the end does not wait for it. It writes the
// simulation as it was when the work began (133 typed before it), not what
// the work has made of it meanwhile (150), and ends at once.
TEST_F(SystemEndTest, LongWorkIsNotWaitedFor)
{
    start(true);
    const SystemEnd systemEnd(*window);
    countTyped(QStringLiteral("133"), true);
    backToTheMainWindow();
    ASSERT_TRUE(window->ConfirmTypedWork(CommandKind::Save));
    ASSERT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
    window->BeginWork(nullptr, nullptr, [] {});
    sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 150;
    signal(SIGTERM);
    EXPECT_EQ(ended->count(), 1);
    EXPECT_TRUE(window->IsWorking());
    EXPECT_EQ(held(defaultFile()), "(unreadable)");
    EXPECT_EQ(held(herdFile.toStdString()), "133 55 Minerals");
    window->EndWork();
}

// Before the start-up has read the user's simulation there is nothing of
// the user's to keep: the program ends without writing.
TEST_F(SystemEndTest, DuringTheStartUpNothingIsWritten)
{
    window = std::make_unique<MainWindow>(context, factories);
    QSignalSpy endedEarly(window.get(), &MainWindow::mustEndNow);
    window->EndWithoutQuestions();
    EXPECT_EQ(endedEarly.count(), 1);
    EXPECT_FALSE(settingsWritten());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(defaultFile())));
}

// A session manager's checkpoint: nothing is asked, the program goes on, the count typed with Enter stays in
// memory and the one typed in the open cell stays open there. The settings are written, and the changes the
// herd's file lacks kept in a copy with what is typed (a value a grid refuses left out); the herd's file is not
// written (auto-save is for the exit), nor the default simulation file (no file of the herd's).
struct CheckpointCase {
    const char* name;
    const char* typed;   // in the Edit Inputs window's open cell
    const char* written; // what the kept copy holds, where there is one
    bool recordWritten;
};

void PrintTo(const CheckpointCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckpointTest : public SystemEndTest, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(CheckpointTest, ASessionSaveAsksNothingAndEndsNothing)
{
    const CheckpointCase& c = GetParam();
    start(true);
    const SystemEnd systemEnd(*window);
    countTyped(QString::fromLatin1(c.typed), false);
    EditInputsWindow& edit = *qobject_cast<EditInputsWindow*>(window->editInputsWindow());
    window->activateWindow();
    dialogs.asked.clear();

    sessionRequest();
    QTest::qWait(20);

    EXPECT_EQ(ended->count(), 0) << "the program ended";
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().message.title;
    EXPECT_TRUE(dialogs.unanswered.empty()) << "a question was passed over";
    EXPECT_FALSE(dialogs.stoppedAsking());
    EXPECT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 120) << "memory changed";
    ASSERT_NE(window->editInputsWindow(), nullptr) << "the window closed";
    EXPECT_TRUE(edit.groupGrid().isEditing()) << "the typed entry was closed";
    EXPECT_EQ(edit.groupGrid().editText(), QString::fromLatin1(c.typed));
    EXPECT_TRUE(settingsWritten());
    EXPECT_EQ(held(defaultFile()), "(unreadable)");
    EXPECT_TRUE(FileContents(herdFile.toStdString()) == herdBefore) << "the herd's file was written";
    EXPECT_EQ(store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings)), c.recordWritten);
    if (c.recordWritten) {
        EXPECT_EQ(held(keptCopy().value_or("").string()), c.written);
    }

    // The user goes on: the entry taken with Enter, the program's exit
    // saves it.
    ASSERT_TRUE(ShowActive(edit));
    edit.groupGrid().setFocus();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(edit.groupGrid().isEditing());
}

INSTANTIATE_TEST_SUITE_P(Requests, CheckpointTest,
                         ::testing::Values(CheckpointCase{"AnEntryOpen", "133", "133 55 Minerals", true},
                                           CheckpointCase{"ARefusedEntry", "9000", "120 55 Minerals", false}),
                         [](const ::testing::TestParamInfo<CheckpointCase>& info) {
                             return info.param.name;
                         });

// A logout: the request, then the Quit the manager's die message brings.
// The program ends without a question and before any window is closed (the
// Edit Inputs window, holding an edit, would ask "Exit without saving
// changes?", and the main window's close the exit's question). The request
// keeps the 133 in a copy, the herd's file left alone; the die then writes
// what any end writes: with auto-save on the herd's file gets the 133, and
// the copy and its record go.
TEST_F(SystemEndTest, ALogoutEndsWithoutAQuestionAfterTheRequest)
{
    start(true);
    const SystemEnd systemEnd(*window);
    countTyped(QStringLiteral("133"), true);
    bool keptAtTheRequest = false;
    bool herdAtTheRequest = false;
    window->watchSteps([&](std::string_view step) {
        if (step != "settings" || keptAtTheRequest)
            return;
        keptAtTheRequest = store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings));
        herdAtTheRequest = FileContents(herdFile.toStdString()) == herdBefore;
    });
    logout();
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().message.title;
    EXPECT_TRUE(dialogs.unanswered.empty())
        << "a window was closed first: " << dialogs.unanswered.front().message.title;
    EXPECT_TRUE(keptAtTheRequest) << "the request kept no copy";
    EXPECT_TRUE(herdAtTheRequest) << "the request wrote the herd's file";
    EXPECT_EQ(held(defaultFile()), "(unreadable)");
    EXPECT_EQ(held(herdFile.toStdString()), "133 55 Minerals");
    EXPECT_FALSE(store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings)));
}

// After a checkpoint the user goes on: an end then writes what the
// simulation has become (140 typed since), the herd's file included.
TEST_F(SystemEndTest, AnEndAfterACheckpointWritesWhatChangedSince)
{
    start(true);
    const SystemEnd systemEnd(*window);
    countTyped(QStringLiteral("133"), true);
    sessionRequest();
    ASSERT_EQ(held(keptCopy().value_or("").string()), "133 55 Minerals");
    countTyped(QStringLiteral("140"), true);
    signal(SIGTERM);
    EXPECT_EQ(held(defaultFile()), "(unreadable)");
    EXPECT_EQ(held(herdFile.toStdString()), "140 55 Minerals");
    EXPECT_FALSE(store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings)));
}

// --- Auto-save off: the next start resumes the session the system ended ---
//
// The system ends the program while the simulation holds the 133 lactating
// cows its file does not (120 there): the default simulation file keeps
// them, and the program's settings store says so. The next start opens them
// under the herd's file name, counted as changed against the file on disk,
// so that Save writes them and Load asks its question; the record is used
// once. A normal exit answered No, an end with nothing unsaved or with
// auto-save on, and an end while a command changes the current file leave
// the next start as it always was: the file the settings name, as saved.

// What the next start holds: its file, the lactating cows' count, whether
// Load asks to save first, and whether the record is still kept.
struct NextStartHolds {
    std::string file;
    std::string count;
    bool changed = false;
};

struct EndingCase {
    const char* name;
    bool autoSave;
    std::function<void(SystemEndTest&)> end;
    NextStartHolds next;
    const char* herd; // the herd's file after the end
};

void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << c.name;
}

class EndedSessionFixture : public SystemEndTest {
  public:
    // Starts again on the same folders and settings store, and looks at what
    // the start holds.
    NextStartHolds startAgain(StartOptions options = {})
    {
        next = std::make_unique<NextStart>(*this);
        dialogs.askAgain();
        EXPECT_TRUE(next->window->Load(Quiet(options)));
        NextStartHolds holds;
        holds.file = next->sim.SimulationFileName;
        const AnimalGroupPtr* cows = next->sim.AnimalGroupsCollection.find(kLactating);
        holds.count = cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(none)";
        return holds;
    }
    // Whether Load asks to save the simulation first (answered Cancel).
    bool loadAsksToSave()
    {
        const std::size_t before = dialogs.asked.size();
        dialogs.answerMessage(Answer::Cancel);
        next->window->files().LoadSimulation();
        const bool asked =
            dialogs.asked.size() > before && dialogs.asked[before].message.title == kSaveBeforeLoadingTitle &&
            dialogs.asked[before].message.text == SaveBeforeLoadingText(next->sim.SimulationFileName);
        if (!asked)
            dialogs.answerMessage(Answer::OK); // the answer left unused
        return asked;
    }
    bool recordKept() { return store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings)); }
    std::string askedTitles() const
    {
        std::string titles;
        for (const auto& asked : dialogs.asked)
            titles += "\"" + asked.message.title + "\" ";
        return titles;
    }
    // The lactating cows' counts of the simulation files in a folder,
    // sorted.
    static std::vector<std::string> CountsIn(const std::string& folder)
    {
        std::vector<std::string> counts;
        std::error_code unknown;
        for (const auto& entry : std::filesystem::directory_iterator(folder, unknown)) {
            if (entry.path().extension() == ".zsim")
                counts.push_back(held(entry.path().string()).substr(0, 3));
        }
        std::sort(counts.begin(), counts.end());
        return counts;
    }

    std::unique_ptr<NextStart> next;
};

class EndedSessionTest : public EndedSessionFixture, public ::testing::WithParamInterface<EndingCase> {};

// 133 cows typed in the Edit Inputs window with Enter, then SIGTERM.
void CountTypedThenSignal(SystemEndTest& t)
{
    t.countTyped(QStringLiteral("133"), true);
    t.signal(SIGTERM);
}

const EndingCase kEndings[] = {
    {"ASignalWithChanges", false, CountTypedThenSignal, {"Dairy Herd.zsim", "133", true}, "120"},
    {"AHangUpWithChangesTypedWithoutEnter",
     false,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), false);
         t.signal(SIGHUP);
     },
     {"Dairy Herd.zsim", "133", true},
     "120"},
    {"ALogout",
     false,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), true);
         t.logout();
     },
     {"Dairy Herd.zsim", "133", true},
     "120"},
    // Auto-save on: the request keeps the changes as auto-save off does,
    // and the die then saves them into the herd's file as any end does.
    {"ALogoutWithAutoSaveOn",
     true,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), true);
         t.logout();
     },
     {"Dairy Herd.zsim", "133", false},
     "133"},
    // The exit's own question answered Cancel before: the program stayed,
    // and its end now keeps the changes the same way.
    {"ASignalAfterTheExitWasCancelled",
     false,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), true);
         t.backToTheMainWindow();
         t.dialogs.answerMessage(Answer::Cancel);
         EXPECT_FALSE(t.window->close());
         t.signal(SIGTERM);
     },
     {"Dairy Herd.zsim", "133", true},
     "120"},
    {"ASignalWithoutChanges",
     false,
     [](SystemEndTest& t) { t.signal(SIGTERM); },
     {"Dairy Herd.zsim", "120", false},
     "120"},
    {"ANormalExitAnsweredNo",
     false,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), true);
         t.backToTheMainWindow();
         t.dialogs.answerMessage(Answer::No);
         EXPECT_TRUE(t.window->close());
     },
     {"Dairy Herd.zsim", "120", false},
     "120"},
    {"ASignalWithAutoSaveOn", true, CountTypedThenSignal, {"Dairy Herd.zsim", "133", false}, "133"},
    // Load of the feedlot sample, the changes not saved first: the end while
    // its Open dialog is up. The settings name the herd still.
    {"ASignalWhileLoadChangesTheFile",
     false,
     [](SystemEndTest& t) {
         t.countTyped(QStringLiteral("133"), true);
         t.backToTheMainWindow();
         t.dialogs.answerMessage(Answer::No);
         t.dialogs.answerOpen(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim");
         t.dialogs.whileOpen = [&t](const ScriptedDialogs::Asked& asked) {
             if (asked.kind == ScriptedDialogs::Asked::Kind::OpenFile)
                 t.signal(SIGTERM);
         };
         t.window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
         t.dialogs.whileOpen = nullptr;
     },
     {"Dairy Herd.zsim", "120", false},
     "120"},
};

TEST_P(EndedSessionTest, TheNextStartResumesWhatTheSystemEnded)
{
    const EndingCase& c = GetParam();
    start(c.autoSave);
    const SystemEnd systemEnd(*window);
    c.end(*this);
    EXPECT_EQ(held(herdFile.toStdString()).substr(0, 3), c.herd);

    const NextStartHolds holds = startAgain();
    EXPECT_EQ(holds.file, c.next.file);
    EXPECT_EQ(next->sim.SimulationFolder, folder.path().toStdString() + "/");
    EXPECT_EQ(holds.count, c.next.count);
    EXPECT_TRUE(next->window->windowTitle().endsWith(QString::fromStdString(" " + c.next.file)))
        << next->window->windowTitle().toStdString();
    // What the start resumed stays kept until the user decides on it.
    EXPECT_EQ(recordKept(), c.next.changed);
    EXPECT_EQ(loadAsksToSave(), c.next.changed);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndedSessionTest, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// The resumed simulation is the herd's: Save writes it into the herd's file,
// after which it is unchanged, and the start after that opens the file as
// saved.
TEST_F(EndedSessionFixture, SaveWritesTheResumedChanges)
{
    start(false);
    const SystemEnd systemEnd(*window);
    CountTypedThenSignal(*this);
    ASSERT_EQ(startAgain().count, "133");
    ASSERT_TRUE(next->window->files().Save());
    EXPECT_EQ(held(herdFile.toStdString()).substr(0, 3), "133");
    EXPECT_FALSE(loadAsksToSave());

    const NextStartHolds third = startAgain();
    EXPECT_EQ(third.count, "133");
    EXPECT_FALSE(loadAsksToSave());
}

// A checkpoint wrote a resume record for the 133 typed (auto-save off);
// the user then decides: the program's own exit answered No, Save, Save As,
// Load or New. The record goes, so the next start does not bring back
// changes the user declined, or saved, or left.
struct DecisionCase {
    const char* name;
    std::function<void(EndedSessionFixture&)> decide;
};

void PrintTo(const DecisionCase& c, std::ostream* out)
{
    *out << c.name;
}

class DecisionAfterACheckpointTest : public EndedSessionFixture,
                                     public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionAfterACheckpointTest, RemovesTheRecordTheRequestWrote)
{
    start(false);
    const SystemEnd systemEnd(*window);
    countTyped(QStringLiteral("133"), true);
    backToTheMainWindow();
    sessionRequest();
    ASSERT_TRUE(recordKept());
    GetParam().decide(*this);
    EXPECT_FALSE(recordKept());
}

const DecisionCase kDecisions[] = {
    {"ExitAnsweredNo",
     [](EndedSessionFixture& t) {
         t.dialogs.answerMessage(Answer::No);
         EXPECT_TRUE(t.window->close());
     }},
    {"Save", [](EndedSessionFixture& t) { EXPECT_TRUE(t.window->files().Save()); }},
    {"SaveAs",
     [](EndedSessionFixture& t) {
         t.dialogs.answerSave(t.folder.filePath(QStringLiteral("Variant")).toStdString());
         t.window->files().SaveAs();
     }},
    {"LoadAnsweredNo",
     [](EndedSessionFixture& t) {
         t.dialogs.answerMessage(Answer::No);
         t.dialogs.answerOpen(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim");
         t.window->files().LoadSimulation();
     }},
    {"NewAnsweredNo",
     [](EndedSessionFixture& t) {
         t.dialogs.answerMessage(Answer::No);
         t.dialogs.answerSave(std::nullopt);
         t.window->files().NewSimulation();
     }},
};

INSTANTIATE_TEST_SUITE_P(Decisions, DecisionAfterACheckpointTest, ::testing::ValuesIn(kDecisions),
                         [](const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

// The file named on the command line is the one the record resumes (a file
// manager or a launcher starts the program on it): it is resumed, counted
// as changed, without a question.
TEST_F(EndedSessionFixture, TheResumedFileNamedOnTheCommandLineIsResumedWithoutAQuestion)
{
    start(false);
    const SystemEnd systemEnd(*window);
    CountTypedThenSignal(*this);
    dialogs.asked.clear();
    StartOptions options;
    options.commandLineFile = herdFile.toStdString();
    const NextStartHolds holds = startAgain(options);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().message.title;
    EXPECT_EQ(holds.file, "Dairy Herd.zsim");
    EXPECT_EQ(holds.count, "133");
    EXPECT_EQ(held(herdFile.toStdString()).substr(0, 3), "120");
    EXPECT_TRUE(recordKept());
    EXPECT_TRUE(loadAsksToSave());
}

// The herd's file cannot be read at the next start (a folder stands in its
// place): the kept changes open all the same under its name, counted as
// changed, the message naming the file; nothing is written over them
// before the user has decided.
TEST_F(EndedSessionFixture, AnUnreadableFileOpensWithItsKeptChanges)
{
    start(false);
    const SystemEnd systemEnd(*window);
    CountTypedThenSignal(*this);
    ASSERT_TRUE(QFile::remove(herdFile));
    ASSERT_TRUE(QDir().mkdir(herdFile));
    dialogs.asked.clear();
    const NextStartHolds holds = startAgain();
    EXPECT_EQ(holds.file, "Dairy Herd.zsim");
    EXPECT_EQ(holds.count, "133");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, kSimulationLoadErrorTitle);
    EXPECT_NE(dialogs.messages().front().text.find(herdFile.toStdString()), std::string::npos)
        << dialogs.messages().front().text;
    EXPECT_TRUE(recordKept());
    EXPECT_TRUE(loadAsksToSave());
}

// A disk full past 4 KB: no copy can be written, neither in the program's
// data folder nor in the Simulations folder (nor the default simulation).
// The record says so, and the next start opens the file as saved and tells
// that the changes of the herd could not be kept.
TEST_F(EndedSessionFixture, WhatCouldNotBeKeptIsToldAtTheNextStart)
{
    start(false);
    const SystemEnd systemEnd(*window);
    countTyped(QStringLiteral("133"), true);
    {
        const FileSizeLimit full(4096);
        signal(SIGTERM);
    }
    EXPECT_EQ(held(defaultFile()), "(unreadable)");
    dialogs.asked.clear();
    const NextStartHolds holds = startAgain();
    EXPECT_EQ(holds.count, "120");
    ASSERT_EQ(dialogs.messages().size(), 1u) << "the start told nothing";
    EXPECT_EQ(dialogs.messages().front().title, kKeptChangesTitle);
    EXPECT_NE(dialogs.messages().front().text.find(herdFile.toStdString()), std::string::npos)
        << dialogs.messages().front().text;
    EXPECT_NE(dialogs.messages().front().text.find("could not be kept"), std::string::npos)
        << dialogs.messages().front().text;
    EXPECT_FALSE(recordKept());
    EXPECT_FALSE(loadAsksToSave());
}

// A start that names a file opens that file, with its own kept changes, and
// asks nothing about a file the user did not open: the herd's kept changes
// (133) go into the Simulations folder, where the start says they are, and
// the herd's file stays as saved.
TEST_F(EndedSessionFixture, AStartOnAnotherFileSetsTheKeptChangesAside)
{
    const QString feedlot = folder.filePath(QStringLiteral("Feedlot.zsim"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim"), feedlot));
    start(false);
    const SystemEnd systemEnd(*window);
    CountTypedThenSignal(*this);

    dialogs.asked.clear();
    StartOptions options;
    options.commandLineFile = feedlot.toStdString();
    const NextStartHolds holds = startAgain(options);
    EXPECT_EQ(holds.file, "Feedlot.zsim");
    EXPECT_EQ(holds.count, "(none)");
    ASSERT_EQ(dialogs.asked.size(), 1u) << "asked: " << askedTitles();
    EXPECT_EQ(dialogs.asked.front().message.title, kKeptChangesTitle);
    const std::string simulations = SimulationsFolder(sim.DocumentsFolder);
    EXPECT_NE(dialogs.asked.front().message.text.find(simulations), std::string::npos)
        << dialogs.asked.front().message.text;
    EXPECT_EQ(CountsIn(simulations), std::vector<std::string>{"133"});
    EXPECT_EQ(held(herdFile.toStdString()).substr(0, 3), "120");
    EXPECT_FALSE(recordKept());
    EXPECT_FALSE(loadAsksToSave());
}

// Two instances, on F1 (the herd) and F2, auto-save off, with 141 and 142
// cows, ended together; then a start on F1, as a double-click starts it: F1
// opens with its own 141, counted as changed, and F2's 142 is set aside into
// the Simulations folder; nothing is asked about F2.
TEST_F(EndedSessionFixture, AStartOnAFileOpensItsOwnKeptChanges)
{
    const QString second = folder.filePath(QStringLiteral("F2.zsim"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim"), second));
    QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner);
    start(false);
    countTyped(QStringLiteral("141"), true);
    backToTheMainWindow();
    auto other = std::make_unique<NextStart>(*this);
    StartOptions onSecond;
    onSecond.commandLineFile = second.toStdString();
    ASSERT_TRUE(other->window->Load(Quiet(onSecond)));
    // Away from the Parameters screen, which shows the count it holds.
    ASSERT_EQ(other->window->MoveTo("Feeds"), "OK");
    other->sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 142;
    other->sim.AutoSaveOnExit = false;
    window->EndWithoutQuestions();
    other->window->EndWithoutQuestions();

    dialogs.asked.clear();
    StartOptions onFirst;
    onFirst.commandLineFile = herdFile.toStdString();
    const NextStartHolds holds = startAgain(onFirst);
    EXPECT_EQ(holds.file, "Dairy Herd.zsim");
    EXPECT_EQ(holds.count, "141");
    ASSERT_EQ(dialogs.asked.size(), 1u) << "asked: " << askedTitles();
    EXPECT_EQ(dialogs.asked.front().message.title, kKeptChangesTitle);
    EXPECT_EQ(CountsIn(SimulationsFolder(sim.DocumentsFolder)), std::vector<std::string>{"142"});
    EXPECT_EQ(held(herdFile.toStdString()).substr(0, 3), "120");
    EXPECT_EQ(held(second.toStdString()).substr(0, 3), "120");
    EXPECT_TRUE(loadAsksToSave());
}

// --- The program's first and last moments ---
//
// A signal at any moment of the program ends it with status 0: from the
// first moment of main() until the main window has started, at once and
// writing nothing; in the last moments of a normal exit (the exit answered,
// the window closing; the window gone; the signal handling's own end, the
// last step of main()) writing nothing more, the program's exit going on.
// Each case runs in a process of its own, which the signal may end: it ends
// with 1 where the signal should have ended it and did not, with 2 where
// something was written after the exit had written what it writes.

// The dairy sample with its dry cows named "Lactating Cows" too: its load
// tells "Duplicate Animal Group Name".
std::string Twins(const QString& folder)
{
    QByteArray bytes = FileContents(ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim");
    bytes.replace("\r\nDry Cows\r\n", "\r\nLactating Cows\r\n");
    const QString path = folder + QStringLiteral("/Twins.zsim");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path.toStdString();
}

class ProgramMomentTest;

struct ProgramMoment {
    const char* name;
    // Brings the program to the moment and signals it there; what the
    // process then ends with when the signal has not ended it.
    int (ProgramMomentTest::*signalAt)();
};

void PrintTo(const ProgramMoment& m, std::ostream* out)
{
    *out << m.name;
}

class ProgramMomentTest : public SystemEndTest, public ::testing::WithParamInterface<ProgramMoment> {
  public:
    int theWindowMadeNotStarted()
    {
        window = std::make_unique<MainWindow>(context, factories);
        const SystemEnd systemEnd(*window);
        std::raise(SIGTERM);
        QTest::qWait(50);
        return 1;
    }
    // The start-up's "Duplicate Animal Group Name", the herd being loaded
    // from the command line.
    int aStartUpMessageOpen()
    {
        StartOptions options;
        options.commandLineFile = Twins(folder.path());
        window = std::make_unique<MainWindow>(context, factories);
        const SystemEnd systemEnd(*window);
        dialogs.whileOpen = [](const ScriptedDialogs::Asked&) {
            std::raise(SIGHUP);
            QTest::qWait(50);
        };
        window->Load(Quiet(options));
        QTest::qWait(50);
        return 1;
    }
    // The exit answered No (auto-save off, 133 cows typed) has written the
    // settings and the default simulation file; the window closes, and the
    // signal comes. Written again, or kept for the next start, is 2.
    int theExitAnsweredTheWindowClosing()
    {
        start(false);
        const SystemEnd systemEnd(*window);
        countTyped(QStringLiteral("133"), true);
        backToTheMainWindow();
        dialogs.answerMessage(Answer::No);
        QObject::connect(window.get(), &MainWindow::programEnding, [this] {
            QFile::remove(QString::fromStdString(defaultFile()));
            std::raise(SIGTERM);
        });
        if (!window->close())
            return 3;
        QTest::qWait(50);
        const bool written = QFile::exists(QString::fromStdString(defaultFile())) ||
                             store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings)) ||
                             FileContents(herdFile.toStdString()) != herdBefore;
        return written ? 2 : 0;
    }
    int theWindowGone()
    {
        start(false);
        const SystemEnd systemEnd(*window);
        window.reset();
        std::raise(SIGHUP);
        QTest::qWait(50);
        return 0;
    }
    // The last step of main(): the handling's own end.
    int theSignalHandlingsOwnEnd()
    {
        start(false);
        {
            const SystemEnd systemEnd(*window);
        }
        std::raise(SIGTERM);
        QTest::qWait(50);
        return 0;
    }
};

const ProgramMoment kProgramMoments[] = {
    {"TheWindowMadeNotStarted", &ProgramMomentTest::theWindowMadeNotStarted},
    {"AStartUpMessageOpen", &ProgramMomentTest::aStartUpMessageOpen},
    {"TheExitAnsweredTheWindowClosing", &ProgramMomentTest::theExitAnsweredTheWindowClosing},
    {"TheWindowGone", &ProgramMomentTest::theWindowGone},
    {"TheSignalHandlingsOwnEnd", &ProgramMomentTest::theSignalHandlingsOwnEnd},
};

TEST_P(ProgramMomentTest, ASignalEndsTheProgramWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit((this->*GetParam().signalAt)()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Moments, ProgramMomentTest, ::testing::ValuesIn(kProgramMoments),
                         [](const ::testing::TestParamInfo<ProgramMoment>& info) { return info.param.name; });

} // namespace
} // namespace zorv::testing::system_end
