#include "core/settings_file.h"
#include "core/startup.h"

#include "common/recording_main_window.h"
#include "common/named_pipe.h"
#include "common/scripted_dialogs.h"
#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/simulation_file.h"
#include "core/unreadable_copies.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace zorv {
namespace {

using testing::ReadBytes;
using testing::SplitCrLf;
using testing::WriteBytes;

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest()
    {
        prepare(sim);
        std::filesystem::create_directories(ProgramDataFolder(sim.AppDataFolder));
    }
    void prepare(Simulation& s)
    {
        s.AppDataFolder = (folder / "AppData").string();
        s.DocumentsFolder = (folder / "Documents").string();
    }
    std::vector<std::string> settingsLines() { return SplitCrLf(ReadBytes(SettingsFilePath(sim.AppDataFolder))); }

    testing::ScratchFolder folder;
    Simulation sim;
    testing::RecordingMainWindow window;
    testing::ScriptedDialogs dialogs;
};

TEST_F(SettingsTest, WrittenAtExitAndReadBackToTheSameSettings)
{
    SetStandardSettings(sim);
    sim.SimulationFolder = "/farm/herds";
    sim.SimulationFileName = "Spring.zsim";
    sim.AutoSaveOnExit = false;
    sim.OnParametersScreen = false;
    sim.OnFeedsScreen = true;
    sim.GroupInputTab = 3;
    sim.SummaryResultItems[4] = "ME Allowable Gain";
    sim.GroupReportComponents = 1 << 20;
    sim.HeaderFontSize = 8;
    sim.YG_FC = 0.4f;
    sim.YG_NFC = 0.35f;
    sim.EuropeSettings = 1;
    sim.UseTraxler = true;
    sim.FeedLibraries.push_back({"Farm", "farm.mdb", "/farm/libs", "secret"});
    sim.FeedLibraries.push_back({"Co-op", "coop.mdb", "/co-op", ""});
    sim.SpareSettingText2 = "spare";
    window.placement = {2, 120, 240, 15000, 11000};

    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    const auto lines = settingsLines();
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines[0], "ZORV Default Settings File - Version 1.0.18");
    EXPECT_EQ(lines[5], "Feeds");
    EXPECT_EQ(sim.CurrentScreenName, "Feeds");
    EXPECT_EQ(lines[7], " 0 ");
    EXPECT_EQ(lines[24], "8");
    EXPECT_EQ(lines[33], " 100 ");
    EXPECT_EQ(lines[36], "6");
    EXPECT_EQ(lines[55], "VARNO Feed Library"); // the default-library lines
    EXPECT_EQ(lines[57], sim.DefaultLibraryFilePath);
    EXPECT_EQ(lines[55 + 6], "1"); // EuropeSettings at line L + 6, L = 56
    EXPECT_EQ(lines[55 + 15], "0.4");
    EXPECT_EQ(lines[55 + 29], " 2 ");
    EXPECT_EQ(lines.back(), "End of ZORV Default Settings File");
    // No password is ever written.
    const std::string bytes = ReadBytes(SettingsFilePath(sim.AppDataFolder));
    EXPECT_EQ(bytes.find(sim.BuiltInLibraryPassword), std::string::npos);
    EXPECT_EQ(bytes.find("secret"), std::string::npos);

    Simulation back;
    prepare(back);
    ASSERT_TRUE(LoadDefaultDataFile(back, dialogs, window));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(back.SimulationFolder, "/farm/herds");
    EXPECT_EQ(back.SimulationFileName, "Spring.zsim");
    EXPECT_EQ(back.SimulationName, "Spring.zsim");
    EXPECT_FALSE(back.AutoSaveOnExit);
    EXPECT_FALSE(window.autoSaveChecked);
    EXPECT_EQ(back.CurrentScreenName, "Parameters");
    EXPECT_TRUE(back.OnParametersScreen);
    EXPECT_EQ(back.GroupInputTab, 3);
    EXPECT_EQ(back.SummaryResultItems, sim.SummaryResultItems);
    EXPECT_EQ(back.GroupReportComponents, 1 << 20);
    EXPECT_EQ(back.HeaderItems, sim.HeaderItems);
    EXPECT_EQ(back.FooterItems, sim.FooterItems);
    EXPECT_EQ(back.DefaultZoom, 100);
    EXPECT_EQ(back.YG_NFC, 0.35f);
    EXPECT_EQ(back.EuropeSettings, 1);
    EXPECT_TRUE(back.UseTraxler);
    EXPECT_EQ(back.SpareSettingText2, "spare");
    ASSERT_EQ(back.NumberOfFeedLibraries(), 6);
    EXPECT_EQ(back.FeedLibraries[4].FilePath, "/farm/libs");
    for (const auto& entry : back.FeedLibraries)
        EXPECT_EQ(entry.Password, "");
    EXPECT_EQ(back.MainWindowState, 2);
    EXPECT_EQ(back.MainWindowHeight, 11000);
}

