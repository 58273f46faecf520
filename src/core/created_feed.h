// The feeds the Create Feed dialog makes: one complete built-in composition
// for each of its six categories. The feed-library generator starts from the
// same compositions for the values its source table does not give.
#pragma once

#include "core/feed.h"
#include "core/feed_categories.h"

#include <array>
#include <string>

namespace zorv {

// The dialog's categories, in the order of its option buttons.
inline constexpr std::array<const char*, 6> kCreatedFeedCategories = {
    kGrassForage, kLegumeForage, kGrainTypeForage, kEnergyConcentrate, kProteinConcentrate, kMineral,
};

bool HasCreatedFeedComposition(const std::string& category);

// The new feed of a category before its name is made unique: named "Default "
// followed by the category, IFN "None", cost 0, the category's composition,
// every bioavailability 1. A category without a composition is error 5.
FeedClass CreatedFeed(const std::string& category);

// The seventeen bioavailabilities of a feed, CaBio to VitEBio.
inline constexpr std::array<float FeedClass::*, 17> kBioavailabilityFields = {
    &FeedClass::CaBio, &FeedClass::PBio,  &FeedClass::MgBio, &FeedClass::ClBio,   &FeedClass::KBio,    &FeedClass::NaBio,
    &FeedClass::SBio,  &FeedClass::CoBio, &FeedClass::CuBio, &FeedClass::IBio,    &FeedClass::FeBio,   &FeedClass::MnBio,
    &FeedClass::SeBio, &FeedClass::ZnBio, &FeedClass::VitABio, &FeedClass::VitDBio, &FeedClass::VitEBio,
};

// Gives all seventeen bioavailabilities one value.
void SetBioavailabilities(FeedClass& feed, float value);

// The intestinal digestibilities (%) that built-in feeds share: carbohydrate
// A, B1, B2 100, 75, 20; protein A, B1, B2, B3 100, 100, 100, 80; fat 95;
// ash 50.
void SetStandardIntestinalDigestibilities(FeedClass& feed);

} // namespace zorv
