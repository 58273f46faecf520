// The 29 constraints of the grid search: their names and units, the result
// each reads, and the bounds 10 % either side of a value.
#include "optimizer/grid_search_constraints.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorv {
namespace {

// Each name is compared with the list at the same index, so a reordering, a renamed entry or an
// extra or missing constraint fails; the index is printed with any mismatch.
TEST(GridSearchConstraints, TheListInItsOrderWithTheUnitOfEachValue)
{
    const char* const names[] = {"ADG",
                                 "Predicted DMI",
                                 "Total Nitrogen Excretion",
                                 "Total NDF",
                                 "Total pef",
                                 "Total Forage",
                                 "Total CP",
                                 "Forage Concentration",
                                 "Total Protein",
                                 "Percent Protein",
                                 "Milk Yield",
                                 "pH",
                                 "Excess Calcium",
                                 "Excess Phosphorus",
                                 "Excess Potassium",
                                 "Excreted Calcium",
                                 "Excreted Phosphorus",
                                 "Excreted Potassium",
                                 "Total Feed Phosphorus",
                                 "Total Feed Potassium",
                                 "Total Indigestible Dry Matter",
                                 "Total Dietary MP",
                                 "MEI",
                                 "Total ME Concentration",
                                 "Total NEm Concentration",
                                 "Total NEg Concentration",
                                 "Total NEl Concentration",
                                 "pef Balance",
                                 "Predicted Ruminal pH"};
    const auto table = GridSearchConstraints();
    // ASSERT rather than EXPECT, so that the loop below never reads past the end of names when the
    // table's size differs from the list's 29.
    ASSERT_EQ(table.size(), std::size(names));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_STREQ(table[i].name, names[i]) << i;

    // Nitrogen excretion is kept in g/d, crude protein and the feeds'
    // phosphorus and potassium in kg/d: the unit shown is the value's own.
    EXPECT_STREQ(FindGridSearchConstraint("Total Nitrogen Excretion")->units, "g/d");
    EXPECT_STREQ(FindGridSearchConstraint("Total CP")->units, "kg/d");
    EXPECT_STREQ(FindGridSearchConstraint("Total Feed Phosphorus")->units, "kg/d");
    EXPECT_STREQ(FindGridSearchConstraint("Total Feed Potassium")->units, "kg/d");
    EXPECT_STREQ(FindGridSearchConstraint("pH")->units, "N/A");
    EXPECT_STREQ(FindGridSearchConstraint("MEI")->units, "Mcal/d");
    EXPECT_STREQ(FindGridSearchConstraint("Forage Concentration")->units, "Fraction");
}

// Lookup is an exact string match: a change of case, a trailing space or the empty string finds
// nothing and gives a null pointer.
TEST(GridSearchConstraints, NamesAreComparedExactly)
{
    EXPECT_NE(FindGridSearchConstraint("ADG"), nullptr);
    EXPECT_EQ(FindGridSearchConstraint("adg"), nullptr);
    EXPECT_EQ(FindGridSearchConstraint("ADG "), nullptr);
    EXPECT_EQ(FindGridSearchConstraint(""), nullptr);
}

// A group whose every result the table reads holds a value of its own, so
// a constraint that read the wrong field would show it.
AnimalGroupResults DistinctResults()
{
    // Every field the table reads gets a different value, so a constraint wired to a neighbouring
    // field returns a number that points to that field.
    AnimalGroupResults g;
    g.ADG = 1.25f;
    g.PredDMI = 24.5f;
    g.Total_N_Excretion = 410;
    g.TotalNDF = 7.5f;
    g.TotaleNDF = 4;
    g.TotalForage = 12;
    g.TotalCP = 3.9f;
    g.ForageConc = 0.55f;
    g.TotalProtein = 3900;
    g.pTotalProtein = 16.5f;
    g.MilkYield = 38;
    g.pH = 6.2f;
    // Both mineral arrays are sized before the loop writes them. Entry n holds 100 + n or 200 + n,
    // so a reading of 103 shows that nutrient 3 was read.
    g.MinExcess_x.reset(0, 17);
    g.MinExcretion_x.reset(0, 17);
    for (int n = 0; n < 17; ++n) {
        g.MinExcess_x(n) = 100.0f + n;
        g.MinExcretion_x(n) = 200.0f + n;
    }
    // 71 is set apart from MinExcretion_x(1), which is 201, so "Excreted Phosphorus" reading the
    // array instead of P_Manure would be caught.
    g.P_Manure = 71;
    g.P_Feed_Total = 0.095f;
    g.K_Feed_Total = 0.31f;
    g.TotalIDM = 7100;
    g.TotalDietMP = 2650;
    g.MEI = 66;
    g.TotalMEConc = 2.7f;
    g.TotalNEmConc = 1.75f;
    g.TotalNEgConc = 1.1f;
    g.TotalNElConc = 1.6f;
    g.eNDFDiff = -0.35f;
    g.PredRuminalpH = 6.05f;
    return g;
}

// Exact float equality is expected, since a reading returns the stored value with no arithmetic on
// it. Units are checked against the table entry for the same name.
TEST(GridSearchConstraints, EachNameReadsItsResult)
{
    const AnimalGroupResults g = DistinctResults();
    const std::pair<const char*, float> expected[] = {
        {"ADG", 1.25f},
        {"Predicted DMI", 24.5f},
        {"Total Nitrogen Excretion", 410},
        {"Total NDF", 7.5f},
        {"Total pef", 4},
        {"Total Forage", 12},
        {"Total CP", 3.9f},
        {"Forage Concentration", 0.55f},
        {"Total Protein", 3900},
        {"Percent Protein", 16.5f},
        {"Milk Yield", 38},
        {"pH", 6.2f},
        {"Excess Calcium", 100},     // nutrient 0
        {"Excess Phosphorus", 101},  // nutrient 1
        {"Excess Potassium", 103},   // nutrient 3
        {"Excreted Calcium", 200},   // nutrient 0
        {"Excreted Phosphorus", 71}, // phosphorus in manure, not nutrient 1's 201
        {"Excreted Potassium", 203}, // nutrient 3
        {"Total Feed Phosphorus", 0.095f},
        {"Total Feed Potassium", 0.31f},
        {"Total Indigestible Dry Matter", 7100},
        {"Total Dietary MP", 2650},
        {"MEI", 66},
        {"Total ME Concentration", 2.7f},
        {"Total NEm Concentration", 1.75f},
        {"Total NEg Concentration", 1.1f},
        {"Total NEl Concentration", 1.6f},
        {"pef Balance", -0.35f},
        {"Predicted Ruminal pH", 6.05f},
    };
    std::set<std::string> seen;
    for (const auto& [name, value] : expected) {
        const ConstraintReading r = ReadConstraint(g, name);
        EXPECT_EQ(r.value, value) << name;
        EXPECT_EQ(r.units, FindGridSearchConstraint(name)->units) << name;
        seen.insert(name);
    }
    // The set counts distinct names. A name repeated in expected, or one left out, makes the count
    // differ from kGridSearchConstraintCount, so every constraint is read exactly once.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kGridSearchConstraintCount));
}

TEST(GridSearchConstraints, ANameOutsideTheTableOrAnEmptyArrayReadsZero)
{
    const AnimalGroupResults g = DistinctResults();
    // "Total Cost" is not in the table, so the reading falls back to a value of 0 with empty
    // units.
    const ConstraintReading unknown = ReadConstraint(g, "Total Cost");
    EXPECT_EQ(unknown.value, 0);
    EXPECT_EQ(unknown.units, "");
    // A group never run has no mineral arrays yet.
    AnimalGroupResults fresh;
    EXPECT_EQ(ReadConstraint(fresh, "Excess Potassium").value, 0);
}

// One input value and the Min and Max expected around it.
struct BoundsCase {
    float value;
    float min, max;
};

// For 38, the bounds are 0.9 x 38 = 34.2 and 1.1 x 38 = 41.8.
TEST(GridSearchConstraints, BoundsTenPercentEitherSideInOrder)
{
    // 4 kg/d of pef: 3.6 and 4.4. A pef balance of -0.5 kg/d: 1.1 x -0.5 =
    // -0.55 is the smaller, so Min -0.55 and Max -0.45. A value of 0: 0 and 0.
    const BoundsCase cases[] = {
        {4, 3.6f, 4.4f},
        {-0.5f, -0.55f, -0.45f},
        {0, 0, 0},
        {38, 34.2f, 41.8f},
    };
    for (const BoundsCase& c : cases) {
        const ConstraintBounds bounds = BoundsAround("Total pef", c.value);
        // EXPECT_FLOAT_EQ allows a few units in the last place, since products such as 0.9 x 4 are
        // not exact in float.
        EXPECT_FLOAT_EQ(bounds.Min, c.min) << c.value;
        EXPECT_FLOAT_EQ(bounds.Max, c.max) << c.value;
        // This must hold for negative values too, where 1.1 x value is the lower end: -0.5 gives
        // -0.55 as Min.
        EXPECT_LE(bounds.Min, bounds.Max);
        // The name passed in is stored unchanged as the bounds' Name.
        EXPECT_EQ(bounds.Name, "Total pef");
    }
}

} // namespace
} // namespace zorv
