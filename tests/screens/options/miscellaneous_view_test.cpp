// The Options screen's Miscellaneous tab without a window: the check boxes
// and the model numbers, each from the settings and back.
#include "screens/options/miscellaneous_view.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Each test starts from the standard settings, so the expected shown values below rest on them.
class MiscellaneousView : public ::testing::Test {
  protected:
    MiscellaneousView() { SetStandardSettings(sim); }

    // Reads one box's tick. OptionTicks is indexed by OptionBoxIndex(box).
    bool tick(const OptionTicks& ticks, OptionBox box) const { return ticks[OptionBoxIndex(box)]; }

    Simulation sim;
};

// ----- The check boxes --------------------------------------------------------

TEST_F(MiscellaneousView, EveryBooleanBoxShowsAndStoresItsSetting)
{
    // Rows with a null setting have no bool member to set or read, and are skipped.
    for (const OptionBoxRow& row : OptionBoxes()) {
        if (row.setting == nullptr)
            continue;
        for (const bool value : {true, false}) {
            // A fresh Simulation for each value, so a setting changed in one round cannot leak
            // into the next.
            Simulation s;
            SetStandardSettings(s);
            s.NegRumBalAdj = true; // keeps the protein B3 box free
            s.*row.setting = value;
            OptionTicks ticks = ShownOptionTicks(s);
            EXPECT_EQ(tick(ticks, row.box), value) << row.name;
            // Flipping the tick before storing shows which rows write back: storedBack rows end at
            // !value, and the others still hold value.
            ticks[OptionBoxIndex(row.box)] = !value;
            StoreOptionTicks(ticks, s);
            // Stored, except the iterative optimizer's box, which only shows.
            EXPECT_EQ(s.*row.setting, row.storedBack ? !value : value) << row.name;
        }
    }
}

// Worked: -1 and 1 both show ticked, and storing the tick writes 1, so -1 comes back as 1. A value
// of 0 shows unticked and stays 0.
TEST_F(MiscellaneousView, TheDecimalCommaBoxShowsAnyNonZeroValueAndStoresOneOrNought)
{
    for (const std::int16_t value : {std::int16_t(-1), std::int16_t(1), std::int16_t(0)}) {
        sim.EuropeSettings = value;
        OptionTicks ticks = ShownOptionTicks(sim);
        EXPECT_EQ(tick(ticks, OptionBox::EuropeSettings), value != 0);
        StoreOptionTicks(ticks, sim);
        EXPECT_EQ(sim.EuropeSettings, value != 0 ? 1 : 0);
    }
}

// PrtB3Adjust depends on NegRumBalAdj both ways. With NegRumBalAdj false, the box shows unticked
// though the setting is true, and a tick stored anyway is cleared.
TEST_F(MiscellaneousView, TheProteinB3AdjustmentNeedsTheRuminalNitrogenAdjustment)
{
    sim.NegRumBalAdj = false;
    sim.PrtB3Adjust = true;
    OptionTicks ticks = ShownOptionTicks(sim);
    EXPECT_FALSE(tick(ticks, OptionBox::PrtB3Adjust));
    ticks[OptionBoxIndex(OptionBox::PrtB3Adjust)] = true; // however it got ticked
    StoreOptionTicks(ticks, sim);
    EXPECT_FALSE(sim.PrtB3Adjust);

    // With NegRumBalAdj true, the same setting shows and stores unchanged.
    sim.NegRumBalAdj = true;
    sim.PrtB3Adjust = true;
    ticks = ShownOptionTicks(sim);
    EXPECT_TRUE(tick(ticks, OptionBox::PrtB3Adjust));
    StoreOptionTicks(ticks, sim);
    EXPECT_TRUE(sim.PrtB3Adjust);
}

