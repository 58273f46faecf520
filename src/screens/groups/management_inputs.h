// The Mgt/Environment tab without its widgets: the feed additive and added
// fat, the weather, the hide, heat stress and the activity of a group, shown
// in the unit system in force, and the store of what the user changed.
//
// The additive list depends on the animal type (and on the option that
// offers ionophores to every type: without it a lactating or dry cow gets
// "None" alone, and her group's additive becomes "None" when it is shown);
// the activity list is the dairy or the beef one. Picking an activity writes
// its typical values into the four activity boxes; showing a group shows its
// own values.
#pragma once

#include "core/animal_group.h"
#include "screens/groups/input_texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

inline constexpr std::array<const char*, 7> kDairyActivities = {
    "Tie-Stall Barns",   "Small Free-Stalls (< 200 Cows)", "Large Free-Stalls, Close Parlor",
    "Large Free-Stalls, Far Parlor", "Dry Lots", "Intensive Grazing", "Continuous Grazing"};
inline constexpr std::array<const char*, 7> kBeefActivities = {
    "Confinement Barn",         "Conventional Barn, 30-50 sq.ft/hd", "Dry Lot, 50-100 sq.ft/hd",
    "Dry Lot, 100-200 sq.ft/hd", "Dry Lot, > 200 sq.ft/hd",          "Intensive Grazing", "Continuous Grazing"};

// The typical values of an activity position (distances in metres).
struct ActivityValues {
    std::int16_t timeStanding;    // hours per day
    std::int16_t positionChanges; // per day
    std::int16_t flatDistance;
    std::int16_t slopedDistance;
};
inline constexpr std::array<ActivityValues, 7> kActivityValues = {{
    {12, 6, 0, 0},
    {12, 9, 500, 1},
    {15, 9, 1000, 1},
    {15, 9, 1500, 1},
    {18, 6, 1500, 1},
    {16, 6, 1000, 0},
    {18, 6, 2000, 0},
}};

inline constexpr std::array<const char*, 3> kHideList = {"Thin", "Average", "Thick"};
inline constexpr std::array<const char*, 4> kHairCoatList = {"No Mud", "Some Mud on Lower Body",
                                                             "Mud on Lower Body and Sides",
                                                             "Heavily Covered with Mud"};
inline constexpr std::array<const char*, 3> kCattlePantingList = {"None", "Rapid/Shallow", "Open Mouth"};

// The position of an activity in either list; 0 for a text in neither.
int ActivityPosition(std::string_view activity);

struct ManagementView {
    ListView additive;
    bool addedFat = false;
    std::string windSpeed;
    std::string prevTemp;
    std::string prevRH;
    std::string temp;
    std::string rh;
    std::string hoursOfSunlight;
    bool stormExposure = false;
    std::string hairDepth;
    std::string mudDepth;
    ListView hide;
    ListView hairCoat;
    ListView cattlePanting;
    std::string minNightTemp;
    ListView activity;
    std::string timeStanding;
    std::string bodyPositionChanges;
    std::string flatDistance;
    std::string slopedDistance;
};

// Corrects the group's additive where its type is offered none, and returns
// what the tab shows.
ManagementView FillManagement(AnimalGroupClass& group, const InputDisplay& display, bool ionoForAll);

// The four activity boxes' texts for the activity at a list position (0 for
// all four at any other position).
struct ActivityTexts {
    std::string timeStanding;
    std::string bodyPositionChanges;
    std::string flatDistance;
    std::string slopedDistance;
};
ActivityTexts ActivityChoiceTexts(int position, const InputDisplay& display);

// What the user changed on the tab, in the units shown.
struct ManagementEntries {
    ListEntry additive;
    bool addedFat = false;
    BoxEntry windSpeed;
    BoxEntry prevTemp;
    BoxEntry temp;
    BoxEntry minNightTemp;
    BoxEntry prevRH;
    BoxEntry rh;
    BoxEntry hoursOfSunlight;
    bool stormExposure = false;
    BoxEntry hairDepth;
    ListEntry hide;
    ListEntry hairCoat;
    BoxEntry mudDepth;
    ListEntry cattlePanting;
    ListEntry activity;
    BoxEntry timeStanding;
    BoxEntry bodyPositionChanges;
    BoxEntry flatDistance;
    BoxEntry slopedDistance;
};

// Stores the entries in metric units and derives NightCooling from the
// minimum night temperature: "Yes" below 68 °F (20 °C), else "None".
void StoreManagement(AnimalGroupClass& group, const ManagementEntries& entries, bool metric);
const char* NightCoolingOf(float minNightTemp);

} // namespace zorv
