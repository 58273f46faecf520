/*
 * CommandScopes keeps a list of the open CommandScope objects: each scope adds itself when
 * constructed and erases itself when destroyed, and the watch hears only of the first opening and
 * the last closing. Steps given to afterCommands while a scope is open are held, then handed to
 * later_ when the last one closes, so they run after the pending events rather than inside a
 * destructor.
 */
#include "shell/command_scope.h"

#include "shell/shell_services.h"

#include <algorithm>
#include <utility>

namespace zorv {

CommandScopes::CommandScopes(std::function<void(std::function<void()>)> later) : later_(std::move(later))
{
}

bool CommandScopes::leavingUsersFiles() const
{
    return std::ranges::any_of(open_, [](const CommandScope* scope) { return scope->leavesUsersFiles(); });
}

void CommandScopes::afterCommands(std::function<void()> step)
{
    if (anyOpen())
        held_.push_back(std::move(step));
    else
        step();
}

void CommandScopes::opened(CommandScope& scope)
{
    if (open_.empty() && watch_ != nullptr)
        watch_->firstCommandOpens();
    open_.push_back(&scope);
}

void CommandScopes::closed(CommandScope& scope)
{
    std::erase(open_, &scope);
    if (anyOpen())
        return;
    if (watch_ != nullptr)
        watch_->lastCommandClosed();
    if (!held_.empty())
        later_([this] { runHeldSteps(); });
}

// A command opened since the last one closed holds them again.
void CommandScopes::runHeldSteps()
{
    if (anyOpen())
        return;
    // std::exchange empties held_ before any step runs, so a step that calls afterCommands queues
    // into a fresh list instead of the one being walked.
    for (std::function<void()>& step : std::exchange(held_, {}))
        step();
}

CommandScope::CommandScope(ShellServices& shell) : scopes_(shell.Commands())
{
    scopes_.opened(*this);
}

CommandScope::CommandScope(ShellServices& shell, CommandKind command) : CommandScope(shell)
{
    confirmed_ = shell.ConfirmTypedWork(command);
}

CommandScope::~CommandScope()
{
    scopes_.closed(*this);
}

} // namespace zorv
