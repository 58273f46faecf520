// The Options screen's values without a window: the check boxes of the
// Miscellaneous tab, the report defaults (component masks on both levels,
// font sizes, zoom texts) and the model numbers, each from the settings and
// back.
#include "screens/options/option_boxes.h"
#include "screens/options/option_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv {
namespace {

// Each test starts from the standard settings; the shown header text "Medium Date (01-Jan-99)"
// comes from them.
class OptionValues : public ::testing::Test {
  protected:
    OptionValues() { SetStandardSettings(sim); }

    // Collects the names of the ticked items in list order. ticked must be at least as long as
    // items.
    static std::vector<std::string> Ticked(const ComponentList& list)
    {
        std::vector<std::string> ticked;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            if (list.ticked[i])
                ticked.push_back(list.items[i]);
        }
        return ticked;
    }

    bool tick(const OptionTicks& ticks, OptionBox box) const { return ticks[OptionBoxIndex(box)]; }

    Simulation sim;
};

// ----- The component lists ------------------------------------------------

struct MaskCase {
    // True picks level 1's 15 items, false picks level 2's 24.
    bool levelOne;
    // Bit i ticks item i.
    std::int32_t mask;
    std::vector<std::string> ticked;
    std::int32_t stored; // leaving the screen unchanged
};

// Worked: 5 is bits 0 and 2, so items 0 and 2 are ticked on both levels. 16 is bit 4, which names
// a different report on each level.
TEST_F(OptionValues, GroupMaskTicksItemIExactlyWhenBitIIsSet)
{
    const MaskCase cases[] = {
        {true, 5, {"One Page Summary", "Min/Vit Feed Report"}, 5},
        {false, 5, {"One Page Summary", "Min/Vit Feed Report"}, 5},
        {true, 16, {"Diet Summary"}, 16},
        {false, 16, {"Diet Evaluation"}, 16},
        {true, 0, {}, 0},
        // Level 1 has 15 items: bits 15 and 20 name none and are dropped.
        {true, (1 << 20) | (1 << 15) | 1, {"One Page Summary"}, 1},
        // Level 2's last item is bit 23.
        {false, (1 << 23) | (1 << 24), {"Biological Values"}, 1 << 23},
    };
    for (const MaskCase& c : cases) {
        sim.LevelOne = c.levelOne;
        sim.GroupReportComponents = c.mask;
        const ReportDefaultValues values = ShownReportDefaults(sim);
        EXPECT_EQ(values.groupComponents.items.size(), c.levelOne ? 15u : 24u);
        EXPECT_EQ(Ticked(values.groupComponents), c.ticked) << c.mask;
        // Storing the untouched lists rebuilds the mask from the ticks, which is how bits beyond
        // the list are lost.
        StoreReportDefaults(values, sim);
        EXPECT_EQ(sim.GroupReportComponents, c.stored) << c.mask;
    }
}

TEST_F(OptionValues, AllOrNoneTickedStoreTheFullMaskOrNought)
{
    sim.LevelOne = false;
    ReportDefaultValues values = ShownReportDefaults(sim);
    // All 24 of level 2's items ticked set bits 0 to 23.
    values.groupComponents.ticked.assign(24, true);
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.GroupReportComponents, (1 << 24) - 1); // 16 777 215
    values.groupComponents.ticked.assign(24, false);
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.GroupReportComponents, 0);
}

TEST_F(OptionValues, HerdListIsTheReportsScreensFiveAndBitsBeyondAreDropped)
{
    // Bit 5 lies past the five names, so nothing shows ticked and storing writes 0.
    sim.HerdReportComponents = 32; // bit 5: beyond the five items
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.herdComponents.items,
              (std::vector<std::string>{"Inputs Summary", "Whole Herd Analysis", "Feed Requirements",
                                        "Group Excretion Analysis", "Simulation Comments"}));
    EXPECT_TRUE(Ticked(values.herdComponents).empty());
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.HerdReportComponents, 0);

    // 2 | 16 is bits 1 and 4, the second and fifth names.
    sim.HerdReportComponents = 2 | 16;
    values = ShownReportDefaults(sim);
    EXPECT_EQ(Ticked(values.herdComponents), (std::vector<std::string>{"Whole Herd Analysis", "Simulation Comments"}));
}

// ----- Fonts, zoom, header and footer ---------------------------------------

TEST_F(OptionValues, FontSizesAreTheEvenSizesFromEightToSeventyTwo)
{
    const auto sizes = FontSizeTexts();
    ASSERT_EQ(sizes.size(), 33u); // (72 - 8) / 2 + 1
    EXPECT_EQ(sizes.front(), "8");
    EXPECT_EQ(sizes[1], "10");
    EXPECT_EQ(sizes.back(), "72");
}

