// The heading rows the mineral and vitamin tables share: the 17 nutrient
// names, then four unit headings over the macro minerals (Ca to S), the
// trace minerals (Co to Zn), vitamins A and D, and vitamin E.
#pragma once

#include "core/result_fields.h"
#include "platform/document/report_document.h"

#include <string_view>

namespace zorv::sections {

// The first vitamin (VitA) in the nutrient order; vitamins A, D and E follow.
inline constexpr int kFirstVitamin = 14;

struct NutrientUnitHeadings {
    std::string_view macroMinerals;
    std::string_view traceMinerals;
    std::string_view vitaminsAD;
    std::string_view vitaminE;
};

// Daily amounts: "(g/d)", "(mg/d)", "(1000 IU/d)", "(IU/d)".
NutrientUnitHeadings DailyAmountHeadings();
// Concentrations in the ration: "(%)", "(ppm)", and the vitamins per kg with
// metric units, per lb otherwise.
NutrientUnitHeadings ConcentrationHeadings(bool metric);

// Row 1: the name of nutrient n in column firstColumn + n. Row 2: the unit
// headings, spanning the 7 macro minerals, the 7 trace minerals, vitamins A
// and D, and vitamin E alone.
void WriteNutrientHeadings(ReportDocument& doc, int firstColumn, const NutrientUnitHeadings& units);

} // namespace zorv::sections
