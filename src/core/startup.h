// Start-up of the simulation core: the settings, the built-in feed-library
// entries, the simulation of the last run (or a new one), then the window
// steps the main window carries out through MainWindowServices.
#pragma once

#include "core/dialogs.h"
#include "core/main_window_services.h"
#include "core/simulation.h"

#include <functional>

namespace zorv {

// Called once by the main window's load handler, after it has set
// DocumentsFolder and AppDataFolder and created the data folders. False when
// the program cannot go on (out of memory: the user has been told) and must
// end.
//
// resume, when given, is asked once the settings are read, before the
// simulation they name is loaded (also where they name none): when it has
// put a simulation in place itself (the changes kept for that file, or for
// the simulation an instance killed had open), it answers true and nothing
// is loaded.
using ResumeInstead = std::function<bool(Simulation&)>;
bool InitializeProgram(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                       const ResumeInstead& resume = {});

inline constexpr const char* kOutOfMemoryTitle = "Out of Memory";
inline constexpr const char* kOutOfMemoryText =
    "Your system is low on memory.\r\nConsequently, this program cannot run effectively and must be shut "
    "down.\r\n\r\nPlease exit any unnecessary programs currently running, then start up this program again.";
inline constexpr const char* kStartUpErrorTitle = "Start-Up Error";

} // namespace zorv
