/*
 * Tests writing the simulation data file through the save functions and reading it back through
 * the load functions, and what an interactive load shows and ends up loading when a file is
 * missing, damaged or cannot be read. A fixture gives each test a scratch folder with
 * application-data and herd folders, plus a default simulation. A RecordingMainWindow logs
 * status-bar and window calls, and ScriptedDialogs records each message box and answers it as
 * scripted. Most cases build the file's bytes in memory, split them on CRLF, edit single lines,
 * write them to disk, then check the load outcome, the message titles and texts, and which
 * simulation was loaded. The fallback tests remove and rewrite the default simulation file for
 * each case, because a failed load falls back to it.
 */
#include "core/simulation_file.h"

#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/mix_files.h"
#include "core/unreadable_copies.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::JoinLines;
using testing::ReadBytes;
using testing::SplitCrLf;
using testing::WriteBytes;

class SimulationFileTest : public ::testing::Test {
protected:
    // Creates the program-data folder under AppData and the Herds folder before the default
    // simulation exists, so saves and loads that target them find their folders; only the Gone and
    // Later folders used by some tests are left missing on purpose.
    SimulationFileTest()
    {
        sim.AppDataFolder = (folder / "AppData").string();
        sim.DocumentsFolder = (folder / "Documents").string();
        std::filesystem::create_directories(ProgramDataFolder(sim.AppDataFolder));
        std::filesystem::create_directories(folder / "Herds");
        CreateDefaultSimulation(sim, window);
        // Creating the default simulation records its own window calls; clearing them means a
        // test's expected call list holds only the calls its own actions made.
        window.calls.clear();
    }

    // Sets the simulation's file to path, as the callers of the reader do.
    SimulationLoadOutcome load(std::filesystem::path& path)
    {
        // The path is taken by non-const reference because the loader can redirect it: after a
        // fallback, FallbackMatrix expects path to equal the default file's path. The simulation's
        // folder and file name are set first, as callers do, since messages and fallbacks read
        // them.
        sim.SimulationFolder = path.parent_path().string();
        sim.SimulationFileName = path.filename().string();
        return LoadSimulationDataFile(sim, path, dialogs, window);
    }
    std::string bytesOf(const Simulation& s)
    {
        // Writes into memory with the simulation's own regional settings and its SimulationName as
        // the name line, so tests can compare or edit the exact bytes a save would write without
        // touching disk.
        LineWriter out(s.Regional);
        WriteSimulationFile(out, s, s.SimulationName);
        return out.bytes();
    }
    std::vector<std::string> titles() const
    {
        // The titles of every message shown so far, in the order shown, so a case can assert the
        // full sequence of dialogs rather than only the first.
        std::vector<std::string> out;
        for (const auto& m : dialogs.messages())
            out.push_back(m.title);
        return out;
    }

    testing::ScratchFolder folder;
    Simulation sim;
    testing::RecordingMainWindow window;
    testing::ScriptedDialogs dialogs;
};

TEST_F(SimulationFileTest, ANewSimulationHas206LinesAndReadsBackByteForByte)
{
    auto path = folder / "Herds" / "New.zsim";
    ASSERT_TRUE(SaveSimulationDataFile(sim, path, dialogs, window).written());
    const std::string first = ReadBytes(path);
    const auto lines = SplitCrLf(first);
    // A new simulation has one feed, one mix-count line and one group, giving exactly 206 lines;
    // the index checks below pin where each block starts: comments at 7, feeds at 8, mixes at 105,
    // groups at 109, and the end line at 205.
    ASSERT_EQ(lines.size(), 206u);
    EXPECT_EQ(lines[0], "Version 1.0.18");
    EXPECT_EQ(lines[1], "ZORV Simulation Data File");
    EXPECT_EQ(lines[2], "ZORV Default Simulation Data File.zsim");
    EXPECT_EQ(lines[3], "True");
    EXPECT_EQ(lines[6], "False");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "ZORV Feeds Collection Data File");
    EXPECT_EQ(lines[105], "ZORV Mixes Collection Data File");
    EXPECT_EQ(lines[108], " 1 ");
    EXPECT_EQ(lines[109], "ZORV Animal Group Data File");
    EXPECT_EQ(lines[203], kDefaultFeedName);
    EXPECT_EQ(lines[204], " 0 ");
    EXPECT_EQ(lines[205], "End of ZORV Simulation Data File");
    // Saving first pulls the current inputs from the window, then shows the saving text, and
    // clears the status bar last; any extra or reordered call fails this comparison.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"SetStatusBar(|Updating Current Inputs...)", "RetrieveCurrentInputs",
                                                      "SetStatusBar(|Saving Simulation Data File...)", "SetStatusBar(|)"}));

    // Loading sets SimulationName from the file name rather than from the name line, so the second
    // save writes "New.zsim" there; putting the first file's name line back must then make every
    // line equal, proving the rest round-trips.
    EXPECT_EQ(load(path), SimulationLoadOutcome::Loaded);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(sim.SimulationName, "New.zsim"); // the name line is not read back
    ASSERT_TRUE(SaveSimulationDataFile(sim, path, dialogs, window).written());
    auto again = SplitCrLf(ReadBytes(path));
    EXPECT_EQ(again[2], "New.zsim");
    again[2] = lines[2];
    EXPECT_EQ(again, lines);
}

