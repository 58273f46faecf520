// The records of kept changes where the settings store cannot be written:
// something other than a regular file at the store's name or at its lock's
// (a named pipe, a socket, a folder). The keeper keeps the work typed as it
// would (its copy in "Ended Sessions"), the record stays in memory, the
// user is told once, nothing waits and the end ends; once the store can be
// written again, the record is written and the next start resumes the work.
// Where the store holds lines it cannot read, the records are kept, resumed
// and removed as in a sound one; where another instance holds the store's
// lock, a keep never waits for it and its record is written as soon as the
// lock is free; a save with nothing else changed leaves the store as it is.
//
// The herd is kept_work_fixture.h's, the settings naming it.
#include "app/kept_work_fixture.h"
#include "common/degraded_stores.h"
#include "common/file_stamp.h"
#include "common/lock_holder.h"
#include "common/read_by_qt.h"
#include "common/named_pipe.h"
#include "common/socket_file.h"
#include "core/unreadable_copies.h"

#include <QSettings>
#include <QTimer>

#include <functional>
#include <optional>
#include <ostream>
#include <sys/stat.h>

namespace zorv::testing::kept_work {
namespace {

namespace fs = std::filesystem;

struct StoreInPlace {
    const char* name;
    const char* at; // beside the store's file: its own name, or its lock's
    std::function<void(const fs::path&)> put;
};

void PrintTo(const StoreInPlace& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableStoreTest : public KeptWorkTest, public ::testing::WithParamInterface<StoreInPlace> {};

TEST_P(UnwritableStoreTest, TheWorkIsKeptAndTheEndEnds)
{
    const StoreInPlace& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(false));
    std::vector<std::string> toldOfStore;
    store.tellThrough([&toldOfStore](const std::string& text) { toldOfStore.push_back(text); });
    const fs::path storeFile = QFile::encodeName(store.fileName()).toStdString();
    const fs::path at = storeFile.string() + c.at;
    const fs::path aside = storeFile.string() + ".aside";
    std::error_code unknown;
    fs::rename(at, aside, unknown);
    c.put(at);
    const fs::file_type before = fs::symlink_status(at, unknown).type();
    std::optional<PipeWatch> watch;
    if (before == fs::file_type::fifo)
        watch.emplace(at);

    countTyped("133");
    pauses();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toldOfStore.empty(); }, kLastGuardMs)) << "the user was not told";
    countTyped("134");
    pauses();
    window->EndWithoutQuestions();
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(toldOfStore.size(), 1u) << "not told once";
    EXPECT_FALSE(watch && watch->opened()) << "the named pipe was opened";
    EXPECT_EQ(fs::symlink_status(at, unknown).type(), before) << "what stood there was replaced";

    // The store as it was: the record still in memory is written, and the
    // next start resumes the work.
    fs::remove_all(at);
    fs::rename(aside, at, unknown);
    EXPECT_EQ(startAgain().count, "134");
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, UnwritableStoreTest,
    ::testing::Values(
        StoreInPlace{"ItsLockANamedPipe", ".lock", [](const fs::path& at) { ASSERT_TRUE(MakeNamedPipe(at)); }},
        StoreInPlace{"ItsLockASocket", ".lock", [](const fs::path& at) { ASSERT_TRUE(MakeSocketFile(at)); }},
        StoreInPlace{"ItsLockAFolder", ".lock", [](const fs::path& at) { fs::create_directory(at); }},
        StoreInPlace{"ItselfANamedPipe", "", [](const fs::path& at) { ASSERT_TRUE(MakeNamedPipe(at)); }},
        StoreInPlace{"ItselfAFolder", "", [](const fs::path& at) { fs::create_directory(at); }}),
    [](const ::testing::TestParamInfo<StoreInPlace>& info) { return info.param.name; });

