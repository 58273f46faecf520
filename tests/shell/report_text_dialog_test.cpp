// The report header and footer dialog: what it shows, what every way of
// closing it stores, and that it comes before a report only while its box
// stays ticked.
#include "shell/report_text_dialog.h"

#include "common/screenshot.h"
#include "common/widget_test_support.h"
#include "core/simulation.h"
#include "reports/report_setup.h"
#include "shell/header_footer_boxes.h"
#include "shell_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zorv::testing {
namespace {

class ReportTextDialogTest : public ShellTest {
  protected:
    void SetUp() override
    {
        start();
        SetStandardSettings(sim);
    }

    static ReportTextDialog* Dialog(QWidget* modal)
    {
        auto* dialog = qobject_cast<ReportTextDialog*>(modal);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static QString Text(QComboBox* box) { return box->currentText(); }
};

TEST_F(ReportTextDialogTest, StandardSettingsAreShownAndTheDisclaimerCannotChange)
{
    ReportTextDialog dialog(context, *window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Report Headers/Footers"));
    HeaderFooterBoxes& boxes = dialog.boxes();
    EXPECT_EQ(Text(boxes.headerBox(0)), QStringLiteral("Medium Date (01-Jan-99)"));
    EXPECT_EQ(Text(boxes.headerBox(1)), QStringLiteral("Group Name"));
    EXPECT_EQ(Text(boxes.headerBox(2)), QStringLiteral("Page Number"));
    EXPECT_EQ(Text(boxes.footerBox(0)), QString());
    EXPECT_EQ(Text(boxes.footerBox(1)), QStringLiteral("Disclaimer"));
    EXPECT_FALSE(boxes.footerBox(1)->isEnabled());
    EXPECT_EQ(Text(boxes.footerBox(2)), QString());
    EXPECT_TRUE(dialog.showEveryTime()->isChecked());
    EXPECT_EQ(dialog.showEveryTime()->text().toStdString(), kReportTextShowBox);
    // Every box offers the ten items in their order.
    for (QComboBox* box : {boxes.headerBox(0), boxes.footerBox(2)}) {
        ASSERT_EQ(box->count(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(box->itemText(i).toStdString(), kHeaderFooterItems[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(box->isEditable());
    }
}

TEST_F(ReportTextDialogTest, TheCentreFooterShowsAndStoresTheDisclaimerWhateverItHeld)
{
    sim.FooterItems[2] = "Page Number";
    ReportTextDialog dialog(context, *window);
    EXPECT_EQ(Text(dialog.boxes().footerBox(1)), QStringLiteral("Disclaimer"));
    dialog.continueButton()->click();
    EXPECT_EQ(sim.FooterItems[2], "Disclaimer");
}

// Continue and the close box store alike: typed texts as typed, an emptied
// box as an empty text, the box's state; the report then goes on.
TEST_F(ReportTextDialogTest, ContinueAndTheCloseBoxBothStoreTheChoices)
{
    for (const bool closeBox : {false, true}) {
        SetStandardSettings(sim);
        sim.ShowReportOptions = true;
        AnswerModals({[&](QWidget* modal) {
            ReportTextDialog* dialog = Dialog(modal);
            HeaderFooterBoxes& boxes = dialog->boxes();
            boxes.headerBox(0)->setCurrentIndex(boxes.headerBox(0)->findText(QStringLiteral("Simulation Name")));
            boxes.headerBox(1)->lineEdit()->clear();
            QTest::keyClicks(boxes.headerBox(1)->lineEdit(), QStringLiteral("Herd ration check"));
            boxes.headerBox(2)->setEditText(QString());
            boxes.footerBox(0)->setEditText(QStringLiteral("24 Hr Time (15:27)"));
            boxes.footerBox(2)->setEditText(QStringLiteral("Prepared by the nutritionist"));
            dialog->showEveryTime()->setChecked(false);
            if (closeBox)
                dialog->close();
            else
                dialog->continueButton()->click();
        }});
        window->AskReportHeadersAndFooters(); // returns once the dialog has closed
        EXPECT_EQ(sim.HeaderItems[1], "Simulation Name") << closeBox;
        EXPECT_EQ(sim.HeaderItems[2], "Herd ration check");
        EXPECT_EQ(sim.HeaderItems[3], "");
        EXPECT_EQ(sim.FooterItems[1], "24 Hr Time (15:27)");
        EXPECT_EQ(sim.FooterItems[2], "Disclaimer");
        EXPECT_EQ(sim.FooterItems[3], "Prepared by the nutritionist");
        EXPECT_FALSE(sim.ShowReportOptions);
    }
}

// With the box left ticked the dialog comes again before the next report;
// cleared, the next report comes without it.
TEST_F(ReportTextDialogTest, ClearingTheBoxStopsTheDialogForLaterReports)
{
    sim.ShowReportOptions = true;
    int shown = 0;
    AnswerModals({[&](QWidget* modal) {
        ++shown;
        Dialog(modal)->continueButton()->click();
    }});
    window->AskReportHeadersAndFooters();
    EXPECT_TRUE(sim.ShowReportOptions);
    AnswerModals({[&](QWidget* modal) {
        ++shown;
        Dialog(modal)->showEveryTime()->click();
        Dialog(modal)->continueButton()->click();
    }});
    window->AskReportHeadersAndFooters();
    EXPECT_FALSE(sim.ShowReportOptions);
    window->AskReportHeadersAndFooters(); // no dialog: nothing would close it
    EXPECT_EQ(shown, 2);
}

TEST_F(ReportTextDialogTest, EveryItemFitsItsBoxUncut)
{
    // The longest items ("Long Date (Friday, January 1, 1999)") used to be
    // cut off in the box and shortened with an ellipsis in its list.
    ReportTextDialog dialog(context, *window);
    ASSERT_TRUE(ShowActive(dialog));
    HeaderFooterBoxes& boxes = dialog.boxes();
    for (QComboBox* box : {boxes.headerBox(0), boxes.headerBox(1), boxes.headerBox(2), boxes.footerBox(0),
                           boxes.footerBox(2)}) {
        const QFontMetrics metrics(box->lineEdit()->font());
        for (int i = 0; i < box->count(); ++i)
            EXPECT_GE(box->lineEdit()->width(), metrics.horizontalAdvance(box->itemText(i)) + 4)
                << box->objectName().toStdString() << ": " << box->itemText(i).toStdString();
    }
    dialog.close();
}

// A picture of the dialog, for the eye: build/screenshots/report_text_dialog.png.
TEST_F(ReportTextDialogTest, Picture)
{
    sim.FooterItems[3] = "Page Number";
    ReportTextDialog dialog(context, *window);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("report_text_dialog.png"));
    dialog.close();
}

} // namespace
} // namespace zorv::testing
