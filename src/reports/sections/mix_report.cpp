/*
 * Writes the Mix Feeds section of one animal group. It starts with the title, the group name and
 * the date. Then, for each mix of the simulation that yields a table, it writes a subheading, a
 * grid of the mix's feeds with a totals row, a footnote and a summary table of the mix's
 * composition. The numbers come from MixTableOf; this code only scales them by the unit factors
 * that MixUnitsOf works out once from the Metric and CalorieUnits switches, and formats them
 * through Shown, which prints kNotApplicable for any value that could not be worked out.
 */
#include "reports/sections/mix_report.h"

#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/mix_report_rows.h"
#include "reports/sections/requirement_table_rows.h"

#include <optional>

namespace zorv {

using namespace sections;

namespace {

// Factors and unit texts of the section under the simulation's switches.
struct MixUnits {
    std::string mass;            // "kg" or "lb"
    float massFactor = 1;        // kg → mass
    float per1000Factor = 1;     // kg in 1000 kg → lb in 2000 lb
    float costPer1000Factor = 1; // $ per 1000 kg → $ per 2000 lb
    std::string energyText;      // " (Mcal/kg)" ...
    float energyFactor = 1;      // Mcal per kg → the energy text's unit
    std::string vitaminText;     // "/kg)" or "/lb)"
    float vitaminFactor = 1;     // per kg → per lb
};

MixUnits MixUnitsOf(const Simulation& sim)
{
    MixUnits u;
    const bool metric = sim.Metric;
    u.mass = metric ? "kg" : "lb";
    u.massFactor = MassFactor(sim);
    // A feed's share of the mix is the same in either unit, so going from 1000 kg to 2000 lb just
    // doubles the amount: 50 kg per 1000 kg prints as 100 lb per 2000 lb.
    u.per1000Factor = metric ? 1.0f : 2.0f;
    // 2000 lb is 2000 / 2.20462 ≈ 907.2 kg, so $ per 1000 kg times about 0.9072 gives $ per 2000
    // lb; $100 per 1000 kg prints as $90.72.
    u.costPer1000Factor = metric ? 1.0f : static_cast<float>((1.0 / 2.20462) * (1.0 / 1000.0) * 2000.0);
    // 4.1868 turns Mcal into MJ, and outside metric the per-kg value is then divided by 2.20462 to
    // be per lb, so 1.6 Mcal/kg shows as about 3.04 MJ/lb.
    const double energy = sim.CalorieUnits ? 1.0 : 4.1868;
    u.energyFactor = static_cast<float>(metric ? energy : energy / 2.20462);
    u.energyText = std::string(" (") + (sim.CalorieUnits ? "Mcal" : "MJ") + (metric ? "/kg)" : "/lb)");
    u.vitaminText = metric ? "/kg)" : "/lb)";
    u.vitaminFactor = static_cast<float>(metric ? 1.0 : 1.0 / 2.20462);
    return u;
}

// value × factor with the pattern between `before` and `after`; "N/A" when
// there is no value.
std::string Shown(const ReportContext& report, std::optional<float> value, float factor, const char* pattern,
                  const std::string& before = {}, const std::string& after = {})
{
    // A missing value prints kNotApplicable alone, without the before and after texts.
    if (!value)
        return kNotApplicable;
    // Scaling comes before formatting, so a diet share of 0.25 with factor 100 and after "%" is
    // formatted from 25 and ends in "%".
    return before + report.format(*value * factor, pattern) + after;
}

void WriteTitle(ReportContext& report)
{
    ReportDocument& doc = report.doc;
    const float body = report.sim.BodyFontSize;
    doc.setBold(true);
    // The title is set 4 points above the body size, and the body size is set back before any
    // following text.
    doc.setFontSize(body + 4);
    doc.paragraph("Mix Feeds Report" + LineBreaks(1));
    doc.setFontSize(body);
    WriteLineBreaks(doc, 1);
    doc.setBold(false);
    doc.setFontSize(body);
}

void WriteMixOpening(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    RestoreSavedOrientation(report);
    CheckSpace(doc, 7, true);
    WriteTitle(report);
    doc.paragraph("Animal Group Name :  " + group.Name + LineBreaks(1));
    doc.paragraph("Date :  " + report.dates.shortDate(report.dates.now()));
    WriteLineBreaks(doc, 3);
}

void WriteMixFeedTable(ReportContext& report, const MixClass& mix, const MixTable& table, const MixUnits& u)
{
    ReportDocument& doc = report.doc;
    const bool metric = report.sim.Metric;
    // One sample per column, the longest text the column is expected to hold; the same samples go
    // to FitSamples before the table is built and to SetColumnWidthsFromSamples once the feed rows
    // are filled.
    const SampleRow samples{LongestFeedName(mix.MixFeeds) + Blanks(6),
                            u.mass + " DM     ",
                            u.mass + " AF     ",
                            "% of Diet      ",
                            "$/cow    ",
                            "% of Mix      ",
                            metric ? "per 1000 kg       " : "per 2000 lb      ",
                            " $/ton *     "};
    FitSamples(doc, samples);

    const int feeds = static_cast<int>(table.rows.size());
    // Row 1 is the header, the feed rows follow from row 2 in the table's order (largest dry
    // matter first), and the last row holds the totals; 3 feeds give 5 rows.
    const int rows = feeds + 2;
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setRows(rows);
    doc.setColumns(8);
    SetRowTexts(doc, 1,
                {"Feed Name", u.mass + " DM", u.mass + " AF", "% of Diet\r\n(DM)", "$/cow",
                 "% of Mix\r\n(As-Fed)", metric ? "kg AF\r\n(per 1000 kg)" : "lb AF\r\n(per 2000 lb)",
                 " $/ton *"});
    int r = 2;
    for (const MixFeedRow& row : table.rows) {
        SetRowTexts(doc, r++,
                    {row.name, Shown(report, row.dmAmount, u.massFactor, "0.000"),
                     Shown(report, row.asFedAmount, u.massFactor, "0.000"),
                     Shown(report, row.dietShare, 100, "0.00", "", "%"),
                     Shown(report, row.costPerAnimal, 1, "0.00", "$ "),
                     Shown(report, row.mixShare, 100, "0.00", "", "%"),
                     Shown(report, row.per1000, u.per1000Factor, "0.00"),
                     Shown(report, row.costPer1000, u.costPer1000Factor, "0.00", "$ ")});
    }
    doc.setAlignment(CellRange{1, 1, rows, 8}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    const MixTotals& t = table.totals;
    // The % of Mix total is not summed: it reads 100.00% whenever the mix's as-fed total is known,
    // and kNotApplicable otherwise.
    SetRowTexts(doc, rows,
                {"Total Mix", Shown(report, t.dmAmount, u.massFactor, "0.000"),
                 Shown(report, t.asFedAmount, u.massFactor, "0.000"),
                 Shown(report, t.dietShare, 100, "0.00", "", "%"),
                 Shown(report, t.costPerAnimal, 1, "0.00", "$ "), t.asFedAmount ? "100.00%" : kNotApplicable,
                 Shown(report, t.per1000, u.per1000Factor, "0.000"),
                 Shown(report, t.costPer1000, u.costPer1000Factor, "0.00", "$ ")});
    doc.endTable();

    WriteLineBreaks(doc, 1);
    doc.paragraph("* Note: Cost per Ton does not include mixing, delivery, or other charges.");
    WriteLineBreaks(doc, 3);
}

void WriteSummary(ReportContext& report, const MixSummary& s, const MixUnits& u)
{
    ReportDocument& doc = report.doc;
    doc.setFontSize(report.sim.BodyFontSize);
    SetHeadingEmphasis(doc, true);
    doc.paragraph("Mix Summary");
    SetHeadingEmphasis(doc, false);
    WriteLineBreaks(doc, 1);
    // All four columns take the same sample, the widest label-and-value text expected.
    const SampleRow samples(4, "Soluble Protein (%CP) : xx.xx" + Blanks(10));
    FitSamples(doc, samples);

    doc.startTable();
    doc.setColumns(4);
    // Nine rows by four columns hold the layout: column 1 has dry matter in row 1, the energies in
    // rows 4 to 7 and TDN in row 8; NFC sits in column 2, row 2; kMixCompositionCells places the
    // rest.
    doc.setRows(9);
    const auto cell = [&](int column, int row, const std::string& label, std::optional<float> value,
                          float factor, const char* pattern, const char* after = "") {
        doc.setCellText(row, column, label + Shown(report, value, factor, pattern, "", after));
    };
    cell(1, 1, "Dry Matter (%) :  ", s.dryMatter, 1, "0.00");
    for (std::size_t k = 0; k < kMixEnergyValues.size(); ++k) {
        const MixEnergyValue& e = kMixEnergyValues[k];
        cell(1, e.summaryRow, std::string(e.name) + " " + u.energyText + " :  ", s.energy[k], u.energyFactor,
             "0.00");
    }
    cell(1, 8, "TDN (%DM) :  ", s.tdn, 1, "0", "%");
    cell(2, 2, "NFC (%DM) :  ", s.nfc, 1, "0", "%");
    for (std::size_t k = 0; k < kMixCompositionCells.size(); ++k) {
        const MixCompositionCell& c = kMixCompositionCells[k];
        // Vitamin labels are completed here with the per-kg or per-lb unit text and the separator,
        // and their values are scaled by the vitamin factor; the other labels are whole and their
        // values print as stored.
        if (c.vitamin)
            cell(c.column, c.row, c.label + u.vitaminText + " :  ", s.composition[k], u.vitaminFactor,
                 "0.00");
        else
            cell(c.column, c.row, c.label, s.composition[k], 1, "0.00");
    }
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteMix(ReportContext& report, const MixClass& mix, const MixTable& table, const MixUnits& u)
{
    // The room asked for grows with the mix's feed count, 20 lines above it.
    CheckSpace(report.doc, mix.NumMixFds + 20, false);
    WriteSubHeading(report, mix.MixName, 2, true);
    WriteMixFeedTable(report, mix, table, u);
    WriteSummary(report, table.summary, u);
    WriteLineBreaks(report.doc, 4);
}

} // namespace

void MixReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "MixReport", [&] {
        const Simulation& sim = report.sim;
        // Without any feeds nothing is written, not even the opening.
        if (sim.FeedsCollection.empty())
            return;
        WriteMixOpening(report, group);
        // The units are worked out once and shared by every mix.
        const MixUnits units = MixUnitsOf(sim);
        for (const MixPtr& mix : sim.MixesCollection) {
            const std::optional<MixTable> table = MixTableOf(sim, group, *mix);
            // A mix without a table, one whose dry-matter total is not above 0, is left out; the
            // opening stays even when every mix is left out.
            if (table)
                WriteMix(report, *mix, *table, units);
        }
    });
}

} // namespace zorv