// A start resumes an ended instance's changes while the store's lock is a
// named pipe: its own copy and record of them cannot be made, and neither
// stays, in memory either. Once the store can be written again and the
// program is killed, the next start resumes the ended instance's changes
// as they were, and tells of no copy gone.
TEST_F(KeptWorkTest, AnAdoptionTheStoreCannotRecordLeavesNoRecord)
{
    settingsNamingTheHerd();
    const QString ended = QStringLiteral("20260101000000000-1");
    recordFor(ended, copyIn(keptFolder(), ended), 133, FileStateOf(herdFile.toStdString()));
    const fs::path lock = QFile::encodeName(store.fileName()).toStdString() + ".lock";
    std::error_code unknown;
    fs::remove(lock, unknown);
    ASSERT_TRUE(MakeNamedPipe(lock));
    next = std::make_unique<NextStart>(*this);
    dialogs.askAgain();
    ASSERT_TRUE(next->window->Load(Quiet()));
    EXPECT_EQ(next->sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
    fs::remove(lock);
    store.sync();
    next.reset(); // killed
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, "133");
    EXPECT_FALSE(told(kKeptCopyUnreadableText)) << "a record named a copy that is gone";
}


// --- A store with lines QSettings cannot read ---

class BadStoreTest : public KeptWorkTest, public ::testing::WithParamInterface<DegradedStore> {};

// The start writes the store (its recent file) over the lines it cannot
// read, with every setting it held, its old bytes kept beside it and the
// user told once why; the work typed is kept with its record, the program
// killed, and the next start resumes it; a save removes the record, and
// nothing more is kept beside the store or told.
TEST_P(BadStoreTest, TheWorkIsKeptResumedAndForgottenAsInASoundStore)
{
    const DegradedStore& bad = GetParam();
    std::vector<std::string> toldOfStore;
    store.tellThrough([&toldOfStore](const std::string& text) { toldOfStore.push_back(text); });
    const fs::path storeFile = QFile::encodeName(store.fileName()).toStdString();
    {
        QFile out(store.fileName());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bad.bytes);
    }
    const fs::path scratch = folder.filePath(QStringLiteral("read")).toStdString();
    fs::create_directory(scratch);
    const std::vector<std::pair<QString, QVariant>> held = AllReadByQt(scratch, bad.bytes);

    ASSERT_NO_FATAL_FAILURE(start(false));
    countTyped("133");
    pauses();
    killed();
    QSettings::Status status = QSettings::FormatError;
    const std::vector<std::pair<QString, QVariant>> written = AllReadByQt(scratch, FileBytes(storeFile), &status);
    EXPECT_EQ(status, QSettings::NoError);
    for (const auto& [key, value] : held) {
        // The test's own update server (none) stands in the user's place.
        if (key == kUpdateServerSetting)
            continue;
        EXPECT_NE(std::ranges::find(written, std::pair{key, value}), written.end()) << key.toStdString();
    }
    EXPECT_EQ(FileBytes(UnreadableCopyPath(storeFile, 0)), bad.bytes);
    ASSERT_EQ(toldOfStore.size(), 1u);
    EXPECT_NE(toldOfStore.front().find(": " + bad.reason), std::string::npos) << toldOfStore.front();
    EXPECT_TRUE(keeps()) << "no record";

    EXPECT_EQ(startAgain().count, "133");
    next->window->action(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(CountIn(herdFile.toStdString()), "133");
    EXPECT_FALSE(keeps()) << "the record was not removed";
    EXPECT_FALSE(fs::exists(UnreadableCopyPath(storeFile, 1))) << "kept beside it again";
    QCoreApplication::processEvents();
    EXPECT_EQ(toldOfStore.size(), 1u) << "told again";
}

INSTANTIATE_TEST_SUITE_P(Stores, BadStoreTest, ::testing::ValuesIn(DegradedStores()),
                         [](const ::testing::TestParamInfo<DegradedStore>& info) { return info.param.name; });

// --- Another instance holding the store's lock ---

