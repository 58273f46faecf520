// The program itself (build/src/app/zorv), started as a user starts it, in
// home and data folders of its own, ended by SIGTERM as a logout or a
// shutdown without a session manager ends it: the next start is not a first
// start and finds what the program held.
//
// The program holds changes its herd's file lacks: the 133 lactating cows
// an earlier end kept for the herd (the default simulation file, with the
// record of earlier versions), which the start resumes over the herd's 120.
// The second start is given no file and runs with the version check's
// message box open (a newer version is listed) when the signal comes; the
// default simulation file has been removed before it, so what it writes on
// the way out is what it loaded.
#include "app/program_user.h"
#include "common/last_guard.h"
#include "common/loopback_http_server.h"
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/data_file_names.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "core/startup.h"
#include "shell/shell_context.h"
#include "shell/simulation_files.h"
#include "shell/update_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace zorv::testing::system_end_process {
namespace {

using program_user::CountIn;
using program_user::kLactating;
using program_user::KillNow;
// The first start copies the feed libraries and samples and shows its
// splash screen for 20 seconds before it loads the file.
using program_user::kStartMs;
using program_user::Terminate;

class ProgramEndedBySignalTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"home", "config", "data", "cache", "state", "runtime", "tmp", "herd"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [variable, folder] :
             {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
              std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_STATE_HOME", "state"},
              std::pair{"XDG_RUNTIME_DIR", "runtime"}, std::pair{"TMPDIR", "tmp"}})
            environment.insert(QString::fromLatin1(variable), root.filePath(QString::fromLatin1(folder)));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The update server is the test's.
        QSettings store(root.filePath(QStringLiteral("config/PEXO/ZORV.conf")), QSettings::IniFormat);
        store.setValue(kUpdateServerSetting, server.url().toString());
        store.sync();
        dataFolder = root.filePath(QStringLiteral("data")).toStdString();
    }

    // Starts the program, and waits until it has loaded its simulation.
    void start(QProcess& program, const QStringList& arguments)
    {
        const qsizetype checksBefore = server.requests().size();
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(ZORV_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted(kLastGuardMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() > checksBefore; }, kStartMs))
            << "the program's start-up did not end: " << program.readAll().toStdString();
    }


    std::string documents() const { return root.filePath(QStringLiteral("home/Documents")).toStdString(); }
    // The counts of the herd's changes a start set aside in the Simulations
    // folder.
    std::vector<std::string> setAside() const
    {
        std::vector<std::string> counts;
        QDirIterator files(QString::fromStdString(SimulationsFolder(documents())),
                           {QStringLiteral("Dairy Herd (ended *.zsim")}, QDir::Files);
        while (files.hasNext())
            counts.push_back(CountIn(files.next().toStdString()));
        return counts;
    }

    // The herd's file holds the sample's 120 lactating cows; an earlier end,
    // with auto-save as given, kept 133 for it: the settings name the herd,
    // the default simulation file holds the 133, the record of earlier
    // versions names the herd.
    void changesKeptFor(const QString& herd, bool autoSave)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim"), herd));
        QFile::setPermissions(herd, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_NO_FATAL_FAILURE(program_user::WriteSettingsNaming(dataFolder, documents(), herd, autoSave));

        Simulation kept;
        ASSERT_TRUE(LoadSimulationFile(kept, herd.toStdString()).loaded);
        kept.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 133;
        ASSERT_TRUE(SaveSimulationFile(kept, DefaultSimulationFilePath(dataFolder)).written());

        QSettings store(root.filePath(QStringLiteral("config/PEXO/ZORV.conf")), QSettings::IniFormat);
        store.setValue(kEndedSessionFolderSetting, QFileInfo(herd).absolutePath().toUtf8() + "/");
        store.setValue(kEndedSessionFileSetting, QFileInfo(herd).fileName().toUtf8());
    }

    QTemporaryDir root;
    QProcessEnvironment environment;
    LoopbackHttpServer server;
    std::string dataFolder;
};

