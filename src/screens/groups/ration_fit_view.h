// How the ration grid fits the width it is given: the font size and the
// widths of its name, quantity and share columns. Columns are measured as
// their heading, longest name or widest quantity drawn in bold; when they do not fit, the font
// steps down a point at a time, never below a floor; what still does not fit
// is taken from the name column and then the quantity column, and no column
// is ever narrower than a few characters. Room left over widens the name
// column.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zorv {

inline constexpr double kRationGridFontSize = 8.25; // the grid's own size, points
inline constexpr double kRationGridFontFloor = 6.25;

// The width, in pixels, of a text drawn in bold at a font size in points.
using TextWidth = std::function<int(const std::string& text, double points)>;

struct RationFitInput {
    int width = 0; // the grid's inner width, pixels
    std::string longestName;
    std::string unitText; // "kg/d"
};

struct RationFit {
    double fontSize = kRationGridFontSize;
    std::array<int, 3> columnWidths{};
};

RationFit FitRationGrid(const RationFitInput& input, const TextWidth& measure);

// The grid's least height in pixels: four header rows' worth, or that of
// all its rows inside its frame (and 4 pixels of room) when shorter, so that
// a short page scrolls the grid rather than hide it. Above it, the grid
// takes the height its column of the page has, the area beyond its cells
// grey.
int LeastRationGridHeight(int frameWidth, const std::vector<int>& rowHeights);

} // namespace zorv
