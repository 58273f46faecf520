// The Options screen in the main window, driven as a user drives it with
// scripted dialogs: every control shown from its setting and stored back,
// the component masks on both levels, zoom texts, fonts installed and not,
// "Reset to &Defaults", the boxes that act at once, values stored before a
// window or menu command reads them, the slots' drag and drop, the feed
// libraries through the tab's buttons, and the settings file at exit.
#include "screens/options/options_screen.h"

#include "common/widget_test_support.h"
#include "core/data_file_names.h"
#include "library_files.h"
#include "platform/grid/drag_label.h"
#include "platform/numberbox/number_box.h"
#include "screens/options/feed_libraries_tab.h"
#include "screens/options/miscellaneous_tab.h"
#include "screens/options/report_defaults_tab.h"
#include "screens/options/summary_results_tab.h"
#include "shell/dispatcher.h"
#include "shell/header_footer_boxes.h"
#include "shell/shell_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <memory>

namespace zorv::testing {
namespace {

// Each test starts the shell with the Options screen built by MakeOptionsScreen. The tests read
// the settings in sim only after leave(), because moving away from the screen is what writes the
// controls back.
class OptionsScreenTest : public ShellTest {
  protected:
    void SetUp() override
    {
        // Assigned before start(), so the Options screen that start() builds is the one the
        // static_cast in options() assumes.
        factories.options = MakeOptionsScreen;
        start();
    }

    // Unchecked downcast; it holds only because SetUp installs MakeOptionsScreen as the Options
    // factory.
    OptionsScreen& options() { return static_cast<OptionsScreen&>(window->ScreenOf(ScreenKind::Options)); }
    MiscellaneousTab& misc() { return options().miscellaneous(); }
    ReportDefaultsTab& reports() { return options().reports(); }
    SummaryResultsTab& summary() { return options().summaryResults(); }
    FeedLibrariesTab& libraries() { return options().feedLibraries(); }
    QCheckBox* box(OptionBox which) { return misc().box(which); }

    // Moving to the screen runs its set-up, which fills every control from sim.
    void show()
    {
        window->MoveTo("Options");
        ASSERT_TRUE(sim.OnOptionsScreen);
    }
    // Any other screen would do; Parameters is used because its flag can be asserted.
    void leave()
    {
        window->MoveTo("Parameters");
        ASSERT_TRUE(sim.OnParametersScreen);
    }

