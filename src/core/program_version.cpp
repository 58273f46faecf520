/*
 * Joins the major, minor and revision numbers into dotted version text, such as "1.0.18".
 */
#include "core/program_version.h"

#include "core/program_info.h"

namespace zorv {

std::string ProgramVersionText()
{
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

} // namespace zorv
