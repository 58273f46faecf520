#include "core/unique_names.h"

#include <charconv>
#include <cstdint>

namespace zorv {
namespace {

// The number a taken candidate "BaseName #n" carries, n, or 1 for any other
// candidate: the probing goes on from the number after it.
std::int64_t NumberOfCandidate(const std::string& candidate, const std::string& baseName, const std::string& stem)
{
    std::int64_t number = 1;
    if (candidate != baseName && candidate.starts_with(stem)) {
        const char* first = candidate.data() + stem.size();
        const char* last = candidate.data() + candidate.size();
        const auto parsed = std::from_chars(first, last, number);
        if (parsed.ec != std::errc() || parsed.ptr != last)
            number = 1;
    }
    return number;
}

// Candidate when it is free; otherwise the first of "BaseName #n", "#n+1", ...
// that is free, each probe one look-up in the collection's index.
template <class Collection>
std::string UniqueName(const Collection& taken, const std::string& baseName, const std::string& candidate)
{
    if (!taken.contains(candidate))
        return candidate;
    const std::string stem = baseName + " #";
    std::string name = stem;
    char digits[24];
    for (std::int64_t number = NumberOfCandidate(candidate, baseName, stem) + 1;; ++number) {
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        name.resize(stem.size());
        name.append(digits, written.ptr);
        if (!taken.contains(name))
            return name;
    }
}

} // namespace

std::string CreateUniqueAnimalGroupName(const AnimalGroupCollection& groups, const std::string& baseName,
                                        const std::string& candidate)
{
    return UniqueName(groups, baseName, candidate);
}

std::string CreateUniqueMixName(const MixCollection& mixes, const std::string& baseName,
                                const std::string& candidate)
{
    return UniqueName(mixes, baseName, candidate);
}

std::string CreateUniqueFeedName(const FeedCollection& feeds, const std::string& baseName,
                                 const std::string& candidate)
{
    return UniqueName(feeds, baseName, candidate);
}

} // namespace zorv
