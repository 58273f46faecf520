// The program itself (build/src/app/zorv) under an X session manager, the
// tests' own (common/xsmp_manager.h), on a private X server with Qt's xcb
// platform: the program registers as the manager's client when it starts.
//
// The program holds changes its herd's file lacks (the 133 lactating cows an
// earlier end kept for it, resumed at the start, counted as changed; the
// file holds 120), with auto-save off. A checkpoint (a save of the session
// without a shutdown, type Both), whether the manager lets the program
// interact or not, asks nothing and leaves the program running with its
// changes: it answers SaveYourselfDone, and has written the default
// simulation and its own kept copy of the 133 with the record naming it,
// the herd's file left as it is. A shutdown (the same request, then Die)
// asks nothing either and ends the program with status 0, the kept changes
// on disk for the next start.
#include "app/program_user.h"
#include "common/private_x_server.h"
#include "common/process_activity.h"
#include "common/x_keyboard.h"
#include "common/xsmp_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <array>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace zorv::testing::system_end_session {
namespace {

using namespace program_user;

constexpr int kWaitMs = kLastGuardMs;

class ProgramUnderSessionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start()) << display.error();
        ASSERT_TRUE(manager.start()) << manager.error();
        manager.setWhileWaiting([] { QCoreApplication::processEvents(); });
        ASSERT_NO_FATAL_FAILURE(WriteHerd(user.herd(), 120));
        ASSERT_NO_FATAL_FAILURE(user.settingsNaming(user.herd()));
        ASSERT_NO_FATAL_FAILURE(user.keptFor(user.herd(), 133));
        user.runOn({display.clientEnvironment(), manager.clientEnvironment()}, "xcb");
    }
    void TearDown() override { KillIfRunning(program); }

    // Starts the program as the manager's client, and waits until it has
    // registered and its start-up is over.
    void start()
    {
        program = user.start({});
        ASSERT_TRUE(program->waitForStarted(kWaitMs));
        ASSERT_TRUE(manager.waitForClient(kWaitMs)) << manager.eventText();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                manager.pump(0);
                return user.startsOver() > 0;
            },
            kStartMs))
            << "the start-up did not end: " << program->readAll().toStdString();
    }
    std::string defaultSimulation() const { return user.defaultSimulationCount(); }
    std::string herd() const { return CountIn(user.herd().toStdString()); }
    std::string defaultFile() const { return DefaultSimulationFilePath(user.dataFolder).string(); }

    PrivateXServer display;
    XsmpManager manager;
    ProgramUser user;
    std::unique_ptr<QProcess> program;
};

TEST_F(ProgramUnderSessionManagerTest, ACheckpointLeavesItRunningAndAShutdownEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The start adopted the earlier end's record, whose copy the default
    // simulation file was: no save of the session or end of this instance,
    // on the herd, makes it again.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(defaultFile())));

    for (const InteractStyle style : {InteractStyle::None, InteractStyle::Any}) {
        SCOPED_TRACE(style == InteractStyle::None ? "a checkpoint, interact none" : "a checkpoint, interact any");
        ASSERT_TRUE(manager.saveYourself(SaveType::Both, false, style, false));
        const SaveOutcome outcome = manager.waitForSaveDone(kWaitMs);
        EXPECT_TRUE(outcome.done) << manager.eventText();
        EXPECT_TRUE(outcome.success);
        EXPECT_FALSE(outcome.interactRequested) << "asked";
        EXPECT_FALSE(outcome.connectionClosed) << "ended";
        EXPECT_TRUE(manager.saveComplete());
        manager.pump(500);
        EXPECT_EQ(program->state(), QProcess::Running) << program->readAll().toStdString();
        EXPECT_EQ(defaultSimulation(), "(no file)");
        EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"133"});
        EXPECT_EQ(herd(), "120");
    }

    // A shutdown: the request, then Die. The simulation is as the
    // checkpoints wrote it: nothing is written again.
    ASSERT_TRUE(manager.saveYourself(SaveType::Both, true, InteractStyle::Any, false));
    const SaveOutcome outcome = manager.waitForSaveDone(kWaitMs);
    EXPECT_TRUE(outcome.done) << manager.eventText();
    EXPECT_FALSE(outcome.interactRequested) << "asked";
    ASSERT_TRUE(manager.die());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            manager.pump(0);
            return program->state() == QProcess::NotRunning;
        },
        kWaitMs))
        << "the program did not end: " << manager.eventText();
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"133"});
    EXPECT_EQ(defaultSimulation(), "(no file)");
    EXPECT_EQ(herd(), "120");
}


