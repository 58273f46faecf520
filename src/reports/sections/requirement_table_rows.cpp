#include "reports/sections/requirement_table_rows.h"

#include "reports/section_frame.h"

namespace zorv {

void SetRowTexts(ReportDocument& doc, int row, const std::vector<std::string>& texts)
{
    for (std::size_t c = 0; c < texts.size(); ++c)
        doc.setCellText(row, static_cast<int>(c) + 1, texts[c]);
}

SampleRow SamplesFollowedBy(const std::vector<std::string>& texts, int blanks)
{
    SampleRow samples;
    for (const std::string& text : texts)
        samples.push_back(text + Blanks(blanks));
    return samples;
}

} // namespace zorv
