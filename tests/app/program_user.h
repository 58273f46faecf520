// A user of the program itself (build/src/app/zorv) for the tests that
// start it as a user does: home, data and settings folders of their own, an
// update server of their own (a start is over when its quiet version check
// reaches it), and the dairy sample's herd in a folder of its own. What the
// program keeps for the next start is read back as the lactating cows'
// count of each simulation file.
#pragma once

#include "common/last_guard.h"
#include "common/loopback_http_server.h"
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/data_file_names.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "core/startup.h"
#include "shell/shell_context.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorv::testing::program_user {

inline constexpr const char* kLactating = "Lactating Cows";
// A start's splash takes 20 seconds before it loads the file; many programs
// start side by side.
inline constexpr int kStartMs = 120000;

// The lactating cows' count in a simulation file.
inline std::string CountIn(const std::string& file)
{
    Simulation read;
    if (!LoadSimulationFile(read, file).loaded)
        return "(no file)";
    const AnimalGroupPtr* cows = read.AnimalGroupsCollection.find(kLactating);
    return cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(no lactating cows)";
}

inline void WriteHerd(const QString& path, int count)
{
    Simulation herd;
    ASSERT_TRUE(LoadSimulationFile(herd, ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim").loaded);
    herd.AnimalGroupsCollection.at(kLactating)->NumberInGroup = static_cast<std::int16_t>(count);
    herd.SimulationName = "Dairy Herd";
    ASSERT_TRUE(SaveSimulationFile(herd, path.toStdString()).written());
}

// Whether the program has ended, waited for until it has (a last guard
// only).
inline bool Ended(QProcess& program)
{
    return QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, kLastGuardMs);
}

// The program, sent SIGTERM, ends by its own end, with status 0.
inline void EndedWell(QProcess& program)
{
    ASSERT_TRUE(Ended(program)) << "the program did not end: " << program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

// SIGTERM: the program ends by its own end, with status 0.
inline void Terminate(QProcess& program)
{
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    EndedWell(program);
}

// SIGKILL: the program ends with no end of its own.
inline void KillNow(QProcess& program)
{
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    ASSERT_TRUE(Ended(program)) << "the program did not end";
}

// A program the test left running, killed as the test ends.
inline void KillIfRunning(const std::unique_ptr<QProcess>& program)
{
    if (program && program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(kLastGuardMs);
    }
}

// The settings of an earlier run of a user of these folders (made by the
// program's own writer after a first start's standard settings), naming
// the herd, auto-save as given; more changes what else they say. The data
// and simulations folders are made.
inline void WriteSettingsNaming(const std::string& dataFolder, const std::string& documents, const QString& herdFile,
                                bool autoSave, const std::function<void(Simulation&)>& more = {})
{
    Simulation sim;
    sim.AppDataFolder = dataFolder;
    sim.DocumentsFolder = documents;
    ScriptedDialogs dialogs;
    RecordingMainWindow window;
    ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDataFolder(dataFolder))));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SimulationsFolder(sim.DocumentsFolder))));
    sim.SimulationFolder = QFileInfo(herdFile).absolutePath().toStdString() + "/";
    sim.SimulationFileName = QFileInfo(herdFile).fileName().toStdString();
    sim.AutoSaveOnExit = autoSave;
    if (more)
        more(sim);
    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
}

