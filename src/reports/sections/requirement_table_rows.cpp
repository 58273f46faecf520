/*
 * Small pieces for borderless tables. SetRowTexts fills one row from column 1 rightward.
 * SamplesFollowedBy pads sample texts for width measurement. WriteTwoColumnLabelTable fits the
 * font to two 75-blank samples before the table opens, then fills rows with SetRowTexts and sets
 * the widths from the same samples just before the table closes.
 */
#include "reports/sections/requirement_table_rows.h"

#include "reports/section_frame.h"

namespace zorv::sections {

void SetRowTexts(ReportDocument& doc, int row, const std::vector<std::string>& texts)
{
    // Vector index c maps to column c + 1, so texts[0] lands in column 1; cells past the last text
    // are left unset.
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

void WriteTwoColumnLabelTable(ReportDocument& doc, const std::vector<std::vector<std::string>>& rows)
{
    const SampleRow samples{Blanks(75), Blanks(75)};
    FitSamples(doc, samples);
    const int count = static_cast<int>(rows.size());
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(count);
    for (int r = 1; r <= count; ++r)
        SetRowTexts(doc, r, rows[static_cast<std::size_t>(r - 1)]);
    doc.setAlignment(CellRange{1, 1, count, 2}, kLabelAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

} // namespace zorv::sections