// --- What the user types, under the session manager ---
//
// The program on a copy of the dairy sample (120 lactating cows), auto-save
// on as a first start sets it, its keys typed on the X server as a user
// types them (common/x_keyboard.h): the Edit Inputs window comes with View >
// All Inputs, its cell the lactating cows' Number In Group.
class TypedUnderASessionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start()) << display.error();
        manager = std::make_unique<XsmpManager>();
        ASSERT_TRUE(manager->start()) << manager->error();
        manager->setWhileWaiting([] { QCoreApplication::processEvents(); });
        ASSERT_NO_FATAL_FAILURE(WriteHerd(user.herd(), 120));
        ASSERT_NO_FATAL_FAILURE(user.settingsNaming(user.herd(), true));
        user.runOn({display.clientEnvironment(), manager->clientEnvironment()}, "xcb");
        keyboard = std::make_unique<XKeyboard>(display.clientEnvironment());
        ASSERT_TRUE(keyboard->connected());
    }
    void TearDown() override { KillIfRunning(program); }
    void pump(int ms)
    {
        if (manager)
            manager->pump(ms);
        else
            QTest::qWait(ms);
    }
    bool waitFor(const std::function<bool()>& done, int ms = kWaitMs)
    {
        return QTest::qWaitFor(
            [&] {
                pump(0);
                return done();
            },
            ms);
    }

    // Starts the program as the manager's client; a key closes its splash.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(startUp());
    }
    // The program started and registered, its start-up under way.
    void launch()
    {
        startsBefore = user.startsOver();
        program = user.start({});
        ASSERT_TRUE(program->waitForStarted(kWaitMs));
        if (manager) {
            ASSERT_TRUE(manager->waitForClient(kWaitMs)) << manager->eventText();
        }
    }
    // The start-up over, its splash closed by a key.
    void startUp()
    {
        ASSERT_TRUE(waitFor(
            [&] {
                if (keyboard->focus("ZORV"))
                    keyboard->key("Escape");
                QTest::qWait(100);
                return user.startsOver() > startsBefore;
            },
            kStartMs))
            << "the start-up did not end: " << program->readAll().toStdString();
        ASSERT_TRUE(waitFor([&] { return keyboard->focus("Zorvan - "); }));
    }
    // View > All Inputs: the window opens on the lactating cows' count.
    void openEditInputs()
    {
        ASSERT_TRUE(keyboard->focus("Zorvan - "));
        keyboard->key("v", {"alt"});
        keyboard->key("a");
        ASSERT_TRUE(waitFor([&] { return keyboard->window("Edit Inputs").has_value(); }));
        pump(300);
    }
    // The count typed, ended with Enter (the cell below becomes current:
    // Up brings the count's back) or left open.
    void typeCount(const char* count, bool enter)
    {
        ASSERT_TRUE(keyboard->focus("Edit Inputs"));
        keyboard->type(count);
        if (enter) {
            keyboard->key("Return");
            keyboard->key("Up");
        }
        pump(200);
    }
    // Ctrl+S on the main window: the window's edits are stored first.
    void save(const char* count)
    {
        ASSERT_TRUE(keyboard->focus("Zorvan - "));
        keyboard->key("s", {"ctrl"});
        ASSERT_TRUE(waitFor([&] { return herd() == count; })) << herd();
    }
    SaveOutcome sessionSave(SaveType type, bool shutdown = false)
    {
        EXPECT_TRUE(manager->saveYourself(type, shutdown, InteractStyle::None, false));
        const SaveOutcome outcome = manager->waitForSaveDone(kWaitMs);
        EXPECT_TRUE(outcome.done) << manager->eventText();
        EXPECT_FALSE(outcome.interactRequested) << "asked";
        if (!shutdown) {
            EXPECT_TRUE(manager->saveComplete());
        }
        pump(200);
        return outcome;
    }
    void checkpoint(SaveType type = SaveType::Both) { sessionSave(type); }
    void logout()
    {
        sessionSave(SaveType::Both, true);
        ASSERT_TRUE(manager->die());
        ended();
    }
    void terminate() { Terminate(*program); }
    void ended()
    {
        ASSERT_TRUE(Ended(*program)) << "the program did not end: " << program->readAll().toStdString();
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    }
    // What a window shows over a second and more: the caret blinks.
    std::set<std::string> shown(const char* window)
    {
        std::set<std::string> images;
        for (int i = 0; i < 14; ++i) {
            images.insert(keyboard->pixels(window));
            pump(100);
        }
        return images;
    }
    // The next start, on no display and without a session manager (its
    // splash takes its 20 s), then its end by SIGTERM, auto-save on.
    void startAgainAndEnd()
    {
        user.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        user.environment.remove(QStringLiteral("SESSION_MANAGER"));
        manager->vanish();
        manager.reset();
        startsBefore = user.startsOver();
        program = user.start({});
        ASSERT_TRUE(waitFor([&] { return user.startsOver() > startsBefore; }, kStartMs));
        terminate();
    }
    std::string herd() const { return CountIn(user.herd().toStdString()); }

    PrivateXServer display;
    std::unique_ptr<XsmpManager> manager;
    ProgramUser user;
    std::unique_ptr<XKeyboard> keyboard;
    std::unique_ptr<QProcess> program;
    qsizetype startsBefore = 0;
};

