// The running program's version as the data files write it: "1.0.18".
#pragma once

#include <string>

namespace zorv {

std::string ProgramVersionText();

} // namespace zorv
