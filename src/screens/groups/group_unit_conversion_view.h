// The Groups screen's conversions of a group's stored quantities between the
// unit systems. How each input is shown in the units in force is
// core/input_units.h.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"

namespace zorv {

// In-place conversions of one group's stored quantities between the unit
// systems: the weights, milk, herd average, TotalDMFed and every quantity fed
// (by the feeds of `feeds`), the milk price, wind speed, hair and mud depth,
// the walking distances, and the previous and current temperature. Nothing in
// the program calls them: stored quantities are metric at all times.
void MetricToEnglish(AnimalGroupClass& group, const FeedCollection& feeds);
void EnglishToMetric(AnimalGroupClass& group, const FeedCollection& feeds);

} // namespace zorv
