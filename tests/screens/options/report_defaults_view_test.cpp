// The Options screen's Reports tab without a window: the report defaults
// (component masks on both levels, font sizes, zoom texts, header and
// footer items), each from the settings and back.
#include "screens/options/report_defaults_view.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Each test fills sim with the standard settings, then goes from sim to values through
// ShownReportDefaults and back through StoreReportDefaults, with no widgets involved.
class ReportDefaultsView : public ::testing::Test {
  protected:
    ReportDefaultsView() { SetStandardSettings(sim); }

    // items and ticked are parallel vectors, read index by index.
    static std::vector<std::string> Ticked(const ComponentList& list)
    {
        std::vector<std::string> ticked;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            if (list.ticked[i])
                ticked.push_back(list.items[i]);
        }
        return ticked;
    }

    Simulation sim;
};

// ----- The component lists ------------------------------------------------

struct MaskCase {
    bool levelOne;
    // The group mask as stored in the settings; bit i ticks item i.
    std::int32_t mask;
    // The item names expected to be ticked, in list order.
    std::vector<std::string> ticked;
    std::int32_t stored; // leaving the screen unchanged
};

TEST_F(ReportDefaultsView, GroupMaskTicksItemIExactlyWhenBitIIsSet)
{
    // 5 ticks the same two items on both levels, while 16, bit 4, names a different item on each
    // level.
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
        // Storing the values unchanged rebuilds the mask from the ticks alone. For example, (1 <<
        // 20) | (1 << 15) | 1 = 1 081 345 becomes 1.
        StoreReportDefaults(values, sim);
        EXPECT_EQ(sim.GroupReportComponents, c.stored) << c.mask;
    }
}

TEST_F(ReportDefaultsView, AllOrNoneTickedStoreTheFullMaskOrNought)
{
    sim.LevelOne = false;
    ReportDefaultValues values = ShownReportDefaults(sim);
    // Exactly the 24 items of Level 2; the mask then has bits 0 to 23 set.
    values.groupComponents.ticked.assign(24, true);
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.GroupReportComponents, (1 << 24) - 1); // 16 777 215
    values.groupComponents.ticked.assign(24, false);
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.GroupReportComponents, 0);
}

TEST_F(ReportDefaultsView, HerdListIsTheReportsScreensFiveAndBitsBeyondAreDropped)
{
    // Nothing is ticked, so storing the values writes 0 in place of 32.
    sim.HerdReportComponents = 32; // bit 5: beyond the five items
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.herdComponents.items,
              (std::vector<std::string>{"Inputs Summary", "Whole Herd Analysis", "Feed Requirements",
                                        "Group Excretion Analysis", "Simulation Comments"}));
    EXPECT_TRUE(Ticked(values.herdComponents).empty());
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.HerdReportComponents, 0);

    // 2 | 16 sets bits 1 and 4, the second and fifth of the five items.
    sim.HerdReportComponents = 2 | 16;
    values = ShownReportDefaults(sim);
    EXPECT_EQ(Ticked(values.herdComponents), (std::vector<std::string>{"Whole Herd Analysis", "Simulation Comments"}));
}

// ----- Fonts, zoom, header and footer ---------------------------------------

TEST_F(ReportDefaultsView, FontSizesAreTheEvenSizesFromEightToSeventyTwo)
{
    const auto sizes = FontSizeTexts();
    ASSERT_EQ(sizes.size(), 33u); // (72 - 8) / 2 + 1
    EXPECT_EQ(sizes.front(), "8");
    EXPECT_EQ(sizes[1], "10");
    EXPECT_EQ(sizes.back(), "72");
}

// The size is rounded to a whole number and looked up among the offered texts. Storing the chosen
// entry replaces the old size: 10.4 becomes 10 and 7.6 becomes 8. Without an entry, as for 9 or
// 73, the old size is kept.
TEST_F(ReportDefaultsView, AFontSizeSelectsItsNearestWholeEntryOrNone)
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

