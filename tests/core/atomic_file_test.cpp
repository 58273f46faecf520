#include "core/atomic_file.h"

#include "core/program_error.h"
#include "common/named_pipe.h"
#include "common/socket_file.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorv {
namespace {

TEST(AtomicFile, ReplacesTheTargetOnlyWhenComplete)
{
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    testing::WriteBytes(target, "old");
    {
        AtomicFile file(target);
        file.write("new ");
        EXPECT_EQ(testing::ReadBytes(target), "old");
        file.write("content");
        file.commit();
    }
    EXPECT_EQ(testing::ReadBytes(target), "new content");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});
}

TEST(AtomicFile, AnExceptionLeavesTheOldFileAndNoTemporaryFile)
{
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    testing::WriteBytes(target, "old");
    try {
        AtomicFile file(target);
        file.write("half of it");
        throw std::runtime_error("failure while writing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(testing::ReadBytes(target), "old");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});
}

TEST(AtomicFile, AFailedRenameLeavesNoTemporaryFile)
{
    testing::ScratchFolder folder;
    // A folder that holds a file cannot be replaced by a file.
    const auto target = folder / "busy";
    std::filesystem::create_directories(target / "inside");
    const auto error = WriteFileAtomically(target, "bytes");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"busy"});
}

TEST(AtomicFile, AMissingFolderIsPathNotFound)
{
    testing::ScratchFolder folder;
    const auto error = WriteFileAtomically(folder / "gone" / "herd.zsim", "bytes");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ErrorNumber::PathNotFound);
}

namespace fs = std::filesystem;

fs::perms PermissionsOf(const fs::path& path)
{
    return fs::status(path).permissions();
}

// The user's default for a new file: what the system gives a file created
// with every read and write bit asked for.
fs::perms DefaultPermissions(const fs::path& folder)
{
    const fs::path probe = folder / "probe";
    testing::WriteBytes(probe, "");
    const fs::perms perms = PermissionsOf(probe);
    fs::remove(probe);
    return perms;
}

// A read-only herd file is the user's word that it must not change: the
// save is refused with "Permission denied" and the file stays as it was.
// (No write bit for anyone counts as read-only even for a user the system
// would let write it, as a read-only file on Windows does.)
TEST(AtomicFile, AReadOnlyTargetIsRefusedAndLeftAsItWas)
{
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    testing::WriteBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    const auto error = WriteFileAtomically(target, "new");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ErrorNumber::PermissionDenied);
    EXPECT_EQ(testing::ReadBytes(target), "old");
    EXPECT_EQ(PermissionsOf(target), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});
}

TEST(AtomicFile, TheNewFileKeepsTheOldOnesPermissions)
{
    testing::ScratchFolder folder;
    for (const fs::perms perms : {fs::perms::owner_read | fs::perms::owner_write,
                                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(perms));
        const auto target = folder / "herd.zsim";
        testing::WriteBytes(target, "old");
        fs::permissions(target, perms);
        ASSERT_FALSE(WriteFileAtomically(target, "new").has_value());
        EXPECT_EQ(testing::ReadBytes(target), "new");
        EXPECT_EQ(PermissionsOf(target), perms);
    }
    // A file saved for the first time gets the user's default.
    const auto fresh = folder / "fresh.zsim";
    ASSERT_FALSE(WriteFileAtomically(fresh, "new").has_value());
    EXPECT_EQ(PermissionsOf(fresh), DefaultPermissions(folder.path()));
}

// A link stays a link: the file it names is replaced, in its own folder.
TEST(AtomicFile, ASymbolicLinkIsFollowed)
{
    testing::ScratchFolder folder;
    fs::create_directories(folder / "real");
    fs::create_directories(folder / "links");
    const auto real = folder / "real" / "herd.zsim";
    testing::WriteBytes(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const auto link = folder / "links" / "herd.zsim";
    fs::create_symlink("../real/herd.zsim", link);
    const auto linkToLink = folder / "links" / "latest.zsim";
    fs::create_symlink("herd.zsim", linkToLink);

    ASSERT_FALSE(WriteFileAtomically(linkToLink, "new").has_value());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(linkToLink));
    EXPECT_EQ(testing::ReadBytes(real), "new");
    EXPECT_EQ(PermissionsOf(real), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::directory_iterator(folder / "real")->path().filename(), "herd.zsim");

    // A link to a file not there yet creates that file.
    const auto dangling = folder / "links" / "next.zsim";
    fs::create_symlink("../real/next.zsim", dangling);
    ASSERT_FALSE(WriteFileAtomically(dangling, "first").has_value());
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(testing::ReadBytes(folder / "real" / "next.zsim"), "first");
}

