#include "shell/kept_work.h"

#include "core/data_file_names.h"
#include "core/program_error.h"
#include "core/settings_file.h"
#include "core/simulation_copy.h"
#include "core/simulation_file.h"
#include "shell/file_commands.h"
#include "shell/file_state.h"
#include "shell/shell_context.h"
#include "shell/work_keeper.h"

#include <QApplication>
#include <QLockFile>

#include <exception>
#include <new>

namespace zorv {
namespace {

// How long an end waits for another instance's end to have written the
// settings and the default simulation.
constexpr int kEndLockMs = 5000;

// Why a keep failed, in words for the user.
std::string FailureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ProgramError& error) {
        return error.description();
    } catch (const std::bad_alloc&) {
        return "there is not enough memory";
    } catch (const std::exception& other) {
        return other.what();
    } catch (...) {
    }
    return {};
}

} // namespace

KeptWork::KeptWork(ShellContext& context, MainWindowServices& window, FileCommands& files, EndedSessions& ended,
                   CommandScopes& commands, WorkKeeper& keeper, Typing typing)
    : context_(context), window_(window), files_(files), ended_(ended), commands_(commands), keeper_(keeper),
      typing_(std::move(typing))
{
    commands_.setWatch(this);
}

void KeptWork::start()
{
    started_ = true;
    settings_ = settingsNow();
    keeper_.start();
}

void KeptWork::stop()
{
    started_ = false;
    keeper_.stop();
}

void KeptWork::firstCommandOpens()
{
    if (!started_)
        return;
    // The command may take the Edit Inputs window's edits into the
    // simulation (a save stores them first): they are in it from the start.
    std::unique_ptr<Simulation> now = CopyOfSimulation(context_.sim);
    typing_.screens(*now);
    typing_.editInputs(*now);
    atStart_.emplace(*now);
}

// The command's change is done, or given up: it is kept once the user has
// paused, whether or not anything comes after it. A setting it changed is
// written now.
void KeptWork::lastCommandClosed()
{
    atStart_.reset();
    if (!started_)
        return;
    keeper_.arm();
    std::vector<std::string> now = settingsNow();
    if (WriteChangedSettings(SettingsFilePath(context_.sim.AppDataFolder), settings_, now))
        settings_ = std::move(now);
}

std::vector<std::string> KeptWork::settingsNow() const
{
    try {
        return SettingsLines(context_.sim, window_.Placement());
    } catch (const std::exception&) {
        return settings_; // a setting no file can hold: as before
    }
}

std::unique_ptr<Simulation> KeptWork::simulationToKeep() const
{
    std::unique_ptr<Simulation> kept = CopyOfSimulation(context_.sim);
    if (atStart_ && !commands_.leavingUsersFiles())
        atStart_->PutBackInto(*kept);
    else
        typing_.screens(*kept);
    typing_.editInputs(*kept);
    return kept;
}

bool KeptWork::usersFileChangedSince() const
{
    return ChangedSince(KeptAgainstPath(context_.sim), files_.FileState());
}

void KeptWork::keep(Moment moment)
{
    if (moment == Moment::AsItChanges && (!started_ || commands_.leavingUsersFiles()))
        return;
    struct Quietly {
        int& depth;
        ~Quietly() { --depth; }
    } quietly{quietly_};
    ++quietly_;
    if (moment != Moment::AsItChanges) {
        keepInto(moment, *simulationToKeep());
        return;
    }
    // Nothing the keeper meets goes further: a failure is told as a keep
    // that could not be written, and the program goes on.
    std::exception_ptr failure;
    try {
        keepInto(moment, *simulationToKeep());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        keptBytes_.reset();
        const std::string reason = FailureText(failure);
        context_.errorTrap.WriteTraceLog("The unsaved changes could not be kept: " + reason);
        tellWhereKept({KeptWhere::Place::Nowhere, {}, reason, true});
    }
    tellWhenFree();
}

