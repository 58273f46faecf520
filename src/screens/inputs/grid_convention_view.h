// How the Edit Inputs grids show numbers: the unit system, the basis of the
// quantities fed and the number style (the decimal-comma option). A grid
// remembers the convention it was filled in and reads its cells back in it.
#pragma once

#include "core/regional_settings.h"
#include "core/simulation.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorv::inputs {

inline constexpr const char* kNotApplicable = "N/A";
inline constexpr const char* kTrueText = "True";
inline constexpr const char* kFalseText = "False";

struct GridConvention {
    bool metric = true;
    bool dryMatterBasis = true;
    NumberStyle style;

    static GridConvention Of(const Simulation& sim)
    {
        return GridConvention{sim.Metric, sim.DryMatterBasis, sim.numberStyle()};
    }
};

bool SameConvention(const GridConvention& a, const GridConvention& b);

// A number as the grid shows it (FormatValue with the pattern).
std::string Shown(float value, const char* pattern, const GridConvention& shown);
// The number a cell text stands for, read with the separators the grid shows.
std::optional<double> ReadNumber(std::string_view text, const GridConvention& shown);

} // namespace zorv::inputs
