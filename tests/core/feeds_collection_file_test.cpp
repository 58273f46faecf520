/*
 * Tests that a feeds collection survives writing and reading, and that whole feed files load and
 * save correctly. The section is a header line, a feed count, 94 lines for each feed, and an end
 * line. It is written through a LineWriter and read back through a LineReader, both bound to the
 * same regional settings. The FeedsCollectionLoad fixture starts from the default simulation and
 * writes scripted files into a scratch folder. Loads and saves report through ScriptedDialogs,
 * whose recorded messages the tests check, and SaveFailureText builds the text a caller shows when
 * it handles a save failure itself.
 */
#include "core/feeds_collection_file.h"

#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/default_simulation.h"
#include "core/number_text.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::JoinLines;
using testing::PointRegional;
using testing::SplitCrLf;

// The built-in corn silage as its section: 97 lines.
const std::vector<std::string> kDefaultFeedSection = {
    "ZORV Feeds Collection Data File", "1",
    "Corn Sil. 40% GR - Medium grnd (308)", "False", "False", "", "0", "0", "Grain Type Forage", "3-28-250",
    "0", "0", "100", "False", "False",
    // DM to ADFIP
    "33", "45", "8", "9.2", "20", "22", "80", "3.1", "4", "81", "53", "100", "16", "7",
    // degradation rates
    "10", "35", "6", "1000000", "300", "15", "0.25",
    // intestinal digestibilities
    "100", "75", "20", "100", "100", "100", "80", "95", "50",
    // amino acids
    "0.8", "2.13", "1.87", "2.13", "6.4", "2.4", "3.2", "1.07", "2.94", "0.11",
    // minerals and vitamins, each with its bioavailability
    "0.31", "1", "0.27", "1", "0.22", "1", "0.18", "1", "1.22", "1", "0.03", "1", "0.12", "1",
    "0.1", "1", "9.2", "1", "0", "1", "180", "1", "41.1", "1", "0", "1", "21.2", "1",
    "58.1", "1", "0", "1", "0", "1",
    // starch, sugar and acids
    "0", "0", "0", "0", "0", "0", "0",
    "End of ZORV Feeds Collection Data File"};

// The one-feed collection whose written section must match kDefaultFeedSection line for line.
FeedCollection DefaultFeeds()
{
    FeedCollection feeds;
    feeds.add(kDefaultFeedName, DefaultFeed());
    return feeds;
}

// Point-decimal settings unless a test passes others; the result is the raw bytes with CRLF line
// ends, which SplitCrLf cuts back into lines.
std::string SectionBytes(const FeedCollection& feeds, const RegionalSettings& regional = PointRegional())
{
    LineWriter out(regional);
    WriteFeedsCollectionSection(out, feeds);
    return out.bytes();
}

TEST(FeedsCollectionFile, TheDefaultFeedsSectionLineByLine)
{
    const auto lines = SplitCrLf(SectionBytes(DefaultFeeds()));
    // 97 lines: the header and count lines, the feed's 94 lines, and the end line.
    ASSERT_EQ(lines.size(), 97u);
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k], kDefaultFeedSection[k]) << "line " << k + 1;
}

// A second feed, copied from the default and given unusual values, checks that each field written
// as a line comes back unchanged.
TEST(FeedsCollectionFile, ReadsBackEveryFieldWithALine)
{
    FeedCollection feeds = DefaultFeeds();
    auto second = std::make_shared<FeedClass>(*DefaultFeed());
    second->FeedName = "Mix feed (M)";
    second->MixFeed = true;
    second->MixName = "TMR";
    // Checks that a value needing seven significant digits survives the text round trip.
    second->MixPercent = 0.3333333f;
    second->Cost = 0.5f;
    second->Pasture = true;
    second->Starch_DM = 12.25f;
    // A small negative value with an exponent must still parse back exactly.
    second->IsoButyric = -1.5e-5f;
    second->ReadOnly = true;
    feeds.add(second->FeedName, second);

    const std::string bytes = SectionBytes(feeds);
    // 191 = 3 framing lines + 2 × 94 feed lines.
    EXPECT_EQ(SplitCrLf(bytes).size(), 191u);
    LineReader in(bytes, PointRegional());
    auto read = ReadFeedsCollectionSection(in);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().size(), 2);
    // Collections are indexed from 1, so at(2) is the second feed written.
    const FeedClass& back = *read.value().at(2);
    EXPECT_EQ(back.FeedName, "Mix feed (M)");
    EXPECT_TRUE(back.MixFeed && back.ReadOnly && back.Pasture);
    EXPECT_FALSE(back.HomeGrown);
    EXPECT_EQ(back.MixName, "TMR");
    EXPECT_EQ(back.MixPercent, 0.3333333f);
    EXPECT_EQ(back.Cost, 0.5f);
    EXPECT_EQ(back.Starch_DM, 12.25f);
    EXPECT_EQ(back.IsoButyric, -1.5e-5f);
    // Copied from the default feed, whose section writes this rate as "1000000".
    EXPECT_EQ(back.Protein_A, 1000000.0f);
    // Kept in memory only: back to 0.
    EXPECT_EQ(back.TDN, 0.0f);
    EXPECT_EQ(back.MEng, 0.0f);
    // What the program writes reads back to the same bytes.
    EXPECT_EQ(SectionBytes(read.value()), bytes);
}

