// The user's settings store: Qt's INI format as QSettings writes it, read
// and written both ways; what stands at the store's name or its lock's
// never holds the program and is never written through, where the user's
// own link to a store is followed; a change that cannot be written stays,
// is written once it can, and the user is told once; two instances' changes
// merge as QSettings merges them; a change is written from the event loop
// soon after it is made.
#include "common/degraded_stores.h"
#include "common/failing_writes.h"
#include "common/file_stamp.h"
#include "common/last_guard.h"
#include "common/lock_holder.h"
#include "common/named_pipe.h"
#include "common/read_by_qt.h"
#include "common/scratch_folder.h"
#include "common/socket_file.h"
#include "core/unreadable_copies.h"
#include "shell/recent_files.h"
#include "shell/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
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

// Where the store cannot be written whole (a limit on the size of the files
// written), nothing is written over it, it stays as it was, and the change
// is written once the limit is gone.
TEST_F(StoreTest, AStoreIsNeverLeftWrittenInPart)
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

// Everything in the temporary folder, by its names.
std::vector<std::string> InTheTemporaryFolder()
{
    std::vector<std::string> names;
    std::error_code unknown;
    for (const auto& entry : fs::directory_iterator(QFile::encodeName(QDir::tempPath()).toStdString(), unknown))
        names.push_back(entry.path().filename().string());
    return names;
}

// Nothing of the store is put in the temporary folder, while it lives or
// after; when the program ends at once (the end of a system's signal, which
// runs no destructor), finish() writes what is still to write.
TEST_F(StoreTest, NothingOfTheStoreIsInTheTemporaryFolderAndFinishWritesWhatIsLeft)
{
    const std::vector<std::string> before = InTheTemporaryFolder();
    {
        SettingsStore s(Q(store()));
        s.setValue(kKey, kValue);
        s.sync();
        EXPECT_EQ(InTheTemporaryFolder(), before);
    }
    EXPECT_EQ(InTheTemporaryFolder(), before);
    SettingsStore s(Q(store()));
    s.setValue(kKey, QStringLiteral("/herds/Feedlot.zsim"));
    s.finish();
    EXPECT_EQ(InTheTemporaryFolder(), before);
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), QStringLiteral("/herds/Feedlot.zsim"));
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


// --- A store with lines QSettings cannot read ---

// How the first write over the store comes.
enum class FirstWrite { AChange, ASync };

class BadStoreTest : public StoreTest,
                     public ::testing::WithParamInterface<std::tuple<DegradedStore, FirstWrite>> {};