// One user: folders, settings and an update server of their own.
class ProgramUser {
  public:
    ProgramUser()
    {
        for (const char* folder : {"home", "config", "data", "cache", "state", "tmp", "herd"})
            QDir(root.path()).mkpath(QString::fromLatin1(folder));
        environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [variable, folder] :
             {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"},
              std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CACHE_HOME", "cache"},
              std::pair{"XDG_STATE_HOME", "state"}, std::pair{"TMPDIR", "tmp"}})
            environment.insert(QString::fromLatin1(variable), root.filePath(QString::fromLatin1(folder)));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(kUpdateServerSetting, server.url().toString());
        store.sync();
        dataFolder = root.filePath(QStringLiteral("data")).toStdString();
    }

    QString storePath() const { return root.filePath(QStringLiteral("config/PEXO/ZORV.conf")); }
    QString herd(const char* name = "Dairy Herd.zsim") const
    {
        return root.filePath(QStringLiteral("herd/") + QString::fromLatin1(name));
    }
    std::string documents() const { return root.filePath(QStringLiteral("home/Documents")).toStdString(); }

    // The settings of an earlier run, auto-save off unless said, naming the
    // herd; more changes what else they say.
    void settingsNaming(const QString& herdFile, bool autoSave = false,
                        const std::function<void(Simulation&)>& more = {})
    {
        WriteSettingsNaming(dataFolder, documents(), herdFile, autoSave, more);
    }

    // An earlier end kept count lactating cows for herdFile: the default
    // simulation file holds them, and the record of earlier versions names
    // the file.
    void keptFor(const QString& herdFile, int count)
    {
        WriteHerd(QString::fromStdString(DefaultSimulationFilePath(dataFolder).string()), count);
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(kEndedSessionFolderSetting, QFileInfo(herdFile).absolutePath().toUtf8() + "/");
        store.setValue(kEndedSessionFileSetting, QFileInfo(herdFile).fileName().toUtf8());
        store.sync();
    }

    // A program of this user's, with a runtime folder of its own unless
    // one is given (programs that share one find each other).
    std::unique_ptr<QProcess> start(const QStringList& arguments, const QString& runtime = {})
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment own = environment;
        const QString folder = runtime.isEmpty()
                                   ? QDir(root.path()).filePath(QStringLiteral("runtime-%1").arg(++programs))
                                   : runtime;
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        own.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        program->setProcessEnvironment(own);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(QStringLiteral(ZORV_PROGRAM), arguments);
        return program;
    }
    qsizetype startsOver() const { return server.requests().size(); }
    // The programs see these variables too (a display's, a session
    // manager's), on the platform named.
    void runOn(const std::vector<std::map<std::string, std::string>>& variables, const char* platform)
    {
        for (const auto& set : variables)
            for (const auto& [name, value] : set)
                environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    }

    // The counts of every simulation file under folder, sorted.
    static std::vector<std::string> CountsUnder(const QString& folder)
    {
        std::vector<std::string> counts;
        QDirIterator files(folder, {QStringLiteral("*.zsim")}, QDir::Files);
        while (files.hasNext())
            counts.push_back(CountIn(files.next().toStdString()));
        std::sort(counts.begin(), counts.end());
        return counts;
    }
    QString keptFolder() const
    {
        return QString::fromStdString(ProgramDataFolder(dataFolder)) + QStringLiteral("/Ended Sessions");
    }
    QString simulationsFolder() const { return QString::fromStdString(SimulationsFolder(documents())); }
    // The lactating cows' count of what each record keeps, sorted.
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
        std::sort(counts.begin(), counts.end());
        return counts;
    }
    // The copies the records name.
    std::vector<std::string> recordedFiles() const
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.beginGroup(QString::fromLatin1(kEndedSessionSettings));
        std::vector<std::string> files;
        for (const QString& instance : store.childGroups())
            files.push_back(store.value(instance + QStringLiteral("/KeptFile")).toByteArray().toStdString());
        return files;
    }
    // The lactating cows' count of the record kept last (by the time each
    // record says it was kept; of one moment, the later instance's).
    std::string newestKeptCount() const
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.beginGroup(QString::fromLatin1(kEndedSessionSettings));
        std::pair<QString, QString> newest;
        std::string count = "(none)";
        for (const QString& instance : store.childGroups()) {
            const std::pair<QString, QString> at{store.value(instance + QStringLiteral("/KeptAt")).toString(),
                                                 instance};
            if (at > newest) {
                newest = at;
                count = CountIn(store.value(instance + QStringLiteral("/KeptFile")).toByteArray().toStdString());
            }
        }
        return count;
    }
    std::string defaultSimulationCount() const
    {
        return CountIn(DefaultSimulationFilePath(dataFolder).string());
    }
    // The file the settings name as the current one, and its folder; and
    // whether they have auto-save on.
    std::string settingsName() const { return settings().SimulationFileName; }
    std::string settingsFolder() const { return settings().SimulationFolder; }
    bool settingsAutoSave() const { return settings().AutoSaveOnExit; }
    struct Settings {
        std::string SimulationFolder;
        std::string SimulationFileName = "(unreadable)";
        bool AutoSaveOnExit = false;
    };
    Settings settings() const
    {
        Simulation sim;
        sim.AppDataFolder = dataFolder;
        ScriptedDialogs dialogs;
        RecordingMainWindow window;
        if (!LoadDefaultDataFile(sim, dialogs, window))
            return {};
        return {sim.SimulationFolder, sim.SimulationFileName, sim.AutoSaveOnExit};
    }

    QTemporaryDir root;
    QProcessEnvironment environment;
    LoopbackHttpServer server;
    std::string dataFolder;
    int programs = 0;
};

} // namespace zorv::testing::program_user