// The user guide tells how to offer the grid search: with the program
// closed, line 55 of the settings file (the four built-in libraries take
// lines 38 to 49) is changed from False to True, and the next start reads it.
TEST_F(SettingsTest, TheGridSearchIsSwitchedOnByLine55)
{
    SetStandardSettings(sim);
    ASSERT_EQ(sim.NumberOfFeedLibraries(), 4);
    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    auto lines = settingsLines();
    ASSERT_GT(lines.size(), 55u);
    EXPECT_EQ(lines[54], "False"); // line 55 = 38 + 3 x 4 + 5

    lines[54] = "True";
    std::string edited;
    for (const std::string& line : lines)
        edited += line + "\r\n";
    WriteBytes(SettingsFilePath(sim.AppDataFolder), edited);

    Simulation back;
    prepare(back);
    ASSERT_TRUE(LoadDefaultDataFile(back, dialogs, window));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(back.ShowIterativeOptimizer);
}

TEST_F(SettingsTest, MissingOrDamagedFilesGiveTheStandardSettings)
{
    SetStandardSettings(sim);
    window.placement = {0, 10, 20, 30, 40};
    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    const auto good = settingsLines();
    ASSERT_EQ(good.size(), 84u);
    struct Case {
        const char* what;
        std::optional<std::vector<std::string>> lines;
        bool message;
    };
    auto with = [&](std::size_t line, std::string text) {
        auto lines = good;
        lines[line - 1] = std::move(text);
        return lines;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false},
        {"no version", with(1, "End of ZORV Default Settings File"), true},
        {"version with two parts", with(1, "ZORV Default Settings File - Version 1.0"), true},
        {"Boolean that is not one", with(4, "Maybe"), true},
        {"library count beyond the file", with(37, "900"), true},
        {"negative library count", with(37, "-1"), true},
        {"ends before its last line", std::vector<std::string>(good.begin(), good.end() - 1), true},
    };
    const auto path = SettingsFilePath(sim.AppDataFolder);
    const auto kept = UnreadableCopyPath(path, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        std::filesystem::remove(kept);
        if (c.lines)
            WriteBytes(path, testing::JoinLines(*c.lines));
        Simulation s;
        prepare(s);
        s.UseTraxler = true;
        testing::ScriptedDialogs caseDialogs;
        EXPECT_FALSE(LoadDefaultDataFile(s, caseDialogs, window));
        ASSERT_EQ(caseDialogs.messages().size(), c.message ? 1u : 0u);
        // The damaged file is kept beside the place of the new one, and the
        // message says where.
        EXPECT_FALSE(std::filesystem::exists(path));
        if (c.message) {
            EXPECT_EQ(caseDialogs.messages()[0].title, "Cannot Load Default Settings Data File");
            EXPECT_EQ(caseDialogs.messages()[0].text,
                      std::string(kCannotLoadSettingsText) +
                          "\r\n\r\nThe file that could not be read was kept as " + kept.string() + ".");
            EXPECT_EQ(ReadBytes(kept), testing::JoinLines(*c.lines));
        } else {
            EXPECT_FALSE(std::filesystem::exists(kept));
        }
        EXPECT_FALSE(s.UseTraxler);
        EXPECT_EQ(s.NumberOfFeedLibraries(), 4);
        EXPECT_EQ(s.SimulationFolder, SimulationsFolder(s.DocumentsFolder));
    }
    // Nothing of a damaged file stays, not even the placement the standard
    // settings leave alone: a file that ends just before its last line keeps
    // the placement the program had.
    Simulation s;
    prepare(s);
    s.MainWindowHeight = 7;
    WriteBytes(SettingsFilePath(sim.AppDataFolder), testing::JoinLines({good.begin(), good.end() - 1}));
    LoadDefaultDataFile(s, dialogs, window);
    EXPECT_EQ(s.MainWindowHeight, 7);
}

