#include "core/unique_names.h"

#include <charconv>

namespace zorv {
namespace {

template <class Collection>
std::string UniqueName(const Collection& taken, const std::string& baseName, const std::string& candidate)
{
    const std::string stem = baseName + " #";
    std::string name = candidate;
    while (taken.contains(name)) {
        int number = 1;
        if (name != baseName && name.starts_with(stem)) {
            const char* first = name.data() + stem.size();
            const char* last = name.data() + name.size();
            const auto parsed = std::from_chars(first, last, number);
            if (parsed.ec != std::errc() || parsed.ptr != last)
                number = 1;
        }
        name = stem + std::to_string(number + 1);
    }
    return name;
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

} // namespace zorv
