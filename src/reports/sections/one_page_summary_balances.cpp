// The One Page Summary's diet nutrient balances: ME, MP, on Level Two
// methionine and lysine, and calcium, phosphorus and potassium, required by
// function, supplied and the balance.
#include "core/mineral_balance_supply.h"
#include "reports/mineral_maintenance.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/one_page_summary_blocks.h"
#include "reports/stored_results.h"

#include <array>
#include <string>
#include <vector>

namespace zorv::sections::one_page_summary {

namespace {

// Rows 4 to 11 of the table.
constexpr std::array<const char*, 8> kRowLabels{"Maintenance", "Pregnancy",      "Lactation",      "Growth",
                                                 "Net Required", "Total Required", "Total Supplied", "Balance"};
constexpr int kFirstValueRow = 4;
constexpr int kLastRow = 11;

// A column of values, rows 4 to 11.
using ValueColumn = std::array<float, 8>;

// Every value is read through the guard: a group whose last run did not fill
// an array (never computed, or computed on the other level) shows 0.

// ME and MP: maintenance, pregnancy, lactation, growth, the total twice,
// supplied and balance.
ValueColumn FunctionColumn(const SingleArray& required, const SingleArray& supplied, const SingleArray& balance)
{
    const auto req = [&required](int i) { return StoredResultOrZero(required, i); };
    return {req(1), req(2), req(3), req(4), req(0), req(0), StoredResultOrZero(supplied, 0),
            StoredResultOrZero(balance, 0)};
}

ValueColumn AminoAcidColumn(const AnimalGroupClass& g, int acid)
{
    const float supplied = StoredResultOrZero(g.AAA_x, acid);
    const float required = StoredResultOrZero(g.AAReq_x, acid);
    return {StoredResultOrZero(g.MPAA_x, acid),
            StoredResultOrZero(g.PPAA_x, acid),
            StoredResultOrZero(g.LPAA_x, acid),
            StoredResultOrZero(g.GPAA_x, acid),
            required,
            required,
            supplied,
            static_cast<float>(static_cast<double>(supplied) - required)};
}

ValueColumn MineralColumn(const AnimalGroupClass& g, int nutrient)
{
    return {MineralMaintenance(g, nutrient),
            StoredResultOrZero(g.MinPregnancy_x, nutrient),
            StoredResultOrZero(g.MinLactation_x, nutrient),
            StoredResultOrZero(g.MinGrowth_x, nutrient),
            StoredResultOrZero(g.MinNetReq_x, nutrient),
            StoredResultOrZero(g.MinRequired_x, nutrient),
            StoredResultOrZero(MineralBalanceSupply(g), nutrient),
            StoredResultOrZero(g.MinExcess_x, nutrient)};
}

} // namespace

void WriteBalances(ReportContext& report, const AnimalGroupClass& group, OnePageValues& values)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    values.energyFactor = EnergyFactor(sim);
    SampleRow samples{"Total Required" + Blanks(7)};
    for (int i = 0; i < 7; ++i)
        samples.push_back(Blanks(25));
    samples.push_back("");

    // The heading and its empty line with the rows above the first row of
    // values and the first rows under them begin a page rather than end one.
    CheckSpace(doc, 2 + kFirstValueRow - 1 + kRowsUnderHeadings, false);
    WriteBlockHeading(report, "Diet Nutrient Balances");
    FitSamples(doc, samples);

    const bool levelOne = sim.LevelOne;
    const int columns = levelOne ? 6 : 8;
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(columns);
    doc.setRows(kLastRow);

    struct Header {
        const char* name;
        const char* unit;
    };
    const char* energyUnit = sim.CalorieUnits ? "(Mcal/d)" : "(MJ/d)";
    std::vector<Header> headers{{"ME", energyUnit}, {"MP", "(g/d)"}};
    if (!levelOne) {
        headers.push_back({"MET", "(g/d)"});
        headers.push_back({"LYS", "(g/d)"});
    }
    for (const char* mineral : {"Ca", "P", "K"})
        headers.push_back({mineral, "(g/d)"});
    doc.setCellText(2, 1, "Requirements");
    for (std::size_t i = 0; i < headers.size(); ++i) {
        doc.setCellText(1, static_cast<int>(i) + 2, headers[i].name);
        doc.setCellText(2, static_cast<int>(i) + 2, headers[i].unit);
    }
    doc.setCellBold({1, 1, 2, columns}, true);
    for (std::size_t i = 0; i < kRowLabels.size(); ++i)
        doc.setCellText(kFirstValueRow + static_cast<int>(i), 1, kRowLabels[i]);
    doc.setCellBold({8, 1, kLastRow, 1}, true);

    const auto writeColumn = [&](int column, const ValueColumn& columnValues, double factor,
                                 const std::string& pattern) {
        for (std::size_t i = 0; i < columnValues.size(); ++i)
            doc.setCellText(kFirstValueRow + static_cast<int>(i), column,
                            report.format(static_cast<float>(columnValues[i] * factor), pattern));
    };
    writeColumn(2, FunctionColumn(group.MEReq_x, group.MEAvail_x, group.MEDiff_x), values.energyFactor,
                report.state.EnergyFormat);
    writeColumn(3, FunctionColumn(group.MPReq_x, group.MPAvail_x, group.MPDiff_x), 1, "0");
    int column = 4;
    if (!levelOne) {
        writeColumn(column++, AminoAcidColumn(group, 0), 1, "0");
        writeColumn(column++, AminoAcidColumn(group, 1), 1, "0");
    }
    for (const int nutrient : {0, 1, 3})
        writeColumn(column++, MineralColumn(group, nutrient), 1, "0");

    doc.setAlignment({1, 1, kLastRow, columns}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    SetRowsToLineHeight(doc);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

} // namespace zorv::sections::one_page_summary
