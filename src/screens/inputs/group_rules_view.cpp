/*
 * Supplies the group grid's drop-down lists and the rules that bring a row into step after an
 * edit. GroupListFor picks a column's list from its GroupList kind, narrowed by the row's animal
 * type and breed type. DependentCells runs, in a fixed order, each rule the edited column
 * triggers. Each rule's cells are written into its own copy of the row before the next rule reads
 * it, so the additive rule sees the sex and breed type the animal-type rule has just set. Cells
 * taken from stored values carry fromStored; fixed texts and derived values count as edits.
 */
#include "screens/inputs/group_rules_view.h"

#include "core/animal_group_lists.h"
#include "core/animal_group_texts.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "screens/inputs/group_columns_view.h"

#include <initializer_list>

namespace zorv::inputs {
namespace {

// The grading text of a growing group whose stored Grade is none of the five.
constexpr const char* kStandardGradeText = kGradeEntries[2];

template <class Items>
std::string Joined(const Items& items)
{
    std::string list;
    for (const auto& item : items) {
        if (!list.empty())
            list += '|';
        list += item;
    }
    return list;
}

// The explicit template argument makes this call the template rather than this overload, so a
// braced list of literals is joined without recursing.
std::string Joined(std::initializer_list<const char*> items)
{
    return Joined<std::initializer_list<const char*>>(items);
}

// Both the additive rule and the additive list use this test, so the list offers only "None"
// exactly when the rule writes it.
bool IsDairyCowOfDairyBreed(const RowTexts& row)
{
    return (row[kAnimalType] == kDryCow || row[kAnimalType] == kLactatingDairyCow) && row[kBreedType] == kBreedTypeDairy;
}

// A stored value shown as its column shows it: in the column's unit, with
// the column's pattern.
RuleCell FromStored(int col, float value, const GridConvention& shown)
{
    // The cell is marked fromStored, so restoring a stored value leaves it unedited.
    const GroupColumn& column = GroupColumns()[static_cast<std::size_t>(col)];
    return {col, ShowInUnit(value, column.unit, column.pattern, shown), true};
}

RuleCell Fixed(int col, const char* text)
{
    return {col, text, false};
}

void AgeCap(float cap, const char* capText, const RowTexts& row, const GridConvention& shown,
            std::vector<RuleCell>& cells)
{
    // An age that does not read as a number is left alone; only a readable age above the cap is
    // replaced. For example, a growing group aged 52 becomes "48".
    const auto age = ReadNumber(row[kAge], shown);
    if (age && static_cast<float>(*age) > cap)
        cells.push_back(Fixed(kAge, capText));
}

std::vector<RuleCell> AdditiveCells(const RowTexts& row)
{
    // Any other row gets no cell, so its additive keeps whatever it held.
    if (IsDairyCowOfDairyBreed(row))
        return {Fixed(kAdditive, "None")};
    return {};
}

std::vector<RuleCell> ActivityCells(const std::string& activity, const GridConvention& shown)
{
    const Activity* a = FindActivity(activity);
    // An activity not found gives no cells, and the four activity cells keep their texts.
    if (a == nullptr)
        return {};
    // Distances are held in metres and are converted to the shown unit, rounded half to even, then
    // shown with thousands separators.
    auto distance = [&](std::int16_t metres) {
        const double value =
            RoundHalfEven(metres * static_cast<double>(DisplayFactor(InputQuantity::Distance, shown.metric)));
        return FormatValue(value, "#,##0", shown.style);
    };
    return {{kTimeStanding, FormatValue(a->hoursStanding, "0", shown.style)},
            {kBodyPositionChanges, FormatValue(a->positionChanges, "0", shown.style)},
            {kFlatDistance, distance(a->flatDistance)},
            {kSlopedDistance, distance(a->slopedDistance)}};
}

// C. Score (1-5) v gives (v - 1) x 2 + 1 on the 1-9 scale, and back.
std::vector<RuleCell> ConditionScoreCells(int col, const std::string& text, const GridConvention& shown)
{
    // An unreadable score writes nothing. Any column other than kCS5 is taken as the 1-9 scale.
    // For example, 3.5 on the 1-5 scale gives 6.0, and 6 on the 1-9 scale gives 3.5.
    const auto read = ReadNumber(text, shown);
    if (!read)
        return {};
    const auto score = static_cast<double>(static_cast<float>(*read));
    if (col == kCS5)
        return {{kCS9, Shown(static_cast<float>((score - 1) * 2 + 1), "0.0", shown)}};
    return {{kCS5, Shown(static_cast<float>((score - 1) / 2 + 1), "0.0", shown)}};
}

std::vector<RuleCell> BreedingSystemCells(const std::string& system, const RowTexts& row)
{
    const std::string& breed = row[kBreed];
    // The ancestors take the row's current breed text; any other system writes nothing.
    if (system == kTwoWayCross)
        return {{kSireBreed, breed}, {kDamBreed, breed}};
    if (system == kThreeWayCross)
        return {{kSireBreed, breed}, {kGrandsireBreed, breed}, {kGranddamBreed, breed}};
    return {};
}

void Apply(const std::vector<RuleCell>& cells, RowTexts& row, std::vector<RuleCell>& out)
{
    for (const RuleCell& cell : cells) {
        // Writing into row lets the next rule in DependentCells read this rule's results.
        row[static_cast<std::size_t>(cell.col)] = cell.text;
        out.push_back(cell);
    }
}

} // namespace

std::string GroupListFor(int col, const RowTexts& row)
{
    if (col < 0 || col > kGroupInputColumns)
        return {};
    const std::string& type = row[kAnimalType];
    switch (GroupColumns()[static_cast<std::size_t>(col)].list) {
    case GroupList::None: return {};
    case GroupList::AnimalType: return Joined(kAnimalTypes);
    // Growing groups choose among the growing sexes. Heifers get only the heifer entry, and every
    // other type gets only the cow entry.
    case GroupList::Sex:
        if (type == kGrowingFinishing)
            return Joined(kGrowingSexes);
        return type == kReplacementHeifer ? kSexHeifer : kSexCow;
    case GroupList::BreedType:
        // A lactating beef cow may not be Dairy, which matches the rule in AnimalTypeCells.
        if (type == kLactatingBeefCow)
            return Joined({kBreedTypeBeef, kBreedTypeBeefXDairy});
        return Joined(kBreedTypes);
    case GroupList::Breed: return Joined(kBreeds);
    case GroupList::BreedingSystem: return Joined(kBreedingSystems);
    // The grade list ends with the replacement-heifer animal type text after the grade entries.
    case GroupList::Grade: return Joined(kGradeEntries) + '|' + kReplacementHeifer;
    case GroupList::Additive: return IsDairyCowOfDairyBreed(row) ? std::string("None") : Joined(kAdditives);
    case GroupList::TrueFalse: return Joined({kTrueText, kFalseText});
    case GroupList::Hide: return Joined(kHides);
    case GroupList::HairCoat: return Joined(kHairCoats);
    case GroupList::CattlePanting: return Joined(kCattlePanting);
    case GroupList::Activity: return Joined(ActivityNames(row[kBreedType] == kBreedTypeDairy));
    }
    return {};
}

std::vector<RuleCell> AnimalTypeCells(const std::string& animalType, const AnimalGroupClass& stored,
                                      const RowTexts& row, const GridConvention& shown)
{
    const bool growing = animalType == kGrowingFinishing;
    const bool heifer = animalType == kReplacementHeifer;
    const bool beefCow = animalType == kLactatingBeefCow;
    const bool dairyCow = animalType == kLactatingDairyCow;
    // Any text other than the four named types falls here, not only the dry-cow entry.
    const bool dryCow = !(growing || heifer || beefCow || dairyCow);
    std::vector<RuleCell> cells;

    if (growing)
        AgeCap(48, "48", row, shown, cells);
    if (heifer)
        AgeCap(30, "30", row, shown, cells);

    // A growing group keeps a heifer or steer sex and loses only "cow"; every other type has its
    // sex fixed.
    if (growing) {
        if (row[kSex] == kSexCow)
            cells.push_back(Fixed(kSex, kSexHeifer));
    } else {
        cells.push_back(Fixed(kSex, heifer ? kSexHeifer : kSexCow));
    }
    if (beefCow && row[kBreedType] == kBreedTypeDairy)
        cells.push_back(Fixed(kBreedType, kBreedTypeBeef));

    if (growing) {
        for (int col : {kDaysPregnant, kDaysSinceCalving, kLactationNumber, kCalvingInterval, kCBW,
                        kAgeAtFirstCalving})
            cells.push_back(Fixed(col, kNotApplicable));
        // A stored grade that maps to a text is restored unedited; otherwise the standard grade is
        // written as an edit.
        if (const auto text = GradeText(stored.Grade))
            cells.push_back({kGrade, *text, true});
        else
            cells.push_back(Fixed(kGrade, kStandardGradeText));
    } else {
        cells.push_back(FromStored(kDaysPregnant, stored.DaysPregnant, shown));
        if (heifer) {
            // A heifer has not calved, so these are fixed zeros rather than stored values.
            cells.push_back(Fixed(kDaysSinceCalving, "0"));
            cells.push_back(Fixed(kLactationNumber, "0"));
        } else {
            cells.push_back(FromStored(kDaysSinceCalving, stored.DaysSinceCalving, shown));
            cells.push_back(FromStored(kLactationNumber, stored.LactationNumber, shown));
        }
        cells.push_back(FromStored(kCalvingInterval, stored.CalvingInterval, shown));
        cells.push_back(FromStored(kCBW, stored.CBW, shown));
        cells.push_back(FromStored(kAgeAtFirstCalving, stored.AgeAtFirstCalving, shown));
        cells.push_back(Fixed(kGrade, kNotApplicable));
    }

    if (dairyCow)
        cells.push_back(FromStored(kRollingHerdAverage, stored.RollingHerdAverage, shown));
    else
        cells.push_back(Fixed(kRollingHerdAverage, kNotApplicable));

    // Growing and dry animals produce no milk, so every milk cell becomes N/A and no later rule
    // runs.
    if (growing || dryCow) {
        for (int col : {kMilkProduction, kMilkFat, kMilkProtein, kMilkPrice})
            cells.push_back(Fixed(col, kNotApplicable));
        return cells;
    }
    if (beefCow)
        // A beef cow's milk cell holds its relative milk production, a score.
        cells.push_back({kMilkProduction, Shown(stored.RelativeMilkProduction, "0", shown), true});
    else
        cells.push_back(FromStored(kMilkProduction, stored.MilkProduction, shown));
    cells.push_back(FromStored(kMilkFat, stored.MilkFat, shown));
    cells.push_back(FromStored(kMilkProtein, stored.MilkProtein, shown));
    cells.push_back(FromStored(kMilkPrice, stored.MilkPrice, shown));
    return cells;
}

std::vector<RuleCell> DependentCells(int col, const AnimalGroupClass& stored, RowTexts row,
                                     const GridConvention& shown)
{
    std::vector<RuleCell> out;
    // The text is copied, so the later rules cannot change the value being dispatched on.
    const std::string text = row[static_cast<std::size_t>(col)];
    if (col == kAnimalType)
        Apply(AnimalTypeCells(text, stored, row, shown), row, out);
    // This runs after the animal-type rule, so it sees the new type and any breed type that rule
    // changed.
    if (col == kAnimalType || col == kBreedType)
        Apply(AdditiveCells(row), row, out);
    if (col == kActivity)
        Apply(ActivityCells(text, shown), row, out);
    if (col == kCS5 || col == kCS9)
        Apply(ConditionScoreCells(col, text, shown), row, out);
    if (col == kBreedingSystem)
        Apply(BreedingSystemCells(text, row), row, out);
    return out;
}

} // namespace zorv::inputs
