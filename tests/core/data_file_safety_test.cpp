// Files that the program writes read back, whatever the system named them;
// files beyond what a data file can be are refused as damaged; counts below
// zero are damaged in every section.
#include "common/recording_main_window.h"
#include "core/animal_group_file.h"
#include "core/default_simulation.h"
#include "core/simulation_file.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::JoinLines;
using testing::ReadBytes;
using testing::SplitCrLf;
using testing::WriteBytes;

class DataFileSafety : public ::testing::Test {
protected:
    DataFileSafety() { CreateDefaultSimulation(sim, window); }

    std::string bytesOf(const Simulation& s) const
    {
        LineWriter out(s.Regional);
        WriteSimulationFile(out, s, s.SimulationName);
        return out.bytes();
    }
    std::vector<std::string> linesOf(const Simulation& s) const { return SplitCrLf(bytesOf(s)); }

    testing::ScratchFolder folder;
    Simulation sim;
    testing::RecordingMainWindow window;
};

// A load names the simulation after its file, and line 3 holds that name. A
// name that is not a text of the data files (another script, bytes that are
// not UTF-8, an overlong form of CR) is written as Windows writes it in its
// code page, with "?" for what it cannot hold: the save succeeds and the file
// reads back. Before, "Стадо.zsim" could not be saved at all, and a name
// holding E0 80 8D was written with a real CR and reloaded as damaged.
TEST_F(DataFileSafety, ASimulationSavesUnderTheNameOfAnyFile)
{
    struct Case {
        std::string fileName;
        std::string nameLine; // Windows-1252 bytes
    };
    const Case cases[] = {
        {"Herd.zsim", "Herd.zsim"},
        {"Étable.zsim", "\xC9table.zsim"},
        {"Стадо.zsim", "?????.zsim"},
        {"牛群.zsim", "??.zsim"},
        {"Herd\xFF\xFE.zsim", "Herd??.zsim"},
        {"Herd\xE0\x80\x8D.zsim", "Herd???.zsim"},
        {"Cows\rHeifers.zsim", "Cows?Heifers.zsim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const fs::path path = folder / c.fileName;
        WriteBytes(path, bytesOf(sim));
        Simulation loaded;
        ASSERT_TRUE(LoadSimulationFile(loaded, path).loaded);
        EXPECT_EQ(loaded.SimulationName, c.fileName);

        const SaveResult saved = SaveSimulationFile(loaded, path);
        ASSERT_TRUE(saved.written()) << saved.message;
        const auto lines = SplitCrLf(ReadBytes(path));
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.nameLine);
        Simulation again;
        ASSERT_TRUE(LoadSimulationFile(again, path).loaded);
        EXPECT_EQ(bytesOf(again), bytesOf(loaded));
        fs::remove(path);
    }
}

// A read-only file is refused with error 70 and its reason; the caller shows
// it, and the file is as it was.
TEST_F(DataFileSafety, ASaveOverAReadOnlyFileFailsWithItsReason)
{
    const fs::path path = folder / "Herd.zsim";
    WriteBytes(path, "the user's file");
    fs::permissions(path, fs::perms::owner_read);
    const SaveResult saved = SaveSimulationFile(sim, path);
    EXPECT_EQ(saved.status, SaveStatus::Failed);
    EXPECT_EQ(saved.errorNumber, ErrorNumber::PermissionDenied);
    EXPECT_NE(saved.message.find("Permission denied"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), "the user's file");
}

