// What the group grid offers and checks while a cell is edited, and the
// cells of the row an accepted edit brings into step:
// - a new animal type sets the sex, caps the age, switches the reproduction,
//   grading and milk cells between the group's stored values and "N/A", and
//   turns a beef cow's "Dairy" breed type into "Beef";
// - a new animal type or breed type gives a dairy cow of a dairy breed the
//   additive "None";
// - a new activity fills the standing time, position changes and distances;
// - each condition score gives the other scale's;
// - a new breeding system copies the breed to the ancestors it has.
#pragma once

#include "core/animal_group.h"
#include "screens/inputs/grid_convention_view.h"

#include <string>
#include <vector>

namespace zorv::inputs {

// One cell a rule writes. A text taken from the group's stored value
// (fromStored) leaves the cell unedited; any other is an edit of the row.
struct RuleCell {
    int col;
    std::string text;
    bool fromStored = false;
};

// The texts of one row of the group grid, column by column.
using RowTexts = std::vector<std::string>;

// The drop-down list of input column col for a row showing these texts,
// items joined by "|"; empty for a typed entry.
std::string GroupListFor(int col, const RowTexts& row);

// The cells the edit of input column col brings into step, in the order the
// rules write them (a later entry for the same cell wins). stored is the
// row's group as stored; row holds the texts after the edit.
std::vector<RuleCell> DependentCells(int col, const AnimalGroupClass& stored, RowTexts row,
                                     const GridConvention& shown);

// The cells of rule 1 for an animal type alone (the row's age, sex and breed
// type are read from row).
std::vector<RuleCell> AnimalTypeCells(const std::string& animalType, const AnimalGroupClass& stored,
                                      const RowTexts& row, const GridConvention& shown);

} // namespace zorv::inputs
