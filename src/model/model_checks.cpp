/*
 * Support for the checked build: bit-for-bit comparison of result fields, and the errors that end
 * a run when a comparison fails. SameBits on a record dispatches on the field's kind; only Single
 * and SingleArray fields are compared on raw bits here.
 */
#include "model/model_checks.h"

#include "core/program_error.h"

#include <charconv>
#include <cstddef>

namespace zorv {
namespace {

bool SameArrayBits(const SingleArray& a, const SingleArray& b)
{
    // Arrays with different bounds never match, even if their elements agree; equal sizes also
    // keep the element loop within b.
    if (a.lowerBound() != b.lowerBound() || a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.values().size(); ++i) {
        if (!SameBits(a.values()[i], b.values()[i]))
            return false;
    }
    return true;
}

} // namespace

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

bool SameBits(const ResultField& f, const AnimalGroupResults& a, const AnimalGroupResults& b)
{
    switch (f.kind) {
    case ResultKind::Single:
        return SameBits(a.*f.single, b.*f.single);
    case ResultKind::SingleArray:
        return SameArrayBits(a.*f.singles, b.*f.singles);
    default:
        return SameResultField(f, a, b);
    }
}

std::string ShortestText(double value)
{
    char text[32];
    // With no format given, to_chars writes the shortest decimal text that reads back as the same
    // double.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace zorv
