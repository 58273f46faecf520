// The feeds of herd_with_mix.zsim, in the order of its feeds collection:
// three single feeds and the two feeds of the mix "TMR".
#pragma once

#include <string>

namespace zorv::testing {

inline const std::string kSilage = "Corn Sil. 40% GR - Medium grnd (308)";
inline const std::string kHay = "Alfalfa Hay, mid bloom";
inline const std::string kCorn = "Corn Grain, ground";
inline const std::string kSoy = "Soybean Meal 48 (M)";
inline const std::string kMiddlings = "Wheat Middlings (M)";

} // namespace zorv::testing
