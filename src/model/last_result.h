// The result of a computation, kept for the arguments it was last asked for:
// asked again with the very same arguments (bit for bit), it gives the kept
// result instead of computing it anew. A computation that raises an error
// keeps nothing, so the next call computes again and meets the error again.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace zorv {

template <class Result, class... Arguments>
class LastResult {
  public:
    template <class Compute>
    const Result& operator()(const Compute& compute, Arguments... arguments)
    {
        const Key key{Bits(arguments)...};
        if (!known_ || key != key_) {
            known_ = false;
            result_ = compute(arguments...);
            key_ = key;
            known_ = true;
        }
        return result_;
    }

  private:
    using Key = std::array<std::uint64_t, sizeof...(Arguments)>;

    template <class T>
    static std::uint64_t Bits(T value)
    {
        using Same = std::conditional_t<sizeof(T) == sizeof(std::uint64_t), std::uint64_t, std::uint32_t>;
        return std::bit_cast<Same>(value);
    }

    bool known_ = false;
    Key key_{};
    Result result_{};
};

} // namespace zorv
