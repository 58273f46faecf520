// Total Intake and the intake scalar of the Ration tab, without widgets.
//
// Total Intake (the group's PredIntake, in the unit and on the basis shown)
// is the reference of the share column. A new Total Intake scales the ration
// by new / old, each row keeping its share; an unchanged one changes
// nothing; while there is none (shares "N/A") a Total Intake only gives the
// rows their shares. "Set to 100%" makes it the sum of the ration without
// touching a quantity.
//
// The intake scalar: the group's QtyFed is its base ration times
// IntakeScalar. A new scalar first undoes the one in force, so scalars
// replace each other instead of compounding; "Reset" makes the current
// ration the base. A scalar of 0 % would leave no base to come back to, and
// is refused.
#pragma once

#include "core/animal_group.h"
#include "core/regional_settings.h"
#include "core/simulation.h"
#include "screens/groups/ration_sheet_view.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// --- Total Intake ---------------------------------------------------------

// The Total Intake box's text: "21.500 kg/d".
std::string TotalIntakeText(float totalIntake, const RationDisplay& display);

// Entering Total Intake while the group has none: it becomes the sum of the
// quantities shown and each row's share follows. False when that sum is not
// above 0 (nothing changes).
bool EnterTotalIntake(RationSheet& sheet, AnimalGroupClass& group);

enum class IntakeChange {
    Unchanged,      // the same Total Intake: nothing changed
    NotAvailable,   // 0 or less: every share "N/A", no Total Intake
    SharesComputed, // there were no shares: each row's share of the new one
    Scaled,         // every quantity fed scaled by new / old
};

// Applies a Total Intake (unit and basis shown) to the ration: see the top
// of this file. A scaled ration is stored at once (QtyFed and TotalDMFed)
// and shown in the quantity column; the shares stay. The Totals row follows.
IntakeChange ApplyTotalIntake(RationSheet& sheet, const Simulation& sim, AnimalGroupClass& group,
                              float totalIntake);

// "Set to 100%": Total Intake becomes the sum of the quantities shown and
// the shares follow; no quantity changes.
void SetIntakeToRation(RationSheet& sheet, AnimalGroupClass& group);

// The model's predicted dry-matter intake in the unit shown.
float PredictedIntake(const AnimalGroupClass& group, bool metric);

// The ration scaled so that its dry matter, as the dry-matter basis shows
// it, meets `dryMatterIntake` (unit shown); QtyFed and TotalDMFed stored.
// False when the ration has no dry matter to scale or already meets it.
bool ScaleRationToDryMatter(const Simulation& sim, AnimalGroupClass& group, const RationDisplay& display,
                            float dryMatterIntake);

// --- The intake scalar ------------------------------------------------------

// The 57 entries of the scalar's list: "5%" to "200%" by 5, "225%" to
// "500%" by 25, "600%" to "1000%" by 100.
std::vector<std::string> IntakeScalarList();

// The scalar in force as the box shows it ("120%") and as Esc shows it
// ("120").
std::string ScalarText(float scalar, const NumberStyle& style);
std::string ScalarPlainText(float scalar);

// What a character typed into the scalar's box does. A text holding "%" is
// emptied first; digits, the point and Backspace then pass into the box; Esc
// shows the scalar in force as a plain number; Enter appends "%" and asks
// for the scalar to be applied; any other character is dropped with a beep.
enum class ScalarKeyAction { Insert, Replace, Apply, Beep };
struct ScalarKey {
    std::string text; // the box's text before the character goes in
    ScalarKeyAction action;
};
inline constexpr char kBackspaceKey = 8;
inline constexpr char kEnterKey = 13;
inline constexpr char kEscapeKey = 27;
ScalarKey JudgeScalarKey(std::string_view text, char key, float scalar);

// A scalar text read as a whole percent (a half to the even one; "%" alone
// is 100 %), or the message refusing it.
struct ScalarReading {
    enum class Kind { Empty, Refused, Percent } kind = Kind::Empty;
    std::int16_t percent = 100;
    std::string message;
};
ScalarReading ReadScalarText(std::string_view text);

inline constexpr const char* kIntakeScalarTitle = "Intake Scalar";
inline constexpr const char* kScalarNotANumberText = "The intake scalar must be a percent, such as 120%.";
inline constexpr const char* kScalarZeroText =
    "The intake scalar cannot be 0%: every quantity fed would become 0 and the ration would be lost.";
inline constexpr const char* kScalarOutOfRangeText = "The intake scalar must be between 1% and 32767%.";

// Applies a new scalar of `percent`: the scalar in force is undone, then
// every quantity fed is multiplied by percent / 100.
void ApplyScalar(const Simulation& sim, AnimalGroupClass& group, std::int16_t percent);
// Every quantity fed times newScalar / oldScalar.
void ImplementScalar(const Simulation& sim, AnimalGroupClass& group, float oldScalar, float newScalar);
// "Reset": the current ration becomes the base at 100 %.
void ResetScalar(AnimalGroupClass& group);

} // namespace zorv
