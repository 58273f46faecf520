// The lines of a text as it is typed, shown and printed: CR LF ends a line,
// and so does a lone CR or LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// The lines of a text without their line ends; a leading or trailing break
// gives an empty line. An empty text is one empty line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace zorv
