// The Groups screen's quick reports print on the print service's queues: a
// landscape section sent from the Ration tab, and the paper and orientation
// chosen with the tab's "Page Setup".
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

} // namespace
} // namespace zorv::testing
