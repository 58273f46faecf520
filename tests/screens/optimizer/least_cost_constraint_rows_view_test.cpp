// The eleven constraint rows of the least-cost tab and the factor list they
// make of a group's fields.
#include "screens/optimizer/least_cost_constraint_rows_view.h"

#include "core/program_error.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorv {
namespace {

TEST(LeastCostConstraintRows, ElevenRowsInTheGridsOrder)
{
    EXPECT_STREQ(ConstraintRowAt(1).variable, "Dry Matter Intake");
    EXPECT_STREQ(ConstraintRowAt(kPefRow).variable, "pef Req.");
    EXPECT_STREQ(ConstraintRowAt(kNDFRow).variable, "NDF Req.");
    EXPECT_STREQ(ConstraintRowAt(11).variable, "Phosphorus Req.");
    EXPECT_THROW(ConstraintRowAt(0), ProgramError);
    EXPECT_THROW(ConstraintRowAt(12), ProgramError);
}

// Every position of the factor list is some row's lower or upper factor,
// once; the list takes each from the group's own field.
TEST(LeastCostConstraintRows, TheFactorListFromTheGroup)
{
    AnimalGroupClass group;
    float value = 0.5f;
    for (const ConstraintRow& row : ConstraintRows()) {
        group.*row.lower = value;
        group.*row.upper = value + 0.25f;
        value += 1;
    }
    const LeastCostFactors factors = FactorList(group);
    std::set<Factor> seen;
    for (const ConstraintRow& row : ConstraintRows()) {
        EXPECT_EQ(FactorOf(factors, row.lowerFactor), group.*row.lower) << row.variable;
        EXPECT_EQ(FactorOf(factors, row.upperFactor), group.*row.upper) << row.variable;
        seen.insert(row.lowerFactor);
        seen.insert(row.upperFactor);
    }
    EXPECT_EQ(seen.size(), kFactorCount);
    EXPECT_EQ(FactorOf(factors, Factor::LowDMI), 0.5f);
    EXPECT_EQ(FactorOf(factors, Factor::UpP), 10.75f);
}

} // namespace
} // namespace zorv
