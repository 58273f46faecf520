/*
 * Holds fixed per-breed tables and the lookups over them: peak milk, fat and protein, the puberty
 * weight factor, the dry and lactating maintenance NEm coefficients, and the list of Bos indicus
 * breeds. Each lookup scans its table for an exact name and returns 0, or false, for an unknown
 * breed. BreedingSystemOf maps the group's breeding system text to the enum. BreedValue blends any
 * one lookup over the parents' or grandparents' breeds according to that system.
 */
#include "model/breed_tables.h"

#include "core/animal_group_texts.h"

#include <array>

namespace zorv {
namespace {

struct BreedMilkRow {
    std::string_view name;
    float peakMilk; // kg/d
    float fat;      // % of milk
    float protein;  // true protein, % of milk
};

// Names must match the group's breed text exactly, including case, spacing and punctuation. The
// array size in the template argument must equal the number of rows listed.
constexpr std::array<BreedMilkRow, 34> kBreedMilk = {{
    {"Angus", 8, 4, 3.8f},           {"Ayrshire", 36, 4, 3.4f},     {"Braford", 7, 4, 3.8f},
    {"Brahman", 8, 4, 3.8f},         {"Brangus", 8, 4, 3.8f},       {"Braunvieh", 12, 4, 3.8f},
    {"Brown Swiss", 37, 3.5f, 3.3f}, {"Canchin", 6, 4, 3.8f},       {"Charolais", 9, 4, 3.8f},
    {"Chianina", 6, 4, 3.8f},        {"Friesian", 37, 3.5f, 3.3f},  {"Galloway", 8, 4, 3.8f},
    {"Gelbvieh", 11.5f, 4, 3.8f},    {"Gir", 10, 4, 3.8f},          {"Guernsey", 35, 4.7f, 3.7f},
    {"Guzerat", 5, 4, 3.8f},         {"Hereford", 7, 4, 3.8f},      {"Holstein", 43, 3.5f, 3.3f},
    {"Jersey", 34, 5.2f, 3.9f},      {"Limousin", 9, 4, 3.8f},      {"Longhorn", 5, 4, 3.8f},
    {"Maine Anjou", 9, 4, 3.8f},     {"Nellore", 7, 4, 3.8f},       {"Piedmontese", 7, 4, 3.8f},
    {"Pinzgauer", 11, 4, 3.8f},      {"Polled Hereford", 7, 4, 3.8f}, {"Red Poll", 10, 4, 3.8f},
    {"S. Gertudis", 8, 4, 3.8f},     {"Sahiwal", 8, 4, 3.8f},       {"Salers", 9, 4, 3.8f},
    {"Shorthorn", 8.5f, 4, 3.8f},    {"Simmental", 12, 4, 3.8f},    {"South Devon", 8, 4, 3.8f},
    {"Tarentaise", 9, 4, 3.8f},
}};

struct BreedFactorRow {
    std::string_view name;
    float factor;
};

// Rows are grouped by factor value rather than by name. Order does not change a lookup, because
// FindRow returns the first exact match; a repeated name would hide its later row.
constexpr std::array<BreedFactorRow, 33> kPubertyWeightFactor = {{
    {"Angus", 0.6f},       {"Charolais", 0.6f},   {"Chianina", 0.6f},        {"Galloway", 0.6f},
    {"Hereford", 0.6f},    {"Limousin", 0.6f},    {"Longhorn", 0.6f},        {"Maine Anjou", 0.6f},
    {"Piedmontese", 0.6f}, {"Pinzgauer", 0.6f},   {"Polled Hereford", 0.6f}, {"Red Poll", 0.6f},
    {"Salers", 0.6f},      {"Shorthorn", 0.6f},   {"South Devon", 0.6f},     {"Tarentaise", 0.6f},
    {"Ayrshire", 0.55f},   {"Brown Swiss", 0.55f}, {"Friesian", 0.55f},      {"Holstein", 0.55f},
    {"Jersey", 0.55f},     {"Braford", 0.62f},    {"Brahman", 0.62f},        {"Brangus", 0.62f},
    {"S. Gertudis", 0.62f}, {"Canchin", 0.65f},   {"Gir", 0.65f},            {"Guzerat", 0.65f},
    {"Nellore", 0.65f},    {"Sahiwal", 0.65f},    {"Braunvieh", 0.57f},      {"Gelbvieh", 0.57f},
    {"Simmental", 0.57f},
}};

struct BreedNEmRow {
    std::string_view name;
    float dry;       // not lactating
    float lactating;
};

// The dry column is read by BreedNEmCoefficient and the lactating column by
// BreedLactatingNEmCoefficient. The dairy breeds and Braunvieh and Simmental carry one value in
// both.
constexpr std::array<BreedNEmRow, 34> kBreedNEm = {{
    {"Angus", 0.07f, 0.084f},       {"Charolais", 0.07f, 0.084f},   {"Chianina", 0.07f, 0.084f},
    {"Galloway", 0.07f, 0.084f},    {"Hereford", 0.07f, 0.084f},    {"Limousin", 0.07f, 0.084f},
    {"Longhorn", 0.07f, 0.084f},    {"Maine Anjou", 0.07f, 0.084f}, {"Piedmontese", 0.07f, 0.084f},
    {"Pinzgauer", 0.07f, 0.084f},   {"Polled Hereford", 0.07f, 0.084f}, {"Red Poll", 0.07f, 0.084f},
    {"Salers", 0.07f, 0.084f},      {"Shorthorn", 0.07f, 0.084f},   {"South Devon", 0.07f, 0.084f},
    {"Tarentaise", 0.07f, 0.084f},  {"Ayrshire", 0.073f, 0.073f},   {"Brown Swiss", 0.073f, 0.073f},
    {"Friesian", 0.073f, 0.073f},   {"Guernsey", 0.073f, 0.073f},   {"Holstein", 0.073f, 0.073f},
    {"Jersey", 0.073f, 0.073f},     {"Braford", 0.067f, 0.08f},     {"Brangus", 0.067f, 0.08f},
    {"S. Gertudis", 0.067f, 0.08f}, {"Brahman", 0.064f, 0.077f},    {"Canchin", 0.064f, 0.077f},
    {"Gir", 0.064f, 0.077f},        {"Guzerat", 0.064f, 0.077f},    {"Nellore", 0.064f, 0.077f},
    {"Sahiwal", 0.064f, 0.077f},    {"Braunvieh", 0.084f, 0.084f},  {"Simmental", 0.084f, 0.084f},
    {"Gelbvieh", 0.074f, 0.089f},
}};

constexpr std::array<std::string_view, 9> kBosIndicusBreeds = {
    "Braford", "Brahman", "Brangus", "Canchin", "Gir", "Guzerat", "Nellore", "Sahiwal", "S. Gertudis",
};

// The row of a breed table whose name equals the text exactly, or none.
template <class Row, std::size_t N>
const Row* FindRow(const std::array<Row, N>& table, std::string_view breedName)
{
    for (const Row& row : table) {
        if (row.name == breedName)
            return &row;
    }
    return nullptr;
}

} // namespace

// An unknown breed gives 0, which BreedValue then averages in. For a two-way cross of a Holstein
// sire and an unlisted dam this yields (43 + 0) / 2 = 21.5.
float BreedPeakMilk(std::string_view breedName)
{
    const BreedMilkRow* row = FindRow(kBreedMilk, breedName);
    return row ? row->peakMilk : 0.0f;
}

float BreedMilkFat(std::string_view breedName)
{
    const BreedMilkRow* row = FindRow(kBreedMilk, breedName);
    return row ? row->fat : 0.0f;
}

float BreedMilkProtein(std::string_view breedName)
{
    const BreedMilkRow* row = FindRow(kBreedMilk, breedName);
    return row ? row->protein : 0.0f;
}

float BreedPubertyWeightFactor(std::string_view breedName)
{
    const BreedFactorRow* row = FindRow(kPubertyWeightFactor, breedName);
    return row ? row->factor : 0.0f;
}

float BreedNEmCoefficient(std::string_view breedName)
{
    const BreedNEmRow* row = FindRow(kBreedNEm, breedName);
    return row ? row->dry : 0.0f;
}

float BreedLactatingNEmCoefficient(std::string_view breedName)
{
    const BreedNEmRow* row = FindRow(kBreedNEm, breedName);
    return row ? row->lactating : 0.0f;
}

bool IsBosIndicusBreed(std::string_view breedName)
{
    for (std::string_view breed : kBosIndicusBreeds) {
        if (breed == breedName)
            return true;
    }
    return false;
}

// Exact comparison. An unrecognised text gives nullopt, which BreedValue and HasBosIndicusBlood
// treat as no value and no Bos indicus blood.
std::optional<BreedingSystem> BreedingSystemOf(const AnimalGroupClass& group)
{
    if (group.BreedingSystem == kStraightbred)
        return BreedingSystem::Straightbred;
    if (group.BreedingSystem == kTwoWayCross)
        return BreedingSystem::TwoWayCross;
    if (group.BreedingSystem == kThreeWayCross)
        return BreedingSystem::ThreeWayCross;
    return std::nullopt;
}

// The result is nullopt only when the breeding system is unrecognised. Otherwise table is applied
// to the relevant breeds and the floats are summed in double.
std::optional<double> BreedValue(const AnimalGroupClass& group, BreedTable table)
{
    const auto system = BreedingSystemOf(group);
    if (!system)
        return std::nullopt;
    switch (*system) {
    case BreedingSystem::Straightbred:
        return table(group.Breed);
    case BreedingSystem::TwoWayCross:
        // Mean of sire and dam. For peak milk with a Holstein sire and a Jersey dam: (43 + 34) / 2
        // = 38.5.
        return (double(table(group.SireBreed)) + table(group.DamBreed)) / 2;
    case BreedingSystem::ThreeWayCross:
        // Grandsire and granddam weigh a quarter each and the sire half; the dam's own breed is
        // not read. For peak milk with an Angus grandsire, a Hereford granddam and a Charolais
        // sire: (8 + 7) / 4 + 9 / 2 = 8.25.
        return (double(table(group.GrandsireBreed)) + table(group.GranddamBreed)) / 4 + table(group.SireBreed) / 2.0;
    }
    return std::nullopt;
}

} // namespace zorv
