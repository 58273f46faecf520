// The one rule of every write of the settings file (SettingsToWrite): two
// instances read the same file; another instance changes some settings and
// writes them (the file on disk), this one changes others. What this one
// writes takes from it only what it changed, and the rest from the disk:
// each case names what each side changed and what the file written holds,
// read back by the program's own reader.
#include "core/settings_file.h"

#include "core/line_reader.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zorv {
namespace {

using Change = std::function<void(Simulation&)>;

// The settings as both instances read them: the standard settings on the
// herd, a library of the user's own beside the four built-in ones.
std::unique_ptr<Simulation> ReadByBoth()
{
    auto sim = std::make_unique<Simulation>();
    SetStandardSettings(*sim);
    sim->SimulationFolder = "/farm/herds/";
    sim->SimulationFileName = "Dairy Herd.zsim";
    sim->FeedLibraries.push_back({"Farm", "farm.mdb", "/farm/libs", ""});
    return sim;
}

constexpr WindowPlacement kHerePlace{0, 100, 200, 12000, 9000};
constexpr WindowPlacement kTherePlace{2, 300, 400, 15000, 11000};

// The lines written back as the program reads them.
std::unique_ptr<Simulation> Read(const std::vector<std::string>& lines)
{
    LineReader in(testing::JoinLines(lines), RegionalSettings{});
    auto read = std::make_unique<Simulation>();
    ReadSettings(in, *read);
    return read;
}

std::vector<std::string> LibraryNames(const Simulation& sim)
{
    std::vector<std::string> names;
    for (const FeedLibraryEntry& library : sim.FeedLibraries)
        names.push_back(library.LibraryName + " (" + library.FileName + ")");
    return names;
}

// The four built-in libraries' names and files.
std::vector<std::string> BuiltIn()
{
    std::vector<std::string> names = LibraryNames(*ReadByBoth());
    names.pop_back(); // the user's own
    return names;
}

std::vector<std::string> BuiltInAnd(std::vector<std::string> more)
{
    std::vector<std::string> names = BuiltIn();
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Where the file written says the program was: the simulation, the tab
// (the one side changed it, the other did not) and the window.
void HoldsPlace(const Simulation& w, const char* folder, const char* file, const WindowPlacement& place)
{
    EXPECT_EQ(w.SimulationFolder, folder);
    EXPECT_EQ(w.SimulationFileName, file);
    EXPECT_EQ(w.GroupInputTab, 0);
    EXPECT_EQ(w.MainWindowState, place.state);
    EXPECT_EQ(w.MainWindowLeft, place.left);
    EXPECT_EQ(w.MainWindowTop, place.top);
    EXPECT_EQ(w.MainWindowWidth, place.width);
    EXPECT_EQ(w.MainWindowHeight, place.height);
}

struct MergeCase {
    const char* name;
    Change here;  // what this instance changed since it read the file
    Change there; // what another instance wrote into it meanwhile
    SettingsFrom from;
    std::function<void(const Simulation& written)> holds;
};

void PrintTo(const MergeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsToWriteTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SettingsToWriteTest, TakesFromThisInstanceOnlyWhatItChanged)
{
    const MergeCase& c = GetParam();
    const std::vector<std::string> before = SettingsLines(*ReadByBoth(), kHerePlace);
    const std::unique_ptr<Simulation> here = ReadByBoth();
    c.here(*here);
    const std::unique_ptr<Simulation> there = ReadByBoth();
    c.there(*there);
    const std::vector<std::string> written =
        SettingsToWrite(before, SettingsLines(*here, kHerePlace), SettingsLines(*there, kTherePlace), c.from);
    c.holds(*Read(written));
}

void Nothing(Simulation&) {}

const MergeCase kCases[] = {
    {"ZoomHereFooterThere",
     [](Simulation& s) { s.DefaultZoom = 175; },
     [](Simulation& s) { s.FooterItems[1] = "Smith Farm"; },
     SettingsFrom::ChangedSettings,
     [](const Simulation& w) {
         EXPECT_EQ(w.DefaultZoom, 175);
         EXPECT_EQ(w.FooterItems[1], "Smith Farm");
     }},
    {"ZoomThereAtAnEndHereUntouched",
     Nothing,
     [](Simulation& s) { s.DefaultZoom = 175; },
     SettingsFrom::ChangedSettingsAndPlace,
     [](const Simulation& w) { EXPECT_EQ(w.DefaultZoom, 175); }},
    {"EveryKindOfLineChangedThereStays",
     Nothing,
     [](Simulation& s) {
         s.AutoSaveOnExit = false;
         s.ShowTree = false;
         s.PrinterDeviceName = "Office";
         s.SummaryResultItems[4] = "ME Allowable Gain";
         s.DefaultSummaryResults = false;
         s.GroupReportComponents = 1 << 20;
         s.HeaderFont = "Arial";
         s.HeaderFontSize = 10.5f;
         s.HeaderItems[2] = "Pens";
         s.DefaultZoomMode = 2;
         s.ShowReportOptions = false;
         s.ShowIterativeOptimizer = true;
         s.EuropeSettings = 1;
         s.UseTraxler = true;
         s.YG_FC = 0.3f;
         s.SpareSettingText2 = "spare";
     },
     SettingsFrom::ChangedSettingsAndPlace,
     [](const Simulation& w) {
         EXPECT_FALSE(w.AutoSaveOnExit);
         EXPECT_FALSE(w.ShowTree);
         EXPECT_EQ(w.PrinterDeviceName, "Office");
         EXPECT_EQ(w.SummaryResultItems[4], "ME Allowable Gain");
         EXPECT_FALSE(w.DefaultSummaryResults);
         EXPECT_EQ(w.GroupReportComponents, 1 << 20);
         EXPECT_EQ(w.HeaderFont, "Arial");
         EXPECT_EQ(w.HeaderFontSize, 10.5f);
         EXPECT_EQ(w.HeaderItems[2], "Pens");
         EXPECT_EQ(w.DefaultZoomMode, 2);
         EXPECT_FALSE(w.ShowReportOptions);
         EXPECT_TRUE(w.ShowIterativeOptimizer);
         EXPECT_EQ(w.EuropeSettings, 1);
         EXPECT_TRUE(w.UseTraxler);
         EXPECT_EQ(w.YG_FC, 0.3f);
         EXPECT_EQ(w.SpareSettingText2, "spare");
     }},
    {"OneSettingChangedInBothTheLaterWins",
     [](Simulation& s) { s.DefaultZoom = 150; },
     [](Simulation& s) { s.DefaultZoom = 175; },
     SettingsFrom::ChangedSettingsAndPlace,
     [](const Simulation& w) { EXPECT_EQ(w.DefaultZoom, 150); }},
    // Where an instance is: its own at an end, the disk's while it runs.
    {"WhereItIsWhileItRuns",
     [](Simulation& s) {
         s.SimulationFileName = "Spring.zsim";
         s.GroupInputTab = 3;
     },
     [](Simulation& s) {
         s.SimulationFolder = "/farm/other/";
         s.SimulationFileName = "Autumn.zsim";
     },
     SettingsFrom::ChangedSettings,
     [](const Simulation& w) { HoldsPlace(w, "/farm/other/", "Autumn.zsim", kTherePlace); }},
    {"WhereItIsAtAnEnd",
     [](Simulation& s) { s.SimulationFileName = "ZORV Default Simulation File"; },
     [](Simulation& s) {
         s.SimulationFolder = "/farm/other/";
         s.SimulationFileName = "Autumn.zsim";
         s.GroupInputTab = 3;
     },
     SettingsFrom::ChangedSettingsAndPlace,
     [](const Simulation& w) { HoldsPlace(w, "/farm/herds/", "ZORV Default Simulation File", kHerePlace); }},
    // The feed-library list, merged by name; the lines after it move with
    // its length.
    {"LibraryAddedOnEachSide",
     [](Simulation& s) {
         s.FeedLibraries.push_back({"Co-op", "coop.mdb", "/co-op", ""});
         s.ShowIterativeOptimizer = true;
     },
     [](Simulation& s) {
         s.FeedLibraries.push_back({"Neighbour", "n.mdb", "/n", ""});
         s.FeedLibraries.push_back({"Second", "s.mdb", "/s", ""});
         s.RunCompOnChange = false;
         s.UseCB2ForPB3 = true;
     },
     SettingsFrom::ChangedSettings,
     [](const Simulation& w) {
         EXPECT_EQ(LibraryNames(w), BuiltInAnd({"Farm (farm.mdb)", "Neighbour (n.mdb)", "Second (s.mdb)",
                                                "Co-op (coop.mdb)"}));
         EXPECT_TRUE(w.ShowIterativeOptimizer);
         EXPECT_FALSE(w.RunCompOnChange);
         EXPECT_TRUE(w.UseCB2ForPB3);
     }},
    {"LibraryRemovedHereAddedThere",
     [](Simulation& s) { s.FeedLibraries.pop_back(); },
     [](Simulation& s) { s.FeedLibraries.push_back({"Co-op", "coop.mdb", "/co-op", ""}); },
     SettingsFrom::ChangedSettingsAndPlace,
     [](const Simulation& w) { EXPECT_EQ(LibraryNames(w), BuiltInAnd({"Co-op (coop.mdb)"})); }},
    {"LibraryRemovedThereListUntouchedHere",
     [](Simulation& s) { s.DefaultZoom = 85; },
     [](Simulation& s) { s.FeedLibraries.pop_back(); },
     SettingsFrom::ChangedSettingsAndPlace,
     [](const Simulation& w) {
         EXPECT_EQ(LibraryNames(w), BuiltIn());
         EXPECT_EQ(w.DefaultZoom, 85);
     }},
    {"OneNameAddedOnBothSidesTheLaterWins",
     [](Simulation& s) { s.FeedLibraries.push_back({"Co-op", "here.mdb", "/here", ""}); },
     [](Simulation& s) { s.FeedLibraries.push_back({"Co-op", "there.mdb", "/there", ""}); },
     SettingsFrom::ChangedSettings,
     [](const Simulation& w) { EXPECT_EQ(LibraryNames(w), BuiltInAnd({"Farm (farm.mdb)", "Co-op (here.mdb)"})); }},
    {"LibraryChangedHereKeptInItsPlace",
     [](Simulation& s) { s.FeedLibraries.back().FilePath = "/farm/moved"; },
     [](Simulation& s) {
         s.FeedLibraries.push_back({"Co-op", "coop.mdb", "/co-op", ""});
         s.DefaultLibraryName = "Farm";
     },
     SettingsFrom::ChangedSettings,
     [](const Simulation& w) {
         EXPECT_EQ(LibraryNames(w), BuiltInAnd({"Farm (farm.mdb)", "Co-op (coop.mdb)"}));
         EXPECT_EQ(w.FeedLibraries[4].FilePath, "/farm/moved");
         EXPECT_EQ(w.DefaultLibraryName, "Farm");
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsToWriteTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

// Nothing known to merge with: the whole file as this instance has it.
TEST(SettingsToWriteWholeTest, FromMemoryWhereTheDiskOrTheLastReadIsUnknown)
{
    const std::unique_ptr<Simulation> here = ReadByBoth();
    const std::vector<std::string> before = SettingsLines(*here, kHerePlace);
    here->DefaultZoom = 175;
    const std::vector<std::string> now = SettingsLines(*here, kHerePlace);
    const std::unique_ptr<Simulation> there = ReadByBoth();
    there->FooterItems[1] = "Smith Farm";
    const std::vector<std::string> disk = SettingsLines(*there, kTherePlace);
    std::vector<std::string> cut = disk;
    cut.pop_back();
    std::vector<std::string> moreLibraries = disk;
    moreLibraries[36] = "7"; // the count says more libraries than the file holds
    for (const auto& [name, onDisk, lastRead] :
         {std::tuple{"missing", std::vector<std::string>{}, before}, std::tuple{"cut short", cut, before},
          std::tuple{"counting more libraries", moreLibraries, before}, std::tuple{"never read", disk,
                                                                                   std::vector<std::string>{}}}) {
        SCOPED_TRACE(name);
        for (const SettingsFrom from : {SettingsFrom::ChangedSettings, SettingsFrom::ChangedSettingsAndPlace})
            EXPECT_EQ(SettingsToWrite(lastRead, now, onDisk, from), now);
    }
}

// The file on disk as a write reads it: its lines where the program reads
// it as a settings file, none where it does not (missing, damaged).
TEST(SettingsOnDiskTest, ASettingsFileOrNothing)
{
    testing::ScratchFolder folder;
    const std::filesystem::path file = folder / "settings.def";
    EXPECT_TRUE(SettingsOnDisk(file).empty());
    const std::vector<std::string> lines = SettingsLines(*ReadByBoth(), kTherePlace);
    testing::WriteBytes(file, testing::JoinLines(lines));
    EXPECT_EQ(SettingsOnDisk(file), lines);
    std::vector<std::string> damaged = lines;
    damaged[33] = "seventy-five"; // the zoom
    testing::WriteBytes(file, testing::JoinLines(damaged));
    EXPECT_TRUE(SettingsOnDisk(file).empty());
    testing::WriteBytes(file, "ZORV Default Settings File - Version 1.0.18\n/farm\n");
    EXPECT_TRUE(SettingsOnDisk(file).empty());
}

} // namespace
} // namespace zorv