// 133 typed without Enter, a checkpoint: the window shows what it showed,
// the entry open with its text, and the 133 is kept. Esc then gives back
// the 120, and the end (auto-save on) writes them.
TEST_F(TypedUnderASessionManagerTest, ACheckpointWithAnEntryOpenChangesNothingShown)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", false));
    const std::set<std::string> before = shown("Edit Inputs");
    checkpoint();
    for (const std::string& after : shown("Edit Inputs"))
        EXPECT_TRUE(before.contains(after)) << "the checkpoint changed what the window shows";
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"133"});
    EXPECT_EQ(herd(), "120");
    keyboard->key("Escape");
    pump(300);
    terminate();
    EXPECT_EQ(herd(), "120");
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{});
}

// 133 typed, a checkpoint, Save; 140 with Enter, Save; 133 with Enter, and
// SIGTERM: the herd's file gets the 133.
TEST_F(TypedUnderASessionManagerTest, AnEndAfterACheckpointWritesWhatChangedSince)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", false));
    checkpoint();
    ASSERT_NO_FATAL_FAILURE(save("133"));
    ASSERT_NO_FATAL_FAILURE(typeCount("140", true));
    ASSERT_NO_FATAL_FAILURE(save("140"));
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    terminate();
    EXPECT_EQ(herd(), "133");
}

// 133 typed with Enter; Load answered No; a checkpoint while its dialog is
// open; the dialog closed with Esc; a logout: the 133 are saved.
TEST_F(TypedUnderASessionManagerTest, ALogoutAfterACheckpointInAGivenUpLoadSavesTheWork)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    ASSERT_TRUE(keyboard->focus("Zorvan - "));
    keyboard->key("l", {"ctrl"});
    ASSERT_TRUE(waitFor([&] { return keyboard->focus("Save Current Simulation?"); }));
    keyboard->key("n", {"alt"});
    ASSERT_TRUE(waitFor([&] { return keyboard->window("Load Simulation").has_value(); }));
    checkpoint();
    ASSERT_TRUE(keyboard->focus("Load Simulation"));
    keyboard->key("Escape");
    ASSERT_TRUE(waitFor([&] { return !keyboard->window("Load Simulation").has_value(); }));
    logout();
    EXPECT_EQ(herd(), "133");
}

// A change, a checkpoint, Save, a checkpoint, auto-save unticked (File
// menu), SIGTERM: the settings have it unticked.
TEST_F(TypedUnderASessionManagerTest, AnEndAfterACheckpointWritesTheSettings)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    checkpoint();
    ASSERT_NO_FATAL_FAILURE(save("133"));
    checkpoint();
    ASSERT_TRUE(keyboard->focus("Zorvan - "));
    keyboard->key("f", {"alt"});
    for (int i = 0; i < 4; ++i)
        keyboard->key("Down");
    keyboard->key("Return");
    pump(300);
    terminate();
    EXPECT_FALSE(user.settingsAutoSave());
}

// A checkpoint, Save As into another folder under the same name, SIGTERM:
// the settings name the file in the other folder.
TEST_F(TypedUnderASessionManagerTest, AnEndAfterACheckpointNamesTheFileSavedAs)
{
    const QString other = QDir(user.root.path()).filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    checkpoint();
    ASSERT_TRUE(keyboard->focus("Zorvan - "));
    keyboard->key("a", {"ctrl"});
    ASSERT_TRUE(waitFor([&] { return keyboard->focus("Save Simulation"); }));
    pump(300);
    keyboard->key("a", {"ctrl"});
    keyboard->type((other + QStringLiteral("/Dairy Herd.zsim")).toStdString());
    keyboard->key("Return");
    ASSERT_TRUE(waitFor([&] { return keyboard->focus("Save File"); }));
    keyboard->key("Return");
    pump(300);
    terminate();
    EXPECT_EQ(CountIn((other + QStringLiteral("/Dairy Herd.zsim")).toStdString()), "133");
    EXPECT_EQ(user.settingsFolder(), other.toStdString() + "/");
    EXPECT_EQ(user.settingsName(), "Dairy Herd.zsim");
}

