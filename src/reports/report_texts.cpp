/*
 * Builds small texts shared by report sections: value and money texts that fall back to N/A,
 * amino-acid names by index, and ratio lines from a group's last run.
 */
#include "reports/report_texts.h"

#include "core/number_format.h"
#include "reports/report_context.h"

#include <array>
#include <cmath>

namespace zorv {

std::string ValueOrNotApplicable(const NumberStyle& style, std::optional<float> value,
                                 std::string_view pattern, std::string_view unit)
{
    // NaN and infinities also read N/A. The unit follows the number with no space added, so the
    // caller supplies any spacing.
    if (!value || !std::isfinite(*value))
        return kNotApplicable;
    return FormatValue(*value, pattern, style) + std::string(unit);
}

std::string ValueOrNotApplicable(const ReportContext& report, std::optional<float> value,
                                 std::string_view pattern, std::string_view unit)
{
    return ValueOrNotApplicable(report.sim.numberStyle(), value, pattern, unit);
}

std::string DollarsOrNotApplicable(const NumberStyle& style, std::optional<float> value)
{
    // A non-finite value also reads N/A.
    if (!value || !std::isfinite(*value))
        return kNotApplicable;
    return "$" + FormatValue(*value, "0.00", style);
}

std::string AminoAcidName(int index)
{
    static constexpr std::array<const char*, 10> kNames = {"Methionine", "Lysine",     "Arginine", "Threonine",
                                                           "Leucine",    "Isoleucine", "Valine",   "Histidine",
                                                           "Phenylalanine", "Tryptophan"};
    if (index < 0 || index >= static_cast<int>(kNames.size()))
        return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::string FeedGainRatioText(const AnimalGroupClass& group, const NumberStyle& style)
{
    const float swg = group.SWG;
    // The negated test catches zero, negative and NaN gains. For example, 8 kg fed over a 1.6 kg
    // gain gives 5.00.
    if (!(swg > 0))
        return "Feed/Gain:  N/A";
    const float ratio = group.TotalDMFed / swg;
    return "Feed/Gain:  " + FormatValue(ratio, "0.00", style);
}

std::string GainFeedRatioText(const AnimalGroupClass& group, const NumberStyle& style)
{
    const float swg = group.SWG;
    // Only the feed is guarded here, so a zero or negative gain still yields a ratio. For example,
    // a 1.6 kg gain over 8 kg fed gives 0.20.
    if (!(group.TotalDMFed > 0))
        return "Gain/Feed:  N/A";
    const float ratio = swg / group.TotalDMFed;
    return "Gain/Feed:  " + FormatValue(ratio, "0.00", style);
}

std::string MilkFeedRatioText(const AnimalGroupClass& group, const NumberStyle& style)
{
    if (!(group.TotalDMFed > 0))
        return "Milk/Feed:  N/A";
    // One decimal: 30 kg of milk over 20 kg of dry matter gives 1.5.
    const float ratio = group.MilkProduction / group.TotalDMFed;
    return "Milk/Feed:  " + FormatValue(ratio, "0.0", style);
}

} // namespace zorv
