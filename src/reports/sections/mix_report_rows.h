// What the Mix Feeds section prints of one mix, worked out apart from the
// document: the feed rows in print order, the mix totals and the summary of
// the mix's composition. All values are single precision; a value that
// cannot be worked out from the data (a fed feed without dry matter, a feed
// missing from the feeds collection, a group without dry matter fed) has no
// value and prints "N/A".
#pragma once

#include "core/animal_group.h"
#include "core/mix.h"
#include "core/simulation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorv::sections {

// The four energy values of a feed row and of the summary, in this order.
struct MixEnergyValue {
    int summaryRow;                           // row of the summary table (column 1)
    const char* name;                         // "NEl", "NEm", "NEg", "ME"
    SingleArray AnimalGroupResults::*perFeed; // Mcal per kg DM, by feed
};
inline constexpr std::array<MixEnergyValue, 4> kMixEnergyValues{{
    {4, "NEl", &AnimalGroupResults::NEl_Conc_x},
    {5, "NEm", &AnimalGroupResults::NEm_Conc_x},
    {6, "NEg", &AnimalGroupResults::NEg_Conc_x},
    {7, "ME", &AnimalGroupResults::MEng_Conc_x},
}};

// The summary cells that weight a composition field of the mix's feeds by
// their dry-matter amounts. Vitamin cells divide by the vitamin factor and
// their labels go on with the vitamin unit text.
struct MixCompositionCell {
    int column;
    int row;
    const char* label; // the whole label, or its start before the vitamin unit text
    float FeedClass::*field;
    bool vitamin;
};
inline constexpr std::array<MixCompositionCell, 28> kMixCompositionCells{{
    {1, 2, "Crude Protein (%DM) :  ", &FeedClass::CP, false},
    {1, 3, "Soluble Protein (%CP) :  ", &FeedClass::SolP, false},
    {2, 1, "NDF (%DM) :  ", &FeedClass::NDF, false},
    {2, 3, "Fat (%DM) :  ", &FeedClass::Fat, false},
    {2, 4, "Ash (%DM) :  ", &FeedClass::Ash, false},
    {2, 5, "Ca (%DM) :  ", &FeedClass::Ca, false},
    {2, 6, "P (%DM) :  ", &FeedClass::P, false},
    {2, 7, "Mg (%DM) :  ", &FeedClass::Mg, false},
    {2, 8, "K (%DM) :  ", &FeedClass::K, false},
    {2, 9, "Na (%DM) :  ", &FeedClass::Na, false},
    {3, 1, "Cl (%DM) :  ", &FeedClass::Cl, false},
    {3, 2, "S (%DM) :  ", &FeedClass::s, false},
    {3, 3, "Co (ppm) :  ", &FeedClass::Co, false},
    {3, 4, "Cu (ppm) :  ", &FeedClass::Cu, false},
    {3, 5, "Fe (ppm) :  ", &FeedClass::Fe, false},
    {3, 6, "I (ppm) :  ", &FeedClass::i, false},
    {3, 7, "Mn (ppm) :  ", &FeedClass::Mn, false},
    {3, 8, "Se (ppm) :  ", &FeedClass::Se, false},
    {3, 9, "Zn (ppm) :  ", &FeedClass::Zn, false},
    {4, 1, "Vit-A (KIU", &FeedClass::VitA, true},
    {4, 2, "Vit-D (KIU", &FeedClass::VitD, true},
    {4, 3, "Vit-E (IU", &FeedClass::VitE, true},
    {4, 4, "Lys (%ISIP) :  ", &FeedClass::Lys, false},
    {4, 5, "Met (%ISIP) :  ", &FeedClass::Met, false},
    {4, 6, "Leu (%ISIP) :  ", &FeedClass::Leu, false},
    {4, 7, "Ile (%ISIP) :  ", &FeedClass::Ile, false},
    {4, 8, "Val (%ISIP) :  ", &FeedClass::Valine, false},
    {4, 9, "Arg (%ISIP) :  ", &FeedClass::Arg, false},
}};

// One feed of the mix, per head per day.
struct MixFeedRow {
    std::string name;
    const FeedClass* composition = nullptr;     // the feed of that name in the feeds collection
    float dmAmount = 0;                         // kg DM, the group's QtyFed (0 when the ration has no entry)
    std::optional<float> asFedAmount;           // kg as fed
    std::optional<float> dietShare;             // of TotalDMFed, a fraction
    std::optional<float> costPerAnimal;         // $
    std::optional<float> mixShare;              // of the mix's as-fed total, a fraction
    std::optional<float> per1000;               // kg of the feed in 1000 kg of mix as fed
    std::optional<float> costPer1000;           // $ of the feed in 1000 kg of mix
    std::array<std::optional<float>, 4> energy; // kMixEnergyValues, Mcal per kg DM
    std::optional<float> tdn;                   // Level 1: % of DM; Level 2: g
    std::optional<float> nfc;                   // g
};

struct MixTotals {
    float dmAmount = 0;
    std::optional<float> asFedAmount;
    std::optional<float> dietShare;
    std::optional<float> costPerAnimal;
    std::optional<float> per1000;
    std::optional<float> costPer1000;
};

struct MixSummary {
    std::optional<float> dryMatter;             // % of the mix as fed
    std::array<std::optional<float>, 4> energy; // kMixEnergyValues, Mcal per kg DM
    std::optional<float> tdn;                   // % of DM
    std::optional<float> nfc;                   // % of DM
    std::array<std::optional<float>, kMixCompositionCells.size()> composition; // in the cells' order
};

struct MixTable {
    std::vector<MixFeedRow> rows; // largest dry-matter amount first
    MixTotals totals;
    MixSummary summary;
};

// The table of a mix the group feeds; no value when the mix's dry-matter
// total is not above 0 (the section leaves such a mix out).
std::optional<MixTable> MixTableOf(const Simulation& sim, const AnimalGroupClass& group, const MixClass& mix);

// Orders rows largest dry-matter amount first by exchanges: for each
// position i and each position j, the rows change places when the amount at
// i is greater than the amount at j. Amounts 3, 1, 3, 1, 1, 0 for rows A to
// F end as A, C, D, E, B, F.
void OrderByDryMatter(std::vector<MixFeedRow>& rows);

} // namespace zorv::sections
