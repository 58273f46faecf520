/*
 * Converts the optimizer's feed-range and constraint grids between texts and stored entries. Feed
 * rows are built one per feed of the simulation, with the group's fed amount shown as both Min and
 * Max. Typed bounds are checked against the other bounds in the same row. The rows are read back
 * as Singles in kilograms of dry matter. Constraint rows are centred on a reading from the group
 * that was run, and their Final column is filled only once a ration is found.
 */
#include "screens/optimizer/iterative_grids_view.h"

#include "core/number_format.h"
#include "core/shown_number.h"
#include "core/unit_factors.h"
#include "screens/optimizer/least_cost_cell_number_view.h"

#include <algorithm>
#include <cmath>

namespace zorv {
namespace {

// The Min, Max or Step of a cell, or a typed text; 0 for a cell without a
// number.
double CellValueOrZero(std::string_view text, const NumberStyle& style)
{
    // Blank and N/A cells read as 0, so a missing Max makes any positive Min too large.
    return PlainCellNumber(text, style).value_or(0);
}

// A text that gives no cell number: no number at all, or one beyond a
// Single's range (1e100, -1e100).
GridEntryRefusal NumberRefusal(std::string_view typed, const NumberStyle& style)
{
    // This runs only after PlainCellNumber has refused the text. A text that still reads as a
    // number must lie outside a Single's range, and its sign decides which refusal is given.
    const std::optional<double> number = ReadShownNumber(typed, style);
    if (!number)
        return GridEntryRefusal::NoNumber;
    return *number > 0 ? GridEntryRefusal::AboveLargest : GridEntryRefusal::BelowLeast;
}

float Single(double value)
{
    return static_cast<float>(value);
}

// A step equal to Max - Min passes even where the Singles the texts give do
// not subtract exactly (0.5 - 0.2 falls 1.5e-8 short of 0.3).
bool AtMostDifference(double step, double min, double max)
{
    const double difference = max - min;
    // The tolerance is at least 1e-6 and grows with the bounds. For example, with a Max of 1000
    // the tolerance is 1e-3.
    return step <= difference + 1e-6 * std::max({std::fabs(max), std::fabs(min), 1.0});
}

FeedRangeTexts FeedRangeWithStep(const std::string& feedName, float kgDM, bool metric, const NumberStyle& style,
                                 std::string step)
{
    const std::string amount = RangeAmountText(kgDM, metric, style);
    // The Value column is N/A, and Min and Max both start at the current amount, so no amount is
    // searched until the user widens them.
    return {feedName, kNotApplicable, amount, amount, std::move(step)};
}

} // namespace

std::array<std::string, kRangeColumnCount> FeedRangeHeaders(bool metric)
{
    const std::string unit = metric ? "kg/d" : "lb/d";
    return {"Feed Name", "Value (" + unit + ")", "Min (" + unit + ")", "Max (" + unit + ")", "Step"};
}

std::string RangeAmountText(float kgDM, bool metric, const NumberStyle& style)
{
    const auto unitFactor = static_cast<float>(metric ? 1.0 : kPoundsPerKilogram);
    // The product is rounded to a Single before it is shown with two decimals, so a value in
    // pounds shows the digits a later read-back will give.
    return FormatValue(Single(double(kgDM) * unitFactor), "0.00", style);
}

FeedRangeTexts FeedRangeAtSetUp(const std::string& feedName, float kgDM, bool metric, const NumberStyle& style)
{
    // The set-up step goes through FormatValue, so it takes the style's decimal separator. The
    // Reset step below is the literal "0.0".
    return FeedRangeWithStep(feedName, kgDM, metric, style, FormatValue(0.0, "0.0", style));
}

std::vector<FeedRangeTexts> FeedRangesAtSetUp(const Simulation& sim, const AnimalGroupClass* group)
{
    std::vector<FeedRangeTexts> rows;
    for (const FeedPtr& feed : sim.FeedsCollection) {
        // A missing group, or a feed the group is not fed, gives 0. Rows follow the order of
        // FeedsCollection.
        const float* fed = group ? group->QtyFed.find(feed->FeedName) : nullptr;
        rows.push_back(FeedRangeAtSetUp(feed->FeedName, fed ? *fed : 0.0f, sim.Metric, sim.numberStyle()));
    }
    return rows;
}

FeedRangeTexts FeedRangeAtReset(const std::string& feedName, float kgDM, bool metric, const NumberStyle& style)
{
    return FeedRangeWithStep(feedName, kgDM, metric, style, "0.0");
}

bool FeedRangeCellEditable(int row, int col)
{
    // Row 0 is the header row, and only the columns from Min to Step take edits.
    return row >= 1 && col >= kRangeMinColumn && col <= kRangeStepColumn;
}

GridEntryRefusal FeedRangeEntryRefusal(const FeedRangeTexts& row, int col, std::string_view typed,
                                       const NumberStyle& style)
{
    using enum GridEntryRefusal;
    // The checks run in order: a number, then not negative, then the column's bound against the
    // row's other texts. For example, with Min 1.00 and Max 3.00, a typed Min of 4 gives
    // MinAboveMax and a Step of 2.5 gives StepAboveRange.
    const std::optional<float> x = PlainCellNumber(typed, style);
    if (!x)
        return NumberRefusal(typed, style);
    if (*x < 0)
        return Negative;
    const double min = CellValueOrZero(row[kRangeMinColumn], style);
    const double max = CellValueOrZero(row[kRangeMaxColumn], style);
    switch (col) {
    case kRangeMinColumn:
        return *x <= max ? None : MinAboveMax;
    case kRangeMaxColumn:
        return min <= *x ? None : MaxBelowMin;
    case kRangeStepColumn:
        return AtMostDifference(*x, min, max) ? None : StepAboveRange;
    default:
        return NotEditable;
    }
}

bool FeedRangeEntryAccepted(const FeedRangeTexts& row, int col, std::string_view typed, const NumberStyle& style)
{
    return FeedRangeEntryRefusal(row, col, typed, style) == GridEntryRefusal::None;
}

FeedRangeReading ReadFeedRanges(const std::vector<FeedRangeTexts>& rows, bool metric, const NumberStyle& style)
{
    FeedRangeReading reading;
    for (const FeedRangeTexts& row : rows) {
        FeedRangeEntry range{row[kRangeNameColumn], Single(CellValueOrZero(row[kRangeMinColumn], style)),
                             Single(CellValueOrZero(row[kRangeMaxColumn], style)),
                             Single(CellValueOrZero(row[kRangeStepColumn], style))};
        // A step's sign does not change under conversion, so checking it before converting pounds
        // gives the same result.
        reading.anyStep = reading.anyStep || range.Step > 0;
        if (!metric) {
            // Each converted value is rounded to a Single again, so stored ranges stay
            // Single-precision.
            range.Min = Single(range.Min * kKilogramsPerPound);
            range.Max = Single(range.Max * kKilogramsPerPound);
            range.Step = Single(range.Step * kKilogramsPerPound);
        }
        reading.ranges.push_back(std::move(range));
    }
    return reading;
}

std::vector<std::string> AllConstraintNames()
{
    std::vector<std::string> names;
    for (const GridSearchConstraint& c : GridSearchConstraints())
        names.emplace_back(c.name);
    return names;
}

void SetConstraintAround(ConstraintEntry& entry, const ConstraintReading& reading)
{
    // The bounds come from the reading's value. Final goes back to N/A because no ration has been
    // found for the new bounds.
    const ConstraintBounds bounds = BoundsAround(entry.Name, reading.value);
    entry.Units = reading.units;
    entry.Min = bounds.Min;
    entry.Max = bounds.Max;
    entry.Final = kNotApplicable;
}

std::vector<ConstraintBounds> BoundsOf(const std::vector<ConstraintEntry>& entries)
{
    std::vector<ConstraintBounds> bounds;
    for (const ConstraintEntry& entry : entries)
        bounds.push_back({entry.Name, entry.Min, entry.Max});
    return bounds;
}

ChosenConstraintTexts ChosenConstraintRow(const ConstraintEntry& entry, const NumberStyle& style)
{
    return {entry.Name, entry.Units, FormatValue(entry.Min, "0.00", style), FormatValue(entry.Max, "0.00", style),
            entry.Final};
}

void RefreshConstraint(ConstraintEntry& entry, const AnimalGroupResults* ranGroup, bool foundRation,
                       const NumberStyle& style)
{
    const ConstraintReading reading = ranGroup ? ReadConstraint(*ranGroup, entry.Name) : ConstraintReading{};
    // After a found ration only Final changes and the user's bounds stay. Otherwise the bounds are
    // centred again and Final is cleared.
    if (foundRation)
        entry.Final = FormatValue(reading.value, "0.00", style);
    else
        SetConstraintAround(entry, reading);
}

ConstraintEntry ChosenConstraint(const std::string& name, const AnimalGroupResults* ranGroup,
                                 const NumberStyle& style)
{
    ConstraintEntry entry;
    entry.Name = name;
    // A new entry always starts as not found, with bounds around the current reading.
    RefreshConstraint(entry, ranGroup, false, style);
    return entry;
}

std::optional<std::size_t> RemoveConstraint(std::vector<ConstraintEntry>& entries, std::string_view name)
{
    // Only the first entry with the name is removed. Its position is returned so the matching grid
    // row can be removed too; when no entry has the name, the entries are left untouched.
    const auto it = std::ranges::find_if(entries, [name](const ConstraintEntry& e) { return e.Name == name; });
    if (it == entries.end())
        return std::nullopt;
    const auto position = static_cast<std::size_t>(it - entries.begin());
    entries.erase(it);
    return position;
}

bool ConstraintCellEditable(int row, int col, int chosen)
{
    // Rows past the chosen constraints, and the header row, take no edits.
    return row >= 1 && row <= chosen && (col == kConstraintMinColumn || col == kConstraintMaxColumn);
}

GridEntryRefusal ConstraintBoundRefusal(const ChosenConstraintTexts& row, int col, std::string_view typed,
                                        const NumberStyle& style)
{
    using enum GridEntryRefusal;
    // Unlike feed ranges, there is no negative check, so constraint bounds may be below zero.
    const std::optional<float> x = PlainCellNumber(typed, style);
    if (!x)
        return NumberRefusal(typed, style);
    if (col == kConstraintMinColumn)
        return *x <= CellValueOrZero(row[kConstraintMaxColumn], style) ? None : MinAboveMax;
    if (col == kConstraintMaxColumn)
        return CellValueOrZero(row[kConstraintMinColumn], style) <= *x ? None : MaxBelowMin;
    return NotEditable;
}

bool ConstraintBoundAccepted(const ChosenConstraintTexts& row, int col, std::string_view typed,
                             const NumberStyle& style)
{
    return ConstraintBoundRefusal(row, col, typed, style) == GridEntryRefusal::None;
}

ConstraintEntry ConstraintFromRow(const ChosenConstraintTexts& row, const NumberStyle& style)
{
    // Blank bounds read back as 0, while Name, Units and Final are copied as text.
    return ConstraintEntry{row[kConstraintNameColumn], row[kConstraintUnitsColumn],
                           Single(CellValueOrZero(row[kConstraintMinColumn], style)),
                           Single(CellValueOrZero(row[kConstraintMaxColumn], style)), row[kConstraintFinalColumn]};
}

} // namespace zorv
