// The Reports screen in the main window, offscreen, with scripted dialogs and
// print dialogs: its lists and default ticks, the refusals of an empty
// selection, the preview and its buttons, printing and the RTF export.
#include "reports_screen_fixture.h"

#include "common/failing_writes.h"
#include "common/page_checks.h"
#include "common/widget_test_support.h"
#include "report_eval.h"
#include "shell/model_call.h"
#include "platform/document/layout/text_dump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPageSize>
#include <QPushButton>

#include <fstream>

namespace zorv::testing {
namespace {

using Texts = std::vector<std::string>;

const Texts kFiveGroups{"Holstein Cows", "Dry Cows", "Holstein Heifers", "Angus Steers", "Angus Cows"};

TEST_F(ReportsScreenTest, ListsTheGroupsAndTheComponentsOfTheSolutionLevel)
{
    startOn("five_types_level2.zsim", "Angus Steers", [this] {
        sim.GroupReportComponents = 17;
        sim.HerdReportComponents = 2;
    });
    EXPECT_EQ(Items(screen().groupList()), kFiveGroups);
    EXPECT_EQ(Ticked(screen().groupList()), Texts{"Angus Steers"});
    ASSERT_EQ(screen().componentList()->count(), 24);
    EXPECT_EQ(Items(screen().componentList()).back(), "Biological Values");
    // 17: "One Page Summary" and, on Level 2, "Diet Evaluation"; 2: the
    // second herd item of this screen.
    EXPECT_EQ(Ticked(screen().componentList()), (Texts{"One Page Summary", "Diet Evaluation"}));
    EXPECT_EQ(Items(screen().herdList()), (Texts{"Inputs Summary", "Whole Herd Analysis", "Feed Requirements",
                                                 "Group Excretion Analysis", "Simulation Comments"}));
    EXPECT_EQ(Ticked(screen().herdList()), Texts{"Whole Herd Analysis"});
    EXPECT_FALSE(screen().previewShown());

    // The solution level changed from the main window: the lists are built
    // again for Level 1 and no group component is ticked.
    sim.GroupReportComponents = 17;
    window->MoveTo("Solution Level");
    EXPECT_TRUE(sim.LevelOne);
    EXPECT_EQ(screen().componentList()->count(), 15);
    EXPECT_EQ(Items(screen().componentList())[4], "Diet Summary");
    EXPECT_EQ(Ticked(screen().componentList()), Texts{});
    EXPECT_EQ(Ticked(screen().groupList()), Texts{"Angus Steers"});
}

TEST_F(ReportsScreenTest, AWindowOf1024By768ShowsEveryItemOfTheListsWithoutScrolling)
{
    // The frames take the screen's height: the 24 Level 2 components, once
    // cut off behind a scroll bar, all show.
    startOn("five_types_level2.zsim", "Angus Steers");
    window->resize(1024, 768);
    ASSERT_TRUE(ShowActive(*window));
    for (QListWidget* list : {screen().groupList(), screen().componentList(), screen().herdList()}) {
        ASSERT_GT(list->count(), 0);
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        EXPECT_GE(last.top(), 0) << list->objectName().toStdString();
        EXPECT_LE(last.bottom(), list->viewport()->height()) << list->objectName().toStdString();
    }
    // Nothing of the selection view lies outside the screen.
    for (const char* name : {"fraAnimalGroups", "fraReportComponents"}) {
        const QWidget* frame = screen().findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr) << name;
        const QRect onScreen(frame->mapTo(&screen(), QPoint(0, 0)), frame->size());
        EXPECT_TRUE(screen().rect().contains(onScreen)) << name;
    }
}

TEST_F(ReportsScreenTest, AGroupWithoutARationIsNotListed)
{
    startOn("golden_herd.zsim", "");
    const Texts listed = Items(screen().groupList());
    EXPECT_LT(listed.size(), static_cast<std::size_t>(sim.AnimalGroupsCollection.size()));
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(Ticked(screen().groupList()), Texts{});
}

TEST_F(ReportsScreenTest, TicksReturnToTheDefaultsWhenTheScreenIsShownAgain)
{
    startOn("five_types_level2.zsim", "Dry Cows", [this] { sim.HerdReportComponents = 1; });
    TickOnly(screen().groupList(), {"Holstein Cows", "Angus Cows"});
    TickOnly(screen().herdList(), {"Feed Requirements"});
    clickButton("cmdGrpSelectAll");
    EXPECT_EQ(Ticked(screen().componentList()).size(), 24u);
    window->MoveTo("Parameters");
    window->MoveTo("Reports");
    EXPECT_EQ(Ticked(screen().groupList()), Texts{"Dry Cows"});
    EXPECT_EQ(Ticked(screen().herdList()), Texts{"Inputs Summary"});
    EXPECT_EQ(Ticked(screen().componentList()), Texts{});
}

TEST_F(ReportsScreenTest, SelectAllAndClearAllTickEveryItemAndMakeTheFirstCurrent)
{
    startOn("five_types_level2.zsim", "Dry Cows");
    for (const auto& [select, clear, list] :
         {std::tuple{"cmdSelectAll", "cmdClearAll", screen().groupList()},
          std::tuple{"cmdGrpSelectAll", "cmdGrpClearAll", screen().componentList()},
          std::tuple{"cmdHerdSelectAll", "cmdHerdClearAll", screen().herdList()}}) {
        list->setCurrentRow(list->count() - 1);
        clickButton(select);
        EXPECT_EQ(Ticked(list), Items(list)) << select;
        EXPECT_EQ(list->currentRow(), 0) << select;
        list->setCurrentRow(list->count() - 1);
        clickButton(clear);
        EXPECT_EQ(Ticked(list), Texts{}) << clear;
        EXPECT_EQ(list->currentRow(), 0) << clear;
    }
}

TEST_F(ReportsScreenTest, EmptySelectionsAreRefusedAfterTheHeaderAndFooterDialog)
{
    int headerDialogs = 0;
    factories.reportHeadersAndFooters = [&](ShellContext&, ShellServices&, QWidget*) { ++headerDialogs; };
    startOn("five_types_level2.zsim", "Dry Cows", [this] { sim.ShowReportOptions = true; });
    struct Case {
        Texts groups;
        Texts components;
        const char* button;
        const char* message;
    };
    for (const Case& c : {
             Case{{}, {"Maintenance Requirements"}, "cmdPrintPreview", "You have not selected any groups."},
             Case{{}, {}, "cmdPrint", "You have not selected any groups."},
             Case{{"Dry Cows"}, {}, "cmdPrintPreview", "You have not selected any components to view."},
             Case{{"Dry Cows"}, {}, "cmdPrint", "You have not selected any components to print."},
         }) {
        dialogs.asked.clear();
        const int before = headerDialogs;
        TickOnly(screen().groupList(), c.groups);
        TickOnly(screen().componentList(), c.components);
        TickOnly(screen().herdList(), {});
        clickButton(c.button);
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.message;
        EXPECT_EQ(dialogs.messages().front().text, c.message);
        EXPECT_EQ(dialogs.messages().front().title, "Error");
        EXPECT_EQ(dialogs.messages().front().icon, MessageIcon::Information);
        EXPECT_EQ(headerDialogs, before + 1) << c.message;
        EXPECT_FALSE(screen().previewShown());
        EXPECT_EQ(printDialogs.printAsked, 0);
    }
    // The status bar is back to "Ready" at the Reports location.
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
}

TEST_F(ReportsScreenTest, ViewShowsThePreviewAndReturnComesBack)
{
    startOn("five_types_level2.zsim", "Holstein Cows", [this] {
        sim.DefaultZoom = 75;
        sim.DefaultZoomMode = 0;
    });
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    TickOnly(screen().herdList(), {"Whole Herd Analysis"});
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    const LaidOutDocument* shown = screen().output().shownDocument();
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->pages.size(), 2u);
    EXPECT_EQ(screen().output().preview()->view()->zoomPercent(), 75);
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
    const std::string dump = Dump(*shown);
    EXPECT_NE(dump.find("\"Maintenance Requirements\""), std::string::npos);
    EXPECT_NE(dump.find("\"Whole Herd Analysis\""), std::string::npos);

