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

// The ratio texts of the group's last model run: shrunk weight gain (SWG,
// kg/d), TotalDMFed and MilkProduction. Quotients are taken in single
// precision; no unit conversion.
std::string FeedGainRatioText(const AnimalGroupClass& group, const NumberStyle& style);
std::string GainFeedRatioText(const AnimalGroupClass& group, const NumberStyle& style);
std::string MilkFeedRatioText(const AnimalGroupClass& group, const NumberStyle& style);

} // namespace zorv