TEST_F(SimulationFileTest, AFullSimulationReadsBackByteForByte)
{
    // Each changed value differs from what a new simulation holds, so a reader that dropped any of
    // them would show up in the final byte comparison.
    sim.Metric = false;
    sim.LevelOne = true;
    sim.SimulationComments = "Spring herd\r\n\r\nchecked by A.";
    // Builds a mix of two feeds at half each; AddLoadedMix must accept it for the rest of the test
    // to mean anything.
    ASSERT_TRUE(AddLoadedMix(sim, [] {
        auto mix = std::make_shared<MixClass>();
        mix->MixName = "TMR";
        for (const char* name : {"Hay (M)", "Corn (M)"}) {
            auto f = std::make_shared<FeedClass>(*DefaultFeed());
            f->FeedName = name;
            f->MixFeed = true;
            f->MixName = "TMR";
            f->MixPercent = 0.5f;
            mix->MixFeeds.add(name, f);
        }
        mix->MixFeeds.at(1)->Sugar = 7.5f; // kept by the feeds-collection record only
        return mix;
    }(), dialogs));
    auto heifers = DefaultAnimalGroup(sim.FeedsCollection);
    heifers->Name = "Heifers";
    heifers->QtyFed.at("Hay (M)") = 3.25f;
    // The group's ration quantity and its feeds-list pair are non-default, so both group records
    // have to round-trip.
    heifers->Bat_FeedsList_x = {{"Hay (M)", "True"}};
    sim.AnimalGroupsCollection.add("Heifers", heifers);
    const std::string bytes = bytesOf(sim);

    Simulation other;
    const auto path = folder / "Herds" / "Full.zsim";
    WriteBytes(path, bytes);
    // Reads through the tool loader, with no dialogs or window, into a separate Simulation, so
    // nothing carries over from sim except what the bytes hold.
    ASSERT_TRUE(LoadSimulationFile(other, path).loaded);
    EXPECT_EQ(other.SimulationComments, sim.SimulationComments);
    EXPECT_FALSE(other.Metric);
    EXPECT_TRUE(other.LevelOne);
    EXPECT_EQ(other.NumberOfMixes(), 1);
    EXPECT_EQ(other.CurrentGroupName, "Default Animal Group");
    EXPECT_EQ(other.CurrentFeedName, kDefaultFeedName);
    EXPECT_EQ(other.AnimalGroupsCollection.at("Heifers")->QtyFed.at("Hay (M)"), 3.25f);
    // A mix feed is one record, in the mix and in the feeds collection, with
    // the values the mix-feed record has no lines for.
    const FeedPtr& inMix = other.MixesCollection.at(1)->MixFeeds.at(1);
    EXPECT_EQ(inMix, other.FeedsCollection.at("Hay (M)"));
    EXPECT_EQ(inMix->Sugar, 7.5f);
    // The name line is written from SimulationName, which loading sets from the file name; copying
    // it across leaves only real content to differ.
    other.SimulationName = sim.SimulationName;
    EXPECT_EQ(bytesOf(other), bytes);
}

