// What the program keeps of the user's work for the next start, decided by
// one rule for the moments that keep it: the copy kept as the work changes
// (WorkKeeper: a short time after the user pauses, or after the last
// command has closed), a session manager's save of the session, and the
// system's end (a signal, a logout), which no one can answer; the exit, with
// the user there, asks its questions first and then keeps by the same rule.
//
// The simulation kept is a copy of the one in memory, with what the screens
// hold being typed written into it; while a command is open, the simulation
// as it was when the outermost command began (its typed work included): a
// command may change the simulation half-way and then wait for the user (a
// message, an input box, a dialog, a browser, its long work), and a half
// state is never kept, so it never replaces or removes a kept copy either.
// What the user finishes inside a command that stays open (a window held
// open in it stores its edits) is stored into that simulation as well
// (storedInsideCommand). The Edit Inputs window's edits are written over
// it, as the window's own write-back stores them. The simulation in memory,
// the screens and the windows stay as they are.
//
// What is written of it:
// - the user's file (the default simulation file for a simulation without
//   one of its own), only when the simulation differs from what this
//   instance last read or wrote, and only by UsersFile's rule: over the
//   file as this instance last read or wrote it, the look and the write one
//   step under the file's lock. An end writes it with auto-save on; a
//   session save and an end write the default simulation file while it is
//   this instance's file. A file changed since is left as it is;
// - for changes the user's file lacks, the kept copy and its record
//   (EndedSessions), which otherwise go; a file changed since finds them set
//   aside at the next start, which tells;
// - by a session save and an end, the settings.
// While a command changes the current file (CommandScope::leaveUsersFiles)
// the user's files are left alone and the copy goes: the user has given up,
// or is saving, what the simulation held; the keeper waits.
//
// The settings file and the default simulation file are written by one
// instance at a time (a lock, "end.lock", taken before any file's lock).
// A setting the user changes is written into the settings file when the
// command that changed it is over and whenever the user pauses, whatever
// stored it, so that a program killed keeps it too (WriteChangedSettings);
// the auto-save switch is written into this instance's record in the same
// step. Every write of the settings file, these and those of a session
// save, an end and the exit, takes from this instance only the settings it
// changed since it last read or wrote the file, and the rest from the file
// as it stands, read again under that lock (SettingsToWrite): an instance
// never undoes what another changed.
#pragma once

#include "core/simulation.h"
#include "core/simulation_snapshot.h"
#include "shell/command_scope.h"
#include "shell/ended_sessions.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorv {

class FileCommands;
class MainWindowServices;
class OwnLock;
class UsersFile;
class WorkKeeper;
struct ShellContext;

class KeptWork : public CommandWatch {
  public:
    // Where what is being typed comes from: the screens (the dispatcher's
    // WriteTypedWork) and the Edit Inputs window, each written into a copy
    // of the simulation; and whether anything is being typed now (a cell or
    // a text box being edited).
    struct Typing {
        std::function<void(Simulation&)> screens;
        std::function<void(Simulation&)> editInputs;
        std::function<bool()> underway;
    };

    KeptWork(ShellContext& context, MainWindowServices& window, FileCommands& files, EndedSessions& ended,
             CommandScopes& commands, WorkKeeper& keeper, Typing typing);

    // The start-up is over (the settings read, the simulation in place):
    // from now on the work is kept as it changes, a command's start is
    // remembered, and a setting changed is written.
    void start();
    // The program ends: nothing more is kept as it changes.
    void stop();
    bool started() const { return started_; }

    enum class Moment {
        AsItChanges, // the keeper: the copy and the settings changed, nothing else
        SessionSave, // the copy, the settings and the default simulation
        End,         // the same, and the user's file with auto-save on
        // The exit, the user having answered to keep the changes for the
        // next start: the same as an end, the user's file left as it is.
        EndKeepingChanges,
    };
    // Keeps what the moment keeps, by the rule above. A keep as the work
    // changes that cannot be written is told (once, where the user looks
    // with nothing else open), never thrown.
    void keep(Moment moment);

    // The simulation to keep, in a copy of its own (the rule above).
    std::unique_ptr<Simulation> simulationToKeep() const;
    // A command that stays open has stored work the user finished (a window
    // held open inside it): store writes the same into the simulation the
    // command began with, which is what is kept while it is open.
    void storedInsideCommand(const std::function<void(Simulation&)>& store);

    // The settings file, by one instance at a time (the exit, its questions
    // answered).
    void writeSettings(Simulation& sim);
    // The start resumed changes kept with the auto-save switch on: the
    // switch is set so, and the settings file says so at once.
    void resumeAutoSave(bool on);

    // Tells the user text, titled title, as the keeper tells where it could
    // not keep the work: at once where nothing else is open and nothing is
    // being typed, else once the user has paused with nothing open.
    void tellWhenFree(std::string text, std::string title);

    // What is being kept shows nowhere, not even in the status bar.
    bool keepingQuietly() const { return quietly_ > 0; }

    // --- CommandWatch ---
    void firstCommandOpens() override;
    void lastCommandClosed() override;

  private:
    // The one wait of a keep that takes locks (an end, a session save) for
    // all of them: "end.lock", the user's file's and, for an end, the
    // settings store's last write each wait until the same moment at the
    // latest, one lock wait after the keep began.
    struct OneWait {
        OneWait(KeptWork& work, bool end);
        ~OneWait();
        OneWait(const OneWait&) = delete;
        OneWait& operator=(const OneWait&) = delete;
        UsersFile& file;
        std::chrono::steady_clock::time_point until;
    };

    void keepInto(Moment moment, Simulation& sim);
    // The settings changed since this instance last read or wrote them, and
    // the record's auto-save switch with them.
    void writeChangedSettings();
    void writeSettingsHolding(const OwnLock& oneAtATime, Simulation& sim);
    std::filesystem::path endLock() const;
    void keepCopy(Moment moment, const Simulation& sim, const std::optional<std::string>& bytes);
    void forgetCopy();
    // A copy kept elsewhere than "Ended Sessions", or not at all, is told
    // once, until one is kept there again; never over a command's dialog or
    // what is being typed: it waits until nothing is.
    void tellWhereKept(const KeptWhere& where);
    void tellWhenFree();
    // The settings file's lines for sim, with the window's placement.
    std::vector<std::string> settingsOf(const Simulation& sim) const;

    ShellContext& context_;
    MainWindowServices& window_;
    FileCommands& files_;
    EndedSessions& ended_;
    CommandScopes& commands_;
    WorkKeeper& keeper_;
    Typing typing_;
    bool started_ = false;
    int quietly_ = 0;
    // The simulation as the outermost open command began, what was being
    // typed and the Edit Inputs window's edits in it.
    std::optional<SimulationSnapshot> atStart_;
    // What the keeper last kept.
    std::optional<std::string> keptBytes_;
    bool toldWhereKept_ = false;
    std::string untold_;
    // Other messages waiting for such a moment: text and title.
    std::vector<std::pair<std::string, std::string>> others_;
    // The settings file's lines as this instance last read or wrote it.
    std::vector<std::string> settings_;
};

} // namespace zorv
