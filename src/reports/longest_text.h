// The sample text of a table's first column: the longest, in characters, of
// a heading and the names the column will hold.
#pragma once

#include "core/utf8.h"

#include <string>
#include <string_view>

namespace zorv {

// Of `first` and the texts textOf(item) of `items` in order, the one with the
// most characters; a later text of the same length does not replace an
// earlier one. Characters are counted, not printed widths.
template <class Items, class TextOf>
std::string LongestText(std::string_view first, const Items& items, TextOf textOf)
{
    std::string longest(first);
    std::size_t longestLength = CountCharacters(first);
    for (const auto& item : items) {
        const auto& held = textOf(item); // a returned temporary lives to the end of the step
        const std::string_view text(held);
        const std::size_t length = CountCharacters(text);
        if (length > longestLength) {
            longest = std::string(text);
            longestLength = length;
        }
    }
    return longest;
}

} // namespace zorv
