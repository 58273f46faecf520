// The requirement tables of the Summary Report and the One Page Summary on
// the fixture simulations run through the model: in every column the
// balance is the supply less the total requirement, as printed (each figure
// rounded to the column's decimals, so they may differ by one unit).
#include "reports/sections/one_page_summary_report.h"
#include "reports/sections/summary_report.h"

#include "model_run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace zorv::testing {
namespace {

using Section = void (*)(ReportContext&, const AnimalGroupClass&);

// The first table of the document whose first column reads "Total Supplied".
const LaidOutTable* RequirementsTable(const LaidOutDocument& doc)
{
    for (const LaidOutTable& table : doc.tables)
        for (const LaidOutCell& cell : table.cells)
            if (cell.column == 1 && cell.text == "Total Supplied")
                return &table;
    return nullptr;
}

std::string CellText(const LaidOutTable& table, int row, int column)
{
    for (const LaidOutCell& cell : table.cells)
        if (cell.row == row && cell.column == column)
            return cell.text;
    return {};
}

int RowOf(const LaidOutTable& table, const std::string& label)
{
    for (const LaidOutCell& cell : table.cells)
        if (cell.column == 1 && cell.text == label)
            return cell.row;
    return 0;
}

void ExpectBalancesAddUp(const std::string& file, Section section, const char* sectionName)
{
    ModelRunFixture f(file);
    for (const std::string& name : f.groupNames) {
        if (!f.run(name))
            continue;
        FixedPitchDocument doc;
        ReportContext report{f.sim, doc, f.clock};
        SetUpDoc(report);
        BeginRendering(report);
        section(report, f.group(name));
        const LaidOutTable* table = RequirementsTable(doc.laidOut());
        ASSERT_NE(table, nullptr) << sectionName << " " << name;
        const int required = RowOf(*table, "Total Required");
        const int supplied = RowOf(*table, "Total Supplied");
        const int balance = RowOf(*table, "Balance");
        for (int c = 2; c <= table->columns; ++c) {
            const std::string heading = CellText(*table, 1, c);
            const double r = std::atof(CellText(*table, required, c).c_str());
            const double s = std::atof(CellText(*table, supplied, c).c_str());
            const double b = std::atof(CellText(*table, balance, c).c_str());
            // ME prints one decimal (MJ), the others whole grams.
            const double unit = heading == "ME" ? 0.1 : 1.0;
            EXPECT_LE(std::fabs(s - r - b), unit + 1e-6)
                << file << ", " << sectionName << ", " << name << ", " << heading << ": supplied " << s
                << " less required " << r << " printed as balance " << b;
        }
    }
}

TEST(BalanceTables, SupplyLessRequirementIsTheBalanceForEveryGroup)
{
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim", "golden_herd.zsim"}) {
        ExpectBalancesAddUp(file, &SummaryReport, "Summary Report");
        ExpectBalancesAddUp(file, &OnePageSummaryReport, "One Page Summary");
    }
}

} // namespace
} // namespace zorv::testing
