/*
 * Writes a group's "Ration Degradation and Passage" section. RationDegradationReport builds one
 * DegradationSection, holding the fed feeds and the longest feed name, and hands it to three
 * writers in page order. The first writer is defined here and covers the rate adjustment, passage
 * rates, ruminal degradation and ruminal escape. The shared helpers below give every part the same
 * g/d headings, whole-number amounts with factor 1, and keep-together checks before each table.
 * The whole section runs inside Trapped.
 */
#include "reports/sections/ration_degradation_report.h"

#include "core/program_error.h"
#include "reports/sections/ration_degradation_parts.h"

namespace zorv {

namespace sections {

namespace {

using R = AnimalGroupResults;

void WriteRateAdjustment(DegradationSection& s)
{
    ReportContext& report = s.report;
    WriteSubHeading(report, "Carbohydrate B2 Fraction Degradation Rate Adjustment");
    report.doc.paragraph("Rumen pH :  " + report.format(s.group.pH, "0.0") + LineBreaks(1));
    report.doc.paragraph("Relative Yield Adjustment :  " + report.format(s.group.relY, "0.00") + LineBreaks(2));

    ResultTable table;
    // The rate column has no stored-result member; because feedValue is set, CellOf reads each
    // feed's own CHO_B2 value instead.
    ResultColumn rate{"CHO-B2 Rate (%/hr)", nullptr, "0.00"};
    rate.feedValue = &FeedClass::CHO_B2;
    table.columns = {rate,
                     {"Yield", &R::Yld_x, "0.00"},
                     {"Adjusted Yield", &R::Yld_Adj_x, "0.00"},
                     {"Adjusted CHO-B2 Rate (%/hr)", &R::Kd_Adj_x, "0.00"}};
    // Five samples, one per column including the feed name. With fit false they only set the
    // column widths.
    table.samples = {s.nameSample(8), "CHO-B2" + Blanks(8), "Yield" + Blanks(3), "Adjusted" + Blanks(4),
                     "Adjusted CHO-B2" + Blanks(3)};
    // No width fit, so the font size left by the previous table stays in force.
    table.fit = false;
    WriteResultTable(report, s.group, s.fed, table);
    WriteLineBreaks(report.doc, 3);
}

void WritePassageRates(DegradationSection& s)
{
    ReportContext& report = s.report;
    CheckSpace(report.doc, s.fedCount() + 9, false);
    WriteSubHeading(report, "Passage Rates", 2, true);
    // Passage rates are stored as fractions per hour and shown in %/hr.
    report.doc.paragraph("Forage Passage Rate :  " + report.format(s.group.KpForage * 100, "0.00") + " %/hr" +
                         LineBreaks(1));
    report.doc.paragraph("Concentrate Passage Rate :  " + report.format(s.group.KpConc * 100, "0.00") + " %/hr" +
                         LineBreaks(1));
    WriteLineBreaks(report.doc, 1);

    ResultTable table;
    // The passage column's scale of 100 converts each stored fraction per hour to %/hr; the
    // adjustment factor is printed as stored.
    table.columns = {{"Adjustment Factor", &R::Adj_Fact_x, "0.00"}, {"Passage Rate (%/hr)", &R::Kp_x, "0.00", 100}};
    table.samples = {s.nameSample(8), "Adjustment Factor" + Blanks(3), "Passage Rate (%/hr)" + Blanks(3)};
    table.fit = false;
    WriteResultTable(report, s.group, s.fed, table);
    WriteLineBreaks(report.doc, 3);
}

void WriteRuminalDegradation(DegradationSection& s)
{
    ReportContext& report = s.report;
    const AnimalGroupClass& g = s.group;
    ResultTable table;
    table.groups = {{GramsHeading("Carbohydrate Fractions"), 3}, {GramsHeading("Protein Fractions"), 5}};
    table.columns = {AmountColumn("A", &R::RDCA_x),   AmountColumn("B1", &R::RDCB1_x), AmountColumn("B2", &R::RDCB2_x),
                     AmountColumn("A", &R::RDPA_x),   AmountColumn("B1", &R::RDPB1_x), AmountColumn("B2", &R::RDPB2_x),
                     AmountColumn("B3", &R::RDPB3_x), AmountColumn("Peptides", &R::RDPEP_x)};
    table.totals = TotalTexts(s, {g.TotalRDCA, g.TotalRDCB1, g.TotalRDCB2, g.TotalRDPA, g.TotalRDPB1, g.TotalRDPB2,
                                  g.TotalRDPB3, g.TotalRDPEP});
    // The carbohydrate heading's width is sampled split over its three
    // columns, with "(kg/d)" standing for the unit.
    table.samples = {s.nameSample(6), "Carbohydrat ", "e Fractions ", " (kg/d)   "};
    // With the name sample and the three split heading samples, four amount samples cover the
    // first four protein columns. A sample for Peptides and a trailing empty text follow, ten
    // samples in all.
    AppendSamples(table.samples, 4, "100.00" + Blanks(6));
    table.samples.insert(table.samples.end(), {"Peptides" + Blanks(4), ""});
    // bodySize is false here, unlike the other sub-sections of this section.
    WriteTableSubSection(s, "Carbohydrate and Protein Ruminal Degradation", 9, false, table);
    WriteLineBreaks(report.doc, 4);
}

void WriteRuminalEscape(DegradationSection& s)
{
    ReportContext& report = s.report;
    const AnimalGroupClass& g = s.group;
    ResultTable table;
    table.groups = {{GramsHeading("Carbohydrate Fractions"), 4}, {GramsHeading("Protein Fractions"), 4}};
    table.columns = {AmountColumn("A", &R::RECA_x),   AmountColumn("B1", &R::RECB1_x), AmountColumn("B2", &R::RECB2_x),
                     AmountColumn("C", &R::RECC_x),   AmountColumn("B1", &R::REPB1_x), AmountColumn("B2", &R::REPB2_x),
                     AmountColumn("B3", &R::REPB3_x), AmountColumn("C", &R::REPC_x)};
    table.totals = TotalTexts(s, {g.TotalRECA, g.TotalRECB1, g.TotalRECB2, g.TotalRECC, g.TotalREPB1, g.TotalREPB2,
                                  g.TotalREPB3, g.TotalREPC});
    table.samples = {s.nameSample(6)};
    // The four carbohydrate columns are sampled narrower than the four protein columns that
    // follow.
    AppendSamples(table.samples, 4, "100.00" + Blanks(7));
    AppendSamples(table.samples, 4, "100.00" + Blanks(9));
    table.samples.push_back("");
    WriteTableSubSection(s, "Carbohydrate and Protein Ruminal Escape", 8, true, table);
    WriteLineBreaks(report.doc, 3);
}

} // namespace

std::string GramsHeading(const std::string& name)
{
    // For example, "Feed" becomes "Feed (g/d)".
    return name + " (" + kDegradationUnit + ")";
}

ResultColumn AmountColumn(std::string heading, SingleArray AnimalGroupResults::*values)
{
    // The factor is 1, so stored amounts are only rounded to whole numbers by the "0" pattern.
    return ResultColumn{std::move(heading), values, "0", kDegradationUnitFactor};
}

std::string TotalText(const DegradationSection& section, float total)
{
    // Totals get the same factor and pattern as the amount columns, so a totals row lines up with
    // its column.
    return section.report.format(total * kDegradationUnitFactor, "0");
}

std::vector<std::string> TotalTexts(const DegradationSection& section, std::initializer_list<float> totals)
{
    std::vector<std::string> texts;
    // The texts keep the order of the totals given, which must match the column order because
    // WriteResultTable writes entry c under result column c.
    for (const float total : totals)
        texts.push_back(TotalText(section, total));
    return texts;
}

void WriteTableSubSection(DegradationSection& section, const char* heading, int lines, bool bodySize,
                          const ResultTable& table)
{
    // Reserves room for one row per fed feed plus `lines` more, so the heading is not left alone
    // at a page end.
    CheckSpace(section.report.doc, section.fedCount() + lines, false);
    WriteSubHeading(section.report, heading, 2, bodySize);
    WriteResultTable(section.report, section.group, section.fed, table);
}

void WriteRatesDegradationAndEscape(DegradationSection& section)
{
    WriteRateAdjustment(section);
    WritePassageRates(section);
    WriteRuminalDegradation(section);
    WriteRuminalEscape(section);
}

} // namespace sections

using namespace sections;

void RationDegradationReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "RationDegradationReport", [&] {
        // The feeds are computed once for all three parts. longestName is taken over the whole
        // feed collection, not only the fed feeds, so column widths do not depend on which feeds
        // are fed.
        DegradationSection section{report, group, FedFeeds(report.sim, group),
                                   LongestFeedName(report.sim.FeedsCollection)};
        // Reserves space for the fed rows plus ten lines before the section title.
        OpenSection(report, section.fedCount() + 10, "Ration Degradation and Passage");
        // The three calls set the order of the section on the page; each relies on the font and
        // spacing left by the one before it.
        WriteRatesDegradationAndEscape(section);
        WriteMicrobialYieldsAndDigestion(section);
        WriteFecalOutputAndProtein(section);
    });
}

} // namespace zorv