void KeptWork::keepInto(Moment moment, Simulation& sim)
{
    if (commands_.leavingUsersFiles()) {
        ended_.ForgetOwn();
        writeSettingsAndDefaultSimulation(sim);
        return;
    }
    const std::optional<std::string> bytes = SimulationFileBytes(sim);
    const bool changes = files_.DiffersFromSaved(bytes);
    const bool ownFile = sim.SimulationFileName != kDefaultSimulationFileName;
    // Written over the file only as this instance last read or wrote it.
    const auto unchangedOnDisk = [&] { return !ChangedSince(KeptAgainstPath(sim), files_.FileState()); };
    if (ownFile) {
        const bool saved = moment == Moment::End && sim.AutoSaveOnExit && changes && unchangedOnDisk() &&
                           SaveAsItStands(sim, CurrentSimulationFilePath(sim), context_.dialogs, window_,
                                          sim.SimulationName)
                               .written();
        if (saved)
            ended_.step("user's file");
        if (changes && !saved)
            keepCopy(moment, sim, bytes);
        else
            forgetCopy();
        if (moment != Moment::AsItChanges)
            writeSettingsAndDefaultSimulation(sim);
        return;
    }
    // The default simulation file holds a simulation without a file of its
    // own: the changes are in it once it is written.
    if (moment != Moment::AsItChanges) {
        if (writeSettingsAndDefaultSimulation(sim, !unchangedOnDisk())) {
            forgetCopy();
            return;
        }
    }
    if (changes)
        keepCopy(moment, sim, bytes);
    else
        forgetCopy();
}

void KeptWork::keepCopy(Moment moment, const Simulation& sim, const std::optional<std::string>& bytes)
{
    if (moment == Moment::AsItChanges && bytes && bytes == keptBytes_ && ended_.KeepsAny())
        return;
    const KeptWhere where = ended_.Keep(sim, files_.FileState(), moment == Moment::End);
    keptBytes_ = bytes;
    if (moment == Moment::AsItChanges)
        tellWhereKept(where);
}

void KeptWork::forgetCopy()
{
    if (ended_.KeepsAny())
        ended_.ForgetOwn();
    keptBytes_.reset();
}

bool KeptWork::writeSettingsAndDefaultSimulation(Simulation& sim, bool withoutDefault)
{
    QLockFile oneAtATime(QString::fromStdString(ProgramDataFolder(sim.AppDataFolder) + "/end.lock"));
    oneAtATime.tryLock(kEndLockMs);
    if (SaveDefaultDataFile(sim, context_.dialogs, window_).written())
        settings_ = settingsNow();
    ended_.step("settings");
    if (withoutDefault)
        return false;
    const bool written = SaveDefaultSimulation(sim, context_.dialogs, window_).written();
    // It is the file a simulation without one of its own is kept against.
    if (written && sim.SimulationFileName == kDefaultSimulationFileName)
        files_.RememberFileState();
    ended_.step("default simulation");
    return written;
}

void KeptWork::tellWhereKept(const KeptWhere& where)
{
    if (where.place == KeptWhere::Place::EndedSessions) {
        toldWhereKept_ = false;
        untold_.clear();
        return;
    }
    if (toldWhereKept_)
        return;
    toldWhereKept_ = true;
    untold_ = where.place == KeptWhere::Place::SimulationsFolder ? KeptElsewhereText(where.copy, where.reason)
                                                                 : CannotKeepText(where.reason, where.recorded);
}

// Over nothing: no command open (a dialog, a message, a browser, long
// work), no box of anyone's up, nothing being typed, so that the message
// takes no key meant for something else.
void KeptWork::tellWhenFree()
{
    if (untold_.empty() || commands_.anyOpen() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr || typing_.underway())
        return;
    const std::string text = std::exchange(untold_, {});
    context_.dialogs.inform(text, kKeptChangesTitle, MessageIcon::Exclamation);
}

} // namespace zorv