TEST_F(ProgramEndedBySignalTest, TheNextStartFindsWhatTheProgramHeld)
{
    const QString herd = root.filePath(QStringLiteral("herd/Dairy Herd.zsim"));
    ASSERT_NO_FATAL_FAILURE(changesKeptFor(herd, true));

    QProcess first;
    start(first, {});
    Terminate(first);

    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(SettingsFilePath(dataFolder).string())));
    EXPECT_EQ(CountIn(herd.toStdString()), "133") << "auto-save";

    // The next start, with the version check's message open when the
    // signal comes: it opened the herd, as the settings its end writes say,
    // and found the 133 there, so that its end has nothing else to write.
    const std::string settingsFile = SettingsFilePath(dataFolder).string();
    const auto fileId = [](const std::string& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto settingsBefore = fileId(settingsFile);
    const QByteArray herdBefore = FileContents(herd.toStdString());
    server.setFile(QString::fromLatin1(kVersionListPath), "ZORV,99.0.0,,\r\n");
    QProcess second;
    start(second, {});
    QTest::qWait(1000);
    Terminate(second);
    EXPECT_NE(fileId(settingsFile), settingsBefore) << "the second end wrote no settings";
    Simulation settings;
    settings.AppDataFolder = dataFolder;
    ScriptedDialogs quiet;
    RecordingMainWindow window;
    ASSERT_TRUE(LoadDefaultDataFile(settings, quiet, window));
    EXPECT_EQ(settings.SimulationFileName, "Dairy Herd.zsim") << "the second start loaded something else";
    EXPECT_TRUE(FileContents(herd.toStdString()) == herdBefore) << "the second end wrote the herd again";
}

// The same, but another program writes the herd's file (the feedlot
// sample over it) while the program holds the 133, and the program is then
// ended by SIGTERM, or killed (SIGKILL): either way the herd's file is left
// as the other program wrote it; the next start opens it as it is, sets the
// 133 aside in the Simulations folder and says where.
class FileWrittenSinceTest : public ProgramEndedBySignalTest, public ::testing::WithParamInterface<int> {};

TEST_P(FileWrittenSinceTest, TheEndLeavesItAsItIs)
{
    const QString herd = root.filePath(QStringLiteral("herd/Dairy Herd.zsim"));
    const QByteArray feedlot = FileContents(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim");
    ASSERT_NO_FATAL_FAILURE(changesKeptFor(herd, true));

    QProcess first;
    start(first, {});
    QFile file(herd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(feedlot);
    file.close();
    if (GetParam() == SIGTERM) {
        Terminate(first);
    } else {
        KillNow(first);
    }
    EXPECT_TRUE(FileContents(herd.toStdString()) == feedlot) << "the end wrote over the other program's file";

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(ZORV_PROGRAM), QStringList{});
    ASSERT_TRUE(second.waitForStarted(kLastGuardMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !setAside().empty(); }, kStartMs)) << "nothing set aside";
    Terminate(second);
    EXPECT_EQ(setAside(), std::vector<std::string>{"133"});
    EXPECT_TRUE(FileContents(herd.toStdString()) == feedlot);
}

INSTANTIATE_TEST_SUITE_P(Ends, FileWrittenSinceTest, ::testing::Values(SIGTERM, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Kill");
                         });

// A limit on the size of the files the program may write (ulimit -f),
// set while it runs, below what its end writes (the herd's 120 KB): the
// writes past it fail, as on a full disk, where the system's signal for
// them (SIGXFSZ) would end the program with nothing written. The end goes
// on: it writes what fits, records that the changes could not be kept, and
// ends with status 0; the herd's file is as it was.
TEST_F(ProgramEndedBySignalTest, AWritePastTheFileSizeLimitFailsAndTheEndGoesOn)
{
    const QString herd = root.filePath(QStringLiteral("herd/Dairy Herd.zsim"));
    ASSERT_NO_FATAL_FAILURE(changesKeptFor(herd, true));
    const QByteArray before = FileContents(herd.toStdString());
    QProcess first;
    start(first, {});
    rlimit limit{};
    limit.rlim_cur = 8 * 1024;
    limit.rlim_max = RLIM_INFINITY;
    ASSERT_EQ(::prlimit(static_cast<pid_t>(first.processId()), RLIMIT_FSIZE, &limit, nullptr), 0);
    Terminate(first);
    EXPECT_TRUE(FileContents(herd.toStdString()) == before);
    QSettings store(root.filePath(QStringLiteral("config/PEXO/ZORV.conf")), QSettings::IniFormat);
    store.beginGroup(QString::fromLatin1(kEndedSessionSettings));
    bool notKept = false;
    for (const QString& instance : store.childGroups())
        notKept = notKept || store.contains(instance + QStringLiteral("/NotKept"));
    EXPECT_TRUE(notKept) << "the record does not say what could not be kept";
}

