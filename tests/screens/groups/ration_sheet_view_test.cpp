// The ration grid's texts, its edit protocol and what it stores, without a
// widget.
#include "ration_fixture.h"
#include "screens/groups/ration_sheet_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorv::testing {
namespace {

RationSheet Fill(const RationFixture& f, bool decimalComma = false)
{
    RationDisplay display = RationDisplayOf(f.sim);
    display.style.decimalComma = decimalComma;
    return RationSheet::Fill(f.sim, *f.group, display);
}

std::vector<std::string> Row(const RationSheet& sheet, int row)
{
    return {sheet.text(row, 0), sheet.text(row, 1), sheet.text(row, 2)};
}

// --- What a fill shows ---------------------------------------------------------

struct ShownCase {
    bool metric;
    bool dryMatter;
    bool comma;
    const char* hay;      // quantity of the feed row
    const char* tmr;      // quantity of the mix row
    const char* total;    // Totals quantity and Total Intake
    const char* hayShare;
    const char* tmrShare;
    const char* unit;
};

// Hay: 5 kg DM at DM 25 % is 20 kg as fed; × 2.20462 = 11.023 lb DM and
// 44.092 lb as fed. TMR: S = 6 + 4 = 10 kg DM; as fed 0.6 × 10 / 0.5 +
// 0.4 × 10 / 0.9 = 12 + 4.444 = 16.444 kg; × 2.20462 = 22.046 and 36.254 lb.
// Total Intake is the sum of the shown quantities; the shares are of it
// (5 / 15 = 33.33 %; 20 / 36.444 = 54.88 %; 11.023 / 33.069 = 33.33 %;
// 44.092 / 80.346 = 54.88 %).
const ShownCase kShownCases[] = {
    {true, true, false, "5.000", "10.000", "15.000", "33.33 %", "66.67 %", "kg/d"},
    {true, false, false, "20.000", "16.444", "36.444", "54.88 %", "45.12 %", "kg/d"},
    {false, true, false, "11.023", "22.046", "33.069", "33.33 %", "66.67 %", "lb/d"},
    {false, false, false, "44.092", "36.254", "80.346", "54.88 %", "45.12 %", "lb/d"},
    {true, true, true, "5,000", "10,000", "15,000", "33,33 %", "66,67 %", "kg/d"},
    {true, false, true, "20,000", "16,444", "36,444", "54,88 %", "45,12 %", "kg/d"},
    {false, true, true, "11,023", "22,046", "33,069", "33,33 %", "66,67 %", "lb/d"},
    {false, false, true, "44,092", "36,254", "80,346", "54,88 %", "45,12 %", "lb/d"},
};

TEST(RationSheet, QuantitiesAndSharesInBothUnitsOnBothBasesWithAndWithoutTheDecimalComma)
{
    for (const ShownCase& c : kShownCases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "English") + (c.dryMatter ? " DM" : " as fed") +
                     (c.comma ? " comma" : ""));
        RationFixture f(c.metric, c.dryMatter);
        const RationSheet sheet = Fill(f, c.comma);
        ASSERT_EQ(sheet.rows(), 5); // heading, Hay, TMR, blank, Totals
        EXPECT_EQ(Row(sheet, 0), (std::vector<std::string>{"Feed Name", c.unit, "% Total"}));
        EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{"Hay", c.hay, c.hayShare}));
        EXPECT_EQ(Row(sheet, 2), (std::vector<std::string>{"TMR", c.tmr, c.tmrShare}));
        EXPECT_EQ(Row(sheet, 3), (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(Row(sheet, 4), (std::vector<std::string>{"Totals", c.total, "100%"}));
        EXPECT_EQ(sheet.totalIntakeText(), std::string(c.total) + " " + c.unit);
        EXPECT_EQ(sheet.kind(1), RationRowKind::Feed);
        EXPECT_EQ(sheet.kind(2), RationRowKind::Mix);
        EXPECT_EQ(sheet.kind(3), RationRowKind::Blank);
        EXPECT_EQ(sheet.kind(4), RationRowKind::Totals);
    }
}