    // Walks the rows in list order and collects the text of each checked one. For example, rows 0
    // and 2 checked out of three give those two texts, in that order.
    static std::vector<std::string> Ticked(const QListWidget* list)
    {
        std::vector<std::string> ticked;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                ticked.push_back(list->item(i)->text().toStdString());
        }
        return ticked;
    }
    // Sets the check state directly, as a tick on the row would, without going through a click.
    static void Tick(QListWidget* list, int row, bool on)
    {
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static void Choose(QComboBox* box, const QString& text)
    {
        // The ASSERT returns from this helper only, so a missing entry fails the test but the
        // caller goes on.
        const int index = box->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which is the signal for a choice made by
        // the user, so it is emitted by hand to reach the same handling.
        emit box->activated(index); // as the user's choice
    }
    // A label dragged over target and dropped there: Qt hands the drop to
    // the widget that took the drag's entry. False when target refused it.
    static bool DropOn(QWidget* target, const DragLabel& dragged)
    {
        // The mime data is owned here and only lent to both events, so it lives until after the
        // drop.
        std::unique_ptr<QMimeData> data(DragLabelMimeData(dragged));
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A drop is sent only after an accepted enter; without that step the target would get a
        // drop it never agreed to take.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(centre, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return true;
    }
    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        // Selecting all first makes the typed keys replace the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

// ----- Every control to its setting and back -----------------------------------

// Each check box of the Miscellaneous tab, set both ways, shows its setting
// and stores what the user makes of it.
TEST_F(OptionsScreenTest, EveryCheckBoxShowsItsSettingAndStoresTheClick)
{
    for (const OptionBoxRow& row : OptionBoxes()) {
        // Protein B3 is skipped because its box follows NegRumBalAdj: clearing that box clears and
        // disables it, which BoxClicksActAtOnce tests separately.
        if (!row.visible || row.box == OptionBox::PrtB3Adjust)
            continue; // the hidden box is never clicked; protein B3 below
        for (const bool value : {true, false}) {
            leave();
            // Reset before every row, so a false left by the NegRumBalAdj row cannot disable
            // protein B3 while a later row is tested; that row's own value is written just after.
            sim.NegRumBalAdj = true;
            // row.setting is a pointer to a bool member. A null pointer marks EuropeSettings, an
            // integer in which 1 means ticked.
            if (row.setting != nullptr)
                sim.*row.setting = value;
            else
                sim.EuropeSettings = value ? 1 : 0;
            show();
            QCheckBox* shown = box(row.box);
            EXPECT_EQ(shown->isChecked(), value) << row.name;
            EXPECT_EQ(shown->text().toStdString(), row.caption);
            // A single click inverts the box, so after leave() the stored value must be the
            // opposite of value.
            shown->click();
            leave();
            const bool stored = row.setting != nullptr ? sim.*row.setting : sim.EuropeSettings == 1;
            EXPECT_EQ(stored, !value) << row.name;
        }
    }
}

TEST_F(OptionsScreenTest, ReportControlsShowTheirSettingsAndStoreTheUsersChoices)
{
    sim.HeaderFontSize = 10;
    sim.BodyFontSize = 12;
    sim.DefaultZoom = 150;
    // Zoom mode 3 is shown as "Whole Page", and "Stretch" is stored back below as 5.
    sim.DefaultZoomMode = 3;
    sim.ShowReportOptions = true;
    // Item 0 is not shown: headerBox(0) shows HeaderItems[1] and headerBox(2) shows
    // HeaderItems[3]. The footer boxes map the same way.
    sim.HeaderItems = {"", "Page Number", "Group Name", "Simulation Name"};
    // The centre footer's stored text, "Something else", is not shown: footerBox(1) always reads
    // "Disclaimer" and cannot be changed.
    sim.FooterItems = {"", "Short Date (1/1/99)", "Something else", ""};
    show();
    EXPECT_EQ(reports().headerFontSize()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(reports().bodyFontSize()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(reports().zoom()->currentText(), QStringLiteral("150%"));
    EXPECT_EQ(reports().zoomMode()->currentText(), QStringLiteral("Whole Page"));
    EXPECT_FALSE(reports().zoomMode()->isEditable()); // a choice only
    EXPECT_TRUE(reports().showReportOptions()->isChecked());
    HeaderFooterBoxes& items = reports().headerFooter();
    EXPECT_EQ(items.headerBox(0)->currentText(), QStringLiteral("Page Number"));
    EXPECT_EQ(items.headerBox(2)->currentText(), QStringLiteral("Simulation Name"));
    EXPECT_EQ(items.footerBox(0)->currentText(), QStringLiteral("Short Date (1/1/99)"));
    EXPECT_EQ(items.footerBox(1)->currentText(), QStringLiteral("Disclaimer"));
    EXPECT_FALSE(items.footerBox(1)->isEnabled());

    Choose(reports().headerFontSize(), QStringLiteral("14"));
    Choose(reports().bodyFontSize(), QStringLiteral("72"));
    Choose(reports().zoomMode(), QStringLiteral("Stretch"));
    TypeInto(reports().zoom()->lineEdit(), QStringLiteral("85"));
    // headerBox(1) maps to HeaderItems[2], and a typed text is kept as it stands.
    TypeInto(items.headerBox(1)->lineEdit(), QStringLiteral("Maple Ridge Dairy"));
    // footerBox(2) maps to FooterItems[3]. FooterItems[2] is stored as "Disclaimer" even though it
    // held "Something else".
    Choose(items.footerBox(2), QStringLiteral("24 Hr Time (15:27)"));
    reports().showReportOptions()->click();
    leave();
    EXPECT_FLOAT_EQ(sim.HeaderFontSize, 14);
    EXPECT_FLOAT_EQ(sim.BodyFontSize, 72);
    EXPECT_EQ(sim.DefaultZoomMode, 5);
    EXPECT_EQ(sim.DefaultZoom, 85); // typed without "%": no digit lost
    EXPECT_EQ(sim.HeaderItems[2], "Maple Ridge Dairy");
    EXPECT_EQ(sim.FooterItems[2], "Disclaimer");
    EXPECT_EQ(sim.FooterItems[3], "24 Hr Time (15:27)");
    EXPECT_FALSE(sim.ShowReportOptions);
}

TEST_F(OptionsScreenTest, ZoomTextsThatThePreviewCannotUseKeepTheOldValue)
{
    // A lone percent sign, an empty text, a fraction, zero, a zoom above the accepted range and a
    // word are all refused. Each one leaves the stored 75 in place.
    for (const char* text : {"%", "", "12.5%", "0%", "900%", "big"}) {
        sim.DefaultZoom = 75;
        show();
        TypeInto(reports().zoom()->lineEdit(), QString::fromLatin1(text));
        leave();
        EXPECT_EQ(sim.DefaultZoom, 75) << text;
    }
    show();
    // A usable text after the refused ones shows that nothing was left stuck by them: 120% is
    // stored as 120.
    TypeInto(reports().zoom()->lineEdit(), QStringLiteral("120%"));
    leave();
    EXPECT_EQ(sim.DefaultZoom, 120);
}

TEST_F(OptionsScreenTest, SummarySlotsAndTheirBoxShowAndStore)
{
    // There are nine slots. An empty item is shown on its slot as "Blank" and is stored back as
    // "".
    sim.SummaryResultItems = {"ME Balance", "", "Diet ME", "", "", "", "", "", "Urine Output"};
    sim.DefaultSummaryResults = false;
    show();
    EXPECT_EQ(summary().slot(0)->text(), QStringLiteral("ME Balance"));
    EXPECT_EQ(summary().slot(1)->text(), QStringLiteral("Blank"));
    EXPECT_EQ(summary().list()->count(), 40);
    EXPECT_FALSE(summary().defaultBox()->isChecked());
    // Ticking the default box stores the flag only; the slot items at indexes 1 and 8 come back
    // unchanged.
    summary().defaultBox()->click();
    leave();
    EXPECT_TRUE(sim.DefaultSummaryResults);
    EXPECT_EQ(sim.SummaryResultItems[1], "");
    EXPECT_EQ(sim.SummaryResultItems[8], "Urine Output");
}

TEST_F(OptionsScreenTest, ModelNumbersShowInTheirFormatsAndTypedValuesAreChecked)
{
    // The three model numbers are edited on tab 3, Miscellaneous, inside the advanced frame.
    sim.ShowAdvancedOptions = true;
    sim.YG_FC = 0.4f;
    sim.YG_NFC = 0.5f;
    sim.MPUtilMilkFactor = 0.65f;
    show();
    ASSERT_TRUE(ShowActive(*window));
    options().selectTab(3);
    // The numbers are shown with two decimals, so 0.4 becomes "0.40".
    EXPECT_EQ(misc().yieldFC()->text(), QStringLiteral("0.40"));
    EXPECT_EQ(misc().yieldNFC()->text(), QStringLiteral("0.50"));
    EXPECT_EQ(misc().mpUtilMilkFactor()->text(), QStringLiteral("0.65"));

    // Moving the focus is what makes a box check its text. 0.9 is refused when the focus goes on
    // to yieldFC, and YG_NFC keeps 0.5.
    misc().yieldNFC()->setFocus();
    TypeInto(misc().yieldNFC(), QStringLiteral("0.9")); // beyond 0.6: the box's own message
    misc().yieldFC()->setFocus();
    TypeInto(misc().yieldFC(), QStringLiteral("0.35"));
    // Focus on the milk factor checks the 0.35 in yieldFC. The factor's own 0.7 is checked and
    // stored by leave().
    misc().mpUtilMilkFactor()->setFocus();
    TypeInto(misc().mpUtilMilkFactor(), QStringLiteral("0.7"));
    leave();
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.35f);
    EXPECT_FLOAT_EQ(sim.YG_NFC, 0.5f);
    EXPECT_FLOAT_EQ(sim.MPUtilMilkFactor, 0.7f);
    // Exactly one message, from the refused 0.9, so the two values in range raised none.
    ASSERT_EQ(messageTitles(), std::vector<std::string>{"Out of Range"});
}

TEST_F(OptionsScreenTest, TheAdvancedFrameFollowsItsSettingAndNoControlChangesIt)
{
    sim.ShowAdvancedOptions = false;
    show();
    EXPECT_TRUE(misc().advancedFrame()->isHidden());
    // The iterative optimizer box is hidden along with the advanced frame.
    EXPECT_TRUE(box(OptionBox::ShowIterativeOptimizer)->isHidden());
    leave();
    sim.ShowAdvancedOptions = true;
    show();
    EXPECT_FALSE(misc().advancedFrame()->isHidden());
    // The defaults button leaves ShowAdvancedOptions as it was, since no control on the screen
    // writes it.
    misc().defaultsButton()->click();
    leave();
    EXPECT_TRUE(sim.ShowAdvancedOptions);
}

// ----- The component lists ----------------------------------------------------------

TEST_F(OptionsScreenTest, MasksOnBothLevelsTickExactlyTheirBitsAndDropTheRest)
{
    // Each trigger of mnuLevel switches the solution level; the test starts on Level 2.
    window->action(QStringLiteral("mnuLevel"))->trigger(); // to Level 1 (the Parameters screen keeps the level)
    ASSERT_TRUE(sim.LevelOne);
    // 5 sets bits 0 and 2. Bit 20 names no item of Level 1's 15, so storing gives back 5.
    sim.GroupReportComponents = 5 | (1 << 20);
    // Bit 5 (32) lies beyond the five herd items and is dropped; bit 2 (4) is "Feed Requirements".
    sim.HerdReportComponents = 32 | 4;
    show();
    EXPECT_EQ(reports().groupList()->count(), 15);
    EXPECT_EQ(Ticked(reports().groupList()), (std::vector<std::string>{"One Page Summary", "Min/Vit Feed Report"}));
    EXPECT_EQ(Ticked(reports().herdList()), (std::vector<std::string>{"Feed Requirements"}));
    leave();
    EXPECT_EQ(sim.GroupReportComponents, 5);
    EXPECT_EQ(sim.HerdReportComponents, 4);

    window->action(QStringLiteral("mnuLevel"))->trigger();
    ASSERT_FALSE(sim.LevelOne);
    // At Level 2, bit 4 (16) is "Diet Evaluation".
    sim.GroupReportComponents = 16;
    show();
    EXPECT_EQ(reports().groupList()->count(), 24);
    EXPECT_EQ(Ticked(reports().groupList()), (std::vector<std::string>{"Diet Evaluation"}));
    for (int i = 0; i < 24; ++i)
        Tick(reports().groupList(), i, true);
    leave();
    // All 24 ticked store bits 0 to 23, which is 16 777 215.
    EXPECT_EQ(sim.GroupReportComponents, (1 << 24) - 1);
}

// A new level while the screen is shown: the dispatcher clears the group
// mask, and the screen shows the other level's list with nothing ticked, so
// leaving cannot store the old level's ticks.
TEST_F(OptionsScreenTest, ANewSolutionLevelRefillsTheGroupList)
{
    ASSERT_FALSE(sim.LevelOne);
    sim.GroupReportComponents = 3;
    show();
    // Row 20 exists only in Level 2's list of 24.
    Tick(reports().groupList(), 20, true);
    reports().showReportOptions()->click(); // another change on the screen, kept
    const bool reportOptions = sim.ShowReportOptions;
    // The level switches while the screen is still shown, so there is no leave() in between.
    window->action(QStringLiteral("mnuLevel"))->trigger();
    EXPECT_TRUE(sim.LevelOne);
    EXPECT_EQ(reports().groupList()->count(), 15);
    EXPECT_TRUE(Ticked(reports().groupList()).empty());
    EXPECT_EQ(reports().showReportOptions()->isChecked(), reportOptions);
    // Any other menu command leaves the refilled Level 1 list as it is.
    window->action(QStringLiteral("mnuEnergyUnits"))->trigger();
    EXPECT_EQ(reports().groupList()->count(), 15);
    leave();
    // The Level 2 tick on row 20 is gone, so the stored mask is the cleared 0.
    EXPECT_EQ(sim.GroupReportComponents, 0);
    EXPECT_EQ(sim.ShowReportOptions, reportOptions);
}

// ----- Fonts --------------------------------------------------------------------

TEST_F(OptionsScreenTest, FontsInstalledAndNotAndEveryEntryOnceAfterManyVisits)
{
    // The first installed family serves as a font known to exist on this machine.
    const QStringList installed = InstalledFontFamilies();
    ASSERT_FALSE(installed.isEmpty());
    const QString present = installed.front();
    sim.HeaderFont = present.toStdString();
    sim.BodyFont = "No Such Font Family";
    sim.HeaderFontSize = 9; // no entry: nothing selected, the size kept
    // Four set-ups in all, one of them run twice on a shown screen. The counts below prove that no
    // visit added an entry again.
    for (int visit = 0; visit < 3; ++visit) {
        show();
        window->SetUpCurrentScreen(); // the set-up may run again on a shown screen
        leave();
    }
    show();
    EXPECT_EQ(reports().headerFont()->currentText(), present);
    EXPECT_EQ(reports().headerFont()->count(), installed.size());
    // The missing family is added once, so the body list has one more entry than the header list.
    EXPECT_EQ(reports().bodyFont()->count(), installed.size() + 1); // with the one not installed
    EXPECT_EQ(reports().bodyFont()->currentText(), QStringLiteral("No Such Font Family"));
    // 33 sizes, the even ones from 8 to 72. Since 9 has no entry, index -1 is selected and the
    // setting stays 9.
    EXPECT_EQ(reports().headerFontSize()->count(), 33);
    EXPECT_EQ(reports().headerFontSize()->currentIndex(), -1);
    EXPECT_EQ(summary().list()->count(), 36);
    leave();
    EXPECT_EQ(sim.BodyFont, "No Such Font Family"); // the setting stays
    EXPECT_FLOAT_EQ(sim.HeaderFontSize, 9);

    show();
    Choose(reports().bodyFont(), present);
    leave();
    EXPECT_EQ(sim.BodyFont, present.toStdString());
}

// ----- The boxes that act at once, "Reset to &Defaults" ---------------------------

TEST_F(OptionsScreenTest, TheFirstSetUpRunsTheClickHandlingOfTheBoxesItChanges)
{
    QToolBar* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar"));
    ASSERT_NE(toolbar, nullptr);
    // The toolbar is set against the setting, so any change below must come from the set-up
    // running the box's click handling.
    window->SetToolbarText(false);
    sim.ShowToolbarText = true;
    // Any non-zero value ticks the box, and the click handling then stores 1.
    sim.EuropeSettings = -1; // as the settings file once gave it back
    show();
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(sim.EuropeSettings, 1);
    // The first show opens on tab 0.
    EXPECT_EQ(options().currentTab(), 0);
}

TEST_F(OptionsScreenTest, BoxClicksActAtOnce)
{
    QToolBar* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar"));
    sim.ShowToolbarText = true;
    sim.EuropeSettings = 0;
    sim.NegRumBalAdj = true;
    sim.PrtB3Adjust = true;
    sim.ShowAdvancedOptions = true;
    sim.YG_FC = 0.45f;
    show();
    // The click stores the setting and restyles the toolbar at once, without waiting for leave().
    box(OptionBox::ToolbarText)->click();
    EXPECT_FALSE(sim.ShowToolbarText);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    box(OptionBox::EuropeSettings)->click();
    EXPECT_EQ(sim.EuropeSettings, 1);
    // After the click the decimal comma is used: the shown text changes to "0,45" while YG_FC
    // stays 0.45.
    EXPECT_EQ(misc().yieldFC()->text(), QStringLiteral("0,45")); // shown in the new notation

    QCheckBox* b3 = box(OptionBox::PrtB3Adjust);
    EXPECT_TRUE(b3->isChecked());
    // Clearing NegRumBalAdj clears and disables the protein B3 box. leave() then stores that
    // cleared state.
    box(OptionBox::NegRumBalAdj)->click();
    EXPECT_FALSE(b3->isChecked());
    EXPECT_FALSE(b3->isEnabled());
    leave();
    EXPECT_FALSE(sim.PrtB3Adjust);
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.45f);
    show();
    // On a later show the B3 box stays disabled, because NegRumBalAdj is still false.
    EXPECT_FALSE(b3->isEnabled());
    box(OptionBox::NegRumBalAdj)->click();
    EXPECT_TRUE(b3->isEnabled());
    // Enabling the box again does not tick it back.
    EXPECT_FALSE(b3->isChecked()); // keeps its state
}

TEST_F(OptionsScreenTest, ResetToDefaultsSetsTheBoxesAndTheSettingsFollow)
{
    QToolBar* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar"));
    sim.ShowToolbarText = false;
    sim.RunCompOnChange = false;
    sim.ShowIterativeOptimizer = true;
    sim.NegRumBalAdj = false;
    sim.AdjustPeptideDeg = false;
    sim.IonoForAll = sim.CopyLPMatrix = sim.UseBeefNRC = sim.UseTraxler = true;
    sim.AdvancedUrinaryN = sim.MicrobialAsh = sim.UseCB2ForPB3 = sim.pHYldAdjFC = sim.UseDetmann = true;
    sim.EuropeSettings = 1;
    sim.YG_FC = 0.5f;
    sim.HeaderFontSize = 16;
    show();
    // Reset to &Defaults sets the boxes, and their click handling runs as if each had been
    // clicked.
    misc().defaultsButton()->click();
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon); // the toolbar box's click ran
    EXPECT_TRUE(box(OptionBox::PrtB3Adjust)->isEnabled());
    leave();
    EXPECT_TRUE(sim.ShowToolbarText && sim.RunCompOnChange && sim.NegRumBalAdj && sim.AdjustPeptideDeg);
    EXPECT_FALSE(sim.PrtB3Adjust || sim.IonoForAll || sim.CopyLPMatrix || sim.UseBeefNRC || sim.UseTraxler ||
                 sim.AdvancedUrinaryN || sim.MicrobialAsh || sim.UseCB2ForPB3 || sim.pHYldAdjFC);
    // ShowIterativeOptimizer, UseDetmann, EuropeSettings, YG_FC and the Reports tab's font size
    // are untouched by the reset, or their cleared boxes are never stored.
    EXPECT_TRUE(sim.ShowIterativeOptimizer); // its box was cleared but is never stored
    EXPECT_TRUE(sim.UseDetmann);
    EXPECT_EQ(sim.EuropeSettings, 1);
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.5f);
    EXPECT_FLOAT_EQ(sim.HeaderFontSize, 16);
}

// ----- Read by others without leaving the screen ------------------------------------

TEST_F(OptionsScreenTest, ValuesAreStoredBeforeAWindowOrMenuCommandReadsThem)
{
    sim.ShowAdvancedOptions = true;
    sim.IonoForAll = false;
    sim.YG_FC = 0.4f;
    show();
    ASSERT_TRUE(ShowActive(*window));
    box(OptionBox::IonoForAll)->click();
    // The box click stores its value at once, while the typed zoom waits for a command that reads
    // the settings.
    EXPECT_TRUE(sim.IonoForAll); // at once
    TypeInto(reports().zoom()->lineEdit(), QStringLiteral("60%"));

    // A number typed and not yet checked: the Edit Inputs window reads it.
    options().selectTab(3);
    misc().yieldFC()->setFocus();
    TypeInto(misc().yieldFC(), QStringLiteral("0.55"));
    // Opening Edit Inputs stores the typed number and the zoom first, without leaving the Options
    // screen.
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.55f);
    EXPECT_EQ(sim.DefaultZoom, 60);
    EXPECT_TRUE(sim.OnOptionsScreen);
    window->editInputsWindow()->close();

