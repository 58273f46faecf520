/*
 * Splits a text into lines, ending one at each CR, LF or CR LF.
 */
#include "core/text_line_ends.h"

namespace zorv {

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            // The LF of a CR LF pair is skipped so it does not end a second, empty line.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += ch;
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

} // namespace zorv