TEST(RationSheet, TwoFeedsWithoutMixesAndAnAllZeroRation)
{
    Simulation sim;
    sim.Metric = true;
    sim.DryMatterBasis = true;
    AnimalGroupClass group;
    for (const char* name : {"Silage", "Soybean meal"}) {
        sim.FeedsCollection.add(name, MakeFeed(name, 40));
        group.QtyFed.add(name, 0.0f);
    }
    const RationSheet sheet = RationSheet::Fill(sim, group, RationDisplayOf(sim));
    ASSERT_EQ(sheet.rows(), 5);
    EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{"Silage", "0.000", "N/A"}));
    EXPECT_EQ(Row(sheet, 2), (std::vector<std::string>{"Soybean meal", "0.000", "N/A"}));
    EXPECT_EQ(sheet.kind(3), RationRowKind::Blank);
    EXPECT_EQ(Row(sheet, 4), (std::vector<std::string>{"Totals", "0.000", "N/A"}));
    EXPECT_EQ(sheet.totalIntake(), 0);
    EXPECT_EQ(sheet.totalIntakeText(), "0.000 kg/d");
    // 2.5 and 7.5 kg: Total Intake 10, shares 25 % and 75 %.
    group.QtyFed.at("Silage") = 2.5f;
    group.QtyFed.at("Soybean meal") = 7.5f;
    const RationSheet fed = RationSheet::Fill(sim, group, RationDisplayOf(sim));
    EXPECT_EQ(Row(fed, 1), (std::vector<std::string>{"Silage", "2.500", "25.00 %"}));
    EXPECT_EQ(Row(fed, 2), (std::vector<std::string>{"Soybean meal", "7.500", "75.00 %"}));
    EXPECT_EQ(fed.totalIntakeText(), "10.000 kg/d");
    EXPECT_EQ(fed.text(4, 2), "100%");
}

TEST(RationSheet, AnEmptyFeedsCollectionGivesHeadingBlankAndTotals)
{
    Simulation sim;
    AnimalGroupClass group;
    const RationSheet sheet = RationSheet::Fill(sim, group, RationDisplayOf(sim));
    ASSERT_EQ(sheet.rows(), 3);
    EXPECT_EQ(sheet.kind(1), RationRowKind::Blank);
    EXPECT_EQ(Row(sheet, 2), (std::vector<std::string>{"Totals", "0.000", "N/A"}));
    EXPECT_EQ(sheet.longestName(), "");
}

TEST(RationSheet, AFedFeedWithoutDryMatterHasNoAsFedQuantity)
{
    RationFixture f(true, false);
    f.sim.FeedsCollection.at("Hay")->DM = 0;
    RationSheet sheet = Fill(f);
    EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{"Hay", "N/A", "N/A"}));
    // The rest adds up without it: Total Intake is the mix's 16.444 kg.
    EXPECT_EQ(sheet.totalIntakeText(), "16.444 kg/d");
    EXPECT_EQ(sheet.text(2, 2), "100.00 %");
    const auto refusal = sheet.beforeEdit(1, 1, sheet.totalIntake());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, kNoDryMatterText);
    EXPECT_TRUE(sheet.beforeEdit(1, 2, sheet.totalIntake()));
    // On the dry-matter basis it is shown and edited as any feed.
    RationFixture dm(true, true);
    dm.sim.FeedsCollection.at("Hay")->DM = 0;
    RationSheet dmSheet = Fill(dm);
    EXPECT_EQ(dmSheet.text(1, 1), "5.000");
    EXPECT_FALSE(dmSheet.beforeEdit(1, 1, dmSheet.totalIntake()));
}

