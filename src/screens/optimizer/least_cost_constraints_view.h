// The constraints grid of the least-cost tab as plain texts: the factor
// texts and "Use?" boxes its set-up writes from a group, the "Use?" switch
// with the factors a switched-off row keeps, the factor edit rules, the store
// of the texts into the group, and the "Required" and "Current" columns.
// Row r of the grid (1 to 11) is element r - 1 of each array.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"
#include "core/number_format.h"
#include "core/regional_settings.h"
#include "core/unit_factors.h"
#include "screens/optimizer/least_cost_constraint_rows_view.h"

#include <array>
#include <optional>
#include <string>

namespace zorv {

inline constexpr const char* kSwitchedOffLower = "0%";
inline constexpr const char* kSwitchedOffUpper = "9999%";
inline constexpr float kSwitchedOffUpperFactor = 99.99f;

// Column headers and columns of the constraints grid.
inline constexpr int kUseColumn = 0;
inline constexpr int kVariableColumn = 1;
inline constexpr int kRequiredColumn = 2;
inline constexpr int kLowerColumn = 3;
inline constexpr int kUpperColumn = 4;
inline constexpr int kCurrentColumn = 5;
inline constexpr std::array<const char*, 6> kConstraintHeaders = {"Use?", "Variable", "Required",
                                                                  "Lower Factor", "Upper Factor", "Current"};

struct ConstraintRowTexts {
    bool use = true;
    std::string lower; // "100%"
    std::string upper; // "110%"
};
using ConstraintTexts = std::array<ConstraintRowTexts, kConstraintRowCount>;

// The factors a row showed when it was last switched off (fractions).
struct KeptFactors {
    float lower = 0;
    float upper = 0;
};
using KeptFactorPairs = std::array<KeptFactors, kConstraintRowCount>;

ConstraintRowTexts& RowTexts(ConstraintTexts& texts, int gridRow);
const ConstraintRowTexts& RowTexts(const ConstraintTexts& texts, int gridRow);

// "110%" for 1.1.
std::string FactorText(float fraction, const NumberStyle& style);

struct ConstraintSetUp {
    ConstraintTexts texts;
    // The NDF row's factors as the group gave them, when the set-up switched
    // that row off because the pef row is on: they become the row's kept pair.
    std::optional<KeptFactors> heldNDF;
};

// The texts of a set-up from the group's factors: a lower factor of 0 with an
// upper of 0 reads "100%", an upper factor not above 0 the row's default; a
// row reading "0%" and "9999%" is switched off; of pef and NDF only pef stays
// on.
ConstraintSetUp ConstraintTextsAtSetUp(const AnimalGroupClass& group, const NumberStyle& style);

// What the "Use?" switch remembers: the kept pairs, which belong to the
// screen rather than to a group, and whether the NDF row is still as a
// set-up switched it off beside pef, holding the group's NDF factors.
struct UseSwitchMemory {
    KeptFactorPairs kept{};
    bool ndfHeld = false;
};

// After a set-up: the NDF factors it switched off become that row's kept pair.
void RememberSetUp(const ConstraintSetUp& setUp, UseSwitchMemory& memory);

// The "Use?" box of `gridRow` has just been set (or cleared) by the user.
// A cleared row keeps the factors it showed and reads "0%" / "9999%"; a set
// row shows its kept pair again; setting pef switches NDF off and the other
// way round, keeping the factors of the row switched off. While the NDF row
// holds the group's factors from the set-up, setting pef leaves them kept.
void SwitchConstraintRow(ConstraintTexts& texts, UseSwitchMemory& memory, int gridRow, const NumberStyle& style);

// Whether the factor cell (row, column) may be edited: only the two factor
// columns of a row whose box is set.
bool FactorCellEditable(const ConstraintTexts& texts, int gridRow, int column);

// A typed factor: refused without a word when it is no number or outside 0
// to 10000; refused with a message when it would put the lower factor above
// the upper one.
struct EditCheck {
    bool accepted = true;
    std::optional<MessageRequest> message;
};
EditCheck CheckFactorEdit(const ConstraintTexts& texts, int gridRow, int column, const std::string& typed,
                          const NumberStyle& style);

// What a factor cell reads once the typed text is in: "105%" for "105.4".
std::string FactorCellAfterEdit(const std::string& cellText, const NumberStyle& style);

// The factors the texts show, in the engine's order.
LeastCostFactors FactorsOfTexts(const ConstraintTexts& texts, const NumberStyle& style);

// Stores the texts' factors into the group. With keepGroupNDF the NDF row,
// switched off by the set-up and untouched since, leaves the group's NDF
// factors as they were.
void StoreFactors(const ConstraintTexts& texts, AnimalGroupClass& group, bool keepGroupNDF,
                  const NumberStyle& style);

// The "Required" and "Current" columns from the group's results; "N/A" in
// every cell when the model did not run (the group has no ration).
struct BalanceTexts {
    std::string required;
    std::string current;
};
using ConstraintBalances = std::array<BalanceTexts, kConstraintRowCount>;
ConstraintBalances ConstraintBalanceTexts(const AnimalGroupClass& group, bool modelRan, bool metric,
                                          const NumberStyle& style);

inline constexpr const char* kInvalidLowerFactorTitle = "Invalid Lower Factor";
inline constexpr const char* kInvalidLowerFactorText =
    "You cannot set a Lower Factor to a value greater than the Upper Factor\r\n\r\n"
    "Set the Upper Factor to a higher value and try again.";
inline constexpr const char* kInvalidUpperFactorTitle = "Invalid Upper Factor";
inline constexpr const char* kInvalidUpperFactorText =
    "You cannot set an Upper Factor to a value smaller than the Lower Factor\r\n\r\n"
    "Set the Lower Factor to a lesser value and try again.";

} // namespace zorv
