// Small texts many report sections share: what a value that cannot be
// worked out reads, amino-acid names and the feed-efficiency ratios of a
// group's performance lines.
#pragma once

#include "core/animal_group.h"
#include "core/number_format.h"
#include "core/regional_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

struct ReportContext;

// FormatValue(value, pattern) followed by the unit text; "N/A" alone when
// there is no value or it is not a finite number.
std::string ValueOrNotApplicable(const NumberStyle& style, std::optional<float> value,
                                 std::string_view pattern, std::string_view unit = {});
// The same under the simulation's number style (decimal-comma option
// included).
std::string ValueOrNotApplicable(const ReportContext& report, std::optional<float> value,
                                 std::string_view pattern, std::string_view unit = {});

// A money text: "$" and the value with two decimals; "N/A" alone when there
// is no value.
std::string DollarsOrNotApplicable(const NumberStyle& style, std::optional<float> value);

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