// The session manager goes away as a killed one does. The program goes on,
// and once it has kept the work typed before (a pause after the last key)
// it does nothing while nothing happens: over 10 s its threads wake only a
// few times for each tick of its status bar's clock (once a second), and
// none of them is found running or ready to run at most looks (a thread
// spinning on the lost connection would be at every one). It still
// answers: the 140 typed after it are written by its later end, with
// status 0.
TEST_F(TypedUnderASessionManagerTest, TheProgramOutlivesItsSessionManager)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    manager->vanish();
    pump(500);
    manager.reset();
    ASSERT_EQ(program->state(), QProcess::Running) << program->readAll().toStdString();
    ASSERT_TRUE(waitFor([&] { return user.recordedCounts() == std::vector<std::string>{"133"}; }))
        << "no copy kept";
    const qint64 pid = program->processId();
    const std::map<std::string, long> before = ThreadWakeups(pid);
    QElapsedTimer window;
    window.start();
    constexpr int kLooks = 100; // one every 100 ms
    int running = 0;
    for (int look = 0; look < kLooks; ++look) {
        pump(100);
        running += AnyThreadRuns(pid) ? 1 : 0;
    }
    const long wakeups = WakeupsSince(pid, before);
    // The clock's ticks in the window, with the one before it and the one
    // after it. Left alone the program wakes some three or four times a
    // tick (its own thread twice, its thread reading the X server's events
    // once or twice); six a tick is a timer several times a second or a
    // poll of the lost connection.
    const long ticks = window.elapsed() / 1000 + 2;
    EXPECT_LE(wakeups, 6 * ticks) << wakeups << " wake-ups in " << window.elapsed() << " ms";
    EXPECT_LT(running, kLooks / 4) << "running or ready to run at " << running << " looks of " << kLooks;
    ASSERT_EQ(program->state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(typeCount("140", true));
    terminate();
    EXPECT_EQ(herd(), "140");
    EXPECT_FALSE(program->readAll().contains("ICE default IO error handler"));
}

// 133 typed with Enter, the user pauses, and the X server goes away: the
// program ends with it, no end of its own runs. The next start (on an X
// server of its own, without a session manager) opens the 133.
TEST_F(TypedUnderASessionManagerTest, TheWorkTypedIsFoundAfterTheDisplayWentAway)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    ASSERT_TRUE(waitFor([&] { return user.recordedCounts() == std::vector<std::string>{"133"}; }))
        << "no copy kept";
    keyboard.reset();
    display.stop();
    ASSERT_TRUE(Ended(*program));
    EXPECT_NE(program->exitCode(), 0) << "the program ended as if by its own end";
    EXPECT_EQ(herd(), "120");
    ASSERT_NO_FATAL_FAILURE(startAgainAndEnd());
    EXPECT_EQ(herd(), "133") << "the next start did not find the work";
}

// 133 typed with Enter, the user pauses, and the program is killed (SIGKILL):
// no end runs. The next start opens the 133.
TEST_F(TypedUnderASessionManagerTest, TheWorkTypedIsFoundAfterAKill)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    ASSERT_TRUE(waitFor([&] { return user.recordedCounts() == std::vector<std::string>{"133"}; }))
        << "no copy kept";
    KillNow(*program);
    EXPECT_EQ(herd(), "120");
    ASSERT_NO_FATAL_FAILURE(startAgainAndEnd());
    EXPECT_EQ(herd(), "133") << "the next start did not find the work";
}

// A save of type Local keeps the work, and so does one of type Both, each
// once (the kept copy written once); a save the manager sends while the
// program is starting writes nothing.
TEST_F(TypedUnderASessionManagerTest, EachSaveOfTheSessionKeepsOnce)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_TRUE(QDir().mkpath(user.keptFolder()));
    ASSERT_GE(::inotify_add_watch(watch, user.keptFolder().toStdString().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    const auto writes = [&] {
        int count = 0;
        std::array<char, 4096> buffer{};
        ssize_t got = 0;
        while ((got = ::read(watch, buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && (event->mask & IN_MOVED_TO) &&
                    std::string(event->name).find(" (ended ") != std::string::npos)
                    ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    };
    // The manager's first save, while the splash is up.
    sessionSave(SaveType::Local);
    EXPECT_EQ(writes(), 0) << "written while starting";
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openEditInputs());
    ASSERT_NO_FATAL_FAILURE(typeCount("133", true));
    (void)writes();
    sessionSave(SaveType::Local);
    EXPECT_EQ(writes(), 1) << "a Local save";
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"133"});
    ASSERT_NO_FATAL_FAILURE(typeCount("134", true));
    (void)writes();
    sessionSave(SaveType::Both);
    EXPECT_EQ(writes(), 1) << "a Both save";
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"134"});
    ::close(watch);
    terminate();
}

} // namespace
} // namespace zorv::testing::system_end_session