    screen().output().returnButton()->click();
    EXPECT_FALSE(screen().previewShown());
    EXPECT_EQ(screen().output().baseOrientation(), Orientation::Portrait);

    // Leaving the screen from the preview returns to the selection view.
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    window->MoveTo("Parameters");
    EXPECT_FALSE(screen().previewShown());
}

TEST_F(ReportsScreenTest, PrintAndExportRenderTheReportThePreviewShows)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().groupList(), {"Holstein Cows", "Angus Cows"});
    TickOnly(screen().componentList(), {"Mineral Requirements", "Maintenance Requirements"});
    TickOnly(screen().herdList(), {"Whole Herd Analysis", "Feed Requirements", "Group Excretion Analysis"});
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    const std::string viewed = Dump(*screen().output().shownDocument());

    printDialogs.answerPrint(true);
    screen().output().printButton()->click();
    EXPECT_EQ(printDialogs.printsAccepted, 1);
    EXPECT_TRUE(QFileInfo(printDialogs.lastOutput()).size() > 0);
    EXPECT_EQ(Dump(*screen().output().lastRendered()), viewed);

    dialogs.answerSave(path(QStringLiteral("documents/herd")));
    screen().output().exportButton()->click();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path(QStringLiteral("documents/herd.rtf")))));
    EXPECT_EQ(Dump(*screen().output().lastRendered()), viewed);
    EXPECT_TRUE(screen().previewShown());

    // The selection view's "&Print Report" prints the same report.
    screen().output().returnButton()->click();
    printDialogs.answerPrint(true);
    clickButton("cmdPrint");
    EXPECT_EQ(printDialogs.printsAccepted, 2);
    EXPECT_EQ(Dump(*screen().output().lastRendered()), viewed);
    EXPECT_FALSE(screen().previewShown());
}

