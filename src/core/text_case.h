// Letter-case rules for names: feeds, groups and mixes are keyed without
// regard to letter case, the way the user sees them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorv {

// True when a and b (UTF-8) name the same thing, ignoring letter case of the
// letters Windows-1252 can hold (ASCII, Latin-1 and the few extra ones).
bool EqualsNoCase(std::string_view a, std::string_view b);

// True when text ends with ending, ignoring letter case as EqualsNoCase
// does: a file name's ending (".mdb", ".zsim").
bool EndsWithNoCase(std::string_view text, std::string_view ending);

// A hash of text that two texts EqualsNoCase calls equal share.
std::size_t NoCaseHash(std::string_view text);

// The lower-case form used for comparing; text stays UTF-8.
std::string FoldCase(std::string_view text);

} // namespace zorv
