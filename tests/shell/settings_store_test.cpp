// The user's settings store: Qt's INI format as QSettings writes it, read
// and written both ways; what stands at the store's name or its lock's
// never holds the program and is never written through, where the user's
// own link to a store is followed; a change that cannot be written stays,
// is written once it can, and the user is told once; two instances' changes
// merge as QSettings merges them; a change is written from the event loop
// soon after it is made.
#include "common/failing_writes.h"
#include "common/last_guard.h"
#include "common/named_pipe.h"
#include "common/scratch_folder.h"
#include "common/socket_file.h"
#include "shell/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

namespace fs = std::filesystem;

const QString kKey = QStringLiteral("Recent Files/RecentFile1");
const QString kValue = QStringLiteral("/herds/Dairy Herd.zsim");

QString Q(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

std::string Bytes(const fs::path& file)
{
    QFile in(Q(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string("(none)");
}

void Write(const fs::path& file, const char* bytes)
{
    QFile out(Q(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

// What QSettings itself reads in the file.
QVariant ReadByQt(const fs::path& file, const QString& key)
{
    const QSettings qt(Q(file), QSettings::IniFormat);
    return qt.value(key);
}

fs::file_type TypeAt(const fs::path& path)
{
    std::error_code unknown;
    return fs::symlink_status(path, unknown).type();
}

// A store in a scratch folder, a file of the user's beside it for links to
// lead to, and what the user is told.
class StoreTest : public ::testing::Test {
  protected:
    fs::path store() const { return scratch.path() / "ZORV.conf"; }
    fs::path lock() const { return scratch.path() / "ZORV.conf.lock"; }
    fs::path outside() const { return scratch.path() / "outside.conf"; }
    void tellInto(SettingsStore& s)
    {
        s.tellThrough([this](const std::string& text) { told.push_back(text); });
    }
    // What the user was told, once the event loop has run.
    std::vector<std::string> toldByNow()
    {
        QCoreApplication::processEvents();
        return told;
    }

    ScratchFolder scratch;
    std::vector<std::string> told;
};

// --- What stands at the store's name ---

struct AtTheStore {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& outside)> put;
    bool kept;       // the change is written, where the store is a file (or a link to one)
    fs::path target; // relative to the folder: where it is written
};

void PrintTo(const AtTheStore& c, std::ostream* out)
{
    *out << c.name;
}

class AtTheStoreTest : public StoreTest, public ::testing::WithParamInterface<AtTheStore> {};

TEST_P(AtTheStoreTest, NeverHoldsTheProgramAndFollowsOnlyTheUsersLink)
{
    const AtTheStore& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Write(outside(), "[Update]\nServerAddress=https://the.users.example\n"));
    c.put(store(), outside());
    const fs::file_type before = TypeAt(store());
    std::optional<PipeWatch> watch;
    if (fs::is_fifo(fs::status(store())))
        watch.emplace(store());
    {
        SettingsStore s(Q(store()));
        tellInto(s);
        s.setValue(kKey, kValue);
        s.sync();
        EXPECT_EQ(s.value(kKey).toString(), kValue) << "the change was lost";
        EXPECT_EQ(s.status(), c.kept ? QSettings::NoError : QSettings::AccessError);
        EXPECT_EQ(toldByNow().size(), c.kept ? 0u : 1u);
        if (!c.kept && !told.empty()) {
            EXPECT_NE(told.front().find(store().string()), std::string::npos) << told.front();
        }
    }
    EXPECT_FALSE(watch && watch->opened()) << "the named pipe was opened";
    if (before != fs::file_type::not_found) {
        EXPECT_EQ(TypeAt(store()), before) << "what stood at the store's name was replaced";
    }
    if (c.kept) {
        EXPECT_EQ(ReadByQt(scratch.path() / c.target, kKey).toString(), kValue);
    }
    if (c.target != "outside.conf") {
        EXPECT_EQ(Bytes(outside()), "[Update]\nServerAddress=https://the.users.example\n") << "outside written";
    } else {
        // The user's link: what it leads to is read, and written.
        EXPECT_EQ(ReadByQt(outside(), QStringLiteral("Update/ServerAddress")).toString(),
                  QStringLiteral("https://the.users.example"));
    }
    EXPECT_TRUE(toldByNow().size() <= 1u) << "told more than once";
}

INSTANTIATE_TEST_SUITE_P(
    InItsPlace, AtTheStoreTest,
    ::testing::Values(
        AtTheStore{"Nothing", [](const fs::path&, const fs::path&) {}, true, "ZORV.conf"},
        AtTheStore{"AFile", [](const fs::path& at, const fs::path&) { Write(at, "[General]\nx=1\n"); }, true,
                   "ZORV.conf"},
        AtTheStore{"TheUsersLinkToAFile",
                   [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside.filename(), at); },
                   true, "outside.conf"},
        AtTheStore{"TheUsersLinkToAFileNotYetThere",
                   [](const fs::path& at, const fs::path&) { fs::create_symlink("later.conf", at); }, true,
                   "later.conf"},
        AtTheStore{"ANamedPipe", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(MakeNamedPipe(at)); }, false,
                   {}},
        AtTheStore{"ALinkToANamedPipe",
                   [](const fs::path& at, const fs::path&) {
                       ASSERT_TRUE(MakeNamedPipe(at.parent_path() / "pipe"));
                       fs::create_symlink("pipe", at);
                   },
                   false, {}},
        AtTheStore{"ASocket", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(MakeSocketFile(at)); }, false,
                   {}},
        AtTheStore{"AFolder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, false, {}}),
    [](const ::testing::TestParamInfo<AtTheStore>& info) { return info.param.name; });

// --- What stands at its lock's name ---

struct AtTheStoresLock {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& outside)> put;
    bool kept;
};

void PrintTo(const AtTheStoresLock& c, std::ostream* out)
{
    *out << c.name;
}

class AtTheStoresLockTest : public StoreTest, public ::testing::WithParamInterface<AtTheStoresLock> {};

// The store holds a setting; the change is written where the lock can be
// held on a regular file only, and otherwise stays in memory, the store
// as it was, and the user is told as the store is read, once.
TEST_P(AtTheStoresLockTest, NeverHoldsTheProgramAndIsNeverFollowed)
{
    const AtTheStoresLock& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Write(outside(), "the user's"));
    ASSERT_NO_FATAL_FAILURE(Write(store(), "[Update]\nServerAddress=https://the.users.example\n"));
    c.put(lock(), outside());
    const fs::file_type before = TypeAt(lock());
    std::optional<PipeWatch> watch;
    if (fs::is_fifo(fs::symlink_status(lock())))
        watch.emplace(lock());
    {
        SettingsStore s(Q(store()));
        tellInto(s);
        EXPECT_EQ(told.size(), c.kept ? 0u : 1u) << "not told as the store was read";
        s.setValue(kKey, kValue);
        s.sync();
        EXPECT_EQ(s.value(kKey).toString(), kValue) << "the change was lost";
        EXPECT_EQ(s.value(QStringLiteral("Update/ServerAddress")).toString(),
                  QStringLiteral("https://the.users.example"));
        EXPECT_EQ(s.status(), c.kept ? QSettings::NoError : QSettings::AccessError);
    }
    EXPECT_EQ(toldByNow().size(), c.kept ? 0u : 1u);
    EXPECT_FALSE(watch && watch->opened()) << "the named pipe was opened";
    if (before != fs::file_type::not_found) {
        EXPECT_EQ(TypeAt(lock()), before) << "what stood at the lock's name was replaced";
    }
    EXPECT_EQ(Bytes(outside()), "the user's") << "written through a link";
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), c.kept ? kValue : QString());
}

