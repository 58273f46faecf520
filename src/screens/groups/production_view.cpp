/*
 * Computes the Production tab's contents from an animal group and writes edited entries back, with
 * no widgets involved. FillProduction corrects the group, formats each box in the display's units
 * and number style, and decides what each animal type sees. StoreProduction goes the other way: it
 * converts from the shown units, from crude to true protein, and between the two condition-score
 * scales. A table of breeding systems ties each of up to three breed lists to a breed field of the
 * group, and SetUpBreedLists and StoreProduction both go through it. The conversion helpers are
 * shared with the tab, so a switch made on screen uses the same arithmetic as the store.
 */
#include "screens/groups/production_view.h"

#include "core/animal_group_texts.h"
#include "core/group_input_limits.h"
#include "core/input_units.h"
#include "core/milk_estimate.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/shown_number.h"

#include <algorithm>
#include <limits>

namespace zorv {
namespace {

constexpr const char* kPercentSuffix = " (%)";
constexpr const char* kMilkCaption = "Milk Production";
constexpr const char* kRelativeMilkCaption = "Relative Milk Production\n(1 = Low, 9 = High)";
// Given to a group whose relative milk production lies outside 1 to 9.
constexpr float kStandardRelativeMilk = 5;
constexpr float kDairyScaleMaximum = 5;
constexpr float kBeefScaleMaximum = 9;

// Narrows to the float precision of the group's fields.
float Single(double value)
{
    return static_cast<float>(value);
}

// The stored value in the unit the display shows, metric or not.
float Shown(float stored, InputQuantity quantity, bool metric)
{
    return ShownValue(quantity, metric, stored);
}

// Which list shows which breed field under each breeding system.
struct BreedListSetUp {
    const char* caption;
    std::string AnimalGroupClass::*field;
};
struct BreedingSystemRow {
    const char* system;
    std::array<std::optional<BreedListSetUp>, 3> lists;
};

// A row's lists are in the order of the tab's three lists, and std::nullopt leaves a list out. A
// straightbred group uses only the first list, which holds the group's own Breed.
const BreedingSystemRow kBreedingSystemRows[] = {
    {kStraightbred, {BreedListSetUp{"Breed", &AnimalGroupClass::Breed}, std::nullopt, std::nullopt}},
    {kTwoWayCross,
     {BreedListSetUp{"Dam Breed", &AnimalGroupClass::DamBreed},
      BreedListSetUp{"Sire Breed", &AnimalGroupClass::SireBreed}, std::nullopt}},
    {kThreeWayCross,
     {BreedListSetUp{"Sire Breed", &AnimalGroupClass::SireBreed},
      BreedListSetUp{"Grandsire Breed", &AnimalGroupClass::GrandsireBreed},
      BreedListSetUp{"Granddam Breed", &AnimalGroupClass::GranddamBreed}}},
};

// Exact text match. Any other system gives nullptr, and callers then leave the lists and breeds
// alone.
const BreedingSystemRow* BreedingSystemOf(std::string_view system)
{
    for (const BreedingSystemRow& row : kBreedingSystemRows) {
        if (system == row.system)
            return &row;
    }
    return nullptr;
}

// Every field in the table except Breed is a parent's breed in a cross.
bool IsCrossBreedField(std::string AnimalGroupClass::*field)
{
    return field != &AnimalGroupClass::Breed;
}

// The dairy scale applies only to dairy breeds outside growing-finishing; dairy-breed growing
// cattle and all beef breeds score 1 to 9.
ScoreScale ScaleOf(const AnimalGroupClass& g)
{
    return g.BreedType == kBreedTypeDairy && g.AnimalType != kGrowingFinishing ? ScoreScale::Dairy : ScoreScale::Beef;
}

// The milk inputs shown, enabled and captioned for the animal type.
void SetMilkInputs(const AnimalGroupClass& g, ProductionView& view)
{
    // Lactating dairy cows see and edit every milk input, and replacement heifers see them
    // disabled. Lactating beef cows see only the relative milk box, under its two-line caption.
    // Any other type sees none of them.
    const bool dairy = g.AnimalType == kLactatingDairyCow;
    const bool heifer = g.AnimalType == kReplacementHeifer;
    const bool beefCow = g.AnimalType == kLactatingBeefCow;
    const bool milk = dairy || heifer;
    view.rollingHerdAverage.visible = milk;
    view.rollingHerdAverage.enabled = dairy;
    view.milkCaptionShown = milk || beefCow;
    view.milkCaption = beefCow ? kRelativeMilkCaption : kMilkCaption;
    view.milkProduction.visible = milk;
    view.milkProduction.enabled = dairy;
    view.relativeMilkProduction.visible = beefCow;
    view.relativeMilkProduction.enabled = beefCow;
    view.estimateShown = milk;
    view.estimateEnabled = dairy;
    for (BoxView* box : {&view.milkFat, &view.milkProtein, &view.milkPrice}) {
        box->visible = milk;
        box->enabled = dairy;
    }
}

// The number held in a box's text, such as 3.33 from "3.33 (%)"; empty when there is none.
std::optional<double> LeadingNumber(std::string_view text, const NumberStyle& style)
{
    return ReadShownNumber(ExtractNumberText(text), style);
}

} // namespace

std::optional<int> GradeIndex(std::string_view grade)
{
    // Walks kGrades and reads kGradeEntries at the same index, so it relies on kGradeEntries being
    // at least as long as kGrades.
    for (std::size_t i = 0; i < kGrades.size(); ++i) {
        if (grade == kGrades[i] || grade == kGradeEntries[i])
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// An unknown system returns known = false and changes nothing. Otherwise each list the row sets up
// is shown with its caption and breed, and the rest stay hidden.
BreedListsView SetUpBreedLists(AnimalGroupClass& g, std::string_view breedingSystem)
{
    BreedListsView view;
    const BreedingSystemRow* row = BreedingSystemOf(breedingSystem);
    if (row == nullptr)
        return view;
    view.known = true;
    // The first row is kept for every known system, even before the loop sets it up.
    view.lists[0].rowShown = true;
    for (std::size_t i = 0; i < row->lists.size(); ++i) {
        const auto& setUp = row->lists[i];
        if (!setUp)
            continue;
        std::string& breed = g.*(setUp->field);
        // Filled in the group itself, so the group changes even if the tab is never stored.
        if (breed.empty() && IsCrossBreedField(setUp->field))
            breed = g.Breed;
        view.lists[i] = {true, true, setUp->caption, breed};
    }
    return view;
}

ProductionView FillProduction(AnimalGroupClass& g, const InputDisplay& display, ProteinBasis protein)
{
    const NumberStyle& style = display.style;
    const bool metric = display.metric;
    ProductionView view;
    // The correction applies to every animal type.
    if (g.RelativeMilkProduction < 1 || g.RelativeMilkProduction > 9)
        g.RelativeMilkProduction = kStandardRelativeMilk;
    // A heifer's milk figures are cleared in the group, not only on screen.
    if (g.AnimalType == kReplacementHeifer) {
        g.MilkFat = 0;
        g.MilkProduction = 0;
        g.MilkProtein = 0;
        g.MilkPrice = 0;
        g.RollingHerdAverage = 0;
    }
    view.milkFat.text = SuffixedNumberText(g.MilkFat, "0.00", kPercentSuffix, style);
    view.milkProtein.text = MilkProteinText(g.MilkProtein, protein, style);
    // Price and masses are converted to display units and formatted by box name; relative milk is
    // a plain whole number.
    view.milkPrice.text =
        BoxNumberText(Shown(g.MilkPrice, InputQuantity::MilkPrice, metric), "0.0000", "txtMilkPrice", display);
    // Whole numbers without grouping, so that the text reads back as the
    // same number with the decimal comma.
    view.rollingHerdAverage.text = BoxNumberText(Shown(g.RollingHerdAverage, InputQuantity::Mass, metric), "0",
                                                 "txtRollingHerdAverage", display);
    view.milkProduction.text =
        BoxNumberText(Shown(g.MilkProduction, InputQuantity::Mass, metric), "0.0", "txtMilkProduction", display);
    view.relativeMilkProduction.text = FormatValue(g.RelativeMilkProduction, "0", style);
    SetMilkInputs(g, view);

    view.scale = ScaleOf(g);
    // The held and shown scales are the same, so the text has two decimals and no conversion.
    view.score = ScoreText(ScoreOn(g, view.scale), view.scale, view.scale, style);

    view.breedingSystem = g.BreedingSystem;
    view.breeds = SetUpBreedLists(g, g.BreedingSystem);

    // Grading applies only to growing-finishing groups. An unknown grade selects the first entry,
    // but the group keeps its text until a store.
    view.gradeShown = g.AnimalType == kGrowingFinishing;
    if (view.gradeShown) {
        if (g.Grade == kReplacementHeifer)
            g.Grade = kGrades[3];
        view.gradeIndex = GradeIndex(g.Grade).value_or(0);
    }
    return view;
}

float ScoreOn(const AnimalGroupClass& group, ScoreScale scale)
{
    return scale == ScoreScale::Dairy ? group.CS5 : group.CS9;
}

float ScoreMaximum(ScoreScale scale)
{
    return scale == ScoreScale::Dairy ? kDairyScaleMaximum : kBeefScaleMaximum;
}

double ConvertScore(double score, ScoreScale to)
{
    // Maps 1 to 1 and 5 to 9 on a straight line: a dairy 3 becomes a beef 5, and a beef 7 becomes
    // a dairy 4.
    return to == ScoreScale::Dairy ? (score - 1) / 2 + 1 : (score - 1) * 2 + 1;
}

std::string ScoreText(float score, ScoreScale held, ScoreScale shown, const NumberStyle& style)
{
    // A converted score gets one decimal, a held one two.
    if (held == shown)
        return FormatValue(score, "0.00", style);
    return FormatValue(ConvertScore(score, shown), "0.0", style);
}

float MilkProteinMaximum(ProteinBasis basis)
{
    if (basis == ProteinBasis::True)
        return kMostMilkTrueProteinPercent;
    // The true-protein limit divided by 0.93, so the crude limit is the larger one.
    return Single(kMostMilkTrueProteinPercent / kTruePerCrudeProtein);
}

std::string MilkProteinText(float milkProtein, ProteinBasis basis, const NumberStyle& style)
{
    if (basis == ProteinBasis::True)
        return SuffixedNumberText(milkProtein, "0.00", kPercentSuffix, style);
    // For example, 3.10 true gives 3.10 / 0.93 ≈ 3.333, shown as "3.33 (%)".
    return SuffixedNumberText(static_cast<double>(milkProtein) / kTruePerCrudeProtein, "0.00", kPercentSuffix, style);
}

std::optional<std::string> SwitchedScoreText(std::string_view text, ScoreScale to, const NumberStyle& style)
{
    const auto x = LeadingNumber(text, style);
    if (!x)
        return std::nullopt;
    // Narrowed to float before converting, as a stored score would be.
    return FormatValue(ConvertScore(Single(*x), to), "0.0", style);
}

std::optional<std::string> SwitchedProteinText(std::string_view text, ProteinBasis to, const NumberStyle& style)
{
    const auto x = LeadingNumber(text, style);
    if (!x)
        return std::nullopt;
    const double value = Single(*x);
    // A crude 3.33 switched to true gives 3.0969, shown as "3.10 (%)"; a switch to crude divides
    // instead.
    const double switched = to == ProteinBasis::Crude ? value / kTruePerCrudeProtein : value * kTruePerCrudeProtein;
    return SuffixedNumberText(switched, "0.00", kPercentSuffix, style);
}

void StoreProduction(AnimalGroupClass& g, const ProductionEntries& e, bool metric, ScoreScale scale,
                     ProteinBasis protein)
{
    // Milk is taken only from lactating dairy cows and relative milk only from lactating beef
    // cows, even if the entries hold others.
    if (g.AnimalType == kLactatingDairyCow)
        StoreShown(g.MilkProduction, e.milkProduction, InputQuantity::Mass, metric);
    if (g.AnimalType == kLactatingBeefCow)
        StoreEntry(g.RelativeMilkProduction, e.relativeMilkProduction);
    StoreEntry(g.MilkFat, e.milkFat);
    // Always stored as true protein: a crude entry of 3.33 stores about 3.097.
    if (e.milkProtein)
        g.MilkProtein = protein == ProteinBasis::Crude
                            ? Single(static_cast<double>(*e.milkProtein) * kTruePerCrudeProtein)
                            : *e.milkProtein;
    StoreShown(g.MilkPrice, e.milkPrice, InputQuantity::MilkPrice, metric);
    StoreShown(g.RollingHerdAverage, e.rollingHerdAverage, InputQuantity::Mass, metric);
    // The score typed on the scale chosen, or else the group's own on the
    // scale the tab showed it on; the other scale always follows (the model
    // reads CS9, the dairy scale shows CS5).
    const ScoreScale entered = e.score ? scale : ScaleOf(g);
    if (entered == ScoreScale::Beef) {
        if (e.score)
            g.CS9 = *e.score;
        g.CS5 = Single(ConvertScore(g.CS9, ScoreScale::Dairy));
    } else {
        if (e.score)
            g.CS5 = *e.score;
        g.CS9 = Single(ConvertScore(g.CS5, ScoreScale::Beef));
    }
    // The system is stored first, so the breeds are mapped by the new system; an unknown system
    // stores no breeds.
    StoreEntry(g.BreedingSystem, e.breedingSystem);
    if (const BreedingSystemRow* row = BreedingSystemOf(g.BreedingSystem)) {
        for (std::size_t i = 0; i < row->lists.size(); ++i) {
            if (row->lists[i])
                StoreEntry(g.*(row->lists[i]->field), e.breeds[i]);
        }
    }
    // With no entry, or an index outside kGrades, the group keeps its grade.
    if (!e.gradeShown)
        g.Grade = kNoGrade;
    else if (e.grade && *e.grade >= 0 && *e.grade < static_cast<int>(kGrades.size()))
        g.Grade = kGrades[static_cast<std::size_t>(*e.grade)];
}

std::optional<MessageRequest> MilkEstimateRefusal(std::optional<double> herdAverage)
{
    if (herdAverage)
        return std::nullopt;
    return MessageRequest{kNoHerdAverageText, kNoHerdAverageTitle, MessageIcon::Exclamation, MessageButtons::OK, 1};
}

std::string MilkEstimateText(const AnimalGroupClass& g, double herdAverage, const InputDisplay& display)
{
    // Rounded half to even, so 22500.5 gives 22500 and 22501.5 gives 22502. The result is clamped
    // into the int32 range before the cast, so a negative average becomes 0.
    const double whole = RoundHalfEven(herdAverage);
    const auto h = static_cast<std::int32_t>(
        std::clamp(whole, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    const float y = ExpMilkProduction(CurveLactationNumber(g.LactationNumber), h, g.DaysSinceCalving,
                                      g.DaysPregnant, display.metric);
    // Formatted as the milk box formats a typed value.
    return BoxNumberText(std::max(y, 0.0f), "0.0", "txtMilkProduction", display);
}

} // namespace zorv
