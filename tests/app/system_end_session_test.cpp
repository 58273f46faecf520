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
#include "common/loopback_http_server.h"
#include "common/private_x_server.h"
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "common/xsmp_manager.h"
#include "core/data_file_names.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "core/startup.h"
#include "shell/shell_context.h"
#include "shell/simulation_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::testing::system_end_session {
namespace {

const char* const kLactating = "Lactating Cows";
// The splash takes 20 seconds before the herd is loaded; a loaded machine
// starts Qt programs slowly.
constexpr int kStartMs = 120000;
constexpr int kWaitMs = 30000;

std::string CountIn(const std::string& file)
{
    Simulation read;
    if (!LoadSimulationFile(read, file).loaded)
        return "(no file)";
    const AnimalGroupPtr* cows = read.AnimalGroupsCollection.find(kLactating);
    return cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(no lactating cows)";
}

void WriteHerd(const std::string& path, int count)
{
    Simulation herd;
    ASSERT_TRUE(LoadSimulationFile(herd, ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim").loaded);
    herd.AnimalGroupsCollection.at(kLactating)->NumberInGroup = static_cast<std::int16_t>(count);
    herd.SimulationName = "Dairy Herd";
    ASSERT_TRUE(SaveSimulationFile(herd, path).written());
}

class ProgramUnderSessionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start()) << display.error();
        ASSERT_TRUE(manager.start()) << manager.error();
        manager.setWhileWaiting([] { QCoreApplication::processEvents(); });
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"home", "config", "data", "cache", "state", "runtime", "tmp", "herd"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dataFolder = root.filePath(QStringLiteral("data")).toStdString();
        herd = root.filePath(QStringLiteral("herd/Dairy Herd.zsim")).toStdString();
        ASSERT_NO_FATAL_FAILURE(WriteHerd(herd, 120));
        ASSERT_NO_FATAL_FAILURE(settingsNamingTheHerd());
        // An earlier end kept 133 cows for the herd.
        ASSERT_NO_FATAL_FAILURE(WriteHerd(DefaultSimulationFilePath(dataFolder).string(), 133));
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(kUpdateServerSetting, server.url().toString());
        store.setValue(kEndedSessionFolderSetting, root.filePath(QStringLiteral("herd/")).toUtf8());
        store.setValue(kEndedSessionFileSetting, QByteArray("Dairy Herd.zsim"));
        store.sync();
    }

    QString storePath() const { return root.filePath(QStringLiteral("config/PEXO/ZORV.conf")); }

    // Auto-save off, the herd current.
    void settingsNamingTheHerd()
    {
        Simulation sim;
        sim.AppDataFolder = dataFolder;
        sim.DocumentsFolder = root.filePath(QStringLiteral("home/Documents")).toStdString();
        ScriptedDialogs dialogs;
        RecordingMainWindow window;
        ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDataFolder(dataFolder))));
        sim.SimulationFolder = root.filePath(QStringLiteral("herd/")).toStdString();
        sim.SimulationFileName = "Dairy Herd.zsim";
        sim.AutoSaveOnExit = false;
        ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    }

    // Starts the program as the manager's client, and waits until it has
    // registered and its start-up is over (its quiet version check).
    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& variables : {display.clientEnvironment(), manager.clientEnvironment()})
            for (const auto& [name, value] : variables)
                environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        for (const auto& [variable, folder] :
             {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"},
              std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CACHE_HOME", "cache"},
              std::pair{"XDG_STATE_HOME", "state"}, std::pair{"XDG_RUNTIME_DIR", "runtime"},
              std::pair{"TMPDIR", "tmp"}})
            environment.insert(QString::fromLatin1(variable), root.filePath(QString::fromLatin1(folder)));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(ZORV_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(kWaitMs));
        ASSERT_TRUE(manager.waitForClient(kWaitMs)) << manager.eventText();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                manager.pump(0);
                return !server.requests().isEmpty();
            },
            kStartMs))
            << "the start-up did not end: " << program.readAll().toStdString();
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kWaitMs);
        }
    }

    // The lactating cows' count of what each record keeps.
    std::vector<std::string> recordedCounts() const
    {
        QSettings store(storePath(), QSettings::IniFormat);
        std::vector<std::string> counts;
        // The record of earlier versions: the default simulation file holds
        // its changes.
        if (store.contains(kEndedSessionFileSetting))
            counts.push_back(CountIn(DefaultSimulationFilePath(dataFolder).string()));
        store.beginGroup(QString::fromLatin1(kEndedSessionSettings));
        for (const QString& instance : store.childGroups())
            counts.push_back(
                CountIn(store.value(instance + QStringLiteral("/KeptFile")).toByteArray().toStdString()));
        return counts;
    }
    std::string defaultSimulation() const { return CountIn(DefaultSimulationFilePath(dataFolder).string()); }

    PrivateXServer display;
    XsmpManager manager;
    QTemporaryDir root;
    LoopbackHttpServer server;
    QProcess program;
    std::string dataFolder;
    std::string herd;
};

TEST_F(ProgramUnderSessionManagerTest, ACheckpointLeavesItRunningAndAShutdownEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The start adopted the earlier end's record: the default simulation
    // file is written anew below.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(DefaultSimulationFilePath(dataFolder).string())));

    for (const InteractStyle style : {InteractStyle::None, InteractStyle::Any}) {
        SCOPED_TRACE(style == InteractStyle::None ? "a checkpoint, interact none"
                                                  : "a checkpoint, interact any");
        ASSERT_TRUE(manager.saveYourself(SaveType::Both, false, style, false));
        const SaveOutcome outcome = manager.waitForSaveDone(kWaitMs);
        EXPECT_TRUE(outcome.done) << manager.eventText();
        EXPECT_TRUE(outcome.success);
        EXPECT_FALSE(outcome.interactRequested) << "asked";
        EXPECT_FALSE(outcome.connectionClosed) << "ended";
        EXPECT_TRUE(manager.saveComplete());
        manager.pump(500);
        EXPECT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
        EXPECT_EQ(defaultSimulation(), "133");
        EXPECT_EQ(recordedCounts(), std::vector<std::string>{"133"});
        EXPECT_EQ(CountIn(herd), "120");
    }

    // A shutdown: the request, then Die. The simulation is as the
    // checkpoints wrote it: nothing is written again.
    ASSERT_TRUE(manager.saveYourself(SaveType::Both, true, InteractStyle::Any, false));
    const SaveOutcome outcome = manager.waitForSaveDone(kWaitMs);
    EXPECT_TRUE(outcome.done) << manager.eventText();
    EXPECT_FALSE(outcome.interactRequested) << "asked";
    EXPECT_EQ(defaultSimulation(), "133");
    ASSERT_TRUE(manager.die());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            manager.pump(0);
            return program.state() == QProcess::NotRunning;
        },
        kWaitMs))
        << "the program did not end: " << manager.eventText();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(recordedCounts(), std::vector<std::string>{"133"});
    EXPECT_EQ(defaultSimulation(), "133");
    EXPECT_EQ(CountIn(herd), "120");
}

} // namespace
} // namespace zorv::testing::system_end_session
