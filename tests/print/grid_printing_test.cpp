// A grid prints on the print service's queues: the Mix Feeds screen's "&Print
// Mix Qty's" on the queue chosen in its print dialog, page for page as the
// same grid printed to a PDF file.
#include "print/print_system_fixture.h"
#include "screens/feeds/mix_feeds_fixture.h"

namespace zorv::testing {
namespace {

using GridPrinting = PrintSystemTest<MixFeedsScreenTest>;

TEST_F(GridPrinting, TheMixQuantitiesPrintOnTheQueueChosen)
{
    startOnMixes();
    sim.SimulationFileName = "Herd A.zsim";
    // First to a file, as the print dialog also offers.
    printDialogs.outputFolder = folder.path();
    printDialogs.answerPrint(true);
    press("cmdPrintMixQtys");
    QString why;
    const std::vector<PrintedPage> toFile = ReadPrintedPages(printDialogs.lastOutput(), why);
    ASSERT_FALSE(toFile.empty()) << why.toStdString();

    printDialogs.answerPrintOn(kSecondQueue);
    press("cmdPrintMixQtys");
    const std::vector<PrintedPage> printed = PrintedOn(kSecondQueue);
    ASSERT_EQ(printed.size(), toFile.size());
    EXPECT_TRUE(NothingPrintedOn(kDefaultQueue));
    EXPECT_TRUE(printed.front().shows("Herd A.zsim - TMR")) << printed.front().text;
    std::string cells;
    for (const PrintedPage& page : printed) {
        EXPECT_FALSE(page.landscape());
        EXPECT_TRUE(OnPaper(page, 595, 842)) << page.width << " x " << page.height; // the queue's A4
        cells += page.text + ' ';
    }
    for (int row = 0; row < quantities().rows(); ++row) {
        for (int col = 0; col < quantities().cols(); ++col) {
            if (quantities().colWidth(col) <= 0 || quantities().isBooleanColumn(col))
                continue; // not printed as text
            const std::string text = quantities().text(row, col).simplified().toStdString();
            if (!text.empty()) {
                EXPECT_NE(cells.find(text), std::string::npos) << "cell " << row << ", " << col << ": " << text;
            }
        }
    }
    EXPECT_TRUE(dialogs.asked.empty());
}

} // namespace
} // namespace zorv::testing
