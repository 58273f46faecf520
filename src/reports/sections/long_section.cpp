#include "reports/sections/long_section.h"

#include "core/number_format.h"
#include "reports/section_frame.h"

#include <cmath>
#include <vector>

namespace zorv {

SectionValues ComputeSectionValues(const Simulation& sim)
{
    SectionValues values;
    const std::string longest = LongestFeedName(sim.FeedsCollection);
    if (!sim.FeedsCollection.empty())
        values.LongestFeedName = longest + Blanks(5);
    values.SolutionLevelText = sim.LevelOne ? "  (Level One Solution - " : "  (Level Two Solution - ";
    values.SimulationTitle = SimulationTitle(sim.SimulationName);
    values.EnergyFactor = EnergyFactor(sim);
    return values;
}

std::string SimulationTitle(std::string_view simulationName)
{
    constexpr std::string_view kEnding = ".zsim";
    if (simulationName.size() >= kEnding.size() && simulationName.ends_with(kEnding))
        return std::string(simulationName.substr(0, simulationName.size() - kEnding.size()));
    return std::string(simulationName);
}

std::string ReportDate(const ReportContext& report)
{
    return report.dates.shortDate(report.dates.now());
}

float Stored(const SingleArray& values, int index)
{
    if (index < values.lowerBound() || index > values.upperBound())
        return 0;
    return values(index);
}

float Times(float value, double factor)
{
    return static_cast<float>(static_cast<double>(value) * factor);
}

std::optional<float> Divided(double numerator, double denominator, double scale)
{
    if (denominator == 0)
        return std::nullopt;
    const float result = static_cast<float>(numerator / denominator * scale);
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::string ValueText(const ReportContext& report, std::optional<float> value, std::string_view pattern)
{
    if (!value || !std::isfinite(*value))
        return "N/A";
    return report.format(*value, pattern);
}

std::string LabelledValue(const ReportContext& report, std::string_view label, std::optional<float> value,
                          std::string_view pattern, std::string_view unit)
{
    std::string text(label);
    if (!value || !std::isfinite(*value))
        return text + "N/A";
    return text + report.format(*value, pattern) + std::string(unit);
}

void SetColumnWidthsWithinPage(ReportDocument& doc, const SampleRow& samples)
{
    std::vector<long> widths;
    long total = 0;
    for (std::size_t c = 0; c < samples.size() && static_cast<int>(c) < doc.columns(); ++c) {
        widths.push_back(std::lround(doc.textWidth(samples[c])));
        total += widths.back();
    }
    const long room = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const long width = total > room && room > 0 ? widths[c] * room / total : widths[c];
        doc.setColumnWidth(static_cast<int>(c) + 1, static_cast<int>(width));
    }
}

bool IsLactating(const AnimalGroupClass& group)
{
    return group.AnimalType == kLactatingDairyCow || group.AnimalType == kLactatingBeefCow;
}

bool IsHeiferOrGrowing(const AnimalGroupClass& group)
{
    return group.AnimalType == kReplacementHeifer || group.AnimalType == kGrowingFinishing;
}

std::string RateUnit(const Simulation& sim)
{
    return sim.Metric ? " (kg/d)" : " (lb/d)";
}

std::string MassUnit(const Simulation& sim)
{
    return sim.Metric ? "kg" : "lb";
}

std::string EnergyRateUnit(const Simulation& sim)
{
    return sim.CalorieUnits ? " (Mcal/d)" : " (MJ/d)";
}

EnergyConcentration EnergyConcentrationUnit(const Simulation& sim)
{
    // The two quotients in double precision, kept as Singles.
    constexpr double kLbPerKgExact = 2.20462;
    constexpr double kMJPerMcalExact = 4.1868;
    if (sim.CalorieUnits)
        return sim.Metric ? EnergyConcentration{" (Mcal/kg DM)", 1.0f}
                          : EnergyConcentration{" (Mcal/lb DM)", static_cast<float>(1 / kLbPerKgExact)};
    return sim.Metric
               ? EnergyConcentration{" (MJ/kg DM)", static_cast<float>(kMJPerMcalExact)}
               : EnergyConcentration{" (MJ/lb DM)", static_cast<float>(kMJPerMcalExact / kLbPerKgExact)};
}

} // namespace zorv