// 300 feeds check that a large count is written and read back in order, with no reordering.
TEST(FeedsCollectionFile, ThreeHundredFeedsInOrder)
{
    FeedCollection feeds;
    for (int n = 1; n <= 300; ++n) {
        auto f = std::make_shared<FeedClass>();
        f->FeedName = "Feed " + std::to_string(n);
        // Dividing n by 7 gives values with long decimals, so their written form is cut to a fixed
        // precision. For n = 150 this is 21.428571…, which reads back as 21.42857.
        f->DM = static_cast<float>(n) / 7.0f;
        feeds.add(f->FeedName, f);
    }
    const std::string bytes = SectionBytes(feeds);
    EXPECT_EQ(SplitCrLf(bytes)[1], "300");
    LineReader in(bytes, PointRegional());
    auto read = ReadFeedsCollectionSection(in);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().size(), 300);
    EXPECT_EQ(read.value().keyAt(300), "Feed 300");
    // Seven significant digits.
    EXPECT_EQ(SingleText(read.value().at(150)->DM), "21.42857");
}

// Only the header and end lines change; the reader accepts this other name in both lines.
TEST(FeedsCollectionFile, TheOlderGenerationReads)
{
    auto lines = kDefaultFeedSection;
    lines.front() = "VARNO Feeds Collection Data File";
    lines.back() = "End of VARNO Feeds Collection Data File";
    LineReader in(JoinLines(lines), PointRegional());
    auto read = ReadFeedsCollectionSection(in);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().keyAt(1), kDefaultFeedName);
}

TEST(FeedsCollectionFile, CommaDecimalSeparator)
{
    FeedCollection feeds = DefaultFeeds();
    feeds.at(1)->Cost = 0.5f;
    const std::string bytes = SectionBytes(feeds, testing::CommaRegional());
    EXPECT_EQ(SplitCrLf(bytes)[10], "0,5");
    LineReader in(bytes, testing::CommaRegional());
    auto read = ReadFeedsCollectionSection(in);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().at(1)->Cost, 0.5f);
    EXPECT_EQ(read.value().at(1)->CP, 9.2f);
}

class FeedsCollectionLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first group's first quantity is set to 9.5. The failed-load test relies on it still
        // being there to show that nothing changed.
        CreateDefaultSimulation(sim, window);
        sim.AnimalGroupsCollection.at(1)->QtyFed.at(1) = 9.5f;
    }
    std::filesystem::path file(const std::vector<std::string>& lines)
    {
        // Every call overwrites the same feeds.zfed, which is the name the read-error message
        // checks for.
        const auto path = folder / "feeds.zfed";
        testing::WriteBytes(path, JoinLines(lines));
        return path;
    }

    Simulation sim;
    testing::RecordingMainWindow window;
    testing::ScriptedDialogs dialogs;
    testing::ScratchFolder folder;
};

TEST_F(FeedsCollectionLoad, GivesEveryGroupAZeroForEachFeed)
{
    auto lines = kDefaultFeedSection;
    lines[1] = "2";
    lines.insert(lines.end() - 1, kDefaultFeedSection.begin() + 2, kDefaultFeedSection.end() - 1);
    lines[2 + 94] = "Hay";
    ASSERT_TRUE(LoadFeedsCollectionFile(sim, file(lines), dialogs));
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(sim.FeedsCollection.size(), 2);
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
    const auto& ration = sim.AnimalGroupsCollection.at(1)->QtyFed;
    ASSERT_EQ(ration.size(), 2);
    EXPECT_EQ(ration.keyAt(2), "Hay");
    // The loaded collection replaces every ration with zeros, so the 9.5 set in SetUp is gone as
    // well.
    EXPECT_EQ(ration.at(1), 0.0f);
    EXPECT_EQ(ration.at(2), 0.0f);
}