// Every group section of the Holstein cows printed through the print
// dialog's PDF printer on A4: the Summary Report's diet concentrations block
// ends at the foot of a page with two empty rows, which ran onto the next
// page and made it a page of their own with nothing on it but the header
// and footer.
TEST_F(ReportsScreenTest, PrintingEveryGroupSectionOnA4LeavesNoPageOfOnlyHeaderAndFooter)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().herdList(), {});
    clickButton("cmdGrpSelectAll");
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    printDialogs.answerPrint(true, [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A4)); });
    screen().output().printButton()->click();
    ASSERT_EQ(printDialogs.printsAccepted, 1);
    EXPECT_TRUE(QFileInfo(printDialogs.lastOutput()).size() > 0);
    const LaidOutDocument* printed = screen().output().lastRendered();
    ASSERT_NE(printed, nullptr);
    ASSERT_FALSE(printed->pages.empty());
    EXPECT_EQ(printed->pages.front().width, 11900); // A4 as the printer gives it: 595 points
    EXPECT_EQ(PagesWithOnlyHeaderAndFooter(*printed), std::vector<int>{});
}

// The report zorv-eval --report prints is the screen's after "Select All"
// beside every list, printed through the print dialog's PDF printer: the
// same pages in the same order and orientation, the same texts in the same
// fonts, the same headers and footers.
TEST_F(ReportsScreenTest, TheReportMadeWithoutAWindowIsTheOneTheScreenPrintsAfterSelectAll)
{
    startOn("herd_with_mix.zsim", "Cows");
    for (const char* button : {"cmdSelectAll", "cmdGrpSelectAll", "cmdHerdSelectAll"})
        clickButton(button);
    printDialogs.answerPrint(true, [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A4)); });
    clickButton("cmdPrint");
    ASSERT_EQ(printDialogs.printsAccepted, 1);
    const LaidOutDocument* printed = screen().output().lastRendered();
    ASSERT_NE(printed, nullptr);

    const std::optional<LaidOutDocument> made = LayOutWholeReport(
        sim, [this](const std::string& name) { return GroupOutputComputations(context, name, "tests") == kModelRunOK; },
        ReportPaper::A4);
    ASSERT_TRUE(made.has_value());
    TextDumpOptions everything;
    everything.headers = false;
    everything.fonts = true;
    everything.positions = true;
    EXPECT_EQ(TextDump(*made, everything), TextDump(*printed, everything));
    ASSERT_EQ(made->pages.size(), printed->pages.size());
    for (std::size_t p = 0; p < made->pages.size(); ++p) {
        const LaidOutPage& a = made->pages[p];
        const LaidOutPage& b = printed->pages[p];
        EXPECT_EQ(a.orientation, b.orientation) << "page " << p + 1;
        EXPECT_EQ(a.width, b.width) << "page " << p + 1;
        // The left part of the header is the date, which may move on.
        EXPECT_EQ(a.header.centre, b.header.centre) << "page " << p + 1;
        EXPECT_EQ(a.header.right, b.header.right) << "page " << p + 1;
        EXPECT_EQ(a.footer, b.footer) << "page " << p + 1;
        EXPECT_EQ(a.headerFont, b.headerFont) << "page " << p + 1;
    }
}

