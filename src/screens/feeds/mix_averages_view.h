// The averages grid of the Mix Feeds screen without its widget: the eleven
// labels and, under them, each mean of the mix with two decimals and " (%)"
// ("45.67 (%)"), or "N/A" in every cell when the feeds' as-fed weights sum
// to 0. The same in every unit system and on either basis.
#pragma once

#include "core/mix.h"
#include "core/mix_averages.h"
#include "core/regional_settings.h"

#include <array>
#include <string>

namespace zorv {

inline constexpr const char* kMixAverageNotAvailable = "N/A";

using MixAverageTexts = std::array<std::string, kMixAverageColumns>;
MixAverageTexts MixAverageLabels();
MixAverageTexts MixAverageValueTexts(const MixClass& mix, const NumberStyle& style);

} // namespace zorv
