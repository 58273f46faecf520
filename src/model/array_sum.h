// The total of an array of the model, summed in index order as a Single.
#pragma once

#include "core/result_array.h"
#include "model/model_arithmetic.h"

#include <array>
#include <cstddef>

namespace zorv {

inline float SumOf(const SingleArray& values)
{
    float total = 0;
    for (float v : values.values())
        AddTo(total, v);
    return total;
}

// The totals of several arrays, each the very total SumOf gives. Arrays of
// one size are summed side by side, so that the additions of one total need
// not wait for those of another.
template <class... Arrays>
std::array<float, 1 + sizeof...(Arrays)> SumsOf(const SingleArray& first, const Arrays&... others)
{
    const std::size_t size = first.values().size();
    if (((others.values().size() != size) || ...))
        return {SumOf(first), SumOf(others)...};
    std::array<float, 1 + sizeof...(Arrays)> totals{};
    for (std::size_t i = 0; i < size; ++i) {
        AddTo(totals[0], first.values()[i]);
        std::size_t k = 1;
        (AddTo(totals[k++], others.values()[i]), ...);
    }
    return totals;
}

} // namespace zorv