// A mix of the simulation keeps its feeds through a collection load: they
// follow the file's feeds, as the mix's own records, and every ration gets
// a 0 for them, so a quantity of the mix typed into a ration is stored
// (before, the feeds were gone and the mix row's quantity was lost). A mix
// feed of the file with the name of one of them gives way to the mix's
// record; a feed of the file that no mix holds stays as the file has it.
TEST_F(FeedsCollectionLoad, TheSimulationsMixesKeepTheirFeeds)
{
    // Builds a default-feed copy marked as a mix feed of the named mix, at half the mix.
    auto mixFeed = [](const std::string& name, const std::string& mix) {
        auto feed = DefaultFeed();
        feed->FeedName = name;
        feed->MixFeed = true;
        feed->MixName = mix;
        feed->MixPercent = 0.5f;
        return feed;
    };
    auto mix = std::make_shared<MixClass>();
    mix->MixName = "Grower";
    for (const char* name : {"Barley (M)", "Canola (M)"}) {
        auto feed = mixFeed(name, "Grower");
        mix->MixFeeds.add(name, feed);
        sim.FeedsCollection.add(name, feed);
        sim.AnimalGroupsCollection.at(1)->QtyFed.add(name, 2.0f);
    }
    mix->NumMixFds = 2;
    mix->MixTotal = 4;
    sim.MixesCollection.add("Grower", mix);

    // The file: the default feed, a copy of "Canola (M)" and "Oats (M)" of a
    // mix the simulation does not have.
    auto lines = kDefaultFeedSection;
    // Three records: the default feed plus two copies appended before the end line. In each copy,
    // index 3 is read as MixName, as the check on "Oats (M)" shows.
    lines[1] = "3";
    const std::vector<std::string> record(kDefaultFeedSection.begin() + 2, kDefaultFeedSection.end() - 1);
    for (const char* name : {"Canola (M)", "Oats (M)"}) {
        auto copy = record;
        copy[0] = name;
        copy[2] = "True";
        copy[3] = "Old Mix";
        lines.insert(lines.end() - 1, copy.begin(), copy.end());
    }
    ASSERT_TRUE(LoadFeedsCollectionFile(sim, file(lines), dialogs));

    const FeedCollection& feeds = sim.FeedsCollection;
    // Four feeds: the default and "Oats (M)" from the file, then the mix's "Barley (M)" and
    // "Canola (M)". The file's "Canola (M)" gives way to the mix's record.
    ASSERT_EQ(feeds.size(), 4);
    EXPECT_EQ(feeds.keyAt(1), kDefaultFeedName);
    EXPECT_EQ(feeds.keyAt(2), "Oats (M)");
    EXPECT_EQ(feeds.at(2)->MixName, "Old Mix");
    EXPECT_EQ(feeds.keyAt(3), "Barley (M)");
    EXPECT_EQ(feeds.keyAt(4), "Canola (M)");
    // The collection holds the mix's own shared records, not copies of them.
    EXPECT_EQ(feeds.at(3), mix->MixFeeds.at(1));
    EXPECT_EQ(feeds.at(4), mix->MixFeeds.at(2));
    EXPECT_EQ(feeds.at(4)->MixName, "Grower");
    // Each group's ration follows the new feed order with 0 for every feed, including the 2.0
    // quantities set for the mix feeds.
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        ASSERT_EQ(group->QtyFed.size(), 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(group->QtyFed.keyAt(i), feeds.keyAt(i));
            EXPECT_EQ(group->QtyFed.at(i), 0.0f);
        }
    }
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
}

// The simulation is shared across cases, so each case also shows that earlier failed loads left it
// untouched.
TEST_F(FeedsCollectionLoad, DamagedFilesChangeNothing)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string text; // the message, or the start of it
        std::string title;
    };
    const std::string unreadable = "The file feeds.zfed cannot be read";
    // Replaces the 1-based line of the default section with the given text.
    auto with = [](std::size_t line, std::string text) {
        auto lines = kDefaultFeedSection;
        lines[line - 1] = std::move(text);
        return lines;
    };
    auto twoFeeds = kDefaultFeedSection;
    twoFeeds[1] = "2";
    twoFeeds.insert(twoFeeds.end() - 1, kDefaultFeedSection.begin() + 2, kDefaultFeedSection.end() - 1);
    // The second record's name differs from the default's only in letter case, so the load refuses
    // it as a duplicate.
    twoFeeds[2 + 94] = "CORN SIL. 40% GR - MEDIUM GRND (308)";
    // The file stops after its first 50 lines, partway through the only feed.
    const std::vector<std::string> truncated(kDefaultFeedSection.begin(), kDefaultFeedSection.begin() + 50);

    const Case cases[] = {
        {"wrong first line", with(1, "ZORV Animal Group Data File"),
         "This is not a ZORV Feeds Collection Data File.  Load process aborted.", "Incorrect File Format"},
        {"wrong last line", with(97, "End of ZORV Feeds"),
         "This data file has been corrupted.  Loading Default Data file.", "Error Loading Input File"},
        {"truncated", truncated, unreadable, "Error Loading Input File"},
        {"Boolean that is not one", with(4, "Yes"), unreadable, "Error Loading Input File"},
        {"number that is not one", with(20, "12..5"), unreadable, "Error Loading Input File"},
        {"count beyond the file", with(2, "3"), unreadable, "Error Loading Input File"},
        {"count too large for an Integer", with(2, "40000"), unreadable, "Error Loading Input File"},
        {"no feeds", {"ZORV Feeds Collection Data File", "0", "End of ZORV Feeds Collection Data File"}, unreadable,
         "Error Loading Input File"},
        {"names differing in letter case", twoFeeds, unreadable, "Error Loading Input File"},
        {"lines ending in LF alone", {"ZORV Feeds Collection Data File\n1\n"},
         "This is not a ZORV Feeds Collection Data File.  Load process aborted.", "Incorrect File Format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh dialogs for each case, so exactly one message is counted per failure.
        testing::ScriptedDialogs caseDialogs;
        EXPECT_FALSE(LoadFeedsCollectionFile(sim, file(c.lines), caseDialogs));
        ASSERT_EQ(caseDialogs.messages().size(), 1u);
        // Only the start of the text is compared, since some messages go on past the expected
        // prefix.
        EXPECT_EQ(caseDialogs.messages()[0].text.substr(0, c.text.size()), c.text);
        EXPECT_EQ(caseDialogs.messages()[0].title, c.title);
        // Nothing changed.
        ASSERT_EQ(sim.FeedsCollection.size(), 1);
        EXPECT_EQ(sim.AnimalGroupsCollection.at(1)->QtyFed.at(1), 9.5f);
        EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
    }
}

