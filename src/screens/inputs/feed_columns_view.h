// The 89 columns of the Edit Inputs window's feed grid, declared once:
// header, feed field and kind of cell. The kind says how the cell is shown
// and stored back; the header gives the range of a number typed into it
// (core/feed_component_ranges.h).
#pragma once

#include "core/feed.h"
#include "screens/inputs/grid_convention_view.h"
#include "screens/inputs/group_columns_view.h"
#include "screens/inputs/record_value_view.h"

#include <array>
#include <optional>
#include <string>

namespace zorv::inputs {

enum class FeedCell {
    Key,       // the feed's name: the row's key, never edited
    Text,      // stored as typed or chosen
    Reference, // a text; an empty one shows "None"
    Flag,      // "True" or "False"
    Cost,      // $ per metric ton, shown per metric or English ton
    Number,    // shown with two decimals
};

struct FeedColumn {
    const char* header; // the cost column's header in metric units
    FeedCell kind;
    std::string FeedClass::*text = nullptr;
    bool FeedClass::*flag = nullptr;
    float FeedClass::*number = nullptr;
};

inline constexpr int kFeedColumnCount = 89;
inline constexpr int kMaxFeedRows = 75;

enum FeedCol : int { kFeedName = 0, kCategory = 1, kIntRefNum = 2, kCost = 3, kConcentrate = 4, kForage = 5 };

const std::array<FeedColumn, kFeedColumnCount>& FeedColumns();

std::string FeedHeader(int col, bool metric);
// The drop-down list of a column, items joined by "|".
std::string FeedListFor(int col);
// The range of a number typed into a column; none for the name and the four
// text columns.
std::optional<Bounds> FeedColumnRange(int col);

std::string FeedCellText(int col, const FeedClass& feed, const GridConvention& shown);
// The value the cell of column col shows, as the feed keeps it.
RecordValue FeedCellStored(int col, const FeedClass& feed);
// Whether the feed's value of column col has changed from `then`, the value
// an edit was made on, to `now`: texts as they are, numbers as the column
// shows them in the units in force (ShownNumbersDiffer).
bool FeedCellChanged(int col, const RecordValue& then, const RecordValue& now, const GridConvention& shown);
// Stores a cell's text into the feed as its column reads it back; false
// (the field unchanged) when the text does not convert.
bool StoreFeedCell(int col, const std::string& text, FeedClass& feed, const GridConvention& shown);
// A cost as shown and back: $ per metric ton from the unit in force.
std::string CostText(float dollarsPerMetricTon, const GridConvention& shown);
float CostFromShown(double shownNumber, bool metric);

} // namespace zorv::inputs
