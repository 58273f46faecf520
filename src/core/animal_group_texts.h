// The texts that describe an animal group: animal types, breed types, breeding
// systems and sex. The model tests them exactly, letter case included.
#pragma once

#include <string_view>

namespace zorv {

inline constexpr std::string_view kLactatingDairyCow = "Lactating Dairy Cow";
inline constexpr std::string_view kLactatingBeefCow = "Lactating Beef Cow";
inline constexpr std::string_view kDryCow = "Dry Cow";
inline constexpr std::string_view kReplacementHeifer = "Replacement Heifer";
inline constexpr std::string_view kGrowingFinishing = "Growing/Finishing";

inline constexpr std::string_view kBreedTypeDairy = "Dairy";
inline constexpr std::string_view kBreedTypeBeef = "Beef";
inline constexpr std::string_view kBreedTypeBeefXDairy = "Beef x Dairy";

inline constexpr std::string_view kStraightbred = "Straightbred";
inline constexpr std::string_view kTwoWayCross = "2-Way Cross";
inline constexpr std::string_view kThreeWayCross = "3-Way Cross";

inline constexpr std::string_view kSexCow = "Cow";

} // namespace zorv
