// One animal group: like animals fed one ration. Inputs are held in metric
// units, on a dry-matter basis and in degrees Celsius, whatever the screens
// show; the results of the last model run follow in AnimalGroupResults.
#pragma once

#include "core/animal_group_results.h"
#include "core/keyed_collection.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// A group's ration: kg of dry matter per head per day by FeedName, one item
// per feed of the feeds collection, in that collection's order.
using QuantityCollection = KeyedCollection<float>;

struct AnimalGroupClass : AnimalGroupResults {
    std::string Name;
    std::int16_t NumInGroup = 0; // not used; the head count is NumberInGroup
    std::int16_t DaysToFeed = 0;
    std::string BreedType;
    std::string AnimalType;
    std::string Sex;
    std::string BreedingSystem;
    float FBW = 0; // full body weight, kg
    float SBW = 0; // shrunk body weight, kg
    float Age = 0; // months
    float CS9 = 0; // condition score, 1 to 9
    float CS5 = 0; // condition score, 1 to 5
    std::string Grade;
    float LactationNumber = 0;
    std::int16_t NumberInGroup = 0;
    float CalvingInterval = 0; // months
    std::int16_t DaysPregnant = 0;
    std::int16_t DaysSinceCalving = 0;
    float CBW = 0;               // calf birth weight, kg
    float AgeAtFirstCalving = 0; // months
    float FinalWeightForGrade = 0; // not used
    std::string DamBreed;
    std::string SireBreed;
    std::string GranddamBreed;
    std::string GrandsireBreed;
    float MW = 0; // mature weight, kg
    float RelativeMilkProduction = 0;
    float MilkProduction = 0;     // kg per day
    float RollingHerdAverage = 0; // kg per cow per year
    float MilkFat = 0;            // %
    float MilkProtein = 0;        // % true protein
    float MilkPrice = 0;          // $ per kg of milk
    std::string Breed;
    std::string Additive;
    bool AddedFat = false;
    float HairDepth = 0; // cm
    std::string Hide;
    std::string HairCoat;
    float MudDepth = 0; // cm
    std::string HeatStress;
    float MinNightTemp = 0; // deg C
    std::string NightCooling;
    float HoursOfSunlight = 0;
    bool StormExposure = false;
    float WindSpeed = 0; // km/h
    float PrevTemp = 0;  // deg C
    float PrevRH = 0;    // %
    float Temp = 0;      // deg C
    float RH = 0;        // %
    std::string Activity;
    float TimeStanding = 0; // hours per day
    std::int16_t BodyPositionChanges = 0;
    float FlatDistanceWalked = 0;   // m per day
    float SlopedDistanceWalked = 0; // m per day
    QuantityCollection QtyFed;
    float TotalDMFed = 0; // kg DM per head per day
    float PredIntake = 0; // memory only
    float IntakeScalar = 0;
    // Bounds of the least-cost optimizer, fractions of the requirement.
    float Low_ME = 0;
    float Up_ME = 0;
    float Low_MP = 0;
    float Up_MP = 0;
    float Low_eNDF = 0;
    float Up_eNDF = 0;
    float Low_Ca = 0;
    float Up_Ca = 0;
    float Low_P = 0;
    float Up_P = 0;
    float Low_RNR = 0;
    float Up_RNR = 0;
    float Low_RPR = 0;
    float Up_RPR = 0;
    float Low_DMI = 0;
    float Up_DMI = 0;
    float Low_NDF = 0;
    float Up_NDF = 0;
    float Low_MET = 0;
    float Up_MET = 0;
    float Low_LYS = 0;
    float Up_LYS = 0;
    // Batch settings: kept from file to file, used nowhere else.
    // Each row of Bat_FeedsList_x holds a feed name and a Boolean text.
    std::vector<std::array<std::string, 2>> Bat_FeedsList_x;
    std::int16_t Bat_NumFeeds = 0; // rows of Bat_FeedsList_x, 0 to 254
    std::int16_t Bat_Forages = 0;
    std::int16_t Bat_Conc = 0;
    std::int16_t Bat_Minerals = 0;
    bool Bat_Base_Size = false;
    std::int32_t Bat_NumInGroup = 0;
    std::int16_t Bat_StepSize = 0;
    std::int32_t Bat_BatchSize = 0;
    std::int16_t Bat_BatchStep = 0;
    float Bat_Feeding1 = 0;
    float Bat_Feeding2 = 0;
    float Bat_Feeding3 = 0;
    float Bat_Feeding4 = 0;
    bool Bat_ShowZeros = false;
    bool Bat_ShowBatches = false;
    bool Bat_ShowRunning = false;
};

using AnimalGroupPtr = std::shared_ptr<AnimalGroupClass>;
using AnimalGroupCollection = KeyedCollection<AnimalGroupPtr>;

} // namespace zorv
