#include "core/atomic_file.h"

#include "core/program_error.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zorv
