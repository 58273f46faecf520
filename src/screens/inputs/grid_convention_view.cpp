/*
 * Ties the grids' number display and reading to a GridConvention's number style, and tests whether
 * two conventions show and read numbers alike.
 */
#include "screens/inputs/grid_convention_view.h"

#include "core/number_format.h"
#include "core/shown_number.h"

namespace zorv::inputs {

bool SameConvention(const GridConvention& a, const GridConvention& b)
{
    const RegionalSettings sa = ShownNumberSeparators(a.style);
    const RegionalSettings sb = ShownNumberSeparators(b.style);
    // Two conventions match only when the unit system, the basis, the decimal-comma flag and both
    // shown separators all agree. Any difference means kept cell texts must be converted.
    return a.metric == b.metric && a.dryMatterBasis == b.dryMatterBasis && a.style.decimalComma == b.style.decimalComma &&
           sa.decimalSeparator == sb.decimalSeparator && sa.thousandsSeparator == sb.thousandsSeparator;
}

std::string Shown(float value, const char* pattern, const GridConvention& shown)
{
    return FormatValue(value, pattern, shown.style);
}

std::optional<double> ReadNumber(std::string_view text, const GridConvention& shown)
{
    return ReadShownNumber(text, shown.style);
}

} // namespace zorv::inputs
