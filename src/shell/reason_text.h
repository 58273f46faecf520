// The reason a message gives for what could not be done.
#pragma once

#include <string>

namespace zorv {

// The end of a message's first sentence: the reason after a colon, and the
// full stop the reason, a system's text, may lack; a full stop alone where
// there is no reason.
std::string BecauseOf(const std::string& reason);

} // namespace zorv