// The store is read for all QSettings reads in it and written whole at the
// first change, its old bytes kept beside it once, as the program's other
// unreadable files are, and the user told once, with the file, the copy and
// the first line that could not be kept. The store written reads back
// without a format error: the next start keeps no copy and tells nothing.
TEST_P(BadStoreTest, IsReadForAllItHoldsAndWrittenWholeItsBytesKeptBesideOnce)
{
    const auto& [bad, first] = GetParam();
    {
        QFile out(Q(store()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bad.bytes);
    }
    const std::vector<std::pair<QString, QVariant>> held = AllReadByQt(scratch.path(), bad.bytes);
    ASSERT_FALSE(held.empty());
    const fs::path copy = scratch.path() / "ZORV.conf.unreadable";
    {
        SettingsStore s(Q(store()));
        tellInto(s);
        for (const auto& [key, value] : held)
            EXPECT_EQ(s.value(key), value) << key.toStdString();
        EXPECT_EQ(s.value(QStringLiteral("Update/ServerAddress")).toString(), QString::fromLatin1(kUsersServer));
        s.setValue(kKey, kValue);
        if (first == FirstWrite::ASync)
            s.sync();
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return FileBytes(store()) != bad.bytes; }, kLastGuardMs));
        EXPECT_EQ(s.status(), QSettings::NoError);
        ASSERT_EQ(toldByNow().size(), 1u);
        const std::string& text = told.front();
        EXPECT_NE(text.find("\"" + store().string() + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(": " + bad.reason), std::string::npos) << text;
        EXPECT_NE(text.find(kKeptFileLineStart + copy.string() + "."), std::string::npos) << text;
    }
    EXPECT_EQ(FileBytes(copy), bad.bytes) << "the old bytes were not kept as they were";
    std::vector<std::pair<QString, QVariant>> expected = held;
    expected.emplace_back(kKey, kValue);
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const QByteArray written = FileBytes(store());
    EXPECT_EQ(AllReadByQt(scratch.path(), written), expected);
    {
        const fs::path check = scratch.path() / "written.ini";
        fs::copy_file(store(), check);
        EXPECT_EQ(QSettings(Q(check), QSettings::IniFormat).status(), QSettings::NoError);
    }

    // The next start.
    told.clear();
    {
        SettingsStore s(Q(store()));
        tellInto(s);
        s.setValue(kKey, QStringLiteral("/herds/Feedlot.zsim"));
        s.sync();
        EXPECT_EQ(s.status(), QSettings::NoError);
        EXPECT_EQ(toldByNow(), std::vector<std::string>{});
    }
    EXPECT_FALSE(fs::exists(UnreadableCopyPath(store(), 1))) << "a second copy was kept";
    EXPECT_EQ(FileBytes(copy), bad.bytes);
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), QStringLiteral("/herds/Feedlot.zsim"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, BadStoreTest, ::testing::Combine(::testing::ValuesIn(DegradedStores()),
                                             ::testing::Values(FirstWrite::AChange, FirstWrite::ASync)),
    [](const ::testing::TestParamInfo<std::tuple<DegradedStore, FirstWrite>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == FirstWrite::AChange ? "_AChange" : "_ASync");
    });

// Through the user's link: the file it leads to is written, its bytes kept
// beside it, and the link stays a link.
TEST_F(StoreTest, ABadStoreThroughTheUsersLinkIsKeptBesideTheFileItLeadsTo)
{
    const QByteArray bad = "\xef\xbb\xbf[General]\nk=v\n";
    {
        QFile out(Q(outside()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bad);
    }
    fs::create_symlink(outside().filename(), store());
    SettingsStore s(Q(store()));
    tellInto(s);
    s.setValue(kKey, kValue);
    s.sync();
    EXPECT_TRUE(fs::is_symlink(store()));
    EXPECT_EQ(FileBytes(scratch.path() / "outside.conf.unreadable"), bad);
    EXPECT_FALSE(fs::exists(scratch.path() / "ZORV.conf.unreadable"));
    EXPECT_EQ(ReadByQt(outside(), kKey).toString(), kValue);
    EXPECT_EQ(ReadByQt(outside(), QStringLiteral("k")).toString(), QStringLiteral("v"));
    ASSERT_EQ(toldByNow().size(), 1u);
    EXPECT_NE(told.front().find(outside().string() + ".unreadable."), std::string::npos) << told.front();
}

// The copies kept before take the first names: the next is numbered, and
// a store whose copy cannot be written is not written over, the reason told.
TEST_F(StoreTest, ABadStoreIsWrittenOverOnlyOnceItsBytesAreKept)
{
    const QByteArray bad = "[General]\nk=v\nno equals\n";
    Write(store(), bad.constData());
    Write(scratch.path() / "ZORV.conf.unreadable", "an older copy");
    {
        SettingsStore s(Q(store()));
        s.setValue(kKey, kValue);
        s.sync();
    }
    EXPECT_EQ(FileBytes(scratch.path() / "ZORV.conf.unreadable.1"), bad);
    EXPECT_EQ(FileBytes(scratch.path() / "ZORV.conf.unreadable"), QByteArray("an older copy"));

    // A limit on the size of the files written: the copy cannot be made.
    Write(store(), bad.constData());
    SettingsStore s(Q(store()));
    tellInto(s);
    {
        const FileSizeLimit full(8);
        s.setValue(kKey, QStringLiteral("/herds/Feedlot.zsim"));
        s.sync();
    }
    EXPECT_EQ(s.status(), QSettings::AccessError);
    EXPECT_EQ(FileBytes(store()), bad) << "written over before its bytes were kept";
    EXPECT_FALSE(fs::exists(scratch.path() / "ZORV.conf.unreadable.2"));
    // Once it can be, the copy is kept and the store written.
    s.sync();
    EXPECT_EQ(s.status(), QSettings::NoError);
    EXPECT_EQ(FileBytes(scratch.path() / "ZORV.conf.unreadable.2"), bad);
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), QStringLiteral("/herds/Feedlot.zsim"));
    ASSERT_EQ(toldByNow().size(), 2u);
    EXPECT_NE(told[0].find("cannot be kept beside it"), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("ZORV.conf.unreadable.2."), std::string::npos) << told[1];
}