TEST_F(SimulationFileTest, Comments)
{
    struct Case {
        std::string comments;
        std::vector<std::string> lines; // as written
        std::string readBack;
    };
    const Case cases[] = {
        {"", {""}, ""},
        {"a\r\nb", {"a", "b", "** End of Comments **"}, "a\r\nb"},
        {"a\r\n", {"a", "", "** End of Comments **"}, "a\r\n"},
        // Leading empty lines would read back as "no comments".
        {"\r\n\r\nNotes", {"Notes", "** End of Comments **"}, "Notes"},
        // A line that would end the block early gets a trailing blank.
        {"x\r\n** End of Comments **\r\ny",
         {"x", "** End of Comments ** ", "y", "** End of Comments **"},
         "x\r\n** End of Comments ** \r\ny"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comments);
        sim.SimulationComments = c.comments;
        const auto lines = SplitCrLf(bytesOf(sim));
        // The comment block begins at index 7, right after the header lines; its expected length
        // decides how many lines are compared.
        const std::vector<std::string> block(lines.begin() + 7, lines.begin() + 7 + c.lines.size());
        EXPECT_EQ(block, c.lines);
        // Reads the same bytes with the low-level reader, without loading into sim, so only the
        // comment parsing is under test.
        LineReader in(bytesOf(sim), sim.Regional);
        const SimulationFileRead read = ReadSimulationFile(in);
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(read.contents.Comments, c.readBack);
    }
}

TEST_F(SimulationFileTest, TheFirstCommentLineIsACommentWhateverItSays)
{
    // Another writer leaves a first comment line "** End of Comments **" as
    // it stands; the block goes on to the next such line.
    sim.SimulationComments.clear();
    auto lines = SplitCrLf(bytesOf(sim));
    // With no comments the block is a single empty line; replacing it with the end marker and
    // adding a second marker below makes the first marker the comment text and the second one the
    // end of the block.
    ASSERT_EQ(lines[7], "");
    lines[7] = "** End of Comments **";
    lines.insert(lines.begin() + 8, "** End of Comments **");
    LineReader in(JoinLines(lines), sim.Regional);
    const SimulationFileRead read = ReadSimulationFile(in);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.contents.Comments, "** End of Comments **");
}

TEST_F(SimulationFileTest, OlderGenerationAndRepeatedGroupNames)
{
    auto second = DefaultAnimalGroup(sim.FeedsCollection);
    second->Name = "Heifers";
    sim.AnimalGroupsCollection.add("Heifers", second);
    auto lines = SplitCrLf(bytesOf(sim));
    // The older generation's header and end line still load, so the reader must accept both names.
    lines[1] = "VARNO Simulation Data File";
    lines.back() = "End of VARNO Simulation Data File";
    // Both groups named "Heifers"; the second one's ration holds 4.5.
    lines[110] = "Heifers";
    lines[lines.size() - 2] = " 4.5 ";
    auto path = folder / "Herds" / "Old.vsm";
    WriteBytes(path, JoinLines(lines));
    EXPECT_EQ(load(path), SimulationLoadOutcome::Loaded);
    // A duplicate group name produces one message, and the second group is renamed rather than
    // dropped, so both keep their own rations: 4.5 in the renamed one, 0 in the first.
    EXPECT_EQ(titles(), std::vector<std::string>{"Duplicate Animal Group Name"});
    ASSERT_EQ(sim.AnimalGroupsCollection.size(), 2);
    EXPECT_EQ(sim.AnimalGroupsCollection.keyAt(2), "Heifers #2");
    EXPECT_EQ(sim.AnimalGroupsCollection.at(2)->QtyFed.at(1), 4.5f);
    EXPECT_EQ(sim.AnimalGroupsCollection.at(1)->QtyFed.at(1), 0.0f);
    EXPECT_EQ(sim.CurrentGroupName, "Heifers");
}

