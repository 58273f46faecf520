// The 43 summary result lines of a group whose results are set by hand, in
// both unit systems, at both solution levels, pregnant and not; the default
// sets by animal type; a group never computed; and every line of real model
// runs.
#include "model_run_fixture.h"
#include "reports/summary_result_items.h"
#include "reports/summary_result_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace zorv::testing {
namespace {

// A lactating cow's results, chosen so that no value rounds at a half.
AnimalGroupClass FixtureGroup()
{
    // DaysPregnant is left at its default here; each test that depends on the pregnant captions
    // sets it itself.
    AnimalGroupClass g;
    g.AnimalType = "Lactating Dairy Cow";
    g.TotalMEConc = 2.6f;
    g.TotalNEmConc = 1.7f;
    g.TotalNElConc = 1.6f;
    g.TotalNEgConc = 1.05f;
    g.DietME = 2.65f;
    g.DietNEm = 1.72f;
    g.DietNEl = 1.62f;
    g.DietNEg = 1.08f;
    g.TargetADGwConceptus = 0.8f;
    // Each array is given storage with reset before element 0 is written; a group whose arrays
    // hold no values prints "N/A" for the ME and MP balances, as the never-computed test checks.
    // -2.36 is expected as "-2.4" and 152.6 as "153" in both unit systems.
    g.MEDiff_x.reset(0, 6);
    g.MEDiff_x(0) = -2.36f;
    g.MPDiff_x.reset(0, 6);
    g.MPDiff_x(0) = 152.6f;
    // Printed with one decimal under the caption "pef Balance", not under the item's own name.
    g.eNDFDiff = 0.46f;
    g.MilkProduction = 37.6f;
    g.MEAllowableMilk = 35.2f;
    g.MPAllowableMilk = 38.4f;
    g.AAAllowableMilk = 36.1f;
    g.ADG = 0.9f;
    g.MEAllowableGain = 0.75f;
    g.MPAllowableGain = 0.62f;
    g.AAAllowableGain = 0.58f;
    // Index 0 names methionine and index 1 lysine, both in the balance captions and in the MET or
    // LYS prefix of the amino-acid allowable lines; the balances round to whole grams, -12.4 →
    // "-12" and 8.6 → "9", and are not converted in English units.
    g.FirstLimitAANum = 0;
    g.FirstLimitAA = -12.4f;
    g.SecondLimitAANum = 1;
    g.SecondLimitAA = 8.6f;
    g.PredictedDMI = 22.5f;
    g.ActualDMI = 23.1f;
    // The message is printed as the whole line, unchanged by units or level; an empty message
    // gives an empty line.
    g.CondScoreMsg = "Condition score stays at 3.00";
    // Printed with one decimal before "x Maintenance": 3.46 → "3.5 x Maintenance".
    g.DMIvsDMIMaint = 3.46f;
    g.PredRuminalpH = 6.12f;
    g.PeptideBal = 45.4f;
    g.RuminalNBal = 32.6f;
    g.TotalNBalance = -5.4f;
    // DIP, soluble protein, NFC and fat are fractions shown as percentages with one decimal: 0.625
    // → 62.5 (% CP), 0.045 → 4.5 (% DM).
    g.TotalDIP = 0.625f;
    g.SolProtein = 0.312f;
    g.TotalNFCinRation = 0.385f;
    g.TotalFatinRation = 0.045f;
    // Element 0 is methionine and element 1 lysine for the Net Methionine and Net Lysine
    // Requirement lines, which print the supply as a whole percentage of the requirement.
    g.AAA_x.reset(0, 10);
    g.AAReq_x.reset(0, 10);
    g.AAA_x(0) = 55;
    g.AAReq_x(0) = 50;
    g.AAA_x(1) = 160;
    g.AAReq_x(1) = 170;
    // Costs keep two decimals behind a dollar sign in both unit systems: 4.356 → "$4.36", 435.6 →
    // "$435.60".
    g.TotalIndFeedCost = 4.356f;
    g.TotalGrpFeedCost = 435.6f;
    g.TotalFecalOutput = 25.4f;
    g.TotalUrineOutput = 20.2f;
    g.TotalManure = 45.6f;
    // Nitrogen and phosphorus excretions are grams, rounded to whole numbers and not converted:
    // 455.4 → 455, 60.2 → 60.
    g.Total_N_Excretion = 455.4f;
    g.P_Manure = 60.2f;
    return g;
}

// The expected text of one item, metric first and English second.
struct Expected {
    const char* metric;
    const char* english;
};

// Level 2, not pregnant. English: masses × 2.20462, energy densities
// × 1/2.20462 = 0.4535929 (2.6 × 0.4535929 = 1.1793 → 1.18; 1.7 → 0.7711;
// 1.6 → 0.7257; 1.05 → 0.4763; 2.65 → 1.2020; 1.72 → 0.7802; 1.62 → 0.7348;
// 1.08 → 0.4899), and 0.8 × 2.20462 = 1.7637, 0.46 → 1.0141, 37.6 → 82.894,
// 35.2 → 77.603, 38.4 → 84.657, 36.1 → 79.587, 0.9 → 1.9842, 0.75 → 1.6535,
// 0.62 → 1.3669, 0.58 → 1.2787, 22.5 → 49.604, 23.1 → 50.927, 25.4 → 55.997,
// 20.2 → 44.533, 45.6 → 100.531. Methionine supply 55 of 50 required:
// 100 × (1 + 5/50) = 110 %; lysine 160 of 170: 100 × (1 − 10/170) = 94.1 %.
const std::map<std::string, Expected> kBaseLines = {
    {"Total ME Concentration", {"Total ME Concentration :  2.60 (Mcal/kg)", "Total ME Concentration :  1.18 (Mcal/lb)"}},
    {"Total NEm Concentration", {"Total NEm Concentration :  1.70 (Mcal/kg)", "Total NEm Concentration :  0.77 (Mcal/lb)"}},
    {"Total NEl Concentration", {"Total NEl Concentration :  1.60 (Mcal/kg)", "Total NEl Concentration :  0.73 (Mcal/lb)"}},
    {"Total NEg Concentration", {"Total NEg Concentration :  1.05 (Mcal/kg)", "Total NEg Concentration :  0.48 (Mcal/lb)"}},
    {"Diet ME", {"Diet ME :  2.65 Mcal/kg DM", "Diet ME :  1.20 Mcal/lb DM"}},
    {"Diet NEm", {"Diet NEm :  1.72 Mcal/kg DM", "Diet NEm :  0.78 Mcal/lb DM"}},
    {"Diet NEl", {"Diet NEl :  1.62 Mcal/kg DM", "Diet NEl :  0.73 Mcal/lb DM"}},
    {"Diet NEg", {"Diet NEg :  1.08 Mcal/kg DM", "Diet NEg :  0.49 Mcal/lb DM"}},
    {"Target ADG", {"Target ADG :  0.80 (kg/d)", "Target ADG :  1.76 (lb/d)"}},
    {"ME Balance", {"ME Balance :  -2.4 (Mcal/d)", "ME Balance :  -2.4 (Mcal/d)"}},
    {"MP Balance", {"MP Balance :  153 (g/d)", "MP Balance :  153 (g/d)"}},
    {"Physically Effective NDF Bal.", {"pef Balance :  0.5 (kg/d)", "pef Balance :  1.0 (lb/d)"}},
    {"Entered Milk", {"Entered Milk :  37.6 (kg/d)", "Entered Milk :  82.9 (lb/d)"}},
    {"ME Allowable Milk", {"ME Allowable Milk :  35.2 (kg/d)", "ME Allowable Milk :  77.6 (lb/d)"}},
    {"MP Allowable Milk", {"MP Allowable Milk :  38.4 (kg/d)", "MP Allowable Milk :  84.7 (lb/d)"}},
    {"AA Allowable Milk", {"MET Allowable Milk :  36.1 (kg/d)", "MET Allowable Milk :  79.6 (lb/d)"}},
    {"Average Daily Gain", {"Target Average Daily Gain :  0.90 (kg/d)", "Target Average Daily Gain :  1.98 (lb/d)"}},
    {"ME Allowable Gain", {"ME Allowable Gain :  0.75 (kg/d)", "ME Allowable Gain :  1.65 (lb/d)"}},
    {"MP Allowable Gain", {"MP Allowable Gain :  0.62 (kg/d)", "MP Allowable Gain :  1.37 (lb/d)"}},
    {"AA Allowable Gain", {"MET Allowable Gain :  0.58 (kg/d)", "MET Allowable Gain :  1.28 (lb/d)"}},
    {"First Limiting AA", {"Methionine Balance :  -12 (g/d)", "Methionine Balance :  -12 (g/d)"}},
    {"Second Limiting AA", {"Lysine Balance :  9 (g/d)", "Lysine Balance :  9 (g/d)"}},
    {"Predicted Dry Matter Intake", {"Pred. DMI :  22.50 (kg/d)", "Pred. DMI :  49.60 (lb/d)"}},
    {"Actual Dry Matter Intake", {"Actual DMI :  23.10 (kg/d)", "Actual DMI :  50.93 (lb/d)"}},
    {"Condition Score Change", {"Condition score stays at 3.00", "Condition score stays at 3.00"}},
    {"DMI/Maintenance DMI", {"3.5 x Maintenance", "3.5 x Maintenance"}},
    {"Predicted Ruminal pH", {"Rumen pH :  6.12", "Rumen pH :  6.12"}},
    {"Peptide Balance", {"Peptide Balance :  45 (g/d)", "Peptide Balance :  45 (g/d)"}},
    {"Rumen Nitrogen Balance", {"Rumen N Balance :  33 (g/d)", "Rumen N Balance :  33 (g/d)"}},
    {"Nitrogen Balance", {"Nitrogen Balance :  -5 (g/d)", "Nitrogen Balance :  -5 (g/d)"}},
    {"DIP", {"Total DIP :  62.5 (% CP)", "Total DIP :  62.5 (% CP)"}},
    {"Soluble Protein", {"Soluble Protein :  31.2 (% CP)", "Soluble Protein :  31.2 (% CP)"}},
    {"Total NFC", {"Total NFC in Ration :  38.5 (% DM)", "Total NFC in Ration :  38.5 (% DM)"}},
    {"Total Fat", {"Total Fat in Ration :  4.5 (% DM)", "Total Fat in Ration :  4.5 (% DM)"}},
    {"Net Methionine Requirement", {"Net Methionine Requirement :  110%", "Net Methionine Requirement :  110%"}},
    {"Net Lysine Requirement", {"Net Lysine Requirement :  94%", "Net Lysine Requirement :  94%"}},
    {"Individual Ration Cost", {"Ration Cost :  $4.36 ($/hd/d)", "Ration Cost :  $4.36 ($/hd/d)"}},
    {"Group Ration Cost", {"Group Ration Cost :  $435.60 ($/d)", "Group Ration Cost :  $435.60 ($/d)"}},
    {"Fecal Output", {"Fecal Output :  25.40 (kg/d)", "Fecal Output :  56.00 (lb/d)"}},
    {"Urine Output", {"Urine Output :  20.20 (kg/d)", "Urine Output :  44.53 (lb/d)"}},
    {"Total Manure Output", {"Total Manure :  45.60 (kg/d)", "Total Manure :  100.53 (lb/d)"}},
    {"Total Nitrogen Excretion", {"Total N Excretion :  455 (g/d)", "Total N Excretion :  455 (g/d)"}},
    {"Total Phosphorus Excretion", {"Total P Excretion :  60 (g/d)", "Total P Excretion :  60 (g/d)"}},
};

// What a pregnant group (DaysPregnant above 0) shows instead, Level 2.
const std::map<std::string, Expected> kPregnantLines = {
    {"Target ADG", {"Target ADG (w/Preg.) :  0.80 (kg/d)", "Target ADG (w/Preg.) :  1.76 (lb/d)"}},
    {"ME Allowable Gain", {"ME Allow. Gain (w/Preg.) :  0.75 (kg/d)", "ME Allow. Gain (w/Preg.) :  1.65 (lb/d)"}},
    {"MP Allowable Gain", {"MP Allow. Gain (w/Preg.) :  0.62 (kg/d)", "MP Allow. Gain (w/Preg.) :  1.37 (lb/d)"}},
    {"AA Allowable Gain", {"MET Allow. Gain (w/Preg.) :  0.58 (kg/d)", "MET Allow. Gain (w/Preg.) :  1.28 (lb/d)"}},
};

// What Level 1 shows instead, whatever the units; the Level 1 pregnant
// caption of the amino-acid gain has no point after "Preg".
const std::map<std::string, std::string> kLevelOneLines = {
    {"AA Allowable Milk", "MET Allowable Milk :  N/A"},
    {"AA Allowable Gain", "MET Allowable Gain :  N/A"},
    {"First Limiting AA", "No Amino Acid Output For Level 1"},
    {"Second Limiting AA", "No Amino Acid Output For Level 1"},
    {"Peptide Balance", "Peptide Balance :  N/A"},
    {"Net Methionine Requirement", "Net Methionine Requirement :  N/A"},
    {"Net Lysine Requirement", "Net Lysine Requirement :  N/A"},
};
// Kept apart from kLevelOneLines because it depends on pregnancy as well as on level.
const char* const kLevelOnePregnantAAGain = "MET Allow. Gain (w/Preg) :  N/A";

// Picks the expected line in order of precedence: the Level 1 pregnant amino-acid gain, then any
// Level 1 replacement, then any pregnant replacement, then the base line. Only base and pregnant
// entries differ by units. For example, Target ADG at Level 1, pregnant, English falls through to
// kPregnantLines and gives "Target ADG (w/Preg.) :  1.76 (lb/d)".
std::string ExpectedLine(const std::string& item, bool metric, bool levelOne, bool pregnant)
{
    if (levelOne && pregnant && item == "AA Allowable Gain")
        return kLevelOnePregnantAAGain;
    if (levelOne && kLevelOneLines.count(item))
        return kLevelOneLines.at(item);
    // map::at throws std::out_of_range for an item with no expected text, so such an item fails
    // the test rather than being compared with an empty string.
    const auto& table = pregnant && kPregnantLines.count(item) ? kPregnantLines : kBaseLines;
    const Expected& e = table.at(item);
    return metric ? e.metric : e.english;
}

TEST(SummaryResultLines, EveryItemInBothUnitsAtBothLevelsPregnantOrNot)
{
    // One base entry per listed item, so together with at() every item of kSummaryResultItems has
    // an expected line.
    ASSERT_EQ(kBaseLines.size(), kSummaryResultItems.size());
    for (bool metric : {true, false}) {
        for (bool levelOne : {false, true}) {
            for (bool pregnant : {false, true}) {
                AnimalGroupClass g = FixtureGroup();
                // Any positive day count switches to the pregnant captions; 0 keeps the base ones.
                g.DaysPregnant = pregnant ? 120 : 0;
                // The settings hold metric, then Level 1, then the number style; the empty style
                // prints decimal points.
                const SummaryLineSettings settings{metric, levelOne, {}};
                for (std::string_view item : kSummaryResultItems) {
                    // Every item runs under each of the eight unit, level and pregnancy
                    // combinations, so the trace names the one that failed.
                    SCOPED_TRACE(std::string(item) + (metric ? " metric" : " English") +
                                 (levelOne ? " L1" : " L2") + (pregnant ? " pregnant" : ""));
                    EXPECT_EQ(SummaryResultLine(item, g, settings),
                              ExpectedLine(std::string(item), metric, levelOne, pregnant));
                }
            }
        }
    }
}

TEST(SummaryResultLines, UnknownNamesAndEmptySlotsGiveEmptyLines)
{
    const AnimalGroupClass g = FixtureGroup();
    // Item names are matched exactly: the empty name, another case, a trailing space, a missing
    // space and a name not in the list all give an empty line. Empty braces are the default
    // settings, which print metric values at Level 2, as the other tests show.
    for (const char* name : {"", "diet me", "Diet ME ", "DietME", "Total Intake"})
        EXPECT_EQ(SummaryResultLine(name, g, {}), "") << name;
}

TEST(SummaryResultLines, LysineAndOtherLimitingAminoAcids)
{
    AnimalGroupClass g = FixtureGroup();
    // Ten days pregnant is enough for the "(w/Preg.)" caption.
    g.DaysPregnant = 10;
    // With lysine first limiting, both amino-acid allowable lines take the LYS prefix, at Level 2
    // and at Level 1.
    g.FirstLimitAANum = 1;
    EXPECT_EQ(SummaryResultLine("AA Allowable Milk", g, {}), "LYS Allowable Milk :  36.1 (kg/d)");
    EXPECT_EQ(SummaryResultLine("AA Allowable Gain", g, {}), "LYS Allow. Gain (w/Preg.) :  0.58 (kg/d)");
    EXPECT_EQ(SummaryResultLine("AA Allowable Milk", g, {true, true, {}}), "LYS Allowable Milk :  N/A");
    // At Level 1 the pregnant caption has no point after "Preg"; without pregnancy, Level 1 uses
    // the plain "Allowable Gain" caption.
    EXPECT_EQ(SummaryResultLine("AA Allowable Gain", g, {true, true, {}}), "LYS Allow. Gain (w/Preg) :  N/A");
    g.DaysPregnant = 0;
    EXPECT_EQ(SummaryResultLine("AA Allowable Gain", g, {true, true, {}}), "LYS Allowable Gain :  N/A");
    // Threonine (3): the allowable lines name only methionine and lysine.
    g.FirstLimitAANum = 3;
    EXPECT_EQ(SummaryResultLine("AA Allowable Milk", g, {}), "");
    EXPECT_EQ(SummaryResultLine("AA Allowable Gain", g, {}), "");
    // The balance line still names threonine and prints its value, -12.4 → -12.
    EXPECT_EQ(SummaryResultLine("First Limiting AA", g, {}), "Threonine Balance :  -12 (g/d)");
}

TEST(SummaryResultLines, GrowingCattleHaveNoAverageDailyGainLine)
{
    AnimalGroupClass g = FixtureGroup();
    g.AnimalType = "Growing/Finishing";
    // Growing/Finishing cattle get no Average Daily Gain line, while a replacement heifer keeps
    // it.
    EXPECT_EQ(SummaryResultLine("Average Daily Gain", g, {}), "");
    g.AnimalType = "Replacement Heifer";
    EXPECT_EQ(SummaryResultLine("Average Daily Gain", g, {}), "Target Average Daily Gain :  0.90 (kg/d)");
}

TEST(SummaryResultLines, ANonPositiveRequirementHasNoPercentage)
{
    // A requirement of zero or below gives "N/A" instead of a percentage.
    AnimalGroupClass g = FixtureGroup();
    g.AAReq_x(0) = 0;
    g.AAReq_x(1) = -3;
    EXPECT_EQ(SummaryResultLine("Net Methionine Requirement", g, {}), "Net Methionine Requirement :  N/A");
    EXPECT_EQ(SummaryResultLine("Net Lysine Requirement", g, {}), "Net Lysine Requirement :  N/A");
}

TEST(SummaryResultLines, TheDecimalCommaShowsInEveryValue)
{
    const AnimalGroupClass g = FixtureGroup();
    SummaryLineSettings settings;
    // With decimalComma set, the comma replaces the point in every formatted value: two decimals,
    // one decimal after a minus sign, and the pH.
    settings.style.decimalComma = true;
    EXPECT_EQ(SummaryResultLine("Diet ME", g, settings), "Diet ME :  2,65 Mcal/kg DM");
    EXPECT_EQ(SummaryResultLine("ME Balance", g, settings), "ME Balance :  -2,4 (Mcal/d)");
    EXPECT_EQ(SummaryResultLine("Predicted Ruminal pH", g, settings), "Rumen pH :  6,12");
}

// A group that was never computed holds zeros, an empty message and arrays
// without values: the lines that read the arrays show "N/A".
TEST(SummaryResultLines, ANeverComputedGroupShowsZerosAndNA)
{
    // Only the animal type is set; zero scalars still format as numbers such as "0.00" and "0",
    // while the empty condition message gives an empty line.
    AnimalGroupClass g;
    g.AnimalType = "Lactating Dairy Cow";
    EXPECT_EQ(SummaryResultLine("ME Balance", g, {}), "ME Balance :  N/A");
    EXPECT_EQ(SummaryResultLine("MP Balance", g, {}), "MP Balance :  N/A");
    EXPECT_EQ(SummaryResultLine("Net Methionine Requirement", g, {}), "Net Methionine Requirement :  N/A");
    EXPECT_EQ(SummaryResultLine("Net Lysine Requirement", g, {}), "Net Lysine Requirement :  N/A");
    EXPECT_EQ(SummaryResultLine("Predicted Dry Matter Intake", g, {}), "Pred. DMI :  0.00 (kg/d)");
    EXPECT_EQ(SummaryResultLine("First Limiting AA", g, {}), "Methionine Balance :  0 (g/d)");
    EXPECT_EQ(SummaryResultLine("Condition Score Change", g, {}), "");
    // Runs every item on the empty group with English Level 2 settings; the results are discarded,
    // and the loop only has to finish without throwing.
    for (std::string_view item : kSummaryResultItems) // none fails
        (void)SummaryResultLine(item, g, {false, false, {}});
}

TEST(SummaryResultLines, DefaultSetsByAnimalType)
{
    using Set = std::vector<std::string>;
    // The result of DefaultSummaryResultItems tests as a bool and dereferences to the set; a type
    // without a set yields an empty Set here.
    const auto set = [](const char* type) {
        const auto items = DefaultSummaryResultItems(type);
        return items ? Set(items->begin(), items->end()) : Set{};
    };
    const Set lactating = {"Entered Milk",           "ME Allowable Milk",           "MP Allowable Milk",
                           "AA Allowable Milk",      "Condition Score Change",      "Rumen Nitrogen Balance",
                           "Peptide Balance",        "Physically Effective NDF Bal.", "Predicted Dry Matter Intake"};
    EXPECT_EQ(set("Lactating Dairy Cow"), lactating);
    // Lactating beef cows share the lactating dairy set.
    EXPECT_EQ(set("Lactating Beef Cow"), lactating);
    // The dry cow set ends in an empty slot, which is compared as a member of the set.
    EXPECT_EQ(set("Dry Cow"), (Set{"ME Balance", "MP Balance", "First Limiting AA", "Condition Score Change",
                                   "Rumen Nitrogen Balance", "Peptide Balance", "Physically Effective NDF Bal.",
                                   "Predicted Dry Matter Intake", ""}));
    EXPECT_EQ(set("Replacement Heifer"),
              (Set{"Target ADG", "ME Allowable Gain", "MP Allowable Gain", "AA Allowable Gain", "First Limiting AA",
                   "Rumen Nitrogen Balance", "Peptide Balance", "Physically Effective NDF Bal.",
                   "Predicted Dry Matter Intake"}));
    EXPECT_EQ(set("Growing/Finishing"),
              (Set{"ME Allowable Gain", "MP Allowable Gain", "AA Allowable Gain", "First Limiting AA",
                   "Rumen Nitrogen Balance", "Peptide Balance", "Physically Effective NDF Bal.", "Diet NEg",
                   "Predicted Dry Matter Intake"}));
    // Types outside the known ones, and a known name in another case, have no default set.
    EXPECT_FALSE(DefaultSummaryResultItems("Bull"));
    EXPECT_FALSE(DefaultSummaryResultItems("dry cow"));
    // Every name of every set is one of the 43.
    for (const char* type :
         {"Lactating Dairy Cow", "Dry Cow", "Replacement Heifer", "Growing/Finishing"}) {
        // Dereferenced without a check because these types were shown above to have sets; empty
        // slots are skipped because they name no item.
        const SummaryResultSet items = *DefaultSummaryResultItems(type);
        for (std::string_view item : items) {
            if (!item.empty()) {
                EXPECT_NE(std::find(kSummaryResultItems.begin(), kSummaryResultItems.end(), item),
                          kSummaryResultItems.end())
                    << item;
            }
        }
    }
}

// Real model runs of the five animal types at Level 2: every line of the
// type's set reads a value.
TEST(SummaryResultLines, ModelRunsOfTheFiveTypesFillTheirSets)
{
    ModelRunFixture f;
    for (const std::string& name : f.groupNames) {
        ASSERT_TRUE(f.run(name)) << name;
        const AnimalGroupClass& g = f.group(name);
        // Each group's animal type, as the model run leaves it, must have a default set.
        const auto set = DefaultSummaryResultItems(g.AnimalType);
        ASSERT_TRUE(set) << g.AnimalType;
        for (std::string_view item : *set) {
            // Empty slots name no item, and the condition score line is the bare message, which
            // this test does not check.
            if (item.empty() || item == "Condition Score Change")
                continue;
            const bool namesItsAcid = item == "AA Allowable Milk" || item == "AA Allowable Gain";
            // This matches the threonine case above: the allowable lines of an acid past index 1
            // are empty, so they are skipped rather than failed.
            if (namesItsAcid && g.FirstLimitAANum > 1)
                continue; // only methionine and lysine are named
            // Metric, Level 2 settings; each remaining line must have text and no "N/A", so the
            // run produced every value the set reads.
            const std::string line = SummaryResultLine(item, g, {true, false, {}});
            EXPECT_FALSE(line.empty()) << name << ": " << item;
            EXPECT_EQ(line.find("N/A"), std::string::npos) << name << ": " << line;
        }
    }
}

} // namespace
} // namespace zorv::testing
