/*
 * Holds the fixed table of the group grid's 49 input columns, and the functions that turn a
 * group's fields into cell texts and stored values and typed texts back into fields, each by
 * looking its column up in that table. A column's unit, pattern, applicability rule and bounds
 * drive its display (GroupCellText, ShowInUnit), its change test (GroupCellChanged), its range
 * check (GroupColumnRange) and its write-back (StoreGroupCell). The milk and grade columns carry
 * special cases keyed on the animal type. A second family of functions converts a feed's quantity
 * between kg of dry matter and the basis and unit shown, and checks typed quantities against the
 * daily dry-matter limit.
 */
#include "screens/inputs/group_columns_view.h"

#include "core/animal_group_lists.h"
#include "core/animal_group_texts.h"
#include "core/group_input_limits.h"
#include "core/number_format.h"
#include "core/rounding.h"

#include <limits>

namespace zorv::inputs {
namespace {

using G = AnimalGroupClass;

// Every column built with these zero bounds holds no number, and GroupColumnRange returns none for
// such kinds, so these values never act as a range.
constexpr Bounds kNoBounds{0, 0};
// The most dry matter a head may be fed of one feed a day.
constexpr float kMaxQuantityKg = 22.68f;
// The English-unit counterpart of kMaxQuantityKg. QuantityInRange picks one of the two by the
// convention's unit system and compares the typed number with it without converting units.
constexpr float kMaxQuantityLb = 50.0f;
// Quantities fed show two decimals.
constexpr const char* kQuantityPattern = "0.00";

// Builders of the table's rows, one per kind of cell.
constexpr GroupColumn Name(const char* header)
{
    // A name cell always applies and has no pattern, list, bounds or member pointer; GroupCellText
    // reads group.Name directly.
    return {header, GroupUnit::None, GroupCell::Name, "", GroupApplies::Always, GroupList::None, kNoBounds, kNoBounds};
}
constexpr GroupColumn Count(const char* header, std::int16_t G::*field, Bounds range)
{
    // Counts take the same bounds in both unit systems and share the whole pointer with Whole
    // cells. Their "0" pattern goes unused, because GroupCellText shows them with std::to_string.
    GroupColumn c{header, GroupUnit::None, GroupCell::Count, "0", GroupApplies::Always, GroupList::None, range, range};
    c.whole = field;
    return c;
}
constexpr GroupColumn Text(const char* header, std::string G::*field, GroupList list,
                           GroupApplies applies = GroupApplies::Always)
{
    // A text column applies always by default. A conditional rule makes StoreGroupCell skip the
    // text on rows where the column does not apply.
    GroupColumn c{header, GroupUnit::None, GroupCell::Text, "", applies, list, kNoBounds, kNoBounds};
    c.text = field;
    return c;
}
constexpr GroupColumn Number(const char* header, GroupUnit unit, const char* pattern, float G::*field, Bounds metric,
                             Bounds english, GroupApplies applies = GroupApplies::Always)
{
    // Only numbers take separate metric and English bounds; GroupColumnRange chooses between them
    // by the shown unit system.
    GroupColumn c{header, unit, GroupCell::Number, pattern, applies, GroupList::None, metric, english};
    c.number = field;
    return c;
}
constexpr GroupColumn Number(const char* header, const char* pattern, float G::*field, Bounds range,
                             GroupApplies applies = GroupApplies::Always)
{
    // A unitless number reuses one range for both unit systems.
    return Number(header, GroupUnit::None, pattern, field, range, range, applies);
}
constexpr GroupColumn Whole(const char* header, std::int16_t G::*field, Bounds range,
                            GroupApplies applies = GroupApplies::Always)
{
    // Whole cells share the 16-bit pointer with Count but are shown through FormatValue in the
    // number style, and they may carry an applicability rule.
    GroupColumn c{header, GroupUnit::None, GroupCell::Whole, "0", applies, GroupList::None, range, range};
    c.whole = field;
    return c;
}
constexpr GroupColumn Flag(const char* header, bool G::*field)
{
    // Flags offer the True/False list, and StoreGroupCell accepts only the exact texts kTrueText
    // and kFalseText.
    GroupColumn c{header, GroupUnit::None, GroupCell::Flag, "", GroupApplies::Always, GroupList::TrueFalse, kNoBounds,
                  kNoBounds};
    c.flag = field;
    return c;
}
constexpr GroupColumn Temperature(const char* header, float G::*field)
{
    // Temperatures show one decimal, with bounds of -30 to 40 in Celsius and the same span in
    // Fahrenheit, -22 to 104. The header text stays open for the unit text and GroupHeader's
    // closing parenthesis.
    return Number(header, GroupUnit::Temperature, "0.0", field, {-30, 40}, {-22, 104});
}

// Each metric/English pair gives the same limits in both unit systems, for example 2000 kg and
// 4409.25 lb. A typed number is checked against the member of the pair for the units it was typed
// in.
constexpr Bounds kBodyWeightKg{0, 2000};
constexpr Bounds kBodyWeightLb{0, 4409.25f};
constexpr Bounds kRelativeHumidity{0, kMostRelativeHumidity};
constexpr Bounds kDepthCm{0, 100};
constexpr Bounds kDepthIn{0, 39.37f};
constexpr Bounds kDistanceM{0, 5000};
constexpr Bounds kDistanceFt{0, 16405};

// The index in this array is the column number, so the entries must stay in step with the GroupCol
// enum (kAnimalType = 3, kActivity = 43 and so on), with the empty column last at
// kGroupEmptyColumn. The grading entry sets its text pointer by position, though its cells read
// group.Grade directly. The milk entry carries no field pointer at all.
const std::array<GroupColumn, kGroupInputColumns + 1> kGroupColumns = {
    Name("Group Name"),
    Count("Number In Group", &G::NumberInGroup, {1, 5000}),
    Count("Days to Feed", &G::DaysToFeed, {0, 365}),
    Text("Animal Type", &G::AnimalType, GroupList::AnimalType),
    Number("Age (mon)", "0", &G::Age, {0, 150}),
    Text("Sex", &G::Sex, GroupList::Sex),
    Number("Shrunk Body Weight", GroupUnit::Weight, "0", &G::SBW, kBodyWeightKg, kBodyWeightLb),
    Text("Breed Type", &G::BreedType, GroupList::BreedType),
    Text("Breed", &G::Breed, GroupList::Breed),
    Text("Breeding System", &G::BreedingSystem, GroupList::BreedingSystem),
    Whole("Days Pregnant", &G::DaysPregnant, {0, 300}, GroupApplies::NotGrowing),
    Whole("Days Since Calving", &G::DaysSinceCalving, {0, 400}, GroupApplies::NotGrowing),
    Number("Lactation #", "0", &G::LactationNumber, {0, 10}, GroupApplies::NotGrowingLactation),
    Number("Calving Interval (mon)", "0.00", &G::CalvingInterval, {0, kMostCalvingMonths},
           GroupApplies::NotGrowing),
    Number("CBW", GroupUnit::Weight, "0", &G::CBW, {0, 100}, {0, 220.46f}, GroupApplies::NotGrowing),
    Number("Age At First Calving (mon)", "0", &G::AgeAtFirstCalving, {0, kMostCalvingMonths},
           GroupApplies::NotGrowing),
    GroupColumn{"Grading System", GroupUnit::None, GroupCell::Grade, "", GroupApplies::Growing, GroupList::Grade,
                kNoBounds, kNoBounds, &G::Grade},
    Number("MW", GroupUnit::Weight, "0", &G::MW, kBodyWeightKg, kBodyWeightLb),
    Number("Rolling Herd Average", GroupUnit::WeightPerYear, "0", &G::RollingHerdAverage, {0, 250000},
           {0, 551155.6875f}, GroupApplies::LactatingDairy),
    GroupColumn{"Milk Production", GroupUnit::WeightPerDay, GroupCell::Milk, "0.0", GroupApplies::Milk,
                GroupList::None, {0, 150}, {0, 330}},
    Number("Milk Fat (%)", "0.0", &G::MilkFat, {0, kMostMilkFatPercent}, GroupApplies::DairyOrHeifer),
    Number("Milk True Protein (%)", "0.0", &G::MilkProtein, {0, kMostMilkTrueProteinPercent},
           GroupApplies::DairyOrHeifer),
    Number("Milk Price", GroupUnit::MilkPrice, "0.00", &G::MilkPrice, {0, 5}, {0, 226.8f},
           GroupApplies::DairyOrHeifer),
    Number("C. Score (1-5)", "0.0", &G::CS5, {1, 5}),
    Number("C. Score (1-9)", "0.0", &G::CS9, {1, 9}),
    Text("Sire Breed", &G::SireBreed, GroupList::Breed, GroupApplies::EitherCross),
    Text("Dam Breed", &G::DamBreed, GroupList::Breed, GroupApplies::TwoWayCross),
    Text("Grandsire Breed", &G::GrandsireBreed, GroupList::Breed, GroupApplies::ThreeWayCross),
    Text("Granddam Breed", &G::GranddamBreed, GroupList::Breed, GroupApplies::ThreeWayCross),
    Text("Additive", &G::Additive, GroupList::Additive),
    Flag("Added Fat?", &G::AddedFat),
    Temperature("Prev. Temp. (", &G::PrevTemp),
    Number("Prev. Rel. Humidity (%)", "0.0", &G::PrevRH, kRelativeHumidity),
    Temperature("Current Temp. (", &G::Temp),
    Number("Current Rel. Humidity (%)", "0.0", &G::RH, kRelativeHumidity),
    Number("Hours In Sunlight", "0", &G::HoursOfSunlight, {0, 18}),
    Flag("Storm Exposure", &G::StormExposure),
    Number("Hair Depth", GroupUnit::Depth, "0.00", &G::HairDepth, kDepthCm, kDepthIn),
    Number("Mud Depth", GroupUnit::Depth, "0.00", &G::MudDepth, kDepthCm, kDepthIn),
    Text("Hide", &G::Hide, GroupList::Hide),
    Text("Hair Coat", &G::HairCoat, GroupList::HairCoat),
    Text("Cattle Panting", &G::HeatStress, GroupList::CattlePanting),
    Temperature("Minimum Night Temperature (", &G::MinNightTemp),
    Text("Activity", &G::Activity, GroupList::Activity),
    Number("Time Standing (Hours)", "0", &G::TimeStanding, {0, 24}),
    Whole("Num. Body Pos. Changes", &G::BodyPositionChanges, {0, kMostBodyPositionChanges}),
    Number("Flat Distance", GroupUnit::Distance, "0", &G::FlatDistanceWalked, kDistanceM, kDistanceFt),
    Number("Sloped Distance", GroupUnit::Distance, "0", &G::SlopedDistanceWalked, kDistanceM, kDistanceFt),
    GroupColumn{"", GroupUnit::None, GroupCell::Empty, "", GroupApplies::Always, GroupList::None, kNoBounds,
                kNoBounds},
};

// Replacement heifers share the milk fat, protein and price columns with lactating dairy cows, so
// one test serves both the DairyOrHeifer and the Milk rules.
bool IsDairyOrHeifer(const std::string& type)
{
    return type == kLactatingDairyCow || type == kReplacementHeifer;
}

// A 16-bit whole number from a number, rounded halves to even; none beyond
// the range of the field.
std::optional<std::int16_t> WholeNumber(double value)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const double rounded = RoundHalfEven(value);
    // The negated test also rejects NaN, which fails both comparisons. Anything outside -32768 to
    // 32767 yields none rather than a wrapped value.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace

const std::array<GroupColumn, kGroupInputColumns + 1>& GroupColumns()
{
    // Callers index the one static table by the GroupCol numbers 0 to 48.
    return kGroupColumns;
}

std::string UnitText(GroupUnit unit, bool metric)
{
    switch (unit) {
    case GroupUnit::None: return "";
    case GroupUnit::Weight: return metric ? " (kg)" : " (lb)";
    case GroupUnit::WeightPerDay: return metric ? " (kg/d)" : " (lb/d)";
    case GroupUnit::WeightPerYear: return metric ? " (kg/yr)" : " (lb/yr)";
    case GroupUnit::MilkPrice: return metric ? " ($/L)" : " ($/cwt)";
    case GroupUnit::Depth: return metric ? " (cm)" : " (in)";
    case GroupUnit::Distance: return metric ? " (m)" : " (ft)";
    // Temperature texts carry no opening parenthesis: the header already ends with one, and
    // GroupHeader adds the closing one.
    case GroupUnit::Temperature: return metric ? "deg C" : "deg F";
    }
    // Reached only for a value outside the enumerators, which then gets no unit text.
    return "";
}

InputQuantity QuantityOf(GroupUnit unit)
{
    switch (unit) {
    case GroupUnit::None: return InputQuantity::None;
    // Weight, weight per day and weight per year all convert as mass, so one factor serves kg,
    // kg/d and kg/yr.
    case GroupUnit::Weight:
    case GroupUnit::WeightPerDay:
    case GroupUnit::WeightPerYear: return InputQuantity::Mass;
    case GroupUnit::MilkPrice: return InputQuantity::MilkPrice;
    case GroupUnit::Depth: return InputQuantity::Depth;
    case GroupUnit::Distance: return InputQuantity::Distance;
    case GroupUnit::Temperature: return InputQuantity::Temperature;
    }
    return InputQuantity::None;
}

std::string GroupHeader(int col, bool metric)
{
    // at throws std::out_of_range for a col outside 0 to 48, so quantity columns must go through
    // QuantityHeader instead.
    const GroupColumn& column = kGroupColumns.at(static_cast<std::size_t>(col));
    std::string header = std::string(column.header) + UnitText(column.unit, metric);
    // "Prev. Temp. (" plus "deg C" plus ")" gives "Prev. Temp. (deg C)".
    if (column.unit == GroupUnit::Temperature)
        header += ")";
    return header;
}

std::string QuantityHeader(const std::string& feedName, bool metric)
{
    // A feed named Hay gets "Hay (kg/d)" in metric units or "Hay (lb/d)" in English units.
    return feedName + UnitText(GroupUnit::WeightPerDay, metric);
}

bool Applies(const GroupColumn& column, const std::string& animalType, const std::string& breedingSystem)
{
    switch (column.applies) {
    case GroupApplies::Always: return true;
    case GroupApplies::NotGrowing:
    // Both rules hide the cell from growing/finishing groups. The replacement heifer's "0" in the
    // lactation column is decided in GroupCellText, not here.
    case GroupApplies::NotGrowingLactation: return animalType != kGrowingFinishing;
    case GroupApplies::Growing: return animalType == kGrowingFinishing;
    case GroupApplies::LactatingDairy: return animalType == kLactatingDairyCow;
    case GroupApplies::Milk: return IsDairyOrHeifer(animalType) || animalType == kLactatingBeefCow;
    case GroupApplies::DairyOrHeifer: return IsDairyOrHeifer(animalType);
    // Sire breed shows for either cross, dam breed only for a two-way cross and the grandparents
    // only for a three-way cross. Any other breeding system shows N/A in all four.
    case GroupApplies::EitherCross: return breedingSystem == kTwoWayCross || breedingSystem == kThreeWayCross;
    case GroupApplies::TwoWayCross: return breedingSystem == kTwoWayCross;
    case GroupApplies::ThreeWayCross: return breedingSystem == kThreeWayCross;
    }
    // Reached only for a value outside the enumerators, which counts as applying.
    return true;
}

std::string ShowInUnit(float stored, GroupUnit unit, const char* pattern, const GridConvention& shown)
{
    // The stored value is converted to the shown unit first and then formatted with the column's
    // pattern and the convention's separators.
    return Shown(ShownValue(QuantityOf(unit), shown.metric, stored), pattern, shown);
}

float StoredFromUnit(double shownNumber, GroupUnit unit, bool metric)
{
    // This undoes ShowInUnit's conversion. The double is narrowed to float before StoredValue sees
    // it.
    return StoredValue(QuantityOf(unit), metric, static_cast<float>(shownNumber));
}

std::optional<std::string> GroupCellText(int col, const AnimalGroupClass& group, const GridConvention& shown)
{
    const GroupColumn& column = kGroupColumns.at(static_cast<std::size_t>(col));
    // The applicability test comes before the kind switch, so a cell that does not apply reads N/A
    // whatever its kind.
    if (!Applies(column, group.AnimalType, group.BreedingSystem))
        return std::string(kNotApplicable);
    switch (column.kind) {
    case GroupCell::Name: return group.Name;
    // std::to_string gives plain digits, with no number-style separators.
    case GroupCell::Count: return std::to_string(group.*column.whole);
    case GroupCell::Text: return group.*column.text;
    case GroupCell::Number:
        // A replacement heifer's lactation number shows "0" instead of its stored value.
        if (column.applies == GroupApplies::NotGrowingLactation && group.AnimalType == kReplacementHeifer)
            return std::string("0");
        return ShowInUnit(group.*column.number, column.unit, column.pattern, shown);
    case GroupCell::Whole: return FormatValue(group.*column.whole, column.pattern, shown.style);
    case GroupCell::Flag: return std::string(group.*column.flag ? kTrueText : kFalseText);
    // An unknown grade yields an empty optional, which fillRow shows as an empty cell.
    case GroupCell::Grade: return GradeText(group.Grade);
    case GroupCell::Milk:
        // A beef cow's milk cell holds its relative score, shown as a whole number with no unit
        // conversion.
        if (group.AnimalType == kLactatingBeefCow)
            return Shown(group.RelativeMilkProduction, "0", shown);
        return ShowInUnit(group.MilkProduction, column.unit, column.pattern, shown);
    case GroupCell::Empty: return std::string();
    }
    // Reached only for a kind outside the enumerators.
    return std::nullopt;
}

RecordValue GroupCellStored(int col, const AnimalGroupClass& group)
{
    const GroupColumn& column = kGroupColumns.at(static_cast<std::size_t>(col));
    switch (column.kind) {
    case GroupCell::Count:
    // Whole numbers widen to double, so all numeric cells reach GroupCellChanged as doubles.
    case GroupCell::Whole: return static_cast<double>(group.*column.whole);
    case GroupCell::Text: return group.*column.text;
    case GroupCell::Number: return static_cast<double>(group.*column.number);
    case GroupCell::Flag: return std::string(group.*column.flag ? kTrueText : kFalseText);
    case GroupCell::Grade: return group.Grade;
    // This picks the same field that GroupCellText showed for this animal type.
    case GroupCell::Milk:
        return static_cast<double>(group.AnimalType == kLactatingBeefCow ? group.RelativeMilkProduction
                                                                          : group.MilkProduction);
    case GroupCell::Name:
    case GroupCell::Empty: break;
    }
    // Name and Empty cells keep a default-constructed RecordValue.
    return {};
}

bool GroupCellChanged(int col, const RecordValue& then, const RecordValue& now, const std::string& animalType,
                      const GridConvention& shown)
{
    const auto* before = std::get_if<double>(&then);
    const auto* after = std::get_if<double>(&now);
    // Texts, or a text against a number, compare as values; only two doubles go through the
    // display comparison.
    if (before == nullptr || after == nullptr)
        return then != now;
    const GroupColumn& column = kGroupColumns.at(static_cast<std::size_t>(col));
    // A beef cow's score is compared unitless at zero decimals, matching how its cell shows it.
    const bool score = column.kind == GroupCell::Milk && animalType == kLactatingBeefCow;
    const GroupUnit unit = score ? GroupUnit::None : column.unit;
    const auto inUnit = [&](double stored) {
        return static_cast<double>(ShownValue(QuantityOf(unit), shown.metric, static_cast<float>(stored)));
    };
    // The decimals come from the column's pattern, two for "0.00". A change that does not show at
    // those decimals counts as no change.
    return ShownNumbersDiffer(inUnit(*before), inUnit(*after), PatternDecimals(score ? "0" : column.pattern));
}

bool StoreGroupCell(int col, const std::string& text, AnimalGroupClass& group, const GridConvention& shown)
{
    const GroupColumn& column = kGroupColumns.at(static_cast<std::size_t>(col));
    switch (column.kind) {
    case GroupCell::Name:
    // The name is the row's key and column 48 holds nothing, so neither is ever written.
    case GroupCell::Empty: return false;
    case GroupCell::Text:
        // A breed of an ancestor the breeding system does not have is not read.
        if (column.applies != GroupApplies::Always && !Applies(column, group.AnimalType, group.BreedingSystem))
            return false;
        group.*column.text = text;
        return true;
    case GroupCell::Grade:
        // Only a growing/finishing group's grade is parsed from its grading text; any other group
        // keeps the text as given.
        group.Grade = group.AnimalType == kGrowingFinishing ? GradeFromText(text) : text;
        return true;
    case GroupCell::Flag:
        // Any other text, N/A included, leaves the flag unchanged.
        if (text != kTrueText && text != kFalseText)
            return false;
        group.*column.flag = text == kTrueText;
        return true;
    case GroupCell::Count:
    case GroupCell::Whole:
    case GroupCell::Number:
    case GroupCell::Milk: break;
    }
    // Every numeric kind reads the text with the shown separators. N/A, an empty text or a word
    // fails here and leaves the field unchanged.
    const auto number = ReadNumber(text, shown);
    if (!number)
        return false;
    switch (column.kind) {
    case GroupCell::Count:
    case GroupCell::Whole: {
        // Whole numbers round halves to even and refuse values beyond 16 bits.
        const auto whole = WholeNumber(*number);
        if (!whole)
            return false;
        group.*column.whole = *whole;
        return true;
    }
    case GroupCell::Number: group.*column.number = StoredFromUnit(*number, column.unit, shown.metric); return true;
    case GroupCell::Milk:
        // The choice reads the animal type already in the group, so the type column must be stored
        // before this one, as writeBack's column order ensures. The score is stored as read, with
        // no unit conversion.
        if (group.AnimalType == kLactatingBeefCow)
            group.RelativeMilkProduction = static_cast<float>(*number);
        else
            group.MilkProduction = StoredFromUnit(*number, column.unit, shown.metric);
        return true;
    // Unreachable, since every other kind returned in the first switch.
    default: return false;
    }
}

std::optional<Bounds> GroupColumnRange(int col, const std::string& animalType, bool metric)
{
    const GroupColumn& column = kGroupColumns.at(static_cast<std::size_t>(col));
    switch (column.kind) {
    case GroupCell::Milk:
        // A beef cow's relative milk production is a score from 1 to 9.
        if (animalType == kLactatingBeefCow)
            return Bounds{1, 9};
        // Any other row's milk falls through to the column's own bounds in the shown unit system.
        [[fallthrough]];
    case GroupCell::Count:
    case GroupCell::Whole:
    case GroupCell::Number: return metric ? column.metric : column.english;
    // Text, flag, grade, name and empty columns have no numeric range.
    default: return std::nullopt;
    }
}

std::optional<std::string> GradeText(const std::string& grade)
{
    // Grades and their display texts are parallel arrays matched by index.
    for (std::size_t i = 0; i < kGrades.size(); ++i) {
        if (grade == kGrades[i])
            return std::string(kGradeEntries[i]);
    }
    // A replacement-heifer grade shows as itself; anything else is unknown.
    if (grade == kReplacementHeifer)
        return std::string(kReplacementHeifer);
    return std::nullopt;
}

std::string GradeFromText(const std::string& text)
{
    for (const std::string_view grade : kGrades) {
        // A grading text must contain the grade's leading word, up to its first space. A grade
        // with no space is matched whole.
        const std::string_view percent = grade.substr(0, grade.find(' '));
        // The first grade whose leading word occurs anywhere in text wins, so the order of kGrades
        // decides overlaps. No match yields kReplacementHeifer.
        if (text.find(percent) != std::string::npos)
            return std::string(grade);
    }
    return kReplacementHeifer;
}

std::string QuantityText(float kgDryMatter, float feedDM, const GridConvention& shown)
{
    const auto quantity = QuantityShown(kgDryMatter, feedDM, shown);
    // N/A stands for an as-fed amount that cannot be computed.
    return quantity ? Shown(*quantity, kQuantityPattern, shown) : std::string(kNotApplicable);
}

std::optional<float> QuantityShown(float kgDryMatter, float feedDM, const GridConvention& shown)
{
    // The factor is used only on the as-fed path below; the dry-matter path converts through
    // ShownValue.
    const float weight = DisplayFactor(InputQuantity::Mass, shown.metric);
    if (shown.dryMatterBasis)
        return ShownValue(InputQuantity::Mass, shown.metric, kgDryMatter);
    // A feed with zero, negative or NaN dry matter has no as-fed amount, so the cell shows N/A.
    if (!(feedDM > 0))
        return std::nullopt;
    // As fed = dry matter / (DM / 100), computed in double; 10 kg of dry matter at 50 % DM is 20
    // kg as fed, then scaled by the mass display factor.
    const double asFed = static_cast<double>(kgDryMatter) / (static_cast<double>(feedDM) / 100);
    return static_cast<float>(asFed * static_cast<double>(weight));
}

bool QuantityChanged(float then, float now, float feedDM, const GridConvention& shown)
{
    GridConvention basis = shown;
    // Falling back to the dry-matter basis for a feed without dry matter makes QuantityShown
    // return a value for both quantities, so both dereferences below always hold a number.
    if (!basis.dryMatterBasis && !(feedDM > 0))
        basis.dryMatterBasis = true;
    const auto before = QuantityShown(then, feedDM, basis);
    const auto after = QuantityShown(now, feedDM, basis);
    return ShownNumbersDiffer(*before, *after, PatternDecimals(kQuantityPattern));
}

std::optional<float> QuantityFromText(const std::string& text, float feedDM, const GridConvention& shown)
{
    const auto number = ReadNumber(text, shown);
    if (!number)
        return std::nullopt;
    // The typed number is first taken back to the stored mass unit. On the as-fed basis it is then
    // scaled by DM / 100, so 20 typed at 50 % DM stores 10 of dry matter.
    const float quantity = StoredFromUnit(*number, GroupUnit::WeightPerDay, shown.metric);
    if (shown.dryMatterBasis)
        return quantity;
    if (!(feedDM > 0))
        return std::nullopt;
    return static_cast<float>(static_cast<double>(quantity) * static_cast<double>(feedDM) / 100);
}

bool QuantityInRange(double shownNumber, float feedDM, const GridConvention& shown)
{
    auto dryMatter = static_cast<float>(shownNumber);
    if (!shown.dryMatterBasis) {
        // An as-fed amount cannot be turned into dry matter without the feed's DM, so it is
        // refused.
        if (!(feedDM > 0))
            return false;
        dryMatter = static_cast<float>(static_cast<double>(dryMatter) * static_cast<double>(feedDM) / 100);
    }
    // The number is never converted out of the shown unit: metric compares with the kg limit and
    // English with the lb limit. For example, 40 as fed at 50 % DM checks 20.
    return dryMatter >= 0 && dryMatter <= (shown.metric ? kMaxQuantityKg : kMaxQuantityLb);
}

} // namespace zorv::inputs
