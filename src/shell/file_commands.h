// The File menu's simulation commands: New, Load, Save, Save As, the
// auto-save switch and the recent files. They decide which file is read or
// written, keep the current file's folder and title, the window caption and
// the recent-file list, and ask the user; reading and writing belong to the
// simulation core.
//
// Only a file that was written changes the caption and the recent list: a
// save the user gave up, or one that failed (the user has been told why),
// leaves them as they were, and the commands say "saved" only when it was.
//
// Each command opens its CommandScope. From the moment the simulation has
// been written into another file than the current one (Save As, New
// answered Yes) or the user has given it up for another (Load, a recent
// file, New answered No) the system's end leaves the user's files alone:
// the current file's name is no longer the file the simulation in memory
// belongs to, or soon will not be. A save that fails, and a file chosen to
// load that cannot be read, give the end the simulation in memory back.
#pragma once

#include "core/data_file_save.h"
#include "shell/shell_context.h"
#include "shell/users_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorv {

class CommandScope;
class EndedSessions;
class RecentFilesMenu;
class ShellServices;

class FileCommands {
  public:
    // toolbarClick runs the toolbar's click handler for a button key.
    FileCommands(ShellContext& context, ShellServices& shell, RecentFilesMenu& recent, EndedSessions& ended,
                 std::function<void(const std::string&)> toolbarClick);

    void NewSimulation();
    // Loads the file chosen in the dialog or from the recent list, after
    // asking whether to save the simulation first when it has changed since
    // it was last loaded, saved or made new. A file that cannot be read is
    // refused with its reason and the simulation in memory stays as it was.
    void LoadSimulation();
    // Loads the file named on the command line at start-up; a file that
    // cannot be read falls back to the default simulation, as the loader
    // decides.
    void LoadCommandLineFile();
    // The simulation as it is now counts as unchanged, and its file (the
    // default simulation file for a simulation without one) as it is on
    // disk now: the start-up calls this once it has loaded the simulation
    // the program starts with.
    void RememberAsSaved();
    // The start-up, with the settings read: the simulation the system's end
    // kept in `kept` is put in place under the current file's name and
    // folder, counted as changed against the file as it is on disk. A file
    // that cannot be read counts as holding nothing, and the user is told
    // that its kept changes are open in its place. False, nothing changed,
    // when `kept` cannot be read.
    bool ResumeKeptSimulation(const std::filesystem::path& kept);
    // The same for the file named on the command line, once the start-up
    // has put another in place: the simulation takes that file's name and
    // folder first, and the window shows it.
    bool ResumeCommandLineFile(const std::filesystem::path& file, const std::filesystem::path& kept);
    // The state of the file the simulation's changes are kept against
    // (KeptAgainstPath), as this instance last read or wrote it
    // (FileStateOf).
    const std::string& FileState() const { return usersFile_.state(); }
    // That file as it is on disk now is the one this instance last read.
    void RememberFileState();
    // Every write of that file goes through this (UsersFile's rule).
    UsersFile& usersFile() { return usersFile_; }
    // Writes the simulation as it stands into that file (the default
    // simulation file under its own name), by UsersFile's rule; nothing is
    // asked but the save's own questions.
    UsersFile::Write WriteUsersFile(const Simulation& sim, UsersFile::Over over);
    // Whether Save would write anything other than what the last Load, Save
    // or New left (the screens' inputs are stored first).
    bool ChangedSinceSaved();
    // Whether a simulation file of these bytes (SimulationFileBytes) differs
    // from it; one that no save could write counts as changed.
    bool DiffersFromSaved(const std::optional<std::string>& bytes) const;
    // A simulation without a file of its own whose default simulation file
    // has not been made (a first session): the exit, an end and a session
    // save make it, changed or not, so that the next start finds the
    // simulation the settings name.
    bool DefaultSimulationToMake(const Simulation& sim) const;
    // True when the file was written. A file changed since this instance
    // last read or wrote it is replaced only when the user says so.
    bool Save();
    void SaveAs();
    void SetAutoSave(bool on);
    void RecentFileChosen(int index);
    void ClearRecent();

