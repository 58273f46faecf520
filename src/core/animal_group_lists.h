// The choices an animal group's inputs are picked from wherever they are
// edited (the Groups screen's tabs, the Edit Inputs grid): the animal types,
// sexes and breed types, the breeds and breeding systems, the grading targets
// of growing cattle, the housing and grazing activities with their typical
// standing time, position changes and walking distances, and the short lists
// of management and environment texts. The model compares these texts
// exactly, letter case included.
#pragma once

#include "core/animal_group_texts.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zorv {

// The five animal types, in list order.
inline constexpr std::array<const char*, 5> kAnimalTypes = {kLactatingBeefCow, kGrowingFinishing,
                                                            kLactatingDairyCow, kDryCow, kReplacementHeifer};

// The sexes of growing cattle, and the three breed types.
inline constexpr std::array<const char*, 3> kGrowingSexes = {kSexBull, kSexSteer, kSexHeifer};
inline constexpr std::array<const char*, 3> kBreedTypes = {kBreedTypeBeef, kBreedTypeBeefXDairy,
                                                           kBreedTypeDairy};

inline constexpr std::array<const char*, 3> kBreedingSystems = {kStraightbred, kTwoWayCross, kThreeWayCross};

// The 29 breeds, in list order.
inline constexpr std::array<const char*, 29> kBreeds = {
    "Angus",     "Brown Swiss",     "Brahman",  "Brangus",  "Charolais",   "Chianina",    "Friesian",    "Galloway",
    "Gelbvieh",  "Gir",             "Guzerat",  "Hereford", "Holstein",    "Jersey",      "Limousin",    "Longhorn",
    "Maine Anjou", "Nellore",       "Piedmontese", "Pinzgauer", "Polled Hereford", "Red Poll", "S. Gertudis",
    "Sahiwal",   "Salers",          "Shorthorn", "Simmental", "South Devon", "Tarentaise",
};

// The grading targets of growing cattle: the list's entries, and the grade
// each entry stores (position i of either list is entry i).
inline constexpr std::array<const char*, 4> kGradeEntries = {
    "Devoid of Marbling, 22% Body Fat", "Traces of Marbling, 25% Body Fat", "Slight Marbling, 27% Body Fat",
    "Small Marbling, 28% Body Fat"};
inline constexpr std::array<const char*, 4> kGrades = {"22% Body Fat", "25% Body Fat", "27% Body Fat",
                                                       "28% Body Fat"};

// One activity: its text in the dairy list and in the beef list (the last
// two are the same in both) and what animals so kept typically do in a day.
struct Activity {
    const char* dairy;
    const char* beef;
    std::int16_t hoursStanding;
    std::int16_t positionChanges;
    std::int16_t flatDistance;   // m
    std::int16_t slopedDistance; // m
};

// The seven activities in list order; position i of either list is entry i.
inline constexpr std::array<Activity, 7> kActivities = {{
    {"Tie-Stall Barns", "Confinement Barn", 12, 6, 0, 0},
    {"Small Free-Stalls (< 200 Cows)", "Conventional Barn, 30-50 sq.ft/hd", 12, 9, 500, 1},
    {"Large Free-Stalls, Close Parlor", "Dry Lot, 50-100 sq.ft/hd", 15, 9, 1000, 1},
    {"Large Free-Stalls, Far Parlor", "Dry Lot, 100-200 sq.ft/hd", 15, 9, 1500, 1},
    {"Dry Lots", "Dry Lot, > 200 sq.ft/hd", 18, 6, 1500, 1},
    {"Intensive Grazing", "Intensive Grazing", 16, 6, 1000, 0},
    {"Continuous Grazing", "Continuous Grazing", 18, 6, 2000, 0},
}};

// The dairy or the beef list of the activities, in list order.
constexpr std::array<const char*, kActivities.size()> ActivityNames(bool dairy)
{
    std::array<const char*, kActivities.size()> names{};
    for (std::size_t i = 0; i < kActivities.size(); ++i)
        names[i] = dairy ? kActivities[i].dairy : kActivities[i].beef;
    return names;
}

// The activity whose dairy or beef text is exactly text; null for any other.
constexpr const Activity* FindActivity(std::string_view text)
{
    for (const Activity& a : kActivities) {
        if (text == a.dairy || text == a.beef)
            return &a;
    }
    return nullptr;
}

inline constexpr std::array<const char*, 4> kAdditives = {"None", "Ionophore", "Implant", "Implant + Ionophore"};
inline constexpr std::array<const char*, 3> kHides = {"Thin", "Average", "Thick"};
inline constexpr std::array<const char*, 4> kHairCoats = {"No Mud", "Some Mud on Lower Body",
                                                          "Mud on Lower Body and Sides", "Heavily Covered with Mud"};
inline constexpr std::array<const char*, 3> kCattlePanting = {"None", "Rapid/Shallow", "Open Mouth"};

} // namespace zorv