TEST(AtomicFile, NeverReplacesSomethingThatIsNotAFile)
{
    testing::ScratchFolder folder;
    const auto pipe = folder / "pipe.zsim";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto error = WriteFileAtomically(pipe, "bytes");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ErrorNumber::PathFileAccessError);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"pipe.zsim"});
}

// A file of the program's own (a kept copy) is written whole under a
// temporary name and renamed over whatever stands at its name: a link is
// replaced, never followed (what it leads to stays as it was), a named pipe
// or a socket is replaced without being opened, a file marked read-only is
// replaced too; only a folder is refused, and stays.
struct AtTheProgramsName {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& outside)> put;
    bool written;
};

void PrintTo(const AtTheProgramsName& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramsOwnFileTest : public ::testing::TestWithParam<AtTheProgramsName> {};

TEST_P(ProgramsOwnFileTest, ReplacesWhateverStandsAtItsName)
{
    const AtTheProgramsName& c = GetParam();
    testing::ScratchFolder folder;
    fs::create_directories(folder / "own");
    const auto outside = folder / "outside.zsim";
    testing::WriteBytes(outside, "the user's");
    const auto target = folder / "own" / "copy.zsim";
    c.put(target, outside);
    const std::optional<std::optional<FileWriteError>> error = testing::OpenedWithoutWaiting(
        target, [&] { return WriteFileAtomically(target, "new", {}, FileOwner::Program); });
    ASSERT_TRUE(error.has_value()) << "the save waited on what stands at its name";
    EXPECT_EQ(testing::ReadBytes(outside), "the user's") << "written through a link";
    std::error_code unknown;
    if (c.written) {
        EXPECT_FALSE(error->has_value());
        EXPECT_EQ(fs::symlink_status(target, unknown).type(), fs::file_type::regular);
        EXPECT_EQ(testing::ReadBytes(target), "new");
    } else {
        ASSERT_TRUE(error->has_value());
        EXPECT_EQ((*error)->number, ErrorNumber::PathFileAccessError);
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(target, unknown)));
    }
    EXPECT_EQ(folder.fileNames().size(), 2u) << "a file was made or left beside";
}

INSTANTIATE_TEST_SUITE_P(
    AtItsName, ProgramsOwnFileTest,
    ::testing::Values(
        AtTheProgramsName{"Nothing", [](const fs::path&, const fs::path&) {}, true},
        AtTheProgramsName{"AFile", [](const fs::path& at, const fs::path&) { testing::WriteBytes(at, "old"); }, true},
        AtTheProgramsName{"AReadOnlyFile",
                          [](const fs::path& at, const fs::path&) {
                              testing::WriteBytes(at, "old");
                              fs::permissions(at, fs::perms::owner_read);
                          },
                          true},
        AtTheProgramsName{"ALinkToAFile",
                          [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }, true},
        AtTheProgramsName{"ALinkToNothing",
                          [](const fs::path& at, const fs::path& outside) {
                              fs::create_symlink(outside.parent_path() / "nowhere.zsim", at);
                          },
                          true},
        AtTheProgramsName{"ANamedPipe", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(testing::MakeNamedPipe(at)); },
                          true},
        AtTheProgramsName{"ASocket", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(testing::MakeSocketFile(at)); },
                          true},
        AtTheProgramsName{"AFolder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, false}),
    [](const ::testing::TestParamInfo<AtTheProgramsName>& info) { return info.param.name; });

// A flush that fails before the rename fails the save with the old file
// intact; one of the folder after the rename fails it too (the user learns
// the save may not last), with the new file in place.
TEST(AtomicFile, AFailedFlushFailsTheSave)
{
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    testing::WriteBytes(target, "old");
    DiskFlushes failingFile;
    failingFile.file = [](NewFile&) { throw ProgramError(ErrorNumber::DeviceIOError); };
    auto error = WriteFileAtomically(target, "new", failingFile);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ErrorNumber::DeviceIOError);
    EXPECT_FALSE(error->replaced);
    EXPECT_EQ(testing::ReadBytes(target), "old");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});

    DiskFlushes failingFolder;
    failingFolder.folder = [](const fs::path&) { throw ProgramError(ErrorNumber::DeviceIOError); };
    error = WriteFileAtomically(target, "new", failingFolder);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ErrorNumber::DeviceIOError);
    EXPECT_TRUE(error->replaced);
    EXPECT_EQ(testing::ReadBytes(target), "new");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});
}

