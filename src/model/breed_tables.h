// Breed tables of the model and the breed value of a group by its breeding
// system. A table gives the value of the row whose name equals the text
// exactly (letter case included, no trimming), or 0 for any other text.
#pragma once

#include "core/animal_group.h"

#include <optional>
#include <string_view>

namespace zorv {

// Peak milk yield (kg/d), milk fat (%) and milk true protein (%) of a breed.
float BreedPeakMilk(std::string_view breedName);
float BreedMilkFat(std::string_view breedName);
float BreedMilkProtein(std::string_view breedName);

// Puberty weight as a fraction of mature weight.
float BreedPubertyWeightFactor(std::string_view breedName);

// Basal NEm coefficients (Mcal per day per kg SBW^0.75) of a breed, for
// animals that are not lactating and for lactating cows.
float BreedNEmCoefficient(std::string_view breedName);
float BreedLactatingNEmCoefficient(std::string_view breedName);

// True for the breeds of Bos indicus blood.
bool IsBosIndicusBreed(std::string_view breedName);

enum class BreedingSystem { Straightbred, TwoWayCross, ThreeWayCross };

// The group's breeding system; none for a text other than the three.
std::optional<BreedingSystem> BreedingSystemOf(const AnimalGroupClass& group);

using BreedTable = float (*)(std::string_view breedName);

// The group's value of a breed table: the breed's own for a straightbred
// group, the mean of sire and dam for a 2-way cross, half the sire's plus a
// quarter each of the grandsire's and granddam's for a 3-way cross; none for
// another breeding system.
std::optional<double> BreedValue(const AnimalGroupClass& group, BreedTable table);

} // namespace zorv