// The fallbacks of the reader: what is shown and what ends up loaded. The
// default simulation file is told apart by its Level 1 switch.
TEST_F(SimulationFileTest, FallbackMatrix)
{
    Simulation model;
    testing::RecordingMainWindow modelWindow;
    CreateDefaultSimulation(model, modelWindow);
    // The default simulation file is written with LevelOne true, while a newly created simulation
    // has it false, so each case can tell which of the two was loaded.
    model.LevelOne = true;
    const std::string defaultBytes = bytesOf(model);
    const auto good = SplitCrLf(defaultBytes);
    // line is 1-based, as the file's lines are counted, and exactly one line is replaced; for
    // example with(206, ...) replaces the end line at index 205.
    auto with = [&](std::size_t line, std::string text) {
        auto lines = good;
        lines[line - 1] = std::move(text);
        return JoinLines(lines);
    };
    const auto defaultPath = DefaultSimulationFilePath(sim.AppDataFolder);
    enum class Loaded { DefaultFile, NewSimulation };
    struct Case {
        const char* what;
        std::optional<std::string> fileBytes; // no value: the file is missing
        bool userFileIsDefault;               // the failing file is the default simulation file
        bool defaultFilePresent;
        bool folderMissing;
        std::vector<std::string> titles;
        std::string firstText; // the start of the first message
        Loaded loaded;
    };
    const std::string loadError = "This Simulation Data File is either incompatible or has been corrupted.";
    const Case cases[] = {
        {"file missing", std::nullopt, false, true, false, {"Simulation Data File Not Found"},
         "Your previous simulation data file cannot be found.", Loaded::DefaultFile},
        {"file and default missing", std::nullopt, false, false, false,
         {"Simulation Data File Not Found", "Default Simulation Data File Not Found"},
         "Your previous simulation data file cannot be found.", Loaded::NewSimulation},
        {"folder missing", std::nullopt, false, true, true, {"Path Not Found"},
         "Cannot find the drive path you last used.\r\nLoading Default Simulation Data File instead.",
         Loaded::DefaultFile},
        {"wrong header", with(2, "ZORV Simulation Data"), false, true, false, {"Incorrect File Format"},
         "This is not a ZORV Animal Simulation Data File.  Load process aborted.\r\n", Loaded::DefaultFile},
        {"foreign file", JoinLines(std::vector<std::string>(good.begin() + 8, good.begin() + 105)), false, true,
         false, {"Incorrect File Format"}, "This is not a ZORV Animal Simulation Data File.", Loaded::DefaultFile},
        {"damaged feeds", with(105, "End of ZORV Feeds"), false, true, false,
         {"Error Loading Input File", "Simulation Load Error"},
         "This data file has been corrupted.  Loading Default Data file.", Loaded::DefaultFile},
        {"feeds number that does not convert", with(30, "4,,5"), false, true, false, {"Simulation Load Error"},
         loadError, Loaded::DefaultFile},
        {"damaged mixes", with(108, "End"), false, true, false,
         {"Error Loading Input File", "Simulation Load Error"}, "This data file has been corrupted.",
         Loaded::DefaultFile},
        {"damaged group", with(110 + 33, "Yes"), false, true, false, {"Simulation Load Error"}, loadError,
         Loaded::DefaultFile},
        {"group with a wrong first line", with(110, "ZORV Animal Group"), false, true, false,
         {"Incorrect File Format", "Simulation Load Error"},
         "This is not a ZORV Animal Group Data File.  Load process aborted.", Loaded::DefaultFile},
        {"wrong last line", with(206, "End of ZORV"), false, true, false, {"Simulation Load Error"}, loadError,
         Loaded::DefaultFile},
        {"switch that does not convert", with(4, "Yes"), false, true, false, {"Corrupted File"},
         "The simulation data file has been corrupted.\r\n\r\nTherefore, a default simulation has been created.",
         Loaded::NewSimulation},
        {"ration quantity that does not convert", with(205, "lots"), false, true, false, {"Corrupted File"},
         "The simulation data file has been corrupted.", Loaded::NewSimulation},
        {"truncated in the groups", JoinLines(std::vector<std::string>(good.begin(), good.begin() + 150)), false,
         true, false, {"Error"},
         "Error Number :   62\r\nError Description :  Input past end of file\r\n\r\nCannot Load Data File.  Loading "
         "Default Data instead.",
         Loaded::DefaultFile},
        {"empty file", std::string(), false, true, false, {"Error"},
         "Error Number :   62\r\nError Description :  Input past end of file\r\n\r\nCannot Load Default Data File.  "
         "Creating a new simulation instead.",
         Loaded::NewSimulation},
        {"default file damaged", with(105, "End"), true, true, false,
         {"Error Loading Input File", "Simulation Load Error"}, "This data file has been corrupted.",
         Loaded::NewSimulation},
        {"default file with a wrong header", with(2, "x"), true, true, false, {"Simulation Load Error"},
         "The Default Simulation Data File is either incompatible or has been corrupted.\r\n\r\nTherefore, a "
         "default simulation has been created.",
         Loaded::NewSimulation},
        {"default file missing", std::nullopt, true, false, false, {"Default Simulation Data File Not Found"},
         "No default simulation data file has been found.\r\n\r\nTherefore, a default simulation has been created.",
         Loaded::NewSimulation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no default file and writes it only when the case needs one
        // present. When the failing file is itself the default file, that file's bytes come from
        // the case instead.
        std::filesystem::remove(defaultPath);
        if (c.defaultFilePresent && !c.userFileIsDefault)
            WriteBytes(defaultPath, defaultBytes);
        std::filesystem::path path = c.userFileIsDefault ? defaultPath : folder / "Herds" / "Herd.zsim";
        // A path inside a folder that does not exist gives the "Path Not Found" branch rather than
        // "file not found".
        if (c.folderMissing)
            path = folder / "Gone" / "Herd.zsim";
        std::filesystem::remove(path);
        if (c.fileBytes)
            WriteBytes(path, *c.fileBytes);
        dialogs = testing::ScriptedDialogs();
        // A marker that no loaded or new simulation holds, so the empty comments checked below
        // prove the simulation really was replaced.
        sim.SimulationComments = "BEFORE";

        const SimulationLoadOutcome outcome = load(path);
        EXPECT_EQ(titles(), c.titles);
        ASSERT_FALSE(dialogs.messages().empty());
        EXPECT_EQ(dialogs.messages()[0].text.substr(0, c.firstText.size()), c.firstText);
        // Every fallback, whether to the default file or to a new simulation, leaves the default
        // file name as both the file name and the simulation name.
        EXPECT_EQ(sim.SimulationFileName, kDefaultSimulationFileName);
        EXPECT_EQ(sim.SimulationName, kDefaultSimulationFileName);
        if (c.loaded == Loaded::DefaultFile) {
            EXPECT_EQ(outcome, SimulationLoadOutcome::LoadedInstead);
            EXPECT_TRUE(sim.LevelOne);
            EXPECT_EQ(sim.SimulationComments, "");
            // The loader rewrote the caller's path to the default file it loaded instead.
            EXPECT_EQ(path, defaultPath);
        } else {
            EXPECT_EQ(outcome, SimulationLoadOutcome::CreatedNew);
            EXPECT_FALSE(sim.LevelOne);
            EXPECT_EQ(sim.SimulationComments, "");
            EXPECT_EQ(sim.AnimalGroupsCollection.size(), 1);
        }
    }
}

// The default simulation file that cannot be read is kept aside before a new
// simulation takes its place (and is saved there at exit), whichever way it
// failed, and the last message says where. A file of the user's own that
// fails stays where it is: nothing is saved over it.
TEST_F(SimulationFileTest, TheDefaultFileThatCannotBeReadIsKeptAside)
{
    const auto good = SplitCrLf(bytesOf(sim));
    auto with = [&](std::size_t line, std::string text) {
        auto lines = good;
        lines[line - 1] = std::move(text);
        return JoinLines(lines);
    };
    const std::string damaged =
        "The Default Simulation Data File is either incompatible or has been corrupted."
        "\r\n\r\nTherefore, a default simulation has been created.";
    const auto defaultPath = DefaultSimulationFilePath(sim.AppDataFolder);
    // Index 0 is the first kept copy's path; removing it before each case lets every case expect
    // its copy at that same path.
    const auto kept = UnreadableCopyPath(defaultPath, 0);
    const std::string keptLine = "\r\n\r\nThe file that could not be read was kept as " + kept.string() + ".";
    struct Case {
        const char* what;
        std::string bytes;
        std::string lastText; // the last message, without the line that names the kept file
        bool throughUserFile; // the user's file fails first, and then the default file
    };
    const Case cases[] = {
        {"wrong header", with(2, "x"), damaged, false},
        {"damaged feeds", with(105, "End"), damaged, false},
        {"wrong last line", with(206, "End of ZORV"), damaged, false},
        {"switch that does not convert", with(4, "Yes"),
         "The simulation data file has been corrupted.\r\n\r\n"
         "Therefore, a default simulation has been created.",
         false},
        {"empty file", "",
         "Error Number :   62\r\nError Description :  Input past end of file\r\n\r\n"
         "Cannot Load Default Data File.  Creating a new simulation instead.",
         false},
        {"after the user's file", with(2, "x"), damaged, true},
    };
    const auto userPath = folder / "Herds" / "Herd.zsim";
    // The user's file has a damaged end line, so the throughUserFile case fails on it first and
    // then falls to a default file that also fails.
    const std::string userBytes = with(206, "End");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(kept);
        WriteBytes(defaultPath, c.bytes);
        WriteBytes(userPath, userBytes);
        dialogs = testing::ScriptedDialogs();
        std::filesystem::path path = c.throughUserFile ? userPath : defaultPath;

        EXPECT_EQ(load(path), SimulationLoadOutcome::CreatedNew);
        ASSERT_FALSE(dialogs.messages().empty());
        // Only the last message names the kept copy; the loop below checks that no earlier message
        // mentions it.
        EXPECT_EQ(dialogs.messages().back().text, c.lastText + keptLine);
        for (std::size_t m = 0; m + 1 < dialogs.messages().size(); ++m)
            EXPECT_EQ(dialogs.messages()[m].text.find(kept.string()), std::string::npos);
        // The kept copy holds the failing default file's bytes unchanged. The default path is left
        // empty for the new simulation, and the user's damaged file is never moved or overwritten.
        EXPECT_EQ(ReadBytes(kept), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(defaultPath));
        EXPECT_EQ(ReadBytes(userPath), userBytes);
    }
    // The new default simulation is saved beside the kept file.
    ASSERT_TRUE(SaveDefaultSimulation(sim, dialogs, window).written());
    EXPECT_TRUE(std::filesystem::exists(defaultPath));
    EXPECT_EQ(ReadBytes(kept), with(2, "x"));

    // A user's file of the default file's name, in a folder of its own, is
    // not the default simulation file: it stays.
    std::filesystem::remove(kept);
    // Same file name as the default file but in the Herds folder: the load fails, yet nothing is
    // moved aside, either to the default's kept path or beside the file.
    std::filesystem::path own = folder / "Herds" / kDefaultSimulationFileName;
    WriteBytes(own, with(2, "x"));
    load(own);
    EXPECT_TRUE(std::filesystem::exists(folder / "Herds" / kDefaultSimulationFileName));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_FALSE(std::filesystem::exists(UnreadableCopyPath(own, 0)));
}

