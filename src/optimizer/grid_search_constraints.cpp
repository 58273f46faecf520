/*
 * Holds the fixed table of grid-search constraints and reads each one out of a group's stored
 * results. A lookup by exact name finds a table entry. ConstraintValue resolves the entry's
 * ResultId through ResultFieldOf and reads either a single member or one element of an array
 * member, depending on the entry's index. ReadConstraint joins the lookup and the read for one
 * name. BoundsAround builds a 10 % band around a value for a search to hold a constraint within.
 */
#include "optimizer/grid_search_constraints.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zorv {
namespace {

using R = ResultId;

// Nutrient positions in the mineral arrays.
constexpr int kCalcium = 0;
constexpr int kPhosphorus = 1;
// Potassium sits at position 3; no entry of the table uses position 2.
constexpr int kPotassium = 3;

// GridSearchConstraints returns the entries in this order. Excreted phosphorus reads its own
// single field P_Manure, while excreted calcium and potassium read elements of the MinExcretion_x
// array.
constexpr std::array<GridSearchConstraint, kGridSearchConstraintCount> kConstraints = {{
    {"ADG", "kg/d", R::ADG, -1},
    {"Predicted DMI", "kg/d", R::PredDMI, -1},
    {"Total Nitrogen Excretion", "g/d", R::Total_N_Excretion, -1},
    {"Total NDF", "kg/d", R::TotalNDF, -1},
    {"Total pef", "kg/d", R::TotaleNDF, -1},
    {"Total Forage", "kg/d", R::TotalForage, -1},
    {"Total CP", "kg/d", R::TotalCP, -1},
    {"Forage Concentration", "Fraction", R::ForageConc, -1},
    {"Total Protein", "g/d", R::TotalProtein, -1},
    {"Percent Protein", "%", R::pTotalProtein, -1},
    {"Milk Yield", "kg/d", R::MilkYield, -1},
    {"pH", "N/A", R::pH, -1},
    {"Excess Calcium", "g/d", R::MinExcess_x, kCalcium},
    {"Excess Phosphorus", "g/d", R::MinExcess_x, kPhosphorus},
    {"Excess Potassium", "g/d", R::MinExcess_x, kPotassium},
    {"Excreted Calcium", "g/d", R::MinExcretion_x, kCalcium},
    {"Excreted Phosphorus", "g/d", R::P_Manure, -1},
    {"Excreted Potassium", "g/d", R::MinExcretion_x, kPotassium},
    {"Total Feed Phosphorus", "kg/d", R::P_Feed_Total, -1},
    {"Total Feed Potassium", "kg/d", R::K_Feed_Total, -1},
    {"Total Indigestible Dry Matter", "g/d", R::TotalIDM, -1},
    {"Total Dietary MP", "g/d", R::TotalDietMP, -1},
    {"MEI", "Mcal/d", R::MEI, -1},
    {"Total ME Concentration", "Mcal/kg", R::TotalMEConc, -1},
    {"Total NEm Concentration", "Mcal/kg", R::TotalNEmConc, -1},
    {"Total NEg Concentration", "Mcal/kg", R::TotalNEgConc, -1},
    {"Total NEl Concentration", "Mcal/kg", R::TotalNElConc, -1},
    {"pef Balance", "kg/d", R::eNDFDiff, -1},
    {"Predicted Ruminal pH", "N/A", R::PredRuminalpH, -1},
}};

} // namespace

std::span<const GridSearchConstraint, kGridSearchConstraintCount> GridSearchConstraints()
{
    // The span views the table itself, which has static storage, so pointers into it stay valid
    // for the whole program.
    return kConstraints;
}

const GridSearchConstraint* FindGridSearchConstraint(std::string_view name)
{
    // A linear scan with exact string comparison; the first matching entry is returned.
    const auto it = std::ranges::find_if(kConstraints, [name](const GridSearchConstraint& c) { return c.name == name; });
    return it == kConstraints.end() ? nullptr : &*it;
}

float ConstraintValue(const AnimalGroupResults& group, const GridSearchConstraint& constraint)
{
    // The field table gives member pointers for both kinds of field; the constraint's index
    // decides which of single or singles is read.
    const ResultField& field = ResultFieldOf(constraint.field);
    if (constraint.index < 0)
        return group.*field.single;
    const SingleArray& values = group.*field.singles;
    // The index is checked against the array's own bounds, so an array whose bounds do not cover
    // the nutrient reads 0 instead of failing.
    if (constraint.index < values.lowerBound() || constraint.index > values.upperBound())
        return 0;
    return values(constraint.index);
}

ConstraintReading ReadConstraint(const AnimalGroupResults& group, std::string_view name)
{
    // An unknown name returns the default reading: value 0 and empty units.
    const GridSearchConstraint* constraint = FindGridSearchConstraint(name);
    if (!constraint)
        return {};
    return {ConstraintValue(group, *constraint), constraint->units};
}

ConstraintBounds BoundsAround(std::string name, float value)
{
    // The float is multiplied by the double 0.9 and rounded back to float. For 50 this gives
    // bounds 45 to 55; for -50, 0.9 gives -45 and 1.1 gives -55, so min and max put them in order
    // as -55 to -45.
    const auto low = static_cast<float>(value * 0.9);
    const auto high = static_cast<float>(value * 1.1);
    return {std::move(name), std::min(low, high), std::max(low, high)};
}

} // namespace zorv
