/*
 * Builds the mineral and vitamin supplement feed that covers a group's deficits and puts it into
 * the simulation. kMinVitNutrients links each nutrient to its content and bioavailability members
 * in FeedClass, its dairy bioavailability, whether it is a macro mineral, and its largest content.
 * ComputeMinVitContents turns negative balances into contents for a given amount, and
 * MinVitSupplementFeed writes those contents into a feed. InsertSupplementFeed adds that feed and
 * sets the group's quantity of it. A SupplementUndo made before these changes holds the feeds,
 * rations, group and current feed so that restore can put them back.
 */
#include "core/minvit_feed.h"

#include "core/created_feed.h"
#include "core/feed_categories.h"
#include "core/feeds_collection_edits.h"

#include <cmath>

namespace zorv {
namespace {

using F = FeedClass;

// A macro mineral is a share of dry matter, so no content can exceed 100.
constexpr float kMacroLargest = 100;       // % of dry matter
// The bound for trace minerals and vitamins, which are stated per kg.
constexpr float kOtherLargest = 1000000;   // per kg

// The supplement's composition without its minerals and vitamins: all dry
// matter and ash, the standard intestinal digestibilities.
FeedClass SupplementBase(const std::string& name)
{
    // Every supplement, trial or final, starts from this all-mineral composition.
    FeedClass feed;
    feed.FeedName = name;
    feed.Category = kMineral;
    feed.IntRefNum = "None";
    feed.Conc = 100;
    feed.DM = 100;
    feed.Ash = 100;
    SetStandardIntestinalDigestibilities(feed);
    return feed;
}

} // namespace

// clang-format off
const std::array<MinVitNutrient, kMinVitNutrientCount> kMinVitNutrients = {{
    {"Calcium",    &F::Ca,   &F::CaBio,   0.6f,    true,  kMacroLargest},
    {"Phosphorus", &F::P,    &F::PBio,    0.7f,    true,  kMacroLargest},
    {"Magnesium",  &F::Mg,   &F::MgBio,   0.16f,   true,  kMacroLargest},
    {"Potassium",  &F::K,    &F::KBio,    0.9f,    true,  kMacroLargest},
    {"Sodium",     &F::Na,   &F::NaBio,   0.9f,    true,  kMacroLargest},
    {"Chlorine",   &F::Cl,   &F::ClBio,   0.9f,    true,  kMacroLargest},
    {"Sulfur",     &F::s,    &F::SBio,    1.0f,    true,  kMacroLargest},
    {"Cobolt",     &F::Co,   &F::CoBio,   1.0f,    false, kOtherLargest},
    {"Copper",     &F::Cu,   &F::CuBio,   0.4f,    false, kOtherLargest},
    {"Iodine",     &F::i,    &F::IBio,    0.85f,   false, kOtherLargest},
    {"Iron",       &F::Fe,   &F::FeBio,   1.0f,    false, kOtherLargest},
    {"Manganese",  &F::Mn,   &F::MnBio,   0.0075f, false, kOtherLargest},
    {"Selenium",   &F::Se,   &F::SeBio,   1.0f,    false, kOtherLargest},
    {"Zinc",       &F::Zn,   &F::ZnBio,   0.15f,   false, kOtherLargest},
    {"Vitamin-A",  &F::VitA, &F::VitABio, 1.0f,    false, kOtherLargest},
    {"Vitamin-D",  &F::VitD, &F::VitDBio, 1.0f,    false, kOtherLargest},
    {"Vitamin-E",  &F::VitE, &F::VitEBio, 1.0f,    false, kOtherLargest},
}};
// clang-format on

std::string MinVitFeedName(const std::string& groupName)
{
    // "Herd A" gives "Herd A Min/Vit".
    return groupName + " Min/Vit";
}

FeedClass MinVitTrialFeed(const std::string& name, const std::string& breedType)
{
    FeedClass feed = SupplementBase(name);
    // Any breed type containing "Dairy" takes the dairy bioavailabilities; every other breed gets
    // 1 for each nutrient in the table.
    const bool dairy = breedType.find("Dairy") != std::string::npos;
    for (const MinVitNutrient& nutrient : kMinVitNutrients)
        feed.*nutrient.bioavailability = dairy ? nutrient.dairyBioavailability : 1.0f;
    return feed;
}

FeedClass MinVitSupplementFeed(const std::string& name, const std::array<float, kMinVitNutrientCount>& contents)
{
    FeedClass feed = SupplementBase(name);
    SetBioavailabilities(feed, 1);
    // contents is in table order, so contents[n] fills the member of kMinVitNutrients[n].
    for (std::size_t n = 0; n < kMinVitNutrients.size(); ++n)
        feed.*kMinVitNutrients[n].content = contents[n];
    return feed;
}

MinVitContents ComputeMinVitContents(std::span<const float> minExcess, float amount)
{
    MinVitContents result;
    for (int n = 0; n < kMinVitNutrientCount; ++n) {
        const auto index = static_cast<std::size_t>(n);
        // A balance array shorter than the table counts its missing nutrients as no deficit.
        const double excess = index < minExcess.size() ? minExcess[index] : 0.0;
        // Only a deficit gets a content; zero, a surplus and NaN are skipped.
        if (!(excess < 0))
            continue;
        const MinVitNutrient& nutrient = kMinVitNutrients[index];
        // g/d as % of the amount in grams; mg, 1000 IU or IU per kg.
        const double content = nutrient.macroMineral ? -excess * 100.0 / (static_cast<double>(amount) * 1000.0)
                                                     : -excess / static_cast<double>(amount);
        const auto single = static_cast<float>(content);
        // Written negated so that infinity and NaN also fail the check.
        if (!(single <= nutrient.largestContent)) {
            // impossible holds the first nutrient that cannot be met. Contents already set stay,
            // and later nutrients are left unfilled.
            result.impossible = n;
            return result;
        }
        result.contents[index] = single;
    }
    return result;
}

std::string MinVitImpossibleText(int nutrient)
{
    // The CR LF pairs put a blank line between the two sentences.
    return std::string("It is impossible to balance for ") +
           kMinVitNutrients[static_cast<std::size_t>(nutrient)].name + " with this amount.\r\n\r\n" +
           "Please increase this amount and try again.";
}

void InsertSupplementFeed(Simulation& sim, const FeedClass& feed, const std::string& groupName, float amount)
{
    auto record = std::make_shared<FeedClass>(feed);
    // Rations are aligned after the feed is added, so the group's ration has an entry for the new
    // feed when at looks it up.
    AddAfterPlainFeeds(sim.FeedsCollection, record);
    AlignRations(sim);
    // An unknown group name leaves the quantity unset and does not throw.
    if (const AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(groupName))
        (*group)->QtyFed.at(record->FeedName) = amount;
    sim.CurrentFeedName = record->FeedName;
}

bool RemoveSupplementFeed(Simulation& sim, const std::string& name)
{
    // An absent name returns false and changes nothing.
    if (!sim.FeedsCollection.contains(name))
        return false;
    sim.FeedsCollection.remove(name);
    RemoveFromRations(sim, name);
    return true;
}

SupplementUndo::SupplementUndo(const Simulation& sim, const std::string& groupName)
    : feeds_(sim.FeedsCollection), groupName_(groupName), currentFeed_(sim.CurrentFeedName)
{
    // Rations are kept by group name, so restore can find the groups again.
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
        rations_.emplace_back(group->Name, group->QtyFed);
    if (const AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(groupName))
        group_ = **group;
}

void SupplementUndo::restore(Simulation& sim) const
{
    // The saved group is written after the rations, so its whole record, ration included, is the
    // one that stands.
    sim.FeedsCollection = feeds_;
    for (const auto& [name, ration] : rations_)
        if (const AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(name))
            (*group)->QtyFed = ration;
    if (const AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(groupName_))
        **group = group_;
    sim.CurrentFeedName = currentFeed_;
}

} // namespace zorv
