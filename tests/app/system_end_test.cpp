// The system ends the program. SIGTERM and SIGHUP (a logout or a shutdown
// without a session manager, a closed terminal) come when no one can answer:
// the program writes, without a question, what the exit writes that needs
// no answer (the settings file, the default simulation file holding the
// simulation in memory, and the user's file when auto-save is on), leaving
// out an entry a grid refuses, also while a dialog is open, and then ends
// (mustEndNow, on which the program's main() ends the process). A session
// manager's request runs the exit with its questions where the manager lets
// the program ask.
//
// The herd is the dairy sample: Lactating Cows are 120, the first feed
// "Corn silage, typical" costs 55, and the minerals mix "Minerals" adds up.
// The change the program holds is the lactating cows' count, 133, made in
// the Edit Inputs window opened from the View menu.
#include "app/dairy_herd_fixture.h"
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
#include "shell/main_window.h"
#include "shell/simulation_files.h"
#include "shell/system_end.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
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
    // The questions the exit asks there (the Mix Feeds screen's Delete
    // Mix), which no one sees now: each takes the answer closing it gives.
    std::size_t unseen = 0;
};

void PrintTo(const Situation& s, std::ostream* out)
{
    *out << s.name;
}

class SystemEndTest : public DairyHerdTest {
  public:
    using ShellTest::sim;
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

    // The signal, as the system sends it; the program ends once it has run
    // from the event loop.
    void signal(int number)
    {
        dialogs.asked.clear();
        std::raise(number);
        EXPECT_TRUE(ended->wait(5000)) << "the program did not end";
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
    // it. Nothing is asked, and the mix is kept.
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
     "133 55 Minerals", 1},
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
    EXPECT_EQ(held(defaultFile()), s.written);
    EXPECT_EQ(dialogs.unanswered.size(), s.unseen);
    if (s.autoSave) {
        EXPECT_EQ(held(herdFile.toStdString()), s.written);
    } else {
        EXPECT_TRUE(FileContents(herdFile.toStdString()) == herdBefore) << "the herd's file was written";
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
    EXPECT_EQ(held(defaultFile()), "133 55 Minerals");
    EXPECT_EQ(held(herdFile.toStdString()), "133 55 Minerals");
}

// Long work holds the program: the signal asks it to stop and the end
// follows as soon as it is over, with the writes.
TEST_F(SystemEndTest, LongWorkIsStoppedFirst)
{
    start(true);
    const SystemEnd systemEnd(*window);
    countTyped(QStringLiteral("133"), true);
    bool cancelled = false;
    window->BeginWork(nullptr, nullptr, [&] { cancelled = true; });
    std::raise(SIGTERM);
    QTest::qWait(50);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ended->count(), 0);
    EXPECT_FALSE(settingsWritten());

    window->EndWork();
    EXPECT_TRUE(ended->wait(5000));
    EXPECT_EQ(held(herdFile.toStdString()), "133 55 Minerals");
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

// A session manager that lets the program ask: the exit's question, which
// the user may cancel (the manager is told, and the program stays), or
// answer, after which the program ends. One that does not: no question.
TEST_F(SystemEndTest, ASessionManagerAsksWhereItMay)
{
    start(true);
    countTyped(QStringLiteral("133"), true);
    window->activateWindow();
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(window->SessionEnds(true));
    QTest::qWait(10);
    EXPECT_EQ(ended->count(), 0);
    EXPECT_EQ(messageTitles(), std::vector<std::string>{kConfirmExitTitle});
    EXPECT_TRUE(FileContents(herdFile.toStdString()) == herdBefore);

    dialogs.answerMessage(Answer::OK);
    EXPECT_TRUE(window->SessionEnds(true));
    EXPECT_TRUE(ended->wait(5000));
    EXPECT_EQ(held(herdFile.toStdString()), "133 55 Minerals");
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(SystemEndTest, ASessionManagerThatAllowsNoQuestion)
{
    start(true);
    countTyped(QStringLiteral("9000"), false);
    dialogs.asked.clear();
    EXPECT_TRUE(window->SessionEnds(false));
    EXPECT_TRUE(ended->wait(5000));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(held(defaultFile()), "120 55 Minerals");
    EXPECT_EQ(held(herdFile.toStdString()), "120 55 Minerals");
}

} // namespace
} // namespace zorv::testing::system_end
