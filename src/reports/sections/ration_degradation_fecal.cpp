// Ration Degradation and Passage: the feed, microbial, indigestible and
// endogenous contributions to fecal output, and metabolizable protein. Every
// table here holds number cells; the totals are the group's stored totals.
#include "reports/sections/ration_degradation_parts.h"

namespace zorv::sections {

namespace {

using R = AnimalGroupResults;

// A table of number cells.
void WriteFecalTable(DegradationSection& s, const char* heading, int lines, bool bodySize, ResultTable table)
{
    table.cells = ResultCells::Number;
    WriteTableSubSection(s, heading, lines, bodySize, table);
}

// CRLF, the label, the stored total as a whole number and the unit.
std::string TotalLine(const DegradationSection& s, const char* label, float total)
{
    return LineBreaks(1) + label + TotalText(s, total) + " (" + kDegradationUnit + ")";
}

// A total line at the body font size, `breaks` line breaks at its end, then
// four blank lines.
void WriteBodyTotalLine(DegradationSection& s, const char* label, float total, int breaks)
{
    s.report.doc.setFontSize(s.report.sim.BodyFontSize);
    s.report.doc.paragraph(TotalLine(s, label, total) + LineBreaks(breaks));
    WriteLineBreaks(s.report.doc, 4);
}

SampleRow NameAndSamples(const DegradationSection& s, int n, const std::string& sample)
{
    SampleRow samples{s.nameSample(8)};
    AppendSamples(samples, n, sample);
    return samples;
}

void WriteFeedContributions(DegradationSection& s)
{
    ResultTable table;
    table.groups = {{GramsHeading("Protein Fractions"), 3},
                    {GramsHeading("Carbohydrate Fractions"), 4},
                    {GramsHeading("Other Fractions"), 2}};
    table.columns = {AmountColumn("B3", &R::FEPB3_x), AmountColumn("C", &R::FEPC_x),   AmountColumn("Feed", &R::FEFP_x),
                     AmountColumn("B1", &R::FECB1_x), AmountColumn("B2", &R::FECB2_x), AmountColumn("C", &R::FECC_x),
                     AmountColumn("Feed", &R::FEFC_x), AmountColumn("Ash", &R::FEFA_x), AmountColumn("Fat", &R::FEFF_x)};
    table.samples = NameAndSamples(s, 7, "100.00" + Blanks(6));
    AppendSamples(table.samples, 2, "100.00" + Blanks(9));
    WriteFecalTable(s, "Feed Contributions to Fecal Output", 8, true, std::move(table));
    WriteLineBreaks(s.report.doc, 4);
}

void WriteMicrobialContributions(DegradationSection& s)
{
    ResultTable table;
    table.groups = {{GramsHeading("Bacterial Fractions"), 6}};
    table.columns = {AmountColumn("CW", &R::FEBCW_x),  AmountColumn("CP", &R::FEBCP_x),
                     AmountColumn("CHO", &R::FEBC_x),  AmountColumn("Fat", &R::FEBF_x),
                     AmountColumn("Ash", &R::FEBASH_x), AmountColumn("Total", &R::FEBACT_x)};
    table.samples = NameAndSamples(s, 6, "100.00" + Blanks(3));
    WriteFecalTable(s, "Microbial Contributions to Fecal Output", 9, true, std::move(table));
    WriteBodyTotalLine(s, "Total Fecal Bacterial Cell Wall Protein :  ", s.group.TotalFEBCP, 2);
}

// Its cells are the stored values as they stand, without the unit factor.
void WriteIndigestibleDryMatter(DegradationSection& s)
{
    ResultTable table;
    table.columns = {{GramsHeading("Fecal-CHO"), &R::FECHO_x, "0"}, {GramsHeading("Indig. DM"), &R::IDM_x, "0"}};
    table.samples = NameAndSamples(s, 2, "100.00" + Blanks(23));
    WriteFecalTable(s, "Indigestible Dry Matter Determination", 9, false, std::move(table));
    WriteBodyTotalLine(s, "Total Indigestible Dry Matter in Ration :  ", s.group.TotalIDM, 0);
}

void WriteEndogenousComponents(DegradationSection& s)
{
    ResultTable table;
    table.groups = {{GramsHeading("Endogenous Fecal Component"), 3}};
    table.columns = {AmountColumn("Protein", &R::FEENGP_x), AmountColumn("Fat", &R::FEENGF_x),
                     AmountColumn("Ash", &R::FEENGA_x)};
    table.samples = NameAndSamples(s, 3, "100.00" + Blanks(23));
    WriteFecalTable(s, "Endogenous Fecal Components", 8, false, std::move(table));
    WriteLineBreaks(s.report.doc, 4);
}

void WriteFecalOutput(DegradationSection& s)
{
    ResultTable table;
    table.groups = {{GramsHeading("Fecal Component"), 5}};
    table.columns = {AmountColumn("Protein", &R::FEPROT_x), AmountColumn("Carbohydrate", &R::FECHO_x),
                     AmountColumn("Fat", &R::FEFAT_x), AmountColumn("Ash", &R::FEASH_x),
                     AmountColumn("Output", &R::FETOTAL_x)};
    table.samples = NameAndSamples(s, 5, "100.00" + Blanks(14));
    WriteFecalTable(s, "Fecal Output", 10, true, std::move(table));
    WriteBodyTotalLine(s, "Total Fecal Output :  ", s.group.FFA_FecalOutput, 0);
}

// The last lines of the section: the total line stays in the font size of
// its table, and no blank lines follow it.
void WriteMetabolizableProtein(DegradationSection& s)
{
    ResultTable table;
    const std::string heading = GramsHeading("Metabolizable Protein");
    table.columns = {AmountColumn(heading, &R::MP_x)};
    table.samples = {s.nameSample(8), heading + Blanks(7)};
    WriteFecalTable(s, "Metabolizable Protein", 6, true, std::move(table));
    s.report.doc.paragraph(TotalLine(s, "Total Dietary Metabolizable Protein :  ", s.group.TotalDietMP));
}

} // namespace

void WriteFecalOutputAndProtein(DegradationSection& section)
{
    WriteFeedContributions(section);
    WriteMicrobialContributions(section);
    WriteIndigestibleDryMatter(section);
    WriteEndogenousComponents(section);
    WriteFecalOutput(section);
    WriteMetabolizableProtein(section);
}

} // namespace zorv::sections