TEST_F(SettingsTest, TheFirst37CharactersOfTheVersionLineAreNotCompared)
{
    SetStandardSettings(sim);
    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    const auto good = settingsLines();
    // Characters, not bytes: the second line has two letters beyond ASCII
    // (Windows-1252 bytes on disk, two bytes each in memory).
    for (const std::string& first : {std::string(37, '#') + "2.0.0",
                                    std::string("Z\xD6RV D\xE9" "fault Settings File - Version 1.0.18")}) {
        SCOPED_TRACE(first);
        auto lines = good;
        lines[0] = first;
        WriteBytes(SettingsFilePath(sim.AppDataFolder), testing::JoinLines(lines));
        Simulation s;
        prepare(s);
        EXPECT_TRUE(LoadDefaultDataFile(s, dialogs, window));
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(SettingsTest, FirstStart)
{
    ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window.caption, "Zorvan -  ZORV Default Simulation Data File.zsim");
    EXPECT_EQ(sim.SimulationFolder, "");
    ASSERT_EQ(sim.AnimalGroupsCollection.size(), 1);
    EXPECT_EQ(sim.FeedsCollection.keyAt(1), kDefaultFeedName);
    EXPECT_TRUE(sim.ShowAdvancedOptions);
    EXPECT_FALSE(sim.ShowReportOptions);
    EXPECT_FALSE(sim.StartingUp);
    EXPECT_TRUE(sim.ProgramStarted);
    EXPECT_TRUE(window.autoSaveChecked);
    EXPECT_FLOAT_EQ(sim.MPUtilMilkFactor, 0.65f);
    ASSERT_EQ(sim.NumberOfFeedLibraries(), 4);
    EXPECT_EQ(sim.FeedLibraries[3].LibraryName, "User-Created Feeds Library");
    EXPECT_EQ(sim.FeedLibraries[3].Password, sim.BuiltInLibraryPassword);
    // StartUp runs twice: from the new simulation and to show the start screen.
    EXPECT_EQ(window.count("StartUp"), 2);
    const std::vector<std::string> tail(window.calls.end() - 7, window.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SetViewMenuCaptions", "StartUp", "ProcessPendingEvents",
                                               "SetCaption(Zorvan -  ZORV Default Simulation Data File.zsim)",
                                               "LoadScreens", "SetStatusBar(|)", "PositionTree"}));
}

TEST_F(SettingsTest, TheSimulationSavedAtExitIsTheOneTheNextStartLoads)
{
    ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
    sim.SimulationComments = "Saved at exit";
    sim.AnimalGroupsCollection.at(1)->QtyFed.at(1) = 18.5f;
    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    ASSERT_TRUE(SaveDefaultSimulation(sim, dialogs, window).written());

    Simulation next;
    prepare(next);
    testing::RecordingMainWindow nextWindow;
    ASSERT_TRUE(InitializeProgram(next, dialogs, nextWindow));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(next.SimulationComments, "Saved at exit");
    EXPECT_EQ(next.AnimalGroupsCollection.at(1)->QtyFed.at(1), 18.5f);
    EXPECT_EQ(nextWindow.caption, "Zorvan -  ZORV Default Simulation Data File.zsim");
}

// A settings file that cannot be read no longer says which simulation was
// open; the default simulation file, which the exit save would otherwise
// write over with a new simulation, is read instead.
TEST_F(SettingsTest, DamagedSettingsDoNotCostTheDefaultSimulation)
{
    ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
    sim.SimulationComments = "Worked on in the default simulation";
    sim.AnimalGroupsCollection.at(1)->QtyFed.at(1) = 12.25f;
    ASSERT_TRUE(SaveDefaultDataFile(sim, dialogs, window).written());
    ASSERT_TRUE(SaveDefaultSimulation(sim, dialogs, window).written());
    WriteBytes(SettingsFilePath(sim.AppDataFolder), "damaged\r\n");

    Simulation next;
    prepare(next);
    testing::RecordingMainWindow nextWindow;
    ASSERT_TRUE(InitializeProgram(next, dialogs, nextWindow));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Load Default Settings Data File");
    EXPECT_EQ(next.SimulationComments, "Worked on in the default simulation");
    EXPECT_EQ(next.AnimalGroupsCollection.at(1)->QtyFed.at(1), 12.25f);
    EXPECT_EQ(next.SimulationFileName, kDefaultSimulationFileName);
    EXPECT_EQ(nextWindow.caption, "Zorvan -  ZORV Default Simulation Data File.zsim");
}