TEST(RationSheet, LongestNameCountsCharactersFeedsFirst)
{
    RationFixture f;
    f.addFeed("Oats", 89, 0);   // four characters, as "Hay " would be
    f.addFeed("Straw", 88, 0);  // five
    f.sim.MixesCollection.at(1)->MixName = "Mixed"; // five, after the feeds
    EXPECT_EQ(Fill(f).longestName(), "Straw");
}

// --- Edits ----------------------------------------------------------------------

struct ValidateCase {
    bool metric;
    int col;
    const char* typed;
    const char* message; // nullptr: accepted
};

const ValidateCase kValidateCases[] = {
    {true, 1, "100", nullptr},
    {true, 1, "100.01", "This value cannot be greater than 100."},
    {false, 1, "220", nullptr},
    {false, 1, "221", "This value cannot be greater than 220."},
    {true, 1, "-0.5", kNegativeValueText},
    {false, 1, "-0.5", kNegativeValueText},
    {true, 1, "abc", kNotANumberText},
    {true, 1, "", kNotANumberText},
    {true, 1, "1.2.3", kNotANumberText},
    {true, 1, "0", nullptr},
    // A share has no unit: 100 % at most in either unit system.
    {true, 2, "100", nullptr},
    {false, 2, "100", nullptr},
    {true, 2, "150", "This value cannot be greater than 100."},
    {false, 2, "150", "This value cannot be greater than 100."},
    {false, 2, "-1", kNegativeValueText},
    {true, 2, "25 %", kNotANumberText},
};

TEST(RationSheet, TypedValuesAreCheckedInOrder)
{
    for (const ValidateCase& c : kValidateCases) {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "English ") + std::to_string(c.col) + " " + c.typed);
        RationFixture f(c.metric);
        const auto message = Fill(f).validateEdit(c.col, c.typed);
        if (c.message == nullptr)
            EXPECT_FALSE(message) << *message;
        else
            EXPECT_EQ(message.value_or(""), c.message);
    }
}

TEST(RationSheet, TheDecimalCommaIsReadInTypedValues)
{
    RationFixture f;
    const RationSheet sheet = Fill(f, true);
    EXPECT_FALSE(sheet.validateEdit(1, "99,5"));
    EXPECT_EQ(sheet.validateEdit(1, "100,5").value_or(""), "This value cannot be greater than 100.");
    // A point groups thousands, as the grid shows them: 1.500 is fifteen
    // hundred (beyond the limit). 2.5 groups nothing by threes: the option
    // takes its point as the decimal point; after a decimal comma a point
    // makes no number.
    EXPECT_EQ(sheet.validateEdit(1, "1.500").value_or(""), "This value cannot be greater than 100.");
    EXPECT_FALSE(sheet.validateEdit(1, "2.5"));
    EXPECT_EQ(sheet.validateEdit(1, "2,5.0").value_or(""), kNotANumberText);
}

// A name cell takes no entry, so nothing typed into it is refused: the text
// that a quantity cell refuses passes there.
TEST(RationSheet, ANameCellRefusesNoText)
{
    RationFixture f;
    const RationSheet sheet = Fill(f);
    for (const char* typed : {"abc", "-1", "500", ""})
        EXPECT_FALSE(sheet.validateEdit(kRationNameColumn, typed)) << typed;
    EXPECT_TRUE(sheet.validateEdit(kRationQuantityColumn, "abc"));
}

// The fixture's grid: heading, Hay, TMR, a blank row and Totals; only the
// quantity and share cells of Hay and TMR take entries.
TEST(RationSheet, TheCellsThatTakeEntries)
{
    RationFixture f;
    const RationSheet sheet = Fill(f);
    for (int row = -1; row <= sheet.rows(); ++row) {
        for (int col = -1; col <= kRationColumns; ++col) {
            const bool entry = (row == 1 || row == 2) && (col == 1 || col == 2);
            EXPECT_EQ(sheet.isEntryCell(row, col), entry) << row << "," << col;
        }
    }
}

