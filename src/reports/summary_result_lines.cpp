/*
 * Builds the one-line summary texts from a group's stored results. SummaryResultLine looks up the
 * requested item name in the kLines table, packs the group, the settings and the unit factors into
 * a LineInput, and calls that entry's builder. Each builder passes a stored field through F, which
 * applies the settings' number style, and appends a caption and a unit. Weights are multiplied by
 * a pounds-per-kilogram factor unless metric, and per-kilogram energy densities go through
 * kilograms per pound. A static_assert holds kLines to the count and order of kSummaryResultItems,
 * and DefaultSummaryResultItems maps an animal type to one of four fixed nine-item sets.
 */
#include "reports/summary_result_lines.h"

#include "core/animal_group_texts.h"
#include "core/number_format.h"
#include "core/unit_factors.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/stored_results.h"
#include "reports/summary_result_items.h"

#include <cstddef>

namespace zorv {
namespace {

// The group, the settings and the unit factors every line reads.
struct LineInput {
    const AnimalGroupClass& g;
    const SummaryLineSettings& s;
    float weight;         // kg → display unit
    float energyDensity;  // per kg → per display unit
    const char* weightUnit; // " (kg/d)" or " (lb/d)"
    // True when the group's DaysPregnant is above 0; it picks the "(w/Preg.)" captions of the gain
    // lines.
    bool pregnant;
    // Copied from the settings; it turns the amino acid, peptide and allowable lines into "N/A" or
    // fixed text.
    bool levelOne;
};

// Every number on every line passes through here, so one number style from the settings governs
// the whole summary; `pattern` is a format such as "0.00" or "Currency".
std::string F(const LineInput& in, float value, std::string_view pattern)
{
    return FormatValue(value, pattern, in.s.style);
}

// Scales a per-day kilogram value by in.weight before formatting. In metric mode the factor is
// 1.0, so the value is shown unchanged with " (kg/d)"; otherwise it is converted and shown with "
// (lb/d)".
std::string WeightLine(const LineInput& in, const char* caption, float value, std::string_view pattern)
{
    return caption + F(in, Times(value, in.weight), pattern) + in.weightUnit;
}

const char* ConcentrationUnit(const LineInput& in)
{
    // Chosen by the same metric flag as energyDensity, so the label always matches the conversion
    // applied to the value.
    return in.s.metric ? " (Mcal/kg)" : " (Mcal/lb)";
}

const char* DietEnergyUnit(const LineInput& in)
{
    // Same per-kg or per-lb choice, but worded on a dry-matter basis and without parentheses; only
    // the Diet lines use it.
    return in.s.metric ? " Mcal/kg DM" : " Mcal/lb DM";
}

// Concentrations and diet energies are both shown with two decimals after the energy-density
// conversion.
std::string ConcentrationLine(const LineInput& in, const char* caption, float value)
{
    return caption + F(in, Times(value, in.energyDensity), "0.00") + ConcentrationUnit(in);
}

std::string DietEnergyLine(const LineInput& in, const char* caption, float value)
{
    return caption + F(in, Times(value, in.energyDensity), "0.00") + DietEnergyUnit(in);
}

// Reads entry 0 of a per-function result array. When that value is absent, for example for a group
// that was never computed, the line is the caption followed by "N/A" with no unit. A present value
// is shown without unit conversion.
std::string BalanceLine(const LineInput& in, const char* caption, const SingleArray& array,
                        std::string_view pattern, const char* unit)
{
    const auto total = StoredResult(array, 0);
    if (!total)
        return std::string(caption) + "N/A";
    return caption + F(in, *total, pattern) + unit;
}

// "MET" for methionine, "LYS" for lysine: the two amino acids the allowable
// lines name; no value for any other.
std::optional<std::string> LimitingAminoAcidAbbreviation(const LineInput& in)
{
    // Any other FirstLimitAANum makes the two "AA Allowable" builders return empty text instead of
    // a line.
    switch (in.g.FirstLimitAANum) {
    case 0:
        return std::string("MET");
    case 1:
        return std::string("LYS");
    default:
        return std::nullopt;
    }
}

// The balance is rounded to whole grams and is not converted to pounds. Level 1 replaces the whole
// line with a fixed sentence.
std::string LimitingAminoAcidLine(const LineInput& in, std::int32_t number, float balance)
{
    if (in.levelOne)
        return "No Amino Acid Output For Level 1";
    return AminoAcidName(static_cast<int>(number)) + " Balance :  " + F(in, balance, "0") + " (g/d)";
}

// Supply as a percentage of requirement of amino acid `index`.
std::string NetRequirementLine(const LineInput& in, const char* caption, int index)
{
    const auto supplied = StoredResult(in.g.AAA_x, index);
    const auto required = StoredResult(in.g.AAReq_x, index);
    // The requirement must be above 0 for the division below. Written as !(x > 0), the test also
    // sends a NaN requirement to "N/A".
    if (in.levelOne || !supplied || !required || !(*required > 0))
        return std::string(caption) + "N/A";
    const double a = *supplied;
    const double r = *required;
    // Computed in double precision; this equals 100 × a ÷ r. For a = 45 and r = 50: (45 − 50) ÷ 50
    // = −0.1, and 100 × 0.9 gives "90%".
    const auto percent = static_cast<float>(100.0 * (1.0 + (a - r) / r));
    return caption + F(in, percent, "0") + "%";
}

// Always two decimals in weight units; only the caption depends on pregnancy.
std::string GainLine(const LineInput& in, const char* caption, const char* pregnantCaption, float value)
{
    return WeightLine(in, in.pregnant ? pregnantCaption : caption, value, "0.00");
}

using LineBuilder = std::string (*)(const LineInput&);

// Each builder is a captureless lambda converted to a function pointer, which lets the table be
// constexpr.
struct SummaryLine {
    std::string_view item;
    LineBuilder build;
};

// One builder per item, in the order of kSummaryResultItems (checked below).
constexpr SummaryLine kLines[] = {
    {"Total ME Concentration",
     [](const LineInput& in) { return ConcentrationLine(in, "Total ME Concentration :  ", in.g.TotalMEConc); }},
    {"Total NEm Concentration",
     [](const LineInput& in) { return ConcentrationLine(in, "Total NEm Concentration :  ", in.g.TotalNEmConc); }},
    {"Total NEl Concentration",
     [](const LineInput& in) { return ConcentrationLine(in, "Total NEl Concentration :  ", in.g.TotalNElConc); }},
    {"Total NEg Concentration",
     [](const LineInput& in) { return ConcentrationLine(in, "Total NEg Concentration :  ", in.g.TotalNEgConc); }},
    {"Diet ME", [](const LineInput& in) { return DietEnergyLine(in, "Diet ME :  ", in.g.DietME); }},
    {"Diet NEm", [](const LineInput& in) { return DietEnergyLine(in, "Diet NEm :  ", in.g.DietNEm); }},
    {"Diet NEl", [](const LineInput& in) { return DietEnergyLine(in, "Diet NEl :  ", in.g.DietNEl); }},
    {"Diet NEg", [](const LineInput& in) { return DietEnergyLine(in, "Diet NEg :  ", in.g.DietNEg); }},
    {"Target ADG",
     [](const LineInput& in) {
         // The same conceptus-inclusive gain is shown under either caption.
         return GainLine(in, "Target ADG :  ", "Target ADG (w/Preg.) :  ", in.g.TargetADGwConceptus);
     }},
    {"ME Balance", [](const LineInput& in) { return BalanceLine(in, "ME Balance :  ", in.g.MEDiff_x, "0.0", " (Mcal/d)"); }},
    {"MP Balance", [](const LineInput& in) { return BalanceLine(in, "MP Balance :  ", in.g.MPDiff_x, "0", " (g/d)"); }},
    {"Physically Effective NDF Bal.",
     [](const LineInput& in) { return WeightLine(in, "pef Balance :  ", in.g.eNDFDiff, "0.0"); }},
    {"Entered Milk", [](const LineInput& in) { return WeightLine(in, "Entered Milk :  ", in.g.MilkProduction, "0.0"); }},
    {"ME Allowable Milk",
     [](const LineInput& in) { return WeightLine(in, "ME Allowable Milk :  ", in.g.MEAllowableMilk, "0.0"); }},
    {"MP Allowable Milk",
     [](const LineInput& in) { return WeightLine(in, "MP Allowable Milk :  ", in.g.MPAllowableMilk, "0.0"); }},
    {"AA Allowable Milk",
     [](const LineInput& in) -> std::string {
         const auto acid = LimitingAminoAcidAbbreviation(in);
         // With no MET or LYS abbreviation, the item yields empty text.
         if (!acid)
             return {};
         const std::string caption = *acid + " Allowable Milk :  ";
         // At level 1 the caption is kept and no value is formatted.
         if (in.levelOne)
             return caption + "N/A";
         // caption.c_str() stays valid because WeightLine builds its result before caption goes
         // out of scope.
         return WeightLine(in, caption.c_str(), in.g.AAAllowableMilk, "0.0");
     }},
    {"Average Daily Gain",
     [](const LineInput& in) -> std::string {
         // Growing-finishing groups get empty text for this item.
         if (in.g.AnimalType == kGrowingFinishing)
             return {};
         return WeightLine(in, "Target Average Daily Gain :  ", in.g.ADG, "0.00");
     }},
    {"ME Allowable Gain",
     [](const LineInput& in) {
         return GainLine(in, "ME Allowable Gain :  ", "ME Allow. Gain (w/Preg.) :  ", in.g.MEAllowableGain);
     }},
    {"MP Allowable Gain",
     [](const LineInput& in) {
         return GainLine(in, "MP Allowable Gain :  ", "MP Allow. Gain (w/Preg.) :  ", in.g.MPAllowableGain);
     }},
    {"AA Allowable Gain",
     [](const LineInput& in) -> std::string {
         const auto acid = LimitingAminoAcidAbbreviation(in);
         if (!acid)
             return {};
         if (in.levelOne) // the Level 1 captions have no point after "Preg"
             return *acid + (in.pregnant ? " Allow. Gain (w/Preg) :  N/A" : " Allowable Gain :  N/A");
         const std::string caption = *acid + " Allowable Gain :  ";
         const std::string pregnantCaption = *acid + " Allow. Gain (w/Preg.) :  ";
         // The two composed captions are alive for the whole GainLine call.
         return GainLine(in, caption.c_str(), pregnantCaption.c_str(), in.g.AAAllowableGain);
     }},
    {"First Limiting AA",
     [](const LineInput& in) { return LimitingAminoAcidLine(in, in.g.FirstLimitAANum, in.g.FirstLimitAA); }},
    {"Second Limiting AA",
     [](const LineInput& in) { return LimitingAminoAcidLine(in, in.g.SecondLimitAANum, in.g.SecondLimitAA); }},
    {"Predicted Dry Matter Intake",
     [](const LineInput& in) { return WeightLine(in, "Pred. DMI :  ", in.g.PredictedDMI, "0.00"); }},
    {"Actual Dry Matter Intake",
     [](const LineInput& in) { return WeightLine(in, "Actual DMI :  ", in.g.ActualDMI, "0.00"); }},
    {"Condition Score Change", [](const LineInput& in) { return in.g.CondScoreMsg; }},
    {"DMI/Maintenance DMI",
     [](const LineInput& in) { return F(in, in.g.DMIvsDMIMaint, "0.0") + " x Maintenance"; }},
    {"Predicted Ruminal pH",
     [](const LineInput& in) { return "Rumen pH :  " + F(in, in.g.PredRuminalpH, "0.00"); }},
    {"Peptide Balance",
     [](const LineInput& in) -> std::string {
         // Peptide balance is not reported at level 1.
         if (in.levelOne)
             return "Peptide Balance :  N/A";
         return "Peptide Balance :  " + F(in, in.g.PeptideBal, "0") + " (g/d)";
     }},
    {"Rumen Nitrogen Balance",
     [](const LineInput& in) { return "Rumen N Balance :  " + F(in, in.g.RuminalNBal, "0") + " (g/d)"; }},
    {"Nitrogen Balance",
     [](const LineInput& in) { return "Nitrogen Balance :  " + F(in, in.g.TotalNBalance, "0") + " (g/d)"; }},
    {"DIP",
     [](const LineInput& in) { return "Total DIP :  " + F(in, Times(in.g.TotalDIP, 100), "0.0") + " (% CP)"; }},
    {"Soluble Protein",
     [](const LineInput& in) {
         // Stored fractions are scaled to percent; 0.325 with "0.0" shows as 32.5.
         return "Soluble Protein :  " + F(in, Times(in.g.SolProtein, 100), "0.0") + " (% CP)";
     }},
    {"Total NFC",
     [](const LineInput& in) {
         return "Total NFC in Ration :  " + F(in, Times(in.g.TotalNFCinRation, 100), "0.0") + " (% DM)";
     }},
    {"Total Fat",
     [](const LineInput& in) {
         return "Total Fat in Ration :  " + F(in, Times(in.g.TotalFatinRation, 100), "0.0") + " (% DM)";
     }},
    {"Net Methionine Requirement",
     [](const LineInput& in) { return NetRequirementLine(in, "Net Methionine Requirement :  ", 0); }},
    {"Net Lysine Requirement",
     [](const LineInput& in) { return NetRequirementLine(in, "Net Lysine Requirement :  ", 1); }},
    {"Individual Ration Cost",
     [](const LineInput& in) { return "Ration Cost :  " + F(in, in.g.TotalIndFeedCost, "Currency") + " ($/hd/d)"; }},
    {"Group Ration Cost",
     [](const LineInput& in) {
         // The "$" in the unit text stays fixed whatever currency format the number style
         // produces.
         return "Group Ration Cost :  " + F(in, in.g.TotalGrpFeedCost, "Currency") + " ($/d)";
     }},
    {"Fecal Output",
     [](const LineInput& in) { return WeightLine(in, "Fecal Output :  ", in.g.TotalFecalOutput, "0.00"); }},
    {"Urine Output",
     [](const LineInput& in) { return WeightLine(in, "Urine Output :  ", in.g.TotalUrineOutput, "0.00"); }},
    {"Total Manure Output",
     [](const LineInput& in) { return WeightLine(in, "Total Manure :  ", in.g.TotalManure, "0.00"); }},
    {"Total Nitrogen Excretion",
     [](const LineInput& in) { return "Total N Excretion :  " + F(in, in.g.Total_N_Excretion, "0") + " (g/d)"; }},
    {"Total Phosphorus Excretion",
     [](const LineInput& in) { return "Total P Excretion :  " + F(in, in.g.P_Manure, "0") + " (g/d)"; }},
};

// Evaluated at compile time: first the counts, then each name in turn.
constexpr bool LinesFollowTheItemList()
{
    if (std::size(kLines) != kSummaryResultItems.size())
        return false;
    for (std::size_t i = 0; i < kSummaryResultItems.size(); ++i) {
        if (kLines[i].item != kSummaryResultItems[i])
            return false;
    }
    return true;
}
// Adding, removing or reordering an item in either list without the other stops compilation.
static_assert(LinesFollowTheItemList(), "one line per summary result item, in the items' order");

// Both lactating dairy and lactating beef cows use this set.
constexpr SummaryResultSet kLactatingSet = {
    "Entered Milk",           "ME Allowable Milk", "MP Allowable Milk",
    "AA Allowable Milk",      "Condition Score Change", "Rumen Nitrogen Balance",
    "Peptide Balance",        "Physically Effective NDF Bal.", "Predicted Dry Matter Intake"};
// Only eight named items; the ninth entry is empty.
constexpr SummaryResultSet kDryCowSet = {
    "ME Balance",      "MP Balance", "First Limiting AA", "Condition Score Change", "Rumen Nitrogen Balance",
    "Peptide Balance", "Physically Effective NDF Bal.", "Predicted Dry Matter Intake", ""};
constexpr SummaryResultSet kHeiferSet = {
    "Target ADG",      "ME Allowable Gain", "MP Allowable Gain", "AA Allowable Gain", "First Limiting AA",
    "Rumen Nitrogen Balance", "Peptide Balance", "Physically Effective NDF Bal.", "Predicted Dry Matter Intake"};
constexpr SummaryResultSet kGrowingSet = {
    "ME Allowable Gain", "MP Allowable Gain", "AA Allowable Gain", "First Limiting AA", "Rumen Nitrogen Balance",
    "Peptide Balance",   "Physically Effective NDF Bal.", "Diet NEg", "Predicted Dry Matter Intake"};

} // namespace

// Linear search, so the first matching entry wins. The LineInput is built only for the matching
// item, and an unknown name skips the loop and returns empty text.
std::string SummaryResultLine(std::string_view item, const AnimalGroupClass& group,
                              const SummaryLineSettings& settings)
{
    for (const SummaryLine& line : kLines) {
        if (line.item != item)
            continue;
        // In metric mode both factors are 1.0, so stored kg values pass through unscaled.
        const LineInput in{group,
                           settings,
                           settings.metric ? 1.0f : kLbPerKg,
                           settings.metric ? 1.0f : static_cast<float>(kKilogramsPerPound),
                           settings.metric ? " (kg/d)" : " (lb/d)",
                           group.DaysPregnant > 0,
                           settings.levelOne};
        return line.build(in);
    }
    return {};
}

// Exact comparisons against the animal-type constants; the lactating dairy and beef types share
// one set.
std::optional<SummaryResultSet> DefaultSummaryResultItems(std::string_view animalType)
{
    if (animalType == kLactatingDairyCow || animalType == kLactatingBeefCow)
        return kLactatingSet;
    if (animalType == kDryCow)
        return kDryCowSet;
    if (animalType == kReplacementHeifer)
        return kHeiferSet;
    if (animalType == kGrowingFinishing)
        return kGrowingSet;
    return std::nullopt;
}

} // namespace zorv
