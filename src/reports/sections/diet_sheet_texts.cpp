/*
 * Small helpers the diet summary sheets share: divisions that give no value instead of an infinite
 * or NaN result, a scaling that carries a missing value through, and a loop that writes prepared
 * cell texts into the current table.
 */
#include "reports/sections/diet_sheet_texts.h"

#include "core/number_format.h"

#include <cmath>

namespace zorv::sections::diet_sheets {

std::optional<float> Quotient(double numerator, double denominator)
{
    // Written as !(d > 0) so that a NaN denominator gives no value, just as 0 and negative
    // denominators do.
    if (!(denominator > 0))
        return std::nullopt;
    const double quotient = numerator / denominator;
    // A positive but tiny denominator can still overflow to infinity, and a NaN numerator gives
    // NaN; both end as no value.
    if (!std::isfinite(quotient))
        return std::nullopt;
    return static_cast<float>(quotient);
}

std::optional<float> Percent(double numerator, double denominator)
{
    if (!(denominator > 0))
        return std::nullopt;
    const double percent = numerator / denominator * 100.0;
    if (!std::isfinite(percent))
        return std::nullopt;
    return static_cast<float>(percent);
}

std::optional<float> Scaled(std::optional<float> value, double factor)
{
    if (!value)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(*value) * factor);
}

void SetCellTexts(ReportDocument& doc, const CellTexts& cells)
{
    for (const CellText& cell : cells)
        doc.setCellText(cell.row, cell.column, cell.text);
}

} // namespace zorv::sections::diet_sheets
