// The lock every instance takes on one of the program's own files: taken on
// a regular file only, made where it is missing, never through a link or a
// named pipe (nothing waits, nothing outside is touched), and busy while
// another holds it, a flock that two opens of the file in one process
// contend for as two processes do.
#include "common/named_pipe.h"
#include "common/scratch_folder.h"
#include "common/socket_file.h"
#include "shell/own_lock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

namespace zorv::testing {
namespace {

using namespace std::chrono_literals;

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct InPlace {
    const char* name;
    // Puts something at the lock's name (nothing for a lock still to make).
    std::function<void(const std::filesystem::path& lock, const std::filesystem::path& folder)> put;
    OwnLock::State state;
};

void PrintTo(const InPlace& c, std::ostream* out)
{
    *out << c.name;
}

class OwnLockInPlaceTest : public ::testing::TestWithParam<InPlace> {};

TEST_P(OwnLockInPlaceTest, IsTakenOnlyOnARegularFileAndNeverWaits)
{
    const ScratchFolder scratch;
    const std::filesystem::path lock = scratch.path() / "end.lock";
    const std::filesystem::path outside = scratch.path() / "outside.txt";
    {
        std::ofstream(outside) << "the user's";
    }
    GetParam().put(lock, scratch.path());
    const std::optional<OwnLock::State> state =
        OpenedWithoutWaiting(lock, [&] { return OwnLock(lock, 0ms).state(); });
    ASSERT_TRUE(state.has_value()) << "the lock waited on what stands at its name";
    EXPECT_EQ(*state, GetParam().state);
    EXPECT_EQ(Contents(outside), "the user's") << "the lock wrote through a link";
    if (GetParam().state == OwnLock::State::Held) {
        std::error_code unknown;
        EXPECT_EQ(std::filesystem::symlink_status(lock, unknown).type(), std::filesystem::file_type::regular)
            << "the lock file is not left in place";
    }
}

const InPlace kInPlace[] = {
    {"Missing", [](const auto&, const auto&) {}, OwnLock::State::Held},
    {"ARegularFile", [](const auto& lock, const auto&) { std::ofstream(lock) << "old"; }, OwnLock::State::Held},
    {"ANamedPipe", [](const auto& lock, const auto&) { ASSERT_TRUE(MakeNamedPipe(lock)); }, OwnLock::State::Unavailable},
    {"AFolder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); },
     OwnLock::State::Unavailable},
    {"ALinkToAFile",
     [](const auto& lock, const auto& folder) { std::filesystem::create_symlink(folder / "outside.txt", lock); },
     OwnLock::State::Unavailable},
    {"ALinkToNothing",
     [](const auto& lock, const auto& folder) { std::filesystem::create_symlink(folder / "nowhere.txt", lock); },
     OwnLock::State::Unavailable},
    {"ASocket", [](const auto& lock, const auto&) { ASSERT_TRUE(MakeSocketFile(lock)); }, OwnLock::State::Unavailable},
};

INSTANTIATE_TEST_SUITE_P(AtItsName, OwnLockInPlaceTest, ::testing::ValuesIn(kInPlace),
                         [](const ::testing::TestParamInfo<InPlace>& info) { return info.param.name; });

TEST(OwnLockTest, IsBusyWhileAnotherHoldsItAndTakenOnceItIsReleased)
{
    const ScratchFolder scratch;
    const std::filesystem::path lock = scratch.path() / "file.lock";
    std::optional<OwnLock> first(std::in_place, lock, 0ms);
    ASSERT_TRUE(first->held());
    const OwnLock second(lock, 50ms);
    EXPECT_EQ(second.state(), OwnLock::State::Busy);
    EXPECT_NE(second.why().find("another ZORV"), std::string::npos);
    first.reset();
    const OwnLock third(lock, 0ms);
    EXPECT_TRUE(third.held());
}

// A lock of a folder that cannot be written is not taken, and says why.
TEST(OwnLockTest, NotTakenWhereNoFileCanBeMade)
{
    const ScratchFolder scratch;
    const OwnLock lock(scratch.path() / "no folder" / "file.lock", 0ms);
    EXPECT_EQ(lock.state(), OwnLock::State::Unavailable);
    EXPECT_NE(lock.why().find("no folder/file.lock"), std::string::npos);
}

} // namespace
} // namespace zorv::testing
