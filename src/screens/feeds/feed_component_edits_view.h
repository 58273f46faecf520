// The editing rules of the feed-components grid as plain functions: the
// drop-down list of a row, the range of a number row (chosen by the unit
// text of its label), the check of a typed value with the complement of the
// concentrate and forage shares, the text an accepted number is shown with,
// and the rules a new feed name must meet.
#pragma once

#include "core/dialogs.h"
#include "core/feed.h"
#include "core/feed_component_ranges.h"
#include "core/regional_settings.h"
#include "core/simulation.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// The items the editor of a row offers, joined by "|"; empty for free text.
std::string ComponentEditList(int row);

using PermittedRange = FeedValueRange;
// The range of the row labelled label (0 to 0 for the text rows; see
// core/feed_component_ranges.h).
PermittedRange ComponentRange(std::string_view label);

// What a typed value does: accepted or refused (refusals of numbers say
// nothing; a text that the data files cannot hold is refused with a
// message), and for the concentrate and forage shares the other share's row
// and its new text.
struct ComponentEdit {
    bool accepted = false;
    std::optional<MessageRequest> message;
    int complementRow = -1;
    std::string complementText;
};
// Any row but the name row.
ComponentEdit CheckComponentEdit(int row, bool metric, const std::string& typed, const NumberStyle& style);

// The text an accepted edit leaves in a cell: a number row's number with two
// decimals; any other row's text as typed.
std::string ComponentTextAfterEdit(int row, const std::string& text, const NumberStyle& style);

// The name cell's text while it is edited: a mix feed's name without its
// " (M)".
std::string NameForEditing(const FeedClass& feed, const std::string& cellText);
// Whether the name cell may be edited at all (a Min/Vit feed keeps its name).
bool MayRename(const std::string& cellText);

// What a name typed into the name cell does.
struct NameCheck {
    enum class Outcome { Refused, Unchanged, Renamed } outcome = Outcome::Refused;
    std::optional<MessageRequest> message; // the refusal's
    std::string newName;                   // Renamed: the feed's new name
};
// previousText is the cell's text when the edit began (a mix feed's name
// without " (M)"). Names compare as the feeds collection does, without regard
// to letter case: another feed's name in any letters is taken, the feed's own
// name in other letters is a rename.
NameCheck CheckFeedName(const FeedCollection& feeds, const FeedClass& feed, const std::string& previousText,
                        const std::string& typed, const RegionalSettings& regional);

} // namespace zorv
