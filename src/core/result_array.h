// An array-valued result of a model run: a run of values indexed from a lower
// bound (1 for per-feed arrays and condition scores, 0 for nutrients, amino
// acids and functions). A group that has not been run holds an empty array.
#pragma once

#include "core/program_error.h"
#include "core/short_copy.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace zorv {

// Elements `first` to `last` of a ResultArray, taken for a loop over them:
// their bounds were checked once when the range was taken, so an element of
// the range is reached without a check of its own. The range holds the
// array's storage: it lasts until the array is reset.
template <class T>
class ResultArrayRange {
public:
    ResultArrayRange(T* firstElement, int first) : firstElement_(firstElement), first_(first) {}

    // `index` lies from `first` to `last`.
    T& operator()(int index) const { return firstElement_[index - first_]; }

private:
    T* firstElement_;
    int first_;
};

template <class T>
class ResultArray {
public:
    ResultArray() = default;

    // Holds `count` zero (empty) values indexed from `lower`. The storage is
    // kept, so re-sizing to the size of the previous run allocates nothing.
    void reset(int lower, int count)
    {
        lower_ = lower;
        const auto n = static_cast<std::size_t>(count);
        if (values_.size() == n)
            std::fill(values_.begin(), values_.end(), T{});
        else
            values_.assign(n, T{});
    }

    // Takes the bounds and values of `other`. An array of the same size (a
    // group's arrays from its second run on) takes the values in place; the
    // storage is kept either way when it is large enough.
    void assign(const ResultArray& other)
    {
        lower_ = other.lower_;
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (values_.size() == other.values_.size()) {
                CopyShortRun(other.values_.data(), values_.data(), values_.size());
                return;
            }
        }
        values_ = other.values_;
    }

    bool empty() const { return values_.empty(); }
    int size() const { return static_cast<int>(values_.size()); }
    int lowerBound() const { return lower_; }
    int upperBound() const { return lower_ + size() - 1; }

    // An index outside the bounds is error 9, as for any array of the model.
    T& operator()(int index) { return values_[offset(index)]; }
    const T& operator()(int index) const { return values_[offset(index)]; }

    // Every element, for a loop over the whole array: no check needed.
    ResultArrayRange<T> all() { return {values_.data(), lower_}; }

    // Elements `first` to `last`: error 9 when the range is not empty and
    // reaches outside the bounds, as the loop over it would have met.
    ResultArrayRange<T> range(int first, int last)
    {
        return {values_.data() + rangeOffset(first, last), first};
    }
    ResultArrayRange<const T> range(int first, int last) const
    {
        return {values_.data() + rangeOffset(first, last), first};
    }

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
    // Offset of `first`; 0 for an empty range, which reaches no element.
    std::size_t rangeOffset(int first, int last) const
    {
        if (last < first)
            return 0;
        offset(last);
        return offset(first);
    }

    int lower_ = 0;
    std::vector<T> values_;
};

using SingleArray = ResultArray<float>;
using TextArray = ResultArray<std::string>;

} // namespace zorv
