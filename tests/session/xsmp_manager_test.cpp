// The tests' own session manager (common/xsmp_manager.h) under a private X
// server (common/private_x_server.h), with a small Qt program as its client
// (session_test_client.cpp, which prints what reaches it): a checkpoint
// reaches the program as commitDataRequest and saveStateRequest and comes
// back as SaveYourselfDone, an interaction it asks for is granted and a
// second phase begun; a shutdown and Die end it, and a shutdown it cancels
// leaves it running; started again by the restart command it left, it gets
// its id back; a program without the manager's cookie is turned away
// and runs on without a session manager, and a second program registered
// beside the client is left alone.
#include "common/last_guard.h"
#include "common/private_x_server.h"
#include "common/xsmp_manager.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorv::testing::session {
namespace {

// Generous: a loaded machine starts Qt programs slowly.
constexpr int kWaitMs = kLastGuardMs;

using Lines = std::vector<std::string>;

// The client program and the lines it has printed.
class ClientProgram {
  public:
    ~ClientProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kWaitMs);
        }
    }
    // Everything printed so far, standard output line by line.
    Lines lines()
    {
        output += process.readAllStandardOutput();
        Lines all;
        for (const QByteArray& line : output.split('\n'))
            all.push_back(line.toStdString());
        all.pop_back(); // what follows the last line end
        return all;
    }
    std::string messages()
    {
        errors += process.readAllStandardError();
        return errors.toStdString();
    }

    QProcess process;
    QByteArray output;
    QByteArray errors;
    size_t seen = 0; // lines the test has looked at
};

class SessionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start()) << display.error();
        ASSERT_TRUE(manager.start()) << manager.error();
        // The clients' output is read while the manager waits.
        manager.setWhileWaiting([] { QCoreApplication::processEvents(); });
    }

    // Starts the program on the private display with the manager's
    // environment (another ICEauthority file when one is given).
    void start(ClientProgram& program, const QStringList& options, const QString& iceAuthority = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& variables : {display.clientEnvironment(), manager.clientEnvironment()})
            for (const auto& [name, value] : variables)
                environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        if (!iceAuthority.isEmpty())
            environment.insert(QStringLiteral("ICEAUTHORITY"), iceAuthority);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.process.setProcessEnvironment(environment);
        program.process.start(QStringLiteral(ZORV_SESSION_TEST_CLIENT), options);
        ASSERT_TRUE(program.process.waitForStarted(kWaitMs)) << program.process.errorString().toStdString();
    }
    // Starts the program and waits until it has registered.
    void startRegistered(ClientProgram& program, const QStringList& options)
    {
        ASSERT_NO_FATAL_FAILURE(start(program, options));
        ASSERT_TRUE(manager.waitForClient(kWaitMs)) << report(program);
        const Lines started = next(program, 1);
        ASSERT_EQ(started, Lines{"started session=" + manager.clientId()}) << report(program);
    }
    // Kills the program: its connection ends without being closed.
    void kill(ClientProgram& program)
    {
        program.process.kill();
        EXPECT_TRUE(manager.waitForConnectionClosed(kWaitMs)) << report(program);
        EXPECT_EQ(manager.events().back(), "ConnectionLost");
    }

    // The program's next `count` lines, once it has printed them (fewer
    // when it did not in time), the manager handling its messages meanwhile.
    Lines next(ClientProgram& program, size_t count)
    {
        // The caller compares what came with what it expected.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                manager.pump(0);
                return program.lines().size() >= program.seen + count;
            },
            kWaitMs));
        const Lines all = program.lines();
        const size_t end = std::min(all.size(), program.seen + count);
        Lines taken(all.begin() + static_cast<std::ptrdiff_t>(program.seen),
                    all.begin() + static_cast<std::ptrdiff_t>(end));
        program.seen = end;
        return taken;
    }
    // Whether the program has ended, waiting for it.
    bool ended(ClientProgram& program)
    {
        return QTest::qWaitFor(
            [&] {
                manager.pump(0);
                return program.process.state() == QProcess::NotRunning;
            },
            kWaitMs);
    }
    std::string report(ClientProgram& program)
    {
        std::string printed;
        for (const std::string& line : program.lines())
            printed += "  " + line + "\n";
        const std::string state = program.process.state() != QProcess::NotRunning ? "running"
                                  : program.process.exitStatus() == QProcess::CrashExit
                                      ? "crashed"
                                      : "ended with status " + std::to_string(program.process.exitCode());
        return "\nthe manager's events:\n" + manager.eventText() + "\nthe client (" + state + ") printed:\n" +
               printed + "its messages:\n" + program.messages();
    }

    PrivateXServer display;
    XsmpManager manager;
};

