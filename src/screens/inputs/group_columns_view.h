// The columns of the Edit Inputs window's group grid, declared once: header
// and unit, the group field, how the cell is shown and read back, when it
// does not apply ("N/A"), the list it offers and the range it takes. The
// fill, the edit checks and the write-back all follow this table.
//
// Columns 0 to 47 are the group's inputs, column 48 stays empty, and column
// 48 + k holds the quantity fed of the k-th feed of the feeds collection.
#pragma once

#include "core/animal_group.h"
#include "core/input_units.h"
#include "screens/inputs/grid_convention_view.h"
#include "screens/inputs/record_value_view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zorv::inputs {

// The unit a column's header names and its numbers are shown in.
enum class GroupUnit { None, Weight, WeightPerDay, WeightPerYear, MilkPrice, Depth, Distance, Temperature };

// How a cell shows its field and how an edited cell is stored.
enum class GroupCell {
    Name,        // the group's name: the row's key, never edited
    Count,       // 16-bit whole number shown as plain digits
    Text,        // stored as typed or chosen
    Number,      // single, shown with the column's pattern in the column's unit
    Whole,       // 16-bit whole number shown with the column's pattern, rounded halves to even
    Flag,        // "True" or "False"
    Grade,       // the grading text of a growing/finishing group
    Milk,        // milk production, or the relative milk production of a beef cow
    Empty,       // column 48
};

// The rows whose cell applies; on the others the cell reads "N/A".
enum class GroupApplies {
    Always,
    NotGrowing,     // reproduction and calving
    NotGrowingLactation, // as NotGrowing; a replacement heifer shows "0"
    Growing,        // grading
    LactatingDairy, // rolling herd average
    Milk,           // lactating dairy cow, replacement heifer, lactating beef cow
    DairyOrHeifer,  // milk fat, protein and price
    EitherCross,    // sire breed
    TwoWayCross,    // dam breed
    ThreeWayCross,  // grandsire and granddam breeds
};

// The drop-down list a column offers.
enum class GroupList {
    None, AnimalType, Sex, BreedType, Breed, BreedingSystem, Grade, Additive, TrueFalse, Hide, HairCoat,
    CattlePanting, Activity
};

struct Bounds {
    float min;
    float max;
};

struct GroupColumn {
    const char* header; // before the unit text; a temperature header closes with ")"
    GroupUnit unit;
    GroupCell kind;
    const char* pattern; // FormatValue pattern of numbers
    GroupApplies applies;
    GroupList list;
    Bounds metric;  // range of a number typed in metric units
    Bounds english; // and in English units
    std::string AnimalGroupClass::*text = nullptr;
    float AnimalGroupClass::*number = nullptr;
    std::int16_t AnimalGroupClass::*whole = nullptr;
    bool AnimalGroupClass::*flag = nullptr;
};

inline constexpr int kGroupInputColumns = 48; // 0 to 47
inline constexpr int kGroupEmptyColumn = 48;
inline constexpr int kFirstQuantityColumn = 49;

// Columns the rules of the grid name.
enum GroupCol : int {
    kName = 0, kNumberInGroup = 1, kDaysToFeed = 2, kAnimalType = 3, kAge = 4, kSex = 5, kSBW = 6, kBreedType = 7,
    kBreed = 8, kBreedingSystem = 9, kDaysPregnant = 10, kDaysSinceCalving = 11, kLactationNumber = 12,
    kCalvingInterval = 13, kCBW = 14, kAgeAtFirstCalving = 15, kGrade = 16, kMW = 17, kRollingHerdAverage = 18,
    kMilkProduction = 19, kMilkFat = 20, kMilkProtein = 21, kMilkPrice = 22, kCS5 = 23, kCS9 = 24,
    kSireBreed = 25, kDamBreed = 26, kGrandsireBreed = 27, kGranddamBreed = 28, kAdditive = 29,
    kActivity = 43, kTimeStanding = 44, kBodyPositionChanges = 45, kFlatDistance = 46, kSlopedDistance = 47,
};

