// The feed-components grid of the Feeds screen as plain data: its 89 rows
// of label and value, what each row shows of a feed in either unit system,
// and how a value typed into a row is stored back. The cost and the three
// vitamins are kept in metric units and shown in English units when the
// simulation is not metric; everything else is shown as stored.
#pragma once

#include "core/feed.h"
#include "core/regional_settings.h"

#include <optional>
#include <string>

namespace zorv {

inline constexpr int kFeedComponentRows = 89;
inline constexpr int kFeedNameRow = 0;
inline constexpr int kCategoryRow = 1;
inline constexpr int kIntRefNumRow = 2;
inline constexpr int kCostRow = 3;
inline constexpr int kPastureRow = 6;
inline constexpr int kHomeGrownRow = 7;

// What a row holds: the name (changed only by a rename), the category (one
// of a list), a free text, "True" or "False", or a number (the cost and the
// vitamins A, D and E converted in English units).
enum class ComponentKind { Name, Category, Text, Flag, Number, Cost, Vitamin };

ComponentKind FeedComponentKind(int row);
bool IsNumberRow(int row);

// The row's label in the unit system.
std::string FeedComponentLabel(int row, bool metric);

// The row's value text for the feed: numbers with two decimals (a decimal
// comma under the option), an empty reference number as "None".
std::string FeedComponentText(const FeedClass& feed, int row, bool metric, const NumberStyle& style);

// Stores the text of a row into the feed, under the unit system it was shown
// in. The name row is never stored; a number row whose text is no number
// (or beyond the range of a Single) leaves its field as it was.
void StoreFeedComponent(FeedClass& feed, int row, const std::string& text, bool metric,
                        const NumberStyle& style);

// A number row's text read as the number it shows (no value for any other
// text), with the decimal comma of the option.
std::optional<double> ReadComponentNumber(const std::string& text, const NumberStyle& style);

} // namespace zorv
