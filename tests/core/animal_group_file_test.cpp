/*
 * Tests that an animal group is written as a fixed series of lines, that every input reads back,
 * that a damaged or foreign section is refused with the right error kind and number, and that a
 * loaded group whose name is taken is renamed. SectionBytes and ReadBack pair the writer with the
 * reader over the same PointRegional number format, so each test can compare the exact text or
 * round-trip a group through bytes. The error cases start from a good default section and change
 * one line each.
 */
#include "core/animal_group_file.h"

#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/default_simulation.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::JoinLines;
using testing::PointRegional;
using testing::SplitCrLf;

// Writes only this group's section and returns its bytes, so tests can check the text line by
// line.
std::string SectionBytes(const AnimalGroupClass& group)
{
    LineWriter out(PointRegional());
    WriteAnimalGroupSection(out, group);
    return out.bytes();
}

// The reader is given the feed collection; a group with no batch feeds needs none, so it defaults
// to empty.
ReadResult<AnimalGroupPtr> ReadBack(const std::string& bytes, const FeedCollection& feeds = {})
{
    LineReader in(bytes, PointRegional());
    return ReadAnimalGroupSection(in, feeds);
}

TEST(AnimalGroupFile, TheDefaultGroupsLines)
{
    AnimalGroupPtr g = DefaultAnimalGroup({});
    g->NumberInGroup = 25;
    const auto lines = SplitCrLf(SectionBytes(*g));
    // A default group with no batch feeds writes 94 lines.
    ASSERT_EQ(lines.size(), 94u);
    EXPECT_EQ(lines[0], "ZORV Animal Group Data File");
    EXPECT_EQ(lines[1], "Default Animal Group");
    // Whole numbers are written with a space on each side.
    EXPECT_EQ(lines[2], " 25 ");
    EXPECT_EQ(lines[3], " 365 ");
    EXPECT_EQ(lines[6], "661.4583"); // FBW
    EXPECT_EQ(lines[33], "False");   // AddedFat
    EXPECT_EQ(lines[41], " 5 ");     // HoursOfSunlight
    EXPECT_EQ(lines[53], " 0 ");     // TotalDMFed
    EXPECT_EQ(lines[54], " 1 ");     // IntakeScalar
    EXPECT_EQ(lines[61], "1");       // Low_NDF before the calcium pair
    EXPECT_EQ(lines[62], "10");      // Up_NDF
    EXPECT_EQ(lines[67], "0.8");     // Low_RNR
    EXPECT_EQ(lines[77], "0");       // Bat_NumFeeds
    EXPECT_EQ(lines[93], "End of ZORV Animal Group Data File");
}

