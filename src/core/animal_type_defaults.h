// The standard description, production, management and environment inputs
// of the five animal types.
#pragma once

#include "core/animal_group.h"
#include "core/animal_group_texts.h"

#include <string>

namespace zorv {

// SBW = 0.96 × FBW.
inline constexpr double kShrunkPerFullWeight = 0.96;

// The full body weight of a shrunk body weight, as the group stores it.
inline float FullBodyWeight(float shrunk)
{
    return static_cast<float>(static_cast<double>(shrunk) / kShrunkPerFullWeight);
}

// Sets the inputs of animalType (compared exactly) on group; any other text
// leaves the group unchanged. Name, head count, FBW, NightCooling, the
// ration, the optimizer factors and the batch settings are never touched.
void SetDefaultsByAnimalType(AnimalGroupClass& group, const std::string& animalType);

// A group taking the inputs of animalType (a new group, or a group whose
// type the user changes): SetDefaultsByAnimalType, then the two inputs that
// follow from the defaults, so that no model run sees the old animal's: the
// full body weight from the shrunk one, and the condition score on the
// scale the type gives none (CS5 = (CS9 - 1) / 2 + 1). Any other text
// leaves the group unchanged.
void ApplyAnimalTypeDefaults(AnimalGroupClass& group, const std::string& animalType);

} // namespace zorv
