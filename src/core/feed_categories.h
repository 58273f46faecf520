// The category texts of feeds. The feed-library browser lists a feed under one
// of the eight library categories, compared exactly, letter case included;
// the feed screens offer "Tropical Feed" as well.
#pragma once

#include <array>
#include <string_view>

namespace zorv {

inline constexpr const char* kGrassForage = "Grass Forage";
inline constexpr const char* kLegumeForage = "Legume Forage";
inline constexpr const char* kGrainTypeForage = "Grain Type Forage";
inline constexpr const char* kEnergyConcentrate = "Energy Concentrate";
inline constexpr const char* kProteinConcentrate = "Protein Concentrate";
inline constexpr const char* kByProductFeed = "By-Product Feed";
inline constexpr const char* kMineral = "Mineral";
inline constexpr const char* kCommercialFeed = "Commercial Feed";
inline constexpr const char* kTropicalFeed = "Tropical Feed";

// The browser's eight lists, in list order (list 0 first).
inline constexpr std::array<const char*, 8> kLibraryCategories = {
    kGrassForage,       kLegumeForage,   kGrainTypeForage, kEnergyConcentrate,
    kProteinConcentrate, kByProductFeed, kMineral,         kCommercialFeed,
};

// The list a library category belongs to, 0 to 7, or -1 for any other text.
constexpr int LibraryCategoryList(std::string_view category)
{
    for (int i = 0; i < static_cast<int>(kLibraryCategories.size()); ++i)
        if (category == kLibraryCategories[static_cast<std::size_t>(i)])
            return i;
    return -1;
}

} // namespace zorv
