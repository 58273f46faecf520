/*
 * Round-trips mixes through the line-based text format, both as a section of a simulation file and
 * as a standalone mix file, and loads and saves mix files into a simulation. Helpers build mixes
 * whose feeds copy the default feed record, with equal dry-matter shares and a total of 12.5, and
 * write them with a point-decimal regional setting. The MixLoad fixture records how many mixes,
 * feeds and ration entries exist before each load. Every refused or damaged load is then checked
 * to leave all three counts untouched. Dialog output goes to scripted dialogs, whose text, title
 * and icon are checked.
 */
#include "core/mix_files.h"

#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/default_simulation.h"
#include "core/feed_record.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::JoinLines;
using testing::PointRegional;
using testing::SplitCrLf;

// Starts from a copy of the default feed, so every field written to the file has a known value;
// the as-fed share is set equal to the dry-matter share.
FeedPtr MixFeed(const std::string& name, const std::string& mixName, float share)
{
    auto f = std::make_shared<FeedClass>(*DefaultFeed());
    f->FeedName = name;
    f->MixFeed = true;
    f->MixName = mixName;
    f->MixPercent = share;
    f->MixAFPercent = share;
    return f;
}

// Each of n feeds gets 1/n of the dry matter, e.g. 0.5 each for two feeds, the value the read-back
// test expects.
MixPtr Mix(const std::string& name, const std::vector<std::string>& feedNames)
{
    auto mix = std::make_shared<MixClass>();
    mix->MixName = name;
    for (const auto& feedName : feedNames)
        mix->MixFeeds.add(feedName, MixFeed(feedName, name, 1.0f / static_cast<float>(feedNames.size())));
    mix->NumMixFds = static_cast<std::int16_t>(mix->MixFeeds.size());
    mix->MixTotal = 12.5f;
    return mix;
}

std::string MixFileBytes(const MixClass& mix)
{
    LineWriter out(PointRegional());
    WriteFeedsMixFile(out, mix);
    return out.bytes();
}

// An empty collection writes only the header, the count padded with spaces and the footer, each
// line ending in CR LF.
TEST(MixFiles, SectionWithoutMixes)
{
    LineWriter out(PointRegional());
    WriteMixesCollectionSection(out, {});
    EXPECT_EQ(out.bytes(), "ZORV Mixes Collection Data File\r\n 0 \r\nEnd of ZORV Mixes Collection Data File\r\n");
    LineReader in(out.bytes(), PointRegional());
    auto read = ReadMixesCollectionSection(in);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().size(), 0);
}

TEST(MixFiles, OneMixOfTwoFeeds)
{
    MixCollection mixes;
    mixes.add("TMR", Mix("TMR", {"Hay (M)", "Corn (M)"}));
    // Starch_DM is moved off its default to show that fields outside the mix-feed record are
    // dropped on write and come back as 0.
    mixes.at(1)->MixFeeds.at(1)->Starch_DM = 30; // not in the mix-feed record
    LineWriter out(PointRegional());
    WriteMixesCollectionSection(out, mixes);
    const auto lines = SplitCrLf(out.bytes());
    // Section layout: header, mix count, then the mix's name, feed count and total, then 87 lines
    // per feed, then the footer: 1 + 1 + 3 + 2 x 87 + 1 = 180.
    ASSERT_EQ(lines.size(), 180u);
    EXPECT_EQ(lines[2], "TMR");
    EXPECT_EQ(lines[3], " 2 ");
    EXPECT_EQ(lines[4], " 12.5 ");
    EXPECT_EQ(lines[5], "Hay (M)");
    // The second feed's name follows the first feed's 87-line block.
    EXPECT_EQ(lines[5 + 87], "Corn (M)");
    // A standalone mix file has no mix-count line, so it is one line shorter: 179.
    EXPECT_EQ(SplitCrLf(MixFileBytes(*mixes.at(1))).size(), 179u);

    LineReader in(out.bytes(), PointRegional());
    auto read = ReadMixesCollectionSection(in);
    ASSERT_TRUE(read.ok());
    // The lookup by "tmr" finds "TMR", so collection keys match regardless of letter case.
    const MixClass& back = *read.value().at("tmr");
    EXPECT_EQ(back.NumMixFds, 2);
    EXPECT_EQ(back.MixTotal, 12.5f);
    EXPECT_EQ(back.MixFeeds.at(2)->MixPercent, 0.5f);
    EXPECT_EQ(back.MixFeeds.at(1)->VitEBio, 1.0f);
    EXPECT_EQ(back.MixFeeds.at(1)->Starch_DM, 0.0f);
    LineWriter again(PointRegional());
    WriteMixesCollectionSection(again, read.value());
    // Writing what was read reproduces every byte, so the round trip neither loses nor reformats
    // anything.
    EXPECT_EQ(again.bytes(), out.bytes());
}