TEST(RationSheet, OnlyQuantityAndShareCellsOfFeedAndMixRowsOpenAnEditor)
{
    RationFixture f;
    RationSheet sheet = Fill(f);
    const float t = sheet.totalIntake();
    for (int row : {0, 3, 4}) {
        for (int col : {0, 1, 2}) {
            const auto refusal = sheet.beforeEdit(row, col, t);
            ASSERT_TRUE(refusal) << row << "," << col;
            EXPECT_EQ(refusal->text, "");
        }
    }
    EXPECT_TRUE(sheet.beforeEdit(1, 0, t));
    EXPECT_FALSE(sheet.beforeEdit(1, 1, t));
    EXPECT_FALSE(sheet.beforeEdit(2, 1, t));
    // A share cell opens with its bare number.
    EXPECT_FALSE(sheet.beforeEdit(2, 2, t));
    EXPECT_EQ(sheet.text(2, 2), "66.67");
    // Without a Total Intake no share is typed.
    EXPECT_TRUE(sheet.beforeEdit(1, 2, 0));
}

TEST(RationSheet, AQuantityEditSetsItsShareAndTheTotals)
{
    RationFixture f;
    RationSheet sheet = Fill(f);
    // Total Intake stays 15: 7.5 / 15 = 50 %; the shares now sum to 116.7.
    sheet.setText(1, 1, "7.5");
    sheet.afterEdit(1, 1, 15);
    EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{"Hay", "7.5", "50.00 %"}));
    EXPECT_EQ(Row(sheet, 2), (std::vector<std::string>{"TMR", "10.000", "66.67 %"}));
    EXPECT_EQ(Row(sheet, 4), (std::vector<std::string>{"Totals", "17.50", "116.7%"}));
    // Without Total Intake the share reads N/A.
    sheet.setText(1, 1, "3");
    sheet.afterEdit(1, 1, 0);
    EXPECT_EQ(sheet.text(1, 2), "N/A");
    EXPECT_EQ(Row(sheet, 4), (std::vector<std::string>{"Totals", "13.00", "N/A"}));
}

TEST(RationSheet, AShareEditSetsItsQuantityWithTwoDecimals)
{
    RationFixture f;
    f.group->QtyFed.at("Hay") = 10;
    f.group->QtyFed.at("Corn (M)") = 6;
    f.group->QtyFed.at("Barley (M)") = 4;
    RationSheet sheet = Fill(f); // Total Intake 20
    ASSERT_EQ(sheet.totalIntake(), 20);
    ASSERT_FALSE(sheet.beforeEdit(1, 2, 20));
    sheet.setText(1, 2, "25");
    sheet.afterEdit(1, 2, 20);
    EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{"Hay", "5.00", "25"}));
    sheet.leaveCell(1, 2);
    EXPECT_EQ(sheet.text(1, 2), "25 %");
    // 5 + 10 = 15; 25 + 50 = 75 %.
    EXPECT_EQ(Row(sheet, 4), (std::vector<std::string>{"Totals", "15.00", "75.0%"}));
    sheet.leaveCell(1, 1);
    EXPECT_EQ(sheet.text(1, 1), "5.000");
}

TEST(RationSheet, LeavingACellShowsItsStandardForm)
{
    RationFixture f;
    RationSheet sheet = Fill(f);
    sheet.setText(1, 1, "2.5");
    sheet.leaveCell(1, 1);
    EXPECT_EQ(sheet.text(1, 1), "2.500");
    sheet.leaveCell(1, 2); // not edited: one " %"
    EXPECT_EQ(sheet.text(1, 2), "33.33 %");
    sheet.setText(1, 2, "N/A");
    sheet.leaveCell(1, 2);
    EXPECT_EQ(sheet.text(1, 2), "N/A");
    sheet.setText(4, 1, "1");
    sheet.leaveCell(4, 1); // the Totals row is nobody's
    EXPECT_EQ(sheet.text(4, 1), "1");
}

