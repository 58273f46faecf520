// Blanks around a text, as the number readers ignore them.
#pragma once

#include <string_view>

namespace zorv {

// The text without the leading and trailing characters of `blanks`.
inline std::string_view TrimBlanks(std::string_view text, std::string_view blanks = " ")
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace zorv
