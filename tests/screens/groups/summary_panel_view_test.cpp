// The nine summary lines: the user's items or the animal type's set, and the
// empty-ration notice.
#include "screens/groups/summary_panel_view.h"

#include "ration_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

TEST(SummaryPanel, TheAnimalTypesSetReplacesTheItemsWhileTheDefaultsApply)
{
    RationFixture f;
    f.sim.DefaultSummaryResults = true;
    f.sim.SummaryResultItems.fill("Diet ME");
    f.group->AnimalType = "Dry Cow";
    f.group->PredictedDMI = 12.5f;
    // The third argument is the ration's total. A total of 15 fills the lines, and a total of 0
    // brings the notice.
    const SummaryPanelLines panel = FillSummaryResults(f.sim, *f.group, 15);
    // With the defaults on, the Dry Cow set overwrites every stored item, including the "Diet ME"
    // fill, and leaves the ninth item empty.
    EXPECT_EQ(f.sim.SummaryResultItems[0], "ME Balance");
    EXPECT_EQ(f.sim.SummaryResultItems[7], "Predicted Dry Matter Intake");
    EXPECT_EQ(f.sim.SummaryResultItems[8], "");
    EXPECT_EQ(panel.lines[7], "Pred. DMI :  12.50 (kg/d)");
    EXPECT_EQ(panel.lines[8], "");
    EXPECT_FALSE(panel.noticeCentred);
}

TEST(SummaryPanel, TheUsersItemsStayWithoutTheDefaultsOrForAnotherType)
{
    RationFixture f;
    // "Nonsense" matches no item and gives an empty line, just as an empty item does.
    f.sim.SummaryResultItems = {"Diet ME", "", "Nonsense", "Diet NEg", "", "", "", "", "Predicted Ruminal pH"};
    const auto items = f.sim.SummaryResultItems;
    f.group->DietME = 2.5f;
    f.group->DietNEg = 1.1f;
    f.group->PredRuminalpH = 6.2f;
    SummaryPanelLines panel = FillSummaryResults(f.sim, *f.group, 15);
    EXPECT_EQ(f.sim.SummaryResultItems, items);
    EXPECT_EQ(panel.lines[0], "Diet ME :  2.50 Mcal/kg DM");
    EXPECT_EQ(panel.lines[1], "");
    EXPECT_EQ(panel.lines[2], "");
    EXPECT_EQ(panel.lines[3], "Diet NEg :  1.10 Mcal/kg DM");
    // "Predicted Ruminal pH" is labelled "Rumen pH" and has no unit.
    EXPECT_EQ(panel.lines[8], "Rumen pH :  6.20");
    f.sim.DefaultSummaryResults = true;
    f.group->AnimalType = "Bull";
    panel = FillSummaryResults(f.sim, *f.group, 15);
    // With the defaults on, a type with no set of its own leaves the user's items unchanged.
    EXPECT_EQ(f.sim.SummaryResultItems, items);
}

TEST(SummaryPanel, AnEmptyRationShowsTheNoticeCentred)
{
    RationFixture f;
    f.sim.DefaultSummaryResults = true;
    const SummaryPanelLines panel = FillSummaryResults(f.sim, *f.group, 0);
    for (int i = 0; i < kSummaryLineCount; ++i) {
        const std::string expected = i == 3 ? "No Ration Specified" : i == 4 ? "Cannot Run Computations" : "";
        EXPECT_EQ(panel.lines[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_TRUE(panel.noticeCentred);
    // The defaults are written all the same.
    EXPECT_EQ(f.sim.SummaryResultItems[0], "Entered Milk");
}

// Only the notice's two lines are centred, and only while the notice shows.
TEST(SummaryPanel, OnlyTheNoticeIsCentred)
{
    RationFixture f;
    const SummaryPanelLines empty = FillSummaryResults(f.sim, *f.group, 0);
    const SummaryPanelLines fed = FillSummaryResults(f.sim, *f.group, 15);
    for (int line = 0; line < kSummaryLineCount; ++line) {
        EXPECT_EQ(LineCentred(empty, line), line == 3 || line == 4) << line;
        EXPECT_FALSE(LineCentred(fed, line)) << line;
    }
}

// A group with a ration that was never computed: zeros, and N/A where the
// model's arrays would be read.
TEST(SummaryPanel, ANeverComputedGroupFillsThePanel)
{
    RationFixture f;
    f.sim.DefaultSummaryResults = true;
    f.group->AnimalType = "Dry Cow";
    f.group->MilkProduction = 30;
    const SummaryPanelLines panel = FillSummaryResults(f.sim, *f.group, 15);
    EXPECT_EQ(panel.lines[0], "ME Balance :  N/A");
    EXPECT_EQ(panel.lines[1], "MP Balance :  N/A");
    // Methionine Balance has no array to read, so it shows a 0 instead of N/A.
    EXPECT_EQ(panel.lines[2], "Methionine Balance :  0 (g/d)");
    EXPECT_EQ(panel.lines[7], "Pred. DMI :  0.00 (kg/d)");
    EXPECT_FALSE(panel.noticeCentred);
}

} // namespace
} // namespace zorv::testing