// The record in the store's file itself, as another start reads it.
bool RecordOnDisk(const QString& storeFile)
{
    static int reads = 0;
    const QString copy = storeFile + QStringLiteral(".read-%1").arg(++reads);
    QFile::remove(copy);
    if (!QFile::copy(storeFile, copy))
        return false;
    QSettings qt(copy, QSettings::IniFormat);
    qt.beginGroup(QString::fromLatin1(kEndedSessionSettings));
    const bool any = !qt.childGroups().isEmpty();
    QFile::remove(copy);
    return any;
}

// Another instance holds the store's lock (stopped, or writing) while the
// work is kept: the window answers meanwhile, the copy is kept, and its
// record is written as soon as the lock is free, with nothing more typed.
TEST_F(KeptWorkTest, AKeepNeverWaitsForTheStoresLockAndItsRecordIsWrittenOnceItIsFree)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    const fs::path lock = QFile::encodeName(store.fileName()).toStdString() + ".lock";
    LockHolder other(lock);
    ASSERT_TRUE(other.held());
    countTyped("133");
    EXPECT_TRUE(QTest::qWaitFor([this] { return keptCopy().has_value(); }, kLastGuardMs)) << "no copy kept";
    EXPECT_FALSE(RecordOnDisk(store.fileName())) << "written through another's lock";
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }, kLastGuardMs));
    EXPECT_TRUE(other.running()) << "the lock was not held all along";
    other.release();
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecordOnDisk(store.fileName()); }, kLastGuardMs))
        << "the record was not written once the lock was free";
}

// The lock held a moment during the keep, the program killed soon after:
// the next start resumes the work.
TEST_F(KeptWorkTest, ALockHeldAMomentDuringAKeepLosesNothingToAKill)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    const fs::path lock = QFile::encodeName(store.fileName()).toStdString() + ".lock";
    {
        LockHolder other(lock);
        ASSERT_TRUE(other.held());
        countTyped("133");
        EXPECT_TRUE(QTest::qWaitFor([this] { return keptCopy().has_value(); }, kLastGuardMs));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecordOnDisk(store.fileName()); }, kLastGuardMs));
    killed();
    EXPECT_EQ(startAgain().count, "133");
}

// An end (the system's) finds the store's lock held: the copy it keeps gets
// its record as soon as the lock comes free within the end's wait.
TEST_F(KeptWorkTest, AnEndWritesItsRecordWhenTheStoresLockComesFreeWithinItsWait)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    window->files().usersFile().setLockWait(std::chrono::milliseconds(kLastGuardMs));
    countTyped("133");
    pauses();
    const fs::path lock = QFile::encodeName(store.fileName()).toStdString() + ".lock";
    LockHolder other(lock, std::chrono::milliseconds(300));
    ASSERT_TRUE(other.held());
    countTyped("134");
    window->EndWithoutQuestions();
    store.finish();
    window.reset();
    EXPECT_TRUE(RecordOnDisk(store.fileName()));
    EXPECT_EQ(CountIn(keptCopyOrHerd()), "134");
}

// --- A save with nothing else changed ---

// Ctrl+S with nothing else changed leaves the settings store as it was:
// there is no record of kept changes to forget, nothing to write.
TEST_F(KeptWorkTest, ASaveWithNothingElseChangedLeavesTheStoreAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    // The start has written its recent file.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const QString copy = store.fileName() + QStringLiteral(".read");
            QFile::remove(copy);
            QFile::copy(store.fileName(), copy);
            return QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Recent Files/RecentFile1")) == herdFile;
        },
        kLastGuardMs));
    store.sync();
    const FileStamp before = StampOf(QFile::encodeName(store.fileName()).toStdString());
    ASSERT_NE(before, FileStamp{});
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    store.sync();
    EXPECT_EQ(StampOf(QFile::encodeName(store.fileName()).toStdString()), before) << "the store was written";
}

} // namespace
} // namespace zorv::testing::kept_work
