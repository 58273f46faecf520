#include "shell/kept_work.h"

#include "core/data_file_names.h"
#include "core/program_error.h"
#include "core/settings_file.h"
#include "core/simulation_copy.h"
#include "core/simulation_file.h"
#include "shell/file_commands.h"
#include "shell/own_lock.h"
#include "shell/shell_context.h"
#include "shell/work_keeper.h"

#include <QApplication>

#include <exception>
#include <new>

namespace zorv {
namespace {

// How long a setting changed waits for that: it is written at the next pause
// where it cannot be now.
constexpr std::chrono::milliseconds kSettingLockWait{200};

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
    settings_ = settingsOf(context_.sim);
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
    writeChangedSettings();
}

KeptWork::OneWait::OneWait(KeptWork& work, bool end)
    : file(work.files_.usersFile()), until(std::chrono::steady_clock::now() + file.lockWait())
{
    file.setLockDeadline(until);
    if (end)
        work.context_.store.writeBy(until);
}

KeptWork::OneWait::~OneWait()
{
    file.setLockDeadline(std::nullopt);
}

std::filesystem::path KeptWork::endLock() const
{
    return std::filesystem::path(ProgramDataFolder(context_.sim.AppDataFolder)) / "end.lock";
}

// A lock another instance holds (its end writing the settings) leaves them
// for the next pause; one that cannot be made at all leaves them unlocked.
void KeptWork::writeChangedSettings()
{
    std::vector<std::string> now = settingsOf(context_.sim);
    if (now != settings_) {
        const OwnLock oneAtATime(endLock(), kSettingLockWait);
        if (oneAtATime.state() == OwnLock::State::Busy)
            return;
        if (!WriteChangedSettings(SettingsFilePath(context_.sim.AppDataFolder), settings_, now))
            return;
        settings_ = std::move(now);
    }
    ended_.NoteAutoSave(context_.sim.AutoSaveOnExit);
}

void KeptWork::resumeAutoSave(bool on)
{
    settings_ = settingsOf(context_.sim);
    context_.sim.AutoSaveOnExit = on;
    window_.SetAutoSaveChecked(on);
    writeChangedSettings();
}

std::vector<std::string> KeptWork::settingsOf(const Simulation& sim) const
{
    try {
        return SettingsLines(sim, window_.Placement());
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

void KeptWork::storedInsideCommand(const std::function<void(Simulation&)>& store)
{
    if (!atStart_)
        return;
    std::unique_ptr<Simulation> start = CopyOfSimulation(context_.sim);
    atStart_->PutBackInto(*start);
    store(*start);
    atStart_.emplace(*start);
}

void KeptWork::keep(Moment moment)
{
    if (moment == Moment::AsItChanges) {
        if (!started_)
            return;
        writeChangedSettings();
        if (commands_.leavingUsersFiles())
            return;
    }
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
    // The settings and the default simulation file one instance at a time,
    // this lock taken before the file's own. Its wait, the user's file's
    // and, for an end, the settings store's are one wait.
    std::optional<OwnLock> oneAtATime;
    std::optional<OneWait> oneWait;
    if (moment != Moment::AsItChanges) {
        oneWait.emplace(*this, moment != Moment::SessionSave);
        oneAtATime.emplace(endLock(), oneWait->until);
    }
    if (commands_.leavingUsersFiles()) {
        ended_.ForgetOwn();
        writeSettingsHolding(*oneAtATime, sim);
        return;
    }
    const std::optional<std::string> bytes = SimulationFileBytes(sim);
    const bool changes = files_.DiffersFromSaved(bytes);
    const bool ownFile = sim.SimulationFileName != kDefaultSimulationFileName;
    // The user's file with auto-save on by an end; the default simulation
    // file, while it is this instance's, by a session save and an end. The
    // default simulation file is written only under the settings' lock.
    const bool writes = ownFile ? changes && moment == Moment::End && sim.AutoSaveOnExit
                                : (changes || files_.DefaultSimulationToMake(sim)) && oneAtATime &&
                                      oneAtATime->state() != OwnLock::State::Busy;
    const bool written = writes && files_.WriteUsersFile(sim, UsersFile::Over::AsLastSeen).written();
    if (written)
        ended_.step(ownFile ? "user's file" : "default simulation");
    const bool inFile = !changes || written;
    if (inFile)
        forgetCopy();
    else
        keepCopy(moment, sim, bytes);
    if (oneAtATime)
        writeSettingsHolding(*oneAtATime, sim);
}

void KeptWork::keepCopy(Moment moment, const Simulation& sim, const std::optional<std::string>& bytes)
{
    // The copy holds these bytes already: kept once (an end writes it
    // again, as kept by an end).
    const bool byAnEnd = moment == Moment::End || moment == Moment::EndKeepingChanges;
    if (!byAnEnd && bytes && bytes == keptBytes_ && ended_.KeepsAny())
        return;
    const KeptWhere where = ended_.Keep(sim, files_.FileState(), byAnEnd);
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

void KeptWork::writeSettings(Simulation& sim)
{
    const OneWait oneWait(*this, true);
    const OwnLock oneAtATime(endLock(), oneWait.until);
    writeSettingsHolding(oneAtATime, sim);
}

// Never through a lock another instance holds; where none can be made at
// all, unlocked.
void KeptWork::writeSettingsHolding(const OwnLock& oneAtATime, Simulation& sim)
{
    if (oneAtATime.state() == OwnLock::State::Busy) {
        context_.errorTrap.WriteTraceLog("The settings were not written: " + oneAtATime.why());
        return;
    }
    if (SaveDefaultDataFile(sim, context_.dialogs, window_, settings_).written())
        settings_ = settingsOf(sim);
    ended_.step("settings");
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

void KeptWork::tellWhenFree(std::string text, std::string title)
{
    others_.push_back({std::move(text), std::move(title)});
    tellWhenFree();
}

// Over nothing: no command open (a dialog, a message, a browser, long
// work), no box of anyone's up, nothing being typed, so that the message
// takes no key meant for something else.
void KeptWork::tellWhenFree()
{
    if ((untold_.empty() && others_.empty()) || commands_.anyOpen() ||
        QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr ||
        typing_.underway())
        return;
    if (!untold_.empty())
        context_.dialogs.inform(std::exchange(untold_, {}), kKeptChangesTitle, MessageIcon::Exclamation);
    for (const auto& [text, title] : std::exchange(others_, {}))
        context_.dialogs.inform(text, title, MessageIcon::Exclamation);
}

} // namespace zorv
