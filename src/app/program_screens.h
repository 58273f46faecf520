// The program's own screens and windows behind the main window's hooks: what
// the application starts with, and what tests of the whole program use.
#pragma once

#include "shell/screen_factories.h"

namespace zorv {

ScreenFactories ProgramScreens();

} // namespace zorv