TEST_F(ReportsScreenTest, ACancelledPrintDialogPrintsNothing)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    printDialogs.answerPrint(false);
    clickButton("cmdPrint");
    EXPECT_EQ(printDialogs.printAsked, 1);
    EXPECT_EQ(printDialogs.printsAccepted, 0);
    EXPECT_EQ(screen().output().lastRendered(), nullptr);
    EXPECT_TRUE(dialogs.messages().empty());
}

// Without a printer installed the print dialog still offers printing to a
// PDF file: the report is printed there, with no message.
TEST_F(ReportsScreenTest, WithoutAPrinterThePrintDialogStillPrintsToAFile)
{
    printDialogs.printers.clear();
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    printDialogs.answerPrint(true);
    clickButton("cmdPrint");
    EXPECT_EQ(printDialogs.printAsked, 1);
    EXPECT_EQ(printDialogs.printsAccepted, 1);
    EXPECT_TRUE(QFileInfo(printDialogs.lastOutput()).size() > 0);
    EXPECT_NE(screen().output().lastRendered(), nullptr);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(screen().previewShown());
}

// The export's save dialog and what it writes, by the name typed.
TEST_F(ReportsScreenTest, ExportAddsTheEndingUnlessTheNameHasItInAnyCase)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    clickButton("cmdPrintPreview");
    struct Case {
        QString typed;
        QString written;
    };
    for (const Case& c : {Case{"documents/herd", "documents/herd.rtf"}, Case{"documents/cows.rtf", "documents/cows.rtf"},
                          Case{"documents/dry.RTF", "documents/dry.RTF"},
                          Case{"documents/ration.v1", "documents/ration.v1.rtf"}}) {
        dialogs.asked.clear();
        dialogs.answerSave(path(c.typed));
        screen().output().exportButton()->click();
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path(c.written)))) << c.typed.toStdString();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().text, kReportSavedText);
        EXPECT_EQ(dialogs.messages().front().title, kReportSavedTitle);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path(QStringLiteral("documents/dry.RTF.rtf")))));
    // The dialog: RTF files chosen, in the program's documents folder.
    const FileRequest& request = dialogs.asked.front().file;
    EXPECT_EQ(request.filterIndex, 2);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[1].pattern, "*.rtf");
    EXPECT_EQ(request.initialFolder, sim.DocumentsFolder + "/PEXO/ZORV Files");
    EXPECT_EQ(request.fileName, "");
}

TEST_F(ReportsScreenTest, TheReplaceQuestionIsAskedAboutTheFileWritten)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    clickButton("cmdPrintPreview");
    const std::string target = path(QStringLiteral("documents/herd.rtf"));
    WriteFile(target, "the old report");

    // "herd" typed, herd.rtf exists: No, then the dialog is cancelled.
    dialogs.answerSave(path(QStringLiteral("documents/herd")));
    dialogs.answerMessage(Answer::No);
    dialogs.answerSave(std::nullopt);
    screen().output().exportButton()->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages().front().text.find("herd.rtf"), std::string::npos);
    EXPECT_EQ(ReadFile(target), "the old report");

    // Yes: the report replaces it.
    dialogs.asked.clear();
    dialogs.answerSave(path(QStringLiteral("documents/herd")));
    dialogs.answerMessage(Answer::Yes);
    screen().output().exportButton()->click();
    EXPECT_EQ(ReadFile(target).rfind("{\\rtf", 0), 0u);
    EXPECT_EQ(dialogs.messages().back().title, kReportSavedTitle);
}

TEST_F(ReportsScreenTest, ACancelledSaveDialogWritesNothing)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    clickButton("cmdPrintPreview");
    const LaidOutDocument* before = screen().output().lastRendered();
    dialogs.answerSave(std::nullopt);
    screen().output().exportButton()->click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(screen().output().lastRendered(), before);
    EXPECT_TRUE(QDir(QString::fromStdString(sim.DocumentsFolder)).entryList({"*.rtf"}, QDir::Files).isEmpty());
}

