// Copies of a few dozen values at most (the model's result arrays), written
// out inline: a library call for each would cost more than the copy.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace zorv {

// Copies `count` values from `from` to `to` (which do not overlap), four at a
// time through a local block, which keeps the compiler from turning the loop
// back into a library call.
template <class T>
void CopyShortRun(const T* from, T* to, std::size_t count)
{
    static_assert(std::is_trivially_copyable_v<T>);
    constexpr std::size_t kStep = 4;
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        T step[kStep];
        std::memcpy(step, from + i, sizeof step);
        std::memcpy(to + i, step, sizeof step);
    }
    for (; i < count; ++i)
        to[i] = from[i];
}

} // namespace zorv
