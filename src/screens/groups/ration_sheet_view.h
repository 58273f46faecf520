// The ration grid of the Groups screen without its widget: the texts of every
// cell of a group's ration (one row per single feed, one per mix, a blank row
// and the Totals row; name, quantity and share of Total Intake), the edit
// protocol of the quantity and share cells, and the store of what the user
// typed into the group's ration. The screen copies the texts into its grid
// and hands the grid's edit events to it.
//
// Showing a ration never writes it: a fill only reads QtyFed. A row is stored
// once the user has changed it (retrieveRation), in the units and on the
// basis in which it was typed; rows the user did not touch keep their stored
// quantities to the last digit.
#pragma once

#include "core/animal_group.h"
#include "core/entry_messages.h"
#include "core/number_format.h"
#include "core/regional_settings.h"
#include "core/simulation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

inline constexpr int kRationNameColumn = 0;
inline constexpr int kRationQuantityColumn = 1;
inline constexpr int kRationShareColumn = 2;
inline constexpr int kRationColumns = 3;

inline constexpr const char* kRationEditErrorTitle = kEntryErrorTitle;
// "This value cannot be greater than 100."
std::string AboveLimitText(float limit);
inline constexpr const char* kNoDryMatterText =
    "A feed of this row has no dry matter: its quantity can be entered on the dry-matter basis only.";

// The largest quantity a cell takes, per head and day in the unit shown, and
// the largest share (percent of Total Intake) in either unit system.
inline constexpr float kMetricQuantityLimit = 100;
inline constexpr float kEnglishQuantityLimit = 220;
inline constexpr float kShareLimit = 100;

enum class RationRowKind { Heading, Feed, Mix, Blank, Totals };

// The units, basis and number style the sheet is shown in.
struct RationDisplay {
    bool metric = true;
    bool dryMatterBasis = true;
    NumberStyle style;
};
RationDisplay RationDisplayOf(const Simulation& sim);

// "kg/d" or "lb/d"; "Ration List (Dry Matter Basis)" or "... (As-Fed Basis)".
const char* RationUnitText(bool metric);
const char* RationBasisCaption(bool dryMatterBasis);

// The group's stored ration in kg dry matter per head per day: its QtyFed
// summed over every feed of the feeds collection, mix feeds included, in
// single precision (a feed without an entry adds nothing).
float StoredRationTotal(const Simulation& sim, const AnimalGroupClass& group);

// Whether a refused edit was told to the user, and how.
struct RationEditRefusal {
    std::string text; // empty: refused without a word
};

class RationSheet {
  public:
    // The grid of the group's ration as stored, shown under `display`:
    // quantities with three decimals, shares of their sum with two.
    static RationSheet Fill(const Simulation& sim, const AnimalGroupClass& group, const RationDisplay& display);

    int rows() const { return static_cast<int>(cells_.size()); }
    int feedRows() const { return feeds_; }
    int mixRows() const { return mixes_; }
    RationRowKind kind(int row) const;
    bool isFeedOrMixRow(int row) const { return row >= 1 && row <= feeds_ + mixes_; }
    // A quantity or share cell of a feed or mix row: the cells that take
    // entries.
    bool isEntryCell(int row, int col) const
    {
        return isFeedOrMixRow(row) && col >= kRationQuantityColumn && col < kRationColumns;
    }
    const std::string& text(int row, int col) const;
    // The cell's text as the grid now holds it (an accepted edit).
    void setText(int row, int col, std::string text);

    // Total Intake as the fill computed it (the sum of the quantities shown)
    // and its box text ("12.345 kg/d").
    float totalIntake() const { return totalIntake_; }
    std::string totalIntakeText() const;
    const RationDisplay& display() const { return display_; }
    // The longest name of a single feed or a mix, counted in characters (the
    // first of equal lengths); empty without feeds and mixes.
    std::string longestName() const;

    // --- The edit protocol; totalIntake is the Total Intake box's value. ---
    // Whether the cell may open its editor; a share cell then holds its bare
    // number. A refusal may carry a message.
    std::optional<RationEditRefusal> beforeEdit(int row, int col, float totalIntake);
    // The message that refuses the typed text, or none (a name cell takes no
    // entry: nothing of it is refused).
    std::optional<std::string> validateEdit(int col, std::string_view typed) const;
    // The cell holds the accepted text: the row's other cell and the Totals
    // follow, and the row is marked for storing.
    void afterEdit(int row, int col, float totalIntake);
    // The cell being left shows its standard form again.
    void leaveCell(int row, int col);
    // The Totals row from the quantity and share cells.
    void getTotals(float totalIntake);
    // The sum of the quantities shown, in single precision (a row without a
    // quantity adds nothing).
    float quantitySum() const;
    // Each row's share of `total` in `pattern` followed by `suffix`; a row
    // without a quantity, or every row without a total, shows "N/A".
    void showShares(float total, const char* pattern, const char* suffix);

    // Stores every row changed since the last store into the group's QtyFed
    // (a mix row split over its feeds by their shares; as-fed quantities
    // turned into dry matter), gives every feed of the collection an entry,
    // and sets TotalDMFed to the stored ration's total.
    void retrieveRation(const Simulation& sim, AnimalGroupClass& group);
    bool hasChangedRows() const;

    // The number a cell shows: a quantity as its text reads, a share as the
    // number before its " %"; none for "N/A" and an empty cell.
    std::optional<double> number(int row, int col) const;

  private:
    float quantityLimit() const;

    std::vector<std::array<std::string, kRationColumns>> cells_;
    std::vector<bool> changed_;
    int feeds_ = 0;
    int mixes_ = 0;
    float totalIntake_ = 0;
    RationDisplay display_;
};

} // namespace zorv
