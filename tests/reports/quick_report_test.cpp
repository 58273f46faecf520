// The quick report of the Groups screen: the section its list text selects,
// under the group's own header, from the orientation the document has.
#include "reports/quick_report.h"

#include "reports/report_components.h"
#include "reports/report_rendering.h"

#include "model_run_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv::testing {
namespace {

struct QuickReport : ModelRunFixture {
    QuickReport() { EXPECT_TRUE(run("Holstein Cows")); }

    std::string quickDump(const std::string& text, Orientation start = Orientation::Portrait)
    {
        FixedPitchDocument d;
        d.setOrientation(start);
        ReportContext r{sim, d, clock};
        CreateDoc(r, [&](ReportContext& c) { RenderQuickReport(c, group("Holstein Cows"), text); });
        laidOut = d.laidOut();
        return TextDump(laidOut, TextDumpOptions{});
    }
    // The same section written as the Reports screen writes it for one group.
    std::string reportsScreenDump(const std::string& text)
    {
        FixedPitchDocument d;
        ReportContext r{sim, d, clock};
        CreateReport(r, ReportSelection{{"Holstein Cows"}, {text}, {}}, [](const std::string&) { return true; });
        return TextDump(d.laidOut(), TextDumpOptions{});
    }

    LaidOutDocument laidOut;
};

// Every text of both levels' lists reaches its section: the document is the
// one the Reports screen makes of that component alone, headers included.
TEST(QuickReports, EveryListTextRendersItsSection)
{
    QuickReport f;
    for (const GroupComponent* component : GroupComponents(false)) {
        SCOPED_TRACE(component->text);
        const std::string quick = f.quickDump(component->text);
        EXPECT_EQ(quick, f.reportsScreenDump(component->text));
        ASSERT_FALSE(f.laidOut.pages.empty());
        EXPECT_EQ(f.laidOut.pages.front().header.centre.textOnPage(1), "Group Name :  Holstein Cows");
    }
}

// "Mineral Requirements" turns the page: the report is landscape. A text of
// no component writes the header and nothing else.
TEST(QuickReports, OrientationAndUnknownTexts)
{
    QuickReport f;
    f.quickDump("Mineral Requirements");
    ASSERT_FALSE(f.laidOut.pages.empty());
    EXPECT_EQ(f.laidOut.pages.back().orientation, Orientation::Landscape);

    // Begun in landscape (the page set-up's choice), a portrait-neutral
    // section stays landscape.
    f.quickDump("Maintenance Requirements", Orientation::Landscape);
    EXPECT_EQ(f.laidOut.pages.front().orientation, Orientation::Landscape);

    f.quickDump("No Such Report");
    for (const LaidOutPage& page : f.laidOut.pages)
        EXPECT_TRUE(page.items.empty());
    EXPECT_TRUE(f.laidOut.tables.empty());
}

} // namespace
} // namespace zorv::testing