TEST(MixFiles, OlderGenerationSectionAndFile)
{
    MixCollection mixes;
    mixes.add("TMR", Mix("TMR", {"Hay (M)"}));
    LineWriter out(PointRegional());
    WriteMixesCollectionSection(out, mixes);
    auto lines = SplitCrLf(out.bytes());
    // The older VARNO header and footer are accepted in place of the ZORV ones.
    lines.front() = "VARNO Mixes Collection Data File";
    lines.back() = "End of VARNO Mixes Collection Data File";
    LineReader in(JoinLines(lines), PointRegional());
    EXPECT_TRUE(ReadMixesCollectionSection(in).ok());

    // A ".vmx" file ends with the VARNO last line.
    auto fileLines = SplitCrLf(MixFileBytes(*mixes.at(1)));
    fileLines.front() = "VARNO Feeds-Mix Data File";
    fileLines.back() = "End of VARNO Feeds-Mix Data File";
    LineReader vmx(JoinLines(fileLines), PointRegional());
    EXPECT_TRUE(ReadFeedsMixFile(vmx).ok());
    // A ".zmix" file must end with the ZORV line.
    fileLines.front() = "ZORV Feeds-Mix Data File";
    LineReader zmix(JoinLines(fileLines), PointRegional());
    auto read = ReadFeedsMixFile(zmix);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().kind, ReadError::Kind::WrongLastLine);
}

class MixLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDefaultSimulation(sim, window);
        // A second group makes the ration checks cover more than one group.
        sim.AnimalGroupsCollection.add("Heifers", DefaultAnimalGroup(sim.FeedsCollection));
    }
    std::filesystem::path file(const MixClass& mix)
    {
        const auto path = folder / "mix.zmix";
        testing::WriteBytes(path, MixFileBytes(mix));
        return path;
    }
    // Every group's ration must still hold one entry per feed, so a load that was only partly
    // applied would show up here.
    void expectUnchanged()
    {
        EXPECT_EQ(sim.NumberOfMixes(), existingMixes);
        EXPECT_EQ(sim.FeedsCollection.size(), existingFeeds);
        for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
            EXPECT_EQ(g->QtyFed.size(), existingFeeds);
    }
    void addExistingMix()
    {
        ASSERT_TRUE(AddLoadedMix(sim, Mix("TMR", {"Hay (M)", "Corn (M)"}), dialogs));
        existingMixes = 1;
        // The default simulation's single feed plus the two mix feeds.
        existingFeeds = 3;
    }

    Simulation sim;
    testing::RecordingMainWindow window;
    testing::ScriptedDialogs dialogs;
    testing::ScratchFolder folder;
    int existingMixes = 0;
    // The default simulation starts with no mix and one feed.
    int existingFeeds = 1;
};

TEST_F(MixLoad, IntoASimulationWithoutMixes)
{
    ASSERT_TRUE(LoadMixFile(sim, file(*Mix("TMR", {"Hay (M)", "Corn (M)"})), dialogs));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(sim.NumberOfMixes(), 1);
    ASSERT_EQ(sim.FeedsCollection.size(), 3);
    // Loaded mix feeds are appended after the existing feed, in the mix's order.
    EXPECT_EQ(sim.FeedsCollection.keyAt(2), "Hay (M)");
    EXPECT_EQ(sim.FeedsCollection.keyAt(3), "Corn (M)");
    // The feeds collection and the mix hold the same records.
    EXPECT_EQ(sim.FeedsCollection.at(3), sim.MixesCollection.at(1)->MixFeeds.at(2));
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        ASSERT_EQ(g->QtyFed.size(), 3);
        EXPECT_EQ(g->QtyFed.keyAt(3), "Corn (M)");
        EXPECT_EQ(g->QtyFed.at(3), 0.0f);
    }
}