    // The same for the toolbar's Inputs and a save.
    misc().yieldFC()->setFocus();
    TypeInto(misc().yieldFC(), QStringLiteral("0.33"));
    // The scripted save dialog is answered before the command, so mnuSave finds its file name
    // ready.
    dialogs.answerSave(path(QStringLiteral("herd.zsim")));
    window->action(QStringLiteral("mnuSave"))->trigger();
    // The save stores the unchecked 0.33 first, just as the Edit Inputs command did.
    EXPECT_FLOAT_EQ(sim.YG_FC, 0.33f);
}

// ----- The slots' drag and drop through the window ---------------------------------

TEST_F(OptionsScreenTest, ADropOnASlotMovesTheDraggedListItem)
{
    sim.SummaryResultItems = {"ME Balance", "", "", "", "", "", "", "", ""};
    show();
    ASSERT_TRUE(ShowActive(*window));
    QListWidget* list = summary().list();
    QListWidgetItem* item = list->findItems(QStringLiteral("Diet NEl"), Qt::MatchExactly).front();
    // The press starts the drag (here it ends at once: no pointer moves it).
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Diet NEl"));

    // The first field names the source, "List" or "Button", and the second is the item's text.
    const DragLabel fromList{QStringLiteral("List"), QStringLiteral("Diet NEl")};
    QPushButton* target = summary().slot(0);
    ASSERT_TRUE(DropOn(target, fromList));
    EXPECT_EQ(target->text(), QStringLiteral("Diet NEl"));
    EXPECT_TRUE(list->findItems(QStringLiteral("Diet NEl"), Qt::MatchExactly).isEmpty());
    // The slot's old item, "ME Balance", returns to the end of the list.
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("ME Balance"));
    // The drop writes the slot's item into sim at once, with no leave().
    EXPECT_EQ(sim.SummaryResultItems[0], "Diet NEl"); // stored at once

    // A slot dragged over the tab strip shows no refusal, a list item does;
    // nothing dropped there changes anything.
    QTest::mousePress(summary().slot(0), Qt::LeftButton, {}, summary().slot(0)->rect().center());
    QTabBar* strip = options().tabs()->tabBar();
    const DragLabel fromSlot{QStringLiteral("Button"), QStringLiteral("Diet NEl")};
    // The strip refuses an item dragged from the list but accepts a slot, and neither drop changes
    // a slot.
    EXPECT_FALSE(DropOn(strip, fromList));
    EXPECT_TRUE(DropOn(strip, fromSlot));
    EXPECT_EQ(summary().slot(0)->text(), QStringLiteral("Diet NEl"));

    // The slot dropped on the list goes back to it.
    ASSERT_TRUE(DropOn(list->viewport(), fromSlot));
    EXPECT_EQ(summary().slot(0)->text(), QStringLiteral("Blank"));
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("Diet NEl"));
    leave();
    EXPECT_EQ(sim.SummaryResultItems[0], "");

    // A press on a "Blank" slot starts nothing: a drop then changes nothing.
    show();
    QTest::mousePress(summary().slot(3), Qt::LeftButton, {}, summary().slot(3)->rect().center());
    // The return value is ignored on purpose: the point is that the list keeps its 43 items.
    DropOn(list->viewport(), {QStringLiteral("Button"), QStringLiteral("Blank")});
    EXPECT_EQ(list->count(), 43);
}

