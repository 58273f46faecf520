// What the Description, Production and Mgt/Environment tabs show, without
// widgets: the texts of their numeric boxes, their lists and their flags, as
// plain records that the tabs copy into their controls. Each tab's fill and
// store are pure functions over these records (description_view.h,
// production_view.h, management_view.h).
//
// A store writes only what the user changed: an entry without a value keeps
// the group's field exactly as it was, so showing a group and leaving it
// never rounds a value to what the screen shows.
#pragma once

#include "core/input_units.h"
#include "core/regional_settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// The unit system and the number style the tabs are shown in.
struct InputDisplay {
    bool metric = true;
    NumberStyle style;
};

// A numeric box as shown.
struct BoxView {
    std::string text;
    bool visible = true;
    bool enabled = true;
};

// A drop-down list as shown: its entries and the text it stands for. A text
// that is none of the entries leaves the list with no entry chosen.
struct ListView {
    std::vector<std::string> items;
    std::string text;
};

// A box's value, in the units shown, when the user changed it; none keeps
// the group's value.
using BoxEntry = std::optional<float>;
// A list's text when it has an entry chosen; none keeps the group's text.
using ListEntry = std::optional<std::string>;

// The units text a box has in a unit system ("kg", "lb", "" for none).
std::string BoxUnits(std::string_view boxName, bool metric);
// A shown value in `pattern`, a blank and the box's units: "600 kg". A
// Single is formatted from its own digits, a Double from its own.
std::string BoxNumberText(float shown, std::string_view pattern, std::string_view boxName,
                          const InputDisplay& display);
std::string BoxNumberText(double shown, std::string_view pattern, std::string_view boxName,
                          const InputDisplay& display);
// A shown value in `pattern` followed by a fixed suffix: "3.90 (%)".
std::string SuffixedNumberText(float shown, std::string_view pattern, std::string_view suffix,
                               const NumberStyle& style);
std::string SuffixedNumberText(double shown, std::string_view pattern, std::string_view suffix,
                               const NumberStyle& style);
// An entry replaces the field as it stands; none keeps the field.
template <class Field> void StoreEntry(Field& field, const std::optional<Field>& entry)
{
    if (entry)
        field = *entry;
}
// A Single field takes an entry, in the units shown, in its stored units.
void StoreShown(float& field, const BoxEntry& entry, InputQuantity quantity, bool metric);
// A whole-number field takes an entry's nearest whole number (a half to the
// even one); a value beyond the field's range leaves the field as it was.
void StoreWhole(std::int16_t& field, const BoxEntry& entry);

// A list's entries from a table of texts.
std::vector<std::string> ListItems(std::span<const char* const> texts);

} // namespace zorv
