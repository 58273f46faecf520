/*
 * Writes the group section "Mineral Requirements" on landscape pages as three 18-column tables:
 * intake, dietary concentration and requirements. Each has two heading rows, labels in column 1
 * and nutrient n in column n + 2. MineralLayoutOf picks the rows: dairy cows get an absorbed
 * intake row and an absorbed balance, and non-dairy groups show only Ca and P by function. Every
 * table is sized by the same sample row.
 */
#include "reports/sections/minerals_report.h"

#include "core/animal_group_texts.h"
#include "core/program_error.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/mineral_table_headings.h"

#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace zorv {

using namespace sections;

namespace {

constexpr int kMineralTableColumns = 18; // the row labels, then one column per nutrient

// One sample per column, the same for every table of the section.
SampleRow MineralSamples()
{
    // One label sample, 14 mineral samples and three vitamin samples make 18, the table's column
    // count.
    SampleRow samples{"Dietary Concentration" + Blanks(7)};
    for (int k = 1; k <= 14; ++k)
        samples.push_back("10000.00" + Blanks(2));
    samples.push_back("10000.00" + Blanks(3));
    samples.push_back("10000.00" + Blanks(3));
    samples.push_back("10000.00" + Blanks(6));
    return samples;
}

// A row of values: the label in column 1 and nutrient n in column n + 2.
// Nutrients outside `shown` print "N/A".
struct RequirementRow {
    const char* label;
    // A pointer to a result array, read from the group by WriteValueRows for each row.
    SingleArray AnimalGroupResults::*values;
    bool (*shown)(int n);
};

bool Every(int)
{
    return true;
}
bool CalciumAndPhosphorus(int n)
{
    // Only the first two nutrients, Ca and P.
    return n <= 1;
}
// Dairy requirements by function leave out S, Co, I, Se and the vitamins.
bool DairyFunctionNutrient(int n)
{
    return n != 6 && n != 7 && n != 9 && n != 12 && n < kFirstVitamin;
}

void StartMineralTable(ReportDocument& doc, int rows, const NutrientUnitHeadings& units)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(kMineralTableColumns);
    doc.setRows(rows);
    // The label column stays empty in both heading rows.
    doc.setCellText(1, 1, "");
    doc.setCellText(2, 1, "");
    WriteNutrientHeadings(doc, 2, units);
}

void EndMineralTable(ReportDocument& doc, const SampleRow& samples)
{
    // Aligns every row the table was given, whatever the layout set.
    doc.setAlignment(CellRange{1, 1, doc.rows(), kMineralTableColumns}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteValueRows(ReportContext& report, const AnimalGroupClass& group,
                    std::span<const RequirementRow> rows)
{
    // Values start below the two heading rows, so the caller must set rows to the number of value
    // rows plus two.
    int row = 3;
    for (const RequirementRow& r : rows) {
        report.doc.setCellText(row, 1, r.label);
        const SingleArray& values = group.*(r.values);
        for (int n = 0; n < kNutrientCount; ++n)
            report.doc.setCellText(row, n + 2, r.shown(n) ? report.format(values(n), "0") : kNotApplicable);
        ++row;
    }
}

// The heading of a table after the first: a page fit, then the body size.
void WriteNextHeading(ReportContext& report, std::string_view heading)
{
    // Fits 15 lines before the heading of the second and third tables.
    CheckSpace(report.doc, 15, false);
    WriteSubHeading(report, heading, 1, true);
}

void WriteIntake(ReportContext& report, const AnimalGroupClass& group, const SampleRow& samples)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "Intake", 1);
    FitSamples(doc, samples);
    // Only dairy cows get the absorbed row. A dairy cow's table has 4 rows (two headings, Dietary
    // and Absorbed); every other group's has 3.
    const bool absorbed = MineralLayoutOf(group) == MineralLayout::DairyCow;
    StartMineralTable(doc, absorbed ? 4 : 3, DailyAmountHeadings());
    static constexpr RequirementRow kRows[] = {
        {"Dietary Intake", &AnimalGroupResults::MinIntake_x, Every},
        {"Absorbed Intake", &AnimalGroupResults::MinSupplied_x, Every},
    };
    WriteValueRows(report, group, std::span(kRows).first(absorbed ? 2 : 1));
    EndMineralTable(doc, samples);
    WriteLineBreaks(doc, 3);
}