// The flushes run in order: the file before the rename, the folder after.
TEST(AtomicFile, FlushesTheFileBeforeTheRenameAndTheFolderAfter)
{
    testing::ScratchFolder folder;
    static fs::path target;
    static std::vector<std::string> seen;
    target = folder / "herd.zsim";
    seen.clear();
    testing::WriteBytes(target, "old");
    DiskFlushes recording;
    recording.file = [](NewFile& f) {
        seen.push_back("file flushed, target holds " + testing::ReadBytes(target));
        f.flushToDisk();
    };
    recording.folder = [](const fs::path& flushed) {
        seen.push_back("folder " + flushed.filename().string() + " flushed, target holds " + testing::ReadBytes(target));
    };
    ASSERT_FALSE(WriteFileAtomically(target, "new", recording).has_value());
    EXPECT_EQ(seen, (std::vector<std::string>{"file flushed, target holds old",
                                              "folder " + folder.path().filename().string() +
                                                  " flushed, target holds new"}));
}

// A process killed between writing its temporary file and renaming it
// leaves that file behind; the next save to the same target removes it, and
// nothing of other files.
TEST(AtomicFile, TheNextSaveRemovesATemporaryFileLeftBehind)
{
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    testing::WriteBytes(target, "old");
    testing::WriteBytes(folder / "herd.zsim.saving-123456.tmp", "complete new contents");
    testing::WriteBytes(folder / "cows.zsim.saving-42.tmp", "another file's");
    testing::WriteBytes(folder / "herd.zsim.saving-notes.tmp", "not ours");
    ASSERT_FALSE(WriteFileAtomically(target, "new").has_value());
    auto names = folder.fileNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"cows.zsim.saving-42.tmp", "herd.zsim",
                                               "herd.zsim.saving-notes.tmp"}));
}

// A save that another save to the same target is writing is left alone. A
// temporary file held by a live save (here one still open in this process)
// stays through another save's removal of leftovers, and its own save then
// succeeds. Before, the other save removed it and this one failed with
// error 76, "Path not found".
TEST(AtomicFile, ASaveLeavesTheTemporaryFileOfAnotherSaveAlone)
{
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    testing::WriteBytes(target, "old");
    AtomicFile slow(target);
    slow.write("slow save");
    ASSERT_FALSE(WriteFileAtomically(target, "quick save").has_value());
    EXPECT_TRUE(fs::exists(slow.temporaryPath()));
    EXPECT_EQ(testing::ReadBytes(target), "quick save");
    slow.commit();
    EXPECT_EQ(testing::ReadBytes(target), "slow save");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});
}

// Two instances of the program save one file at once, 300 times each: every
// save succeeds, and a read at any moment finds one complete version.
TEST(AtomicFile, TwoProcessesSavingOneFileAtOnceBothSucceed)
{
    constexpr int kSaves = 300;
    constexpr std::size_t kBody = 64 * 1024;
    testing::ScratchFolder folder;
    const auto target = folder / "herd.zsim";
    // A version: 64 KB of the writer's letter, then "#" and the save's number.
    const auto version = [](char letter, int save) { return std::string(kBody, letter) + "#" + std::to_string(save); };
    const auto isWhole = [&](const std::string& bytes) {
        if (bytes.size() <= kBody + 1 || (bytes[0] != 'A' && bytes[0] != 'B') || bytes[kBody] != '#')
            return false;
        if (bytes.find_first_not_of(bytes[0]) != kBody)
            return false;
        const int save = std::atoi(bytes.c_str() + kBody + 1);
        return save >= 0 && save <= kSaves && bytes == version(bytes[0], save);
    };
    testing::WriteBytes(target, version('A', 0));

    pid_t writers[2] = {};
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int save = 1; save <= kSaves; ++save) {
                if (WriteFileAtomically(target, version(static_cast<char>('A' + w), save)).has_value())
                    ++failures;
            }
            ::_exit(std::min(failures, 100));
        }
        writers[w] = pid;
    }
    // Meanwhile the file is read as a load reads it, again and again.
    int reads = 0;
    int torn = 0;
    int running = 2;
    int failures[2] = {-1, -1};
    while (running > 0) {
        ++reads;
        if (!isWhole(testing::ReadBytes(target)))
            ++torn;
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (writers[w] != 0 && ::waitpid(writers[w], &status, WNOHANG) == writers[w]) {
                failures[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
                writers[w] = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(failures[0], 0);
    EXPECT_EQ(failures[1], 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(isWhole(testing::ReadBytes(target)));
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"herd.zsim"});
}

} // namespace
} // namespace zorv
