// The Reports screen prints on the print service's queues: a group report
// that turns between portrait and landscape in one job, the whole-herd
// sections on the queue chosen in the print dialog, and the paper and
// orientation chosen with "Printer &Setup".
#include "common/widget_test_support.h"
#include "print/print_system_fixture.h"
#include "screens/reports/reports_screen_fixture.h"

#include <QPageSize>

namespace zorv::testing {
namespace {

using ReportPrinting = PrintSystemTest<ReportsScreenTest>;

bool HasBothOrientations(const LaidOutDocument& doc)
{
    bool portrait = false;
    bool landscape = false;
    for (const LaidOutPage& page : doc.pages) {
        portrait = portrait || page.orientation == Orientation::Portrait;
        landscape = landscape || page.orientation == Orientation::Landscape;
    }
    return portrait && landscape;
}

TEST_F(ReportPrinting, AGroupReportTurnsBetweenPortraitAndLandscapeInOneJob)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    // "Feeds Summary" turns the page to landscape, the next section back.
    TickOnly(screen().componentList(), {"Summary Report", "Feeds Summary", "Maintenance Requirements"});
    TickOnly(screen().herdList(), {});
    printDialogs.answerPrint(true); // the default printer, as the dialog offers it
    clickButton("cmdPrint");
    ASSERT_NE(screen().output().lastRendered(), nullptr);
    const LaidOutDocument& report = *screen().output().lastRendered();
    ASSERT_TRUE(HasBothOrientations(report));

    ExpectPrintedAs(PrintedOn(kDefaultQueue), report);
    EXPECT_TRUE(NothingPrintedOn(kSecondQueue));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ReportPrinting, TheWholeHerdSectionsPrintOnTheQueueChosenInThePrintDialog)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().groupList(), {"Holstein Cows", "Angus Steers"});
    TickOnly(screen().componentList(), {});
    TickOnly(screen().herdList(), {"Inputs Summary", "Whole Herd Analysis", "Feed Requirements",
                                   "Group Excretion Analysis", "Simulation Comments"});
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    const std::size_t previewPages = screen().output().shownDocument()->pages.size();

    printDialogs.answerPrintOn(kSecondQueue);
    screen().output().printButton()->click();
    const LaidOutDocument& report = *screen().output().lastRendered();
    ASSERT_EQ(report.pages.size(), previewPages);
    ASSERT_TRUE(HasBothOrientations(report));

    ExpectPrintedAs(PrintedOn(kSecondQueue), report);
    EXPECT_TRUE(NothingPrintedOn(kDefaultQueue));
}

// "Printer &Setup" of the selection view: the paper and the orientation
// chosen reach every printed page.
TEST_F(ReportPrinting, ThePaperAndOrientationOfPrinterSetupReachThePrintedPages)
{
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        double width; // points, portrait
        double height;
    };
    for (const Case& c : {Case{QPageSize::A4, QPageLayout::Landscape, 595, 842},
                          Case{QPageSize::Letter, QPageLayout::Portrait, 612, 792}}) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString());
        if (!window)
            startOn("five_types_level2.zsim", "Holstein Cows");
        TickOnly(screen().componentList(), {"Summary Report"});
        TickOnly(screen().herdList(), {});
        printDialogs.answerPageSetup(true, [c](QPrinter& p) {
            p.setPageSize(QPageSize(c.paper));
            p.setPageOrientation(c.orientation);
        });
        clickButton("cmdPageSetup");
        printDialogs.answerPrint(true);
        clickButton("cmdPrint");
        const LaidOutDocument& report = *screen().output().lastRendered();

        const std::vector<PrintedPage> pages = PrintedOn(kDefaultQueue);
        ExpectPrintedAs(pages, report);
        for (const PrintedPage& page : pages) {
            EXPECT_TRUE(OnPaper(page, c.width, c.height)) << page.width << " x " << page.height;
            EXPECT_EQ(page.landscape(), c.orientation == QPageLayout::Landscape);
        }
    }
}

// The print system's own dialogs, answered as the user would: A4 landscape
// chosen in the page set-up dialog of "Printer &Setup" from the sizes the
// queue offers, the second queue in the print dialog. Its pages are A4
// landscape, and that queue is the one remembered.
TEST_F(ReportPrinting, A4LandscapeChosenInTheSystemsPageSetupReachesTheQueue)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Summary Report", "Maintenance Requirements"});
    TickOnly(screen().herdList(), {});
    // Letter portrait first, so that the dialog has something to change.
    printDialogs.answerPageSetup(true, [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::Letter));
        p.setPageOrientation(QPageLayout::Portrait);
    });
    clickButton("cmdPageSetup");
    printDialogs.systemDialogs = true;
    AnswerModals({ChooseInPageSetup(QPageSize::A4, QPageLayout::Landscape)});
    clickButton("cmdPageSetup");
    AnswerModals({ChooseInPrintDialog(kSecondQueue)});
    clickButton("cmdPrint");
    ASSERT_EQ(printDialogs.printAsked, 1);
    ASSERT_NE(screen().output().lastRendered(), nullptr);
    const LaidOutDocument& report = *screen().output().lastRendered();

    const std::vector<PrintedPage> pages = PrintedOn(kSecondQueue);
    ExpectPrintedAs(pages, report);
    ASSERT_GE(pages.size(), 2U);
    for (const PrintedPage& page : pages) {
        EXPECT_TRUE(OnPaper(page, 595, 842)) << page.width << " x " << page.height;
        EXPECT_TRUE(page.landscape()) << page.width << " x " << page.height << ", /Rotate " << page.rotate;
    }
    EXPECT_TRUE(NothingPrintedOn(kDefaultQueue));
    EXPECT_EQ(sim.PrinterDeviceName, kSecondQueue.toStdString());
}

} // namespace
} // namespace zorv::testing
