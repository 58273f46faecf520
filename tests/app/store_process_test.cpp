// The program itself (build/src/app/zorv) on a settings store as a user may
// leave it, and two instances pushing their recent files onto one store.
//
// A store with lines QSettings cannot read (a byte-order mark, a line
// without "=", a section without its "]", a "# comment", a "key:value"
// line, NUL bytes, random bytes, 10 MB of text), holding the user's update
// server and the record of an earlier end's kept changes (133 lactating
// cows): the start resumes the changes and writes the store with every
// setting it held, its old bytes kept beside it; killed, the next start
// resumes the changes again, from the record the first kept, which it
// takes over (the first record removed), and keeps nothing more beside the
// store.
//
// Every start shows its splash screen for 20 seconds, so the users' programs
// run side by side.
#include "app/program_user.h"
#include "common/degraded_stores.h"
#include "core/unreadable_copies.h"

#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorv::testing::store_process {
namespace {

namespace fs = std::filesystem;
using namespace program_user;
using User = ProgramUser;

QByteArray BytesOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The user's degraded store, with their own update server and the record
// of an earlier end's changes to the herd, which the default simulation
// file holds.
QByteArray StoreOf(User& user, const DegradedStore& bad)
{
    WriteHerd(user.herd(), 120);
    user.settingsNaming(user.herd());
    WriteHerd(QString::fromStdString(DefaultSimulationFilePath(user.dataFolder).string()), 133);
    // What follows the update server (random bytes, 10 MB of text) stays in
    // its section.
    const QByteArray own = "[EndedSession]\nSimulationFolder=@ByteArray(" +
                           QFileInfo(user.herd()).absolutePath().toUtf8() + "/)\nSimulationFileName=@ByteArray(" +
                           QFileInfo(user.herd()).fileName().toUtf8() + ")\n[Update]\nServerAddress=" +
                           user.server.url().toString().toUtf8() + "\n";
    QByteArray bytes = bad.bytes;
    bytes.replace(ServerSection(), own);
    QFile out(user.storePath());
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    return bytes;
}

// What QSettings reads in the store now, from a copy of its own name.
QSettings::Status StatusOfStore(const User& user)
{
    const QString copy = user.root.filePath(QStringLiteral("store-read.ini"));
    QFile::remove(copy);
    QFile::copy(user.storePath(), copy);
    const QSettings qt(copy, QSettings::IniFormat);
    qt.allKeys();
    return qt.status();
}

TEST(StoreProcessTest, AStoreWithLinesItCannotReadKeepsItsSettingsAndRecordsAndIsKeptBesideOnce)
{
    const std::vector<DegradedStore> stores = DegradedStores();
    std::vector<std::unique_ptr<User>> users;
    std::vector<QByteArray> before;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const DegradedStore& bad : stores) {
        users.push_back(std::make_unique<User>());
        before.push_back(StoreOf(*users.back(), bad));
        programs.push_back(users.back()->start({}));
    }
    for (std::size_t u = 0; u < users.size(); ++u) {
        SCOPED_TRACE(stores[u].name);
        User& user = *users[u];
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.startsOver() >= 1; }, kStartMs))
            << programs[u]->readAll().toStdString();
        // The start's adoption has written the store: its record is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.recordedFiles().size() == 1; }, kLastGuardMs));
        ASSERT_NO_FATAL_FAILURE(KillNow(*programs[u]));
        const fs::path store = user.storePath().toStdString();
        EXPECT_EQ(BytesOf(QString::fromStdString(UnreadableCopyPath(store, 0).string())), before[u]);
        EXPECT_EQ(StatusOfStore(user), QSettings::NoError);
        const QSettings qt(user.storePath(), QSettings::IniFormat);
        EXPECT_EQ(qt.value(QStringLiteral("k")).toString(), QStringLiteral("v"));
        EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"133"});
    }
    std::vector<std::vector<std::string>> firstRecords;
    for (std::size_t u = 0; u < users.size(); ++u) {
        firstRecords.push_back(users[u]->recordedFiles());
        programs[u] = users[u]->start({});
    }
    for (std::size_t u = 0; u < users.size(); ++u) {
        SCOPED_TRACE(stores[u].name);
        User& user = *users[u];
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.startsOver() >= 2; }, kStartMs))
            << programs[u]->readAll().toStdString();
        // Resumed and taken over: the first record removed, one of its own.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return user.recordedFiles().size() == 1 && user.recordedFiles() != firstRecords[u]; },
            kLastGuardMs));
        EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{"133"});
        ASSERT_NO_FATAL_FAILURE(Terminate(*programs[u]));
        EXPECT_FALSE(fs::exists(UnreadableCopyPath(user.storePath().toStdString(), 1))) << "kept beside again";
        EXPECT_EQ(User::CountsUnder(user.simulationsFolder()), std::vector<std::string>{}) << "set aside";
    }
}

// Two instances of one user, each started on a herd of its own: each
// pushes its file onto the recent files as they stand in the store, and
// each end leaves the other's there.
TEST(StoreProcessTest, TwoInstancesKeepEachOthersRecentFiles)
{
    User user;
    WriteHerd(user.herd("One.zsim"), 120);
    WriteHerd(user.herd("Two.zsim"), 120);
    user.settingsNaming(user.herd("One.zsim"));
    const std::unique_ptr<QProcess> one = user.start({user.herd("One.zsim")});
    const std::unique_ptr<QProcess> two = user.start({user.herd("Two.zsim")});
    const auto recent = [&user] {
        const QString copy = user.root.filePath(QStringLiteral("store-read.ini"));
        QFile::remove(copy);
        QFile::copy(user.storePath(), copy);
        const QSettings qt(copy, QSettings::IniFormat);
        QStringList files;
        for (int n = 1; n <= 10; ++n) {
            const QString file = qt.value(QStringLiteral("Recent Files/RecentFile%1").arg(n)).toString();
            if (!file.isEmpty())
                files.append(file);
        }
        files.sort();
        return files;
    };
    const QStringList both = {user.herd("One.zsim"), user.herd("Two.zsim")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.startsOver() >= 2 && recent() == both; }, kStartMs))
        << recent().join(QLatin1Char(' ')).toStdString();
    ASSERT_NO_FATAL_FAILURE(Terminate(*one));
    ASSERT_NO_FATAL_FAILURE(Terminate(*two));
    EXPECT_EQ(recent(), both);
}

} // namespace
} // namespace zorv::testing::store_process