TEST_F(MixLoad, RefusalsChangeNothing)
{
    addExistingMix();
    auto plain = std::make_shared<FeedClass>();
    plain->FeedName = "Barley (M)";
    // A plain feed whose name ends in " (M)" goes in at position 2, ahead of the mix feeds. Each
    // ration gets it at 0, so the fixture's counts stay consistent.
    sim.FeedsCollection.addBefore(plain->FeedName, plain, 2);
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
        g->QtyFed.addBefore(plain->FeedName, 0.0f, 2);
    existingFeeds = 4;

    struct Case {
        const char* what;
        MixPtr mix;
        std::string text;
        std::string title;
    };
    // Every clash is found regardless of letter case. In the third case both 'CORN (M)' and 'Hay
    // (M)' clash with TMR, yet the one message names only 'CORN (M)'.
    const Case cases[] = {
        {"the same name", Mix("TMR", {"Soy (M)"}),
         "A mix with this name already exists in the simulation.\r\nIf you still wish to load this mix, please rename "
         "'TMR' and try again.",
         "Mix Name Already Exists"},
        {"the same name in other letters", Mix("tmr", {"Soy (M)"}),
         "A mix with this name already exists in the simulation.\r\nIf you still wish to load this mix, please rename "
         "'tmr' and try again.",
         "Mix Name Already Exists"},
        {"a feed of another mix", Mix("Dry TMR", {"Soy (M)", "CORN (M)", "Hay (M)"}),
         "The feed :  'CORN (M)' in this mix already exists in the 'TMR' mix in this simulation.\r\nIf you wish you "
         "load this mix, you will first need to remove this feed from 'TMR', then try again.",
         "Mix Feed Already In Simulation"},
        {"a plain feed's name", Mix("Dry TMR", {"barley (m)"}),
         "The feed :  'barley (m)' in this mix already exists in the feeds collection of this simulation.\r\nIf you "
         "wish to load this mix, you will first need to rename or remove that feed, then try again.",
         "Mix Feed Already In Simulation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh dialogs for each case, so the single recorded message belongs to this case alone.
        testing::ScriptedDialogs caseDialogs;
        EXPECT_FALSE(LoadMixFile(sim, file(*c.mix), caseDialogs));
        ASSERT_EQ(caseDialogs.messages().size(), 1u);
        EXPECT_EQ(caseDialogs.messages()[0].text, c.text);
        EXPECT_EQ(caseDialogs.messages()[0].title, c.title);
        EXPECT_EQ(caseDialogs.messages()[0].icon, MessageIcon::Information);
        expectUnchanged();
    }
}

TEST_F(MixLoad, DamagedFilesChangeNothing)
{
    const auto good = SplitCrLf(MixFileBytes(*Mix("TMR", {"Hay (M)", "Corn (M)"})));
    auto with = [&](std::size_t line, std::string text) {
        auto lines = good;
        lines[line - 1] = std::move(text);
        return lines;
    };
    const std::string unreadable = "The file mix.zmix cannot be read";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string text;
        std::string title;
    };
    const Case cases[] = {
        {"wrong first line", with(1, "ZORV Mixes Collection Data File"),
         "The file you selected is either not a mix file, or has been corrupted.", "Load Mix Aborted"},
        {"wrong last line", with(179, "End of ZORV Mixes Collection Data File"),
         "This data file has been corrupted.  Loading Default Data file.", "Error Loading Input File"},
        {"truncated", std::vector<std::string>(good.begin(), good.begin() + 100), unreadable,
         "Error Loading Input File"},
        {"bad number", with(30, "twelve"), unreadable, "Error Loading Input File"},
        {"count beyond the file", with(3, " 5 "), unreadable, "Error Loading Input File"},
        {"negative count", with(3, " -1 "), unreadable, "Error Loading Input File"},
        {"the same feed twice", with(5 + 87, "hay (m)"), unreadable, "Error Loading Input File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScriptedDialogs caseDialogs;
        const auto path = folder / "mix.zmix";
        testing::WriteBytes(path, JoinLines(c.lines));
        EXPECT_FALSE(LoadMixFile(sim, path, caseDialogs));
        ASSERT_EQ(caseDialogs.messages().size(), 1u);
        // Only the start of the message is compared, so any text the loader appends after the
        // fixed wording passes.
        EXPECT_EQ(caseDialogs.messages()[0].text.substr(0, c.text.size()), c.text);
        EXPECT_EQ(caseDialogs.messages()[0].title, c.title);
        expectUnchanged();
    }
}

TEST_F(MixLoad, SaveAndLoadBackIsByteIdentical)
{
    addExistingMix();
    const auto path = folder / "tmr.zmix";
    ASSERT_TRUE(SaveMixFile(sim, "TMR", path, dialogs).written());
    const std::string first = testing::ReadBytes(path);
    // Loading into a separate default simulation shows that the file alone carries enough to
    // rebuild the mix there.
    Simulation other;
    testing::RecordingMainWindow otherWindow;
    CreateDefaultSimulation(other, otherWindow);
    ASSERT_TRUE(LoadMixFile(other, path, dialogs));
    // The second save overwrites the same path; its bytes must match the first save.
    ASSERT_TRUE(SaveMixFile(other, "TMR", path, dialogs).written());
    EXPECT_EQ(testing::ReadBytes(path), first);
}

} // namespace
} // namespace zorv
