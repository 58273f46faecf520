// Per-feed arrays in model tests: filling one from a list, and the sum of its
// elements as the stages total them (each addition stored as a Single).
#pragma once

#include "core/result_array.h"

#include <initializer_list>

namespace zorv::testing {

// Holds `values` at indexes 1 to their count.
inline void Fill(SingleArray& array, std::initializer_list<float> values)
{
    array.reset(1, static_cast<int>(values.size()));
    int i = 1;
    for (float v : values)
        array(i++) = v;
}

inline float Sum(const SingleArray& array)
{
    float total = 0;
    for (float v : array.values())
        total = static_cast<float>(double(total) + v);
    return total;
}

} // namespace zorv::testing
