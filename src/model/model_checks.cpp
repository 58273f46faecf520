#include "model/model_checks.h"

#include "core/program_error.h"

#include <charconv>

namespace zorv {

void RaiseModelCheckFailure(const std::string& what)
{
    throw ProgramError(ErrorNumber::InvalidProcedureCall, "Model check failed: " + what);
}

void RaiseKeptValueDiffers(const std::string& memory)
{
    RaiseModelCheckFailure("the kept value of " + memory + " differs from the one computed again");
}

void CheckKeptValue(bool same, const char* memory)
{
    if (!same)
        RaiseKeptValueDiffers(memory);
}

std::string ShortestText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace zorv
