// The five blocks of the Diet Summary Sheet, in the order the section writes
// them, over the working values the section computes before it writes
// anything.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"
#include "reports/sections/diet_sheet_rations.h"
#include "reports/sections/diet_sheet_texts.h"

#include <string>
#include <vector>

namespace zorv::sections::diet_summary {

struct DietSummaryValues {
    // The first feed's name, replaced by every strictly longer one; mix feeds
    // take part.
    std::string longestFeedName;
    // Feeds with a quantity above 0, each mix feed counted on its own.
    int fedFeeds = 0;
    // The ration's rows: fed plain feeds, then fed mixes.
    std::vector<diet_sheets::RationRow> rows;
    std::string titleSimulationName;
    // "  (Level One Solution, " or "  (Level Two Solution, ".
    std::string levelText;
    // The first column sample of the group ration summary, which the ration
    // costs widen for their own first column.
    std::string firstSample;
};

DietSummaryValues WorkingValues(const Simulation& sim, const AnimalGroupClass& group);

// The title paragraph: sheet name, level, group, simulation and date.
std::string TitleText(const ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values);

void WriteOpening(ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values);
void WriteRationSummary(ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values);
void WriteNutrientProfile(ReportContext& report, const AnimalGroupClass& group);
void WritePredictions(ReportContext& report, const AnimalGroupClass& group);
void WriteGroupRationSummary(ReportContext& report, const AnimalGroupClass& group, DietSummaryValues& values);
void WriteRationCosts(ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values);

// The cells of the intake and performance predictions table, in the order
// they are set (a later text for a cell replaces the earlier one).
diet_sheets::CellTexts PredictionCells(const Simulation& sim, const AnimalGroupClass& group);

} // namespace zorv::sections::diet_summary