TEST_F(SimulationFileTest, AMissingFileFallsBackToTheDefaultFileInTheApplicationDataFolder)
{
    // Only the default file exists, so the missing user file falls back to it, and the
    // simulation's folder becomes the program-data folder that holds it.
    WriteBytes(DefaultSimulationFilePath(sim.AppDataFolder), bytesOf(sim));
    std::filesystem::path path = folder / "Herds" / "Gone.zsim";
    load(path);
    EXPECT_EQ(sim.SimulationFolder, ProgramDataFolder(sim.AppDataFolder));
}

TEST_F(SimulationFileTest, ASaveThatFailsKeepsTheOldFile)
{
    const auto path = folder / "Herds" / "Herd.zsim";
    WriteBytes(path, "the user's file");
    // A group name the writer cannot write makes this save fail, while the same name is harmless
    // in memory.
    sim.AnimalGroupsCollection.at(1)->Name = "Коровы";
    const SaveResult result = SaveSimulationDataFile(sim, path, dialogs, window);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_EQ(titles(), std::vector<std::string>{"Cannot Save File"});
    // The failed save leaves the old bytes in place, and the folder still holds only that one
    // file, so no partial file is left behind.
    EXPECT_EQ(ReadBytes(path), "the user's file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Herds"),
                            std::filesystem::directory_iterator()),
              1);
}

