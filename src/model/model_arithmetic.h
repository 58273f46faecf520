// The model's arithmetic: formulas are evaluated in double precision from
// their Single operands and stored as Single. A result that a Single cannot
// hold, a division by zero or a value that is not a number ends the run with
// an error instead of passing a NaN or an infinity on to later stages.
#pragma once

#include "core/rounding.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace zorv {

[[noreturn]] void RaiseOverflow();             // error 6
[[noreturn]] void RaiseDivisionByZero();       // error 11
[[noreturn]] void RaiseSubscriptOutOfRange(); // error 9

// A value computed in double precision, rounded to the Single it is stored as.
// Rounding keeps order, so only a value that rounds to the largest Single,
// an infinity or a NaN can lie beyond the range: those alone are looked at
// again (the test on the Single's bits, sign shifted out, is the cheap one).
inline float ToSingle(double value)
{
    const float single = static_cast<float>(value);
    constexpr std::uint32_t kLargest = std::bit_cast<std::uint32_t>(FLT_MAX) << 1;
    if ((std::bit_cast<std::uint32_t>(single) << 1) >= kLargest) [[unlikely]] {
        if (!(std::fabs(value) <= FLT_MAX))
            RaiseOverflow();
    }
    return single;
}

// numerator / denominator; a zero denominator is error 11.
inline double Quotient(double numerator, double denominator)
{
    if (denominator == 0) [[unlikely]]
        RaiseDivisionByZero();
    return numerator / denominator;
}

// e to the power x; a result beyond the double range is an overflow.
inline double Exp(double x)
{
    const double e = std::exp(x);
    if (!std::isfinite(e)) [[unlikely]]
        RaiseOverflow();
    return e;
}

[[noreturn]] void RaiseInvalidArgument(); // error 5

// base to the power exponent. A negative base with a fractional exponent is
// error 5, zero to a negative power a division by zero, a result beyond the
// double range an overflow.
inline double Power(double base, double exponent)
{
    if (base < 0 && exponent != std::trunc(exponent)) [[unlikely]]
        RaiseInvalidArgument();
    if (base == 0 && exponent < 0) [[unlikely]]
        RaiseDivisionByZero();
    const double p = std::pow(base, exponent);
    if (!std::isfinite(p)) [[unlikely]]
        RaiseOverflow();
    return p;
}

// The natural logarithm; a value that is not above 0 is error 5.
inline double Log(double x)
{
    if (!(x > 0)) [[unlikely]]
        RaiseInvalidArgument();
    return std::log(x);
}

// A whole number for an index or count: rounded half to even, and an
// overflow when it does not fit a 16-bit Integer.
inline std::int16_t ToInteger(double value)
{
    const double r = RoundHalfEven(value);
    if (!(r >= INT16_MIN && r <= INT16_MAX)) [[unlikely]]
        RaiseOverflow();
    return static_cast<std::int16_t>(r);
}

// Adds a Single term to a Single running total, as the stages sum over feeds.
inline void AddTo(float& total, double term)
{
    total = ToSingle(total + term);
}

// A Single result marked "not below 0": stored as 0 when it comes out negative.
inline float NotBelowZero(double value)
{
    const float v = ToSingle(value);
    return v > 0 ? v : 0.0f;
}

} // namespace zorv
