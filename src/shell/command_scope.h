// A command of the user's, open from its first step to its last: a menu
// item, a toolbar button, a node of the tree, a control of a screen or
// window, and the commands they run inside them (Load runs Save, New moves
// to the Parameters screen, a recent file runs Load). Every command opens a
// scope first; the scope takes what is being typed, as Enter would
// (ShellServices::ConfirmTypedWork), and a value refused there stops the
// command before it does anything:
//     void FileCommands::Save()
//     {
//         const CommandScope command(shell_, CommandKind::Save);
//         if (!command)
//             return;
//         ...
//     }
// While it is open, the scope says what the system's end may write (a
// signal, a session manager's logout): the simulation in memory as it is;
// or, while the command changes the current file, the settings and the
// default simulation but not the user's files; or, while the command
// changes the simulation before it is done, the simulation as it was when
// that change began. Commands nest, and the end follows the strictest of
// the open scopes. What something else has to tell meanwhile waits until
// the last scope has closed (afterCommands).
#pragma once

#include "core/simulation_snapshot.h"
#include "shell/command_kind.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorv {

class ShellServices;

// What the end may write while a command is open, from the least strict.
enum class EndMayWrite {
    Memory,            // the simulation in memory as it is (the user's file with auto-save on)
    NotTheUsersFiles,  // the settings and the default simulation; the user's files left alone
    SimulationAtStart, // the simulation as it was when the command began to change it
};

class CommandScope;

// The open commands, which the main window keeps.
class CommandScopes {
  public:
    // later runs a step once the events in hand have been handled.
    CommandScopes(const Simulation& sim, std::function<void(std::function<void()>)> later);

    bool anyOpen() const { return !open_.empty(); }
    // The strictest of the open scopes (Memory when none is open).
    EndMayWrite strictest() const;
    // With SimulationAtStart: the simulation as it was when the first of the
    // open commands that change it began.
    const SimulationSnapshot* simulationAtStart() const;
    // Runs step at once when no command is open; otherwise once the last
    // open one has closed and its events have been handled.
    void afterCommands(std::function<void()> step);

  private:
    friend class CommandScope;
    void opened(CommandScope& scope);
    void closed(CommandScope& scope);
    void runHeldSteps();

    const Simulation& sim_;
    std::function<void(std::function<void()>)> later_;
    std::vector<CommandScope*> open_; // the outermost first
    std::vector<std::function<void()>> held_;
};

class CommandScope {
  public:
    // Opens a command that takes what is being typed first: confirmed()
    // is false when a grid or the Edit Inputs window refused it.
    CommandScope(ShellServices& shell, CommandKind command);
    // Opens a command, or a step of one, that asks nothing of the typed
    // value.
    explicit CommandScope(ShellServices& shell);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

    bool confirmed() const { return confirmed_; }
    explicit operator bool() const { return confirmed_; }

    // From here on the end leaves the user's files alone: the command has
    // saved the simulation into another file than the current one, or has
    // given up the simulation for another.
    void leaveUsersFiles() { state_ = EndMayWrite::NotTheUsersFiles; }
    // From here on the end writes the simulation as it is now: the command
    // is about to change it, and its change is not done until writeMemory.
    void keepSimulationAsItIs();
    // Back to the default: the end writes memory as it is.
    void writeMemory();

    EndMayWrite state() const { return state_; }
    const std::optional<SimulationSnapshot>& snapshot() const { return snapshot_; }

  private:
    CommandScopes& scopes_;
    EndMayWrite state_ = EndMayWrite::Memory;
    std::optional<SimulationSnapshot> snapshot_;
    bool confirmed_ = true;
};

} // namespace zorv
