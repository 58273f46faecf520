/*
 * Writes the "Amino Acid Supply and Requirements" section as three grids made by one writer. Each
 * grid is described by an AminoAcidTable: its heading, width samples, header rows, two-column
 * spans and a callback that gives one amino acid's cells. WriteTable lays these out with ten
 * amino-acid rows under the header rows. The callbacks read the group's per-amino-acid arrays by
 * index and leave a cell blank when an array is empty. AminoAcidBalancePercentText turns a
 * supplied and a required amount into the percentage shown in the net table.
 */
#include "reports/sections/amino_acids_report.h"

#include "core/program_error.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zorv {

using namespace sections;

namespace {

constexpr int kAminoAcidCount = 10;
constexpr const char* kAminoAcid = "Amino Acid";
constexpr const char* kEscape = "Escape";
constexpr const char* kAbsorbed = "Absorbed";
constexpr const char* kTotalSupplied = "Total Supplied";
constexpr const char* kTotalRequired = "Total Required";
// The name column is as wide as the longest name and seven blanks.
constexpr const char* kNameSample = "Phenylalanine       ";

// Element i of an amino-acid result; nothing when no model run has stored
// the array.
std::optional<float> Element(const SingleArray& values, int i)
{
    // An empty array yields nothing, so every cell taken from it is left blank.
    if (values.empty())
        return std::nullopt;
    return values(i);
}

// The amount in whole grams per day; an empty text for a missing value.
std::string GramsOrBlank(const ReportContext& report, std::optional<float> value)
{
    // A stored value of 0 is still printed; only a missing value gives a blank.
    return value ? report.format(*value, "0") : std::string();
}

// One of the three tables: its heading, width samples, header rows and the
// cells of each amino acid's row from column 2 on.
struct AminoAcidTable {
    std::string_view heading;
    SampleRow samples;
    std::vector<std::vector<std::string>> headerRows; // texts from column 1
    std::vector<std::pair<int, int>> headerSpans;     // (row, column) of a two-column heading
    // Called once for each index from 0 to 9. Its texts fill column 2 onward, one text for each
    // sample after the name column.
    std::function<std::vector<std::string>(int index)> rowCells;
};

// With setBodySize false, the heading keeps the size the caller left in force. Rows are the header
// rows plus 10. For example, the supply table has 2 header rows, so it has 12 rows and amino acid
// i goes to row 3 + i.
void WriteTable(ReportContext& report, const AminoAcidTable& table, bool setBodySize)
{
    ReportDocument& doc = report.doc;
    if (setBodySize)
        doc.setFontSize(report.sim.BodyFontSize);
    SetHeadingEmphasis(doc, true);
    doc.paragraph(std::string(table.heading) + LineBreaks(1));
    SetHeadingEmphasis(doc, false);
    WriteLineBreaks(doc, 1);
    // The smaller size is set before the width fit, so the fit and the later column widths measure
    // the samples in the table's own font. That size stays in force after the table.
    doc.setFontSize(report.sim.BodyFontSize - 2);
    FitSamples(doc, table.samples);

    const int columns = static_cast<int>(table.samples.size());
    const int headerRows = static_cast<int>(table.headerRows.size());
    const int rows = headerRows + kAminoAcidCount;
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(columns);
    doc.setRows(rows);
    for (int r = 0; r < headerRows; ++r) {
        const auto& texts = table.headerRows[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < texts.size(); ++c)
            doc.setCellText(r + 1, static_cast<int>(c) + 1, texts[c]);
    }
    // Each span joins (row, column) with the column to its right. For example, "Bacterial" at (1,
    // 2) covers columns 2 and 3, and its row-1 neighbour holds "".
    for (const auto& [row, column] : table.headerSpans)
        doc.setColumnSpan(row, column, 2);
    for (int i = 0; i < kAminoAcidCount; ++i) {
        const int row = headerRows + 1 + i;
        doc.setCellText(row, 1, AminoAcidName(i));
        const std::vector<std::string> cells = table.rowCells(i);
        for (std::size_t c = 0; c < cells.size(); ++c)
            doc.setCellText(row, static_cast<int>(c) + 2, cells[c]);
    }
    // Alignment covers the header rows as well as the amino-acid rows.
    doc.setAlignment(CellRange{1, 1, rows, columns}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, table.samples);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

AminoAcidTable SupplyTable(const ReportContext& report, const AnimalGroupClass& g)
{
    // The table has seven columns: the name, then Escape and Absorbed pairs for bacterial, feed
    // and total supply. The callback's six cells follow that pair order, and the total absorbed
    // cell reads AAA_x.
    return {"Supply (g/d)",
            {kNameSample, "Escape       ", "Absorbed     ", "Escape       ", "Absorbed     ", "Escape       ",
             "Absorbed     "},
            {{kAminoAcid, "Bacterial", "", "Feed", "", "Total Supplied ", ""},
             {"", kEscape, kAbsorbed, kEscape, kAbsorbed, kEscape, kAbsorbed}},
            {{1, 2}, {1, 4}, {1, 6}},
            [&report, &g](int i) {
                return std::vector<std::string>{
                    GramsOrBlank(report, Element(g.REBAA_x, i)), GramsOrBlank(report, Element(g.DIGBAA_x, i)),
                    GramsOrBlank(report, Element(g.REFAA_x, i)), GramsOrBlank(report, Element(g.DIGFAA_x, i)),
                    GramsOrBlank(report, Element(g.REAA_x, i)),  GramsOrBlank(report, Element(g.AAA_x, i))};
            }};
}

AminoAcidTable RequirementsTable(const ReportContext& report, const AnimalGroupClass& g)
{
    // The last column shows AAA_x again, so each row sets the total required beside the total
    // supplied.
    return {"Requirements (g/d)",
            {kNameSample, "Maintenance    ", "Pregnancy    ", "Milk     ", "Growth    ",
             "Total Required     ", "Total Supplied     "},
            {{kAminoAcid, "Maintenance", "Pregnancy", "Milk", "Growth", kTotalRequired, kTotalSupplied}},
            {},
            [&report, &g](int i) {
                return std::vector<std::string>{
                    GramsOrBlank(report, Element(g.MPAA_x, i)),  GramsOrBlank(report, Element(g.PPAA_x, i)),
                    GramsOrBlank(report, Element(g.LPAA_x, i)),  GramsOrBlank(report, Element(g.GPAA_x, i)),
                    GramsOrBlank(report, Element(g.AAReq_x, i)), GramsOrBlank(report, Element(g.AAA_x, i))};
            }};
}

AminoAcidTable NetRequirementsTable(const ReportContext& report, const AnimalGroupClass& g)
{
    // Each sample is its heading plus five blanks.
    const auto withBlanks = [](std::string_view text) { return std::string(text) + Blanks(5); };
    return {"Net Requirements (Supplied - Required)",
            {kNameSample, withBlanks("Total Supplied (g/d)"), withBlanks("Total Required (g/d)"),
             withBlanks("Balance (g/d)"), withBlanks("Balance (%)")},
            {{kAminoAcid, "Total Supplied (g/d)", "Total Required (g/d)", "Balance (g/d)", "Balance (%)"}},
            {},
            [&report, &g](int i) {
                const std::optional<float> supplied = Element(g.AAA_x, i);
                const std::optional<float> required = Element(g.AAReq_x, i);
                // When either array is missing, both balance cells are blank, and whichever amount
                // is present still shows.
                if (!supplied || !required)
                    return std::vector<std::string>{GramsOrBlank(report, supplied),
                                                    GramsOrBlank(report, required), "", ""};
                // For example, 150 supplied and 120 required give a balance of 30 g/d and "125%".
                const float balance = *supplied - *required;
                return std::vector<std::string>{GramsOrBlank(report, supplied),
                                                GramsOrBlank(report, required), GramsOrBlank(report, balance),
                                                AminoAcidBalancePercentText(report, *supplied, *required)};
            }};
}

} // namespace

std::string sections::AminoAcidBalancePercentText(const ReportContext& report, float supplied, float required)
{
    // A requirement of 0 returns the not-applicable text before any division is made.
    if (required == 0)
        return kNotApplicable;
    // The formula equals 100 × supplied / required. For example, 90 supplied and 120 required give
    // 100 × (1 − 0.25) = 75, shown as "75%"; equal amounts give 100.
    const float percent = 100.0f * (1.0f + (supplied - required) / required);
    // A very small nonzero requirement, or a non-finite input, can still give an infinite or NaN
    // result, which is shown as not applicable.
    if (!std::isfinite(percent))
        return kNotApplicable;
    return report.format(percent, "0") + "%";
}

void AminoAcidsReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "AminoAcidsReport", [&] {
        // The page fit keeps 35 lines together at the top of a page with the title.
        OpenSection(report, 35, "Amino Acid Supply and Requirements");
        // The title leaves the body size in force for the first table.
        WriteTable(report, SupplyTable(report, group), false);
        // The second and third tables set the body size again, because WriteTable leaves
        // BodyFontSize − 2 in force.
        WriteTable(report, RequirementsTable(report, group), true);
        WriteTable(report, NetRequirementsTable(report, group), true);
    });
}

} // namespace zorv
