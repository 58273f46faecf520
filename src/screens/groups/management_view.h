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
#include "screens/groups/input_texts_view.h"

#include <string>
#include <string_view>

namespace zorv {

// The position of an activity (core/animal_group_lists.h) in either list; 0
// for a text in neither.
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
