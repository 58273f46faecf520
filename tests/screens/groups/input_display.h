// The unit systems and number styles the tab tests show groups in.
#pragma once

#include "screens/groups/input_texts_view.h"

namespace zorv::testing {

inline InputDisplay Metric(bool decimalComma = false)
{
    return InputDisplay{true, NumberStyle{RegionalSettings{}, decimalComma}};
}

inline InputDisplay English()
{
    return InputDisplay{false, NumberStyle{}};
}

} // namespace zorv::testing
