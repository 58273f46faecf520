// The iterative tab's two grids as plain texts: the feed ranges (Feed Name,
// Value, Min, Max, Step, amounts in kg/d or lb/d of dry matter) with their
// edit rules and their reading for a search, and the chosen constraints
// (Variable, Units, Min, Max, Final) with theirs.
#pragma once

#include "core/animal_group.h"
#include "core/animal_group_results.h"
#include "core/regional_settings.h"
#include "core/simulation.h"
#include "optimizer/grid_search_amounts.h"
#include "optimizer/grid_search_constraints.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// --- Feed ranges ---
inline constexpr int kRangeNameColumn = 0;
inline constexpr int kRangeValueColumn = 1;
inline constexpr int kRangeMinColumn = 2;
inline constexpr int kRangeMaxColumn = 3;
inline constexpr int kRangeStepColumn = 4;
inline constexpr int kRangeColumnCount = 5;

// "Feed Name", "Value (kg/d)", "Min (kg/d)", "Max (kg/d)", "Step"; lb/d in
// English units.
std::array<std::string, kRangeColumnCount> FeedRangeHeaders(bool metric);

using FeedRangeTexts = std::array<std::string, kRangeColumnCount>;

// An amount in kg DM as the tab shows it: kg or lb, two decimals.
std::string RangeAmountText(float kgDM, bool metric, const NumberStyle& style);

// A feed's row when the tab is set up: its name, "N/A", the amount fed as
// Min and Max, a step of 0 ("0.0" with the decimal option's comma).
FeedRangeTexts FeedRangeAtSetUp(const std::string& feedName, float kgDM, bool metric, const NumberStyle& style);
// Every feed's row at a set-up, in the feeds' order, at what the group is fed
// (0 without a group).
std::vector<FeedRangeTexts> FeedRangesAtSetUp(const Simulation& sim, const AnimalGroupClass* group);
// The same after Reset, whose step is the text "0.0" whatever the option.
FeedRangeTexts FeedRangeAtReset(const std::string& feedName, float kgDM, bool metric, const NumberStyle& style);

// Min, Max and Step of a feed row can be edited; the header, names and
// values cannot.
bool FeedRangeCellEditable(int row, int col);

// Why a cell of the two grids refuses a typed text (None: it takes it). A
// text's own faults come before those it has against the rest of its row.
enum class GridEntryRefusal {
    None,
    NoNumber,       // the text is no number
    AboveLargest,   // a number above the largest a cell holds (a Single's)
    BelowLeast,     // a number below the least a cell holds
    Negative,       // an amount or step below 0
    MinAboveMax,    // a Min above the row's Max
    MaxBelowMin,    // a Max below the row's Min
    StepAboveRange, // a Step larger than Max - Min
    NotEditable,    // a cell that takes no typing
};

// A typed Min, Max or Step: a number not below 0, with Min at most Max and a
// step no larger than Max - Min (values equal to the bound pass). Refused
// entries get no message.
GridEntryRefusal FeedRangeEntryRefusal(const FeedRangeTexts& row, int col, std::string_view typed,
                                       const NumberStyle& style);
bool FeedRangeEntryAccepted(const FeedRangeTexts& row, int col, std::string_view typed, const NumberStyle& style);

// The rows read for a search, in kg DM, and whether any step is above 0.
struct FeedRangeReading {
    std::vector<FeedRangeEntry> ranges;
    bool anyStep = false;
};
FeedRangeReading ReadFeedRanges(const std::vector<FeedRangeTexts>& rows, bool metric, const NumberStyle& style);

// --- Chosen constraints ---
inline constexpr int kConstraintNameColumn = 0;
inline constexpr int kConstraintUnitsColumn = 1;
inline constexpr int kConstraintMinColumn = 2;
inline constexpr int kConstraintMaxColumn = 3;
inline constexpr int kConstraintFinalColumn = 4;
inline constexpr int kConstraintColumnCount = 5;
inline constexpr std::array<const char*, kConstraintColumnCount> kConstraintGridHeaders = {"Variable", "Units", "Min",
                                                                                           "Max", "Final"};

using ChosenConstraintTexts = std::array<std::string, kConstraintColumnCount>;

// One chosen constraint as its row shows it: its bounds are in the unit of
// the stored value.
struct ConstraintEntry {
    std::string Name;
    std::string Units;
    float Min = 0;
    float Max = 0;
    std::string Final; // "N/A" until a search finds a ration
};

// An entry for a fresh reading: its unit, bounds 10 % either side of the
// value and no final value.
void SetConstraintAround(ConstraintEntry& entry, const ConstraintReading& reading);

// The bounds a search holds the chosen constraints within, in their order.
std::vector<ConstraintBounds> BoundsOf(const std::vector<ConstraintEntry>& entries);

// The 29 names in the order the list offers them.
std::vector<std::string> AllConstraintNames();

ChosenConstraintTexts ChosenConstraintRow(const ConstraintEntry& entry, const NumberStyle& style);

// The entry of a constraint after a model run of the group (null when the
// model did not run: no ration): a fresh reading sets its unit and bounds
// around the value; the reading of a found ration sets only its final value.
// Without a run the value is 0 with no unit.
void RefreshConstraint(ConstraintEntry& entry, const AnimalGroupResults* ranGroup, bool foundRation,
                       const NumberStyle& style);

// The entry of a constraint just chosen from the list, read like a refresh.
ConstraintEntry ChosenConstraint(const std::string& name, const AnimalGroupResults* ranGroup,
                                 const NumberStyle& style);

// Removes the first entry of that name and says where it was (entry i shows
// in row i + 1 of the constraints grid); nothing when there is none.
std::optional<std::size_t> RemoveConstraint(std::vector<ConstraintEntry>& entries, std::string_view name);

// Min and Max of a chosen constraint's row (rows 1 to chosen) can be typed;
// every other cell of the grid refuses edits.
bool ConstraintCellEditable(int row, int col, int chosen);
// A typed bound: a number, negative allowed, keeping Min at most Max.
GridEntryRefusal ConstraintBoundRefusal(const ChosenConstraintTexts& row, int col, std::string_view typed,
                                        const NumberStyle& style);
bool ConstraintBoundAccepted(const ChosenConstraintTexts& row, int col, std::string_view typed,
                             const NumberStyle& style);
// The entry a row of the grid holds, for a search: its bounds as shown.
ConstraintEntry ConstraintFromRow(const ChosenConstraintTexts& row, const NumberStyle& style);

} // namespace zorv
