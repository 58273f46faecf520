// How the Mix Feeds screen is laid out: where its five frames stand, and
// the column widths of its quantities grid. The name column takes what the
// four number columns leave of the room; when the widest name does not fit,
// the font shrinks half a point at a time down to 9 points, and below that
// the grid takes 8 points with columns sized to their samples and scrolls
// sideways. Widths come from a text measure, so the rules are tested
// without a screen.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zorv {

// The five frames of the screen in a room `width` x `height` pixels, a
// `margin` around and between them: on the left the mix commands over the
// mix's feeds, on the right the quantities over the averages over Return.
// The frames keep the shares of the room they were designed with: the left
// column 0.4 of the width, the commands 0.426 of their column's height; the
// quantities, averages and Return 0.661, 0.242 and the rest of theirs.
struct MixFrameRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
struct MixFramePlaces {
    MixFrameRect commands;
    MixFrameRect feeds;
    MixFrameRect quantities;
    MixFrameRect averages;
    MixFrameRect returnFrame;
};
MixFramePlaces PlaceMixFrames(int width, int height, int margin);

// The width of a text at a font size in points (pixels or twips, as long
// as `room` is in the same unit).
using TextWidthAt = std::function<int(const std::string& text, double points)>;

struct MixQtyColumnFit {
    double fontSize = 0;
    std::array<int, 5> widths{};
    // The 8-point fallback: the columns may be wider than the room.
    bool smallest = false;
    // The five columns' width (their sum), to tell whether the grid must
    // scroll sideways.
    int total() const;
};

// names: the feed names as the grid shows them; room: the width available
// to the grid; fontSize: the size the grid has now (a fit never grows it).
MixQtyColumnFit FitMixQtyColumns(const std::vector<std::string>& names, int room, double fontSize,
                                 const TextWidthAt& width);

// The longest text by character count, the first of equal lengths (the
// list's font fits the longest feed name).
std::string LongestText(const std::vector<std::string>& texts);

// The font size at which the longest text fits `room`: from fontSize down in
// half points; once below 9 points, 8 points and no smaller.
double FitListFontSize(const std::string& longest, int room, double fontSize, const TextWidthAt& width);

// The font size of the averages grid: the columns' fitted widths at a size
// (widthsAt) must total at most `room`; the size goes down a point at a time
// and, once below 9, to 8 points for the last try.
double FitAveragesFontSize(int room, double fontSize, const std::function<int(double points)>& widthsAt);

} // namespace zorv
