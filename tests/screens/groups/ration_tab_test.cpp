// The Ration tab through the main window: what it shows, the edits typed
// into the grid and what they store, Run Computations, the summary lines,
// the switches of units and basis, and the printer.
#include "ration_tab_fixture.h"

#include "common/screenshot.h"
#include "platform/document/qt/report_printer.h"
#include "reports/report_components.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zorv::testing {
namespace {

// Adds row(r), the three shown texts of grid row r, so a whole row can be checked against one
// QStringList.
class RationTabTest : public RationTabFixture {
  protected:
    QStringList row(int r) const { return {grid().text(r, 0), grid().text(r, 1), grid().text(r, 2)}; }
};

TEST_F(RationTabTest, TheTabShowsTheGroupsRationWithItsMix)
{
    // openRation() runs the model on change by default, so the grid and summary open already
    // computed.
    openRation();
    ASSERT_EQ(grid().rows(), 7); // heading, three feeds, the mix, blank, Totals
    EXPECT_EQ(row(0), (QStringList{"Feed Name", "kg/d", "% Total"}));
    // 8 / 21.5 = 0.37209, shown rounded to two decimals with a space before the sign.
    EXPECT_EQ(row(1), (QStringList{QString::fromStdString(kSilage), "8.000", "37.21 %"})); // 8 / 21.5
    // The mix is one row whose quantity sums its feeds, and 4.5 / 21.5 = 20.93 %.
    EXPECT_EQ(row(4), (QStringList{"TMR", "4.500", "20.93 %"}));                           // 1.8 + 2.7
    EXPECT_EQ(row(5), (QStringList{"", "", ""}));
    // The Totals share has no space before its sign, unlike the feed rows.
    EXPECT_EQ(row(6), (QStringList{"Totals", "21.500", "100%"}));
    EXPECT_TRUE(grid().cellBold(0, 1));
    // The Total Intake box and the group's PredIntake both carry 21.5, the sum of the five stored
    // quantities.
    EXPECT_EQ(box("txtPredIntake").text(), QStringLiteral("21.500 kg/d"));
    EXPECT_EQ(group("Cows").PredIntake, 21.5f);
    EXPECT_EQ(ration().basisLabel().text(), QStringLiteral("Ration List (Dry Matter Basis)"));
    EXPECT_EQ(ration().intakeScalar().currentText(), QStringLiteral("100%"));
    // The quick reports of Level 2, "Summary Report" chosen.
    QComboBox& quick = ration().quickReports();
    // Level 2 lists all 24 quick reports, and the tab opens on "Summary Report".
    ASSERT_EQ(quick.count(), 24);
    EXPECT_EQ(quick.itemText(0), QStringLiteral("One Page Summary"));
    EXPECT_EQ(quick.itemText(23), QStringLiteral("Biological Values"));
    EXPECT_EQ(quick.currentText(), QStringLiteral("Summary Report"));
    // The button stays hidden because openRation() left RunCompOnChange on.
    EXPECT_FALSE(ration().computeButton().isVisible());
    // Level 1: its fifteen.
    window->MoveTo("Solution Level");
    EXPECT_EQ(quick.count(), 15);
    EXPECT_EQ(quick.currentText(), QStringLiteral("Summary Report"));
    // Run Computations only while the model does not run by itself.
    sim.RunCompOnChange = false;
    // The screen is set up again so the button's visibility is decided under the new flag.
    window->SetUpCurrentScreen();
    EXPECT_TRUE(ration().computeButton().isVisible());
    EXPECT_TRUE(ration().computeButton().isEnabled());
}

TEST_F(RationTabTest, TheSummaryFollowsTheAnimalType)
{
    startWith();
    // With the defaults on, the nine summary items are taken from the group's animal type.
    sim.DefaultSummaryResults = true;
    openGroups(3);
    const AnimalGroupClass& cows = group("Cows");
    ASSERT_EQ(cows.AnimalType, "Lactating Dairy Cow");
    EXPECT_EQ(sim.SummaryResultItems[0], "Entered Milk");
    // Each line reads as the name, then " :  ", then the value in the item's format, then its
    // unit.
    EXPECT_EQ(summaryLine(0).toStdString(), "Entered Milk :  " + FormatValue(cows.MilkProduction, "0.0", {}) + " (kg/d)");
    EXPECT_EQ(summaryLine(8).toStdString(), "Pred. DMI :  " + FormatValue(cows.PredictedDMI, "0.00", {}) + " (kg/d)");
    // A fed group's lines are left-aligned, unlike the centred empty-ration notice.
    EXPECT_TRUE(ration().summaryLabel(3).alignment() & Qt::AlignLeft);
}

TEST_F(RationTabTest, AQuantityTypedIsStoredAtOnceAndRunsTheModel)
{
    openRation(true);
    const float actualBefore = group("Cows").ActualDMI;
    // Silage goes from 8 to 10, so the fed total is 21.5 + 2 = 23.5.
    typeIntoCell(1, 1, QStringLiteral("10"));
    EXPECT_EQ(qty("Cows", kSilage), 10);
    EXPECT_FLOAT_EQ(group("Cows").TotalDMFed, 23.5f);
    // Total Intake stays 21.5: 10 / 21.5 = 46.51 %; the Totals follow.
    EXPECT_EQ(row(1), (QStringList{QString::fromStdString(kSilage), "10.000", "46.51 %"}));
    // The Totals quantity now shows two decimals, and 23.5 / 21.5 gives 109.3 %.
    EXPECT_EQ(row(6), (QStringList{"Totals", "23.50", "109.3%"}));
    EXPECT_NE(group("Cows").ActualDMI, actualBefore); // the model ran on the new ration
    // ActualDMI now equals the new fed total, which shows that the store ran the model.
    EXPECT_FLOAT_EQ(group("Cows").ActualDMI, 23.5f);
    // A mix row is split by its feeds' shares of the mix.
    const AnimalGroupClass& cows = group("Cows");
    const MixClass& tmr = *sim.MixesCollection.at("TMR");
    // Typing into the mix row stores no mix quantity. Each of the mix's feeds gets its MixPercent
    // times the 6 typed.
    typeIntoCell(4, 1, QStringLiteral("6"));
    EXPECT_FLOAT_EQ(cows.QtyFed.at(kSoy), tmr.MixFeeds.at(kSoy)->MixPercent * 6);
    EXPECT_FLOAT_EQ(cows.QtyFed.at(kMiddlings), tmr.MixFeeds.at(kMiddlings)->MixPercent * 6);
}

TEST_F(RationTabTest, WithoutRunOnChangeAnEditStoresAndRunComputationsComputes)
{
    // With RunCompOnChange off, an edit is stored but the model is left alone until the button is
    // clicked.
    openRation(false);
    const float actualBefore = group("Cows").ActualDMI;
    // Hay goes from 4 to 6, so the total is 21.5 + 2 = 23.5.
    typeIntoCell(2, 1, QStringLiteral("6"));
    EXPECT_EQ(qty("Cows", kHay), 6);
    EXPECT_FLOAT_EQ(group("Cows").TotalDMFed, 23.5f);
    EXPECT_EQ(group("Cows").ActualDMI, actualBefore); // not run
    // Clicking the button runs the model on the stored ration, and ActualDMI takes the 23.5.
    ration().computeButton().click();
    EXPECT_FLOAT_EQ(group("Cows").ActualDMI, 23.5f);
}

// Column 1 is the kg/d quantity and column 2 the share. The message is the exact text the error
// dialog must show.
struct RefusalCase {
    int col;
    const char* typed;
    std::string message;
};

TEST_F(RationTabTest, RefusedEntriesAreToldAndChangeNothing)
{
    openRation();
    const auto before = cowsRation();
    // The quantity column also refuses values over 100, just as the share column does.
    const RefusalCase cases[] = {
        {1, "abc", kNotANumberText},
        {1, "-0.5", kNegativeValueText},
        {1, "100.5", "This value cannot be greater than 100."},
        {2, "150", "This value cannot be greater than 100."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The count is taken first so each case must add exactly one message.
        const std::size_t asked = dialogs.messages().size();
        typeIntoCell(1, c.col, QString::fromLatin1(c.typed));
        ASSERT_EQ(dialogs.messages().size(), asked + 1);
        const MessageRequest m = dialogs.messages().back();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, MessageIcon::Critical);
        // Escape closes the editor after the error, and the stored ration stays as it was before
        // the case.
        Press(Qt::Key_Escape);
        EXPECT_FALSE(grid().isEditing());
        EXPECT_EQ(cowsRation(), before);
    }
    // The blank and Totals rows open no editor.
    typeIntoCell(5, 1, QStringLiteral("3"));
    typeIntoCell(6, 1, QStringLiteral("3"));
    EXPECT_EQ(grid().text(6, 1), QStringLiteral("21.500"));
    EXPECT_EQ(cowsRation(), before);
}

TEST_F(RationTabTest, AShareTypedSetsTheQuantity)
{
    openRation();
    // Total Intake 21.5: 50 % is 10.75 kg.
    typeIntoCell(3, 2, QStringLiteral("50"));
    // A quantity derived from a share is shown with two decimals, while the fill shows three.
    EXPECT_EQ(grid().text(3, 1), QStringLiteral("10.75"));
    EXPECT_FLOAT_EQ(qty("Cows", kCorn), 10.75f);
    // The typed share shows as "50" while being edited and gets its sign back once the cell is
    // left.
    Press(Qt::Key_Up); // leaving the cell shows its percent sign again
    EXPECT_EQ(grid().text(3, 2), QStringLiteral("50 %"));
}

TEST_F(RationTabTest, AnEmptyRationShowsWhyThereAreNoResults)
{
    startWith();
    for (const std::string& feed : {kSilage, kHay, kCorn, kSoy, kMiddlings})
        group("Cows").QtyFed.at(feed) = 0;
    openGroups(3);
    for (int i = 0; i < 9; ++i) {
        const QString expected = i == 3 ? QStringLiteral("No Ration Specified")
                                 : i == 4 ? QStringLiteral("Cannot Run Computations")
                                          : QString();
        EXPECT_EQ(summaryLine(i), expected) << i;
    }
    // Only the notice lines are centred.
    EXPECT_TRUE(ration().summaryLabel(3).alignment() & Qt::AlignHCenter);
    // With no total, the Totals share shows N/A instead of dividing by zero.
    EXPECT_EQ(row(6), (QStringList{"Totals", "0.000", "N/A"}));
    // No share without a Total Intake; a quantity brings the lines back.
    const std::size_t asked = dialogs.messages().size();
    // A share typed with no Total Intake is dropped without any message and stores nothing.
    typeIntoCell(1, 2, QStringLiteral("5"));
    EXPECT_EQ(dialogs.messages().size(), asked);
    EXPECT_EQ(qty("Cows", kSilage), 0);
    typeIntoCell(1, 1, QStringLiteral("5"));
    // The quantity is stored and the summary comes back, yet the share still reads N/A.
    EXPECT_EQ(grid().text(1, 2), QStringLiteral("N/A"));
    EXPECT_TRUE(ration().summaryLabel(3).alignment() & Qt::AlignLeft);
    EXPECT_NE(summaryLine(3), QStringLiteral("No Ration Specified"));
}

// A group with a ration never computed (the model does not run by itself):
// the panel is filled, with N/A where the model's arrays would be read.
TEST_F(RationTabTest, ANeverComputedGroupFillsThePanel)
{
    startWith();
    // The model is left off so the typed quantity cannot compute the group.
    sim.RunCompOnChange = false;
    sim.DefaultSummaryResults = false;
    // Items are matched by their full names. "Pred. DMI" as an item gives an empty line, while
    // "Predicted Dry Matter Intake" is shown under the label "Pred. DMI".
    sim.SummaryResultItems = {"ME Balance", "MP Balance", "Net Methionine Requirement", "Pred. DMI",
                              "Predicted Dry Matter Intake", "", "", "", ""};
    for (const std::string& feed : {kSilage, kHay, kCorn, kSoy, kMiddlings})
        group("Heifers").QtyFed.at(feed) = 0;
    sim.CurrentGroupName = "Heifers";
    openGroups(3);
    // The empty ME array shows that the Heifers have never been computed.
    ASSERT_TRUE(group("Heifers").MEDiff_x.empty());
    typeIntoCell(1, 1, QStringLiteral("4"));
    EXPECT_EQ(qty("Heifers", kSilage), 4);
    // A line read from the model's arrays falls back to N/A, while the DMI line shows a zero
    // value.
    EXPECT_EQ(summaryLine(0), QStringLiteral("ME Balance :  N/A"));
    EXPECT_EQ(summaryLine(1), QStringLiteral("MP Balance :  N/A"));
    EXPECT_EQ(summaryLine(2), QStringLiteral("Net Methionine Requirement :  N/A"));
    EXPECT_EQ(summaryLine(3), QString());
    EXPECT_EQ(summaryLine(4), QStringLiteral("Pred. DMI :  0.00 (kg/d)"));
}

// Showing the ration again and again (switches, group changes, tab entries,
// set-ups) never moves a stored quantity, tiny ones included.
TEST_F(RationTabTest, FillingTheTabNeverChangesAStoredQuantity)
{
    startWith();
    // This quantity rounds to 0.000 on screen, so a fill that stored its shown text back would
    // zero it.
    group("Cows").QtyFed.at(kSoy) = 0.0001f;      // shows as 0.000
    group("Cows").QtyFed.at(kSilage) = 8.123456f; // more decimals than shown
    const auto before = cowsRation();
    openGroups(3);
    // Each switch first asks for confirmation, so an OK answer is queued before each MoveTo.
    dialogs.answerMessage(Answer::OK);
    window->MoveTo("Units"); // English units
    dialogs.answerMessage(Answer::OK);
    window->MoveTo("Basis"); // as fed
    EXPECT_EQ(grid().text(0, 1), QStringLiteral("lb/d"));
    EXPECT_EQ(ration().basisLabel().text(), QStringLiteral("Ration List (As-Fed Basis)"));
    screen().showItem("Heifers");
    screen().showItem("Cows");
    tabs().setCurrentIndex(0);
    tabs().setCurrentIndex(3);
    window->SetUpCurrentScreen();
    window->MoveTo("Solution Level");
    window->ToolbarButtonClick("Feeds");
    openGroups(3);
    // Storing the current inputs after all these fills must still leave every quantity bit for bit
    // the same.
    window->RetrieveCurrentInputs();
    EXPECT_EQ(cowsRation(), before);
}

TEST_F(RationTabTest, TheUnitsSwitchOnTheRationTabAsksFirst)
{
    openRation();
    // Cancelling the warning leaves the units unchanged, so Metric stays true.
    dialogs.answerMessage(Answer::Cancel);
    window->MoveTo("Units");
    EXPECT_TRUE(sim.Metric);
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().title, "Warning");
    dialogs.answerMessage(Answer::OK);
    window->MoveTo("Units");
    EXPECT_FALSE(sim.Metric);
    // 8 × 2.20462 = 17.637 lb; Total Intake 21.5 × 2.20462 shown per row.
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("17.637"));
    // After the switch the Total Intake box works in lb/d, and its limit is given in pounds.
    EXPECT_EQ(box("txtPredIntake").units(), QStringLiteral("lb/d"));
    EXPECT_EQ(box("txtPredIntake").maxValue(), 330.69f);
    // 10 lb typed is 4.535929 kg.
    typeIntoCell(2, 1, QStringLiteral("10"));
    EXPECT_FLOAT_EQ(qty("Cows", kHay), 4.535929f);
}

