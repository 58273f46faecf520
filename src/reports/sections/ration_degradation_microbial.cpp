// Ration Degradation and Passage: microbial yields, ruminal escape of
// bacterial fractions and intestinal digestion.
#include "reports/sections/ration_degradation_parts.h"

#include <array>

namespace zorv::sections {

namespace {

using R = AnimalGroupResults;

// Writes the maintenance and maximum-yield lines as plain paragraphs, then the peptide ratio and
// the NFC improvement from the group's results.
void WriteYieldLines(DegradationSection& s)
{
    ReportContext& report = s.report;
    ReportDocument& doc = report.doc;
    // The maintenance rates are constants of the model, printed as written.
    doc.paragraph("Maintenance Rate of FC Bacteria (KM-FC) :  0.05 g FC/g Bacteria / h" + LineBreaks(1));
    doc.paragraph("Maintenance Rate of NFC Bacteria (KM-NFC) :  0.15 g NFC/g Bacteria / h" + LineBreaks(2));
    // Yields are printed with two decimals and the ratio with one.
    doc.paragraph("Theoretical Maximum Yield of FC Bacteria (YG-FC) :  " + report.format(s.group.YG_FC, "0.00") +
                  LineBreaks(1));
    doc.paragraph("Theoretical Maximum Yield of NFC Bacteria (YG-NFC) :  " + report.format(s.group.YG_NFC, "0.00") +
                  LineBreaks(1));
    WriteLineBreaks(doc, 1);
    doc.paragraph("Peptides / (Peptides+NFC) :  " + report.format(s.group.RATIO, "0.0") + LineBreaks(1));
    doc.paragraph("% Improvement in NFC Digestion :  " + report.format(s.group.perIMP, "0.00") +
                  " (due to peptides)" + LineBreaks(2));
}

// The yields of carbohydrate fractions A, B1 and B2. The samples of the
// width fit only choose the font size; the columns take narrower widths.
void WriteCarbohydrateYields(DegradationSection& s)
{
    // This table has no groups and no totals, so it has one header row and no totals row.
    ResultTable table;
    table.columns = {{"CHO-A Yield", &R::Y_CA_x, "0.00"},
                     {"CHO-B1 Yield", &R::Y_CB1_x, "0.00"},
                     {"CHO-B2 Yield", &R::Y_CB2_x, "0.00"}};
    // Five samples drive the font fit: the name column, the three full headings and a trailing
    // empty text.
    table.samples = {s.nameSample(6), "CHO-A Yield" + Blanks(3), "CHO-B1 Yield" + Blanks(3),
                     "CHO-B2 Yield" + Blanks(3), ""};
    // The widths list has four entries, one per column, and replaces the samples when setting
    // column widths.
    table.widths = SampleRow{s.nameSample(8), "CHO-A" + Blanks(5), "CHO-B1" + Blanks(4), "CHO-B2" + Blanks(4)};
    WriteResultTable(s.report, s.group, s.fed, table);
    WriteLineBreaks(s.report.doc, 2);
}

void WriteBacterialYields(DegradationSection& s)
{
    ReportContext& report = s.report;
    const AnimalGroupClass& g = s.group;
    // The font size of the yield table's width fit stays in force here.
    CheckSpace(report.doc, s.fedCount() + 8, false);
    ResultTable table;
    // One group header spans all eight amount columns, which gives the table two header rows.
    table.groups = {{"Bacterial Yield Fractions (g Microbial DM)", 8}};
    table.columns = {AmountColumn("NFC", &R::NFCBACT_x), AmountColumn("NFC-N", &R::NFCBACT_N_x),
                     AmountColumn("FC", &R::FCBACT_x),   AmountColumn("FC-N", &R::FCBACT_N_x),
                     AmountColumn("Total", &R::BACT_x),  AmountColumn("Total-N", &R::BACT_N_x),
                     AmountColumn("PEP", &R::PEPUP_x),   AmountColumn("PEP-N", &R::PEPUP_N_x)};
    // The totals must keep the column order, because entry c is written under result column c.
    table.totals = TotalTexts(s, {g.Total_NFCBACT, g.Total_NFCBACT_N, g.Total_FCBACT, g.Total_FCBACT_N, g.Total_BACT,
                                  g.Total_BACT_N, g.Total_PEPUP, g.Total_PEPUP_N});
    table.samples = {s.nameSample(6)};
    // One sample per amount column, so the font fit measures eight equal widths.
    AppendSamples(table.samples, 8, "100.00" + Blanks(8));
    table.samples.push_back("");
    WriteResultTable(report, g, s.fed, table);

    // Restores the body font after the table's width fit, so the ration line is not printed at the
    // fitted size.
    report.doc.setFontSize(report.sim.BodyFontSize);
    // The ration yield is formatted like a table total: whole number, factor 1.
    report.doc.paragraph(LineBreaks(1) + "Ration Bacterial Yield :  " + TotalText(s, g.RationBactYd) + " (" +
                         kDegradationUnit + ")");
    WriteLineBreaks(report.doc, 3);
}

void WriteMicrobialYields(DegradationSection& s)
{
    // Reserves room for the fed rows plus sixteen lines, which covers the heading, the yield
    // paragraphs and the first table.
    CheckSpace(s.report.doc, s.fedCount() + 16, false);
    WriteSubHeading(s.report, "Microbial Yields", 2, true);
    // The three parts must run in this order: the bacterial table relies on the font size left by
    // the carbohydrate table's fit.
    WriteYieldLines(s);
    WriteCarbohydrateYields(s);
    WriteBacterialYields(s);
}

// The fixed composition of microbial matter by fraction, printed as written
// whatever the decimal separator.
void WriteMicrobialComposition(ReportDocument& doc)
{
    // Entry c - 1 fills column c, so the array order is the column order.
    static constexpr std::array<std::pair<const char*, const char*>, 9> kComposition{{
        {"CHO-A", "0.1688"},
        {"CHO-B1", "0.0422"},
        {"CHO-B2", "0"},
        {"CHO-C", "0"},
        {"PRT-A", "0.0938"},
        {"PRT-B1", "0.3750"},
        {"PRT-B2", "0"},
        {"PRT-B3", "0"},
        {"PRT-C", "0.1563"},
    }};
    // The border of the tables before stays in force.
    doc.startTable();
    // Two rows: fraction names on the first, their shares on the second.
    doc.setColumns(9);
    doc.setRows(2);
    for (int c = 1; c <= 9; ++c) {
        doc.setCellText(1, c, kComposition[c - 1].first);
        doc.setCellText(2, c, kComposition[c - 1].second);
    }
    // All nine columns get the same sample, so they come out equally wide.
    EndGridTable(doc, SampleRow(9, Blanks(5) + "PRT-B3"));
    WriteLineBreaks(doc, 1);
}

void WriteBacterialEscape(DegradationSection& s)
{
    ReportContext& report = s.report;
    const AnimalGroupClass& g = s.group;
    // Reserves room for the fed rows plus thirteen lines: the heading, the label, the composition
    // table and the escape table's headers.
    CheckSpace(report.doc, s.fedCount() + 13, false);
    WriteSubHeading(report, "Ruminal Escape of Bacterial Fractions");
    // The label introduces the composition table: the page rules keep it
    // with the table's first rows, as they keep a heading.
    report.doc.setKeepWithNext(true);
    report.doc.paragraph("Fraction of Microbial Composition Composed of Fraction X :" + LineBreaks(2));
    // Cleared right after the label so later paragraphs do not also stick to what follows them.
    report.doc.setKeepWithNext(false);
    WriteMicrobialComposition(report.doc);

    ResultTable table;
    // The group header reads "Ruminal Escape Fractions (g/d)" and spans all six columns.
    table.groups = {{GramsHeading("Ruminal Escape Fractions"), 6}};
    // "\r\n" splits a heading over two lines in its cell, which keeps the columns narrow.
    table.columns = {AmountColumn("True\r\nProtein", &R::REBTP_x), AmountColumn("Cell\r\nWall", &R::REBCW_x),
                     AmountColumn("Nucleic\r\nAcids", &R::REBNA_x), AmountColumn("CHO", &R::REBCHO_x),
                     AmountColumn("Fat", &R::REBFAT_x),             AmountColumn("Ash", &R::REBASH_x)};
    table.totals =
        TotalTexts(s, {g.TotalREBTP, g.TotalREBCW, g.TotalREBNA, g.TotalREBCHO, g.TotalREBFAT, g.TotalREBASH});
    table.samples = {s.nameSample(8)};
    AppendSamples(table.samples, 6, "100.00" + Blanks(5));
    table.samples.push_back("");
    WriteResultTable(report, g, s.fed, table);
    WriteLineBreaks(report.doc, 3);
}

// The two intestinal tables hold number cells.
void WriteDigestedProtein(DegradationSection& s)
{
    ResultTable table;
    // Number cells are written through SetNumberCell instead of as plain text; fixed texts such as
    // "N/A" stay text.
    table.cells = ResultCells::Number;
    // The group spans are 4 + 2 + 1 = 7, matching the seven columns. "Total" has the default span
    // of 1 and sits over the last column, whose own heading is empty.
    table.groups = {{GramsHeading("Feed"), 4}, {GramsHeading("Microbial"), 2}, {"Total"}};
    table.columns = {AmountColumn("B1", &R::DIGPB1_x), AmountColumn("B2", &R::DIGPB2_x),
                     AmountColumn("B3", &R::DIGPB3_x), AmountColumn("Feed", &R::DIGFP_x),
                     AmountColumn("TP", &R::DIGBTP_x), AmountColumn("NA", &R::DIGBNA_x),
                     AmountColumn("", &R::DIGP_x)};
    table.samples = {s.nameSample(8)};
    // Seven samples, one per result column.
    AppendSamples(table.samples, 7, "100.00" + Blanks(5));
    table.samples.push_back("");
    // Checks for room for the fed rows plus eight lines, writes the heading at the body size, then
    // writes the table.
    WriteTableSubSection(s, "Intestinally Digested Protein", 8, true, table);
    WriteLineBreaks(s.report.doc, 4);
}

void WriteDigestedCarbohydrateAndFat(DegradationSection& s)
{
    ResultTable table;
    table.cells = ResultCells::Number;
    // Two groups of three columns each; the headings "Feed", "BACT" and "Total" repeat under each
    // group.
    table.groups = {{GramsHeading("Carbohydrate Fractions"), 3}, {GramsHeading("Fat Fractions"), 3}};
    table.columns = {AmountColumn("Feed", &R::DIGFC_x), AmountColumn("BACT", &R::DIGBC_x),
                     AmountColumn("Total", &R::DIGC_x), AmountColumn("Feed", &R::DIGFF_x),
                     AmountColumn("BACT", &R::DIGBF_x), AmountColumn("Total", &R::DIGF_x)};
    table.samples = {s.nameSample(8)};
    // Six samples with seven blanks each, wider than in the protein table.
    AppendSamples(table.samples, 6, "100.00" + Blanks(7));
    table.samples.push_back("");
    WriteTableSubSection(s, "Intestinally Digested Carbohydrate and Fat", 8, true, table);
    WriteLineBreaks(s.report.doc, 4);
}

} // namespace

// Sets the page order of this part of the section: microbial yields, bacterial escape, then the
// two intestinal tables.
void WriteMicrobialYieldsAndDigestion(DegradationSection& section)
{
    WriteMicrobialYields(section);
    WriteBacterialEscape(section);
    WriteDigestedProtein(section);
    WriteDigestedCarbohydrateAndFat(section);
}

} // namespace zorv::sections
