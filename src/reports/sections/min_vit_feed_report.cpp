/*
 * Writes the group section "Min/Vit Feed Report". It starts on a new page, fits the type to nine
 * column samples and looks up the group's supplement feed by its exact name. When no feed has that
 * name it writes one sentence. Otherwise it writes the header lines, an eight-column table of the
 * feed's minerals and vitamins, and a closing note. It all runs inside Trapped.
 */
#include "reports/sections/min_vit_feed_report.h"

#include "core/minvit_feed.h"
#include "core/number_format.h"
#include "reports/as_fed_total.h"
#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

#include <array>

namespace zorv {

using namespace sections;

namespace {

// The supplement's feed: the first feed whose name equals the supplement
// name exactly, letter case included.
const FeedClass* FindMinVitFeed(const Simulation& sim, const std::string& name)
{
    for (const FeedPtr& feed : sim.FeedsCollection)
        if (feed->FeedName == name)
            return feed.get();
    // A null result makes MinVitFeedReport write the sentence that the group has no supplement.
    return nullptr;
}

// The column samples: 140 blanks in all, with an empty ninth text.
SampleRow MinVitSamples()
{
    // Each triple is a label column (15), a value column (25) and an empty gap column (10); the
    // last pair holds the vitamins.
    return {Blanks(15), Blanks(25), Blanks(10), Blanks(15), Blanks(25),
            Blanks(10), Blanks(15), Blanks(25), ""};
}

// The opening: every Min/Vit section begins at the top of a page.
void OpenMinVitSection(ReportContext& report)
{
    ReportDocument& doc = report.doc;
    // The saved orientation is restored before the page test, so the position is read on the page
    // the section will use.
    RestoreSavedOrientation(report);
    // Begins a new page only when something is already below the top margin, so an unused page is
    // not skipped.
    if (doc.currentY() > doc.marginTop())
        doc.freshPage();
    CheckSpace(doc, 40, true);
    WriteSectionTitle(report, "Min/Vit Feed Report");
}

void WriteMineralTable(ReportContext& report, const FeedClass& feed, const SampleRow& samples)
{
    ReportDocument& doc = report.doc;
    const bool metric = report.sim.Metric;
    // Vitamins are stored per kg. With English units they are divided by 2.20462, so 10 KIU/kg
    // prints as about 4.54 KIU/lb. Minerals in % and ppm need no conversion.
    const auto vf = static_cast<float>(metric ? 1.0 : 1.0 / 2.20462);
    const auto macro = [&](float v) { return report.format(v, "0.00") + " (%)"; };
    const auto trace = [&](float v) { return report.format(v, "0") + " ppm"; };
    const std::string kiu = metric ? " KIU/kg" : " KIU/lb";
    const std::string iu = metric ? " IU/kg" : " IU/lb";
    // Rows 4 to 7 carry only five texts, for the macro and trace columns; the vitamin columns hold
    // only Vit-A, Vit-D and Vit-E.
    const std::array<std::vector<std::string>, 7> rows{{
        {"Ca", macro(feed.Ca), "", "Co", trace(feed.Co), "", "Vit-A",
         report.format(feed.VitA * vf, "0.00") + kiu},
        {"P", macro(feed.P), "", "Cu", trace(feed.Cu), "", "Vit-D",
         report.format(feed.VitD * vf, "0.00") + kiu},
        {"Mg", macro(feed.Mg), "", "I", trace(feed.i), "", "Vit-E", report.format(feed.VitE * vf, "0") + iu},
        {"Cl", macro(feed.Cl), "", "Fe", trace(feed.Fe)},
        {"K", macro(feed.K), "", "Mn", trace(feed.Mn)},
        {"Na", macro(feed.Na), "", "Se", trace(feed.Se)},
        {"S", macro(feed.s), "", "Zn", trace(feed.Zn)},
    }};
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(8);
    doc.setRows(7);
    for (int r = 1; r <= 7; ++r)
        SetRowTexts(doc, r, rows[static_cast<std::size_t>(r - 1)]);
    doc.setAlignment(CellRange{1, 1, 7, 8}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteSupplement(ReportContext& report, const AnimalGroupClass& group, const FeedClass& feed,
                     const SampleRow& samples)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    // The inclusion rate and the date follow the system's number and date
    // forms, without the decimal-comma option.
    const NumberStyle plain{sim.Regional, false};
    // The group's amount of this feed, scaled by MassFactor for the chosen mass unit and shown in
    // kg/d or lb/d.
    const float rate = QuantityFed(group, feed.FeedName) * MassFactor(sim);

    // Today's date in the short form of the report's date service.
    doc.paragraph("Date:  " + report.dates.shortDate(report.dates.now()) + LineBreaks(2));
    doc.paragraph("Simulation Name:  " + sim.SimulationName + LineBreaks(1));
    doc.paragraph("Group Name:  " + group.Name + LineBreaks(1));
    doc.paragraph("Feed Name:  " + feed.FeedName + LineBreaks(1));
    doc.paragraph("Feed Inclusion Rate:  " + FormatValue(rate, "0.00", plain) +
                  (sim.Metric ? " kg/d" : " lb/d") + LineBreaks(1));
    WriteLineBreaks(doc, 2);
    // Emphasis is on for the one heading paragraph only.
    SetHeadingEmphasis(doc, true);
    doc.paragraph("Vitamin/Mineral Data" + LineBreaks(2));
    SetHeadingEmphasis(doc, false);
    WriteMineralTable(report, feed, samples);
    WriteLineBreaks(doc, 3);
    doc.paragraph("NB:  The validity of these values assumes that the Feed Inclusion Rate "
                  "is unchanged from the value assigned to it at its creation and that "
                  "the animal's ration has not changed since the Min/Vit Feed was created." +
                  LineBreaks(2));
    doc.paragraph("If either of these assumptions is false, please re-create the Min/Vit Feed.");
}

} // namespace

std::string sections::MinVitFeedName(const AnimalGroupClass& group)
{
    // Forwards the group's name to the core naming rule, so the report and the core look for the
    // same feed.
    return zorv::MinVitFeedName(group.Name);
}

void MinVitFeedReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "MinVitFeedReport", [&] {
        OpenMinVitSection(report);
        const SampleRow samples = MinVitSamples();
        // The fit comes before the lookup, so the sentence for a missing feed is also written at
        // the fitted size on the new page.
        FitSamples(report.doc, samples);
        const FeedClass* feed = FindMinVitFeed(report.sim, MinVitFeedName(group));
        if (feed == nullptr) {
            report.doc.paragraph("This group, \"" + group.Name +
                                 "\", does not have a Min/Vit Feed created for it.");
            // Leaves only the trapped lambda, which ends the section after the sentence.
            return;
        }
        WriteSupplement(report, group, *feed, samples);
    });
}

} // namespace zorv
