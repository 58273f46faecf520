// Tables 4 and 5 of the feeds composition section: the mineral and vitamin
// contents of every feed as stored, and their bio-availabilities.
#include "reports/section_frame.h"
#include "reports/sections/feeds_summary_tables.h"

#include <array>

namespace zorv::sections::feeds_summary {

namespace {

struct Nutrient {
    const char* name;
    float FeedClass::*content;
    float FeedClass::*bioAvailability;
};

// In the order of the feed record: the macro minerals (chloride before
// potassium), the trace minerals, the vitamins.
constexpr std::array<Nutrient, 17> kNutrients{{
    {"Ca", &FeedClass::Ca, &FeedClass::CaBio},
    {"P", &FeedClass::P, &FeedClass::PBio},
    {"Mg", &FeedClass::Mg, &FeedClass::MgBio},
    {"Cl", &FeedClass::Cl, &FeedClass::ClBio},
    {"K", &FeedClass::K, &FeedClass::KBio},
    {"Na", &FeedClass::Na, &FeedClass::NaBio},
    {"S", &FeedClass::s, &FeedClass::SBio},
    {"Co", &FeedClass::Co, &FeedClass::CoBio},
    {"Cu", &FeedClass::Cu, &FeedClass::CuBio},
    {"I", &FeedClass::i, &FeedClass::IBio},
    {"Fe", &FeedClass::Fe, &FeedClass::FeBio},
    {"Mn", &FeedClass::Mn, &FeedClass::MnBio},
    {"Se", &FeedClass::Se, &FeedClass::SeBio},
    {"Zn", &FeedClass::Zn, &FeedClass::ZnBio},
    {"Vit-A", &FeedClass::VitA, &FeedClass::VitABio},
    {"Vit-D", &FeedClass::VitD, &FeedClass::VitDBio},
    {"Vit-E", &FeedClass::VitE, &FeedClass::VitEBio},
}};

// The feed name and one column per nutrient, from the contents or the
// bio-availabilities.
std::vector<FeedColumn> NutrientColumns(const ReportContext& report, int sampleBlanks,
                                        float FeedClass::*Nutrient::*which)
{
    std::vector<FeedColumn> columns{FeedNameColumn(report.sim.FeedsCollection)};
    for (const Nutrient& nutrient : kNutrients)
        columns.push_back(FeedValueColumn(report, nutrient.name, sampleBlanks, nutrient.*which));
    return columns;
}

} // namespace

FeedTable MineralsTable(const ReportContext& report)
{
    // The unit row: % of DM, mg per kg of DM, 1000 IU and IU per kg of DM.
    return {.heading = "Minerals and Vitamins",
            .headerRows = 2,
            .spanningRows = {{2, 2, {{"(%)", 7}, {"(mg/kg)", 7}, {"(1000 IU/kg)", 2}, {"(IU/kg)"}}}},
            .columns = NutrientColumns(report, 20, &Nutrient::content)};
}

FeedTable BioAvailabilitiesTable(const ReportContext& report)
{
    return {.heading = "Mineral and Vitamin Bio-Availabilities",
            .columns = NutrientColumns(report, 15, &Nutrient::bioAvailability)};
}

} // namespace zorv::sections::feeds_summary
