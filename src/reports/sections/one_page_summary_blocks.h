// The blocks of the One Page Summary, in the order the section writes them.
// Everything after the title is printed at fixed sizes: block headings at 10
// points, their text and tables at 8.
#pragma once

#include "core/animal_group.h"
#include "reports/page_fit.h"
#include "reports/report_context.h"
#include "reports/sections/diet_sheet_texts.h"

#include <string>
#include <string_view>

namespace zorv::sections::one_page_summary {

inline constexpr float kHeadingSize = 10;
inline constexpr float kTextSize = 8;
// A block's table begins its page with at least this many rows under its
// headings (the heading rows and those above its first row of values).
inline constexpr int kRowsUnderHeadings = 3;

// What one block hands on to the later ones.
struct OnePageValues {
    // Mcal → MJ when energies are shown in MJ; set by the balances block.
    float energyFactor = 1;
};

// A page of its own (a written page is followed by a new one), the page fit
// and the title.
void WriteOpening(ReportContext& report, const AnimalGroupClass& group);
std::string TitleText(const ReportContext& report, const AnimalGroupClass& group);

// 10-point bold heading in the heading emphasis, then the 8-point text size
// and one line break.
void WriteBlockHeading(ReportContext& report, std::string_view heading);

void WriteAnimalInputs(ReportContext& report, const AnimalGroupClass& group);
void WriteBalances(ReportContext& report, const AnimalGroupClass& group, OnePageValues& values);
void WritePerformance(ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values);
void WriteDietTable(ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values);

// The cells of the blocks whose layout varies with the group, in the order
// they are set.
diet_sheets::CellTexts AnimalInputCells(const Simulation& sim, const AnimalGroupClass& group);
diet_sheets::CellTexts PerformanceCells(const ReportContext& report, const AnimalGroupClass& group,
                                        const OnePageValues& values);
// Columns 5 and 7 of the diet table: the diet parameters.
diet_sheets::CellTexts DietParameterCells(const ReportContext& report, const AnimalGroupClass& group,
                                          const OnePageValues& values);

} // namespace zorv::sections::one_page_summary
