// What the two long group sections (the Summary Report and the Diet
// Evaluation) and their blocks share: the section values computed once before
// anything is written, the unit texts of their blocks, the safe reading of a
// group's stored results and the guarded divisions that print "N/A".
#pragma once

#include "core/animal_group.h"
#include "core/animal_group_texts.h"
#include "core/simulation.h"
#include "reports/page_fit.h"
#include "reports/report_context.h"
#include "reports/stored_results.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::sections {

// The values a long section computes before it writes anything.
struct SectionValues {
    // The longest FeedName of the feeds collection followed by five blanks
    // (the first of equally long names); empty for an empty collection.
    std::string LongestFeedName;
    // "  (Level One Solution - " or "  (Level Two Solution - " (Summary Report).
    std::string SolutionLevelText;
    // SimulationName without a final ".zsim".
    std::string SimulationTitle;
    // 1 with Mcal, 4.1868 with MJ: every stored Mcal value is multiplied by it.
    float EnergyFactor = 1;
};

SectionValues ComputeSectionValues(const Simulation& sim);

// The title's date: today in the system's short date form.
std::string ReportDate(const ReportContext& report);

// --- Guarded values ---

// numerator ÷ denominator × scale as a Single; no value when the denominator
// is 0 or the result is not a finite number.
std::optional<float> Divided(double numerator, double denominator, double scale = 1);

// label + value + unit; label + "N/A" (no number, no unit) when there is no
// value.
std::string LabelledValue(const ReportContext& report, std::string_view label, std::optional<float> value,
                          std::string_view pattern, std::string_view unit = {});

// --- Tables ---

// Starts a table with the border and the size of `cells` ([row][column] from
// (1, 1)) and writes its texts; an empty text leaves its cell empty.
void StartTableWithCells(ReportDocument& doc, TableBorder border,
                         const std::vector<std::vector<std::string>>& cells);

// A borderless table of two columns holding the texts of `rows` (an empty
// text leaves its cell empty), each column as wide as its sample and each
// row one line high, so a block takes the lines its page check counts.
void WriteTwoColumnTable(ReportDocument& doc, std::span<const std::array<std::string, 2>> rows,
                         const SampleRow& samples);

// --- Headings of the Diet Evaluation's blocks ---

enum class BreakSize { Body, TenPoint };

// At the body size: the bold heading, then a paragraph of one line break at
// the body size or at 10 points (after which the body size returns).
void WriteBlockHeading(ReportContext& report, std::string_view heading, BreakSize breakSize);

// The opening of a Diet Evaluation block of two columns of 100 blanks: the
// page fit of `lines` lines, the heading, the width fit of the two columns.
// Returns the sample row that gives the column widths.
SampleRow OpenTwoColumnBlock(ReportContext& report, int lines, std::string_view heading, BreakSize breakSize);

// --- Units of the blocks ---

bool IsLactating(const AnimalGroupClass& group);       // dairy or beef
bool IsHeiferOrGrowing(const AnimalGroupClass& group); // replacement heifer or growing/finishing

// " (kg/d)" or " (lb/d)".
std::string RateUnit(const Simulation& sim);
// "kg" or "lb".
std::string MassUnit(const Simulation& sim);
// " (Mcal/d)" or " (MJ/d)".
std::string EnergyRateUnit(const Simulation& sim);

} // namespace zorv::sections
