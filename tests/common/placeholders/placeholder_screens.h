// Stand-ins for the program's screens and windows, for the tests of the main
// window and its services: light panels that show which screen is current
// and answer the shell's protocol, so a test need not build the real ones.
#pragma once

#include "shell/screen_factories.h"

namespace zorv {

ScreenFactories PlaceholderScreens();

inline constexpr const char* kBrowserStandInText =
    "Feeds are imported from the feed libraries here in a later version of ZORV.";
inline constexpr const char* kBrowserStandInTitle = "Add Feeds";

} // namespace zorv