// Every box set against its reset value first: the reset then gives 13
// settings their values, and the others keep theirs.
TEST_F(MiscellaneousView, ResetGivesThirteenSettingsTheirDefaults)
{
    sim.ShowToolbarText = false;
    sim.RunCompOnChange = false;
    sim.ShowIterativeOptimizer = true;
    sim.NegRumBalAdj = false;
    sim.PrtB3Adjust = true;
    sim.AdjustPeptideDeg = false;
    for (bool Simulation::*flag : {&Simulation::IonoForAll, &Simulation::CopyLPMatrix, &Simulation::UseBeefNRC,
                                   &Simulation::UseTraxler, &Simulation::AdvancedUrinaryN, &Simulation::MicrobialAsh,
                                   &Simulation::UseCB2ForPB3, &Simulation::pHYldAdjFC, &Simulation::UseDetmann})
        sim.*flag = true;
    sim.EuropeSettings = 1;

    // The reset changes only ticks; nothing reaches the settings until StoreOptionTicks.
    const OptionTicks reset = ResetOptionTicks(ShownOptionTicks(sim));
    EXPECT_FALSE(tick(reset, OptionBox::ShowIterativeOptimizer)); // the hidden box is cleared ...
    StoreOptionTicks(reset, sim);
    EXPECT_TRUE(sim.ShowIterativeOptimizer); // ... but never stored
    EXPECT_TRUE(sim.ShowToolbarText);
    EXPECT_TRUE(sim.RunCompOnChange);
    EXPECT_TRUE(sim.NegRumBalAdj);
    EXPECT_FALSE(sim.PrtB3Adjust);
    EXPECT_TRUE(sim.AdjustPeptideDeg);
    for (bool Simulation::*flag : {&Simulation::IonoForAll, &Simulation::CopyLPMatrix, &Simulation::UseBeefNRC,
                                   &Simulation::UseTraxler, &Simulation::AdvancedUrinaryN, &Simulation::MicrobialAsh,
                                   &Simulation::UseCB2ForPB3, &Simulation::pHYldAdjFC})
        EXPECT_FALSE(sim.*flag);
    EXPECT_TRUE(sim.UseDetmann);      // not reset
    EXPECT_EQ(sim.EuropeSettings, 1); // not reset
    // Thirteen is the five named settings checked above plus the eight flags checked false.
    // ShowIterativeOptimizer is reset but not stored back, so it is not counted.
    int resetRows = 0;
    for (const OptionBoxRow& row : OptionBoxes())
        resetRows += row.reset && row.storedBack ? 1 : 0;
    EXPECT_EQ(resetRows, 13);
}

// ----- The model numbers ------------------------------------------------------

TEST_F(MiscellaneousView, ModelNumbersAreShownInTheirFormsAndReadBack)
{
    sim.YG_FC = 0.4f;
    sim.YG_NFC = 0.55f;
    sim.MPUtilMilkFactor = 0.65f;
    // The yields show two decimals (0.4 as "0.40"). The factor shows the float's shortest text, up
    // to seven significant digits.
    MiscellaneousNumbers numbers = ShownMiscellaneousNumbers(sim);
    EXPECT_EQ(numbers.yieldFC, "0.40");
    EXPECT_EQ(numbers.yieldNFC, "0.55");
    EXPECT_EQ(numbers.mpUtilMilkFactor, "0.65"); // the shortest text of the single 0.65
    sim.MPUtilMilkFactor = 0.123456789f;
    EXPECT_EQ(ShownMiscellaneousNumbers(sim).mpUtilMilkFactor, "0.1234568"); // seven significant digits

    struct Case {
        const char* yield;
        float storedYield;
        const char* factor;
        float storedFactor;
    };
    // Each case gives a typed yield, the stored yield, a typed factor and the stored factor. A
    // refused text leaves the value set just before, 0.4 or 0.65. "0.61" parses but is out of
    // range, while 0.45 and 0.30 are taken.
    const Case cases[] = {
        {"0.45", 0.45f, "0.7", 0.7f},
        {"0.30", 0.3f, "0.72 (default 0.65)", 0.72f}, // the leading number of the text
        {"0.61", 0.4f, "", 0.65f},                     // out of range, empty: kept
        {"abc", 0.4f, "x", 0.65f},
    };
    for (const Case& c : cases) {
        // Restored each round, so a kept value is always 0.4 and 0.65.
        sim.YG_FC = 0.4f;
        sim.MPUtilMilkFactor = 0.65f;
        numbers = ShownMiscellaneousNumbers(sim);
        numbers.yieldFC = c.yield;
        numbers.mpUtilMilkFactor = c.factor;
        StoreMiscellaneousNumbers(numbers, sim);
        EXPECT_FLOAT_EQ(sim.YG_FC, c.storedYield) << c.yield;
        EXPECT_FLOAT_EQ(sim.MPUtilMilkFactor, c.storedFactor) << c.factor;
    }
}

// The decimal comma changes only the yields: "0,40" is shown and "0,35" is read back, while the
// factor still uses the system's point.
TEST_F(MiscellaneousView, WithTheDecimalCommaTheYieldsShowAndReadACommaAndTheFactorTheSystemsPoint)
{
    sim.EuropeSettings = 1;
    sim.YG_FC = 0.4f;
    MiscellaneousNumbers numbers = ShownMiscellaneousNumbers(sim);
    EXPECT_EQ(numbers.yieldFC, "0,40");
    EXPECT_EQ(numbers.mpUtilMilkFactor, "0.65");
    numbers.yieldFC = "0,35";
    StoreMiscellaneousNumbers(numbers, sim);
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.35f);
    EXPECT_FLOAT_EQ(sim.MPUtilMilkFactor, 0.65f);
}

} // namespace
} // namespace zorv
