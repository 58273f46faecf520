#include "screens/groups/ration_fit_view.h"

#include <algorithm>

namespace zorv {
namespace {

constexpr const char* kShareHeading = "% Total";
// The quantity column holds its unit and quantities up to thousands.
constexpr const char* kWidestQuantity = "0000.000";
// The narrowest a column gets: room for a few characters.
constexpr const char* kNarrowestText = "0.000";

std::array<int, 3> Measure(const RationFitInput& input, const TextWidth& measure, double size, int shareBlanks)
{
    const int quantity = std::max(measure(input.unitText + "   ", size), measure(kWidestQuantity, size));
    return {measure(input.longestName + "   ", size), quantity,
            measure(kShareHeading + std::string(static_cast<std::size_t>(shareBlanks), ' '), size)};
}

int Sum(const std::array<int, 3>& widths)
{
    return widths[0] + widths[1] + widths[2];
}

} // namespace

RationFit FitRationGrid(const RationFitInput& input, const TextWidth& measure)
{
    RationFit fit;
    fit.columnWidths = Measure(input, measure, fit.fontSize, 5);
    while (Sum(fit.columnWidths) > input.width && fit.fontSize - 1 >= kRationGridFontFloor) {
        fit.fontSize -= 1;
        fit.columnWidths = Measure(input, measure, fit.fontSize, 3);
    }
    auto& w = fit.columnWidths;
    const int narrowest = std::max(1, measure(kNarrowestText, fit.fontSize));
    if (Sum(w) <= input.width) {
        w[0] += input.width - Sum(w); // the names take the room left
        return fit;
    }
    // Still too wide: the names are cut first, then the quantities; none goes
    // below the narrowest width.
    w[0] = std::max(narrowest, std::min(w[0], input.width - w[1] - w[2]));
    w[1] = std::max(narrowest, std::min(w[1], input.width - w[0] - w[2]));
    w[2] = std::max(narrowest, std::min(w[2], input.width - w[0] - w[1]));
    return fit;
}

int LeastRationGridHeight(int frameWidth, const std::vector<int>& rowHeights)
{
    constexpr int kRoom = 4;
    constexpr int kShortestRows = 4;
    int allRows = 2 * frameWidth + kRoom;
    for (const int row : rowHeights)
        allRows += row;
    const int header = rowHeights.empty() ? 0 : rowHeights.front();
    return std::min(allRows, kShortestRows * header);
}

} // namespace zorv