TEST_F(ReportsScreenTest, AFailedWriteIsToldAndTheProgramGoesOn)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    clickButton("cmdPrintPreview");
    // A folder that is a file: nothing can be written under it.
    WriteFile(path(QStringLiteral("documents/notafolder")), "x");
    dialogs.answerSave(path(QStringLiteral("documents/notafolder/herd.rtf")));
    screen().output().exportButton()->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, kRtfSaveErrorTitle);
    EXPECT_EQ(dialogs.messages().front().icon, MessageIcon::Critical);
    EXPECT_NE(dialogs.messages().front().text.find("notafolder"), std::string::npos);
    EXPECT_TRUE(errorShown.empty());
    EXPECT_TRUE(screen().previewShown());
}

// Printed again to the same PDF file, where the writing fails part-way (at
// the system's limit on a file's size, as on a full disk): the failure is
// told and the report printed there before stays whole. Before, the print
// said nothing and left the file cut off.
TEST_F(ReportsScreenTest, APrintToAFileThatFailsPartWayIsToldAndTheFileBeforeKept)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    printDialogs.answerPrint(true);
    clickButton("cmdPrint");
    ASSERT_EQ(printDialogs.printsAccepted, 1);
    const QString file = printDialogs.lastOutput();
    const auto contents = [&file] {
        QFile pdf(file);
        return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    constexpr std::size_t kRoom = 4096;
    ASSERT_GT(static_cast<std::size_t>(before.size()), 2 * kRoom);

    printDialogs.answerPrint(true, [&file](QPrinter& p) { p.setOutputFileName(file); });
    {
        const FileSizeLimit limit(kRoom);
        clickButton("cmdPrint");
    }
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, kPrintFailedTitle);
    const std::string told = "The report could not be printed: the file " +
                             QDir::toNativeSeparators(file).toStdString() + " cannot be written (";
    EXPECT_EQ(dialogs.messages().front().text.rfind(told, 0), 0u) << dialogs.messages().front().text;
    EXPECT_EQ(contents(), before);
    EXPECT_TRUE(errorShown.empty());
}

TEST_F(ReportsScreenTest, PrinterSetupOfThePreviewKeepsThePageAndTheOrientationChosen)
{
    startOn("five_types_level2.zsim", "Holstein Cows");
    TickOnly(screen().componentList(), {"Maintenance Requirements", "Bacterial Nitrogen", "Amino Acid Supply and Requirements"});
    clickButton("cmdPrintPreview");
    ASSERT_GE(screen().output().shownDocument()->pages.size(), 3u);
    screen().output().preview()->showPage(3);
    const int page = screen().output().preview()->currentPage();
    printDialogs.answerPageSetup(true, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    screen().output().setupButton()->click();
    EXPECT_EQ(printDialogs.pageSetupAsked, 1);
    EXPECT_EQ(screen().output().baseOrientation(), Orientation::Landscape);
    EXPECT_EQ(screen().output().preview()->currentPage(), page);
    EXPECT_EQ(screen().output().shownDocument()->pages.front().orientation, Orientation::Landscape);
    // An export renders from the orientation chosen, not from the one the
    // last rendering ended in.
    dialogs.answerSave(path(QStringLiteral("documents/landscape")));
    screen().output().exportButton()->click();
    EXPECT_EQ(screen().output().lastRendered()->pages.front().orientation, Orientation::Landscape);
    // "&Return" puts portrait back.
    screen().output().returnButton()->click();
    clickButton("cmdPrintPreview");
    EXPECT_EQ(screen().output().shownDocument()->pages.front().orientation, Orientation::Portrait);
}

TEST_F(ReportsScreenTest, APrinterThatNoLongerExistsGivesWayQuietly)
{
    startOn("five_types_level2.zsim", "Holstein Cows", [this] { sim.PrinterDeviceName = "Gone Printer"; });
    EXPECT_EQ(sim.PrinterDeviceName, "");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Items(screen().groupList()), kFiveGroups);

    // A printer the system knows is used and kept.
    window->MoveTo("Parameters");
    sim.PrinterDeviceName = "Office Printer";
    window->MoveTo("Reports");
    EXPECT_EQ(screen().output().printer().printerName(), QStringLiteral("Office Printer"));
    window->MoveTo("Parameters");
    EXPECT_EQ(sim.PrinterDeviceName, "Office Printer");
}

} // namespace
} // namespace zorv::testing
