// The program itself (build/src/app/zorv) ended by the system with changes
// its user's file lacks, auto-save off: what the end keeps survives to the
// next start, however the end was cut and however many instances it ended.
//
// Each user of these tests has home, data and settings folders of their own
// and an update server of their own: a start is over when its quiet version
// check reaches that server. The settings, made by the program's own writer,
// have auto-save off and name the herd, the dairy sample with its 120
// lactating cows. The changes a program holds are those an earlier end kept
// for the herd (a count of lactating cows in the default simulation file,
// with the record of earlier versions): the start resumes them, counted as
// changed, so that they are nowhere else but in the program and in what it
// kept. Every start shows its splash screen for 20 seconds, so each test
// starts its programs side by side.
#include "common/loopback_http_server.h"
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/data_file_names.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "core/startup.h"
#include "shell/shell_context.h"
#include "shell/simulation_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace zorv::testing::kept_work_process {
namespace {

const char* const kLactating = "Lactating Cows";
// A start's splash takes 20 seconds before it loads the file; many programs
// start side by side.
constexpr int kStartMs = 120000;

// The lactating cows' count in a simulation file.
std::string CountIn(const std::string& file)
{
    Simulation read;
    if (!LoadSimulationFile(read, file).loaded)
        return "(no file)";
    const AnimalGroupPtr* cows = read.AnimalGroupsCollection.find(kLactating);
    return cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(no lactating cows)";
}

void WriteHerd(const QString& path, int count)
{
    Simulation herd;
    ASSERT_TRUE(LoadSimulationFile(herd, ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim").loaded);
    herd.AnimalGroupsCollection.at(kLactating)->NumberInGroup = static_cast<std::int16_t>(count);
    herd.SimulationName = "Dairy Herd";
    ASSERT_TRUE(SaveSimulationFile(herd, path.toStdString()).written());
}

// One user: folders, settings and an update server of their own.
class User {
  public:
    User()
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

    // The settings of an earlier run, auto-save off, naming the herd.
    void settingsNaming(const QString& herdFile)
    {
        Simulation sim;
        sim.AppDataFolder = dataFolder;
        sim.DocumentsFolder = documents();
        ScriptedDialogs dialogs;
        RecordingMainWindow window;
        ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDataFolder(dataFolder))));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SimulationsFolder(sim.DocumentsFolder))));
        sim.SimulationFolder = QFileInfo(herdFile).absolutePath().toStdString() + "/";
        sim.SimulationFileName = QFileInfo(herdFile).fileName().toStdString();
        sim.AutoSaveOnExit = false;
        ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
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
    std::string defaultSimulationCount() const
    {
        return CountIn(DefaultSimulationFilePath(dataFolder).string());
    }
    // The file the settings name as the current one.
    std::string settingsName() const
    {
        Simulation sim;
        sim.AppDataFolder = dataFolder;
        ScriptedDialogs dialogs;
        RecordingMainWindow window;
        return LoadDefaultDataFile(sim, dialogs, window) ? sim.SimulationFileName : "(unreadable)";
    }

    QTemporaryDir root;
    QProcessEnvironment environment;
    LoopbackHttpServer server;
    std::string dataFolder;
    int programs = 0;
};

bool Ended(QProcess& program)
{
    return QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 30000);
}

// Two instances of one user on the herd (the second started as if "ZORV
// Instance" had been answered Yes: it finds no other, each having a runtime
// folder of its own), the first holding 133 cows and the second 140, ended
// by SIGTERM a few milliseconds apart as a logout ends them: each one's kept
// count is on disk under a record of its own, and the herd's file is as it
// was. The next start resumes the later instance's 140 and moves the 133
// into the simulations folder, where Load finds it. Three users side by
// side, 0, 10 and 20 ms apart.
TEST(KeptWorkProcessTest, TwoInstancesEndedTogetherEachKeepTheirWork)
{
    const int gaps[] = {0, 10, 20};
    std::vector<std::unique_ptr<User>> users;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (std::size_t u = 0; u < std::size(gaps); ++u) {
        users.push_back(std::make_unique<User>());
        User& user = *users.back();
        WriteHerd(user.herd(), 120);
        user.settingsNaming(user.herd());
        user.keptFor(user.herd(), 133);
        programs.push_back(user.start({}));
    }
    // The first instances have resumed the 133: the second ones resume 140.
    for (const auto& user : users) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return user->startsOver() >= 1; }, kStartMs)) << "not started";
        user->keptFor(user->herd(), 140);
    }
    for (std::size_t u = 0; u < users.size(); ++u)
        programs.insert(programs.begin() + static_cast<std::ptrdiff_t>(2 * u + 1), users[u]->start({}));
    for (const auto& user : users)
        ASSERT_TRUE(QTest::qWaitFor([&] { return user->startsOver() >= 2; }, kStartMs)) << "not started";
    for (std::size_t u = 0; u < users.size(); ++u) {
        ::kill(static_cast<pid_t>(programs[2 * u]->processId()), SIGTERM);
        QTest::qWait(gaps[u]);
        ::kill(static_cast<pid_t>(programs[2 * u + 1]->processId()), SIGTERM);
    }
    for (std::size_t u = 0; u < users.size(); ++u) {
        SCOPED_TRACE(std::to_string(gaps[u]) + " ms apart");
        User& user = *users[u];
        for (QProcess* program : {programs[2 * u].get(), programs[2 * u + 1].get()}) {
            ASSERT_TRUE(Ended(*program));
            EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program->exitCode(), 0);
        }
        EXPECT_EQ(user.recordedCounts(), (std::vector<std::string>{"133", "140"}));
        EXPECT_EQ(CountIn(user.herd().toStdString()), "120");
        EXPECT_EQ(user.settingsName(), "Dairy Herd.zsim");
        const std::string written = user.defaultSimulationCount();
        EXPECT_TRUE(written == "133" || written == "140") << written;
    }

    // The next start of the first user. Its end keeps the resumed count
    // again.
    User& user = *users.front();
    auto next = user.start({});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return User::CountsUnder(user.simulationsFolder()).size() == 1; }, kStartMs))
        << "nothing set aside";
    EXPECT_EQ(User::CountsUnder(user.simulationsFolder()), std::vector<std::string>{"133"});
    ::kill(static_cast<pid_t>(next->processId()), SIGTERM);
    ASSERT_TRUE(Ended(*next));
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"140"});
    EXPECT_EQ(User::CountsUnder(user.keptFolder()), std::vector<std::string>{"140"});
}

