/*
 * Turns an animal group into the Description tab's texts and back. FillDescription looks up the
 * group's animal type in kTypeRows, writes that row's corrections into the group, then formats the
 * corrected values. StoreDescription reads the user's entries back, turning weights from the shown
 * units and basis into stored shrunk weights and keeping SBW and FBW in step. Weights go out
 * through DisplayFactor and come in through StoringFactor. ReplaceSettingsQuestion and
 * ApplyAnimalType serve a change of animal type.
 */
#include "screens/groups/description_view.h"

#include "core/animal_group_lists.h"
#include "core/animal_group_texts.h"
#include "core/animal_type_defaults.h"
#include "core/input_units.h"
#include "core/number_format.h"
#include "core/shown_number.h"
#include "screens/groups/production_view.h"

#include <cstdint>
#include <span>

namespace zorv {
namespace {

// Rounds a double to float precision, the precision the group's fields hold.
float Single(double value)
{
    return static_cast<float>(value);
}

// Enabled leaves every calving field editable. HeiferOnly disables days since calving and
// lactation number, and the fill zeroes them. Hidden hides the six pregnancy fields.
enum class CalvingFields { Enabled, HeiferOnly, Hidden };

// One animal type's set-up of the tab.
struct DescriptionTypeRow {
    const char* animalType;
    std::span<const char* const> sexes;
    // The sex the fill writes; null: a cow becomes a heifer, any other sex
    // stays.
    const char* sex;
    std::span<const char* const> breedTypes;
    const char* breedTypeFrom; // corrected to breedTypeTo; null: none
    const char* breedTypeTo;
    // ageMaximum is always the view's limit. capAge also clamps the stored age on fill: a
    // replacement heifer aged 34 becomes 30, while a dairy cow aged 200 keeps 200.
    float ageMaximum;
    bool capAge;
    CalvingFields calving;
};

constexpr const char* kCowOnly[] = {kSexCow};
constexpr const char* kHeiferOnly[] = {kSexHeifer};
constexpr const char* kDairyBreedTypes[] = {kBreedTypeBeefXDairy, kBreedTypeDairy};
constexpr const char* kBeefBreedTypes[] = {kBreedTypeBeef, kBreedTypeBeefXDairy};

constexpr float kStandardAgeMaximum = 150;

const DescriptionTypeRow kTypeRows[] = {
    {kLactatingDairyCow, kCowOnly, kSexCow, kDairyBreedTypes, kBreedTypeBeef, kBreedTypeDairy,
     kStandardAgeMaximum, false, CalvingFields::Enabled},
    {kLactatingBeefCow, kCowOnly, kSexCow, kBeefBreedTypes, kBreedTypeDairy, kBreedTypeBeef,
     kStandardAgeMaximum, false, CalvingFields::Enabled},
    {kDryCow, kCowOnly, kSexCow, kBreedTypes, nullptr, nullptr, kStandardAgeMaximum, false,
     CalvingFields::Enabled},
    {kReplacementHeifer, kHeiferOnly, kSexHeifer, kBreedTypes, nullptr, nullptr, 30, true,
     CalvingFields::HeiferOnly},
    {kGrowingFinishing, kGrowingSexes, nullptr, kBreedTypes, nullptr, nullptr, 48, true,
     CalvingFields::Hidden},
};

// Matches the type name exactly. It returns null for a type without a row, and FillDescription
// then skips the corrections and leaves the view's defaults (age limit 150, every calving field
// shown and enabled).
const DescriptionTypeRow* RowOf(std::string_view animalType)
{
    for (const DescriptionTypeRow& row : kTypeRows) {
        if (animalType == row.animalType)
            return &row;
    }
    return nullptr;
}

// The fill's corrections for the type, written into the group.
void CorrectForType(AnimalGroupClass& g, const DescriptionTypeRow& row)
{
    // Growing cattle have no fixed sex. Only a cow is changed, to heifer, and a steer or bull
    // stays.
    if (row.sex != nullptr)
        g.Sex = row.sex;
    else if (g.Sex == kSexCow)
        g.Sex = kSexHeifer;
    if (row.capAge && g.Age > row.ageMaximum)
        g.Age = row.ageMaximum;
    // A lactating dairy cow of beef breed type becomes dairy. Types with a null breedTypeFrom keep
    // any breed type.
    if (row.breedTypeFrom != nullptr && g.BreedType == row.breedTypeFrom)
        g.BreedType = row.breedTypeTo;
    if (row.calving == CalvingFields::HeiferOnly) {
        g.DaysSinceCalving = 0;
        g.LactationNumber = 0;
    }
}

std::string MatureCaption(const AnimalGroupClass& g)
{
    if (g.AnimalType != kGrowingFinishing)
        return "Mature";
    const auto grade = GradeIndex(g.Grade);
    // When g.Grade has no grade index, the caption is "Expected at " with nothing after it.
    return std::string("Expected at ") + (grade ? kGrades[static_cast<std::size_t>(*grade)] : "");
}

// Stored weights are shrunk, and the full basis divides by kShrunkPerFullWeight: stored 480 with
// factor 1 shows 500. Only the shrunk result is rounded to float.
double ShownWeight(float stored, bool metric, WeightBasis basis)
{
    const float w = DisplayFactor(InputQuantity::Mass, metric);
    if (basis == WeightBasis::Shrunk)
        return Single(static_cast<double>(stored) * w);
    return static_cast<double>(stored) / kShrunkPerFullWeight * w;
}

std::string WeightText(float stored, std::string_view boxName, const InputDisplay& display, WeightBasis basis)
{
    const double shown = ShownWeight(stored, display.metric, basis);
    // Shrunk texts are formatted from the float value, full ones from the double.
    if (basis == WeightBasis::Shrunk)
        return BoxNumberText(Single(shown), "0", boxName, display);
    return BoxNumberText(shown, "0", boxName, display);
}

std::string DaysText(std::int16_t days)
{
    return std::to_string(days) + " days";
}

bool HasNoCalvings(const AnimalGroupClass& g)
{
    // Checks the stored sex and type, so a heifer in the growing-cattle type counts as well.
    return g.Sex == kSexSteer || g.Sex == kSexBull || g.AnimalType == kGrowingFinishing;
}

} // namespace

DescriptionView FillDescription(AnimalGroupClass& g, const InputDisplay& display, WeightBasis basis)
{
    DescriptionView view;
    const NumberStyle& style = display.style;
    if (const DescriptionTypeRow* row = RowOf(g.AnimalType)) {
        // The group is corrected before any text is read. The tab shows the corrected values, and
        // the group keeps them even when nothing is stored afterwards.
        CorrectForType(g, *row);
        view.sex.items = ListItems(row->sexes);
        view.breedType.items = ListItems(row->breedTypes);
        view.ageMaximum = row->ageMaximum;
        view.pregnancyShown = row->calving != CalvingFields::Hidden;
        const bool heifer = row->calving == CalvingFields::HeiferOnly;
        view.daysSinceCalvingEnabled = !heifer;
        view.lactationNumberEnabled = !heifer;
        view.calvingIntervalEnabled = true;
    }
    view.sex.text = g.Sex;
    view.breedType.text = g.BreedType;
    view.age = SuffixedNumberText(g.Age, "0.00", " months", style);
    view.bodyWeight = BodyWeightText(g.SBW, display, basis);
    view.matureWeight = MatureWeightText(g.MW, display, basis);
    view.matureCaption = MatureCaption(g);
    view.matureCaptionTall = g.AnimalType == kGrowingFinishing;
    view.daysPregnant = DaysText(g.DaysPregnant);
    view.daysSinceCalving = DaysText(g.DaysSinceCalving);
    view.lactationNumber = FormatValue(g.LactationNumber, "0.0", style);
    view.calvingInterval = SuffixedNumberText(g.CalvingInterval, "0.00", " months", style);
    // The expected calf weight has no basis switch and shows the stored value converted only to
    // display units.
    view.expectedCBW =
        BoxNumberText(Single(static_cast<double>(g.CBW) * DisplayFactor(InputQuantity::Mass, display.metric)), "0",
                      "txtExpectedCBW", display);
    view.ageAtFirstCalving = SuffixedNumberText(g.AgeAtFirstCalving, "0.00", " months", style);
    return view;
}

std::string BodyWeightText(float sbw, const InputDisplay& display, WeightBasis basis)
{
    return WeightText(sbw, "txtBodyWeight", display, basis);
}

std::string MatureWeightText(float mw, const InputDisplay& display, WeightBasis basis)
{
    return WeightText(mw, "txtMW", display, basis);
}

std::optional<std::string> SwitchedWeightText(std::string_view text, std::string_view boxName,
                                              const InputDisplay& display, WeightBasis to)
{
    // Only the number at the start of the text counts. Any units after it are dropped and written
    // again by BoxNumberText.
    const auto shown = ReadShownNumber(ExtractNumberText(text), display.style);
    if (!shown)
        return std::nullopt;
    const double number = Single(*shown);
    // Stays in the shown units: 480 switched to Full gives 500, and 500 switched back to Shrunk
    // gives 480.
    const double switched = to == WeightBasis::Full ? number / kShrunkPerFullWeight : number * kShrunkPerFullWeight;
    return BoxNumberText(switched, "0", boxName, display);
}

void StoreDescription(AnimalGroupClass& g, const DescriptionEntries& e, bool metric, WeightBasis basis)
{
    const double v = StoringFactor(InputQuantity::Mass, metric);
    StoreEntry(g.Age, e.age);
    // On the full basis FBW takes the entry and SBW follows: 500 typed with factor 1 stores FBW
    // 500 and SBW 480.
    if (e.bodyWeight && basis == WeightBasis::Full) {
        g.FBW = Single(static_cast<double>(*e.bodyWeight) * v);
        g.SBW = Single(static_cast<double>(g.FBW) * kShrunkPerFullWeight);
    } else {
        if (e.bodyWeight)
            g.SBW = Single(static_cast<double>(*e.bodyWeight) * v);
        // The full weight always follows the shrunk one, typed or not: the
        // model reads it, and a type's defaults or another screen may have
        // changed SBW alone.
        g.FBW = FullBodyWeight(g.SBW);
    }
    if (e.matureWeight) {
        // The mature weight is stored only as a shrunk weight, so a full-basis entry is multiplied
        // by kShrunkPerFullWeight before the unit factor is applied.
        const double shrunk = basis == WeightBasis::Full ? static_cast<double>(*e.matureWeight) * kShrunkPerFullWeight
                                                         : static_cast<double>(*e.matureWeight);
        g.MW = Single(v * shrunk);
    }
    StoreEntry(g.Sex, e.sex);
    StoreEntry(g.BreedType, e.breedType);
    StoreWhole(g.DaysPregnant, e.daysPregnant);
    StoreWhole(g.DaysSinceCalving, e.daysSinceCalving);
    StoreEntry(g.LactationNumber, e.lactationNumber);
    StoreEntry(g.CalvingInterval, e.calvingInterval);
    StoreEntry(g.AgeAtFirstCalving, e.ageAtFirstCalving);
    if (e.expectedCBW)
        g.CBW = Single(v * static_cast<double>(*e.expectedCBW));
    // Runs after Sex is stored, so the sex just chosen decides. The zeroes replace any entries
    // stored above.
    if (HasNoCalvings(g)) {
        g.DaysPregnant = 0;
        g.DaysSinceCalving = 0;
        g.LactationNumber = 0;
        g.CalvingInterval = 0;
        g.CBW = 0;
        g.AgeAtFirstCalving = 0;
    }
}

MessageRequest ReplaceSettingsQuestion()
{
    return MessageRequest{kReplaceSettingsText, kReplaceSettingsTitle, MessageIcon::Question,
                          MessageButtons::OKCancel, 1};
}

void ApplyAnimalType(AnimalGroupClass& group, const std::string& animalType)
{
    ApplyAnimalTypeDefaults(group, animalType);
    // Set after the defaults, so the group ends with the new type whatever the defaults wrote.
    group.AnimalType = animalType;
}

} // namespace zorv
