// The feed costs block of the two long group sections: what the ration costs
// per head and day, per 100 kg (lb) of milk, per kg (lb) of allowable gain,
// the income over feed cost and, in the Diet Evaluation, the cost per unit of
// gain and per ton of the ration.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"
#include "reports/sections/long_section.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorv::sections {

// Summary Report: the 14 texts of column 1 of the feed costs and animal
// performance table, row 1 first ("" for an empty cell).
std::vector<std::string> SummaryFeedCostTexts(const ReportContext& report, const AnimalGroupClass& group);

// Summary Report: the table of feed costs (column 1) and animal performance
// (column 2), kept together on a page, then two line breaks.
void SummaryCostsAndPerformanceTable(ReportContext& report, const AnimalGroupClass& group,
                                     const SectionValues& values);

// Diet Evaluation: the 6 × 2 cell texts, [row][column] from (1, 1).
// `rationAsFed` is the ration's as-fed total (none when a fed feed has no
// dry matter).
using FeedCostCells = std::array<std::array<std::string, 2>, 6>;
FeedCostCells DietEvaluationFeedCostCells(const ReportContext& report, const AnimalGroupClass& group,
                                          std::optional<float> rationAsFed);

// Diet Evaluation: page fit, the heading "Feed Costs", the table, two line
// breaks.
void DietEvaluationFeedCostsBlock(ReportContext& report, const AnimalGroupClass& group,
                                  std::optional<float> rationAsFed);

} // namespace zorv::sections
