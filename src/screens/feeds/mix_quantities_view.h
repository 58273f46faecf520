// The quantities grid of the Mix Feeds screen without its widget. The grid
// presents a mix as one batch: for each feed its amount on the dry-matter
// and on the as-fed basis (kg or lb) and its shares of the batch's dry
// matter and as-fed weight; a Totals row carries the four totals. Every
// number has four decimals.
//
//   row 0      headings             row i + 1  feed i of the mix (i = 1..N)
//   row 1      empty                row N + 2  empty
//                                   row N + 3  "Totals"
//
// The user shapes the mix by typing amounts on either basis; the other
// amount, the shares and the Totals follow. What the grid holds is then
// stored into the mix (quantities()), read back from the cell texts as the
// user sees them.
#pragma once

#include "core/mix.h"
#include "core/mix_edits.h"
#include "core/regional_settings.h"
#include "core/simulation.h"
#include "core/unit_factors.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

inline constexpr int kMixNameColumn = 0;
inline constexpr int kMixDryMatterColumn = 1;
inline constexpr int kMixAsFedColumn = 2;
inline constexpr int kMixDryMatterShareColumn = 3;
inline constexpr int kMixAsFedShareColumn = 4;
inline constexpr int kMixQtyColumns = 5;

// Amounts show in kg, or in lb in English units; the grid works in single
// precision.
inline constexpr float kMixLbPerKg = kLbPerKg;
inline constexpr float kMixKgPerLb = static_cast<float>(kKilogramsPerPound);

inline constexpr const char* kMixTotalsLabel = "Totals";
// An amount above this (in the unit shown) is refused: a batch that large
// would overflow the totals.
inline constexpr float kMixAmountLimit = 10000000.0f;
inline constexpr const char* kMixAmountTooLargeText = "This value cannot be greater than 10000000.";

// The units and number style the grid is shown in.
struct MixQtyDisplay {
    bool metric = true;
    NumberStyle style;
};
MixQtyDisplay MixQtyDisplayOf(const Simulation& sim);

// "Feed Name", "kg (DM)", "kg (AF)", "% (DM)", "% (AF)" (lb in English
// units).
std::array<std::string, kMixQtyColumns> MixQtyHeadings(bool metric);

// A mix feed's name as the grid shows it: without its " (M)".
std::string MixFeedDisplayName(const std::string& feedName);

class MixQuantitiesSheet {
  public:
    // No mix shown: the grid is hidden.
    MixQuantitiesSheet() = default;
    // The mix as stored: amounts from MixPercent and MixTotal, as-fed shares
    // from the feeds' dry matter. A mix without feeds gives a hidden grid.
    static MixQuantitiesSheet Fill(const MixClass& mix, const MixQtyDisplay& display);

    bool shown() const { return feeds_ > 0; }
    int rows() const { return static_cast<int>(cells_.size()); }
    int feedRows() const { return feeds_; }
    int totalsRow() const { return feeds_ + 3; }
    bool isFeedRow(int row) const { return row >= 2 && row <= feeds_ + 1; }
    const std::string& text(int row, int col) const;
    // The cell holds the text the user typed (an accepted edit).
    void setText(int row, int col, std::string text);
    // The full name (with " (M)") of the feed of a feed row.
    const std::string& feedName(int row) const;
    const MixQtyDisplay& display() const { return display_; }

    // --- The edit protocol ---
    // Only the two amounts of a feed row take typing.
    bool mayEdit(int row, int col) const;
    // The message that refuses the typed text (shown in a box titled
    // "Error"), or none.
    std::optional<std::string> validateEdit(std::string_view typed) const;
    // The cell holds the accepted amount: the row's other amount, the
    // Totals and every share follow.
    void afterEdit(int row, int col);
    // The cells that light up while they are current: the amounts and
    // shares of the feed rows and the Totals' two amounts.
    bool isHighlighted(int row, int col) const;

    // After a feed left the mix (the grid filled again from the other
    // feeds' stored amounts): the dry-matter total and shares worked out
    // from the amounts shown; the as-fed columns stay. Answers the batch's
    // dry matter in kg.
    float recomputeDryMatterShares();

    // Both share columns total 100 % (within 0.01). Never true for a
    // hidden grid.
    bool sharesMakeWholeMix() const;
    // What the grid gives the mix: the feed rows' dry-matter amounts in kg,
    // each feed's two shares.
    MixQuantities quantities() const;
    // The grid shows what the mix holds: nothing was typed or worked out
    // since it was filled from the mix or last stored into it. Its rounded
    // texts are then not stored, so looking at a mix changes no digit of it.
    bool matchesMix() const { return cells_ == storedCells_; }
    // What the grid shows has gone into the mix.
    void stored() { storedCells_ = cells_; }

  private:
    float number(int row, int col) const;
    std::string amountText(float value) const;
    std::string shareText(float percent) const;
    float columnSum(int col) const;

    std::vector<std::array<std::string, kMixQtyColumns>> cells_;
    std::vector<std::array<std::string, kMixQtyColumns>> storedCells_; // as the mix holds them
    std::vector<std::string> names_;
    std::vector<float> dryMatter_; // each feed's DM, % as fed
    int feeds_ = 0;
    MixQtyDisplay display_;
};

} // namespace zorv
