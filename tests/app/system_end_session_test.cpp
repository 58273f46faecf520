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
#include "common/xsmp_manager.h"

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace zorv::testing::system_end_session {
namespace {

using namespace program_user;

constexpr int kWaitMs = 30000;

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
        for (const auto& variables : {display.clientEnvironment(), manager.clientEnvironment()})
            for (const auto& [name, value] : variables)
                user.environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        user.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    void TearDown() override
    {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished(kWaitMs);
        }
    }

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
    // The start adopted the earlier end's record: the default simulation
    // file is written anew below.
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
        EXPECT_EQ(defaultSimulation(), "133");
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
    EXPECT_EQ(defaultSimulation(), "133");
    EXPECT_EQ(herd(), "120");
}

} // namespace
} // namespace zorv::testing::system_end_session
