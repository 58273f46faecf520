/*
 * Builds a feed from a built-in composition for one of the categories of kCreatedFeedCategories.
 * CompositionIndex turns a category text into the position of its column in each row of
 * kCompositions. CreatedFeed fills a new FeedClass with fixed identity fields, every field of
 * kCompositions from that column, then the standard intestinal digestibilities and
 * bioavailabilities from the two helpers, which also work on their own on any feed. A category
 * outside the list has no composition, and CreatedFeed throws for it.
 */
#include "core/created_feed.h"

#include "core/program_error.h"

#include <cstddef>

namespace zorv {
namespace {

// One field of the built-in compositions and its value in each of the six
// categories, in the order of kCreatedFeedCategories.
struct CompositionRow {
    // A pointer to member lets one loop in CreatedFeed assign every row's field on any feed.
    float FeedClass::*field;
    // Column i holds the value for the category at position i of kCreatedFeedCategories.
    std::array<float, 6> values;
};

// clang-format off
constexpr std::array<CompositionRow, 44> kCompositions = {{
    {&FeedClass::DM, {88, 91, 33, 88, 90, 100}},
    {&FeedClass::NDF, {65, 36, 45, 9, 7.79f, 0}},
    {&FeedClass::Lignin, {11.11f, 14.72f, 8, 2.22f, 2.5f, 0}},
    {&FeedClass::CP, {10.5f, 23.4f, 9.2f, 9.8f, 54, 0}},
    {&FeedClass::SolP, {25, 30, 53, 11, 20, 0}},
    {&FeedClass::NPN, {96, 28, 100, 73, 55, 0}},
    {&FeedClass::NDFIP, {31, 15, 16, 15, 5, 0}},
    {&FeedClass::ADFIP, {6.5f, 10, 7, 5, 2, 0}},
    {&FeedClass::Starch, {44, 64, 100, 98.5f, 90, 0}},
    {&FeedClass::Fat, {2.3f, 3.2f, 3.1f, 4.3f, 1.1f, 0}},
    {&FeedClass::Ash, {9, 10, 4, 1.6f, 6.7f, 100}},
    {&FeedClass::eNDF, {98, 92, 81, 5, 23, 0}},
    {&FeedClass::CHO_A, {250, 250, 275, 200, 300, 0}},
    {&FeedClass::CHO_B1, {30, 30, 35, 25, 25, 0}},
    {&FeedClass::CHO_B2, {8, 5.5f, 6, 5, 6, 0}},
    {&FeedClass::Protein_B1, {135, 150, 300, 135, 230, 0}},
    {&FeedClass::Protein_B2, {11, 9, 15, 7, 11, 0}},
    {&FeedClass::Protein_B3, {0.09f, 1.25f, 0.25f, 0.1f, 0.2f, 0}},
    {&FeedClass::Met, {0.67f, 0.73f, 0.8f, 1.12f, 0.83f, 0}},
    {&FeedClass::Lys, {2.83f, 6.02f, 2.13f, 1.65f, 6.08f, 0}},
    {&FeedClass::Arg, {2.83f, 6.39f, 1.87f, 1.82f, 7.69f, 0}},
    {&FeedClass::Thr, {2.83f, 5, 2.13f, 2.8f, 3.03f, 0}},
    {&FeedClass::Leu, {5.49f, 9.26f, 6.4f, 10.73f, 6.13f, 0}},
    {&FeedClass::Ile, {2.83f, 6.01f, 2.4f, 2.69f, 4.25f, 0}},
    {&FeedClass::Valine, {3.83f, 7.14f, 3.2f, 3.75f, 3.79f, 0}},
    {&FeedClass::His, {1, 2.62f, 1.07f, 2.06f, 2.27f, 0}},
    {&FeedClass::Phe, {3.5f, 6.32f, 2.94f, 3.65f, 3.88f, 0}},
    {&FeedClass::Trp, {4.5f, 1.84f, 0.11f, 0.37f, 1.64f, 0}},
    {&FeedClass::Ca, {0.26f, 1.5f, 0.31f, 0.03f, 0.29f, 0}},
    {&FeedClass::P, {0.22f, 0.33f, 0.27f, 0.31f, 0.71f, 0}},
    {&FeedClass::Mg, {0.12f, 0.21f, 0.22f, 0.11f, 0.33f, 0}},
    {&FeedClass::Cl, {0, 0.34f, 0.18f, 0.06f, 0.08f, 0}},
    {&FeedClass::K, {1.85f, 2.51f, 1.22f, 0.33f, 2.36f, 0}},
    {&FeedClass::Na, {0.01f, 0.12f, 0.03f, 0.01f, 0.01f, 0}},
    {&FeedClass::s, {0, 0.54f, 0.12f, 0.14f, 0.48f, 0}},
    {&FeedClass::Co, {0, 0.285f, 0.097f, 0.429f, 0.12f, 0}},
    {&FeedClass::Cu, {10.4f, 11.4f, 9.2f, 4.8f, 22.5f, 0}},
    {&FeedClass::i, {0, 0, 0, 0, 0.12f, 0}},
    {&FeedClass::Fe, {80, 240, 180, 30, 145, 0}},
    {&FeedClass::Mn, {73, 47.1f, 41.1f, 6.4f, 41, 0}},
    {&FeedClass::Se, {0, 0.55f, 0, 0, 0.22f, 0}},
    {&FeedClass::Zn, {24, 37.4f, 21.2f, 0, 63, 0}},
    {&FeedClass::VitA, {15, 80, 58.1f, 0, 0, 0}},
    {&FeedClass::VitD, {1, 0, 0, 0, 0, 0}},
}};
// clang-format on

int CompositionIndex(const std::string& category)
{
    // Comparison is exact, letter case included; the first equal entry wins, and -1 means none.
    for (std::size_t i = 0; i < kCreatedFeedCategories.size(); ++i)
        if (category == kCreatedFeedCategories[i])
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool HasCreatedFeedComposition(const std::string& category)
{
    return CompositionIndex(category) >= 0;
}

FeedClass CreatedFeed(const std::string& category)
{
    const int index = CompositionIndex(category);
    if (index < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "No built-in composition for category " + category);

    FeedClass feed;
    feed.ReadOnly = false;
    // E.g. a category "X" gives the name "Default X".
    feed.FeedName = "Default " + category;
    feed.Category = category;
    feed.IntRefNum = "None";
    feed.Cost = 0;
    // Positions 0 to 2 get Forage 100 and Conc 0; e.g. position 3 gets Conc 100 and Forage 0.
    const bool forage = index <= 2; // the three forage categories come first
    feed.Conc = forage ? 0.0f : 100.0f;
    feed.Forage = forage ? 100.0f : 0.0f;
    for (const auto& row : kCompositions)
        feed.*row.field = row.values[static_cast<std::size_t>(index)];
    // Set outside the table, with one value for every category.
    feed.Protein_A = 100000;
    // Digestibilities and bioavailabilities do not vary by category; every created feed gets the
    // same ones.
    SetStandardIntestinalDigestibilities(feed);
    feed.VitE = 0;
    // Every bioavailability field is set to 1.
    SetBioavailabilities(feed, 1);
    return feed;
}

void SetStandardIntestinalDigestibilities(FeedClass& feed)
{
    feed.ID_CHO_A = 100;
    feed.ID_CHO_B1 = 75;
    feed.ID_CHO_B2 = 20;
    feed.ID_Protein_A = 100;
    feed.ID_Protein_B1 = 100;
    feed.ID_Protein_B2 = 100;
    feed.ID_Protein_B3 = 80;
    feed.ID_Fat = 95;
    feed.ID_Ash = 50;
}

void SetBioavailabilities(FeedClass& feed, float value)
{
    // Writes value into each field listed in kBioavailabilityFields, whatever the feed held
    // before.
    for (float FeedClass::*bio : kBioavailabilityFields)
        feed.*bio = value;
}

} // namespace zorv