// The first save must equal the default section. Loading that file and saving again must give the
// same bytes.
TEST_F(FeedsCollectionLoad, SaveRoundTripIsByteIdentical)
{
    const auto path = folder / "saved.zfed";
    ASSERT_TRUE(SaveFeedsCollectionFile(sim, path, dialogs).written());
    const std::string first = testing::ReadBytes(path);
    EXPECT_EQ(SplitCrLf(first), kDefaultFeedSection);
    ASSERT_TRUE(LoadFeedsCollectionFile(sim, path, dialogs));
    ASSERT_TRUE(SaveFeedsCollectionFile(sim, path, dialogs).written());
    EXPECT_EQ(testing::ReadBytes(path), first);
}

// A feed name in Cyrillic letters cannot be written, so the save fails and shows one box naming
// the feed.
TEST_F(FeedsCollectionLoad, ANameThatCannotBeWrittenIsRefusedAndTheOldFileStays)
{
    const auto path = folder / "saved.zfed";
    testing::WriteBytes(path, "old contents");
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = "Сено";
    sim.FeedsCollection.add(feed->FeedName, feed);
    const SaveResult result = SaveFeedsCollectionFile(sim, path, dialogs);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Save File");
    EXPECT_NE(dialogs.messages()[0].text.find("Сено"), std::string::npos);
    EXPECT_EQ(testing::ReadBytes(path), "old contents");
    // Only the old file remains, so a failed save leaves no other file in the folder.
    EXPECT_EQ(folder.fileNames().size(), 1u);
}

// A save command with its own failure message takes the failure over: the
// save shows nothing, and the command's text carries the number and the
// reason (error 76, the folder is missing), the old file untouched.
TEST_F(FeedsCollectionLoad, ACallerWithItsOwnMessageShowsTheOnlyOne)
{
    // The parent folder does not exist, so the save cannot create the file.
    const auto path = folder / "missing folder" / "herd.zfed";
    const SaveResult result = SaveFeedsCollectionFile(sim, path, dialogs, SaveFailureNotice::LeftToCaller);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(result.errorNumber, 76);
    EXPECT_FALSE(result.description.empty());
    // The number follows two spaces and a sign position, blank for 76 and a minus for negative
    // numbers. The parts are joined by "\r", with an empty line before the caller's text.
    EXPECT_EQ(SaveFailureText(result, "Cannot Save Feeds Collection Data File."),
              "Error Number :   76\rError Description :  " + result.description +
                  "\r\rCannot Save Feeds Collection Data File.");
    // The failed save creates nothing at the target path.
    EXPECT_FALSE(std::filesystem::exists(path));

    // Without the caller's word the save shows its own box, once.
    EXPECT_FALSE(SaveFeedsCollectionFile(sim, path, dialogs).written());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Save File");
    EXPECT_NE(dialogs.messages()[0].text.find(result.description), std::string::npos);
}

// For -5 the sign takes the position that a positive number fills with a blank, so only two spaces
// follow the colon.
TEST(SaveFailureText, ANegativeNumberHasNoBlank)
{
    SaveResult result;
    result.errorNumber = -5;
    result.description = "Odd";
    EXPECT_EQ(SaveFailureText(result, "Last."), "Error Number :  -5\rError Description :  Odd\r\rLast.");
}

} // namespace
} // namespace zorv
