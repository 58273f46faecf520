/*
 * Writes the Amino Acid Ratios table. The methionine and lysine shares are computed from the
 * group's stored MP and amino-acid results, then set in a 4-row, 5-column grid beside fixed
 * reference texts. The section kind chooses the page-check size, the heading's line breaks and
 * font size, and what follows the table: three line breaks or a new page.
 */
#include "reports/sections/amino_acid_ratios_block.h"

#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"
#include "reports/stored_results.h"

namespace zorv::sections {

AminoAcidShares SuppliedAminoAcidShares(const AnimalGroupClass& group)
{
    AminoAcidShares shares;
    const float mp = StoredResultOrZero(group.MPAvail_x, 0);
    // With mp at 0 or below, no division is made and both shares keep their default of 0.
    if (mp > 0) {
        // Element 0 of AAA_x is read as methionine and element 1 as lysine; when Divided yields
        // nothing, the share falls back to 0.
        shares.methionine = Divided(StoredResultOrZero(group.AAA_x, 0), mp, 100).value_or(0.0f);
        shares.lysine = Divided(StoredResultOrZero(group.AAA_x, 1), mp, 100).value_or(0.0f);
    }
    return shares;
}

void AminoAcidRatiosBlock(ReportContext& report, const AnimalGroupClass& group, LongSectionKind kind)
{
    ReportDocument& doc = report.doc;
    const bool summary = kind == LongSectionKind::SummaryReport;
    // The Summary Report keeps 10 lines together and the Diet Evaluation 7; the heading's breaks
    // and body-size flag follow the same split.
    CheckSpace(doc, summary ? 10 : 7, false);
    WriteSubHeading(report, "Amino Acid Ratios", summary ? 2 : 1, !summary);

    const AminoAcidShares shares = SuppliedAminoAcidShares(group);
    const SampleRow samples{"Methionine" + Blanks(10), "Supplied" + Blanks(10), "Required" + Blanks(10),
                            "2001 NRC Ideal" + Blanks(10), "2001 NRC Acceptable" + Blanks(10)};
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(5);
    doc.setRows(4);
    doc.setCellText(1, 2, "Rulquin");
    // "Rulquin" spans columns 2 and 3, over the Supplied and Required sub-headings of row 2.
    doc.setColumnSpan(1, 2, 2);
    doc.setCellText(1, 4, "2001 NRC Ideal" + LineBreaks(1) + "Required");
    doc.setCellText(1, 5, "2001 NRC Acceptable" + LineBreaks(1) + "Required");
    doc.setCellText(2, 2, "Supplied");
    doc.setCellText(2, 3, "Required");
    doc.setCellText(3, 1, "Methionine");
    doc.setCellText(3, 2, report.format(shares.methionine, "0.00") + " %");
    doc.setCellText(3, 3, "2.50 %");
    doc.setCellText(3, 4, "2.40 %");
    doc.setCellText(3, 5, "> 2.10 %");
    doc.setCellText(4, 1, "Lysine");
    doc.setCellText(4, 2, report.format(shares.lysine, "0.00") + " %");
    doc.setCellText(4, 3, "7.30 %");
    doc.setCellText(4, 4, "7.20 %");
    doc.setCellText(4, 5, "> 7.00 %");
    // The headings of columns 4 and 5 have no sub-heading in row 2, so each spans rows 1 and 2.
    doc.setRowSpan(CellRange{1, 4, 1, 5}, 2);
    doc.setAlignment(CellRange{1, 1, 4, 5}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
    // The Summary Report goes on down the same page, while the Diet Evaluation ends the block with
    // a new page.
    if (summary)
        WriteLineBreaks(doc, 3);
    else
        doc.freshPage();
}

} // namespace zorv::sections
