/*
 * Builds the records of the two standard forages. StandardDietFeeds lends them to the feeds
 * collection and the group's ration for as long as the object lives. Construction adds the alfalfa
 * silage, then the hay. Each add picks a free name, inserts the ration item, then the feed, and
 * takes the ration item out again if the feed cannot be added. A key is stored only once both
 * parts are in, so remove() (which the destructor also calls) takes out just completed pairs and
 * does nothing on a second call.
 */
#include "optimizer/standard_diet.h"

#include <algorithm>
#include <memory>

namespace zorv {
namespace {

// Sets every listed bioavailability member to 1 through a member pointer; a bioavailability field
// missing from this list is not set here.
void SetFullBioavailability(FeedClass& f)
{
    for (float FeedClass::*bio : {&FeedClass::CaBio, &FeedClass::PBio, &FeedClass::MgBio, &FeedClass::ClBio,
                                  &FeedClass::KBio, &FeedClass::NaBio, &FeedClass::SBio, &FeedClass::CoBio,
                                  &FeedClass::CuBio, &FeedClass::IBio, &FeedClass::FeBio, &FeedClass::MnBio,
                                  &FeedClass::SeBio, &FeedClass::ZnBio, &FeedClass::VitABio, &FeedClass::VitDBio,
                                  &FeedClass::VitEBio})
        f.*bio = 1;
}

// What the two standard forages share: all forage, the same rates of the A
// fractions and B2 protein, the same intestinal digestibilities, and every
// mineral and vitamin fully available.
FeedPtr StandardForage(const char* name, const char* category)
{
    auto f = std::make_shared<FeedClass>();
    f->FeedName = name;
    f->Category = category;
    f->Conc = 0;
    f->Forage = 100;
    f->CHO_A = 250;
    f->Protein_A = 1000000;
    f->Protein_B2 = 11;
    f->ID_CHO_A = 100;
    f->ID_CHO_B1 = 75;
    f->ID_CHO_B2 = 20;
    f->ID_Protein_A = 100;
    f->ID_Protein_B1 = 100;
    f->ID_Protein_B2 = 100;
    f->ID_Protein_B3 = 80;
    f->ID_Fat = 95;
    f->ID_Ash = 50;
    f->Cl = 0.41f;
    SetFullBioavailability(*f);
    return f;
}

// A name neither the feeds nor the ration hold yet.
std::string FreeName(const FeedCollection& feeds, const AnimalGroupClass& group, const std::string& wanted)
{
    std::string name = wanted;
    // Tries the wanted name, then " #2", " #3" and so on until neither the feeds nor the ration
    // holds it. With "Standard Orchardgrass Hay" and "Standard Orchardgrass Hay #2" taken, the
    // result is "Standard Orchardgrass Hay #3".
    for (int n = 2; feeds.contains(name) || group.QtyFed.contains(name); ++n)
        name = wanted + " #" + std::to_string(n);
    return name;
}

} // namespace

FeedPtr StandardAlfalfaSilage()
{
    FeedPtr f = StandardForage(kStandardAlfalfaSilage, "Legume Forage");
    f->Cost = 30;
    f->DM = 38;
    f->NDF = 47;
    f->Lignin = 23.4f;
    f->CP = 17;
    f->TDN = 58;
    f->DIP = 91;
    f->UIP1X = 9;
    f->UIP3X = 9;
    f->Starch = 45;
    f->Fat = 3.1f;
    f->Ash = 9;
    f->eNDF = 82;
    f->MEng = 1.99f;
    f->SolP = 45;
    f->NPN = 45;
    f->NDFIP = 32;
    f->ADFIP = 18;
    f->CHO_B1 = 35;
    f->CHO_B2 = 5.5f;
    f->Protein_B1 = 150;
    f->Protein_B3 = 1.75f;
    f->Met = 1.22f;
    f->Lys = 3.21f;
    f->Arg = 2.44f;
    f->Thr = 3.3f;
    f->Leu = 6.4f;
    f->Ile = 3.13f;
    f->His = 0.63f;
    f->Phe = 4.18f;
    f->Trp = 1.84f;
    f->Ca = 1.74f;
    f->P = 0.27f;
    f->Mg = 0.33f;
    f->K = 2.35f;
    f->Na = 0.16f;
    f->s = 0.31f;
    f->Cu = 11.1f;
    f->Fe = 280;
    f->Mn = 49.7f;
    f->Zn = 40.7f;
    f->VitA = 155;
    return f;
}

FeedPtr StandardOrchardgrassHay()
{
    FeedPtr f = StandardForage(kStandardOrchardgrassHay, "Grass Forage");
    f->Cost = 0;
    f->DM = 89;
    f->NDF = 59.6f;
    f->Lignin = 7.7f;
    f->CP = 12.8f;
    f->TDN = 65;
    f->DIP = 77;
    f->UIP1X = 23;
    f->UIP3X = 23;
    f->Starch = 44;
    f->Fat = 2.9f;
    f->Ash = 8.5f;
    f->eNDF = 98;
    f->MEng = 2.35f;
    f->NEm = 1.42f;
    f->NEg = 0.82f;
    f->SolP = 25;
    f->NPN = 96;
    f->NDFIP = 31;
    f->ADFIP = 5.7f;
    f->CHO_B1 = 30;
    f->CHO_B2 = 8;
    f->Protein_B1 = 135;
    f->Protein_B3 = 0.09f;
    f->Met = 0.67f;
    f->Lys = 2.83f;
    f->Arg = 2.83f;
    f->Thr = 2.83f;
    f->Leu = 5.49f;
    f->Ile = 2.83f;
    f->Valine = 3.83f;
    f->His = 1;
    f->Phe = 3.5f;
    f->Trp = 4.5f;
    f->Ca = 0.27f;
    f->P = 0.34f;
    f->Mg = 0.11f;
    f->K = 2.91f;
    f->Na = 0.01f;
    f->s = 0.26f;
    f->Co = 0.43f;
    f->Cu = 19;
    f->Fe = 93;
    f->Mn = 157;
    f->Zn = 40;
    f->VitA = 15;
    return f;
}

StandardDietFeeds::StandardDietFeeds(FeedCollection& feeds, AnimalGroupClass& group)
    : feeds_(feeds), group_(group), ownFeeds_(feeds.size())
{
    // A constructor that throws runs no destructor, so an alfalfa silage already added is taken
    // out here before the exception goes on.
    try {
        add(StandardAlfalfaSilage(), alfalfaKey_);
        add(StandardOrchardgrassHay(), hayKey_);
    } catch (...) {
        remove();
        throw;
    }
}

StandardDietFeeds::~StandardDietFeeds()
{
    // An exception leaving a destructor would end the program, so any exception from remove() is
    // swallowed.
    try {
        remove();
    } catch (...) {
        // remove() only takes out what it finds; nothing is left to undo.
    }
}

void StandardDietFeeds::add(const FeedPtr& feed, std::string& key)
{
    const std::string name = FreeName(feeds_, group_, feed->FeedName);
    feed->FeedName = name;
    // The ration item follows the own feeds' items and the one added before.
    const int after = std::min(group_.QtyFed.size(), ownFeeds_ + (alfalfaKey_.empty() ? 0 : 1));
    if (after == 0)
        group_.QtyFed.add(name, kStandardFeedAmount);
    else
        group_.QtyFed.addAfter(name, kStandardFeedAmount, after);
    try {
        feeds_.add(name, feed);
    } catch (...) {
        group_.QtyFed.remove(name);
        throw;
    }
    // Set last, so a key names a feed only when both of its insertions succeeded.
    key = name;
}

void StandardDietFeeds::remove()
{
    // Hay goes first, the reverse of adding. Each part is looked up before removal, so one already
    // gone is skipped, and the cleared key makes a second call do nothing.
    for (std::string* key : {&hayKey_, &alfalfaKey_}) {
        if (key->empty())
            continue;
        if (feeds_.contains(*key))
            feeds_.remove(*key);
        if (group_.QtyFed.contains(*key))
            group_.QtyFed.remove(*key);
        key->clear();
    }
}

} // namespace zorv
