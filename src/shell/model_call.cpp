/*
 * Forwards a screen's model call for a group to the shared simulation and model, reporting a
 * failed run through the context's error trap.
 */
#include "shell/model_call.h"

namespace zorv {

std::string GroupOutputComputations(ShellContext& context, const std::string& groupName,
                                    const std::string& callerName)
{
    return GroupOutputComputations(context.sim, context.model, groupName, callerName,
                                   ReportModelErrorsTo(context.errorTrap));
}

} // namespace zorv
