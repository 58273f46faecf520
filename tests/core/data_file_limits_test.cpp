// Nothing the reader refuses is ever written: a text longer than a line of a
// data file (65,536 bytes as written in Windows-1252) or a file larger than
// 64 MB fails the save with its message, and the file on disk stays the one
// that loads. Before, such a save said "written" and replaced the user's good
// file with one the next Load refused.
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "common/simulation_builders.h"
#include "core/animal_group_file.h"
#include "core/data_file_limits.h"
#include "core/data_file_names.h"
#include "core/data_file_save.h"
#include "core/default_simulation.h"
#include "core/feeds_collection_file.h"
#include "core/mix_files.h"
#include "core/paths.h"
#include "core/simulation_file.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr std::size_t kLine = kMaxDataFileLineBytes; // 65,536

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t k = 0; k < times; ++k)
        text += piece;
    return text;
}

class DataFileLimits : public ::testing::Test {
protected:
    DataFileLimits() { build(sim); }

    // The default simulation, a mix of one feed, and every feed fed.
    void build(Simulation& s)
    {
        s.AppDataFolder = (folder / "AppData").string();
        fs::create_directories(ProgramDataFolder(s.AppDataFolder));
        CreateDefaultSimulation(s, window);
        testing::AddTestMix(s, "Morning Mix");
        testing::AddTestFeed(s, "Barley", "Morning Mix");
        testing::FeedEverything(s, 2.0f);
    }

    testing::ScratchFolder folder;
    Simulation sim;
    testing::RecordingMainWindow window;
    testing::ScriptedDialogs dialogs;
};

// Each kind of data file, with one of its texts a character over the bound:
// the save fails with the message naming what holds the text, under the
// "Cannot Save File" box, and the user's file is as it was.
TEST_F(DataFileLimits, ATextLongerThanALineIsNeverWritten)
{
    const std::string feed = kDefaultFeedName;
    const std::string group = sim.AnimalGroupsCollection.at(1)->Name;
    const std::string tooLong(kLine + 1, 'x');
    struct Case {
        const char* what;
        std::function<void(Simulation&)> lengthen;
        std::function<SaveResult(Simulation&, const fs::path&)> save;
        std::string item; // as the message names it
    };
    const auto saveSimulation = [&](Simulation& s, const fs::path& path) {
        return SaveSimulationDataFile(s, path, dialogs, window);
    };
    const auto saveFeeds = [&](Simulation& s, const fs::path& path) {
        return SaveFeedsCollectionFile(s, path, dialogs, SaveFailureNotice::Shown);
    };
    const auto saveMix = [&](Simulation& s, const fs::path& path) {
        return SaveMixFile(s, "Morning Mix", path, dialogs, SaveFailureNotice::Shown);
    };
    const auto saveGroup = [&](Simulation& s, const fs::path& path) {
        return SaveAnimalGroupFile(s, s.AnimalGroupsCollection.at(1)->Name, path, dialogs, SaveFailureNotice::Shown);
    };
    const Case cases[] = {
        {"a simulation whose comments exceed a line",
         [&](Simulation& s) { s.SimulationComments = "Fed twice a day\r\n" + tooLong; }, saveSimulation,
         "the simulation"},
        {"a simulation with a feed's IFN too long",
         [&](Simulation& s) { s.FeedsCollection.at(feed)->IntRefNum = std::string(70000, '1'); }, saveSimulation,
         feed},
        {"a simulation with a group's breed too long",
         [&](Simulation& s) { s.AnimalGroupsCollection.at(1)->Breed = tooLong; }, saveSimulation, group},
        // A name too long to read is named by its first 57 characters.
        {"a feeds collection with a feed named \"Hay \" and 70,000 x",
         [&](Simulation& s) { s.FeedsCollection.at(feed)->FeedName = "Hay " + std::string(70000, 'x'); }, saveFeeds,
         "Hay " + std::string(53, 'x') + "..."},
        {"a mix file with its feed's category too long",
         [&](Simulation& s) { s.FeedsCollection.at("Barley")->Category = tooLong; }, saveMix, "Barley"},
        {"a mix file with the mix's name too long",
         [&](Simulation& s) { s.MixesCollection.at("Morning Mix")->MixName = "Mix " + tooLong; }, saveMix,
         "Mix " + std::string(53, 'x') + "..."},
        {"a group file with the group's additive too long",
         [&](Simulation& s) { s.AnimalGroupsCollection.at(1)->Additive = tooLong; }, saveGroup, group},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation s;
        build(s);
        const fs::path path = folder / "Saved.dat";
        ASSERT_TRUE(c.save(s, path).written());
        const std::string good = ReadBytes(path);
        dialogs.asked.clear();

        c.lengthen(s);
        const SaveResult result = c.save(s, path);
        const std::string message =
            "The file was not saved: " + c.item + " holds a text longer than 65,536 characters.";
        EXPECT_EQ(result.status, SaveStatus::Failed);
        EXPECT_EQ(result.errorNumber, ErrorNumber::Overflow);
        EXPECT_EQ(result.description, message);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, message);
        EXPECT_EQ(dialogs.messages()[0].title, kCannotSaveTitle);
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        EXPECT_EQ(ReadBytes(path), good);
        EXPECT_EQ(folder.fileNames().size(), 2u); // AppData and the file: no temporary left
        // A command with a failure message of its own shows it with the same
        // description.
        EXPECT_EQ(SaveFailureText(result, "Cannot Save Feeds Collection Data File."),
                  "Error Number :   6\rError Description :  " + message +
                      "\r\rCannot Save Feeds Collection Data File.");
        fs::remove(path);
    }
}

