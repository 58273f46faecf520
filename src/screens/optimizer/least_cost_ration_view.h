// The ration grid of the least-cost tab as plain texts: one row per feed of
// the feeds collection with its name, the amount fed and the least and
// greatest amount the optimizer may give, all per head per day in the display
// unit (kg or lb) on the display basis (dry matter or as fed); the edit rules
// of the limits; their conversion into kg of dry matter for the engine; and
// the "Total" row of a successful run.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"
#include "core/feed.h"
#include "core/simulation.h"
#include "screens/optimizer/least_cost_constraints_view.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

inline constexpr int kFeedNameColumn = 0;
inline constexpr int kValueColumn = 1;
inline constexpr int kMinColumn = 2;
inline constexpr int kMaxColumn = 3;
inline constexpr const char* kTotalRowName = "Total";
inline constexpr const char* kMixFeedMark = "(M)";

inline constexpr const char* kMixFeedQuantitySetTitle = "Mix Feed Quantity Set";
inline constexpr const char* kMixFeedQuantitySetText = "Mix Feeds cannot be considered by the optimizer.";

// A mix feed: its name holds "(M)".
bool IsMixFeedName(std::string_view name);

// The caption of the ration grid's page: "Ration Values  -  Dry Matter Basis"
// on the dry-matter basis, "Ration Values  -  As-Fed Basis" on the as-fed
// basis.
const char* RationPageCaption(bool dryMatterBasis);

// "kg/d" in metric units, "lb/d" in English units.
const char* AmountUnitText(bool metric);
// "Feed Name", "Value (kg/d)", "Min (kg/d)", "Max (kg/d)".
std::array<std::string, 4> RationHeaders(bool metric);

// The amount of `feed` (kg DM/d) as the grid shows it, with two decimals. On
// the as-fed basis a feed without dry matter has no amount to show: "N/A".
std::string AmountText(float kgDM, const FeedClass& feed, const Simulation& sim);

struct FeedRowTexts {
    std::string name;
    std::string value;
    std::string min;
    std::string max;
};

// The feed list the screen last saw differs from the feeds collection (in
// number, names or order; names compared exactly).
bool FeedListChanged(const std::vector<std::string>& feedNameList, const FeedCollection& feeds);
std::vector<std::string> FeedNameList(const FeedCollection& feeds);

// The rows of a set-up: the feeds' names and amounts, and the limits the grid
// held for each plain feed (found by its name), or the defaults for a feed
// without them or when the feed list changed: 0.00 and 50.00 kg/d (100.00
// lb/d). A mix feed always gets its own amount twice, which holds it at what
// the group eats of it now.
std::vector<FeedRowTexts> RationRowsAtSetUp(const Simulation& sim, const AnimalGroupClass& group,
                                            const std::vector<FeedRowTexts>& shown, bool feedListChanged);

// A limit text of `feed` in kg DM per head per day; a text without a number
// counts 0.
float LimitInKgDM(const std::string& text, const FeedClass& feed, const Simulation& sim);

// The limits of every row, in kg DM, feed i at index i - 1.
struct FeedLimits {
    std::vector<float> min;
    std::vector<float> max;
};
FeedLimits LimitsInKgDM(const std::vector<FeedRowTexts>& rows, const Simulation& sim);

// Whether a cell of the ration grid may be edited: the Min and Max of a plain
// feed's row. A mix feed's row answers with its message.
EditCheck CheckLimitEditStart(const std::vector<FeedRowTexts>& rows, int gridRow, int column);
// A typed limit: a number from 0 to 100 that keeps the minimum at most the
// maximum; refused without a word otherwise.
bool LimitEditAccepted(const FeedRowTexts& row, int column, const std::string& typed, const NumberStyle& style);
// The limit cell once the typed text is in: "7.50" for "7.5".
std::string LimitCellAfterEdit(const std::string& cellText, const NumberStyle& style);

// The "Total" row's amount: the ration's total on the dry-matter basis; on
// the as-fed basis the sum of the amounts shown above it.
std::string TotalText(const Simulation& sim, const AnimalGroupClass& group, const std::vector<FeedRowTexts>& rows);

} // namespace zorv