TEST_F(ReportDefaultsView, AFontNameIsShownAndStoredAsItStands)
{
    sim.HeaderFont = "Times New Roman";
    // An empty name is replaced by whatever text the values hold when stored.
    sim.BodyFont = "";
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.headerFont, "Times New Roman");
    values.bodyFont = "Liberation Sans";
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.HeaderFont, "Times New Roman");
    EXPECT_EQ(sim.BodyFont, "Liberation Sans");
}

TEST_F(ReportDefaultsView, ZoomTextsGiveAUsablePercentageOrKeepTheOldOne)
{
    EXPECT_EQ(ZoomText(100, sim.numberStyle()), "100%");
    struct Case {
        const char* text;
        std::optional<std::int16_t> zoom;
    };
    // Surrounding spaces and a missing percent sign are accepted. The cases accept 10 and 400 and
    // refuse 5 and 401, fractions, signs, doubled percent signs and numbers too large.
    const Case cases[] = {
        {"120%", 120}, {"120", 120}, // without its "%" a zoom keeps every digit
        {" 150% ", 150}, {"25%", 25}, {"400%", 400}, {"10", 10},
        {"%", std::nullopt}, {"", std::nullopt}, {"abc%", std::nullopt}, {"12.5%", std::nullopt},
        {"0%", std::nullopt}, {"-50%", std::nullopt}, {"5%", std::nullopt}, {"401%", std::nullopt},
        {"100%%", std::nullopt}, {"99999999%", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomFromText(c.text, sim.numberStyle()), c.zoom) << c.text;
        // Reset for every case, so a refused text can be seen to keep 75.
        sim.DefaultZoom = 75;
        ReportDefaultValues values = ShownReportDefaults(sim);
        values.zoom = c.text;
        StoreReportDefaults(values, sim);
        // value_or(75) expresses the rule that a refused text leaves the old zoom.
        EXPECT_EQ(sim.DefaultZoom, c.zoom.value_or(75)) << c.text;
    }
}

TEST_F(ReportDefaultsView, ZoomModeSelectsItsEntryAndAnUnknownModeNone)
{
    // Modes 0 to 5 are shown as the same index.
    for (std::int16_t mode = 0; mode < 6; ++mode) {
        sim.DefaultZoomMode = mode;
        EXPECT_EQ(ShownReportDefaults(sim).zoomMode, mode);
    }
    // 7 has no entry: the index is -1, and storing the values keeps 7.
    sim.DefaultZoomMode = 7;
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.zoomMode, -1);
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.DefaultZoomMode, 7); // nothing chosen: kept
    values.zoomMode = 4;
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.DefaultZoomMode, 4);
}

TEST_F(ReportDefaultsView, HeaderAndFooterItemsGoBackAsTypedWithTheDisclaimerInTheCentre)
{
    // Set so that it can be seen to be overwritten: the centre footer is always stored as
    // "Disclaimer".
    sim.FooterItems[2] = "Page Number";
    ReportDefaultValues values = ShownReportDefaults(sim);
    EXPECT_EQ(values.headerFooter.header[0], "Medium Date (01-Jan-99)");
    // header[2] maps to HeaderItems[3], leftFooter to FooterItems[1] and rightFooter to
    // FooterItems[3].
    values.headerFooter.header[2] = "Spring rations";
    values.headerFooter.leftFooter = "";
    values.headerFooter.rightFooter = "Short Date (1/1/99)";
    values.showReportOptions = false;
    StoreReportDefaults(values, sim);
    EXPECT_EQ(sim.HeaderItems[3], "Spring rations");
    EXPECT_EQ(sim.FooterItems[1], "");
    EXPECT_EQ(sim.FooterItems[2], "Disclaimer");
    EXPECT_EQ(sim.FooterItems[3], "Short Date (1/1/99)");
    EXPECT_FALSE(sim.ShowReportOptions);
}

} // namespace
} // namespace zorv
