// "Body Reserves": shrunk weight and condition score, the empty body at each
// of the nine condition scores, and the group's own empty body, fat,
// protein, energy reserves and the energy to lose or gain one score.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void BodyReservesReport(ReportContext& report, const AnimalGroupClass& group);

// The factors by which the model scales the empty body weight at condition
// score 5 for scores 1 to 9 of the 1-9 scale, as the section prints them.
namespace sections {
inline constexpr const char* kConditionScoreFactorTexts[9] = {"0.726", "0.794", "0.863", "0.931", "1.000",
                                                              "1.069", "1.137", "1.206", "1.274"};
} // namespace sections

} // namespace zorv
