/*
 * Works out the Mix Feeds screen's geometry and font sizes without any widget, so the rules can be
 * run against any text measure. PlaceMixFrames is plain arithmetic on the room and a margin. The
 * three Fit functions each start from the caller's current font size and step it down until the
 * text fits, with 8 points as the floor. Because each starts from the current size, a fit never
 * grows a font; only the caller can reset it.
 */
#include "screens/feeds/mix_feeds_layout_view.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace zorv {
namespace {

// Every column leaves room for six blanks before its widest text.
const std::string kColumnMargin(6, ' ');
// The floor every fit falls to once shrinking goes below kSmallestShrinkingFont; it is never
// stepped past.
constexpr double kSmallestFont = 8;
constexpr double kSmallestShrinkingFont = 9;

constexpr double kLeftColumnShare = 0.4;
constexpr double kCommandsShare = 0.426;
constexpr double kQuantitiesShare = 0.661;
constexpr double kAveragesShare = 0.242;

// Rounds to the nearest pixel, e.g. Share(0.4, 970) = int(388.5) = 388; callers clamp room at 0
// first.
int Share(double share, int room)
{
    return static_cast<int>(share * room + 0.5);
}

} // namespace

MixFramePlaces PlaceMixFrames(int width, int height, int margin)
{
    MixFramePlaces places;
    // Three margins across: left edge, between the columns, right edge. With width 1000 and margin
    // 10: columns 970, left 388, right 582, starting at x = 408.
    const int columns = std::max(width - 3 * margin, 0);
    const int leftWidth = Share(kLeftColumnShare, columns);
    const int rightWidth = columns - leftWidth;
    const int right = 2 * margin + leftWidth;

    const int leftRoom = std::max(height - 3 * margin, 0);
    const int commands = Share(kCommandsShare, leftRoom);
    places.commands = {margin, margin, leftWidth, commands};
    places.feeds = {margin, 2 * margin + commands, leftWidth, leftRoom - commands};

    // Four margins down the right column, since it stacks three frames.
    const int rightRoom = std::max(height - 4 * margin, 0);
    const int quantities = Share(kQuantitiesShare, rightRoom);
    const int averages = Share(kAveragesShare, rightRoom);
    places.quantities = {right, margin, rightWidth, quantities};
    places.averages = {right, 2 * margin + quantities, rightWidth, averages};
    // Return takes what the two rounded shares leave, so the column always sums to rightRoom, e.g.
    // 1000 gives 661, 242 and 97.
    places.returnFrame = {right, 3 * margin + quantities + averages, rightWidth,
                          rightRoom - quantities - averages};
    return places;
}

int MixQtyColumnFit::total() const
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

MixQtyColumnFit FitMixQtyColumns(const std::vector<std::string>& names, int room, double fontSize,
                                 const TextWidthAt& width)
{
    // The heading's own width is the least the name column asks for; on equal widths the earlier
    // name stays.
    std::string widest = "Feed Name";
    for (const std::string& name : names)
        if (width(name, fontSize) > width(widest, fontSize))
            widest = name;

    // The name column takes what the number columns leave, when that is
    // enough for the widest name.
    auto fitAt = [&](double size) -> std::optional<MixQtyColumnFit> {
        const int amount = width(kColumnMargin + "999.999", size);
        const int share = width(kColumnMargin + "999.999%", size);
        // One amount column and three percentage columns, each with the six-blank margin.
        const int numbers = amount + 3 * share;
        if (width(kColumnMargin + widest, size) + numbers > room)
            return std::nullopt;
        MixQtyColumnFit fit;
        fit.fontSize = size;
        fit.widths = {room - numbers, amount, share, share, share};
        return fit;
    };
    // The `size == fontSize` test lets a start below 9 points still get one try at its own size;
    // from 12 it tries 12, 11.5, … 9.
    for (double size = fontSize; size >= kSmallestShrinkingFont || size == fontSize; size -= 0.5)
        if (const auto fit = fitAt(size))
            return *fit;
    // At 8 points the same rule first, so that a grid shown again at the
    // size it shrank to looks as it did.
    if (const auto fit = fitAt(kSmallestFont))
        return *fit;
    // Last resort: columns sized to four-decimal samples, the name column capped at half the room,
    // so the total may exceed room and the grid must scroll.
    MixQtyColumnFit fit;
    fit.fontSize = kSmallestFont;
    fit.smallest = true;
    const int share = width(kColumnMargin + "999.9999%", kSmallestFont);
    fit.widths = {std::min(width(kColumnMargin + widest, kSmallestFont), room / 2),
                  width(kColumnMargin + "999.9999", kSmallestFont), share, share,
                  width(kColumnMargin + "999.999%", kSmallestFont)};
    return fit;
}

// Returns an empty string for an empty list.
std::string LongestText(const std::vector<std::string>& texts)
{
    std::string longest;
    for (const std::string& text : texts)
        if (text.size() > longest.size())
            longest = text;
    return longest;
}

// A text that already fits keeps fontSize even below 9; from 10 an unfittable text tries 9.5 and
// 9, then 8.5 drops to 8 unmeasured.
double FitListFontSize(const std::string& longest, int room, double fontSize, const TextWidthAt& width)
{
    double size = fontSize;
    while (width(longest, size) > room) {
        size -= 0.5;
        if (size < kSmallestShrinkingFont)
            return kSmallestFont;
    }
    return size;
}

// Steps whole points: 10, 9, then 8 is returned without calling widthsAt at 8, so the caller must
// apply 8 itself.
double FitAveragesFontSize(int room, double fontSize, const std::function<int(double points)>& widthsAt)
{
    double size = fontSize;
    while (widthsAt(size) > room) {
        size -= 1;
        if (size < kSmallestShrinkingFont)
            return kSmallestFont;
    }
    return size;
}

} // namespace zorv
