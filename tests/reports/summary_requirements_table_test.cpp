// The Summary Report's requirements table.
#include "reports/sections/summary_requirements_table.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::Holds;
using testing::LongSectionFixture;
using Cells = std::vector<std::vector<std::string>>;

struct RequirementsFixture : LongSectionFixture {
    RequirementsFixture()
    {
        group.BreedType = "Dairy";
        // ME by function 0 total … 4 growth, Mcal/d.
        const float meReq[] = {30.2f, 12.5f, 0, 15.1f, 2.5f};
        for (int i = 0; i < 5; ++i)
            group.MEReq_x(i) = meReq[i];
        group.MEAvail_x(0) = 31.0f;
        group.MEDiff_x(0) = 0.745f;
        const float mpReq[] = {2100, 700, 0, 1300, 100};
        for (int i = 0; i < 5; ++i)
            group.MPReq_x(i) = mpReq[i];
        group.MPAvail_x(0) = 2000;
        group.MPDiff_x(0) = -100;
        // Ca (0), P (1), K (3), as the dairy scheme stores them: maintenance
        // as fecal and urinary losses, no MinMaint_x.
        for (int n : {0, 1, 3}) {
            group.MinFecal_x(n) = 10 + n;
            group.MinUrinary_x(n) = 2;
            group.MinMaint_x(n) = 0;
            group.MinPregnancy_x(n) = 0;
            group.MinLactation_x(n) = 30 + n;
            group.MinGrowth_x(n) = 4;
            group.MinNetReq_x(n) = 60 + n;
            group.MinRequired_x(n) = 100 + n;
            group.MinSupplied_x(n) = 110 + n;
            group.MinIntake_x(n) = 120 + n;
            group.MinExcess_x(n) = 10;
        }
        // Methionine (0) and lysine (1).
        for (int a : {0, 1}) {
            group.MPAA_x(a) = 10 + a;
            group.PPAA_x(a) = 0;
            group.LPAA_x(a) = 30 + a;
            group.GPAA_x(a) = 2;
            group.AAReq_x(a) = 45 + a;
            group.AAA_x(a) = 40 + 2 * a;
        }
    }
};

TEST(SummaryRequirements, LevelTwoCells)
{
    RequirementsFixture f;
    const Cells expected = {
        {"", "ME", "MP", "MET", "LYS", "Ca", "P", "K"},
        {"Requirements", "(Mcal/d)", "(g/d)", "(g/d)", "(g/d)", "(g/d)", "(g/d)", "(g/d)"},
        {"", "", "", "", "", "", "", ""},
        // Mineral maintenance: fecal + urinary, 10 + 2, 11 + 2, 13 + 2.
        {"Maintenance", "12.50", "700", "10", "11", "12", "13", "15"},
        {"Pregnancy", "0.00", "0", "0", "0", "0", "0", "0"},
        {"Lactation", "15.10", "1300", "30", "31", "30", "31", "33"},
        {"Growth", "2.50", "100", "2", "2", "4", "4", "4"},
        {"Net Required", "30.20", "2100", "45", "46", "60", "61", "63"},
        {"Total Required", "30.20", "2100", "45", "46", "100", "101", "103"},
        {"Total Supplied", "31.00", "2000", "40", "42", "110", "111", "113"},
        // Amino-acid balance supplied - required: 40 - 45 = -5, 42 - 46 = -4.
        {"Balance", "0.75", "-100", "-5", "-4", "10", "10", "10"},
    };
    EXPECT_EQ(SummaryRequirementsCells(f.report, f.group, 1.0f), expected);
}

TEST(SummaryRequirements, LevelOneMegajoulesAndGrowthLabel)
{
    RequirementsFixture f;
    f.sim.LevelOne = true;
    f.units(true, false);
    f.group.AnimalType = "Growing/Finishing";
    const Cells cells = SummaryRequirementsCells(f.report, f.group, 4.1868f);
    ASSERT_EQ(cells.size(), 11u);
    ASSERT_EQ(cells[0].size(), 6u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"", "ME", "MP", "Ca", "P", "K"}));
    EXPECT_EQ(cells[1][1], "(MJ/d)");
    // Level 1 maintenance of a mineral: fecal + urinary, 10 + 2 = 12 for Ca,
    // 11 + 2 for P, 13 + 2 for K. ME 12.5 × 4.1868 = 52.335 → 52.3.
    EXPECT_EQ(cells[3], (std::vector<std::string>{"Maintenance", "52.3", "700", "12", "13", "15"}));
    EXPECT_EQ(cells[6][0], "Allowable Growth");
    EXPECT_EQ(cells[10], (std::vector<std::string>{"Balance", "3.1", "-100", "10", "10", "10"}));
}

