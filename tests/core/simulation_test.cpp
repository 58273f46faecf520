#include "core/simulation.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(Simulation, StandardSettings)
{
    Simulation sim;
    sim.DocumentsFolder = "/home/ann/Documents";
    sim.SimulationFileName = "Herd.zsim";
    sim.ShowAdvancedOptions = true;
    sim.MPUtilMilkFactor = 0.7f;
    sim.EuropeSettings = 1;
    sim.FeedLibraries.push_back({"Mine", "mine.mdb", "/tmp", ""});
    SetStandardSettings(sim);

    EXPECT_TRUE(sim.AutoSaveOnExit);
    EXPECT_TRUE(sim.ShowTree);
    EXPECT_TRUE(sim.OnParametersScreen);
    EXPECT_EQ(sim.CurrentScreenName, "Parameters");
    EXPECT_EQ(sim.SimulationFolder, "/home/ann/Documents/PEXO/ZORV Files/Simulations");
    EXPECT_EQ(sim.SummaryResultItems[0], "ME Balance");
    EXPECT_EQ(sim.SummaryResultItems[4], "");
    EXPECT_EQ(sim.SummaryResultItems[8], "Predicted Ruminal pH");
    EXPECT_EQ(sim.HeaderItems[1], "Medium Date (01-Jan-99)");
    EXPECT_EQ(sim.FooterItems[2], "Disclaimer");
    EXPECT_EQ(sim.DefaultZoom, 100);
    EXPECT_EQ(sim.EuropeSettings, 0);
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.4f);
    EXPECT_TRUE(sim.NegRumBalAdj);
    EXPECT_TRUE(sim.AdjustPeptideDeg);
    EXPECT_FALSE(sim.PrtB3Adjust);
    // Left as they were.
    EXPECT_EQ(sim.SimulationFileName, "Herd.zsim");
    EXPECT_TRUE(sim.ShowAdvancedOptions);
    EXPECT_FLOAT_EQ(sim.MPUtilMilkFactor, 0.7f);

    ASSERT_EQ(sim.NumberOfFeedLibraries(), 4);
    EXPECT_EQ(sim.FeedLibraries[0].LibraryName, "VARNO Feed Library");
    EXPECT_EQ(sim.FeedLibraries[2].FileName, "VARNO - DXR Feed Library.mdb");
    EXPECT_EQ(sim.FeedLibraries[3].LibraryName, "User-Created Feeds Library");
    for (const auto& entry : sim.FeedLibraries) {
        EXPECT_EQ(entry.FilePath, "/home/ann/Documents/PEXO/ZORV Files/Feed Libraries");
        EXPECT_EQ(entry.Password.size(), 9u);
    }
    EXPECT_EQ(sim.DefaultLibraryFileName, "VARNO Feed Library.mdb");
}

TEST(Simulation, RestoringBuiltInLibrariesKeepsTheUsersOwn)
{
    Simulation sim;
    sim.DocumentsFolder = "/docs";
    sim.FeedLibraries = {{"Old", "old.mdb", "/x", ""}, {"B", "b.mdb", "/x", ""}, {"C", "c.mdb", "/x", ""},
                         {"D", "d.mdb", "/x", ""}, {"Farm", "farm.mdb", "/farm", ""}, {"Co-op", "coop.mdb", "/c", ""}};
    RestoreBuiltInFeedLibraries(sim);
    ASSERT_EQ(sim.NumberOfFeedLibraries(), 6);
    EXPECT_EQ(sim.FeedLibraries[0].LibraryName, "VARNO Feed Library");
    EXPECT_EQ(sim.FeedLibraries[4].LibraryName, "Farm");
    EXPECT_EQ(sim.FeedLibraries[5].Password, "");

    sim.FeedLibraries = {{"Only", "only.mdb", "/x", ""}};
    RestoreBuiltInFeedLibraries(sim);
    EXPECT_EQ(sim.NumberOfFeedLibraries(), 4);
}

} // namespace
} // namespace zorv
