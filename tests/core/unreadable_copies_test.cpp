#include "core/unreadable_copies.h"

#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class UnreadableCopies : public ::testing::Test {
protected:
    // The contents of the kept copies, oldest first; "-" for a slot that is
    // free.
    std::vector<std::string> copies() const
    {
        std::vector<std::string> kept;
        for (int slot = 0; slot < kMaxUnreadableCopies; ++slot) {
            const auto copy = UnreadableCopyPath(file, slot);
            kept.push_back(std::filesystem::exists(copy) ? ReadBytes(copy) : "-");
        }
        return kept;
    }
    // Writes the file with text and keeps it; gives the name it was kept as.
    std::string keep(const std::string& text)
    {
        WriteBytes(file, text);
        const auto kept = KeepUnreadableFile(file);
        EXPECT_FALSE(std::filesystem::exists(file));
        return kept ? kept->filename().string() : "";
    }

    testing::ScratchFolder folder;
    std::filesystem::path file = folder / "ZORV Default Settings File.def";
};

TEST_F(UnreadableCopies, EachFileIsKeptUnderTheFirstFreeNameAndTheOldestOfFiveGoes)
{
    EXPECT_EQ(keep("1"), "ZORV Default Settings File.def.unreadable");
    EXPECT_EQ(keep("2"), "ZORV Default Settings File.def.unreadable.1");
    EXPECT_EQ(keep("3"), "ZORV Default Settings File.def.unreadable.2");
    EXPECT_EQ(keep("4"), "ZORV Default Settings File.def.unreadable.3");
    EXPECT_EQ(keep("5"), "ZORV Default Settings File.def.unreadable.4");
    EXPECT_EQ(copies(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // A sixth: the first goes, the others move up one, the newest comes last.
    EXPECT_EQ(keep("6"), "ZORV Default Settings File.def.unreadable.4");
    EXPECT_EQ(copies(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(keep("7"), "ZORV Default Settings File.def.unreadable.4");
    EXPECT_EQ(copies(), (std::vector<std::string>{"3", "4", "5", "6", "7"}));
    EXPECT_EQ(folder.fileNames().size(), 5u);
}

TEST_F(UnreadableCopies, CopiesTheUserRemovedLeaveRoomAndTheOthersKeepTheirOrder)
{
    for (const char* text : {"1", "2", "3", "4"})
        keep(text);
    std::filesystem::remove(UnreadableCopyPath(file, 0));
    std::filesystem::remove(UnreadableCopyPath(file, 2));
    EXPECT_EQ(keep("5"), "ZORV Default Settings File.def.unreadable.2");
    EXPECT_EQ(copies(), (std::vector<std::string>{"2", "4", "5", "-", "-"}));
}

TEST_F(UnreadableCopies, NothingToKeep)
{
    EXPECT_EQ(KeepUnreadableFile(file), std::nullopt);
    EXPECT_TRUE(folder.fileNames().empty());
    EXPECT_EQ(WithKeptFileLine("Damaged.", std::nullopt), "Damaged.");
}

TEST_F(UnreadableCopies, TheMessageNamesTheKeptFile)
{
    const std::filesystem::path kept = "/home/a/x.def.unreadable";
    EXPECT_EQ(WithKeptFileLine("Damaged.\r\nA new one is made.", kept),
              "Damaged.\r\nA new one is made.\r\n\r\nThe file that could not be read was kept as "
              "/home/a/x.def.unreadable.");
}

} // namespace
} // namespace zorv
