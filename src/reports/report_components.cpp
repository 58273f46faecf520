/*
 * Holds the single table of group sections and the table of herd sections, and answers the
 * screens' queries over them. Each group entry carries its position in each solution level's list,
 * so GroupComponents builds a level's list by placing entries at their positions. Lookups by text
 * scan a table for an exact match and return pointers into that static table. The two mask
 * functions convert between a list's ticks and a default mask, bit i for item i.
 */
#include "reports/report_components.h"

#include "reports/sections/amino_acids_report.h"
#include "reports/sections/bacterial_nitrogen_report.h"
#include "reports/sections/biological_values_report.h"
#include "reports/sections/body_reserves_report.h"
#include "reports/sections/cho_fermentability_report.h"
#include "reports/sections/diet_evaluation_report.h"
#include "reports/sections/diet_summary_report.h"
#include "reports/sections/feed_requirements_report.h"
#include "reports/sections/feeds_summary_report.h"
#include "reports/sections/group_excretion_report.h"
#include "reports/sections/growth_report.h"
#include "reports/sections/herd_analysis_report.h"
#include "reports/sections/inputs_summary_report.h"
#include "reports/sections/lactation_report.h"
#include "reports/sections/maintenance_report.h"
#include "reports/sections/min_vit_feed_report.h"
#include "reports/sections/mineral_balances_report.h"
#include "reports/sections/minerals_report.h"
#include "reports/sections/mix_report.h"
#include "reports/sections/nitrogen_excretion_report.h"
#include "reports/sections/one_page_summary_report.h"
#include "reports/sections/predicted_dmi_report.h"
#include "reports/sections/pregnancy_report.h"
#include "reports/sections/ration_analysis_report.h"
#include "reports/sections/ration_degradation_report.h"
#include "reports/sections/ration_energy_report.h"
#include "reports/sections/simulation_comments_report.h"
#include "reports/sections/summary_report.h"
#include "reports/sections/target_weights_report.h"

#include <array>

namespace zorv {

namespace {

// Sections join this table as they are written; an entry without one prints
// nothing.
const std::array<GroupComponent, 24> kGroupComponents{{
    {"One Page Summary", 0, 0, OnePageSummaryReport},
    {"Mix Feeds Report", 1, 1, MixReport},
    {"Min/Vit Feed Report", 2, 2, MinVitFeedReport},
    {"Summary Report", 3, 3, SummaryReport},
    {"Diet Evaluation", kNotListed, 4, DietEvaluationReport},
    {"Diet Summary", 4, 5, DietSummaryReport},
    {"Feeds Summary", 5, 6, FeedsSummaryReport},
    {"Mineral Balances", kNotListed, 7, MineralBalancesReport},
    {"Maintenance Requirements", 6, 8, MaintenanceReport},
    {"Growth Requirements", 7, 9, GrowthReport},
    {"Target Weights", 8, 10, TargetWeightsReport},
    {"Lactation Requirements", 9, 11, LactationReport},
    {"Pregnancy Requirements", 10, 12, PregnancyReport},
    {"Body Reserves", 11, 13, BodyReservesReport},
    {"Mineral Requirements", 12, 14, MineralsReport},
    {"Amino Acid Supply and Requirements", kNotListed, 15, AminoAcidsReport},
    {"Predicted Dry Matter Intake", 13, 16, PredictedDMIReport},
    {"Ration CHO and Protein Fractions", kNotListed, 17, RationAnalysisReport},
    {"Ration Degradation And Passage", kNotListed, 18, RationDegradationReport},
    {"Bacterial Nitrogen", kNotListed, 19, BacterialNitrogenReport},
    {"Ration Energy", kNotListed, 20, RationEnergyReport},
    {"Nitrogen Excretion", kNotListed, 21, NitrogenExcretionReport},
    {"Carbohydrate Fermentability", kNotListed, 22, CHOFermentabilityReport},
    {"Biological Values", 14, 23, BiologicalValuesReport},
}};

// Herd sections in list order; each entry gives the orientation its page is set to before the
// section starts.
const std::array<HerdComponent, 5> kHerdComponents{{
    {"Inputs Summary", Orientation::Landscape, InputsSummaryHerdSection},
    {"Whole Herd Analysis", Orientation::Portrait, HerdAnalysisReport},
    {"Feed Requirements", Orientation::Landscape, FeedRequirementsReport},
    {"Group Excretion Analysis", Orientation::Landscape, GroupExcretionReport},
    {"Simulation Comments", Orientation::Portrait, SimulationCommentsHerdSection},
}};

} // namespace

std::span<const GroupComponent> AllGroupComponents() { return kGroupComponents; }

// The list order comes from the positions, not the table order. For example, Diet Evaluation is
// skipped on Level 1, and Diet Summary, with Level 1 position 4, lands at index 4.
std::vector<const GroupComponent*> GroupComponents(bool levelOne)
{
    std::vector<const GroupComponent*> list;
    for (const GroupComponent& c : kGroupComponents) {
        const int position = levelOne ? c.levelOnePosition : c.levelTwoPosition;
        if (position == kNotListed)
            continue;
        // The list grows to the highest position seen. A position no entry takes stays nullptr,
        // and a repeated position keeps the later entry.
        if (static_cast<std::size_t>(position) >= list.size())
            list.resize(position + 1, nullptr);
        list[position] = &c;
    }
    return list;
}

// Linear scan with an exact, case-sensitive comparison; the first entry whose text matches wins.
const GroupComponent* FindGroupComponent(std::string_view text)
{
    for (const GroupComponent& c : kGroupComponents)
        if (text == c.text)
            return &c;
    return nullptr;
}

std::span<const HerdComponent> HerdComponents() { return kHerdComponents; }

// The same exact-text scan over the herd table; nullptr for an unknown text.
const HerdComponent* FindHerdComponent(std::string_view text)
{
    for (const HerdComponent& c : kHerdComponents)
        if (text == c.text)
            return &c;
    return nullptr;
}

std::vector<bool> DecodeComponentMask(std::int32_t mask, std::size_t count)
{
    std::vector<bool> ticked(count, false);
    // A negative mask has its sign bit set and is read as no defaults, so every item stays
    // unticked.
    if (mask < 0)
        return ticked;
    // Only bits 0 to 30 are read. With mask 5 and count 4, the ticks are true, false, true, false,
    // and any items from 31 on stay unticked.
    for (std::size_t i = 0; i < count && i < 31; ++i)
        ticked[i] = (mask >> i) & 1;
    return ticked;
}

std::int32_t EncodeComponentMask(const std::vector<bool>& ticked)
{
    std::int32_t mask = 0;
    // Ticks at index 31 or later are dropped, which keeps the sign bit clear. True, false, true
    // encodes to 5, which DecodeComponentMask turns back into the same ticks.
    for (std::size_t i = 0; i < ticked.size() && i < 31; ++i)
        if (ticked[i])
            mask |= std::int32_t{1} << i;
    return mask;
}

} // namespace zorv
