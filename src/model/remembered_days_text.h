// The number of days that the condition-score message ends with, as text.
// Both passes of a run, and run after run of the same group, mostly write the
// same number: its text is formatted once and written again while the number
// stays the same.
#pragma once

#include "core/number_format.h"
#include "model/last_result.h"
#include "model/model_checks.h"

#include <string>

namespace zorv {

class RememberedDaysText {
  public:
    // FormatValue(days, "0", NumberStyle{}): the text of the last number
    // asked for when it is the very same Single (bit for bit).
    const std::string& operator()(float days)
    {
        const std::string& text = last_([](float d) { return FormatValue(d, "0", NumberStyle{}); }, days);
        if constexpr (kModelChecks)
            CheckKeptValue(text == FormatValue(days, "0", NumberStyle{}), "the days text");
        return text;
    }

  private:
    LastResult<std::string, float> last_;
};

} // namespace zorv
