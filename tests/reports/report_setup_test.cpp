/*
 * Tests the report setup steps against the fixture's fixed clock and "Heifers" group. SetUpDoc
 * prepares and opens the document and sets EnergyFormat from CalorieUnits. SetUpHeadandFoot then
 * fills the header and footer slots from the simulation's item lists. HeaderItemPart turns one
 * item into slot text, and BeginRendering records the document's orientation. Each test changes
 * settings on the fixture's simulation, runs the step, and reads the result back from the laid-out
 * pages or the report state.
 */
#include "reports/report_setup.h"

#include "core/program_info.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ReportFixture;

// Joins the left, centre and right slot texts as they print on `page`, separated by " | ", so a
// whole header or footer line compares as one string; an empty slot shows as nothing between
// separators.
std::string Parts(const HeaderLine& line, int page)
{
    return line.left.textOnPage(page) + " | " + line.centre.textOnPage(page) + " | " + line.right.textOnPage(page);
}

TEST(SetUpDoc, PreparesAndStartsTheDocument)
{
    ReportFixture f;
    // With calorie units, energy is formatted with two decimals ("0.00").
    f.sim.CalorieUnits = true;
    f.sim.BodyFontSize = 11;
    f.sim.HeaderFont = "Times New Roman";
    f.sim.HeaderFontSize = 9;
    SetUpDoc(f.report);
    EXPECT_EQ(f.report.state.EnergyFormat, "0.00");
    EXPECT_EQ(f.doc.docName(), "ZORV Report");
    EXPECT_TRUE(f.doc.isOpen());
    EXPECT_EQ(f.doc.fontSize(), 11);
    // Writing starts at the top margin, 720, the same as the left and bottom margins; header and
    // footer sit 360 from the page edge.
    EXPECT_EQ(f.doc.currentY(), 720);
    EXPECT_EQ(f.doc.marginLeft(), 720);
    EXPECT_EQ(f.doc.marginBottom(), 720);
    const LaidOutPage& page = f.doc.laidOut().pages.at(0);
    EXPECT_EQ(page.headerDistance, 360);
    EXPECT_EQ(page.footerDistance, 360);
    EXPECT_EQ(page.headerFont.name, "Times New Roman");
    EXPECT_EQ(page.headerFont.size, 9);
    // Until SetUpHeadandFoot runs, every slot holds the text "Non-Empty".
    EXPECT_EQ(Parts(page.header, 1), "Non-Empty | Non-Empty | Non-Empty");

    f.sim.CalorieUnits = false; // MJ: every later section formats energy with "0.0"
    // A second call rereads the settings instead of keeping the first format.
    SetUpDoc(f.report);
    EXPECT_EQ(f.report.state.EnergyFormat, "0.0");
}

TEST(SetUpHeadandFoot, DefaultSlots)
{
    ReportFixture f;
    // The expected strings show that entries 1 to 3 fill the left, centre and right slots in that
    // order; entry 0 does not print.
    f.sim.HeaderItems = {"", "Medium Date (01-Jan-99)", "Group Name", "Page Number"};
    f.sim.FooterItems = {"", "", "Disclaimer", ""};
    SetUpDoc(f.report);
    SetUpHeadandFoot(f.report, f.group, false);
    const LaidOutPage& page = f.doc.laidOut().pages.at(0);
    // "Group Name" prints as the label, two spaces and the group's name, and "Page Number" prints
    // "Page" and the number.
    EXPECT_EQ(Parts(page.header, 1), "01-Jan-99 | Group Name :  Heifers | Page 1");
    // The version is built from the program's own constants, so the expected footer follows them.
    const std::string version = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                                std::to_string(kVersionRevision);
    EXPECT_EQ(Parts(page.footer, 1), " | *** The ZORV v. " + version + " was used in this evaluation *** | ");

    // The whole herd, whatever group is passed.
    SetUpHeadandFoot(f.report, f.group, true);
    EXPECT_EQ(f.doc.header().centre.textOnPage(1), "Whole Herd Report");
}

TEST(SetUpHeadandFoot, EveryItem)
{
    ReportFixture f;
    struct Case {
        const char* item;
        bool footer;
        const char* text;
    };
    const Case cases[] = {
        {"Simulation Name", false, "Herd 1.zsim"},
        {"General Date (1/1/99 3:27:16 PM)", false, "1/1/1999 3:27:16 PM"},
        {"Long Date (Friday, January 1, 1999)", false, "Friday, January 1, 1999"},
        {"Medium Date (01-Jan-99)", false, "01-Jan-99"},
        {"Short Date (1/1/99)", false, "1/1/1999"},
        {"Long Time (3:27:16 PM)", false, "3:27:16 PM"},
        {"Short Time (3:27 PM)", false, "3:27 PM"},
        {"24 Hr Time (15:27)", false, "15:27"},
        {"Disclaimer", false, "Disclaimer"}, // not recognised in a header slot
        {"", true, ""},
        {"Any free text", true, "Any free text"},
        {"group name", false, "group name"}, // compared with case
    };
    f.sim.SimulationName = "Herd 1.zsim";
    // The time is read from the fixed clock once and passed in, so every date and time form comes
    // from 1 January 1999, 15:27:16.
    const std::tm now = f.clock.now();
    for (const Case& c : cases) {
        const HeaderPart part = HeaderItemPart(f.report, c.item, c.footer, f.group, false, now);
        // Page 7 is arbitrary: none of these items is a page field, so the text is the same on
        // every page and pageNumber stays false.
        EXPECT_EQ(part.textOnPage(7), c.text) << c.item;
        EXPECT_FALSE(part.pageNumber) << c.item;
    }
}

TEST(SetUpHeadandFoot, GroupNamesPrintAsTyped)
{
    // Names holding the old separators: only the page-number item is a field.
    ReportFixture f;
    // "50%d" is an item with no meaning of its own, so it prints as typed.
    f.sim.HeaderItems = {"", "Group Name", "50%d", "Page Number"};
    f.sim.FooterItems = {"", "A|B", "", ""};
    f.group.Name = "A|B 50%d";
    SetUpDoc(f.report);
    SetUpHeadandFoot(f.report, f.group, false);
    // A second page is opened so the header is read with the page number 2 in place.
    f.doc.newPage();
    const LaidOutPage& page = f.doc.laidOut().pages.at(1);
    EXPECT_EQ(Parts(page.header, 2), "Group Name :  A|B 50%d | 50%d | Page 2");
    EXPECT_EQ(Parts(page.footer, 2), "A|B |  | ");
}

TEST(BeginRendering, RemembersTheOrientationAndClearsTheFlag)
{
    ReportFixture f;
    f.doc.setOrientation(Orientation::Landscape);
    // The flag is set first so the test can see BeginRendering clear it; a landscape document
    // saves orientation 1.
    f.report.state.RestoreOrientation = true;
    BeginRendering(f.report);
    EXPECT_EQ(f.report.state.SavedOrientation, 1);
    EXPECT_FALSE(f.report.state.RestoreOrientation);
}

} // namespace
} // namespace zorv
