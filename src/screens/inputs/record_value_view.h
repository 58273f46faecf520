// The value a cell of an Edit Inputs grid was filled from, as its record
// holds it. An edit held in the window was made on that value; when the
// record holds another one at the next fill, something else has stored it
// since (the main window, an optimizer, the grid search, the Groups or Mix
// Feeds screen), and the later value wins over the older edit.
#pragma once

#include <string>
#include <variant>

namespace zorv::inputs {

// A number in the unit the record keeps it in (a Single or a whole number),
// a text (a text field, a list entry, a flag), or nothing (headers, names,
// the empty column).
using RecordValue = std::variant<std::monostate, double, std::string>;

// Whether two numbers, as the window shows them with `decimals` decimals,
// stand for different values: they differ by more than a unit of the second
// decimal beyond the ones shown (10.00 and 10.004 differ), and by more than
// the rounding of a Single (a value stored again through another unit, or
// worked out again from the same figures, differs from itself only in its
// last bits).
bool ShownNumbersDiffer(double a, double b, int decimals);

// The decimals a number pattern of the grids shows ("0.00" shows 2).
int PatternDecimals(const char* pattern);

} // namespace zorv::inputs