TEST(AnimalGroupFile, EveryInputReadsBack)
{
    FeedCollection feeds;
    feeds.add("Hay", std::make_shared<FeedClass>());
    feeds.add("Corn", std::make_shared<FeedClass>());
    AnimalGroupPtr g = DefaultAnimalGroup(feeds);
    g->Grade = "Small Marbling, 28% Body Fat";
    g->AddedFat = true;
    g->StormExposure = true;
    g->HoursOfSunlight = 10.5f;
    g->MinNightTemp = -3.25f;
    g->TotalDMFed = 21.75f;
    g->Bat_FeedsList_x = {{"Hay", "True"}, {"Corn", "-1"}};
    g->Bat_NumFeeds = 2;
    g->Bat_NumInGroup = 100000;
    g->Bat_Feeding3 = 0.125f;
    g->Bat_ShowBatches = true;
    const std::string bytes = SectionBytes(*g);
    const auto lines = SplitCrLf(bytes);
    // Each batch feed adds two lines, its name and then its flag, so two feeds give 94 + 4 = 98
    // lines: Hay at 78 and 79, Corn at 80 and 81.
    ASSERT_EQ(lines.size(), 98u);
    EXPECT_EQ(lines[78], "Hay");
    EXPECT_EQ(lines[81], "-1");
    EXPECT_EQ(lines[41], " 10.5 ");

    auto read = ReadBack(bytes, feeds);
    ASSERT_TRUE(read.ok());
    const AnimalGroupClass& b = *read.value();
    EXPECT_EQ(b.Name, g->Name);
    EXPECT_EQ(b.Grade, g->Grade);
    EXPECT_EQ(b.FBW, g->FBW);
    EXPECT_TRUE(b.AddedFat && b.StormExposure && b.Bat_ShowBatches);
    EXPECT_EQ(b.HoursOfSunlight, 10.5f); // the fraction survives
    EXPECT_EQ(b.MinNightTemp, -3.25f);
    EXPECT_EQ(b.TotalDMFed, 21.75f);
    EXPECT_EQ(b.Low_RNR, 0.8f);
    EXPECT_EQ(b.Up_NDF, 10.0f);
    EXPECT_EQ(b.Bat_NumFeeds, 2);
    ASSERT_EQ(b.Bat_FeedsList_x.size(), 2u);
    EXPECT_EQ(b.Bat_FeedsList_x[1][0], "Corn");
    EXPECT_EQ(b.Bat_FeedsList_x[1][1], "True"); // -1 reads back as True
    EXPECT_EQ(b.Bat_NumInGroup, 100000);
    EXPECT_EQ(b.Bat_Feeding3, 0.125f);
    // QtyFed holds one entry per feed, keyed by name and counted from 1, and it starts at zero.
    ASSERT_EQ(b.QtyFed.size(), 2);
    EXPECT_EQ(b.QtyFed.keyAt(2), "Corn");
    EXPECT_EQ(b.QtyFed.at(2), 0.0f);
}

TEST(AnimalGroupFile, OlderGenerationAndBadLines)
{
    const auto good = SplitCrLf(SectionBytes(*DefaultAnimalGroup({})));
    // A section with the older VARNO header and footer is still accepted.
    auto varno = good;
    varno.front() = "VARNO Animal Group Data File";
    varno.back() = "End of VARNO Animal Group Data File";
    EXPECT_TRUE(ReadBack(JoinLines(varno)).ok());

    struct Case {
        std::size_t line;
        const char* text;
        ReadError::Kind kind;
        int number;
    };
    const Case cases[] = {
        {1, "ZORV Feeds Collection Data File", ReadError::Kind::WrongFirstLine, 0},
        {94, "End", ReadError::Kind::WrongLastLine, 0},
        {34, "Yes", ReadError::Kind::Damaged, ErrorNumber::TypeMismatch},
        {3, "40000", ReadError::Kind::Damaged, ErrorNumber::Overflow},
        {78, "200", ReadError::Kind::Damaged, ErrorNumber::InputPastEndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lines = good;
        lines[c.line - 1] = c.text;
        auto read = ReadBack(JoinLines(lines));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_EQ(read.error().number, c.number);
    }
}

TEST(AnimalGroupFile, ALoadedGroupGetsAUniqueName)
{
    // The default simulation's groups plus Heifers put the loaded copy at position 3.
    Simulation sim;
    testing::RecordingMainWindow window;
    CreateDefaultSimulation(sim, window);
    AnimalGroupPtr heifers = DefaultAnimalGroup(sim.FeedsCollection);
    heifers->Name = "Heifers";
    sim.AnimalGroupsCollection.add("Heifers", heifers);
    testing::ScratchFolder folder;
    testing::ScriptedDialogs dialogs;
    ASSERT_TRUE(SaveAnimalGroupFile(sim, "heifers", folder / "h.zgrp", dialogs).written());
    ASSERT_TRUE(LoadAnimalGroupFile(sim, folder / "h.zgrp", dialogs));
    // The loaded copy gets " #2" added to its name and becomes the current group.
    EXPECT_EQ(sim.AnimalGroupsCollection.keyAt(3), "Heifers #2");
    EXPECT_EQ(sim.CurrentGroupName, "Heifers #2");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The message breaks its line with a lone \r.
    EXPECT_EQ(dialogs.messages()[0].text, "This Animal Group's name has been incremented to differentiate it from "
                                          "one\rthat has already been loaded.");
    EXPECT_EQ(dialogs.messages()[0].title, "Duplicate Animal Group Name");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
}

} // namespace
} // namespace zorv