// Groups that share a name are numbered as they are read: the first free
// number, gaps first, whatever groups came before.
TEST_F(DataFileSafety, RepeatedGroupNamesFillTheGapsAsTheyAreRead)
{
    const std::vector<std::string> names = {"Herd", "Herd #3", "Herd", "herd", "Herd #2", "Herd"};
    sim.AnimalGroupsCollection.clear();
    for (std::size_t k = 0; k < names.size(); ++k) {
        AnimalGroupPtr g = DefaultAnimalGroup(sim.FeedsCollection);
        g->Name = "Group " + std::to_string(k);
        sim.AnimalGroupsCollection.add(g->Name, g);
    }
    auto lines = linesOf(sim);
    std::size_t k = 0;
    for (std::string& line : lines) {
        if (line.starts_with("Group "))
            line = names[k++];
    }
    ASSERT_EQ(k, names.size());
    LineReader in(JoinLines(lines), sim.Regional);
    const SimulationFileRead read = ReadSimulationFile(in);
    ASSERT_TRUE(read.ok()) << read.message();
    std::vector<std::string> keys;
    for (const auto& entry : read.contents.Groups.entries())
        keys.push_back(entry.key);
    // "herd" is taken by "Herd" in other letters and goes on to "herd #4"
    // (2 went to the second "Herd", 3 is a group's own); the last "Herd"
    // finds 2, 3 and 4 taken.
    EXPECT_EQ(keys, (std::vector<std::string>{"Herd", "Herd #3", "Herd #2", "herd #4", "Herd #2 #2", "Herd #5"}));
    EXPECT_EQ(read.renamedGroups, (std::vector<std::string>{"Herd", "herd", "Herd #2", "Herd"}));
}

// No simulation comes near 64 MB or a line near 64 KB: a file beyond either
// is refused as damaged before it is held whole (a device that never ends
// included), not read until memory runs out.
TEST_F(DataFileSafety, FilesAndLinesBeyondTheirBoundsAreDamaged)
{
    const fs::path big = folder / "Big.zsim";
    WriteBytes(big, bytesOf(sim));
    fs::resize_file(big, kMaxDataFileBytes + 1); // sparse: no disk taken
    const fs::path longLine = folder / "Long.zsim";
    auto lines = linesOf(sim);
    lines[2] = std::string(kMaxDataFileLineBytes + 1, 'x');
    WriteBytes(longLine, JoinLines(lines));
    std::vector<fs::path> paths = {big, longLine};
    if (fs::exists("/dev/zero"))
        paths.emplace_back("/dev/zero");
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        const SimulationFileRead read = ReadSimulationFile(path, sim.Regional);
        EXPECT_EQ(read.failure, SimulationFileRead::Failure::OwnLine);
        EXPECT_EQ(read.errorNumber, ErrorNumber::Overflow);
        EXPECT_NE(read.message().find("corrupted"), std::string::npos);
    }
    // A line of exactly the bound still reads.
    lines[2] = std::string(kMaxDataFileLineBytes, 'x');
    WriteBytes(longLine, JoinLines(lines));
    EXPECT_TRUE(ReadSimulationFile(longLine, sim.Regional).ok());
}

TEST_F(DataFileSafety, CountsBelowZeroAreDamagedInEverySection)
{
    sim.AnimalGroupsCollection.at(1)->Bat_FeedsList_x.push_back({kDefaultFeedName, "True"});
    sim.AnimalGroupsCollection.at(1)->Bat_NumFeeds = 1;
    const auto good = linesOf(sim);
    LineReader goodFile(JoinLines(good), sim.Regional);
    ASSERT_TRUE(ReadSimulationFile(goodFile).ok());
    const auto lineAfter = [&](const std::string& line, std::size_t offset) {
        return static_cast<std::size_t>(std::find(good.begin(), good.end(), line) - good.begin()) + offset;
    };
    struct Case {
        const char* what;
        std::size_t line;
        SimulationFileSection section;
    };
    const Case cases[] = {
        {"feeds", lineAfter("ZORV Feeds Collection Data File", 1), SimulationFileSection::FeedsCollection},
        {"mixes", lineAfter("ZORV Mixes Collection Data File", 1), SimulationFileSection::MixesCollection},
        // Line 78 of the group section counts its batch rows.
        {"batch rows", lineAfter("ZORV Animal Group Data File", 77), SimulationFileSection::AnimalGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = good;
        lines[c.line] = "-1";
        LineReader in(JoinLines(lines), sim.Regional);
        const SimulationFileRead read = ReadSimulationFile(in);
        EXPECT_EQ(read.failure, SimulationFileRead::Failure::Section);
        EXPECT_EQ(read.section, c.section);
    }
    // The group count has always been: fewer than one group is damaged.
    auto lines = good;
    lines[lineAfter("End of ZORV Mixes Collection Data File", 1)] = " -1 ";
    LineReader in(JoinLines(lines), sim.Regional);
    EXPECT_EQ(ReadSimulationFile(in).failure, SimulationFileRead::Failure::OwnLine);
}

} // namespace
} // namespace zorv