// --- Changes that change nothing ---

// A value set to what the store holds, a key removed that it does not
// hold, a group removed that it does not hold: no change, and a sync with
// none writes nothing.
TEST_F(StoreTest, AChangeThatChangesNothingWritesNothing)
{
    {
        QSettings qt(Q(store()), QSettings::IniFormat);
        qt.setValue(kKey, kValue);
        qt.setValue(QStringLiteral("EndedSession/1/KeptFile"), QByteArray("/copies/a.zsim"));
        qt.setValue(QStringLiteral("EndedSession/1/Locked"), true);
    }
    const FileStamp before = StampOf(store());
    SettingsStore s(Q(store()));
    s.setValue(kKey, kValue);
    s.setValue(QStringLiteral("EndedSession/1/KeptFile"), QByteArray("/copies/a.zsim"));
    s.setValue(QStringLiteral("EndedSession/1/Locked"), true);
    s.remove(QStringLiteral("Recent Files/RecentFile9"));
    s.remove(QStringLiteral("EndedSession/20260101000000000-2"));
    s.beginGroup(QStringLiteral("EndedSession"));
    s.remove(QStringLiteral("20260101000000000-3"));
    s.endGroup();
    s.sync();
    QCoreApplication::processEvents();
    EXPECT_EQ(StampOf(store()), before) << "the store was written again";
    EXPECT_EQ(s.status(), QSettings::NoError);
    // A change and its undoing before the write: nothing either.
    s.setValue(kKey, QStringLiteral("/herds/Feedlot.zsim"));
    s.setValue(kKey, kValue);
    s.sync();
    EXPECT_EQ(StampOf(store()), before) << "the store was written again";
}

// --- Another instance holding the store's lock ---

// A sync never waits for the lock another instance holds: its change stays
// in memory, and is written from the event loop as soon as the lock is
// free, with nothing more asked of the store.
TEST_F(StoreTest, ABusyLockIsNeverWaitedForAndTheChangeWrittenOnceItIsFree)
{
    SettingsStore s(Q(store()));
    tellInto(s);
    LockHolder other(lock());
    ASSERT_TRUE(other.held());
    s.setValue(kKey, kValue);
    s.sync();
    EXPECT_TRUE(other.running());
    EXPECT_EQ(s.value(kKey).toString(), kValue);
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), QString()) << "written through another's lock";
    // The event loop goes on meanwhile.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, kLastGuardMs));
    EXPECT_TRUE(other.running()) << "the lock was not held all along";
    other.release();
    EXPECT_TRUE(QTest::qWaitFor([this] { return ReadByQt(store(), kKey).toString() == kValue; }, kLastGuardMs))
        << "the change was not written once the lock was free";
    EXPECT_EQ(s.status(), QSettings::NoError);
    EXPECT_EQ(toldByNow(), std::vector<std::string>{});
}

// The store's end waits for the lock until the moment the program's end
// gives it, and writes what is left where the lock comes free by then.
TEST_F(StoreTest, TheEndWaitsForTheLockUntilItsMoment)
{
    SettingsStore s(Q(store()));
    s.setValue(kKey, QStringLiteral("/herds/first.zsim"));
    s.sync();
    LockHolder other(lock(), std::chrono::milliseconds(300));
    ASSERT_TRUE(other.held());
    s.setValue(kKey, kValue);
    s.sync();
    s.writeBy(std::chrono::steady_clock::now() + std::chrono::milliseconds(kLastGuardMs));
    s.finish();
    EXPECT_EQ(ReadByQt(store(), kKey).toString(), kValue);
}

