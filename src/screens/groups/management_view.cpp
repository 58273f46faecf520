/*
 * Converts a group's management fields into the texts and list choices the tab shows, and converts
 * the tab's entries back into those fields. Quantities with units pass through ShownValue into the
 * unit system in force before formatting, while humidity, hours and counts appear as plain numbers
 * with a suffix. StoreManagement reverses this using the simulation's metric flag, then derives
 * night cooling from the stored minimum night temperature. Activity values come from one table
 * whose positions serve both the dairy and the beef list.
 */
#include "screens/groups/management_view.h"

#include "core/animal_group_lists.h"
#include "core/animal_group_texts.h"
#include "core/input_units.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/rounding.h"

#include <span>

namespace zorv {
namespace {

constexpr const char* kPercentSuffix = " (%)";
constexpr const char* kHoursSuffix = " hours";
constexpr const char* kPerDaySuffix = "  per day";
// Night cooling sets in below this minimum night temperature.
constexpr float kNightCoolingFahrenheit = 68;

// Every additive for growing cattle; "None" and "Ionophore" for replacement
// heifers (or every type, with the option); "None" alone otherwise.
std::vector<std::string> AdditiveList(const AnimalGroupClass& g, bool ionoForAll)
{
    // The two-item case takes first(2), so the additive table must hold at least two entries.
    std::size_t count = 1;
    if (g.AnimalType == kGrowingFinishing)
        count = kAdditives.size();
    else if (g.AnimalType == kReplacementHeifer || ionoForAll)
        count = 2;
    return ListItems(std::span(kAdditives).first(count));
}

bool UsesDairyActivities(const AnimalGroupClass& g)
{
    // A dairy animal that is growing or finishing gets the beef activity list.
    return g.BreedType == kBreedTypeDairy && g.AnimalType != kGrowingFinishing;
}

std::string Formatted(float stored, InputQuantity quantity, const char* pattern, const char* boxName,
                      const InputDisplay& display)
{
    // The stored value is converted into the shown unit system before BoxNumberText applies the
    // pattern.
    return BoxNumberText(ShownValue(quantity, display.metric, stored), pattern, boxName, display);
}

std::string Plain(float value, const char* suffix)
{
    return PlainNumberText(value) + suffix;
}

} // namespace

int ActivityPosition(std::string_view activity)
{
    const Activity* found = FindActivity(activity);
    // The pointer difference gives the table index, so FindActivity must return a pointer into
    // kActivities; a text that is not found maps to 0, the first activity.
    return found == nullptr ? 0 : static_cast<int>(found - kActivities.data());
}

ManagementView FillManagement(AnimalGroupClass& g, const InputDisplay& display, bool ionoForAll)
{
    ManagementView view;
    view.additive.items = AdditiveList(g, ionoForAll);
    // When only one additive is offered, the group's additive is overwritten with it so the shown
    // text and the group agree; a lactating cow without the ionophore option, for example, is set
    // to the first additive.
    if (view.additive.items.size() == 1)
        g.Additive = kAdditives[0];
    view.additive.text = g.Additive;
    view.addedFat = g.AddedFat;
    view.windSpeed = Formatted(g.WindSpeed, InputQuantity::WindSpeed, "0.0", "txtWindSpeed", display);
    view.prevTemp = Formatted(g.PrevTemp, InputQuantity::Temperature, "0.0", "txtPrevTemp", display);
    view.temp = Formatted(g.Temp, InputQuantity::Temperature, "0.0", "txtTemp", display);
    view.minNightTemp = Formatted(g.MinNightTemp, InputQuantity::Temperature, "0.0", "txtMinNightTemp", display);
    view.prevRH = Plain(g.PrevRH, kPercentSuffix);
    view.rh = Plain(g.RH, kPercentSuffix);
    view.hoursOfSunlight = Plain(g.HoursOfSunlight, kHoursSuffix);
    view.stormExposure = g.StormExposure;
    view.hairDepth = Formatted(g.HairDepth, InputQuantity::Depth, "0.00", "txtHairDepth", display);
    view.hide = {ListItems(kHides), g.Hide};
    view.hairCoat = {ListItems(kHairCoats), g.HairCoat};
    view.mudDepth = Formatted(g.MudDepth, InputQuantity::Depth, "0.00", "txtMudDepth", display);
    view.cattlePanting = {ListItems(kCattlePanting), g.HeatStress};
    view.activity.items = ListItems(ActivityNames(UsesDairyActivities(g)));
    // The group's activity is shown by its table position in whichever list is offered, so each
    // list must be long enough for any position ActivityPosition returns.
    view.activity.text = view.activity.items[static_cast<std::size_t>(ActivityPosition(g.Activity))];
    view.timeStanding = Plain(g.TimeStanding, kHoursSuffix);
    view.bodyPositionChanges = Plain(g.BodyPositionChanges, kPerDaySuffix);
    // Whole numbers without grouping, so that the text reads back as the
    // same number with the decimal comma.
    view.flatDistance = Formatted(g.FlatDistanceWalked, InputQuantity::Distance, "0", "txtFlatDistance", display);
    view.slopedDistance =
        Formatted(g.SlopedDistanceWalked, InputQuantity::Distance, "0", "txtSlopedDistance", display);
    return view;
}

ActivityTexts ActivityChoiceTexts(int position, const InputDisplay& display)
{
    // The all-zero default makes a position outside the table show zero in all four boxes.
    Activity values{"", "", 0, 0, 0, 0};
    if (position >= 0 && position < static_cast<int>(kActivities.size()))
        values = kActivities[static_cast<std::size_t>(position)];
    // Converts a stored distance into the shown unit, rounds it half to even, and appends the
    // box's unit text for the unit system in force.
    const auto distance = [&](std::int16_t metres, const char* boxName) {
        const double shown =
            RoundHalfEven(static_cast<double>(metres) * DisplayFactor(InputQuantity::Distance, display.metric));
        return PlainNumberText(static_cast<float>(shown)) + " " + BoxUnits(boxName, display.metric);
    };
    // The values are given in ActivityTexts field order: time standing, position changes, flat
    // distance, sloped distance.
    return {Plain(values.hoursStanding, kHoursSuffix), Plain(values.positionChanges, kPerDaySuffix),
            distance(values.flatDistance, "txtFlatDistance"),
            distance(values.slopedDistance, "txtSlopedDistance")};
}

const char* NightCoolingOf(float minNightTemp)
{
    // The stored temperature is Celsius: 19 °C is 66.2 °F, below 68, giving "Yes", while 20 °C is
    // exactly 68 °F and gives "None".
    return CelsiusToFahrenheit(minNightTemp) < kNightCoolingFahrenheit ? "Yes" : "None";
}

void StoreManagement(AnimalGroupClass& g, const ManagementEntries& e, bool metric)
{
    StoreEntry(g.Additive, e.additive);
    g.AddedFat = e.addedFat;
    StoreShown(g.WindSpeed, e.windSpeed, InputQuantity::WindSpeed, metric);
    StoreShown(g.PrevTemp, e.prevTemp, InputQuantity::Temperature, metric);
    StoreShown(g.Temp, e.temp, InputQuantity::Temperature, metric);
    StoreShown(g.MinNightTemp, e.minNightTemp, InputQuantity::Temperature, metric);
    // Derived only after the minimum night temperature is stored, so it uses the newly entered
    // value already converted to metric.
    g.NightCooling = NightCoolingOf(g.MinNightTemp);
    // These carry no quantity to convert, since their table lines keep the same units in both
    // systems.
    StoreShown(g.PrevRH, e.prevRH, InputQuantity::None, metric);
    StoreShown(g.RH, e.rh, InputQuantity::None, metric);
    StoreShown(g.HoursOfSunlight, e.hoursOfSunlight, InputQuantity::None, metric);
    g.StormExposure = e.stormExposure;
    StoreShown(g.HairDepth, e.hairDepth, InputQuantity::Depth, metric);
    StoreEntry(g.Hide, e.hide);
    StoreEntry(g.HairCoat, e.hairCoat);
    StoreShown(g.MudDepth, e.mudDepth, InputQuantity::Depth, metric);
    StoreEntry(g.HeatStress, e.cattlePanting);
    StoreEntry(g.Activity, e.activity);
    StoreShown(g.TimeStanding, e.timeStanding, InputQuantity::None, metric);
    // Stored as a whole number through StoreWhole, with no unit system involved.
    StoreWhole(g.BodyPositionChanges, e.bodyPositionChanges);
    StoreShown(g.FlatDistanceWalked, e.flatDistance, InputQuantity::Distance, metric);
    StoreShown(g.SlopedDistanceWalked, e.slopedDistance, InputQuantity::Distance, metric);
}

} // namespace zorv
