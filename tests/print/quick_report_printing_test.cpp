// The Groups screen's quick reports print on the print service's queues: a
// landscape section sent from the Ration tab, and the paper and orientation
// chosen with the tab's "Page Setup".
#include "common/widget_test_support.h"
#include "print/print_system_fixture.h"
#include "screens/groups/groups_screen_fixture.h"
#include "screens/groups/quick_reports.h"
#include "shell/report_output.h"

#include <QComboBox>
#include <QPageSize>
#include <QPushButton>

namespace zorv::testing {
namespace {

class QuickReportPrinting : public PrintSystemTest<GroupsScreenTest> {
  protected:
    void openRation()
    {
        startWith();
        sim.ShowReportOptions = false;
        openGroups(3);
    }
    ReportOutput& output() const { return screen().quickReports().output(); }
    void print(const char* section) const
    {
        ration().quickReports().setCurrentText(QString::fromLatin1(section));
        ration().quickPrintButton().click();
    }
};

TEST_F(QuickReportPrinting, ALandscapeSectionPrintsFromTheRationTab)
{
    openRation();
    printDialogs.answerPrint(true);
    print("Mineral Requirements");
    ASSERT_NE(output().lastRendered(), nullptr);
    const LaidOutDocument& report = *output().lastRendered();
    ASSERT_EQ(report.pages.front().orientation, Orientation::Landscape);

    ExpectPrintedAs(PrintedOn(kDefaultQueue), report);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(QuickReportPrinting, ThePaperAndOrientationOfPageSetupReachThePrintedPages)
{
    openRation();
    printDialogs.answerPageSetup(true, [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::Letter));
        p.setPageOrientation(QPageLayout::Landscape);
    });
    ration().quickPageSetupButton().click();
    printDialogs.answerPrintOn(kSecondQueue);
    print("Summary Report");
    const LaidOutDocument& report = *output().lastRendered();

    const std::vector<PrintedPage> pages = PrintedOn(kSecondQueue);
    ExpectPrintedAs(pages, report);
    for (const PrintedPage& page : pages) {
        EXPECT_TRUE(OnPaper(page, 612, 792)) << page.width << " x " << page.height;
        EXPECT_TRUE(page.landscape());
    }
}

// The same through the print system's own dialogs: A4 landscape chosen in
// the page set-up dialog of "Page Setup", the default queue left as the print
// dialog offers it.
TEST_F(QuickReportPrinting, A4LandscapeChosenInTheSystemsPageSetupReachesTheQueue)
{
    openRation();
    // Letter portrait first, so that the dialog has something to change.
    printDialogs.answerPageSetup(true, [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::Letter));
        p.setPageOrientation(QPageLayout::Portrait);
    });
    ration().quickPageSetupButton().click();
    printDialogs.systemDialogs = true;
    AnswerModals({ChooseInPageSetup(QPageSize::A4, QPageLayout::Landscape)});
    ration().quickPageSetupButton().click();
    AnswerModals({ChooseInPrintDialog(kDefaultQueue)});
    print("Summary Report");
    ASSERT_EQ(printDialogs.printAsked, 1);
    ASSERT_NE(output().lastRendered(), nullptr);
    const LaidOutDocument& report = *output().lastRendered();

    const std::vector<PrintedPage> pages = PrintedOn(kDefaultQueue);
    ExpectPrintedAs(pages, report);
    for (const PrintedPage& page : pages) {
        EXPECT_TRUE(OnPaper(page, 595, 842)) << page.width << " x " << page.height;
        EXPECT_TRUE(page.landscape()) << page.width << " x " << page.height << ", /Rotate " << page.rotate;
    }
    EXPECT_TRUE(NothingPrintedOn(kSecondQueue));
}

} // namespace
} // namespace zorv::testing