// Auto-save off, the system's end has kept the herd's changes: the herd's
// file holds 120 lactating cows, the default simulation file 133, the
// settings name the herd, and the program's settings store records that the
// end kept the herd's changes. Made here as the program's own end leaves
// them (its settings file written by its own writer after a first start's
// standard settings).
//
// Started without a file, the program resumes the 133 cows: its end keeps
// them again (133 in the default simulation file and in a copy of its own,
// the herd's file untouched), where a start without the resume would hold
// the herd as saved and write its 120 over them. Started then with the
// feedlot sample on its command line, it opens the feedlot and asks nothing
// about the herd: the herd's 133 go into the Simulations folder, where the
// start's message, which waits with no one to answer it (the version check
// after it never comes), says they are, and the signal ends it with status
// 0, the herd's file untouched.
TEST_F(ProgramEndedBySignalTest, TheNextStartResumesWhatTheEndKept)
{
    const QString herd = root.filePath(QStringLiteral("herd/Dairy Herd.zsim"));
    const QString feedlot = root.filePath(QStringLiteral("herd/Feedlot.zsim"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim"), feedlot));
    ASSERT_NO_FATAL_FAILURE(changesKeptFor(herd, false));
    // A record for the herd: of an earlier version, or one of an instance.
    const auto recordKept = [this] {
        QSettings store(root.filePath(QStringLiteral("config/PEXO/ZORV.conf")), QSettings::IniFormat);
        if (store.value(kEndedSessionFileSetting).toByteArray() == "Dairy Herd.zsim")
            return true;
        store.beginGroup(QString::fromLatin1(kEndedSessionSettings));
        const QStringList instances = store.childGroups();
        return std::ranges::any_of(instances, [&store](const QString& instance) {
            return store.value(instance + QStringLiteral("/SimulationFileName")).toByteArray() ==
                   "Dairy Herd.zsim";
        });
    };

    QProcess first;
    start(first, {});
    Terminate(first);
    EXPECT_EQ(CountIn(DefaultSimulationFilePath(dataFolder).string()), "133") << "not resumed";
    EXPECT_EQ(CountIn(herd.toStdString()), "120");
    EXPECT_TRUE(recordKept());

    // The start's message about the herd's changes waits; the splash before
    // it takes 20 s.
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    const qsizetype checksBefore = server.requests().size();
    second.start(QStringLiteral(ZORV_PROGRAM), {feedlot});
    ASSERT_TRUE(second.waitForStarted(kLastGuardMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !setAside().empty(); }, kStartMs)) << "nothing set aside";
    EXPECT_FALSE(QTest::qWaitFor([&] { return server.requests().size() > checksBefore; }, 1000))
        << "the start-up did not wait at its message";
    Terminate(second);
    EXPECT_EQ(setAside(), std::vector<std::string>{"133"});
    EXPECT_FALSE(recordKept());
    EXPECT_EQ(CountIn(herd.toStdString()), "120");
}

// A signal in the first moments of a start, sent at one moment after another
// (from the moment the program is started, before its own code runs, to the
// middle of its splash screen), by both signals: each start ends at once with
// status 0 and the end has written nothing (no settings file, no default
// simulation file; the start's own copies of the feed libraries, each put in
// place whole, may have begun). The
// program is started with the two signals blocked, as a signal sent before
// it could handle one finds it: the signal waits until the program handles
// it, so that none of these moments depends on how fast the program starts.
TEST_F(ProgramEndedBySignalTest, ASignalInTheFirstMomentsEndsTheStartWithStatusZero)
{
    std::vector<std::string> environmentTexts;
    for (const QString& entry : environment.toStringList())
        environmentTexts.push_back(entry.toStdString());
    std::vector<char*> environmentPointers;
    for (std::string& entry : environmentTexts)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::string program = ZORV_PROGRAM;
    char* arguments[] = {program.data(), nullptr};

    const QString settings = QString::fromStdString(SettingsFilePath(dataFolder).string());
    const QString defaultSimulation = QString::fromStdString(DefaultSimulationFilePath(dataFolder).string());
    const int moments[] = {0, 1, 2, 5, 10, 20, 50, 100, 200, 400};
    for (const int milliseconds : moments) {
        for (const int number : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::to_string(milliseconds) + " ms, signal " + std::to_string(number));
            posix_spawnattr_t attributes;
            posix_spawnattr_init(&attributes);
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, SIGTERM);
            sigaddset(&blocked, SIGHUP);
            posix_spawnattr_setsigmask(&attributes, &blocked);
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
            pid_t pid = 0;
            const int spawned = posix_spawn(&pid, program.c_str(), nullptr, &attributes, arguments,
                                            environmentPointers.data());
            posix_spawnattr_destroy(&attributes);
            ASSERT_EQ(spawned, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            ::kill(pid, number);
            int status = 0;
            pid_t ended = 0;
            for (int waited = 0; waited < kLastGuardMs && ended == 0; waited += 10) {
                ended = ::waitpid(pid, &status, WNOHANG);
                if (ended == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (ended == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "the program did not end";
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status))
                << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
            EXPECT_FALSE(QFileInfo::exists(settings));
            EXPECT_FALSE(QFileInfo::exists(defaultSimulation));
        }
    }
}

} // namespace
} // namespace zorv::testing::system_end_process