// --- The recent files ---

// Two instances push onto the list as it stands in the store at each
// write: the other's files stay on it, the newest first.
TEST_F(StoreTest, TwoInstancesPushingRecentFilesKeepEachOthersFiles)
{
    SettingsStore first(Q(store()));
    SettingsStore second(Q(store()));
    PushRecentFile(first, "/herds/one.zsim");
    PushRecentFile(second, "/herds/two.zsim");
    PushRecentFile(first, "/herds/three.zsim");
    const std::vector<std::string> expected = {"/herds/three.zsim", "/herds/two.zsim", "/herds/one.zsim"};
    const SettingsStore third(Q(store()));
    EXPECT_EQ(StoredRecentFiles(third), expected);
    second.sync();
    EXPECT_EQ(StoredRecentFiles(second), expected);
    ClearRecentFiles(second);
    EXPECT_EQ(StoredRecentFiles(SettingsStore(Q(store()))), std::vector<std::string>{});
}

// --- Old against new, in processes of their own ---

// The probe's output: each key read and its value, the status, the texts
// told.
struct Probed {
    std::vector<std::string> keys;
    int status = -1;
    std::vector<std::string> told;
    bool ended = false;
};

// What a probe process printed.
Probed ProbedFrom(const QByteArray& output)
{
    Probed probed;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("status\t"))
            probed.status = line.mid(7).toInt();
        else if (line.startsWith("told\t"))
            probed.told.push_back(QByteArray::fromPercentEncoding(line.mid(5)).toStdString());
        else if (!line.isEmpty() && !line.startsWith("pid\t"))
            probed.keys.push_back(line.toStdString());
    }
    return probed;
}

// A folder an ordinary user owns, outside the test program's own folders
// (which only their owner may enter).
class UsersFolder {
  public:
    UsersFolder()
    {
        std::string pattern = "/tmp/zorv-store-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
        ::chmod(path_.c_str(), 0755);
    }
    ~UsersFolder()
    {
        std::error_code unknown;
        fs::permissions(path_ / "tmp", fs::perms::owner_all, unknown);
        fs::remove_all(path_, unknown);
    }
    UsersFolder(const UsersFolder&) = delete;
    UsersFolder& operator=(const UsersFolder&) = delete;
    const fs::path& path() const { return path_; }
    // Hands everything in it to the ordinary user.
    void toUser() const
    {
        if (::geteuid() == 0)
            std::system(("chown -R zorvtester: '" + path_.string() + "'").c_str());
    }

  private:
    fs::path path_;
};

// A probe of the store (new) or of QSettings (old), as the ordinary user
// where the test runs as root, with TMPDIR as given.
std::unique_ptr<QProcess> StartProbe(const char* mode, const fs::path& store, const fs::path& tmp, bool wait)
{
    auto probe = std::make_unique<QProcess>();
    QStringList arguments = {QStringLiteral("TMPDIR=") + Q(tmp), QStringLiteral("HOME=") + Q(tmp.parent_path()),
                             QStringLiteral(ZORV_STORE_PROBE), QString::fromLatin1(mode), Q(store)};
    if (wait)
        arguments.append(QStringLiteral("wait"));
    if (::geteuid() == 0)
        arguments = QStringList{QStringLiteral("-u"), QStringLiteral("zorvtester"), QStringLiteral("--"),
                                QStringLiteral("env")} +
                    arguments;
    else
        arguments.prepend(QStringLiteral("env"));
    probe->start(::geteuid() == 0 ? QStringLiteral("runuser") : arguments.takeFirst(), arguments);
    return probe;
}

Probed Probe(const char* mode, const fs::path& store, const fs::path& tmp)
{
    const std::unique_ptr<QProcess> probe = StartProbe(mode, store, tmp, false);
    probe->closeWriteChannel();
    Probed probed;
    probed.ended = probe->waitForFinished(kLastGuardMs);
    if (!probed.ended)
        probe->kill();
    probe->waitForFinished();
    const Probed read = ProbedFrom(probe->readAllStandardOutput());
    probed.keys = read.keys;
    probed.status = read.status;
    probed.told = read.told;
    return probed;
}