INSTANTIATE_TEST_SUITE_P(
    InItsPlace, AtTheStoresLockTest,
    ::testing::Values(
        AtTheStoresLock{"Nothing", [](const fs::path&, const fs::path&) {}, true},
        AtTheStoresLock{"AFile", [](const fs::path& at, const fs::path&) { Write(at, "12345\n"); }, true},
        AtTheStoresLock{"ANamedPipe", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(MakeNamedPipe(at)); }, false},
        AtTheStoresLock{"ASocket", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(MakeSocketFile(at)); }, false},
        AtTheStoresLock{"AFolder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, false},
        AtTheStoresLock{"ALinkToAFile",
                  [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }, false}),
    [](const ::testing::TestParamInfo<AtTheStoresLock>& info) { return info.param.name; });

// --- Changes ---

// A change that could not be written (a named pipe at the lock's name) stays
// in memory, inside a group too, over what another instance writes
// meanwhile, and is written by the first sync that can.
TEST_F(StoreTest, AChangeNotWrittenIsWrittenOnceItCanBe)
{
    ASSERT_TRUE(MakeNamedPipe(lock()));
    SettingsStore s(Q(store()));
    s.beginGroup(QStringLiteral("EndedSession"));
    s.setValue(QStringLiteral("20260101000000000-1/KeptFile"), QByteArray("/copies/a.zsim"));
    s.sync();
    EXPECT_EQ(s.status(), QSettings::AccessError);
    fs::remove(lock());
    {
        QSettings other(Q(store()), QSettings::IniFormat);
        other.setValue(kKey, kValue);
    }
    s.sync();
    EXPECT_EQ(s.status(), QSettings::NoError);
    EXPECT_EQ(s.childGroups(), QStringList{QStringLiteral("20260101000000000-1")});
    s.endGroup();
    EXPECT_EQ(s.value(kKey).toString(), kValue) << "another instance's change is not seen";
    EXPECT_EQ(ReadByQt(store(), QStringLiteral("EndedSession/20260101000000000-1/KeptFile")).toByteArray(),
              QByteArray("/copies/a.zsim"));
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), kValue) << "another instance's change was lost";
}