TEST(RationSheet, TotalsFormats)
{
    Simulation sim;
    sim.Metric = true;
    sim.DryMatterBasis = true;
    AnimalGroupClass group;
    for (const char* name : {"A", "B", "C"}) {
        sim.FeedsCollection.add(name, MakeFeed(name, 50));
        group.QtyFed.add(name, 1.0f);
    }
    RationSheet sheet = RationSheet::Fill(sim, group, RationDisplayOf(sim));
    EXPECT_EQ(sheet.text(5, 1), "3.000"); // three decimals after a fill
    EXPECT_EQ(sheet.text(1, 2), "33.33 %");
    sheet.getTotals(3);
    EXPECT_EQ(sheet.text(5, 1), "3.00"); // two after GetTotals
    EXPECT_EQ(sheet.text(5, 2), "100.0%"); // 3 × 33.33 = 99.99
    sheet.setText(1, 2, "33.34 %");
    sheet.setText(2, 2, "33.33 %");
    sheet.setText(3, 2, "33.33 %");
    sheet.getTotals(3);
    EXPECT_EQ(sheet.text(5, 2), "100%");
    sheet.getTotals(0);
    EXPECT_EQ(sheet.text(5, 2), "N/A");
}

// --- Storing ------------------------------------------------------------------------

struct StoreCase {
    bool metric;
    bool dryMatter;
    int row;
    const char* typed;
    float hay;    // QtyFed afterwards, kg DM
    float corn;
    float barley;
};

// Feed row: DM metric 2.5 → 2.5; English 10 lb → 10 × (1 / 2.20462) =
// 4.535929; as fed metric 10 kg at DM 25 → 2.5 kg DM; as fed English 10 lb →
// 4.535929 × 0.25 = 1.133982. Mix row 5 kg on the DM basis: 0.6 × 5 = 3 and
// 0.4 × 5 = 2; as fed: one kg of the mix's DM is 0.6 / 0.5 + 0.4 / 0.9 =
// 1.644444 kg as fed, so 5 kg as fed is 3.040541 kg DM: 0.6 × 3.040541 =
// 1.824324 and 0.4 × 3.040541 = 1.216216.
const StoreCase kStoreCases[] = {
    {true, true, 1, "2.5", 2.5f, 6, 4},
    {false, true, 1, "10", 4.535929f, 6, 4},
    {true, false, 1, "10", 2.5f, 6, 4},
    {false, false, 1, "10", 1.1339823f, 6, 4},
    {true, true, 2, "5", 5, 3, 2},
    {true, false, 2, "5", 5, 1.8243243f, 1.2162162f},
    {false, true, 2, "5", 5, 1.3607787f, 0.9071858f}, // 5 lb = 2.2679645 kg × 0.6 and × 0.4
};

TEST(RationSheet, AnEditedRowIsStoredInKilogramsOfDryMatter)
{
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "English") + (c.dryMatter ? " DM" : " as fed") + " row " +
                     std::to_string(c.row));
        RationFixture f(c.metric, c.dryMatter);
        RationSheet sheet = Fill(f);
        sheet.setText(c.row, 1, c.typed);
        sheet.afterEdit(c.row, 1, sheet.totalIntake());
        EXPECT_TRUE(sheet.hasChangedRows());
        sheet.retrieveRation(f.sim, *f.group);
        EXPECT_FALSE(sheet.hasChangedRows());
        EXPECT_FLOAT_EQ(f.qty("Hay"), c.hay);
        EXPECT_FLOAT_EQ(f.qty("Corn (M)"), c.corn);
        EXPECT_FLOAT_EQ(f.qty("Barley (M)"), c.barley);
        EXPECT_FLOAT_EQ(f.group->TotalDMFed, c.hay + c.corn + c.barley);
    }
}

