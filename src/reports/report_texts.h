// Small texts many report sections share: amino-acid names and the
// feed-efficiency ratios of a group's performance lines.
#pragma once

#include "core/animal_group.h"
#include "core/regional_settings.h"

#include <string>

namespace zorv {

// 0 Methionine … 9 Tryptophan (the order of the per-amino-acid results); the
// empty text for any other index.
std::string AminoAcidName(int index);

// The ratio texts take the group's shrunk weight gain (kg/d) from the model
// run; the group gives TotalDMFed and MilkProduction. Quotients are taken in
// single precision; no unit conversion.
std::string FeedGainRatioText(const AnimalGroupClass& group, float swg, const NumberStyle& style);
std::string GainFeedRatioText(const AnimalGroupClass& group, float swg, const NumberStyle& style);
std::string MilkFeedRatioText(const AnimalGroupClass& group, const NumberStyle& style);

} // namespace zorv
