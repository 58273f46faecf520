// What one data file can hold, in bytes as written (Windows-1252, where each
// character is one byte): a line of at most kMaxDataFileLineBytes and a whole
// file of at most kMaxDataFileBytes. The reader refuses anything beyond
// either as damaged, so nothing beyond them is ever written: a text that
// would not fit is refused where it enters (FitsDataFileLineLength and
// TextTooLongText) and, last, by the writer (line_writer.h), whose save then
// fails with TextTooLongToSaveText or kDataFileTooLargeText and leaves the
// file on disk as it was.
#pragma once

#include "core/dialogs.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

inline constexpr std::uintmax_t kMaxDataFileBytes = 64u << 20;
inline constexpr std::size_t kMaxDataFileLineBytes = 64u << 10;

// The number of bytes text takes in a data file line: one for each
// character, as Windows-1252 writes it.
std::size_t DataFileLineBytes(std::string_view text);

// True when text is short enough for one line of a data file.
bool FitsDataFileLineLength(std::string_view text);

// "<field> is too long: at most 65,536 characters.": the refusal of a text
// typed, pasted or imported into field.
std::string TextTooLongText(std::string_view field);

// The refusal of a text entered into field of the screen or window titled
// title: TextTooLongText under that title with the information icon, or none
// when one line of a data file holds the text.
std::optional<MessageRequest> TextTooLongRefusal(std::string_view text, std::string_view field,
                                                 std::string_view title);

// "The file was not saved: <item> holds a text longer than 65,536
// characters.", where item is what holds the text: a feed's, a mix's or a
// group's name, or "the simulation" for its own lines. A name too long to
// read in a message is shown by its start.
std::string TextTooLongToSaveText(std::string_view item);

// The item name of a simulation's own lines (its comments).
inline constexpr const char* kSimulationItemName = "the simulation";

inline constexpr const char* kDataFileTooLargeText =
    "The file was not saved: it would be larger than 64 MB, the most a data file can hold.";

} // namespace zorv
