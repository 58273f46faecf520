/*
 * Derives the older VARNO form of a ZORV marker line and tests a line against both forms.
 */
#include "core/section_marks.h"

namespace zorv {

std::string OlderGenerationLine(std::string_view zorvLine)
{
    std::string out(zorvLine);
    // Only the first "ZORV" is replaced; a line without one comes back unchanged.
    const auto at = out.find("ZORV");
    if (at != std::string::npos)
        out.replace(at, 4, "VARNO");
    return out;
}

bool IsEitherGeneration(std::string_view line, std::string_view zorvLine)
{
    return line == zorvLine || line == OlderGenerationLine(zorvLine);
}

} // namespace zorv