// The bytes a save would write, built without writing: equal to the file
// Save writes, and none for a simulation no save can write.
TEST_F(SimulationFileTest, TheBytesASaveWouldWrite)
{
    const auto path = folder / "Herds" / "Herd.zsim";
    sim.SimulationName = "Herd";
    ASSERT_TRUE(SaveSimulationDataFile(sim, path, dialogs, window).written());
    // Building the bytes in memory matches the file a save writes byte for byte; for a simulation
    // the writer refuses it returns nullopt instead of partial bytes.
    EXPECT_EQ(SimulationFileBytes(sim), ReadBytes(path));
    sim.AnimalGroupsCollection.at(1)->Name = "Коровы";
    EXPECT_EQ(SimulationFileBytes(sim), std::nullopt);
}

TEST_F(SimulationFileTest, AMissingFolderAsksToTryAgain)
{
    const auto path = folder / "Later" / "Herd.zsim";
    // Cancel on the retry question gives up the save, and exactly one OK/Cancel message is shown.
    dialogs.answerMessage(Answer::Cancel);
    const SaveResult result = SaveSimulationDataFile(sim, path, dialogs, window);
    EXPECT_EQ(result.status, SaveStatus::GivenUp);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The program cannot find the drive path you last used.\r\nwould you like to try again?");
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);

    // OK tries again; the folder is there by then.
    testing::ScriptedDialogs retry;
    struct CreatingDialogs : testing::ScriptedDialogs {
        std::filesystem::path folder;
        // Creates the folder when the question is asked, then answers as scripted, so the retry
        // after OK finds the folder and the save succeeds after a single message.
        Answer message(const MessageRequest& request) override
        {
            std::filesystem::create_directories(folder);
            return ScriptedDialogs::message(request);
        }
    } creating;
    creating.folder = path.parent_path();
    EXPECT_TRUE(SaveSimulationDataFile(sim, path, creating, window).written());
    EXPECT_EQ(creating.messages().size(), 1u);
}