// An end cut short by SIGKILL at one moment after another of its writes
// (the kept copy, the record, the settings, the default simulation), the
// program holding the 133 cows it resumed: the next start finds them, resumed
// (its own end keeps them again), or set aside in the simulations folder,
// where the start says it is. Sixteen users side by side, each killed 0 to
// 30 ms after its SIGTERM.
TEST(KeptWorkProcessTest, AnEndCutShortLosesNothing)
{
    constexpr int kUsers = 16;
    std::vector<std::unique_ptr<User>> users;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int u = 0; u < kUsers; ++u) {
        users.push_back(std::make_unique<User>());
        User& user = *users.back();
        WriteHerd(user.herd(), 120);
        user.settingsNaming(user.herd());
        user.keptFor(user.herd(), 133);
        programs.push_back(user.start({}));
    }
    for (const auto& user : users)
        ASSERT_TRUE(QTest::qWaitFor([&] { return user->startsOver() >= 1; }, kStartMs)) << "not started";
    for (int u = 0; u < kUsers; ++u) {
        const pid_t pid = static_cast<pid_t>(programs[static_cast<std::size_t>(u)]->processId());
        ::kill(pid, SIGTERM);
        QTest::qWait(2 * u);
        ::kill(pid, SIGKILL);
    }
    std::vector<std::unique_ptr<QProcess>> nextStarts;
    for (int u = 0; u < kUsers; ++u) {
        ASSERT_TRUE(Ended(*programs[static_cast<std::size_t>(u)]));
        nextStarts.push_back(users[static_cast<std::size_t>(u)]->start({}));
    }
    for (int u = 0; u < kUsers; ++u) {
        SCOPED_TRACE("killed " + std::to_string(2 * u) + " ms after its SIGTERM");
        User& user = *users[static_cast<std::size_t>(u)];
        QProcess& next = *nextStarts[static_cast<std::size_t>(u)];
        // Over, or waiting at its message about what it set aside.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return user.startsOver() >= 2 || !User::CountsUnder(user.simulationsFolder()).empty(); },
            kStartMs));
        const std::vector<std::string> setAside = User::CountsUnder(user.simulationsFolder());
        ::kill(static_cast<pid_t>(next.processId()), SIGTERM);
        ASSERT_TRUE(Ended(next));
        EXPECT_EQ(next.exitCode(), 0);
        const bool resumed = user.recordedCounts() == std::vector<std::string>{"133"};
        EXPECT_TRUE(resumed || std::ranges::count(setAside, "133") > 0) << "the next start lost the 133";
        EXPECT_EQ(CountIn(user.herd().toStdString()), "120");
    }
}

// Two programs of one user started at the same moment: one of them finds
// the other and asks "ZORV Instance" (it waits there, its start never over);
// the other starts. Five pairs side by side.
TEST(KeptWorkProcessTest, TwoStartedAtOnceFindEachOther)
{
    constexpr int kPairs = 5;
    std::vector<std::unique_ptr<User>> users;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int u = 0; u < kPairs; ++u) {
        users.push_back(std::make_unique<User>());
        users.back()->settingsNaming(users.back()->herd());
        WriteHerd(users.back()->herd(), 120);
    }
    for (const auto& user : users) {
        const QString runtime = QDir(user->root.path()).filePath(QStringLiteral("runtime"));
        programs.push_back(user->start({}, runtime));
        programs.push_back(user->start({}, runtime));
    }
    for (int u = 0; u < kPairs; ++u) {
        SCOPED_TRACE("pair " + std::to_string(u));
        User& user = *users[static_cast<std::size_t>(u)];
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.startsOver() >= 1; }, kStartMs)) << "neither started";
        // The one asking never gets there.
        QTest::qWait(u == 0 ? 3000 : 0);
        EXPECT_EQ(user.startsOver(), 1) << "both started without the question";
    }
    for (const auto& program : programs) {
        ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
        ASSERT_TRUE(Ended(*program));
    }
}

} // namespace
} // namespace zorv::testing::kept_work_process
