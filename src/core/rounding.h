// Whole-number conversions of the program: to the nearest whole number, a
// value halfway between two going to the even one (2.5 gives 2, 3.5 gives 4).
#pragma once

namespace zorv {

double RoundHalfEven(double value);

} // namespace zorv