// The size is rounded to a whole number and looked up among the texts. A match is stored as that
// whole number (10.4 as 10, 7.6 as 8). No match shows nothing and keeps the size.
TEST_F(OptionValues, AFontSizeSelectsItsNearestWholeEntryOrNone)
{
    struct Case {
        float size;
        const char* choice;
        float stored;
    };
    const Case cases[] = {
        {10.4f, "10", 10}, // 10.4 to the nearest whole number is 10
        {12, "12", 12},
        {9, "", 9},        // "9" is not offered: nothing selected, the size kept
        {73, "", 73},
        {7.6f, "8", 8},
    };
    // Header and body follow the same rule, so one size checks both.
    for (const Case& c : cases) {
        sim.HeaderFontSize = c.size;
        sim.BodyFontSize = c.size;
        ReportDefaultValues values = ShownReportDefaults(sim);
        EXPECT_EQ(values.headerFontSize, c.choice) << c.size;
        EXPECT_EQ(values.bodyFontSize, c.choice) << c.size;
        StoreReportDefaults(values, sim);
        EXPECT_FLOAT_EQ(sim.HeaderFontSize, c.stored) << c.size;
        EXPECT_FLOAT_EQ(sim.BodyFontSize, c.stored) << c.size;
    }
}

// Names are passed on as they stand, an empty one included.
TEST_F(OptionValues, AFontNameIsShownAndStoredAsItStands)
{
    sim.HeaderFont = "Times New Roman";
    sim.BodyFont = "";
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.headerFont, "Times New Roman");
    values.bodyFont = "Liberation Sans";
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.HeaderFont, "Times New Roman");
    EXPECT_EQ(sim.BodyFont, "Liberation Sans");
}

// A zoom is a whole number, with surrounding blanks allowed and at most one trailing "%". 10 and
// 400 are taken, while 5 and 401 are not. Text that cannot be read, such as "12.5%" or
// "99999999%", gives no zoom.
TEST_F(OptionValues, ZoomTextsGiveAUsablePercentageOrKeepTheOldOne)
{
    EXPECT_EQ(ZoomText(100, sim.numberStyle()), "100%");
    struct Case {
        const char* text;
        std::optional<std::int16_t> zoom;
    };
    const Case cases[] = {
        {"120%", 120}, {"120", 120}, // without its "%" a zoom keeps every digit
        {" 150% ", 150}, {"25%", 25}, {"400%", 400}, {"10", 10},
        {"%", std::nullopt}, {"", std::nullopt}, {"abc%", std::nullopt}, {"12.5%", std::nullopt},
        {"0%", std::nullopt}, {"-50%", std::nullopt}, {"5%", std::nullopt}, {"401%", std::nullopt},
        {"100%%", std::nullopt}, {"99999999%", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomFromText(c.text, sim.numberStyle()), c.zoom) << c.text;
        // Set to 75 each round, so a refused text shows as keeping 75.
        sim.DefaultZoom = 75;
        ReportDefaultValues values = ShownReportDefaults(sim);
        values.zoom = c.text;
        StoreReportDefaults(values, sim);
        EXPECT_EQ(sim.DefaultZoom, c.zoom.value_or(75)) << c.text;
    }
}

TEST_F(OptionValues, ZoomModeSelectsItsEntryAndAnUnknownModeNone)
{
    // Modes 0 to 5 each select the entry of the same index.
    for (std::int16_t mode = 0; mode < 6; ++mode) {
        sim.DefaultZoomMode = mode;
        EXPECT_EQ(ShownReportDefaults(sim).zoomMode, mode);
    }
    // 7 is no entry, so -1 selects none, and storing that keeps 7.
    sim.DefaultZoomMode = 7;
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.zoomMode, -1);
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.DefaultZoomMode, 7); // nothing chosen: kept
    values.zoomMode = 4;
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.DefaultZoomMode, 4);
}

// The screen's slots sit one below the settings': header[2] lands in HeaderItems[3], the left
// footer in FooterItems[1] and the right footer in FooterItems[3].
TEST_F(OptionValues, HeaderAndFooterItemsGoBackAsTypedWithTheDisclaimerInTheCentre)
{
    sim.FooterItems[2] = "Page Number";
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.headerFooter.header[0], "Medium Date (01-Jan-99)");
    values.headerFooter.header[2] = "Spring rations";
    values.headerFooter.leftFooter = "";
    values.headerFooter.rightFooter = "Short Date (1/1/99)";
    values.showReportOptions = false;
    // Storing puts "Disclaimer" into FooterItems[2] whatever it held before, here "Page Number".
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.HeaderItems[3], "Spring rations");
    EXPECT_EQ(sim.FooterItems[1], "");
    EXPECT_EQ(sim.FooterItems[2], "Disclaimer");
    EXPECT_EQ(sim.FooterItems[3], "Short Date (1/1/99)");
    EXPECT_FALSE(sim.ShowReportOptions);
}

