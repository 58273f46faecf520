// The Mix Feeds screen's grids without their widgets: the quantities grid
// filled from a mix in either unit system, an amount typed on either basis,
// what the grid stores into the mix and the rations, the validity test, the
// highlighted cells, the column fitting, and the averages row's texts.
#include "screens/feeds/mix_averages_view.h"
#include "screens/feeds/mix_names_view.h"
#include "screens/feeds/mix_quantities_view.h"
#include "screens/feeds/mix_feeds_layout_view.h"

#include "core/entry_messages.h"
#include "core/mix_edits.h"
#include "screens/feeds/mix_feeds_texts_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zorv {
namespace {

using Row = std::array<std::string, kMixQtyColumns>;

struct MixFeed {
    const char* name;
    float dm;
    float share;
};

// A simulation with the mix "TMR" of the feeds given and MixTotal; "Cows"
// feed `cows` kg of the mix's feeds, "Dry cows" none.
struct MixCase {
    Simulation sim;
    MixPtr mix;

    MixCase(float total, const std::vector<MixFeed>& feeds, const std::vector<float>& cows)
    {
        mix = AddNewMix(sim, "TMR");
        mix->MixTotal = total;
        for (const MixFeed& f : feeds) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = f.name;
            feed->MixFeed = true;
            feed->MixName = "TMR";
            feed->DM = f.dm;
            feed->MixPercent = f.share;
            mix->MixFeeds.add(f.name, feed);
            sim.FeedsCollection.add(f.name, feed);
        }
        mix->NumMixFds = static_cast<std::int16_t>(feeds.size());
        for (const char* name : {"Cows", "Dry cows"}) {
            auto group = std::make_shared<AnimalGroupClass>();
            group->Name = name;
            for (std::size_t k = 0; k < feeds.size(); ++k)
                group->QtyFed.add(feeds[k].name, name == std::string("Cows") ? cows[k] : 0.0f);
            sim.AnimalGroupsCollection.add(name, group);
        }
    }
    MixQuantitiesSheet fill(bool metric = true, bool decimalComma = false) const
    {
        return MixQuantitiesSheet::Fill(*mix, {metric, NumberStyle{RegionalSettings{}, decimalComma}});
    }
    void store(const MixQuantitiesSheet& sheet) { StoreMixQuantities(sim, *mix, sheet.quantities()); }
    float fed(const char* group, const char* feed) const { return sim.AnimalGroupsCollection.at(group)->QtyFed.at(feed); }
    const FeedClass& feed(const char* name) const { return *sim.FeedsCollection.at(name); }
};

Row RowOf(const MixQuantitiesSheet& sheet, int row)
{
    Row out;
    for (int col = 0; col < kMixQtyColumns; ++col)
        out[col] = sheet.text(row, col);
    return out;
}

// Hay at 50 % DM and grain at 100 % DM, 0.4 and 0.6 of 10 kg DM. As fed:
// 4 / 0.5 = 8 kg and 6 / 1 = 6 kg, 14 kg in all; shares 8 / 14 = 57.1429 %
// and 6 / 14 = 42.8571 %. In pounds (x 2.20462): 4 -> 8.8185, 8 -> 17.6370,
// 6 -> 13.2277, 10 -> 22.0462, 14 -> 30.8647.
const std::vector<MixFeed> kHayAndGrain = {{"Hay (M)", 50, 0.4f}, {"Grain (M)", 100, 0.6f}};

