#include "screens/optimizer/grid_search_estimate_view.h"

#include "core/number_format.h"

#include <array>

namespace zorv {
namespace {

struct EstimateUnit {
    double below;       // milliseconds this unit stops at
    double millisecond; // milliseconds in one unit
    const char* pattern;
    const char* name;
};

constexpr double kSecond = 1000;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr double kYear = 365 * kDay;

constexpr std::array<EstimateUnit, 5> kUnits = {{
    {kSecond, 1, "0", " milliseconds"},
    {kMinute, kSecond, "0", " seconds"},
    {kHour, kMinute, "0.0", " minutes"},
    {kDay, kHour, "0.0", " hours"},
    {0, kDay, "0.0", " days"},
}};

} // namespace

std::string EstimateText(double milliseconds, const NumberStyle& style)
{
    // Past a year the days would only be digits (a search of a few feeds
    // by the gram can count more than 10^20 of them).
    if (!(milliseconds <= kYear))
        return kMoreThanAYear;
    for (const EstimateUnit& unit : kUnits) {
        if (milliseconds < unit.below || unit.below == 0)
            return FormatValue(milliseconds / unit.millisecond, unit.pattern, style) + unit.name;
    }
    return {};
}

std::string SearchDurationText(double milliseconds, const NumberStyle& style)
{
    return "This Optimizer will take " + EstimateText(milliseconds, style) + ".";
}

MessageRequest BeginSearchQuestion(double milliseconds, const NumberStyle& style)
{
    return MessageRequest{SearchDurationText(milliseconds, style) + "\r\n\r\nContinue?", kBeginOptimizerTitle,
                          MessageIcon::None, MessageButtons::OKCancel, 1};
}

} // namespace zorv
