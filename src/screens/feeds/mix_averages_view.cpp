/*
 * Gives the mix-average columns' labels and their values as texts.
 */
#include "screens/feeds/mix_averages_view.h"

#include "core/number_format.h"

namespace zorv {

MixAverageTexts MixAverageLabels()
{
    MixAverageTexts labels;
    for (int k = 0; k < kMixAverageColumns; ++k)
        labels[k] = kMixAverageColumnList[k].label;
    return labels;
}

MixAverageTexts MixAverageValueTexts(const MixClass& mix, const NumberStyle& style)
{
    MixAverageTexts texts;
    const auto means = MixAverages(mix);
    for (int k = 0; k < kMixAverageColumns; ++k)
        texts[k] = means ? FormatValue((*means)[k], "0.00", style) + " (%)" : kMixAverageNotAvailable;
    return texts;
}

} // namespace zorv
