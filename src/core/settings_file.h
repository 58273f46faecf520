// The default settings file, "ZORV Default Settings File.def" in the
// application-data folder: the user's display, report and model settings,
// the feed-library list (never a password) and the main window's placement,
// read once at start and written once at exit.
#pragma once

#include "core/data_file_save.h"
#include "core/dialogs.h"
#include "core/line_reader.h"
#include "core/line_writer.h"
#include "core/main_window_services.h"
#include "core/simulation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kSettingsHeaderPrefix = "ZORV Default Settings File - Version ";
inline constexpr const char* kSettingsTrailer = "End of ZORV Default Settings File";

// Reads the settings file. False when it is missing (no message) or cannot be
// read (a message, and the file is kept aside as core/unreadable_copies.h
// says): the standard settings then apply.
bool LoadDefaultDataFile(Simulation& sim, Dialogs& dialogs, MainWindowServices& window);

// Reads the settings from in into sim, line by line; throws ProgramError at
// the first line that fails, and then nothing of the file has been stored.
void ReadSettings(LineReader& in, Simulation& sim);

// Writes the settings file with the main window's placement of the moment.
// Sets CurrentScreenName to the start screen it writes. A setting's text that
// Windows-1252 cannot hold is written as an empty line, so the file is always
// written.
SaveResult SaveDefaultDataFile(Simulation& sim, Dialogs& dialogs, MainWindowServices& window);
void WriteSettings(LineWriter& out, const Simulation& sim, const WindowPlacement& placement);

// The settings file's lines as WriteSettings writes them for sim, each
// without its line end (Windows-1252 bytes).
std::vector<std::string> SettingsLines(const Simulation& sim, const WindowPlacement& placement);
// Whether a line of the settings file holds a setting the user chose,
// rather than where the program was when it was written: the current
// simulation file and folder, the start screen and tab, the window's
// placement (and the header, the blank lines, the trailer).
bool HoldsAUserSetting(std::size_t line, std::size_t lineCount);
// A setting the user changed is written at once, that line only: the lines
// of the user's settings that differ between before and now (the settings
// file as this instance last read or wrote it, and as it would write it
// now, of one shape) are put into the file as it stands on disk, every
// other line of it left as it is. A file that is missing, or of another
// shape, is written whole as now. True when nothing was to be written or
// the file was written.
bool WriteChangedSettings(const std::filesystem::path& file, const std::vector<std::string>& before,
                          const std::vector<std::string>& now);

inline constexpr const char* kCannotLoadSettingsTitle = "Cannot Load Default Settings Data File";
inline constexpr const char* kCannotLoadSettingsText =
    "Your Default Settings file is either corrupted or invalid.\r\nTherefore, standard settings will be used, "
    "instead, and a new Default Settings File will be created.";

} // namespace zorv
