// What the Optimizer tabs' commands tell the user (the least-cost run's
// messages, and those both tabs and their group lists share), the captions
// of a least-cost run's progress, and the run options' texts.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"
#include "core/regional_settings.h"
#include "optimizer/least_cost_iteration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kOptimizerLocation = "Optimizer";
inline constexpr const char* kRunningOptimizerStatus = "Running Optimizer...";

inline constexpr const char* kAnalyzingCurrentDietCaption = "Analyzing Current Diet";
inline constexpr const char* kInitializingStandardDietCaption = "Initializing Standard Diet";
inline constexpr const char* kComputingBiologicalValuesCaption = "Computing Feed Biological Values";
inline constexpr const char* kRunningOptimizerCaption = "Running Optimizer";
inline constexpr const char* kRunningInitialOptimizerCaption = "Running Initial Optimizer";

// The caption over a running optimizer: its stage, or the iteration's
// heading of the run's record ("Running 1st Iteration").
std::string ProgressCaption(const LeastCostProgress& progress);

inline constexpr const char* kCannotRunOptimizerTitle = "Cannot Run Optimizer";
inline constexpr const char* kNoStartingRationText = "The optimizer requires the group to have a starting ration.";
inline constexpr const char* kOptimizerRoutineRefusedText = "An Optimizer routine cannot be run on this group.";

inline constexpr const char* kNoRationFoundText = "No ration meeting the specified constraints has been found.";
inline constexpr const char* kNoFeasibleSolutionTitle = "No Feasible Solution";
inline constexpr const char* kUnlimitedSolutionTitle = "Unlimited Solution";
inline constexpr const char* kNoSolutionFoundTitle = "No Solution Found";

inline constexpr const char* kOptimizerSuccessfulTitle = "Optimizer Successful";

inline constexpr const char* kNoRationAssignedTitle = "Error - No Ration Assigned";
inline constexpr const char* kNoRationAssignedText =
    "An Optimizer cannot be run on this group since it hasn't not been assigned a ration.";

// The title of a failed solve: by the solver's first message, compared exactly.
const char* FailureTitle(const std::string& solverMessage);

// "Elapsed Time :  42.5 Seconds" under a minute; from a minute on the minutes
// and seconds (and hours) of the elapsed time rounded to a whole second.
std::string ElapsedTimeText(float seconds, const RegionalSettings& regional);
// "Ration Found", an empty line and the elapsed time.
std::string SuccessText(float seconds, const RegionalSettings& regional);

// The warning about the ration's non-fibre carbohydrate for a lactating dairy
// cow whose ration holds less than 36 % or more than 42 % of it.
std::optional<MessageRequest> NFCWarning(const AnimalGroupClass& group, const NumberStyle& style);

// The Sensitivity list: " 1%" to " 100%"; " 5%" is chosen at set-up.
std::vector<std::string> SensitivityItems();
inline constexpr const char* kStandardSensitivityItem = " 5%";
inline constexpr std::int16_t kStandardSensitivity = 5;
// The percent of an item: its text without the last character, as a whole number.
std::int16_t SensitivityOfItem(const std::string& item);

} // namespace zorv
