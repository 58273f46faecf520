#include "shell/command_scope.h"

#include "shell/shell_services.h"

#include <algorithm>
#include <utility>

namespace zorv {

CommandScopes::CommandScopes(const Simulation& sim, std::function<void(std::function<void()>)> later)
    : sim_(sim), later_(std::move(later))
{
}

EndMayWrite CommandScopes::strictest() const
{
    EndMayWrite strictest = EndMayWrite::Memory;
    for (const CommandScope* scope : open_)
        strictest = std::max(strictest, scope->state());
    return strictest;
}

const SimulationSnapshot* CommandScopes::simulationAtStart() const
{
    for (const CommandScope* scope : open_) {
        if (scope->state() == EndMayWrite::SimulationAtStart)
            return &*scope->snapshot();
    }
    return nullptr;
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
    open_.push_back(&scope);
}

void CommandScopes::closed(CommandScope& scope)
{
    std::erase(open_, &scope);
    if (!anyOpen() && !held_.empty())
        later_([this] { runHeldSteps(); });
}

// A command opened since the last one closed holds them again.
void CommandScopes::runHeldSteps()
{
    if (anyOpen())
        return;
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

void CommandScope::keepSimulationAsItIs()
{
    snapshot_.emplace(scopes_.sim_);
    state_ = EndMayWrite::SimulationAtStart;
}

void CommandScope::writeMemory()
{
    state_ = EndMayWrite::Memory;
    snapshot_.reset();
}

} // namespace zorv