TEST_F(RationTabTest, AStoredPrinterTheSystemDoesNotKnowIsForgotten)
{
    startWith();
    printDialogs.printers = {QStringLiteral("Barn Office")};
    sim.PrinterDeviceName = "Gone Printer";
    openGroups(3);
    // A stored printer name missing from the system's list is cleared to an empty name when the
    // tab is filled.
    EXPECT_EQ(sim.PrinterDeviceName, "");
    EXPECT_EQ(ration().printer().printerName(), QString());
    sim.PrinterDeviceName = "Barn Office";
    // A name the system does know is kept through a new set-up.
    window->SetUpCurrentScreen();
    EXPECT_EQ(sim.PrinterDeviceName, "Barn Office");
    EXPECT_EQ(ration().printer().printerName(), QStringLiteral("Barn Office"));
    // Storing the ration keeps the printer in use.
    typeIntoCell(1, 1, QStringLiteral("8"));
    EXPECT_EQ(sim.PrinterDeviceName, "Barn Office");
}

TEST_F(RationTabTest, AnEmptyFeedsCollectionShowsAnEmptyGrid)
{
    startWith();
    // Mixes, feeds and every group's quantities are cleared together, so no group refers to a feed
    // that is gone.
    sim.MixesCollection.clear();
    sim.FeedsCollection.clear();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
        g->QtyFed.clear();
    openGroups(3);
    // What remains is the heading, the blank row and the Totals, each of whose three columns still
    // gets a width.
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(row(2), (QStringList{"Totals", "0.000", "N/A"}));
    for (int col = 0; col < 3; ++col)
        EXPECT_GT(grid().colWidth(col), 0);
    EXPECT_EQ(summaryLine(3), QStringLiteral("No Ration Specified"));
}

TEST_F(RationTabTest, TheGridFitsItsWidthAndKeepsItsColumns)
{
    openRation();
    for (int width : {1100, 700, 420}) {
        window->resize(width, 700);
        // Pending events are processed so the resize is laid out before the font and widths are
        // read.
        QApplication::processEvents();
        // Shrinking the window makes the grid's font smaller but never below 6.25.
        EXPECT_GE(grid().fontSize(), 6.25) << width;
        for (int col = 0; col < 3; ++col)
            EXPECT_GT(grid().colWidth(col), 0) << width;
    }
}

TEST_F(RationTabTest, ScreenshotOfTheRationTabWithAMix)
{
    startWith();
    sim.DefaultSummaryResults = true;
    // With the model off, the Run Computations button also shows in the picture.
    sim.RunCompOnChange = false;
    window->resize(1150, 720);
    openGroups(3);
    SaveScreenshot(*window, QStringLiteral("groups_ration_tab.png"));
    EXPECT_EQ(row(4)[0], QStringLiteral("TMR"));
}

} // namespace
} // namespace zorv::testing