// ----- The check boxes --------------------------------------------------------

TEST_F(OptionValues, EveryBooleanBoxShowsAndStoresItsSetting)
{
    // Only rows with a bool member are tried; null rows are skipped.
    for (const OptionBoxRow& row : OptionBoxes()) {
        if (row.setting == nullptr)
            continue;
        for (const bool value : {true, false}) {
            // A new Simulation for each value keeps the rounds apart.
            Simulation s;
            SetStandardSettings(s);
            s.NegRumBalAdj = true; // keeps the protein B3 box free
            s.*row.setting = value;
            OptionTicks ticks = ShownOptionTicks(s);
            EXPECT_EQ(tick(ticks, row.box), value) << row.name;
            // The tick is flipped before storing, so a row that writes back ends at !value and one
            // that only shows stays at value.
            ticks[OptionBoxIndex(row.box)] = !value;
            StoreOptionTicks(ticks, s);
            // Stored, except the iterative optimizer's box, which only shows.
            EXPECT_EQ(s.*row.setting, row.storedBack ? !value : value) << row.name;
        }
    }
}

TEST_F(OptionValues, TheDecimalCommaBoxShowsAnyNonZeroValueAndStoresOneOrNought)
{
    // Any nonzero value, -1 included, shows ticked and is stored as 1; 0 shows unticked and stays
    // 0.
    for (const std::int16_t value : {std::int16_t(-1), std::int16_t(1), std::int16_t(0)}) {
        sim.EuropeSettings = value;
        OptionTicks ticks = ShownOptionTicks(sim);
        EXPECT_EQ(tick(ticks, OptionBox::EuropeSettings), value != 0);
        StoreOptionTicks(ticks, sim);
        EXPECT_EQ(sim.EuropeSettings, value != 0 ? 1 : 0);
    }
}

// A true PrtB3Adjust is hidden and then cleared on storing while NegRumBalAdj is false, even when
// its box is ticked.
TEST_F(OptionValues, TheProteinB3AdjustmentNeedsTheRuminalNitrogenAdjustment)
{
    sim.NegRumBalAdj = false;
    sim.PrtB3Adjust = true;
    OptionTicks ticks = ShownOptionTicks(sim);
    EXPECT_FALSE(tick(ticks, OptionBox::PrtB3Adjust));
    ticks[OptionBoxIndex(OptionBox::PrtB3Adjust)] = true; // however it got ticked
    StoreOptionTicks(ticks, sim);
    EXPECT_FALSE(sim.PrtB3Adjust);

    // With NegRumBalAdj true, the setting shows ticked and stores back true.
    sim.NegRumBalAdj = true;
    sim.PrtB3Adjust = true;
    ticks = ShownOptionTicks(sim);
    EXPECT_TRUE(tick(ticks, OptionBox::PrtB3Adjust));
    StoreOptionTicks(ticks, sim);
    EXPECT_TRUE(sim.PrtB3Adjust);
}

// Every box set against its reset value first: the reset then gives 13
// settings their values, and the others keep theirs.
TEST_F(OptionValues, ResetGivesThirteenSettingsTheirDefaults)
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

    // ResetOptionTicks maps ticks to ticks; the settings change only through the StoreOptionTicks
    // that follows.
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
    // 13 rows are both reset and stored back: the five settings named above plus the eight flags
    // expected false.
    int resetRows = 0;
    for (const OptionBoxRow& row : OptionBoxes())
        resetRows += row.reset && row.storedBack ? 1 : 0;
    EXPECT_EQ(resetRows, 13);
}

// ----- The model numbers ------------------------------------------------------

TEST_F(OptionValues, ModelNumbersAreShownInTheirFormsAndReadBack)
{
    sim.YG_FC = 0.4f;
    sim.YG_NFC = 0.55f;
    sim.MPUtilMilkFactor = 0.65f;
    // Two decimals for the yields ("0.40"); the shortest text of at most seven significant digits
    // for the factor.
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
    // A text that is out of range ("0.61"), empty or unreadable leaves the value set just before
    // each case. For the factor, only the leading number of the text is read.
    const Case cases[] = {
        {"0.45", 0.45f, "0.7", 0.7f},
        {"0.30", 0.3f, "0.72 (default 0.65)", 0.72f}, // the leading number of the text
        {"0.61", 0.4f, "", 0.65f},                     // out of range, empty: kept
        {"abc", 0.4f, "x", 0.65f},
    };
    for (const Case& c : cases) {
        // Set again each round, so "kept" always means 0.4 and 0.65.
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

TEST_F(OptionValues, WithTheDecimalCommaTheYieldsShowAndReadACommaAndTheFactorTheSystemsPoint)
{
    // With EuropeSettings 1, the yields use a comma both ways, while the factor keeps the system's
    // point.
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