// ----- The feed libraries through the tab's buttons, and the settings file -----------

TEST_F(OptionsScreenTest, AnAddedLibraryOutlivesTheRunWithoutItsPassword)
{
    TempFolder folder;
    // The library file is created with the password that is answered below.
    const std::string file = GoodLibrary(folder, "Ridge Forages.mdb", kLibraryPassword);
    // The menu command opens the screen on tab 2, Feed Libraries.
    window->action(QStringLiteral("mnuFeedLibraries"))->trigger();
    EXPECT_EQ(options().currentTab(), 2);
    EXPECT_FALSE(libraries().updateButton()->isVisibleTo(&options()));
    EXPECT_TRUE(libraries().libraryName()->isReadOnly());

    // The answers are queued before the click, in the order the add asks for them: the file, Yes
    // to the password question, then the password.
    dialogs.answerOpen(file);
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerInput(std::string(kLibraryPassword));
    libraries().addButton()->click();
    ASSERT_EQ(dialogs.inputs().size(), 1u);
    EXPECT_TRUE(dialogs.inputs()[0].masked); // the password question shows no character
    EXPECT_TRUE(libraries().updateButton()->isVisibleTo(&options()));
    EXPECT_TRUE(libraries().cancelButton()->isVisibleTo(&options()));
    EXPECT_FALSE(libraries().addButton()->isVisibleTo(&options()));
    EXPECT_FALSE(libraries().libraryName()->isReadOnly());
    // Only the file's name is shown; the folder is kept apart in FilePath.
    EXPECT_EQ(libraries().fileName()->text(), QStringLiteral("Ridge Forages.mdb"));

    libraries().libraryName()->setText(QStringLiteral("Ridge forages"));
    libraries().updateButton()->click();
    // The new library joins the four already listed, as row 4, and is selected.
    EXPECT_EQ(libraries().list()->count(), 5);
    EXPECT_EQ(libraries().list()->currentRow(), 4);
    EXPECT_EQ(libraries().libraryName()->text(), QStringLiteral("Ridge forages"));
    EXPECT_TRUE(libraries().libraryName()->isReadOnly());
    EXPECT_TRUE(libraries().addButton()->isVisibleTo(&options()));
    // In memory the library keeps its password for this run.
    EXPECT_EQ(sim.FeedLibraries.back().Password, kLibraryPassword);

    // The program ends on the Options screen.
    dialogs.answerMessage(Answer::OK);
    ASSERT_TRUE(window->close());
    QFile settings(QString::fromStdString(SettingsFilePath(sim.AppDataFolder).string()));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    EXPECT_TRUE(written.contains("Ridge forages"));
    EXPECT_TRUE(written.contains("Ridge Forages.mdb"));
    // The settings file holds the library's name and file but not its password.
    EXPECT_FALSE(written.contains(kLibraryPassword));

    // The next run lists it again, with an empty password.
    window.reset();
    // Clearing the libraries and the screen flags makes start() read everything back from the
    // settings file.
    sim.FeedLibraries.clear();
    for (ScreenKind kind : kScreenOrder) // a new run starts with no screen current
        ScreenFlag(sim, kind) = false;
    start();
    ASSERT_EQ(sim.FeedLibraries.size(), 5u);
    EXPECT_EQ(sim.FeedLibraries.back().LibraryName, "Ridge forages");
    EXPECT_EQ(sim.FeedLibraries.back().FilePath, folder.path().string());
    EXPECT_EQ(sim.FeedLibraries.back().Password, "");
    show();
    EXPECT_EQ(libraries().list()->item(4)->text(), QStringLiteral("Ridge forages"));
}

