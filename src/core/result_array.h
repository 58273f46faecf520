// An array-valued result of a model run: a run of values indexed from a lower
// bound (1 for per-feed arrays and condition scores, 0 for nutrients, amino
// acids and functions). A group that has not been run holds an empty array.
#pragma once

#include "core/program_error.h"

#include <string>
#include <vector>

namespace zorv {

template <class T>
class ResultArray {
public:
    ResultArray() = default;

    // Holds `count` zero (empty) values indexed from `lower`. The storage is
    // kept, so re-sizing to the size of the previous run allocates nothing.
    void reset(int lower, int count)
    {
        lower_ = lower;
        values_.assign(static_cast<std::size_t>(count), T{});
    }

    bool empty() const { return values_.empty(); }
    int size() const { return static_cast<int>(values_.size()); }
    int lowerBound() const { return lower_; }
    int upperBound() const { return lower_ + size() - 1; }

    // An index outside the bounds is error 9, as for any array of the model.
    T& operator()(int index) { return values_[offset(index)]; }
    const T& operator()(int index) const { return values_[offset(index)]; }

    const std::vector<T>& values() const { return values_; }

    bool operator==(const ResultArray& other) const = default;

private:
    std::size_t offset(int index) const
    {
        const int k = index - lower_;
        if (k < 0 || k >= size())
            throw ProgramError(ErrorNumber::SubscriptOutOfRange);
        return static_cast<std::size_t>(k);
    }

    int lower_ = 0;
    std::vector<T> values_;
};

using SingleArray = ResultArray<float>;
using TextArray = ResultArray<std::string>;

} // namespace zorv
