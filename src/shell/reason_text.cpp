/*
 * Ends a message's first sentence with a reason, adding a full stop only where it lacks one.
 */
#include "shell/reason_text.h"

namespace zorv {

std::string BecauseOf(const std::string& reason)
{
    if (reason.empty())
        return ".";
    const bool ended = reason.back() == '.' || reason.back() == '!' || reason.back() == '?';
    return ": " + reason + (ended ? "" : ".");
}

} // namespace zorv
