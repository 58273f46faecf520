/*
 * Carries out the File menu's simulation commands and the start-up's loading and resuming, on top
 * of the simulation core's read and save routines. Each public command opens a CommandScope and
 * stops if it refuses, then gets a path from the command line or a dialog, writes or reads through
 * usersFile_ or the core, and only after a successful write or load hands the file's folder and
 * title to the simulation with takeFileOf, then updates the caption, the recent list and
 * savedBytes_. savedBytes_, the bytes Save would have written after the last Load, Save or New, is
 * what ChangedSinceSaved compares with, and usersFile_ remembers the on-disk state of the file
 * those changes are kept against. A ProgramError that carries a location is rethrown to the error
 * routine; one without is shown to the user and the command ends. The free functions build the
 * dialog folder, the paths with or without the extension, and the message texts the commands show.
 */
#include "shell/file_commands.h"

#include "core/data_file_messages.h"
#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/paths.h"
#include "core/program_error.h"
#include "core/save_dialog.h"
#include "core/simulation_file.h"
#include "shell/command_scope.h"
#include "shell/ended_sessions.h"
#include "shell/file_state.h"
#include "shell/recent_files.h"
#include "shell/shell_services.h"

#include <filesystem>

namespace zorv {
namespace {

// The extension without its point, as the save dialogs take it.
std::string BareExtension()
{
    // Drops the first character of kSimulationExtension, its point.
    return std::string(kSimulationExtension).substr(1);
}

bool EndsWithExtension(const std::string& text)
{
    // A text ends with the extension exactly when appending it by the save rule leaves it
    // unchanged, so the letter-case rule is WithSaveExtension's alone.
    return WithSaveExtension(text, BareExtension()) == text;
}

bool SameFolder(const std::string& a, const std::string& b)
{
    // Lexical only, with no disk access and no links resolved. A path with a closing separator has
    // an empty filename and is replaced by its parent, so "data/app/" and "data/app" compare
    // equal.
    const auto normal = [](const std::string& folder) {
        std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
        return path.has_filename() ? path : path.parent_path();
    };
    return normal(a) == normal(b);
}

std::string FileErrorText(const ProgramError& error)
{
    // The error's number and description, each line ended by "\r", as the load and save error
    // messages show them.
    return "Error Number :   " + std::to_string(error.number()) +
           "\rError Description :  " + error.description() + "\r";
}

} // namespace

std::string SimulationDialogFolder(const Simulation& sim)
{
    // An empty folder, or the program's data folder where the default simulation file lives, both
    // send the dialog to the simulations folder under DocumentsFolder.
    if (sim.SimulationFolder.empty() ||
        SameFolder(sim.SimulationFolder, ProgramDataFolder(sim.AppDataFolder)))
        return SimulationsFolder(sim.DocumentsFolder);
    return sim.SimulationFolder;
}

std::string SaveBeforeText(const std::string& simulationFileName, const std::string& what)
{
    return "Do you wish to save \"" + simulationFileName + "\" before " + what + "?";
}

std::string SaveBeforeLoadingText(const std::string& simulationFileName)
{
    return SaveBeforeText(simulationFileName, "loading another simulation");
}

std::string RecentFileNotFoundText(const std::string& path)
{
    return "File '" + path + "' not found!";
}

std::string WithSimulationExtension(const std::string& pathOrTitle)
{
    return WithSaveExtension(pathOrTitle, BareExtension());
}

std::filesystem::path CurrentSimulationFilePath(const Simulation& sim)
{
    // The folder is joined with the title, which gains the extension only if it lacks it, so
    // "Run1" and "Run1.zsim" give the same path.
    return std::filesystem::path(sim.SimulationFolder) / WithSimulationExtension(sim.SimulationFileName);
}

std::filesystem::path KeptAgainstPath(const Simulation& sim)
{
    // A simulation still under the default file name has no file of its own, so its changes are
    // measured against the default simulation file in AppDataFolder.
    if (sim.SimulationFileName == kDefaultSimulationFileName)
        return DefaultSimulationFilePath(sim.AppDataFolder);
    return CurrentSimulationFilePath(sim);
}

std::string WithoutSimulationExtension(const std::string& title)
{
    // Cuts exactly the extension's length from the end, but only when the title ends with it:
    // "Run1.zsim" gives "Run1", and "Run1" stays as it is.
    return EndsWithExtension(title) ? title.substr(0, title.size() - std::string(kSimulationExtension).size())
                                    : title;
}

FileCommands::FileCommands(ShellContext& context, ShellServices& shell, RecentFilesMenu& recent,
                           EndedSessions& ended, std::function<void(const std::string&)> toolbarClick)
    : context_(context), shell_(shell), recent_(recent), ended_(ended), toolbarClick_(std::move(toolbarClick)),
      usersFile_([this] { return std::filesystem::path(ProgramDataFolder(context_.sim.AppDataFolder)); })
{
}

void FileCommands::showCaption()
{
    shell_.SetCaption(kCaptionPrefix + context_.sim.SimulationFileName);
}

std::string FileCommands::askSavePath(const std::string& folder, const std::string& proposedName)
{
    FileRequest request;
    request.title = "Save Simulation";
    request.filters = SaveFilters(DataFileKind::Simulation);
    request.initialFolder = folder;
    request.fileName = proposedName;
    // The dialog gives the name with ".zsim" (the save rule), having asked
    // about replacing that file.
    request.defaultExtension = BareExtension();
    request.overwritePrompt = true;
    request.fileMustExist = false;
    // A cancelled dialog becomes the empty string, which every caller takes as "give up".
    return context_.dialogs.saveFile(request).value_or(std::string{});
}

SaveResult FileCommands::saveTo(const std::string& path, const std::string& name)
{
    // Over::Whatever writes whatever is at the path now, since the user picked it and has already
    // confirmed replacing it. TellIfBusy reports the write's outcome to the user, and only the
    // save result is returned.
    const UsersFile::Write written =
        usersFile_.write(path, UsersFile::Over::Whatever, [&](const SaveGuard& guard) {
            return SaveSimulationDataFile(context_.sim, path, context_.dialogs, shell_, name, guard);
        });
    TellIfBusy(context_.dialogs, written, path);
    return written.save;
}

bool FileCommands::saveOverUsersFile()
{
    Simulation& sim = context_.sim;
    const std::filesystem::path path = KeptAgainstPath(sim);
    const auto save = [&](UsersFile::Over over) {
        return usersFile_.write(path, over, [&](const SaveGuard& guard) {
            return SaveSimulationDataFile(sim, path, context_.dialogs, shell_, sim.SimulationName, guard);
        });
    };
    // The first try writes only over the file as this instance last read or wrote it. A file
    // changed since then triggers a question, and only a Yes retries with Whatever. A No returns
    // false without writing and without calling TellIfBusy.
    UsersFile::Write written = save(UsersFile::Over::AsLastSeen);
    if (written.outcome == UsersFile::Write::Outcome::ChangedSince) {
        if (context_.dialogs.message({SaveOverChangedText(path), kFileChangedSinceTitle, MessageIcon::Exclamation,
                                      MessageButtons::YesNo, 2}) != Answer::Yes)
            return false;
        written = save(UsersFile::Over::Whatever);
    }
    TellIfBusy(context_.dialogs, written, path);
    return written.written();
}

UsersFile::Write FileCommands::WriteUsersFile(const Simulation& sim, UsersFile::Over over)
{
    // A simulation without a file of its own is written into the default simulation file under
    // kDefaultSimulationName rather than its current name.
    const bool ownFile = sim.SimulationFileName != kDefaultSimulationFileName;
    const std::filesystem::path path = KeptAgainstPath(sim);
    return usersFile_.write(path, over, [&](const SaveGuard& guard) {
        return SaveAsItStands(sim, path, context_.dialogs, shell_,
                              ownFile ? sim.SimulationName : std::string(kDefaultSimulationName), guard);
    });
}

void FileCommands::forgetEndedSession()
{
    ended_.ForgetOwn();
}

// The folder (with its closing separator) and title of a chosen file become
// the current simulation file's.
void FileCommands::takeFileOf(const std::string& path)
{
    Simulation& sim = context_.sim;
    sim.SimulationFolder = GetFolderFromPath(path);
    sim.SimulationFileName = GetFileNameFromPath(path);
    sim.SimulationName = sim.SimulationFileName;
}

// The bytes are taken first and then the file state of KeptAgainstPath, so both describe the
// simulation and file as they are after the load or save just done.
void FileCommands::RememberAsSaved()
{
    rememberSavedBytes();
    RememberFileState();
}

void FileCommands::rememberSavedBytes()
{
    savedBytes_ = SimulationFileBytes(context_.sim);
}

void FileCommands::RememberFileState()
{
    usersFile_.rememberAsOnDisk(KeptAgainstPath(context_.sim));
}

// The screens' inputs are stored first, as Save stores them. A simulation
// that no save could write counts as changed.
bool FileCommands::ChangedSinceSaved()
{
    // The screens' inputs are stored first, so the bytes compared are the ones Save would write
    // now.
    shell_.RetrieveCurrentInputs();
    return DiffersFromSaved(SimulationFileBytes(context_.sim));
}

bool FileCommands::DiffersFromSaved(const std::optional<std::string>& bytes) const
{
    // A missing side counts as changed. After ResumeKeptSimulation resets savedBytes_ for an
    // unreadable file, every check reports a change until something is saved or loaded.
    return !bytes || !savedBytes_ || *bytes != *savedBytes_;
}

bool FileCommands::DefaultSimulationToMake(const Simulation& sim) const
{
    // With an error_code the query does not throw. A failure other than plain absence yields a
    // type other than not_found, so the default file is then not made. The empty state means this
    // instance has no remembered state for the file.
    std::error_code unknown;
    return sim.SimulationFileName == kDefaultSimulationFileName && usersFile_.state().empty() &&
           std::filesystem::symlink_status(DefaultSimulationFilePath(sim.AppDataFolder), unknown).type() ==
               std::filesystem::file_type::not_found;
}

bool FileCommands::maySetCurrentAside()
{
    // An unchanged simulation is set aside without asking.
    if (!ChangedSinceSaved())
        return true;
    const Answer answer = context_.dialogs.message({SaveBeforeLoadingText(context_.sim.SimulationFileName),
                                                    kSaveBeforeLoadingTitle, MessageIcon::Question,
                                                    MessageButtons::YesNoCancel, 1});
    if (answer == Answer::Cancel)
        return false;
    // No gives the simulation up unsaved, while Yes proceeds only if Save wrote the file.
    return answer == Answer::No || Save();
}

void FileCommands::LoadSimulation()
{
    CommandScope command(shell_, CommandKind::Load);
    // The user is asked about unsaved work before the scope stops protecting the user's files.
    // load switches that protection back on if the chosen file turns out unreadable.
    if (!command || !maySetCurrentAside())
        return;
    command.leaveUsersFiles();
    load(OnUnreadable::KeepCurrent, command);
}

void FileCommands::LoadCommandLineFile()
{
    // The command-line load at start-up has no command kind, asks nothing, and gives nothing up.
    CommandScope command(shell_);
    command.leaveUsersFiles();
    load(OnUnreadable::FallBack, command);
}

bool FileCommands::ResumeCommandLineFile(const std::filesystem::path& file, const std::filesystem::path& kept)
{
    Simulation& sim = context_.sim;
    const std::string folder = sim.SimulationFolder;
    const std::string fileName = sim.SimulationFileName;
    const std::string name = sim.SimulationName;
    // The file's name and folder are taken first because ResumeKeptSimulation measures against
    // KeptAgainstPath, which depends on them. The saved folder, file name and name are put back if
    // the resume fails, so a failure changes nothing.
    takeFileOf(file.string());
    if (!ResumeKeptSimulation(kept)) {
        sim.SimulationFolder = folder;
        sim.SimulationFileName = fileName;
        sim.SimulationName = name;
        return false;
    }
    recent_.UpdateFileMenu(file.string());
    showCaption();
    shell_.ShowReplacedData();
    return true;
}

bool FileCommands::ResumeKeptSimulation(const std::filesystem::path& kept)
{
    Simulation& sim = context_.sim;
    // The kept simulation is read before anything is touched, so a failed read returns with
    // usersFile_ and savedBytes_ unchanged.
    SimulationFileRead read = ReadSimulationFile(kept, sim.Regional);
    if (!read.ok())
        return false;
    // The file on disk is what Save, Load, New and the exit compare with.
    const std::filesystem::path own = KeptAgainstPath(sim);
    SimulationFileRead onDisk = ReadSimulationFile(own, sim.Regional);
    // The file's state is remembered only when it could be read; otherwise an empty state is
    // remembered.
    usersFile_.remember(onDisk.ok() ? FileStateOf(own) : std::string());
    savedBytes_.reset();
    if (onDisk.ok()) {
        // The on-disk contents are installed into a separate Simulation that carries the same
        // Regional settings and file name. Its bytes then serve as the saved baseline, while sim
        // itself receives the kept contents.
        Simulation saved;
        saved.Regional = sim.Regional;
        saved.SimulationFileName = sim.SimulationFileName;
        InstallSimulation(saved, std::move(onDisk.contents));
        savedBytes_ = SimulationFileBytes(saved);
    } else if (sim.SimulationFileName != kDefaultSimulationFileName || std::filesystem::exists(own)) {
        // (A first session's default simulation, never written, is no file
        // the user lost.)
        context_.dialogs.inform(ResumedInsteadText(own, onDisk.message()), kSimulationLoadErrorTitle,
                                MessageIcon::Exclamation);
    }
    std::filesystem::path path = kept;
    LoadSimulationDataFile(sim, path, context_.dialogs, shell_, std::move(read));
    shell_.SetViewMenuCaptions();
    return true;
}

void FileCommands::load(OnUnreadable onUnreadable, CommandScope& command)
{
    Simulation& sim = context_.sim;
    std::filesystem::path path;
    // A file named on the command line, or set by RecentFileChosen, is loaded without showing a
    // dialog.
    if (!sim.CommandLineFile.empty()) {
        path = sim.CommandLineFile;
    } else {
        FileRequest request;
        request.title = "Load Simulation";
        request.filters = OpenFilters(DataFileKind::Simulation);
        request.initialFolder = SimulationDialogFolder(sim);
        request.fileMustExist = true;
        request.overwritePrompt = false;
        const std::optional<std::string> chosen = context_.dialogs.openFile(request);
        // A cancelled dialog returns before ShowReplacedData, leaving the window as it was.
        if (!chosen)
            return;
        path = *chosen;
    }
    try {
        // Listed before it is read, so a file that fails is listed too.
        recent_.UpdateFileMenu(path.string());
        std::optional<SimulationFileRead> read;
        // With FallBack, no read is passed in, so LoadSimulationDataFile reads the file itself and
        // decides how to handle one that cannot be read.
        if (onUnreadable == OnUnreadable::KeepCurrent) {
            // Nothing of the simulation in memory is given up for a file
            // that cannot be read: the user may have unsaved work in it.
            read = ReadSimulationFile(path, sim.Regional);
            if (!read->ok()) {
                command.keepUsersFiles();
                context_.dialogs.inform(read->message() + "\r\n\r\n" + kCurrentSimulationKeptText,
                                        kSimulationLoadErrorTitle, MessageIcon::Critical);
                return;
            }
        }
        // The order matters: the simulation takes the file's name first, then its data, and only
        // then is the loaded state remembered as saved, against the new KeptAgainstPath.
        takeFileOf(path.string());
        LoadSimulationDataFile(sim, path, context_.dialogs, shell_, std::move(read));
        shell_.SetViewMenuCaptions();
        showCaption();
        RememberAsSaved();
        forgetEndedSession();
    } catch (const ProgramError& error) {
        // Whether the file loaded or the error was shown, the window then shows the replaced data.
        if (error.hasLocation())
            throw; // a procedure's own failure: the error routine's
        context_.dialogs.inform(FileErrorText(error), kErrorLoadingInputFileTitle, MessageIcon::Critical);
    }
    shell_.ShowReplacedData();
}

void FileCommands::NewSimulation()
{
    CommandScope command(shell_, CommandKind::New);
    if (!command)
        return;
    Simulation& sim = context_.sim;
    // The command first moves to the Parameters screen through the toolbar's handler and lets the
    // pending events run, so that screen can accept or refuse what was typed into it.
    if (!sim.OnParametersScreen) {
        toolbarClick_("Parameters");
        shell_.ProcessPendingEvents();
    }
    if (!sim.OnParametersScreen)
        return; // the screen kept the user: a value typed there was refused
    const Answer answer = context_.dialogs.message(
        {kNewSimulationText, kNewSimulationTitle, MessageIcon::Question, MessageButtons::YesNoCancel, 1});
    if (answer == Answer::Cancel)
        return;
    if (answer == Answer::Yes) {
        // The dialog offers the file the user has open, in its own folder
        // as Save As does, so that Save writes that file; a simulation never
        // saved starts in the simulations folder.
        const bool neverSaved = sim.SimulationFileName == kDefaultSimulationFileName;
        // The first dialog proposes the current file's title, for saving the current simulation
        // before it is replaced.
        const std::string chosen =
            askSavePath(neverSaved ? SimulationsFolder(sim.DocumentsFolder) : SimulationDialogFolder(sim),
                        sim.SimulationFileName);
        if (chosen.empty())
            return;
        // The current simulation is replaced only once it is safe on disk.
        if (!saveTo(WithSimulationExtension(chosen), sim.SimulationName).written())
            return;
        // The file written holds the simulation from here on, before the
        // message: the caption and the settings an end writes meanwhile name
        // it, and the end leaves it, and the file the simulation came from,
        // as they are.
        takeFileOf(chosen);
        showCaption();
        command.leaveUsersFiles();
        context_.dialogs.inform(kCurrentSavedText, kCurrentSavedTitle, MessageIcon::Information);
    }
    // This also covers the No answer: from here the current simulation is given up.
    command.leaveUsersFiles();
    CreateDefaultSimulation(sim, shell_);
    shell_.SetUpParameters();
    shell_.ShowReplacedData();
    // The new simulation has no file yet, so it takes the default file name.
    sim.SimulationFileName = kDefaultSimulationFileName;
    sim.SimulationName = kDefaultSimulationFileName;
    forgetEndedSession();

    // The second dialog, proposing the default name, is for saving the new simulation. Cancelling
    // it keeps the new simulation unsaved.
    const std::string chosen = askSavePath(SimulationDialogFolder(sim), sim.SimulationFileName);
    bool saved = false;
    if (!chosen.empty()) {
        saved =
            saveTo(WithSimulationExtension(chosen), WithoutSimulationExtension(GetFileNameFromPath(chosen)))
                .written();
        if (saved)
            takeFileOf(chosen);
    }
    if (!saved)
        shell_.SetUpParameters();
    showCaption();
    shell_.SetUpTree();
    // A file written is remembered as written; without one, the simulation
    // is kept against the default simulation file as it is on disk.
    if (saved)
        rememberSavedBytes();
    else
        RememberAsSaved();
}

bool FileCommands::Save()
{
    // The return value lets maySetCurrentAside refuse a load whose save did not happen.
    const CommandScope command(shell_, CommandKind::Save);
    if (!command)
        return false;
    Simulation& sim = context_.sim;
    shell_.RetrieveCurrentInputs();
    if (!saveOverUsersFile())
        return false;
    rememberSavedBytes();
    forgetEndedSession();
    // The default simulation file lives in the program's data folder, so the caption and the
    // recent list are left alone for it.
    if (sim.SimulationFileName == kDefaultSimulationFileName)
        return true;
    showCaption();
    recent_.UpdateFileMenu(CurrentSimulationFilePath(sim).string());
    return true;
}

void FileCommands::SaveAs()
{
    CommandScope command(shell_, CommandKind::Save);
    if (!command)
        return;
    Simulation& sim = context_.sim;
    shell_.RetrieveCurrentInputs();
    const std::string chosen = askSavePath(SimulationDialogFolder(sim), sim.SimulationFileName);
    // A cancelled Save As still refreshes the caption and the tree, but writes nothing and keeps
    // the user's files protected.
    if (chosen.empty()) {
        showCaption();
        shell_.SetUpTree();
        return;
    }
    const std::string path = WithSimulationExtension(chosen);
    bool written = false;
    try {
        // A failure without a location is shown here and leaves written false, so the command ends
        // below.
        written = saveTo(path, WithoutSimulationExtension(GetFileNameFromPath(chosen))).written();
    } catch (const ProgramError& error) {
        if (error.hasLocation())
            throw;
        context_.dialogs.inform(FileErrorText(error), kErrorSavingInputFileTitle, MessageIcon::Critical);
    }
    if (!written)
        return;
    // The file written is the user's from here on, before its message: the
    // caption and the tree name it, the recent files list it, and the
    // settings an end writes meanwhile name it; the end leaves it, and the
    // file saved away from, as they are.
    command.leaveUsersFiles();
    takeFileOf(chosen);
    showCaption();
    recent_.UpdateFileMenu(path);
    shell_.SetUpTree();
    rememberSavedBytes();
    forgetEndedSession();
    context_.dialogs.inform(kSimulationSavedText, kSimulationSavedTitle, MessageIcon::Information);
}

void FileCommands::SetAutoSave(bool on)
{
    // Only the flag is set here; it is read elsewhere.
    context_.sim.AutoSaveOnExit = on;
}

void FileCommands::RecentFileChosen(int index)
{
    Simulation& sim = context_.sim;
    // An empty caption means there is no entry at that index, and CommandLineFile is then already
    // empty.
    sim.CommandLineFile = recent_.caption(index);
    if (sim.CommandLineFile.empty())
        return;
    // The destructor clears CommandLineFile on every way out, a thrown error included, so the next
    // Load opens its dialog again.
    struct Clear {
        std::string& file;
        ~Clear() { file.clear(); }
    } clear{sim.CommandLineFile};
    std::string ignored;
    // Only the existence check is used; the text FileExists fills in is ignored.
    if (FileExists(sim.CommandLineFile, ignored))
        LoadSimulation();
    else
        context_.dialogs.inform(RecentFileNotFoundText(sim.CommandLineFile), kShortProgramName,
                                MessageIcon::Critical);
}

void FileCommands::ClearRecent()
{
    recent_.Clear();
}

} // namespace zorv
