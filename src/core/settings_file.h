// The default settings file, "ZORV Default Settings File.def" in the
// application-data folder: the user's display, report and model settings,
// the feed-library list (never a password) and the main window's placement,
// read once at start. Several instances may run on it: each write puts in
// what this instance changed and leaves what another wrote (SettingsToWrite).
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

// Writes the settings file with the main window's placement of the moment,
// by the rule of SettingsToWrite: lastReadOrWritten is the file as this
// instance last read or wrote it (SettingsLines of its settings then), the
// file on disk is read again at each try, and nothing known (no lines)
// writes the whole file as now. Sets CurrentScreenName to the start screen
// it writes. A setting's text that Windows-1252 cannot hold is written as
// an empty line, so the file is always written.
SaveResult SaveDefaultDataFile(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                               const std::vector<std::string>& lastReadOrWritten = {});
void WriteSettings(LineWriter& out, const Simulation& sim, const WindowPlacement& placement);

// The settings file's lines as WriteSettings writes them for sim, each
// without its line end (Windows-1252 bytes).
std::vector<std::string> SettingsLines(const Simulation& sim, const WindowPlacement& placement);

// Which of this instance's lines a write of the settings file takes.
enum class SettingsFrom {
    // The user's settings it changed, and nothing else: a write while it
    // runs (a command over, the user's pause).
    ChangedSettings,
    // The same, and where it is: the lines of the simulation's folder and
    // file (the default simulation file's name among them), the start
    // screen and tab, the window's placement and the version that writes
    // the file. An end, the exit and a session save: the instance that ends
    // last names what the next start opens, the default simulation file
    // being the one it wrote.
    ChangedSettingsAndPlace,
};

// The one rule of every write of the settings file, whatever asks for it:
// the whole file in its format, with
// - each of the user's settings this instance changed since it last read or
//   wrote the file (before, against now, both as SettingsLines gives them)
//   as now, the later change winning over another instance's;
// - each other line as the file on disk holds it now (onDisk, read again
//   under the lock the write takes), so that another instance's changes,
//   or the user's own edit, stay;
// - the feed-library list (a count, then three lines a library) merged by
//   library name: the libraries on disk, in their order, without those this
//   instance removed and with those it changed as it has them, then those
//   it added that the disk lacks;
// - the lines of where it is as from says.
// The whole file as now where the file on disk is missing or cannot be read
// as a settings file, or before is unknown.
std::vector<std::string> SettingsToWrite(const std::vector<std::string>& before,
                                         const std::vector<std::string>& now,
                                         const std::vector<std::string>& onDisk, SettingsFrom from);

// The settings file's lines as they stand on disk; none where it is missing
// or cannot be read as a settings file (a pipe or a folder in its place is
// never opened).
std::vector<std::string> SettingsOnDisk(const std::filesystem::path& file);

// A setting the user changed is written at once: the file by the rule of
// SettingsToWrite (ChangedSettings), and not at all where none of the
// user's settings differs between before and now. True when nothing was to
// be written or the file was written.
bool WriteChangedSettings(const std::filesystem::path& file, const std::vector<std::string>& before,
                          const std::vector<std::string>& now);

inline constexpr const char* kCannotLoadSettingsTitle = "Cannot Load Default Settings Data File";
inline constexpr const char* kCannotLoadSettingsText =
    "Your Default Settings file is either corrupted or invalid.\r\nTherefore, standard settings will be used, "
    "instead, and a new Default Settings File will be created.";

} // namespace zorv
