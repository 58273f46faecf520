// Sets of result fields as words of bits, one bit per field in the order of
// the result table. A stage publishes its fields together, as a list fixed in
// the code (ResultIds<...>): the list's set is built when the program is
// compiled, so publishing it is one test and one union over a few words.
#pragma once

#include "core/result_fields.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace zorv {

class ResultIdSet {
public:
    constexpr ResultIdSet() = default;
    constexpr ResultIdSet(std::initializer_list<ResultId> ids)
    {
        for (ResultId id : ids)
            insert(id);
    }

    constexpr void insert(ResultId id) { words_[wordOf(id)] |= bitOf(id); }
    constexpr bool contains(ResultId id) const { return (words_[wordOf(id)] & bitOf(id)) != 0; }

    // Some field is in both sets.
    constexpr bool overlaps(const ResultIdSet& other) const
    {
        std::uint64_t common = 0;
        for (std::size_t w = 0; w < kWordCount; ++w)
            common |= words_[w] & other.words_[w];
        return common != 0;
    }
    // Every field of `other` is in this set.
    constexpr bool containsAll(const ResultIdSet& other) const
    {
        std::uint64_t missing = 0;
        for (std::size_t w = 0; w < kWordCount; ++w)
            missing |= other.words_[w] & ~words_[w];
        return missing == 0;
    }
    constexpr void insertAll(const ResultIdSet& other)
    {
        for (std::size_t w = 0; w < kWordCount; ++w)
            words_[w] |= other.words_[w];
    }
    constexpr int count() const
    {
        int n = 0;
        for (std::uint64_t word : words_)
            n += std::popcount(word);
        return n;
    }
    constexpr void clear() { words_ = {}; }

private:
    static constexpr std::size_t kWordBits = 64;
    static constexpr std::size_t kWordCount = (kResultFieldCount + kWordBits - 1) / kWordBits;

    static constexpr std::size_t wordOf(ResultId id) { return static_cast<std::size_t>(id) / kWordBits; }
    static constexpr std::uint64_t bitOf(ResultId id)
    {
        return std::uint64_t{1} << (static_cast<std::size_t>(id) % kWordBits);
    }

    std::array<std::uint64_t, kWordCount> words_{};
};

// Fields published together: their set, and the fields in the order named,
// which decides what is published when one of them turns out to be published
// already (each in turn up to that one).
struct ResultIdList {
    ResultIdSet set;
    std::span<const ResultId> order;
    bool namesAFieldTwice = false;
};

namespace detail {

template <ResultId... ids>
inline constexpr ResultId kResultIdOrder[] = {ids...};

constexpr bool NamesAFieldTwice(std::initializer_list<ResultId> ids)
{
    ResultIdSet seen;
    for (ResultId id : ids) {
        if (seen.contains(id))
            return true;
        seen.insert(id);
    }
    return false;
}

} // namespace detail

// The list of the fields `ids`, built at compile time.
template <ResultId... ids>
inline constexpr ResultIdList ResultIds{ResultIdSet{ids...}, detail::kResultIdOrder<ids...>,
                                        detail::NamesAFieldTwice({ids...})};

} // namespace zorv
