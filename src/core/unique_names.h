// Names no group, mix or feed of the simulation bears yet: the wanted name, or it
// followed by " #2", " #3" and so on. Names are compared without regard to
// letter case, as the collections compare their keys.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "core/mix.h"

#include <string>

namespace zorv {

// Callers pass the wanted name as both baseName and candidate.
std::string CreateUniqueAnimalGroupName(const AnimalGroupCollection& groups, const std::string& baseName,
                                        const std::string& candidate);
std::string CreateUniqueMixName(const MixCollection& mixes, const std::string& baseName,
                                const std::string& candidate);
std::string CreateUniqueFeedName(const FeedCollection& feeds, const std::string& baseName,
                                 const std::string& candidate);

} // namespace zorv
