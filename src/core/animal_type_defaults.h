// The standard description, production, management and environment inputs
// of the five animal types.
#pragma once

#include "core/animal_group.h"
#include "core/animal_group_texts.h"

#include <string>

namespace zorv {

// Sets the inputs of animalType (compared exactly) on group; any other text
// leaves the group unchanged. Name, head count, FBW, NightCooling, the
// ration, the optimizer factors and the batch settings are never touched.
void SetDefaultsByAnimalType(AnimalGroupClass& group, const std::string& animalType);

} // namespace zorv
