/*
 * Turns overflow, division by zero, an invalid argument and a bad subscript into ProgramError
 * exceptions; each Raise function throws, so none returns normally.
 */
#include "model/model_arithmetic.h"

#include "core/program_error.h"

namespace zorv {

void RaiseOverflow()
{
    throw ProgramError(ErrorNumber::Overflow);
}

void RaiseDivisionByZero()
{
    throw ProgramError(ErrorNumber::DivisionByZero);
}

void RaiseInvalidArgument()
{
    throw ProgramError(ErrorNumber::InvalidProcedureCall);
}

void RaiseSubscriptOutOfRange()
{
    throw ProgramError(ErrorNumber::SubscriptOutOfRange);
}

} // namespace zorv