void WriteConcentration(ReportContext& report, const AnimalGroupClass& group, const SampleRow& samples)
{
    ReportDocument& doc = report.doc;
    const bool metric = report.sim.Metric;
    WriteNextHeading(report, "Dietary Concentration");
    FitSamples(doc, samples);
    StartMineralTable(doc, 3, ConcentrationHeadings(metric));
    doc.setCellText(3, 1, "Dietary Concentration");
    for (int n = 0; n < kNutrientCount; ++n) {
        const float value = group.MinDietConc_x(n);
        // Vitamins per lb with English units, divided in double precision.
        const bool perPound = n >= kFirstVitamin && !metric;
        doc.setCellText(3, n + 2,
                        perPound ? report.format(static_cast<double>(value) / 2.20462, "0.00")
                                 : report.format(value, "0.00"));
    }
    EndMineralTable(doc, samples);
    WriteLineBreaks(doc, 3);
}

void WriteRequirements(ReportContext& report, const AnimalGroupClass& group, const SampleRow& samples)
{
    ReportDocument& doc = report.doc;
    WriteNextHeading(report, "Requirements");
    FitSamples(doc, samples);

    // The requirement by function, then the total and the balance.
    static constexpr RequirementRow kNonDairy[] = {
        {"Maintenance", &AnimalGroupResults::MinMaint_x, CalciumAndPhosphorus},
        {"Lactation", &AnimalGroupResults::MinLactation_x, CalciumAndPhosphorus},
        {"Growth", &AnimalGroupResults::MinGrowth_x, CalciumAndPhosphorus},
        {"Pregnancy", &AnimalGroupResults::MinPregnancy_x, CalciumAndPhosphorus},
    };
    static constexpr RequirementRow kDairy[] = {
        {"Fecal", &AnimalGroupResults::MinFecal_x, DairyFunctionNutrient},
        {"Urinary", &AnimalGroupResults::MinUrinary_x, DairyFunctionNutrient},
        {"Lactation", &AnimalGroupResults::MinLactation_x, DairyFunctionNutrient},
        {"Growth", &AnimalGroupResults::MinGrowth_x, DairyFunctionNutrient},
        {"Pregnancy", &AnimalGroupResults::MinPregnancy_x, DairyFunctionNutrient},
    };
    // Non-dairy groups get 4 function rows plus Total and Balance, 8 table rows in all. Both dairy
    // layouts get 5 function rows, 9 in all.
    const MineralLayout layout = MineralLayoutOf(group);
    std::vector<RequirementRow> rows;
    if (layout == MineralLayout::NonDairy)
        rows.assign(std::begin(kNonDairy), std::end(kNonDairy));
    else
        rows.assign(std::begin(kDairy), std::end(kDairy));
    rows.push_back({"Total Requirement", &AnimalGroupResults::MinRequired_x, Every});
    // Only dairy cows label the balance as absorbed; growing dairy animals share the dairy
    // function rows but print "Balance".
    rows.push_back({layout == MineralLayout::DairyCow ? "Absorbed Balance" : "Balance",
                    &AnimalGroupResults::MinExcess_x, Every});

    StartMineralTable(doc, static_cast<int>(rows.size()) + 2, DailyAmountHeadings());
    WriteValueRows(report, group, rows);
    EndMineralTable(doc, samples);
    WriteLineBreaks(doc, 3);
}

} // namespace

MineralLayout sections::MineralLayoutOf(const AnimalGroupClass& group)
{
    // An exact string comparison; any other breed is non-dairy whatever its animal type.
    if (group.BreedType != "Dairy")
        return MineralLayout::NonDairy;
    return group.AnimalType == kGrowingFinishing ? MineralLayout::DairyGrowing : MineralLayout::DairyCow;
}

void MineralsReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "MineralsReport", [&] {
        // Landscape is entered before the page check, so the 11 lines are fitted on a landscape
        // page.
        RestoreSavedOrientation(report);
        EnterLandscape(report);
        CheckSpace(report.doc, 11, true);
        WriteSectionTitle(report, "Mineral Requirements");
        const SampleRow samples = MineralSamples();
        WriteIntake(report, group, samples);
        WriteConcentration(report, group, samples);
        WriteRequirements(report, group, samples);
        LeaveLandscape(report);
    });
}

} // namespace zorv