// Columns 0 to 48.
const std::array<GroupColumn, kGroupInputColumns + 1>& GroupColumns();

// The unit text of a header (" (kg)", "deg F"), and the quantity whose
// display and storing factors the column's numbers take.
std::string UnitText(GroupUnit unit, bool metric);
InputQuantity QuantityOf(GroupUnit unit);

// The header text of input column col (0 to 48).
std::string GroupHeader(int col, bool metric);
// The header of a feed's quantity column: its name and the weight-per-day unit.
std::string QuantityHeader(const std::string& feedName, bool metric);

// Whether input column col applies to a group of this animal type and
// breeding system.
bool Applies(const GroupColumn& column, const std::string& animalType, const std::string& breedingSystem);

// The cell text of input column col for the group as stored; an empty
// optional where the cell is left as it was (a grade none of the five).
std::optional<std::string> GroupCellText(int col, const AnimalGroupClass& group, const GridConvention& shown);

// The value the cell of input column col shows, as the group keeps it.
RecordValue GroupCellStored(int col, const AnimalGroupClass& group);
// Whether the group's value of input column col has changed from `then`,
// the value an edit was made on, to `now`: texts as they are, numbers as the
// column shows them in the units in force (ShownNumbersDiffer). animalType
// is the group's as stored: a beef cow's milk column holds a score.
bool GroupCellChanged(int col, const RecordValue& then, const RecordValue& now, const std::string& animalType,
                      const GridConvention& shown);

// Stores the text of input column col into the group, as the column reads
// it back. False (the field unchanged) when the text does not convert:
// "N/A", an empty text, a word where a number is due.
bool StoreGroupCell(int col, const std::string& text, AnimalGroupClass& group, const GridConvention& shown);

// The range of a number typed into input column col of a row of this animal
// type; none for a column that holds no number.
std::optional<Bounds> GroupColumnRange(int col, const std::string& animalType, bool metric);

// A stored value shown with a pattern in a unit, and a shown number taken
// back to the stored unit (temperatures through the Fahrenheit conversion).
std::string ShowInUnit(float stored, GroupUnit unit, const char* pattern, const GridConvention& shown);
float StoredFromUnit(double shownNumber, GroupUnit unit, bool metric);

// The grading texts a growing/finishing group's Grade stands for.
std::optional<std::string> GradeText(const std::string& grade);
// The Grade a grading text stands for, by the percentage it holds.
std::string GradeFromText(const std::string& text);

// The quantity column of a feed: kg of dry matter per head per day shown on
// the basis and in the unit in force; "N/A" on the as-fed basis for a feed
// without dry matter.
std::string QuantityText(float kgDryMatter, float feedDM, const GridConvention& shown);
// The number the quantity cell shows, before it is rounded to two decimals;
// none where it shows "N/A".
std::optional<float> QuantityShown(float kgDryMatter, float feedDM, const GridConvention& shown);
// Whether a quantity fed has changed from `then` to `now` (kg of dry
// matter), both shown on the basis and in the unit in force with the feed's
// dry matter now (ShownNumbersDiffer); compared as dry matter where the
// feed has none to show an as-fed amount with.
bool QuantityChanged(float then, float now, float feedDM, const GridConvention& shown);
// The kg of dry matter a quantity cell stands for; none when it is no number
// or the feed has no dry matter to convert an as-fed amount with.
std::optional<float> QuantityFromText(const std::string& text, float feedDM, const GridConvention& shown);
// The range of a quantity cell: 0 to 22.68 kg (50 lb) of dry matter a day,
// whatever the basis; a typed number is held to it through the dry matter it
// stands for.
bool QuantityInRange(double shownNumber, float feedDM, const GridConvention& shown);

} // namespace zorv::inputs