TEST_F(SettingsTest, TheSettingsNameTheLastSimulation)
{
    // A simulation file of its own, named by the settings file.
    Simulation herd;
    prepare(herd);
    CreateDefaultSimulation(herd, window);
    herd.SimulationComments = "Herd H";
    std::filesystem::create_directories(folder / "F");
    ASSERT_TRUE(SaveSimulationFile(herd, folder / "F" / "H.zsim").written());
    SetStandardSettings(herd);
    herd.SimulationFolder = (folder / "F").string();
    herd.SimulationFileName = "H.zsim";
    ASSERT_TRUE(SaveDefaultDataFile(herd, dialogs, window).written());

    ASSERT_TRUE(InitializeProgram(sim, dialogs, window));
    EXPECT_EQ(sim.SimulationComments, "Herd H");
    EXPECT_EQ(window.caption, "Zorvan -  H.zsim");

    // An empty folder with another file name: a new simulation.
    herd.SimulationFolder.clear();
    ASSERT_TRUE(SaveDefaultDataFile(herd, dialogs, window).written());
    Simulation fresh;
    prepare(fresh);
    ASSERT_TRUE(InitializeProgram(fresh, dialogs, window));
    EXPECT_EQ(fresh.SimulationComments, "");
    EXPECT_EQ(fresh.SimulationFileName, kDefaultSimulationFileName);
}

TEST_F(SettingsTest, FoldersWindows1252CannotHoldDoNotCostTheNextStartItsSimulation)
{
    // A documents folder in Cyrillic letters, as many desktops name it: the
    // simulations and feed-library folders derive from it.
    Simulation first;
    first.AppDataFolder = sim.AppDataFolder;
    first.DocumentsFolder = (folder / "Документы").string();
    ASSERT_TRUE(InitializeProgram(first, dialogs, window));
    first.SimulationComments = "The herd of the default simulation";
    first.HeaderFont = "宋体";
    EXPECT_TRUE(SaveDefaultDataFile(first, dialogs, window).written());
    ASSERT_TRUE(SaveDefaultSimulation(first, dialogs, window).written());
    EXPECT_TRUE(dialogs.messages().empty());

    Simulation next;
    next.AppDataFolder = first.AppDataFolder;
    next.DocumentsFolder = first.DocumentsFolder;
    testing::RecordingMainWindow nextWindow;
    ASSERT_TRUE(InitializeProgram(next, dialogs, nextWindow));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(next.SimulationComments, "The herd of the default simulation");
    // The lines the file could not hold come back empty; the built-in
    // libraries are set again at every start.
    EXPECT_EQ(next.HeaderFont, "");
    EXPECT_EQ(next.FeedLibraries[0].FilePath, FeedLibrariesFolder(first.DocumentsFolder));
}

// A main window that runs out of memory the first time one of its steps is
// asked for.
class WindowOutOfMemoryAt : public testing::RecordingMainWindow {
public:
    explicit WindowOutOfMemoryAt(std::string step) : step_(std::move(step)) {}
    void StartUp() override
    {
        failAt("StartUp");
        RecordingMainWindow::StartUp();
    }
    void LoadScreens() override
    {
        failAt("LoadScreens");
        RecordingMainWindow::LoadScreens();
    }

private:
    void failAt(const std::string& step)
    {
        if (step == step_ && !failed_) {
            failed_ = true;
            throw std::bad_alloc();
        }
    }
    std::string step_;
    bool failed_ = false;
};

TEST_F(SettingsTest, RunningOutOfMemoryAtStartShowsItsMessageAndEndsTheProgram)
{
    // StartUp first runs inside the new simulation of a first start; LoadScreens
    // is one of the window steps.
    for (const char* step : {"StartUp", "LoadScreens"}) {
        SCOPED_TRACE(step);
        Simulation s;
        prepare(s);
        WindowOutOfMemoryAt failing(step);
        testing::ScriptedDialogs caseDialogs;
        EXPECT_FALSE(InitializeProgram(s, caseDialogs, failing));
        ASSERT_EQ(caseDialogs.messages().size(), 1u);
        EXPECT_EQ(caseDialogs.messages()[0].title, "Out of Memory");
        EXPECT_EQ(caseDialogs.messages()[0].text, kOutOfMemoryText);
        EXPECT_EQ(caseDialogs.messages()[0].icon, MessageIcon::Critical);
    }
}

} // namespace
} // namespace zorv

