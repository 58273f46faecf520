// The Diet Summary Sheet's nutrient profile: energy, protein, fibre and fat
// of the ration, ruminal pH, amino acids against their requirement (Level
// Two), mineral concentrations and vitamin intakes.
#include "reports/as_fed_total.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_summary_blocks.h"

#include <string>
#include <vector>

namespace zorv::sections::diet_summary {

using diet_sheets::Percent;
using diet_sheets::Scaled;

namespace {

// One text of the profile and where it stands on each level (row 0: not
// printed on that level).
struct ProfileText {
    int levelTwoRow;
    int levelTwoColumn;
    int levelOneRow;
    int levelOneColumn;
    const char* label;
    // No value prints through ValueOrNotApplicable as not applicable.
    std::optional<float> value;
    // A number pattern for ValueOrNotApplicable; the energy rows use the report state's
    // EnergyFormat instead of a fixed one.
    std::string pattern;
    // Appended after the formatted number.
    std::string unit;
};

std::vector<ProfileText> ProfileTexts(const ReportContext& report, const AnimalGroupClass& group)
{
    const Simulation& sim = report.sim;
    const std::string& energy = report.state.EnergyFormat;
    // This one factor converts every energy concentration row from the simulation's energy and
    // mass settings; energyUnit is built from the same two settings.
    const double energyFactor = static_cast<double>(EnergyFactor(sim)) / PerMassDivisor(sim);
    const std::string energyUnit = std::string(sim.CalorieUnits ? " (Mcal" : " (MJ") + (sim.Metric ? "/kg)" : "/lb)");
    const std::optional<float> asFedTotal = AsFedTotal(group, sim.FeedsCollection);
    // Dry matter fed as a share of the as-fed total: 20 kg DM over 40 kg as fed gives 50%. A
    // missing total, or one not above 0, gives no value.
    const std::optional<float> rationDryMatter =
        asFedTotal ? Percent(group.TotalDMFed, *asFedTotal) : std::optional<float>{};
    const auto& conc = group.MinDietConc_x;
    const auto& intake = group.MinIntake_x;
    // These texts take the same cell on both levels. Values such as TotalDIP are multiplied by 100
    // before a "%" unit is added, while DietCP prints as it is stored.
    std::vector<ProfileText> texts{
        {1, 1, 1, 1, "Ration Dry Matter :  ", rationDryMatter, "0", "%"},
        {2, 1, 2, 1, "Diet ME :  ", Scaled(group.TotalMEConc, energyFactor), energy, " " + energyUnit},
        {3, 1, 3, 1, "Diet NEl :  ", Scaled(group.DietNEl, energyFactor), energy, energyUnit},
        {4, 1, 4, 1, "Diet NEg :  ", Scaled(group.DietNEg, energyFactor), energy, energyUnit},
        {5, 1, 5, 1, "Diet NEm :  ", Scaled(group.DietNEm, energyFactor), energy, energyUnit},
        {6, 1, 6, 1, "CP :  ", group.DietCP, "0.0", " (% DM)"},
        {7, 1, 7, 1, "DIP :  ", Scaled(group.TotalDIP, 100), "0", "%"},
        {8, 1, 8, 1, "Soluble Protein :  ", Scaled(group.SolProtein, 100), "0", "%"},
        {9, 1, 9, 1, "NDF :  ", Scaled(group.NDFinRation, 100), "0.0", " (%DM)"},
        {10, 1, 10, 1, "peNDF :  ", Percent(group.TotaleNDF, group.TotalDMFed), "0", " (%DM)"},
        {11, 1, 11, 1, "NFC :  ", Scaled(group.TotalNFCinRation, 100), "0.0", " (% DM)"},
        {1, 2, 1, 2, "Ruminal pH :  ", group.PredRuminalpH, "0.00", ""},
        {2, 2, 2, 2, "Total Fat in Ration :  ", Scaled(group.TotalFatinRation, 100), "0.0", " (% DM)"},
    };
    if (!sim.LevelOne) {
        // Level Two only; a Level One row of 0 would keep these off anyway. Indices 0 and 1 are
        // supplied over required: 45 supplied against 50 required prints 90.0.
        texts.push_back({3, 2, 0, 0, "Methionine :  ", Percent(group.AAA_x(0), group.AAReq_x(0)), "0.0",
                         "% of Required"});
        texts.push_back({4, 2, 0, 0, "Lysine :  ", Percent(group.AAA_x(1), group.AAReq_x(1)), "0.0",
                         "% of Required"});
    }
    // On Level Two the minerals follow the amino acids from row 5 of column 2 and wrap to column 3
    // at Cobalt. On Level One, with no amino acid rows, they start at row 3 of column 2 and wrap
    // at Iodine. Indices 0 to 13 are diet concentrations, and 14 to 16 are vitamin intakes.
    const std::vector<ProfileText> minerals{
        {5, 2, 3, 2, "Calcium :  ", conc(0), "0.00", "% DM"},
        {6, 2, 4, 2, "Phosphorus :  ", conc(1), "0.00", "% DM"},
        {7, 2, 5, 2, "Magnesium :  ", conc(2), "0.00", "% DM"},
        {8, 2, 6, 2, "Potassium :  ", conc(3), "0.00", "% DM"},
        {9, 2, 7, 2, "Sodium :  ", conc(4), "0.00", "% DM"},
        {10, 2, 8, 2, "Chlorine :  ", conc(5), "0.00", "% DM"},
        {11, 2, 9, 2, "Sulfur :  ", conc(6), "0.00", "% DM"},
        {1, 3, 10, 2, "Cobalt :  ", conc(7), "0.00", " ppm"},
        {2, 3, 11, 2, "Copper :  ", conc(8), "0.00", " ppm"},
        {3, 3, 1, 3, "Iodine :  ", conc(9), "0.00", " ppm"},
        {4, 3, 2, 3, "Iron :  ", conc(10), "0.00", " ppm"},
        {5, 3, 3, 3, "Manganese :  ", conc(11), "0.00", " ppm"},
        {6, 3, 4, 3, "Selenium :  ", conc(12), "0.00", " ppm"},
        {7, 3, 5, 3, "Zinc :  ", conc(13), "0.00", " ppm"},
        {8, 3, 6, 3, "Vitamin A :  ", intake(14), "0", " KIU/animal/d"},
        {9, 3, 7, 3, "Vitamin D :  ", intake(15), "0", " KIU/animal/d"},
        {10, 3, 8, 3, "Vitamin E :  ", intake(16), "0", " IU/animal/d"},
    };
    texts.insert(texts.end(), minerals.begin(), minerals.end());
    return texts;
}

} // namespace

void WriteNutrientProfile(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    CheckSpace(doc, 15, false);
    WriteSubHeading(report, "Nutrient Profile", 1, true);

    const std::vector<ProfileText> texts = ProfileTexts(report, group);
    const SampleRow samples{Blanks(65), Blanks(65), Blanks(65), ""};
    FitSamples(doc, samples);

    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(3);
    doc.setRows(11);
    const NumberStyle style = sim.numberStyle();
    for (const ProfileText& t : texts) {
        // Each text picks its cell for the current level. In both layouts every printed text has
        // its own cell, so no text overwrites another.
        const int row = sim.LevelOne ? t.levelOneRow : t.levelTwoRow;
        const int column = sim.LevelOne ? t.levelOneColumn : t.levelTwoColumn;
        if (row > 0)
            doc.setCellText(row, column, t.label + ValueOrNotApplicable(style, t.value, t.pattern, t.unit));
    }
    // Alignment covers all 11 rows of all 3 columns, including the cells left empty at the foot of
    // column 3.
    doc.setAlignment({1, 1, 11, 3}, kLabelAlignment);
    SetRowsToLineHeight(doc);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

} // namespace zorv::sections::diet_summary