TEST_F(OptionsScreenTest, ARefusedLibraryShowsItsMessageAndTheFirstLibrary)
{
    TempFolder folder;
    // The library lacks the Zn-Bio column and has no password, so it is refused as an invalid
    // database.
    const std::string file = GoodLibrary(folder, "Minerals.mdb", "", {DropColumn("Zn-Bio")});
    show();
    options().selectTab(2);
    dialogs.answerOpen(file);
    // No to the password question, so no password input is asked for.
    dialogs.answerMessage(Answer::No);
    libraries().addButton()->click();
    libraries().libraryName()->setText(QStringLiteral("Minerals"));
    libraries().updateButton()->click();
    ASSERT_EQ(messageTitles(), (std::vector<std::string>{"Password Needed?", "Invalid Database"}));
    // After the refusal the first library is selected and shown, while the entry stays open with
    // Cancel visible.
    EXPECT_EQ(libraries().list()->currentRow(), 0);
    EXPECT_EQ(libraries().libraryName()->text(), QStringLiteral("VARNO Feed Library"));
    EXPECT_TRUE(libraries().cancelButton()->isVisibleTo(&options())); // still entering
    libraries().cancelButton()->click();
    EXPECT_TRUE(libraries().removeButton()->isVisibleTo(&options()));
    libraries().removeButton()->click();
    // The first library cannot be removed, so there are still four.
    EXPECT_EQ(messageTitles().back(), "Cannot Remove VARNO Feed Library");
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);
}

} // namespace
} // namespace zorv::testing