// Where the private copy cannot be written whole (a limit on the size of
// the files written), nothing is written over the store, which stays as it
// was, and the change is written once the limit is gone.
TEST_F(StoreTest, AStoreIsNeverWrittenFromACopyNotWrittenWhole)
{
    ASSERT_NO_FATAL_FAILURE(Write(store(), "[Update]\nServerAddress=https://the.users.example\n"));
    const std::string before = Bytes(store());
    SettingsStore s(Q(store()));
    {
        const FileSizeLimit full(8);
        s.setValue(kKey, kValue);
        s.sync();
        EXPECT_EQ(s.status(), QSettings::AccessError);
    }
    EXPECT_EQ(Bytes(store()), before) << "the store was written from a copy cut short";
    EXPECT_EQ(s.value(kKey).toString(), kValue) << "the change was lost";
    s.sync();
    EXPECT_EQ(s.status(), QSettings::NoError);
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), kValue);
    EXPECT_EQ(ReadByQt(store(), QStringLiteral("Update/ServerAddress")).toString(),
              QStringLiteral("https://the.users.example"));
}

// Two instances, each with changes of its own, writing one after the other:
// the store holds both, and a removal by one removes only what it removed.
TEST_F(StoreTest, TwoInstancesChangesMerge)
{
    SettingsStore first(Q(store()));
    SettingsStore second(Q(store()));
    first.setValue(QStringLiteral("EndedSession/1/KeptFile"), QByteArray("one"));
    first.setValue(QStringLiteral("EndedSession/2/KeptFile"), QByteArray("two"));
    first.sync();
    second.setValue(QStringLiteral("EndedSession/3/KeptFile"), QByteArray("three"));
    second.remove(QStringLiteral("EndedSession/1"));
    second.sync();
    first.setValue(kKey, kValue);
    first.sync();
    const QSettings qt(Q(store()), QSettings::IniFormat);
    EXPECT_FALSE(qt.contains(QStringLiteral("EndedSession/1/KeptFile")));
    EXPECT_EQ(qt.value(QStringLiteral("EndedSession/2/KeptFile")).toByteArray(), QByteArray("two"));
    EXPECT_EQ(qt.value(QStringLiteral("EndedSession/3/KeptFile")).toByteArray(), QByteArray("three"));
    EXPECT_EQ(qt.value(kKey).toString(), kValue);
    EXPECT_FALSE(first.contains(QStringLiteral("EndedSession/1/KeptFile")));
}

// A change is written from the event loop soon after it is made, as
// QSettings writes its own.
TEST_F(StoreTest, AChangeIsWrittenWithoutASync)
{
    SettingsStore s(Q(store()));
    s.setValue(kKey, kValue);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ReadByQt(store(), kKey).toString() == kValue; }, kLastGuardMs));
    s.setValue(kKey, QStringLiteral("/herds/Feedlot.zsim"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return ReadByQt(store(), kKey).toString() == QStringLiteral("/herds/Feedlot.zsim"); },
        kLastGuardMs));
}

// --- The format ---

