// How long a grid search will take, in words, and the question that asks the
// user to begin it.
#pragma once

#include "core/dialogs.h"
#include "core/regional_settings.h"

#include <string>

namespace zorv {

inline constexpr const char* kBeginOptimizerTitle = "Begin Optimizer?";

inline constexpr const char* kMoreThanAYear = "more than a year";

// The estimate in the largest fitting unit: whole milliseconds below a
// second, whole seconds below a minute, then minutes, hours or days with one
// decimal ("750 milliseconds", "60 seconds", "1.5 hours"); above 365 days
// "more than a year".
std::string EstimateText(double milliseconds, const NumberStyle& style);

// "This Optimizer will take 3 seconds."
std::string SearchDurationText(double milliseconds, const NumberStyle& style);

// SearchDurationText, a blank line and "Continue?", titled "Begin
// Optimizer?", with OK and Cancel.
MessageRequest BeginSearchQuestion(double milliseconds, const NumberStyle& style);

} // namespace zorv
