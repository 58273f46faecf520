// The printer chosen in a print dialog of the Reports screen or of the Groups
// screen's quick reports is stored in PrinterDeviceName: the next report,
// the other screen and the next start print on it. A stored printer the
// system no longer knows is forgotten once, for the system's default.
#include "print/print_system_fixture.h"
#include "screens/groups/groups_screen_fixture.h"
#include "screens/groups/quick_reports.h"
#include "screens/reports/reports_screen.h"
#include "shell/report_output.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace zorv::testing {
namespace {

const QString kGoneQueue = QStringLiteral("zorv-test-gone");

class RememberedPrinter : public PrintSystemTest<GroupsScreenTest> {
  protected:
    RememberedPrinter() { factories.reports = MakeReportsScreen; }

    void start()
    {
        startWith();
        sim.ShowReportOptions = false;
        sim.AutoSaveOnExit = false;
    }
    static ReportsScreen& Reports(MainWindow& program)
    {
        return static_cast<ReportsScreen&>(program.ScreenOf(ScreenKind::Reports));
    }
    // "&Print Report" of the Reports screen for one group section.
    static void PrintReport(MainWindow& program)
    {
        program.MoveTo("Reports");
        QListWidget* components = Reports(program).componentList();
        for (int i = 0; i < components->count(); ++i)
            components->item(i)->setCheckState(
                components->item(i)->text() == QStringLiteral("Maintenance Requirements") ? Qt::Checked
                                                                                       : Qt::Unchecked);
        Reports(program).button("cmdPrint")->click();
    }
    void printQuickReport()
    {
        openGroups(3);
        ration().quickReports().setCurrentText(QStringLiteral("Maintenance Requirements"));
        ration().quickPrintButton().click();
    }
    static bool Printed(const QString& queue) { return !PrintedOn(queue).empty(); }
};

TEST_F(RememberedPrinter, ThePrinterChosenServesTheNextReportTheOtherScreenAndTheNextStart)
{
    start();
    window->MoveTo("Reports");
    EXPECT_EQ(sim.PrinterDeviceName, kDefaultQueue.toStdString()); // nothing stored: the default's name

    printDialogs.answerPrintOn(kSecondQueue);
    PrintReport(*window);
    EXPECT_EQ(sim.PrinterDeviceName, kSecondQueue.toStdString());
    EXPECT_TRUE(Printed(kSecondQueue));

    // The next report: the print dialog opens on that printer.
    printDialogs.answerPrint(true);
    PrintReport(*window);
    EXPECT_TRUE(Printed(kSecondQueue));

    // The quick reports print there too.
    printDialogs.answerPrint(true);
    printQuickReport();
    EXPECT_TRUE(Printed(kSecondQueue));
    EXPECT_TRUE(NothingPrintedOn(kDefaultQueue));

    // And so does the next start.
    dialogs.answerMessage(Answer::No); // do not save the simulation
    ASSERT_TRUE(window->close());
    Simulation next;
    next.DocumentsFolder = sim.DocumentsFolder;
    next.AppDataFolder = sim.AppDataFolder;
    ShellContext nextContext{next, dialogs, trap, store, model, printDialogs, context.programFolder, context.openUrl};
    MainWindow again(nextContext, factories);
    StartOptions quiet;
    quiet.showSplash = false;
    quiet.quietUpdateCheck = false;
    ASSERT_TRUE(again.Load(quiet));
    EXPECT_EQ(next.PrinterDeviceName, kSecondQueue.toStdString());
    printDialogs.answerPrint(true);
    PrintReport(again);
    EXPECT_EQ(Reports(again).output().printer().printerName(), kSecondQueue);
    EXPECT_TRUE(Printed(kSecondQueue));
    EXPECT_TRUE(NothingPrintedOn(kDefaultQueue));
}

// The other way round: a printer chosen for a quick report is the Reports
// screen's next printer.
TEST_F(RememberedPrinter, ThePrinterChosenForAQuickReportServesTheReportsScreen)
{
    start();
    printDialogs.answerPrintOn(kSecondQueue);
    printQuickReport();
    EXPECT_EQ(sim.PrinterDeviceName, kSecondQueue.toStdString());
    EXPECT_TRUE(Printed(kSecondQueue));

    printDialogs.answerPrint(true);
    PrintReport(*window);
    EXPECT_EQ(Reports(*window).output().printer().printerName(), kSecondQueue);
    EXPECT_TRUE(Printed(kSecondQueue));
    EXPECT_TRUE(NothingPrintedOn(kDefaultQueue));
}

TEST_F(RememberedPrinter, APrinterTheSystemNoLongerKnowsIsForgottenOnceForTheDefault)
{
    // A third queue, printing into the second one's folder, that goes away.
    QString why;
    ASSERT_TRUE(PrintQueues::addQueue(kGoneQueue, kSecondQueue, why)) << why.toStdString();
    struct Removed {
        ~Removed()
        {
            QString ignored;
            PrintQueues::removeQueue(kGoneQueue, ignored);
        }
    } removed;
    start();
    printDialogs.answerPrintOn(kGoneQueue);
    PrintReport(*window);
    EXPECT_EQ(sim.PrinterDeviceName, kGoneQueue.toStdString());
    EXPECT_TRUE(Printed(kSecondQueue));

    ASSERT_TRUE(PrintQueues::removeQueue(kGoneQueue, why)) << why.toStdString();
    window->MoveTo("Parameters");
    printDialogs.answerPrint(true);
    PrintReport(*window);
    EXPECT_EQ(sim.PrinterDeviceName, kDefaultQueue.toStdString());
    EXPECT_EQ(Reports(*window).output().printer().printerName(), kDefaultQueue);
    EXPECT_TRUE(Printed(kDefaultQueue));
    // Once: the next visit keeps the default's name.
    window->MoveTo("Parameters");
    window->MoveTo("Reports");
    EXPECT_EQ(sim.PrinterDeviceName, kDefaultQueue.toStdString());

    // The Ration tab forgets it the same way.
    sim.PrinterDeviceName = kGoneQueue.toStdString();
    printDialogs.answerPrint(true);
    printQuickReport();
    EXPECT_EQ(sim.PrinterDeviceName, kDefaultQueue.toStdString());
    EXPECT_TRUE(Printed(kDefaultQueue));
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
} // namespace zorv::testing