  private:
    enum class OnUnreadable { KeepCurrent, FallBack };
    void load(OnUnreadable onUnreadable, CommandScope& command);
    // False when the user cancelled, or the save asked for was not written.
    bool maySetCurrentAside();
    std::string askSavePath(const std::string& folder, const std::string& proposedName);
    // Writes the simulation to path with name as its own name (the file's
    // third line), whatever is there (the user chose it): the simulation
    // takes the name with the file, once it has been written (takeFileOf).
    SaveResult saveTo(const std::string& path, const std::string& name);
    // The user's save of the file the simulation is kept against: over the
    // file as this instance last read or wrote it, or, when the user says
    // so, over one changed since. True when it was written.
    bool saveOverUsersFile();
    // What Save writes, or would write, counts as saved now (the file's
    // state was remembered by its write).
    void rememberSavedBytes();
    // What the system's end kept of an ended session, now saved or given up.
    void forgetEndedSession();
    void takeFileOf(const std::string& path);
    void showCaption();

    ShellContext& context_;
    ShellServices& shell_;
    RecentFilesMenu& recent_;
    EndedSessions& ended_;
    std::function<void(const std::string&)> toolbarClick_;
    // What Save wrote, or would have written, right after the last Load,
    // Save or New: the simulation has changed when Save would write
    // anything else now.
    std::optional<std::string> savedBytes_;
    UsersFile usersFile_;
};

inline constexpr const char* kCaptionPrefix = "Zorvan - ";

inline constexpr const char* kNewSimulationText =
    "Creating a new simulation will totally replace the current simulation data!\r\r"
    "Do you wish to save the current simulation first?";
inline constexpr const char* kNewSimulationTitle = "Create New Simulation?";
inline constexpr const char* kCurrentSavedText =
    "Your current simulation has been saved.  You will now be prompted to save your new simulation.";
inline constexpr const char* kCurrentSavedTitle = "Simulation Saved";
inline constexpr const char* kSaveBeforeLoadingTitle = "Save Current Simulation?";
inline constexpr const char* kSimulationSavedText = "Simulation Data File Saved";
inline constexpr const char* kSimulationSavedTitle = "Save File";
inline constexpr const char* kErrorSavingInputFileTitle = "Error Saving Input File";
// A file chosen to load that cannot be read: the reader's reason, then this.
inline constexpr const char* kCurrentSimulationKeptText = "The current simulation has been kept as it was.";
inline constexpr const char* kSimulationLoadErrorTitle = "Simulation Load Error";

// The folder the Load, Save As and New dialogs open in: the current
// simulation's folder, or the user's simulations folder while the simulation
// has none or lives in the program's own data folder (the default simulation
// file).
std::string SimulationDialogFolder(const Simulation& sim);

// "Do you wish to save "name" before " what "?": the simulation named by its
// file's title, as the exit's question names it.
std::string SaveBeforeText(const std::string& simulationFileName, const std::string& what);
// "Do you wish to save "name" before loading another simulation?"
std::string SaveBeforeLoadingText(const std::string& simulationFileName);

// "File '" path "' not found!"
std::string RecentFileNotFoundText(const std::string& path);

// The path or title with ".zsim" appended unless it already ends so, in any
// letter case (the save rule of every dialog).
std::string WithSimulationExtension(const std::string& pathOrTitle);
// The title without its ".zsim" ending, in any letter case.
std::string WithoutSimulationExtension(const std::string& title);
// The simulation's own file: its folder and its title, with ".zsim".
std::filesystem::path CurrentSimulationFilePath(const Simulation& sim);
// The file whose changes the simulation holds: its own, or the default
// simulation file for a simulation without one.
std::filesystem::path KeptAgainstPath(const Simulation& sim);

} // namespace zorv
