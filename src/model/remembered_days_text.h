// The number of days that the condition-score message ends with, as text.
// Both passes of a run, and run after run of the same group, mostly write the
// same number: its text is formatted once and written again while the number
// stays the same.
#pragma once

#include "core/number_format.h"

#include <bit>
#include <cstdint>
#include <string>

namespace zorv {

class RememberedDaysText {
  public:
    // FormatValue(days, "0", NumberStyle{}): the text of the last number
    // asked for when it is the very same Single (bit for bit).
    const std::string& operator()(float days)
    {
        const auto bits = std::bit_cast<std::uint32_t>(days);
        if (!known_ || bits != bits_) {
            known_ = false;
            text_ = FormatValue(days, "0", NumberStyle{});
            bits_ = bits;
            known_ = true;
        }
        return text_;
    }

  private:
    bool known_ = false;
    std::uint32_t bits_ = 0;
    std::string text_;
};

} // namespace zorv
