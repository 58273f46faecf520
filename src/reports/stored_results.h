// Reading a group's stored model results in a report. The arrays hold what
// the group's last model run stored: a group never computed holds empty
// arrays, and a feed added since the last run lies beyond the per-feed
// arrays. Every report read that may fall outside goes through these.
#pragma once

#include "core/result_array.h"

#include <optional>

namespace zorv {

// Element `index` of a stored result array; none when the array does not
// hold that element.
inline std::optional<float> StoredResult(const SingleArray& values, int index)
{
    if (values.empty() || index < values.lowerBound() || index > values.upperBound())
        return std::nullopt;
    return values(index);
}

// Element `index`, or 0 when the array does not hold it.
inline float StoredResultOrZero(const SingleArray& values, int index)
{
    return StoredResult(values, index).value_or(0.0f);
}

} // namespace zorv