TEST_F(SimulationFileTest, TheStatusTellsOfTheLoadOnceTheSecondLineIsRead)
{
    // The default simulation file is missing, so each case reads one file.
    struct Case {
        const char* what;
        std::string bytes;
        bool startingUp;
        int statusTexts;
    };
    const Case cases[] = {
        {"a simulation file", bytesOf(sim), false, 1},
        {"another kind of file", JoinLines({"Version 1.0.18", "ZORV Feeds Collection Data File"}), false, 1},
        {"a file of one line", JoinLines({"Version 1.0.18"}), false, 0},
        {"a simulation file while starting up", bytesOf(sim), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes the same path, and the fixture never writes a default file, so a
        // failing read has no second file to load and add status texts.
        std::filesystem::path path = folder / "Herds" / "Herd.zsim";
        WriteBytes(path, c.bytes);
        window.calls.clear();
        sim.StartingUp = c.startingUp;
        load(path);
        // The loading text appears once the second line has been read: a one-line file never
        // reaches it, and starting up suppresses it entirely.
        EXPECT_EQ(window.count("SetStatusBar(|Loading Simulation Data File...)"), c.statusTexts);
    }
}

TEST_F(SimulationFileTest, TheDefaultSimulationKeepsItsOwnNameLine)
{
    sim.SimulationName = "My Herd";
    ASSERT_TRUE(SaveDefaultSimulation(sim, dialogs, window).written());
    // The default file gets a fixed name line whatever SimulationName holds, and saving it does
    // not change the simulation's name.
    EXPECT_EQ(SplitCrLf(ReadBytes(DefaultSimulationFilePath(sim.AppDataFolder)))[2], "ZORV Default Simulation Data");
    EXPECT_EQ(sim.SimulationName, "My Herd");
}

TEST_F(SimulationFileTest, ToolsReadWithoutWindowOrQuestions)
{
    Simulation other;
    // The tool loader returns a message instead of showing dialogs, and a failed load leaves the
    // target simulation with no groups.
    const SimulationLoadResult missing = LoadSimulationFile(other, folder / "none.zsim");
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.message, "The file cannot be opened: File not found.");
    EXPECT_EQ(other.AnimalGroupsCollection.size(), 0);
    const auto path = folder / "Herds" / "Tool.zsim";
    // Saving and loading without window or dialogs; a successful load takes the file name and
    // folder from the path it read.
    ASSERT_TRUE(SaveSimulationFile(sim, path).written());
    ASSERT_TRUE(LoadSimulationFile(other, path).loaded);
    EXPECT_EQ(other.SimulationFileName, "Tool.zsim");
    EXPECT_EQ(other.SimulationFolder, (folder / "Herds").string());
}

} // namespace
} // namespace zorv