// What QSettings writes the store reads, and what the store writes QSettings
// reads, value for value, with its own file's layout.
TEST_F(StoreTest, QtsIniFormatIsReadAndWrittenBothWays)
{
    const std::vector<std::pair<QString, QVariant>> values = {
        {QStringLiteral("Update/ServerAddress"), QStringLiteral("https://updates.example/zorv?x=1&y=2")},
        {QStringLiteral("FeedLibraries/BuiltInPassword"), QStringLiteral("pa ss;wo=rd\"")},
        {QStringLiteral("EndedSession/20260101000000000-1/SimulationFolder"), QByteArray("/home/u/Herds \xe9/")},
        {QStringLiteral("EndedSession/20260101000000000-1/KeptByAnEnd"), false},
        {QStringLiteral("EndedSession/20260101000000000-1/Locked"), true},
        {QStringLiteral("Windows/frmInputs/Geometry"), QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)},
        {QStringLiteral("Recent Files/RecentFile1"), QStringLiteral("/home/u/Herds/Ünïcode herd.zsim")},
        {QStringLiteral("Numbers/Count"), 42},
        {QStringLiteral("Lists/Names"), QStringList{QStringLiteral("a"), QStringLiteral("b, c")}},
        {QStringLiteral("Shapes/Place"), QRect(10, 20, 300, 400)},
    };
    {
        QSettings qt(Q(store()), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            qt.setValue(key, value);
    }
    {
        SettingsStore s(Q(store()));
        for (const auto& [key, value] : values)
            EXPECT_EQ(s.value(key), value) << key.toStdString();
    }
    const std::string byQt = Bytes(store());
    fs::remove(store());
    {
        SettingsStore s(Q(store()));
        for (const auto& [key, value] : values)
            s.setValue(key, value);
    }
    EXPECT_EQ(Bytes(store()), byQt) << "the store's layout is not QSettings's";
    for (const auto& [key, value] : values)
        EXPECT_EQ(ReadByQt(store(), key), value) << key.toStdString();
}

// The private copies in the temporary folder, by their folders' names.
std::vector<std::string> PrivateCopies()
{
    std::vector<std::string> folders;
    std::error_code unknown;
    for (const auto& entry : fs::directory_iterator(QFile::encodeName(QDir::tempPath()).toStdString(), unknown)) {
        if (entry.path().filename().string().starts_with("zorv-settings-"))
            folders.push_back(entry.path().filename().string());
    }
    return folders;
}

// The private copy goes with the store, and when the program ends at once
// (the end of a system's signal, which runs no destructor), with finish(),
// which writes what is still to write first.
TEST_F(StoreTest, ThePrivateCopyGoesWithTheStoreAndAtTheEnd)
{
    const std::vector<std::string> before = PrivateCopies();
    {
        const SettingsStore s(Q(store()));
        EXPECT_EQ(PrivateCopies().size(), before.size() + 1);
    }
    EXPECT_EQ(PrivateCopies(), before);
    SettingsStore s(Q(store()));
    s.setValue(kKey, kValue);
    s.finish();
    EXPECT_EQ(PrivateCopies(), before);
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), kValue);
}

// The program's store is the file QSettings uses for the organization and
// application names.
TEST(SettingsStoreFile, IsTheOneQSettingsUses)
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("PEXO"));
    QCoreApplication::setApplicationName(QStringLiteral("ZORV"));
    const QString qt = QSettings().fileName();
    const QString ours = SettingsStore::UserStoreFile();
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    EXPECT_EQ(ours.toStdString(), qt.toStdString());
}

// At the first start the store's folder is not there yet: nothing is
// told, and the first write makes it.
TEST_F(StoreTest, TheStoresFolderNotYetMadeIsMadeByItsFirstWrite)
{
    const fs::path inFolder = scratch.path() / "PEXO" / "ZORV.conf";
    SettingsStore s(Q(inFolder));
    tellInto(s);
    s.setValue(kKey, kValue);
    s.sync();
    EXPECT_EQ(s.status(), QSettings::NoError);
    EXPECT_EQ(toldByNow(), std::vector<std::string>{});
    EXPECT_EQ(ReadByQt(inFolder, kKey).toString(), kValue);
}

// Told once, however often a write fails.
TEST_F(StoreTest, TheUserIsToldOnce)
{
    ASSERT_TRUE(MakeNamedPipe(lock()));
    SettingsStore s(Q(store()));
    tellInto(s);
    for (int i = 0; i < 3; ++i) {
        s.setValue(kKey, QString::number(i));
        s.sync();
    }
    EXPECT_EQ(toldByNow().size(), 1u);
    EXPECT_NE(told.front().find("ZORV.conf.lock"), std::string::npos) << told.front();
}

} // namespace
} // namespace zorv::testing