// The maintenance row of Ca, P and K is the part of the requirement the
// model stored for the group's scheme, at both levels: the beef scheme
// stores MinMaint_x (Ca and P), the dairy scheme fecal and urinary losses,
// and each leaves the other at 0. So the four function rows add up to the
// net requirement.
TEST(SummaryRequirements, MineralMaintenanceIsThePartTheSchemeStored)
{
    struct Case {
        bool beef;
        bool levelOne;
        std::vector<std::string> maintenance; // Ca, P, K
    };
    // Beef: MinMaint_x 20 + n for Ca and P, K has no part (0).
    // Dairy: fecal 10 + n and urinary 2 → 12, 13, 15.
    const std::vector<Case> cases = {
        {true, false, {"20", "21", "0"}},
        {true, true, {"20", "21", "0"}},
        {false, false, {"12", "13", "15"}},
        {false, true, {"12", "13", "15"}},
    };
    for (const Case& c : cases) {
        RequirementsFixture f;
        f.sim.LevelOne = c.levelOne;
        if (c.beef) {
            for (int n : {0, 1, 3}) {
                f.group.MinFecal_x(n) = 0;
                f.group.MinUrinary_x(n) = 0;
                f.group.MinMaint_x(n) = n == 3 ? 0.0f : 20.0f + n;
            }
        }
        const Cells cells = SummaryRequirementsCells(f.report, f.group, 1.0f);
        const std::vector<std::string>& row = cells[3];
        const std::size_t first = c.levelOne ? 3 : 5;
        EXPECT_EQ(std::vector<std::string>(row.begin() + static_cast<std::ptrdiff_t>(first), row.end()), c.maintenance)
            << (c.beef ? "beef" : "dairy") << (c.levelOne ? " level 1" : " level 2");
    }
}

// The supply row of Ca, P and K is the supply the stored balance was taken
// against: absorbed (110 + n) for a dairy group other than growing and
// finishing cattle, the dietary intake (120 + n) for every other group, whose
// requirements are dietary. Supply less the total requirement (100 + n) is
// then the balance the model worked out for the group.
TEST(SummaryRequirements, MineralSupplyIsTheOneTheBalanceWasTakenAgainst)
{
    struct Case {
        const char* breedType;
        const char* animalType;
        std::vector<std::string> supplied; // Ca, P, K
    };
    const std::vector<Case> cases = {
        {"Dairy", "Lactating Dairy Cow", {"110", "111", "113"}},
        {"Dairy", "Dry Cow", {"110", "111", "113"}},
        {"Dairy", "Replacement Heifer", {"110", "111", "113"}},
        {"Dairy", "Growing/Finishing", {"120", "121", "123"}},
        {"Beef", "Growing/Finishing", {"120", "121", "123"}},
        {"Beef", "Lactating Beef Cow", {"120", "121", "123"}},
        {"Beef x Dairy", "Lactating Dairy Cow", {"120", "121", "123"}},
    };
    for (const Case& c : cases) {
        RequirementsFixture f;
        f.group.BreedType = c.breedType;
        f.group.AnimalType = c.animalType;
        const std::vector<std::string> row = SummaryRequirementsCells(f.report, f.group, 1.0f)[9];
        EXPECT_EQ(std::vector<std::string>(row.begin() + 5, row.end()), c.supplied)
            << c.breedType << ", " << c.animalType;
    }
}

TEST(SummaryRequirements, GrowthLabelByAnimalType)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Replacement Heifer", "Allowable Growth"},
        {"Growing/Finishing", "Allowable Growth"},
        {"Lactating Dairy Cow", "Growth"},
        {"Dry Cow", "Growth"},
        {"", "Growth"},
        {"replacement heifer", "Growth"},
    };
    for (const auto& [type, label] : cases) {
        RequirementsFixture f;
        f.group.AnimalType = type;
        EXPECT_EQ(SummaryRequirementsCells(f.report, f.group, 1.0f)[6][0], label) << type;
    }
}

TEST(SummaryRequirements, TableFitsItsSampleRowAndBoldsHeadersAndTotals)
{
    RequirementsFixture f;
    SummaryRequirementsTable(f.report, f.group, ComputeSectionValues(f.sim));
    // The sample row is 24 + 7 × 25 = 199 characters: 10 points a character
    // of 100 twips gives 19900 twips; the font goes down to 5 points (9950 ≤
    // 10800). Column 1 is 24 × 50 = 1200 twips, the others 25 × 50 = 1250.
    EXPECT_EQ(f.doc.fontSize(), 5);
    const std::string dump = f.plain();
    EXPECT_TRUE(Holds(dump, "table 1 border none widths 1200,1250,1250,1250,1250,1250,1250,1250")) << dump;
    const auto& table = f.doc.laidOut().tables[0];
    for (const LaidOutCell& cell : table.cells) {
        const bool bold = cell.row <= 2 || (cell.row >= 8 && cell.column == 1);
        EXPECT_EQ(cell.font.bold, bold) << cell.row << "," << cell.column;
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
    }
}

TEST(SummaryRequirements, NeverComputedGroupPrintsZeros)
{
    LongSectionFixture f;
    AnimalGroupClass empty;
    const Cells cells = SummaryRequirementsCells(f.report, empty, 1.0f);
    EXPECT_EQ(cells[10], (std::vector<std::string>{"Balance", "0.00", "0", "0", "0", "0", "0", "0"}));
}

} // namespace
} // namespace zorv