// The bound is in bytes as written: "é" takes two bytes in memory and one in
// the file, so a comment line of 65,536 of them saves and reads back whole,
// and one more is refused.
TEST_F(DataFileLimits, ALineIsMeasuredInBytesAsWritten)
{
    const fs::path path = folder / "Herd.zsim";
    struct Case {
        std::string comment;
        bool written;
    };
    const Case cases[] = {
        {std::string(kLine, 'x'), true},
        {Repeated("\xC3\xA9", kLine), true}, // é
        {Repeated("\xE2\x82\xAC", kLine), true}, // €, one byte in Windows-1252
        {std::string(kLine + 1, 'x'), false},
        {Repeated("\xC3\xA9", kLine + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment.size());
        EXPECT_EQ(FitsDataFileLineLength(c.comment), c.written);
        EXPECT_EQ(CommentLinesFit(c.comment), c.written);
        EXPECT_EQ(CommentLinesFit("Fed twice a day\r\n" + c.comment + "\r\nand at night"), c.written);
        sim.SimulationComments = c.comment;
        ASSERT_EQ(SaveSimulationFile(sim, path).written(), c.written);
        if (!c.written)
            continue;
        Simulation loaded;
        ASSERT_TRUE(LoadSimulationFile(loaded, path).loaded);
        EXPECT_EQ(loaded.SimulationComments, c.comment);
    }
}

// At exit the default simulation is saved whatever the user answers next: a
// simulation holding a text too long is refused with its message, and the
// default simulation file on disk stays the one the next start loads.
TEST_F(DataFileLimits, TheDefaultSimulationSavedAtExitIsNeverReplacedByOneThatCannotLoad)
{
    ASSERT_TRUE(SaveDefaultSimulation(sim, dialogs, window).written());
    const fs::path path = DefaultSimulationFilePath(sim.AppDataFolder);
    const std::string good = ReadBytes(path);

    sim.FeedsCollection.at(kDefaultFeedName)->IntRefNum = std::string(70000, '7');
    const SaveResult result = SaveDefaultSimulation(sim, dialogs, window);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "The file was not saved: " + std::string(kDefaultFeedName) +
                                              " holds a text longer than 65,536 characters.");
    EXPECT_EQ(ReadBytes(path), good);
    Simulation next;
    EXPECT_TRUE(LoadSimulationFile(next, path).loaded);
}

// A file of exactly 64 MB is written and reads back; one byte more is
// refused with its own message and the file on disk is kept.
TEST_F(DataFileLimits, AFileLargerThanADataFileIsNeverWritten)
{
    const fs::path path = folder / "Large.txt";
    WriteBytes(path, "the user's file\r\n");
    // 1,024 lines of 65,534 bytes and their CR LF: 64 MB.
    const auto lines = [](std::size_t extra) {
        return [extra](LineWriter& out) {
            const std::string line(kLine - 2, 'x');
            for (int k = 0; k < 1023; ++k)
                out.text(line);
            out.text(line + std::string(extra, 'x'));
        };
    };
    const SaveResult tooLarge = SaveDataFile(path, lines(1), sim.Regional, dialogs, SaveRetry::DoNotOffer);
    EXPECT_EQ(tooLarge.status, SaveStatus::Failed);
    EXPECT_EQ(tooLarge.description,
              "The file was not saved: it would be larger than 64 MB, the most a data file can hold.");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, tooLarge.description);
    EXPECT_EQ(ReadBytes(path), "the user's file\r\n");

    ASSERT_TRUE(WriteDataFile(path, lines(0), sim.Regional).written());
    EXPECT_EQ(fs::file_size(path), kMaxDataFileBytes);
    LineReader in = LineReader::open(path, sim.Regional);
    EXPECT_EQ(in.linesLeft(), 1024u);
}

// The refusal where a text enters names the field.
TEST(DataFileLimitTexts, ATextTooLongForAFieldSaysWhichAndHowLong)
{
    EXPECT_EQ(TextTooLongText("IFN"), "IFN is too long: at most 65,536 characters.");
    EXPECT_FALSE(TextTooLongRefusal(std::string(kLine, 'x'), "IFN", "Edit Inputs"));
    const std::optional<MessageRequest> refusal = TextTooLongRefusal(std::string(kLine + 1, 'x'), "IFN", "Edit Inputs");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "IFN is too long: at most 65,536 characters.");
    EXPECT_EQ(refusal->title, "Edit Inputs");
    EXPECT_EQ(refusal->icon, MessageIcon::Information);
    EXPECT_EQ(TextTooLongToSaveText("Corn Silage"),
              "The file was not saved: Corn Silage holds a text longer than 65,536 characters.");
    // A name of 60 characters is shown whole; one longer by its first 57 and
    // "...", never cut inside a character.
    EXPECT_EQ(TextTooLongToSaveText(std::string(60, 'a')),
              "The file was not saved: " + std::string(60, 'a') + " holds a text longer than 65,536 characters.");
    EXPECT_EQ(TextTooLongToSaveText(Repeated("\xC3\xA9", 61)),
              "The file was not saved: " + Repeated("\xC3\xA9", 57) +
                  "... holds a text longer than 65,536 characters.");
}

} // namespace
} // namespace zorv
