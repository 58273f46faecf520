/*
 * Supplies the unit texts for daily amounts and ration concentrations and writes the two heading
 * rows of a nutrient table from any first column. This lets a table with a label column and one
 * without share one layout.
 */
#include "reports/sections/mineral_table_headings.h"

namespace zorv::sections {

NutrientUnitHeadings DailyAmountHeadings()
{
    return {"(g/d)", "(mg/d)", "(1000 IU/d)", "(IU/d)"};
}

NutrientUnitHeadings ConcentrationHeadings(bool metric)
{
    if (metric)
        return {"(%)", "(ppm)", "(1000 IU/kg)", "(IU/kg)"};
    return {"(%)", "(ppm)", "(1000 IU/lb)", "(IU/lb)"};
}

void WriteNutrientHeadings(ReportDocument& doc, int firstColumn, const NutrientUnitHeadings& units)
{
    // The printed names are the nutrients' own names, in the model's order.
    for (int n = 0; n < kNutrientCount; ++n)
        doc.setCellText(1, firstColumn + n, kNutrientKeyNames[static_cast<std::size_t>(n)]);

    struct UnitSpan {
        int firstNutrient;
        int span;
        std::string_view text;
    };
    // Columns 0–6 and 7–13 share one heading each; from kFirstVitamin (14), vitamins A and D share
    // one, and vitamin E stands alone.
    const UnitSpan spans[] = {
        {0, 7, units.macroMinerals},
        {7, 7, units.traceMinerals},
        {kFirstVitamin, 2, units.vitaminsAD},
        {kFirstVitamin + 2, 1, units.vitaminE},
    };
    for (const UnitSpan& s : spans) {
        const int column = firstColumn + s.firstNutrient;
        doc.setCellText(2, column, s.text);
        // A one-column heading needs no span.
        if (s.span > 1)
            doc.setColumnSpan(2, column, s.span);
    }
}

} // namespace zorv::sections