namespace zorv {
namespace {

// A setting changed is written at once, that line only: the file on disk,
// written meanwhile by another instance (the tree switched off, another
// simulation named), keeps what that instance wrote; only the auto-save
// line, changed here, changes. A missing file, or one of another shape (a
// feed library more), is written whole.
class ChangedSettingsTest : public SettingsTest {
protected:
    ChangedSettingsTest()
    {
        SetStandardSettings(sim);
        sim.SimulationFolder = "/farm/herds";
        sim.SimulationFileName = "Spring.zsim";
        sim.AutoSaveOnExit = true;
        sim.ShowTree = true;
    }
    std::filesystem::path file() const { return SettingsFilePath(sim.AppDataFolder); }
};

TEST_F(ChangedSettingsTest, OnlyTheLinesOfTheSettingsChangedAreWritten)
{
    const std::vector<std::string> before = SettingsLines(sim, {});
    Simulation other;
    prepare(other);
    SetStandardSettings(other);
    other.SimulationFolder = "/farm/other";
    other.SimulationFileName = "Autumn.zsim";
    other.AutoSaveOnExit = true;
    other.ShowTree = false;
    ASSERT_TRUE(SaveDefaultDataFile(other, dialogs, window).written());
    const std::vector<std::string> theirs = settingsLines();

    sim.AutoSaveOnExit = false;
    const std::vector<std::string> now = SettingsLines(sim, {});
    ASSERT_TRUE(WriteChangedSettings(file(), before, now));
    std::vector<std::string> expected = theirs;
    expected[3] = "False"; // AutoSaveOnExit, the fourth line
    EXPECT_EQ(settingsLines(), expected);

    Simulation read;
    prepare(read);
    ASSERT_TRUE(LoadDefaultDataFile(read, dialogs, window));
    EXPECT_FALSE(read.AutoSaveOnExit);
    EXPECT_FALSE(read.ShowTree) << "the other instance's setting";
    EXPECT_EQ(read.SimulationFileName, "Autumn.zsim") << "the other instance's simulation";
}

TEST_F(ChangedSettingsTest, NothingChangedWritesNothing)
{
    const std::vector<std::string> lines = SettingsLines(sim, {});
    sim.SimulationFileName = "Summer.zsim"; // no setting of the user's
    ASSERT_TRUE(WriteChangedSettings(file(), lines, SettingsLines(sim, {})));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(ChangedSettingsTest, AFileMissingOrOfAnotherShapeIsWrittenWhole)
{
    const std::vector<std::string> before = SettingsLines(sim, {});
    sim.AutoSaveOnExit = false;
    ASSERT_TRUE(WriteChangedSettings(file(), before, SettingsLines(sim, {})));
    EXPECT_EQ(settingsLines(), SettingsLines(sim, {}));

    const std::vector<std::string> shorter = SettingsLines(sim, {});
    sim.FeedLibraries.push_back({"Farm", "farm.mdb", "/farm/libs", ""});
    ASSERT_TRUE(WriteChangedSettings(file(), shorter, SettingsLines(sim, {})));
    EXPECT_EQ(settingsLines(), SettingsLines(sim, {}));
}

#ifndef _WIN32
// Whatever stands in the settings file's place is read only as a file: a
// named pipe there would hold the program at the end of every command,
// waiting for something to write into it. Nor is a pipe replaced by a file:
// the write fails, and says so.
TEST_F(ChangedSettingsTest, APipeInTheSettingsFilesPlaceIsNotWaitedFor)
{
    const std::vector<std::string> before = SettingsLines(sim, {});
    ASSERT_TRUE(testing::MakeNamedPipe(file()));
    sim.AutoSaveOnExit = false;
    const std::vector<std::string> now = SettingsLines(sim, {});
    const auto written =
        testing::OpenedWithoutWaiting(file(), [&] { return WriteChangedSettings(file(), before, now); });
    ASSERT_TRUE(written.has_value()) << "the settings waited for a writer into the pipe";
    EXPECT_FALSE(*written);
    EXPECT_TRUE(std::filesystem::is_fifo(file()));
}
#endif

} // namespace
} // namespace zorv
