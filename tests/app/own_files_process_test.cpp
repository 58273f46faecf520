// The program itself (build/src/app/zorv), started as a user starts it on
// the herd (a file not yet on its recent list, which the start writes into
// the settings store), with something other than a regular file at one of
// the names it uses for files of its own or of the user's: the settings
// store (ZORV.conf) and its lock (ZORV.conf.lock), the single-instance
// lock, the settings file and the default simulation file. Its start comes
// as far as it comes with nothing there (an ended instance's copy that no
// record names is set aside into the Simulations folder, and the start says
// so), SIGTERM ends it with status 0, nothing waits on a named pipe, nothing
// is written through a link that is not the user's own, and what stands
// there stays as it was (the settings file that cannot be read is kept
// aside beside itself, as every unreadable settings file is). The user's own
// link to a settings store or a settings file is followed: what it leads to
// is read and written. The users' programs run side by side.
#include "app/program_user.h"
#include "common/named_pipe.h"
#include "common/socket_file.h"

#include <QTest>

#include <chrono>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::testing::own_files_process {
namespace {

namespace fs = std::filesystem;
using namespace program_user;
using User = ProgramUser;

// An ended instance's copy that no record names, which a start that comes
// as far as its end sets aside.
constexpr int kEndedCopyCount = 77;

enum class Put { NamedPipe, Socket, Folder, LinkOutside, UsersLink };

struct InPlace {
    const char* name;
    // The name, for the user and the runtime folder their program is given.
    std::function<fs::path(const User&, const QString& runtime)> at;
    Put put;
    // The start stops at its message that the settings file cannot be read,
    // which it kept aside beside itself.
    bool settingsKeptAside = false;
};

fs::path StoreOf(const User& user, const QString&)
{
    return user.storePath().toStdString();
}
fs::path StoreLockOf(const User& user, const QString&)
{
    return user.storePath().toStdString() + ".lock";
}
fs::path InstanceLockOf(const User&, const QString& runtime)
{
    return runtime.toStdString() + "/zorvan.lock";
}
fs::path SettingsFileOf(const User& user, const QString&)
{
    return SettingsFilePath(user.dataFolder);
}
fs::path DefaultSimulationOf(const User& user, const QString&)
{
    return DefaultSimulationFilePath(user.dataFolder);
}

const InPlace kInPlace[] = {
    {"StoreLockANamedPipe", StoreLockOf, Put::NamedPipe},
    {"StoreLockASocket", StoreLockOf, Put::Socket},
    {"StoreLockAFolder", StoreLockOf, Put::Folder},
    {"StoreLockALink", StoreLockOf, Put::LinkOutside},
    {"StoreANamedPipe", StoreOf, Put::NamedPipe},
    {"StoreASocket", StoreOf, Put::Socket},
    {"StoreAFolder", StoreOf, Put::Folder},
    {"StoreTheUsersLink", StoreOf, Put::UsersLink},
    {"InstanceLockANamedPipe", InstanceLockOf, Put::NamedPipe},
    {"InstanceLockALink", InstanceLockOf, Put::LinkOutside},
    {"SettingsFileANamedPipe", SettingsFileOf, Put::NamedPipe, true},
    {"SettingsFileTheUsersLink", SettingsFileOf, Put::UsersLink},
    {"DefaultSimulationANamedPipe", DefaultSimulationOf, Put::NamedPipe},
    {"DefaultSimulationASocket", DefaultSimulationOf, Put::Socket},
};

// One user's run: the herd of 120 the settings name, an ended instance's
// copy of 77 no record names, and something at the row's name; a file of
// the user's outside for links to lead to.
struct UserRun {
    explicit UserRun(const InPlace& row) : row(row)
    {
        WriteHerd(user.herd(), 120);
        user.settingsNaming(user.herd());
        const QString kept = user.keptFolder();
        QDir().mkpath(kept);
        WriteHerd(kept + QStringLiteral("/Old Herd (ended 20250101000000000-999999).zsim"), kEndedCopyCount);
        runtime = QDir(user.root.path()).filePath(QStringLiteral("runtime-own"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        outside = user.root.filePath(QStringLiteral("outside")).toStdString();
        at = row.at(user, runtime);
        put();
        before = Type(at);
    }

    // Watches the named pipe at the row's name, if it is one. Every
    // program is started first: a process started while a watch holds
    // the pipe open (as it does for a moment at each look) holds it too,
    // from its fork to its exec, and would be taken for a program that
    // opened it. A program that opened it before its watch began still
    // holds it, or waits on it, and is seen.
    void watchThePipe()
    {
        if (before == fs::file_type::fifo)
            watch.emplace(at);
    }

    static fs::file_type Type(const fs::path& path)
    {
        std::error_code unknown;
        return fs::symlink_status(path, unknown).type();
    }

    void put()
    {
        {
            // What a link leads to: a copy of what stands at the name
            // (a settings store, a settings file), or a file of the user's.
            std::error_code none;
            if (fs::exists(at, none))
                fs::copy_file(at, outside, none);
            else
                QFile(QString::fromStdString(outside.string())).open(QIODevice::WriteOnly);
        }
        // Written long ago, so that a write through the user's link shows.
        fs::last_write_time(outside, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
        outsideBefore = Bytes(outside);
        outsideWritten = fs::last_write_time(outside);
        std::error_code unknown;
        fs::remove(at, unknown);
        switch (row.put) {
        case Put::NamedPipe:
            ASSERT_TRUE(MakeNamedPipe(at));
            break;
        case Put::Socket:
            ASSERT_TRUE(MakeSocketFile(at));
            break;
        case Put::Folder:
            ASSERT_TRUE(fs::create_directory(at));
            break;
        case Put::LinkOutside:
        case Put::UsersLink:
            fs::create_symlink(outside, at);
            break;
        }
    }

    static std::string Bytes(const fs::path& file)
    {
        QFile in(QString::fromStdString(file.string()));
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string("(none)");
    }

    // The start has come as far as it comes.
    bool startOver() const
    {
        if (row.settingsKeptAside)
            return Type(at.string() + ".unreadable") == fs::file_type::fifo;
        return User::CountsUnder(user.simulationsFolder()) == std::vector<std::string>{std::to_string(kEndedCopyCount)};
    }

    const InPlace& row;
    User user;
    QString runtime;
    fs::path outside;
    fs::path at;
    std::string outsideBefore;
    fs::file_time_type outsideWritten;
    fs::file_type before = fs::file_type::none;
    std::optional<PipeWatch> watch;
    std::unique_ptr<QProcess> program;
};

TEST(OwnFilesProcessTest, NothingInTheirPlaceHoldsTheProgramOrIsWrittenThrough)
{
    std::vector<std::unique_ptr<UserRun>> runs;
    for (const InPlace& row : kInPlace) {
        runs.push_back(std::make_unique<UserRun>(row));
        runs.back()->program = runs.back()->user.start({runs.back()->user.herd()}, runs.back()->runtime);
    }
    for (const auto& run : runs)
        run->watchThePipe();
    for (const auto& run : runs) {
        SCOPED_TRACE(run->row.name);
        const bool over = QTest::qWaitFor([&] { return run->startOver(); }, kStartMs);
        EXPECT_TRUE(over) << "the start did not come as far as it comes: "
                          << run->program->readAll().toStdString();
    }
    for (const auto& run : runs) {
        SCOPED_TRACE(run->row.name);
        Terminate(*run->program);
        KillIfRunning(run->program);
        EXPECT_FALSE(run->watch && run->watch->opened()) << "the named pipe was opened";
        if (run->row.settingsKeptAside) {
            EXPECT_EQ(UserRun::Type(run->at.string() + ".unreadable"), run->before) << "not kept aside as it was";
        } else {
            EXPECT_EQ(UserRun::Type(run->at), run->before) << "what stood there was replaced";
        }
        if (run->row.put != Put::UsersLink) {
            EXPECT_EQ(UserRun::Bytes(run->outside), run->outsideBefore) << "written through a link";
        }
    }
    // The user's links are followed: what they lead to is written anew
    // where it is, the store with the herd on the recent list, the settings
    // still naming the herd.
    for (const auto& run : runs) {
        if (run->row.put != Put::UsersLink)
            continue;
        SCOPED_TRACE(run->row.name);
        EXPECT_GT(fs::last_write_time(run->outside), run->outsideWritten) << "what the link leads to was not written";
        if (run->at == StoreOf(run->user, run->runtime)) {
            const QSettings store(QString::fromStdString(run->outside.string()), QSettings::IniFormat);
            EXPECT_EQ(store.value(QStringLiteral("Recent Files/RecentFile1")).toString(), run->user.herd());
            EXPECT_EQ(store.value(kUpdateServerSetting).toString(), run->user.server.url().toString());
        } else {
            EXPECT_EQ(run->user.settingsName(), "Dairy Herd.zsim");
        }
    }
}

} // namespace
} // namespace zorv::testing::own_files_process