// What stands at the store's name and in the temporary folder.
enum class Tmp { Usable, Missing, ReadOnly, Full };

struct Degraded {
    std::string name;
    QByteArray bytes;           // the store's
    Tmp tmp = Tmp::Usable;
    enum class At { File, UsersLink, Folder, NamedPipe } at = At::File;
    // QSettings is not run: it would wait on the named pipe for ever.
    bool oldWaits = false;
};

void PrintTo(const Degraded& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Degraded> DegradedCases()
{
    const QByteArray sound = "[General]\nk=v\n" + ServerSection();
    std::vector<Degraded> cases;
    for (const DegradedStore& bad : DegradedStores())
        cases.push_back({bad.name, bad.bytes});
    cases.push_back({"TemporaryFolderMissing", sound, Tmp::Missing});
    cases.push_back({"TemporaryFolderReadOnly", sound, Tmp::ReadOnly});
    cases.push_back({"TemporaryFolderFull", sound, Tmp::Full});
    cases.push_back({"TemporaryFolderFullAndALineWithoutEquals", "[General]\nk=v\nno equals\n", Tmp::Full});
    cases.push_back({"TheUsersLink", sound, Tmp::Usable, Degraded::At::UsersLink});
    cases.push_back({"AFolder", {}, Tmp::Usable, Degraded::At::Folder});
    cases.push_back({"ANamedPipe", {}, Tmp::Usable, Degraded::At::NamedPipe, true});
    return cases;
}

class OldAgainstNewTest : public ::testing::TestWithParam<Degraded> {
  protected:
    // One user's folder: the store (as the case puts it) and the temporary
    // folder; false where the case cannot be made (a full disk needs root).
    bool make(const UsersFolder& user, std::optional<SmallDisk>& disk)
    {
        const Degraded& c = GetParam();
        const fs::path store = user.path() / "config" / "ZORV.conf";
        fs::create_directories(store.parent_path());
        switch (c.at) {
        case Degraded::At::File:
            Write(store, c.bytes);
            break;
        case Degraded::At::UsersLink:
            Write(user.path() / "config" / "mine.conf", c.bytes);
            fs::create_symlink("mine.conf", store);
            break;
        case Degraded::At::Folder:
            fs::create_directory(store);
            break;
        case Degraded::At::NamedPipe:
            if (!MakeNamedPipe(store))
                return false;
            break;
        }
        const fs::path tmp = user.path() / "tmp";
        if (c.tmp != Tmp::Missing)
            fs::create_directory(tmp);
        if (c.tmp == Tmp::Full) {
            disk.emplace(tmp, 64 * 1024);
            if (!disk->mounted())
                return false;
            // Filled to the last byte.
            const int fd = ::open((tmp / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
            const std::string block(4096, 'x');
            while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
            }
            while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
            }
            ::close(fd);
        }
        user.toUser();
        if (c.tmp == Tmp::ReadOnly)
            ::chmod(tmp.c_str(), 0555);
        return true;
    }
    static void Write(const fs::path& file, const QByteArray& bytes)
    {
        QFile out(Q(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

// What QSettings took in its stride, the store takes too, run as an
// ordinary user: every key QSettings reads is read, and where QSettings
// wrote the change the store writes it. Where QSettings cannot write (the
// store a folder) the store writes nothing either and tells why; where
// QSettings would wait (a named pipe) the store neither waits nor writes.
TEST_P(OldAgainstNewTest, TheStoreTakesWhatQSettingsTook)
{
    const Degraded& c = GetParam();
    UsersFolder oldUser;
    UsersFolder newUser;
    std::optional<SmallDisk> oldDisk;
    std::optional<SmallDisk> newDisk;
    if (!make(oldUser, oldDisk) || !make(newUser, newDisk))
        GTEST_SKIP() << "the case needs root (a disk of its own)";
    const auto written = [](const UsersFolder& user) {
        const fs::path check = user.path() / "written.ini";
        std::error_code unknown;
        fs::copy_file(user.path() / "config" / "ZORV.conf", check, unknown);
        return QSettings(Q(check), QSettings::IniFormat).value(QStringLiteral("Probe/Written")).toString() ==
               QStringLiteral("yes");
    };
    const Probed ours = Probe("new", newUser.path() / "config" / "ZORV.conf", newUser.path() / "tmp");
    ASSERT_TRUE(ours.ended) << "the store waited";
    if (c.oldWaits) {
        EXPECT_EQ(ours.keys, std::vector<std::string>{});
        EXPECT_EQ(ours.status, QSettings::AccessError);
        EXPECT_EQ(ours.told.size(), 1u);
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(newUser.path() / "config" / "ZORV.conf")));
        return;
    }
    const Probed qt = Probe("old", oldUser.path() / "config" / "ZORV.conf", oldUser.path() / "tmp");
    ASSERT_TRUE(qt.ended);
    EXPECT_EQ(ours.keys, qt.keys) << "what QSettings read was not read";
    EXPECT_EQ(written(newUser), written(oldUser));
    if (written(oldUser)) {
        EXPECT_EQ(ours.status, QSettings::NoError);
        // A store with lines that cannot be kept is told of once, its copy
        // kept; a sound one is told of not at all.
        EXPECT_EQ(ours.told.size(), fs::exists(newUser.path() / "config" / "ZORV.conf.unreadable") ? 1u : 0u);
    } else {
        EXPECT_EQ(ours.status, QSettings::AccessError);
        EXPECT_EQ(ours.told.size(), 1u);
    }
    if (c.at == Degraded::At::UsersLink) {
        EXPECT_TRUE(fs::is_symlink(newUser.path() / "config" / "ZORV.conf"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OldAgainstNewTest, ::testing::ValuesIn(DegradedCases()),
                         [](const ::testing::TestParamInfo<Degraded>& info) { return info.param.name; });

// Twenty stores killed at once (SIGKILL) as the ordinary user, a start after
// them and one still running: nothing of any is left in the temporary
// folder, and the running one's store is still read and written.
TEST(StoreProcessTest, TwentyKilledLeaveNothingInTheTemporaryFolder)
{
    UsersFolder user;
    const fs::path store = user.path() / "config" / "ZORV.conf";
    const fs::path tmp = user.path() / "tmp";
    fs::create_directories(store.parent_path());
    fs::create_directory(tmp);
    {
        QFile out(Q(store));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[Update]\nServerAddress=https://the.users.example/zorv\n");
    }
    user.toUser();
    std::vector<std::unique_ptr<QProcess>> killed;
    for (int i = 0; i < 20; ++i)
        killed.push_back(StartProbe("new", store, tmp, true));
    const std::unique_ptr<QProcess> running = StartProbe("new", store, tmp, true);
    for (const auto& probe : killed) {
        // Killed once it has read and written the store: the probe itself,
        // not runuser, which then ends with it.
        QByteArray output;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                output += probe->readAllStandardOutput();
                return output.contains("status\t");
            },
            kLastGuardMs))
            << output.toStdString();
        const qsizetype pid = output.indexOf("pid\t");
        ASSERT_GE(pid, 0);
        ::kill(static_cast<pid_t>(output.mid(pid + 4, output.indexOf('\n', pid) - pid - 4).toLong()), SIGKILL);
        EXPECT_TRUE(probe->waitForFinished(kLastGuardMs));
    }
    const Probed next = Probe("new", store, tmp);
    EXPECT_EQ(next.status, QSettings::NoError);
    EXPECT_EQ(next.keys.size(), 2u) << "the store was not read whole";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(tmp))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_EQ(running->state(), QProcess::Running);
    running->closeWriteChannel();
    EXPECT_TRUE(running->waitForFinished(kLastGuardMs));
    EXPECT_NE(running->readAllStandardOutput().indexOf("status\t0"), -1);
}

} // namespace
} // namespace zorv::testing
