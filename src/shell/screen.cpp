/*
 * Maps each ScreenKind to its name, and to a title that differs from the name only for Parameters.
 */
#include "shell/screen.h"

namespace zorv {

const char* ScreenName(ScreenKind kind)
{
    switch (kind) {
    case ScreenKind::Parameters:
        return "Parameters";
    case ScreenKind::Feeds:
        return "Feeds";
    case ScreenKind::Groups:
        return "Groups";
    case ScreenKind::Options:
        return "Options";
    case ScreenKind::Optimizer:
        return "Optimizer";
    case ScreenKind::Reports:
        return "Reports";
    }
    return "";
}

const char* ScreenTitle(ScreenKind kind)
{
    // Parameters gives "Simulation Parameters"; Feeds, for example, gives "Feeds".
    return kind == ScreenKind::Parameters ? "Simulation Parameters" : ScreenName(kind);
}

} // namespace zorv
