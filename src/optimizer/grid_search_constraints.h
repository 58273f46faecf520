// The constraints of the grid search: the 29 model results a searched ration
// can be held within bounds of, in the order the Constraints List offers
// them, each read from the group's stored results through the result-field
// table; and the bounds a search holds one of them within.
#pragma once

#include "core/animal_group_results.h"
#include "core/result_fields.h"

#include <span>
#include <string>
#include <string_view>

namespace zorv {

struct GridSearchConstraint {
    const char* name;  // as the list shows it
    const char* units; // the unit the group stores the value in
    ResultId field;
    int index; // the element of an array field (a nutrient); -1 for a single value
};

inline constexpr int kGridSearchConstraintCount = 29;

// The constraints in list order.
std::span<const GridSearchConstraint, kGridSearchConstraintCount> GridSearchConstraints();

// The constraint of that name, compared exactly (letter case counts), or
// nullptr.
const GridSearchConstraint* FindGridSearchConstraint(std::string_view name);

// The constraint's value in the group's stored results. An array the model
// has not filled yet reads 0.
float ConstraintValue(const AnimalGroupResults& group, const GridSearchConstraint& constraint);

// A constraint as a search tests it: the value of the constraint called Name
// between Min and Max, both included, in the unit of the stored value.
struct ConstraintBounds {
    std::string Name;
    float Min = 0;
    float Max = 0;
};

// The value and unit of the constraint called `name` for a group whose model
// run succeeded; a name outside the table gives 0 and no unit.
struct ConstraintReading {
    float value = 0;
    std::string units;
};
ConstraintReading ReadConstraint(const AnimalGroupResults& group, std::string_view name);

// Bounds 10 % either side of a value: the smaller of 0.9 and 1.1 times the
// value is the minimum, so a negative value gets bounds in order too.
ConstraintBounds BoundsAround(std::string name, float value);

} // namespace zorv
