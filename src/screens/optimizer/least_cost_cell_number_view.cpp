/*
 * Reads a cell's text as a float, either whole or first cut to its leading number.
 */
#include "screens/optimizer/least_cost_cell_number_view.h"

#include "core/number_format.h"

#include <cfloat>
#include <cmath>

namespace zorv {

std::optional<float> PlainCellNumber(std::string_view text, const NumberStyle& style)
{
    const std::optional<double> value = ReadShownNumber(text, style);
    // A NaN fails this comparison, so it gives no value, as does any magnitude past FLT_MAX.
    if (!value || !(std::fabs(*value) <= FLT_MAX))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<float> CellNumber(std::string_view text, const NumberStyle& style)
{
    return PlainCellNumber(ExtractNumberText(text), style);
}

} // namespace zorv