TEST_F(SessionManagerTest, ACheckpointReachesTheClientAndComesBackDone)
{
    const struct {
        const char* name;
        QStringList options;
        InteractStyle style;
        Lines printed;
        bool interacts;
        bool phase2;
    } cases[] = {
        {"interaction not allowed",
         {QStringLiteral("--interact")},
         InteractStyle::None,
         {"commitDataRequest phase2=no saving=yes", "allowsInteraction no",
          "saveStateRequest phase2=no saving=yes"},
         false,
         false},
        {"interaction allowed",
         {QStringLiteral("--interact")},
         InteractStyle::Any,
         {"commitDataRequest phase2=no saving=yes", "allowsInteraction yes",
          "saveStateRequest phase2=no saving=yes"},
         true,
         false},
        {"a second phase",
         {QStringLiteral("--phase2")},
         InteractStyle::None,
         {"commitDataRequest phase2=no saving=yes", "saveStateRequest phase2=no saving=yes", "requestPhase2",
          "commitDataRequest phase2=yes saving=yes", "saveStateRequest phase2=yes saving=yes"},
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientProgram client;
        ASSERT_NO_FATAL_FAILURE(startRegistered(client, c.options));

        ASSERT_TRUE(manager.saveYourself(SaveType::Both, false, c.style, false));
        const SaveOutcome outcome = manager.waitForSaveDone(kWaitMs);
        EXPECT_TRUE(outcome.done) << report(client);
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(outcome.interactRequested, c.interacts);
        EXPECT_EQ(outcome.interactDone, c.interacts);
        if (c.interacts) {
            EXPECT_EQ(outcome.interactDialog, DialogType::Normal);
        }
        EXPECT_FALSE(outcome.cancelledShutdown);
        EXPECT_EQ(outcome.phase2Requested, c.phase2);
        EXPECT_FALSE(outcome.connectionClosed);
        EXPECT_EQ(next(client, c.printed.size()), c.printed) << report(client);

        // Qt names the program and a restart under the session's id.
        ASSERT_TRUE(manager.properties().count("RestartCommand")) << report(client);
        const Lines restart = manager.properties().at("RestartCommand").values;
        EXPECT_NE(std::find(restart.begin(), restart.end(), "-session"), restart.end()) << report(client);
        ASSERT_TRUE(manager.saveComplete());
        kill(client);
    }
}

TEST_F(SessionManagerTest, AShutdownEndsTheClientUnlessItCancels)
{
    const struct {
        const char* name;
        QStringList options;
        InteractStyle style;
        Lines printed;
        std::optional<DialogType> interaction;
        bool cancels;
    } cases[] = {
        {"the end",
         {},
         InteractStyle::Any,
         {"commitDataRequest phase2=no saving=yes", "saveStateRequest phase2=no saving=yes"},
         std::nullopt,
         false},
        {"cancelled in an interaction",
         {QStringLiteral("--interact"), QStringLiteral("--cancel")},
         InteractStyle::Any,
         {"commitDataRequest phase2=no saving=yes", "allowsInteraction yes", "cancel"},
         DialogType::Normal,
         true},
        {"cancelled where only errors allow an interaction",
         {QStringLiteral("--cancel")},
         InteractStyle::Errors,
         {"commitDataRequest phase2=no saving=yes", "cancel"},
         DialogType::Error,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientProgram client;
        ASSERT_NO_FATAL_FAILURE(startRegistered(client, c.options));

        ASSERT_TRUE(manager.saveYourself(SaveType::Both, true, c.style, false));
        const SaveOutcome outcome = manager.waitForSaveDone(kWaitMs);
        EXPECT_TRUE(outcome.done) << report(client);
        EXPECT_EQ(outcome.success, !c.cancels);
        EXPECT_EQ(outcome.interactDialog, c.interaction);
        EXPECT_EQ(outcome.interactDone, c.interaction.has_value());
        EXPECT_EQ(outcome.cancelledShutdown, c.cancels);
        EXPECT_EQ(next(client, c.printed.size()), c.printed) << report(client);

        if (!c.cancels) {
            ASSERT_TRUE(manager.die());
            EXPECT_TRUE(manager.waitForConnectionClosed(kWaitMs)) << report(client);
            EXPECT_EQ(manager.events().back(), "CloseConnection");
            ASSERT_TRUE(ended(client)) << report(client);
            EXPECT_EQ(client.process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(client.process.exitCode(), 0) << report(client);
            EXPECT_EQ(next(client, 5), (Lines{"Quit event spontaneous=yes", "Close event spontaneous=no",
                                              "Close event spontaneous=no", "aboutToQuit", "exit 0"}))
                << report(client);
            continue;
        }
        // It runs on: the next checkpoint reaches it.
        ASSERT_TRUE(manager.shutdownCancelled());
        ASSERT_TRUE(manager.saveYourself(SaveType::Local, false, InteractStyle::None, false));
        const SaveOutcome checkpoint = manager.waitForSaveDone(kWaitMs);
        EXPECT_TRUE(checkpoint.done && checkpoint.success) << report(client);
        EXPECT_EQ(next(client, 1), Lines{"saveStateRequest phase2=no saving=yes"}) << report(client);
        kill(client);
    }
}

TEST_F(SessionManagerTest, AProgramRestartedByItsRestartCommandGetsItsIdBack)
{
    ClientProgram first;
    ASSERT_NO_FATAL_FAILURE(startRegistered(first, {}));
    const std::string id = manager.clientId();
    ASSERT_TRUE(manager.saveYourself(SaveType::Both, true, InteractStyle::None, false));
    ASSERT_TRUE(manager.waitForSaveDone(kWaitMs).done) << report(first);
    ASSERT_TRUE(manager.properties().count("RestartCommand")) << report(first);
    const Lines restart = manager.properties().at("RestartCommand").values;
    ASSERT_TRUE(manager.die());
    ASSERT_TRUE(manager.waitForConnectionClosed(kWaitMs)) << report(first);

    // The program itself, then "-session" and "<id>_<key>".
    ASSERT_EQ(restart.size(), 3U) << report(first);
    EXPECT_EQ(restart[0], ZORV_SESSION_TEST_CLIENT);
    EXPECT_EQ(restart[1], "-session");
    EXPECT_EQ(restart[2].substr(0, id.size() + 1), id + "_");
    ClientProgram restarted;
    ASSERT_NO_FATAL_FAILURE(
        startRegistered(restarted, {QString::fromStdString(restart[1]), QString::fromStdString(restart[2])}));
    EXPECT_EQ(manager.clientId(), id);
    EXPECT_NE(std::find(manager.events().begin(), manager.events().end(), "RegisterClient previous=" + id),
              manager.events().end())
        << manager.eventText();
    kill(restarted);
}

TEST_F(SessionManagerTest, AProgramWithoutTheCookieIsTurnedAway)
{
    ClientProgram program;
    ASSERT_NO_FATAL_FAILURE(start(program, {}, QStringLiteral("/dev/null")));
    EXPECT_TRUE(manager.waitForEvent("ConnectionRejected", kWaitMs)) << report(program);
    // It goes on without a session manager.
    EXPECT_EQ(next(program, 1), Lines{"started session="}) << report(program);
    EXPECT_NE(program.messages().find("Session management error"), std::string::npos) << report(program);
    EXPECT_EQ(std::count(manager.events().begin(), manager.events().end(), "RegisterClient"), 0)
        << manager.eventText();
}

TEST_F(SessionManagerTest, ASecondProgramIsLeftAloneWhileTheClientIsConnected)
{
    ClientProgram client;
    ASSERT_NO_FATAL_FAILURE(startRegistered(client, {}));
    const std::string clientId = manager.clientId();
    ClientProgram second;
    ASSERT_NO_FATAL_FAILURE(start(second, {}));
    EXPECT_TRUE(manager.waitForEvent("another client: sent RegisterClientReply", kWaitMs)) << report(second);
    const Lines started = next(second, 1);
    ASSERT_EQ(started.size(), 1U) << report(second);
    EXPECT_NE(started[0], "started session=") << "registered, with an id of its own";

    ASSERT_TRUE(manager.saveYourself(SaveType::Local, false, InteractStyle::None, false));
    EXPECT_TRUE(manager.waitForSaveDone(kWaitMs).done) << report(client);
    EXPECT_EQ(next(client, 1), Lines{"saveStateRequest phase2=no saving=yes"}) << report(client);
    EXPECT_EQ(manager.clientId(), clientId);

    second.process.kill();
    EXPECT_TRUE(manager.waitForEvent("another client: ConnectionLost", kWaitMs)) << report(second);
    kill(client);
}

} // namespace
} // namespace zorv::testing::session
