// A group's mineral and vitamin supplement (its "Min/Vit" feed): a feed of
// the category "Mineral", all dry matter, whose 17 mineral and vitamin
// contents make up the group's shortfalls when it is fed a chosen amount.
// The supplement is worked out with a trial feed of that amount and no
// minerals or vitamins: the model's excess of supply over requirement
// (MinExcess_x) with the trial feed in the ration gives each shortfall.
#pragma once

#include "core/simulation.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zorv {

inline constexpr int kMinVitNutrientCount = 17;

// One nutrient of the supplement, in the model's nutrient order (Ca, P, Mg,
// K, Na, Cl, S, Co, Cu, I, Fe, Mn, Se, Zn, VitA, VitD, VitE): its name in the
// "impossible" message, the feed fields of its content and bioavailability,
// the dairy bioavailability of the trial feed, and the largest content
// (% of dry matter for the seven macro minerals, per kg for the others).
struct MinVitNutrient {
    const char* name;
    float FeedClass::*content;
    float FeedClass::*bioavailability;
    float dairyBioavailability;
    bool macroMineral;
    float largestContent;
};
extern const std::array<MinVitNutrient, kMinVitNutrientCount> kMinVitNutrients;

// "<group> Min/Vit".
std::string MinVitFeedName(const std::string& groupName);

// The feed the command works with: the supplement's composition with the
// given contents. The trial feed (no contents) of a group whose breed type
// contains "Dairy" carries the dairy bioavailabilities; otherwise every
// bioavailability is 1.
FeedClass MinVitTrialFeed(const std::string& name, const std::string& breedType);
FeedClass MinVitSupplementFeed(const std::string& name, const std::array<float, kMinVitNutrientCount>& contents);

// The contents that make up the shortfalls (negative excesses, in g/d, mg/d,
// 1000 IU/d or IU/d) at `amount` kg per head per day: a macro mineral's
// shortfall as % of the amount, the others per kg of it; 0 where nothing is
// short. `impossible` names the first nutrient (by index) whose content
// would exceed its largest: the amount is too small.
struct MinVitContents {
    std::array<float, kMinVitNutrientCount> contents{};
    int impossible = -1;
};
MinVitContents ComputeMinVitContents(std::span<const float> minExcess, float amount);

// "It is impossible to balance for Calcium with this amount. ..."
std::string MinVitImpossibleText(int nutrient);

// Puts a feed after the last single feed (at the end when there is none)
// with `amount` in the ration of the group named and 0 in every other; it
// becomes the current feed.
void InsertSupplementFeed(Simulation& sim, const FeedClass& feed, const std::string& groupName, float amount);

// Takes the feed named out of the collection and every ration; false when
// the collection has no such feed.
bool RemoveSupplementFeed(Simulation& sim, const std::string& name);

// What the supplement command may change, kept so that a cancelled command
// leaves the simulation as it found it: the feeds collection, every ration,
// the current group whole (its results included) and the current feed.
class SupplementUndo {
  public:
    SupplementUndo(const Simulation& sim, const std::string& groupName);
    void restore(Simulation& sim) const;

  private:
    FeedCollection feeds_;
    std::vector<std::pair<std::string, QuantityCollection>> rations_;
    std::string groupName_;
    AnimalGroupClass group_;
    std::string currentFeed_;
};

} // namespace zorv
