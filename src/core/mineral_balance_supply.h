// The supply a group's mineral balance is reckoned against. The model takes
// the balance (MinExcess_x) of a dairy group, growing and finishing cattle
// aside, against the absorbed supply (MinSupplied_x); every other group's
// requirements are stated on a dietary basis, so its balance is taken against
// the dietary intake (MinIntake_x). A table that prints a supply beside the
// requirement and the balance prints this one, so that supply less
// requirement is the balance it shows.
#pragma once

#include "core/animal_group.h"
#include "core/animal_group_texts.h"

#include <string_view>

namespace zorv {

// True when the balance is taken against the absorbed supply.
inline bool MineralBalanceOnAbsorbedSupply(std::string_view breedType, std::string_view animalType)
{
    return breedType == kBreedTypeDairy && animalType != kGrowingFinishing;
}

// The stored supply array (by nutrient) the group's balance was taken against.
inline const SingleArray& MineralBalanceSupply(const AnimalGroupClass& group)
{
    return MineralBalanceOnAbsorbedSupply(group.BreedType, group.AnimalType) ? group.MinSupplied_x
                                                                             : group.MinIntake_x;
}

} // namespace zorv
