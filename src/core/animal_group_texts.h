// The texts that describe an animal group: animal types, breed types, breeding
// systems and sex. The model tests them exactly, letter case included.
#pragma once

#include <string_view>

namespace zorv {

inline constexpr const char* kLactatingDairyCow = "Lactating Dairy Cow";
inline constexpr const char* kLactatingBeefCow = "Lactating Beef Cow";
inline constexpr const char* kDryCow = "Dry Cow";
inline constexpr const char* kReplacementHeifer = "Replacement Heifer";
inline constexpr const char* kGrowingFinishing = "Growing/Finishing";

inline constexpr const char* kBreedTypeDairy = "Dairy";
inline constexpr const char* kBreedTypeBeef = "Beef";
inline constexpr const char* kBreedTypeBeefXDairy = "Beef x Dairy";

inline constexpr const char* kStraightbred = "Straightbred";
inline constexpr const char* kTwoWayCross = "2-Way Cross";
inline constexpr const char* kThreeWayCross = "3-Way Cross";

inline constexpr const char* kSexCow = "Cow";
inline constexpr const char* kSexHeifer = "Heifer";
inline constexpr const char* kSexSteer = "Steer";
inline constexpr const char* kSexBull = "Bull";

inline constexpr const char* kAdditiveIonophore = "Ionophore";
inline constexpr const char* kAdditiveImplantAndIonophore = "Implant + Ionophore";

// True when the group's feed additive holds an ionophore.
inline bool IsIonophoreAdditive(std::string_view additive)
{
    return additive == kAdditiveIonophore || additive == kAdditiveImplantAndIonophore;
}

} // namespace zorv