// A mix typed as fed keeps the mix's dry-matter shares and shows again the
// amount typed, even when a member's dry matter changed after the mix was
// last stored (its as-fed share, 0.7297, is then out of date). Corn (M) at
// DM 25: the mix's as fed per kg of its dry matter is 0.6 / 0.25 +
// 0.4 / 0.9 = 2.4 + 0.4444 = 2.8444, so 5 kg as fed is 1.7578 kg DM:
// 0.6 × 1.7578 = 1.0547 of corn and 0.4 × 1.7578 = 0.7031 of barley.
TEST(RationSheet, AMixTypedAsFedKeepsItsDryMatterSharesWhenAMemberDryMatterChanged)
{
    for (bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        RationFixture f(metric, false);
        f.sim.FeedsCollection.at("Corn (M)")->DM = 25;
        RationSheet sheet = Fill(f);
        sheet.setText(2, 1, "5");
        sheet.afterEdit(2, 1, sheet.totalIntake());
        sheet.retrieveRation(f.sim, *f.group);
        const float kg = metric ? 1.0f : 1.0f / 2.20462f;
        EXPECT_NEAR(f.qty("Corn (M)"), 1.0546875f * kg, 1e-4);
        EXPECT_NEAR(f.qty("Barley (M)"), 0.703125f * kg, 1e-4);
        EXPECT_FLOAT_EQ(f.qty("Corn (M)") / f.qty("Barley (M)"), 1.5f);
        EXPECT_EQ(Fill(f).text(2, 1), "5.000");
    }
}

TEST(RationSheet, ZeroIsStoredAndAMissingFeedGetsItsEntryInOrder)
{
    RationFixture f;
    f.addFeed("Straw", 88, 0);
    f.group->QtyFed.remove("Straw");
    f.group->QtyFed.remove("Hay");
    RationSheet sheet = Fill(f);
    EXPECT_EQ(sheet.text(1, 1), "0.000"); // shown as nothing fed
    sheet.setText(2, 1, "0");
    sheet.afterEdit(2, 1, sheet.totalIntake());
    sheet.retrieveRation(f.sim, *f.group);
    EXPECT_EQ(f.qty("Straw"), 0);
    EXPECT_EQ(f.qty("Hay"), 0);
    std::vector<std::string> keys;
    for (const auto& entry : f.group->QtyFed.entries())
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Hay", "Straw", "Corn (M)", "Barley (M)"}));
    EXPECT_FLOAT_EQ(f.group->TotalDMFed, 10);
}

// Showing a ration, and storing it untouched, never moves a quantity: not a
// tiny one that shows as 0.000, not in English units, not on the as-fed
// basis, not in a mix.
TEST(RationSheet, FillingAndStoringUntouchedRowsChangesNoQuantity)
{
    for (bool metric : {true, false}) {
        for (bool dryMatter : {true, false}) {
            RationFixture f(metric, dryMatter);
            f.group->QtyFed.at("Hay") = 0.0001f;
            f.group->QtyFed.at("Corn (M)") = 6.123456f;
            f.group->QtyFed.at("Barley (M)") = 0.0004f;
            const std::vector<float> before = {f.qty("Hay"), f.qty("Corn (M)"), f.qty("Barley (M)")};
            for (int fill = 0; fill < 5; ++fill) {
                RationSheet sheet = Fill(f, fill % 2 == 1);
                sheet.leaveCell(1, 1);
                sheet.leaveCell(2, 1);
                sheet.retrieveRation(f.sim, *f.group);
            }
            EXPECT_EQ((std::vector<float>{f.qty("Hay"), f.qty("Corn (M)"), f.qty("Barley (M)")}), before)
                << (metric ? "metric" : "English") << (dryMatter ? " DM" : " as fed");
        }
    }
}

TEST(RationSheet, StoredRationTotalCountsEveryFeedOnce)
{
    RationFixture f;
    EXPECT_FLOAT_EQ(StoredRationTotal(f.sim, *f.group), 15);
    f.group->QtyFed.remove("Hay");
    EXPECT_FLOAT_EQ(StoredRationTotal(f.sim, *f.group), 10);
}

} // namespace
} // namespace zorv::testing