TEST(MixQuantities, FilledFromTheMixInEitherUnitSystem)
{
    const MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
    const struct {
        bool metric;
        Row heading, hay, grain, totals;
    } cases[] = {
        {true,
         {"Feed Name", "kg (DM)", "kg (AF)", "% (DM)", "% (AF)"},
         {"Hay", "4.0000", "8.0000", "40.0000%", "57.1429%"},
         {"Grain", "6.0000", "6.0000", "60.0000%", "42.8571%"},
         {"Totals", "10.0000", "14.0000", "100.0000%", "100.0000%"}},
        {false,
         {"Feed Name", "lb (DM)", "lb (AF)", "% (DM)", "% (AF)"},
         {"Hay", "8.8185", "17.6370", "40.0000%", "57.1429%"},
         {"Grain", "13.2277", "13.2277", "60.0000%", "42.8571%"},
         {"Totals", "22.0462", "30.8647", "100.0000%", "100.0000%"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.metric ? "metric" : "English");
        const MixQuantitiesSheet sheet = c.fill(expected.metric);
        ASSERT_EQ(sheet.rows(), 6);
        EXPECT_EQ(RowOf(sheet, 0), expected.heading);
        EXPECT_EQ(RowOf(sheet, 1), Row{});
        EXPECT_EQ(RowOf(sheet, 2), expected.hay);
        EXPECT_EQ(RowOf(sheet, 3), expected.grain);
        EXPECT_EQ(RowOf(sheet, 4), Row{});
        EXPECT_EQ(RowOf(sheet, 5), expected.totals);
        EXPECT_EQ(sheet.feedName(2), "Hay (M)");
        EXPECT_TRUE(sheet.sharesMakeWholeMix());
    }
    // The decimal-comma option.
    EXPECT_EQ(RowOf(c.fill(true, true), 2), (Row{"Hay", "4,0000", "8,0000", "40,0000%", "57,1429%"}));
}

TEST(MixQuantities, EnglishUnitsStoreTheTotalBackInKilograms)
{
    MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
    c.store(c.fill(false));
    // (8.8185 + 13.2277) x 0.4535929 = 9.99999 kg.
    EXPECT_NEAR(c.mix->MixTotal, 10.0f, 2e-5f);
    EXPECT_FLOAT_EQ(c.feed("Hay (M)").MixPercent, 0.4f);
    EXPECT_FLOAT_EQ(c.feed("Hay (M)").MixAFPercent, 0.571429f);
    EXPECT_FLOAT_EQ(c.fed("Cows", "Hay (M)"), 2.4f);
    EXPECT_FLOAT_EQ(c.fed("Cows", "Grain (M)"), 3.6f);
}

// Typing 6 kg DM of hay, or the same hay as 12 kg as fed: hay 6 and 12,
// grain 6 and 6; Totals 12 and 18; shares 50 % and 50 % of the dry matter,
// 12 / 18 = 66.6667 % and 33.3333 % as fed. MixTotal 12, the Cows' 6 kg of
// the mix split 3 and 3, the dry cows keep 0. In English units the same
// amounts typed in pounds give the same shares, MixTotal 12 x 0.4535929.
TEST(MixQuantities, AnAmountTypedOnEitherBasis)
{
    const struct {
        bool metric;
        int col;
        const char* typed;
        Row hay, grain, totals;
        float mixTotal;
    } cases[] = {
        {true, kMixDryMatterColumn, "6", {"Hay", "6.0000", "12.0000", "50.0000%", "66.6667%"},
         {"Grain", "6.0000", "6.0000", "50.0000%", "33.3333%"}, {"Totals", "12.0000", "18.0000", "100.0000%", "100.0000%"}, 12},
        {true, kMixAsFedColumn, "12", {"Hay", "6.0000", "12.0000", "50.0000%", "66.6667%"},
         {"Grain", "6.0000", "6.0000", "50.0000%", "33.3333%"}, {"Totals", "12.0000", "18.0000", "100.0000%", "100.0000%"}, 12},
        {false, kMixDryMatterColumn, "13.2277", {"Hay", "13.2277", "26.4554", "50.0000%", "66.6667%"},
         {"Grain", "13.2277", "13.2277", "50.0000%", "33.3333%"}, {"Totals", "26.4554", "39.6831", "100.0000%", "100.0000%"},
         26.4554f * 0.4535929f},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(std::string(e.metric ? "metric, column " : "English, column ") + std::to_string(e.col));
        MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
        MixQuantitiesSheet sheet = c.fill(e.metric);
        ASSERT_TRUE(sheet.mayEdit(2, e.col));
        EXPECT_EQ(sheet.validateEdit(e.typed), std::nullopt);
        sheet.setText(2, e.col, e.typed);
        sheet.afterEdit(2, e.col);
        EXPECT_EQ(RowOf(sheet, 2), e.hay);
        EXPECT_EQ(RowOf(sheet, 3), e.grain);
        EXPECT_EQ(RowOf(sheet, 5), e.totals);
        EXPECT_TRUE(sheet.sharesMakeWholeMix());
        c.store(sheet);
        EXPECT_NEAR(c.mix->MixTotal, e.mixTotal, 1e-4f);
        EXPECT_EQ(c.feed("Hay (M)").MixPercent, 0.5f);
        EXPECT_EQ(c.feed("Grain (M)").MixPercent, 0.5f);
        EXPECT_FLOAT_EQ(c.feed("Hay (M)").MixAFPercent, 0.666667f);
        EXPECT_FLOAT_EQ(c.feed("Grain (M)").MixAFPercent, 0.333333f);
        EXPECT_EQ(c.fed("Cows", "Hay (M)"), 3.0f);
        EXPECT_EQ(c.fed("Cows", "Grain (M)"), 3.0f);
        EXPECT_EQ(c.fed("Dry cows", "Hay (M)"), 0.0f);
        EXPECT_EQ(c.fed("Dry cows", "Grain (M)"), 0.0f);
    }
}

// Water without dry matter (20 % of 5 kg DM) and grain at 100 % DM (80 %):
// water shows 1 kg DM and 0 as fed, grain 4 and 4; the as-fed shares are 0
// and 100 %. Typing 3 kg of water as fed: its dry matter is 0 / 100 x 3 = 0,
// the dry-matter shares 0 and 100 %, as fed 3 / 7 = 42.8571 % and 57.1429 %.
// Typing 2 kg of its dry matter instead: as fed 0, shares 2 / 6 = 33.3333 %
// and 66.6667 %, as fed 0 and 100 %.
TEST(MixQuantities, AFeedWithoutDryMatter)
{
    MixCase c(5, {{"Water (M)", 0, 0.2f}, {"Grain (M)", 100, 0.8f}}, {1, 4});
    MixQuantitiesSheet sheet = c.fill();
    EXPECT_EQ(RowOf(sheet, 2), (Row{"Water", "1.0000", "0.0000", "20.0000%", "0.0000%"}));
    EXPECT_EQ(RowOf(sheet, 3), (Row{"Grain", "4.0000", "4.0000", "80.0000%", "100.0000%"}));
    EXPECT_EQ(RowOf(sheet, 5), (Row{"Totals", "5.0000", "4.0000", "100.0000%", "100.0000%"}));

    MixQuantitiesSheet asFed = sheet;
    asFed.setText(2, kMixAsFedColumn, "3");
    asFed.afterEdit(2, kMixAsFedColumn);
    EXPECT_EQ(RowOf(asFed, 2), (Row{"Water", "0.0000", "3.0000", "0.0000%", "42.8571%"}));
    EXPECT_EQ(RowOf(asFed, 3), (Row{"Grain", "4.0000", "4.0000", "100.0000%", "57.1429%"}));
    EXPECT_EQ(RowOf(asFed, 5), (Row{"Totals", "4.0000", "7.0000", "100.0000%", "100.0000%"}));

    sheet.setText(2, kMixDryMatterColumn, "2");
    sheet.afterEdit(2, kMixDryMatterColumn);
    EXPECT_EQ(RowOf(sheet, 2), (Row{"Water", "2.0000", "0.0000", "33.3333%", "0.0000%"}));
    EXPECT_EQ(RowOf(sheet, 3), (Row{"Grain", "4.0000", "4.0000", "66.6667%", "100.0000%"}));
    c.store(sheet);
    // 5 kg fed: 0.333333 x 5 = 1.66667 and 0.666667 x 5 = 3.33333.
    EXPECT_FLOAT_EQ(c.fed("Cows", "Water (M)"), 1.666665f);
    EXPECT_FLOAT_EQ(c.fed("Cows", "Grain (M)"), 3.333335f);
}

// Every amount typed as 0: Totals "0.0000", every share "0.0000%", the mix
// invalid, and the rations keep the 6 kg of the mix they fed. Typed again,
// the 6 kg are split by the new shares.
TEST(MixQuantities, EveryAmountSetTo0AndThenEnteredAgain)
{
    MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
    MixQuantitiesSheet sheet = c.fill();
    auto type = [&](int row, const char* text) {
        sheet.setText(row, kMixDryMatterColumn, text);
        sheet.afterEdit(row, kMixDryMatterColumn);
        c.store(sheet);
    };
    type(2, "0");
    // Hay 0 %, grain 100 %: a whole mix, so the 6 kg go to the grain.
    EXPECT_EQ(c.fed("Cows", "Hay (M)"), 0.0f);
    EXPECT_EQ(c.fed("Cows", "Grain (M)"), 6.0f);
    type(3, "0");
    EXPECT_EQ(RowOf(sheet, 2), (Row{"Hay", "0.0000", "0.0000", "0.0000%", "0.0000%"}));
    EXPECT_EQ(RowOf(sheet, 3), (Row{"Grain", "0.0000", "0.0000", "0.0000%", "0.0000%"}));
    EXPECT_EQ(RowOf(sheet, 5), (Row{"Totals", "0.0000", "0.0000", "0.0000%", "0.0000%"}));
    EXPECT_FALSE(sheet.sharesMakeWholeMix());
    EXPECT_EQ(c.mix->MixTotal, 0.0f);
    EXPECT_EQ(c.feed("Grain (M)").MixPercent, 0.0f);
    EXPECT_EQ(c.fed("Cows", "Hay (M)"), 0.0f);
    EXPECT_EQ(c.fed("Cows", "Grain (M)"), 6.0f) << "kept while the shares make no whole mix";

    type(2, "4");
    type(3, "6");
    EXPECT_TRUE(sheet.sharesMakeWholeMix());
    EXPECT_EQ(c.mix->MixTotal, 10.0f);
    EXPECT_FLOAT_EQ(c.fed("Cows", "Hay (M)"), 2.4f);
    EXPECT_FLOAT_EQ(c.fed("Cows", "Grain (M)"), 3.6f);
    EXPECT_EQ(c.fed("Dry cows", "Grain (M)"), 0.0f);
}

// One feed whose shares are given as they might be loaded: a dry-matter
// total of exactly 99.99 or 100.01 is no whole mix, one a hair inside is.
TEST(MixQuantities, ShareTotalsAtTheValidityBounds)
{
    const struct {
        const char* dryMatter;
        const char* asFed;
        bool valid;
    } cases[] = {
        {"100.0000%", "100.0000%", true},  {"99.9900%", "100.0000%", false}, {"100.0100%", "100.0000%", false},
        {"99.9901%", "100.0000%", true},   {"100.0099%", "100.0000%", true}, {"100.0000%", "99.9900%", false},
        {"100.0000%", "100.0100%", false}, {"100.0000%", "99.9901%", true},
    };
    const MixCase c(10, {{"Hay (M)", 50, 1}}, {1});
    for (const auto& e : cases) {
        MixQuantitiesSheet sheet = c.fill();
        sheet.setText(2, kMixDryMatterShareColumn, e.dryMatter);
        sheet.setText(2, kMixAsFedShareColumn, e.asFed);
        EXPECT_EQ(sheet.sharesMakeWholeMix(), e.valid) << e.dryMatter << " " << e.asFed;
    }
    EXPECT_FALSE(MixQuantitiesSheet().sharesMakeWholeMix()) << "no grid shown";
    const MixCase empty(0, {}, {});
    EXPECT_FALSE(empty.fill().shown());
    EXPECT_FALSE(empty.fill().sharesMakeWholeMix());
}

TEST(MixQuantities, WhatTakesTypingAndWhatIsRefused)
{
    const MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
    const MixQuantitiesSheet sheet = c.fill();
    for (int row = 0; row < sheet.rows(); ++row)
        for (int col = 0; col < kMixQtyColumns; ++col)
            EXPECT_EQ(sheet.mayEdit(row, col), (row == 2 || row == 3) && (col == 1 || col == 2)) << row << "," << col;

    const struct {
        const char* typed;
        std::optional<std::string> refusal;
    } cases[] = {
        {"5", std::nullopt},
        {"0", std::nullopt},
        {" 2.5 ", std::nullopt},
        {"10000000", std::nullopt},
        {"", kNotANumberText},
        {"abc", kNotANumberText},
        {"5 kg", kNotANumberText},
        {"-1", kNegativeValueText},
        {"-0.0001", kNegativeValueText},
        {"10000001", kMixAmountTooLargeText},
        {"1e39", kMixAmountTooLargeText},
        {"1e400", kNotANumberText},
    };
    for (const auto& e : cases)
        EXPECT_EQ(sheet.validateEdit(e.typed), e.refusal) << "'" << e.typed << "'";

    // The decimal comma is read in either amount column alike.
    const MixQuantitiesSheet comma = c.fill(true, true);
    EXPECT_EQ(comma.validateEdit("2,5"), std::nullopt);
    MixQuantitiesSheet dryMatter = comma;
    dryMatter.setText(2, kMixDryMatterColumn, "2,5");
    dryMatter.afterEdit(2, kMixDryMatterColumn);
    EXPECT_EQ(dryMatter.text(2, kMixAsFedColumn), "5,0000");
    MixQuantitiesSheet asFed = comma;
    asFed.setText(2, kMixAsFedColumn, "5,0");
    asFed.afterEdit(2, kMixAsFedColumn);
    EXPECT_EQ(asFed.text(2, kMixDryMatterColumn), "2,5000");
}

TEST(MixQuantities, HighlightedCells)
{
    const MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
    const MixQuantitiesSheet sheet = c.fill();
    for (int row = 0; row < sheet.rows(); ++row) {
        for (int col = 0; col < kMixQtyColumns; ++col) {
            const bool lit = ((row == 2 || row == 3) && col >= 1) || (row == 5 && (col == 1 || col == 2));
            EXPECT_EQ(sheet.isHighlighted(row, col), lit) << row << "," << col;
        }
    }
}

// After the first of three feeds left the mix: the other two show their
// amounts, 3 and 3 kg of the 10 kg, their shares still 30 % each (Totals
// 60 %); worked out again they are 50 % each of 6 kg. In English units each
// 3 kg shows as 6.6139 lb, the Totals as 13.2278 lb, and the mix holds
// 13.2278 x 0.4535929 = 6.00004 kg.
TEST(MixQuantities, SharesWorkedOutAgainAfterAFeedLeft)
{
    for (bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        MixCase c(10, {{"Hay (M)", 50, 0.4f}, {"Grain (M)", 100, 0.3f}, {"Meal (M)", 90, 0.3f}}, {4, 3, 3});
        RemoveMixFeed(c.sim, "TMR", "Hay (M)");
        MixQuantitiesSheet sheet = c.fill(metric);
        ASSERT_EQ(sheet.totalsRow(), 5);
        EXPECT_EQ(sheet.text(5, kMixDryMatterShareColumn), "60.0000%");
        const float total = sheet.recomputeDryMatterShares();
        EXPECT_NEAR(total, 6.0f, metric ? 0.0f : 1e-4f);
        EXPECT_EQ(sheet.text(2, kMixDryMatterShareColumn), "50.0000%");
        EXPECT_EQ(sheet.text(3, kMixDryMatterShareColumn), "50.0000%");
        EXPECT_EQ(sheet.text(5, kMixDryMatterShareColumn), "100.0000%");
        EXPECT_EQ(sheet.text(5, kMixDryMatterColumn), metric ? "6.0000" : "13.2278");
        EXPECT_EQ(sheet.text(5, kMixAsFedShareColumn), "100.0000%") << "the as-fed shares were worked out afresh";
        EXPECT_TRUE(sheet.sharesMakeWholeMix());
    }
}

// A text measure of 1 unit per character per point: "      999.999" is 13
// characters, "      999.999%" 14.
int Measure(const std::string& text, double points)
{
    return static_cast<int>(static_cast<double>(text.size()) * points);
}

TEST(MixQuantitiesLayout, TheNameColumnTakesWhatTheNumbersLeave)
{
    // At 10 points: numbers 130 + 3 x 140 = 550; "      Feed Name" 150.
    const MixQtyColumnFit fit = FitMixQtyColumns({"Hay"}, 800, 10, Measure);
    EXPECT_EQ(fit.fontSize, 10);
    EXPECT_FALSE(fit.smallest);
    EXPECT_EQ(fit.widths, (std::array<int, 5>{250, 130, 140, 140, 140}));
    EXPECT_EQ(fit.total(), 800);
}

TEST(MixQuantitiesLayout, ALongNameShrinksTheFontByHalfPoints)
{
    // "      " + 20 characters = 26; at size s the row needs (26 + 13 + 42) s =
    // 81 s: 81 x 10 = 810 > 800, 81 x 9.5 = 769.5 fits.
    const MixQtyColumnFit fit = FitMixQtyColumns({"Hay", std::string(20, 'x')}, 800, 10, Measure);
    EXPECT_EQ(fit.fontSize, 9.5);
    EXPECT_FALSE(fit.smallest);
    EXPECT_EQ(fit.widths[1], 123); // 13 x 9.5 = 123.5

    // Nothing fits at 9 points (81 x 9 = 729 > 700), but at 8 (648): the
    // same rule at 8 points.
    const MixQtyColumnFit atEight = FitMixQtyColumns({std::string(20, 'x')}, 700, 10, Measure);
    EXPECT_EQ(atEight.fontSize, 8);
    EXPECT_FALSE(atEight.smallest);
    EXPECT_EQ(atEight.widths, (std::array<int, 5>{260, 104, 112, 112, 112}));
    // Nor at 8 (648 > 600): the samples' widths, the name column at most
    // half the room, and the grid scrolls sideways.
    const MixQtyColumnFit smallest = FitMixQtyColumns({std::string(20, 'x')}, 600, 10, Measure);
    EXPECT_EQ(smallest.fontSize, 8);
    EXPECT_TRUE(smallest.smallest);
    EXPECT_EQ(smallest.widths, (std::array<int, 5>{208, 112, 120, 120, 112}));
    EXPECT_EQ(FitMixQtyColumns({std::string(60, 'x')}, 700, 10, Measure).widths[0], 350);
    // A size once shrunk is where the next fit starts.
    EXPECT_EQ(FitMixQtyColumns({"Hay"}, 800, 9.5, Measure).fontSize, 9.5);
}

TEST(MixQuantitiesLayout, TheListAndTheAveragesFonts)
{
    EXPECT_EQ(LongestText({"Hay (M)", "Grain (M)", "Straw (M)", "Mix"}), "Grain (M)");
    // 20 characters: 200 at 10 points, 190 at 9.5, 180 at 9, 170 at 8.5.
    EXPECT_EQ(FitListFontSize(std::string(20, 'x'), 200, 10, Measure), 10);
    EXPECT_EQ(FitListFontSize(std::string(20, 'x'), 190, 10, Measure), 9.5);
    EXPECT_EQ(FitListFontSize(std::string(20, 'x'), 175, 10, Measure), 8);
    EXPECT_EQ(FitListFontSize(std::string(20, 'x'), 10, 10, Measure), 8);
    // Columns 50 wide per point: a point less at a time, 8 below 9.
    const auto widths = [](double points) { return static_cast<int>(50 * points); };
    EXPECT_EQ(FitAveragesFontSize(500, 10, widths), 10);
    EXPECT_EQ(FitAveragesFontSize(499, 10, widths), 9);
    EXPECT_EQ(FitAveragesFontSize(449, 10, widths), 8);
    EXPECT_EQ(FitAveragesFontSize(10, 10, widths), 8);
    EXPECT_EQ(FitAveragesFontSize(10, 8.25, widths), 8);
}

TEST(MixAveragesRow, MeansWithTwoDecimalsOrNA)
{
    const MixCase wetAndDry(10, {{"Silage (M)", 25, 0.5f}, {"Grain (M)", 100, 0.5f}}, {1, 1});
    // Weights 4 : 1: DM (25 x 4 + 100) / 5 = 40.
    const MixAverageTexts texts = MixAverageValueTexts(*wetAndDry.mix, NumberStyle{});
    EXPECT_EQ(texts[0], "40.00 (%)");
    EXPECT_EQ(texts[1], "0.00 (%)");
    EXPECT_EQ(MixAverageValueTexts(*wetAndDry.mix, NumberStyle{RegionalSettings{}, true})[0], "40,00 (%)");
    EXPECT_EQ(MixAverageLabels()[3], "Sol-P");

    const MixCase noAmount(0, {{"Silage (M)", 25, 0.5f}, {"Grain (M)", 100, 0.5f}}, {1, 1});
    for (const std::string& text : MixAverageValueTexts(*noAmount.mix, NumberStyle{}))
        EXPECT_EQ(text, "N/A");
}

TEST(MixNames, TypedNamesAndFileNames)
{
    const RegionalSettings regional;
    EXPECT_TRUE(IsBlankMixName("   "));
    EXPECT_TRUE(IsBlankMixName(""));
    EXPECT_FALSE(IsBlankMixName(" a "));
    EXPECT_EQ(MixNameRefusal("Grower", kCreateMixNumericText, regional), std::nullopt);
    EXPECT_EQ(MixNameRefusal("Mix 2", kCreateMixNumericText, regional), std::nullopt);
    for (const char* numeric : {"12", " 12.5 ", "-3"}) {
        const auto refusal = MixNameRefusal(numeric, kCreateMixNumericText, regional);
        ASSERT_TRUE(refusal.has_value()) << numeric;
        EXPECT_EQ(refusal->text, kCreateMixNumericText);
        EXPECT_EQ(refusal->title, kInvalidMixNameTitle);
        EXPECT_EQ(refusal->icon, MessageIcon::Information);
    }
    EXPECT_EQ(MixNameRefusal("7", kRenameMixNumericText, regional)->text, kRenameMixNumericText);
    EXPECT_EQ(MixNameRefusal("Mix \xe2\x82\xac", kCreateMixNumericText, regional), std::nullopt) << "the euro fits";
    EXPECT_TRUE(MixNameRefusal("Mix \xe2\x98\x83", kCreateMixNumericText, regional).has_value());
    EXPECT_TRUE(MixNameRefusal("Two\r\nlines", kCreateMixNumericText, regional).has_value());

    EXPECT_EQ(MixNameOfFile("/mixes/Grower.zmix"), "Grower");
    EXPECT_EQ(MixNameOfFile("/mixes/Grower.ZMIX"), "Grower");
    EXPECT_EQ(MixNameOfFile("/mixes/Grower.v2.zmix"), "Grower.v2");
    EXPECT_EQ(MixNameOfFile("/mixes/Grower"), "Grower");
}

// The grid tells whether it still shows the mix as held: a fresh fill
// does, an accepted amount does not until it has been stored.
TEST(MixQuantities, KnowsWhetherItShowsTheMixAsHeld)
{
    const MixCase c(10, kHayAndGrain, {2.4f, 3.6f});
    MixQuantitiesSheet sheet = c.fill(false);
    EXPECT_TRUE(sheet.matchesMix());
    sheet.setText(2, kMixDryMatterColumn, "10");
    sheet.afterEdit(2, kMixDryMatterColumn);
    EXPECT_FALSE(sheet.matchesMix());
    sheet.stored();
    EXPECT_TRUE(sheet.matchesMix());
    EXPECT_TRUE(MixQuantitiesSheet().matchesMix());
}

} // namespace
} // namespace zorv
