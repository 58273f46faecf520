// Every event handler of the main window and its screens runs its body
// through RunHandler: an error nobody expected is tagged with the handler's
// module and procedure and handed to the error routine, which tells the
// user, logs it and ends the program. Nothing escapes into Qt's event loop.
#pragma once

#include "core/error_routine.h"
#include "core/program_error.h"

#include <utility>

namespace zorv {

template <class Body> void RunHandler(ErrorTrap& trap, const char* module, const char* procedure, Body&& body)
{
    try {
        Trapped(module, procedure, std::forward<Body>(body));
    } catch (const ProgramError& error) {
        trap.HandleUnrecoverableError(error);
    }
}

// A handler whose failures are passed over: the step is skipped and the
// program goes on (the quiet version check, the help documents).
template <class Body> void IgnoringErrors(Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception&) {
    }
}

} // namespace zorv
