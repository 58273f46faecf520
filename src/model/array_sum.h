// The total of an array of the model, summed in index order as a Single.
#pragma once

#include "core/result_array.h"
#include "model/model_arithmetic.h"

namespace zorv {

inline float SumOf(const SingleArray& values)
{
    float total = 0;
    for (float v : values.values())
        AddTo(total, v);
    return total;
}

} // namespace zorv
