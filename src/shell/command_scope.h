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
// While a command is open, what is kept of the work (KeptWork) is the
// simulation as it was when the outermost command began: a command may
// change the simulation half-way and then wait for the user (a message, an
// input box, a dialog, a browser, its long work). The scopes tell their
// watch when the first one opens and when the last one has closed. While a
// command changes the current file (leaveUsersFiles), the user's files are
// left alone. Commands nest. What something else has to tell meanwhile
// waits until the last scope has closed (afterCommands).
#pragma once

#include "shell/command_kind.h"

#include <functional>
#include <vector>

namespace zorv {

class ShellServices;

// Told of the commands' coming and going.
class CommandWatch {
  public:
    virtual ~CommandWatch() = default;
    // The first command opens, before it has done anything, what is being
    // typed not yet taken.
    virtual void firstCommandOpens() = 0;
    // The last open command has closed.
    virtual void lastCommandClosed() = 0;
};

class CommandScope;

// The open commands, which the main window keeps.
class CommandScopes {
  public:
    // later runs a step once the events in hand have been handled.
    explicit CommandScopes(std::function<void(std::function<void()>)> later);

    void setWatch(CommandWatch* watch) { watch_ = watch; }
    bool anyOpen() const { return !open_.empty(); }
    // Whether an open command is changing the current file.
    bool leavingUsersFiles() const;
    // Runs step at once when no command is open; otherwise once the last
    // open one has closed and its events have been handled.
    void afterCommands(std::function<void()> step);

  private:
    friend class CommandScope;
    void opened(CommandScope& scope);
    void closed(CommandScope& scope);
    void runHeldSteps();

    std::function<void(std::function<void()>)> later_;
    CommandWatch* watch_ = nullptr;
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

    // From here on the user's files are left alone: the command has saved
    // the simulation into another file than the current one, or has given
    // it up for another.
    void leaveUsersFiles() { leavesUsersFiles_ = true; }
    // Back to the user's files: the save failed, or the file chosen cannot
    // be read, and the simulation is the user's as before.
    void keepUsersFiles() { leavesUsersFiles_ = false; }
    bool leavesUsersFiles() const { return leavesUsersFiles_; }

  private:
    CommandScopes& scopes_;
    bool leavesUsersFiles_ = false;
    bool confirmed_ = true;
};

} // namespace zorv
