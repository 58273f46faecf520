// The records of kept changes where the settings store cannot be written:
// something other than a regular file at the store's name or at its lock's
// (a named pipe, a socket, a folder). The keeper keeps the work typed as it
// would (its copy in "Ended Sessions"), the record stays in memory, the
// user is told once, nothing waits and the end ends; once the store can be
// written again, the record is written and the next start resumes the work.
//
// The herd is kept_work_fixture.h's, the settings naming it.
#include "app/kept_work_fixture.h"
#include "common/named_pipe.h"
#include "common/socket_file.h"

#include <functional>
#include <optional>
#include <ostream>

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

} // namespace
} // namespace zorv::testing::kept_work
