// The numeric boxes of the Groups screen's four tabs, declared once: each
// box's name, tab, the group field it shows, the name its own messages give
// it, its number format, whether it takes whole numbers only, its units and
// range in each unit system and the quantity that converts it. The screen
// builds its boxes from this table and sets their units from it whenever it
// shows a group; each tab shows and stores its boxes itself.
#pragma once

#include "core/input_units.h"
#include "screens/groups/group_tabs_view.h"

#include <limits>
#include <span>
#include <string_view>

namespace zorv {

// A box's range; without one of its own a box takes 0 and no maximum.
inline constexpr float kNoMaximum = std::numeric_limits<float>::max();
struct InputRange {
    float min = 0;
    float max = kNoMaximum;
};

struct InputUnits {
    const char* units; // "" for none
    InputRange range;
};

struct InputBox {
    const char* name;        // "txtBodyWeight"
    GroupTab tab;
    const char* field;       // the group field shown ("SBW or FBW")
    const char* textBoxName; // "Body Weight"
    const char* decFormat;   // "" keeps the number as typed
    bool natural;            // whole numbers of 0 or more only
    InputQuantity quantity;
    // Units and range follow the unit system (set on every fill); otherwise
    // `metric` holds them for both systems.
    bool followsUnitSystem;
    InputUnits metric;
    InputUnits english;
    // Emptied whenever the screen shows a group, before its tab fills it; the
    // condition score and the beef cows' milk keep their text.
    bool cleared;
};

// Every numeric box, by tab in the screen's order.
std::span<const InputBox> InputBoxes();
// The box named `name`; a name outside the table is a ProgramError.
const InputBox& FindInputBox(std::string_view name);
// The units and range of a box in the unit system in force.
const InputUnits& UnitsIn(const InputBox& box, bool metric);

} // namespace zorv
