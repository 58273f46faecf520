// The quick reports of the Ration tab, through the main window: the list,
// the empty-ration refusal, the header and footer dialog, the preview inside
// the screen with its four buttons, Return, printing (to PDF files), page
// set-up, the export and its file names, and a model run that fails.
#include "groups_screen_fixture.h"

#include "platform/document/layout/text_dump.h"
#include "reports/report_components.h"
#include "screens/groups/quick_reports.h"
#include "shell/dispatcher.h"
#include "shell/program_tree.h"
#include "shell/report_output.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <fstream>
#include <functional>
#include <sstream>

namespace zorv::testing {
namespace {

class QuickReportsTest : public GroupsScreenTest {
  protected:
    QuickReportsTest()
    {
        printDialogs.printers = {QStringLiteral("Office Printer")};
        printDialogs.outputFolder = folder.filePath(QStringLiteral("prints"));
        QDir().mkpath(printDialogs.outputFolder);
        QDir().mkpath(folder.filePath(QStringLiteral("documents")));
        factories.reportHeadersAndFooters = [this](ShellContext&, ShellServices&, QWidget*) { ++headerDialogs; };
    }

    void openRation(const std::function<void()>& before = {})
    {
        startWith();
        sim.DefaultZoom = 60;
        sim.DefaultZoomMode = 0;
        if (before)
            before();
        openGroups(3);
        dialogs.asked.clear();
    }
    QuickReports& quick() const { return screen().quickReports(); }
    ReportOutput& output() const { return quick().output(); }
    void choose(const char* text) const { ration().quickReports().setCurrentText(QString::fromLatin1(text)); }
    void view(const char* text)
    {
        choose(text);
        ration().quickViewButton().click();
    }
    // What the screen shows: the inputs or the preview.
    bool inputsShown() const
    {
        return tabs().isVisible() && screen().groupSelector().isVisible() && !output().isVisible();
    }
    bool previewShown() const
    {
        return output().isVisible() && !tabs().isVisible() && !screen().groupSelector().isVisible() &&
               quick().previewShown();
    }
    static std::string Dump(const LaidOutDocument& doc)
    {
        TextDumpOptions options;
        options.headers = false;
        return TextDump(doc, options);
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Orientation firstOrientation(const LaidOutDocument* doc) const { return doc->pages.front().orientation; }

    int headerDialogs = 0;
};

// After every build of the tab the list holds the components of the level
// in force, "Summary Report" chosen.
TEST_F(QuickReportsTest, TheListFollowsTheLevelAfterEveryRebuild)
{
    openRation();
    QComboBox& list = ration().quickReports();
    for (const bool levelOne : {false, true, false}) {
        SCOPED_TRACE(levelOne);
        if (levelOne != sim.LevelOne)
            window->MoveTo("Solution Level");
        const auto components = GroupComponents(levelOne);
        ASSERT_EQ(list.count(), static_cast<int>(components.size()));
        for (int i = 0; i < list.count(); ++i)
            EXPECT_EQ(list.itemText(i).toStdString(), components[static_cast<std::size_t>(i)]->text);
        EXPECT_EQ(list.currentText(), QStringLiteral("Summary Report"));
        choose("Body Reserves");
        screen().groupSelector().setCurrentIndex(1);
        EXPECT_EQ(list.currentText(), QStringLiteral("Summary Report"));
        screen().groupSelector().setCurrentIndex(0);
    }
}

TEST_F(QuickReportsTest, AGroupWithoutARationGetsNoReport)
{
    openRation([this] {
        sim.ShowReportOptions = true;
        for (const auto& entry : group("Cows").QtyFed.entries())
            group("Cows").QtyFed.at(entry.key) = 0;
    });
    ASSERT_EQ(group("Cows").TotalDMFed, 0);
    for (QPushButton* button : {&ration().quickViewButton(), &ration().quickPrintButton()}) {
        dialogs.asked.clear();
        button->click();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, "Reports cannot be generated for an animal group without a ration.");
        EXPECT_EQ(dialogs.messages()[0].title, "No Ration Defined");
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
    }
    EXPECT_EQ(headerDialogs, 0);
    EXPECT_EQ(printDialogs.printAsked, 0);
    EXPECT_EQ(output().lastRendered(), nullptr);
    EXPECT_TRUE(inputsShown());
}

// View: the header and footer dialog first (while the option is on), the
// preview in place of the selector and the tabs, at the zoom of the
// settings, with "&Print", "&Export Report", "Page &Setup", "&Return".
// A landscape section previews in landscape; Return brings the inputs back
// and the next report starts in portrait.
TEST_F(QuickReportsTest, ViewReturnAndTheOrientation)
{
    openRation([this] { sim.ShowReportOptions = true; });
    ASSERT_TRUE(inputsShown());
    view("Mineral Requirements");
    EXPECT_EQ(headerDialogs, 1);
    ASSERT_TRUE(previewShown());
    EXPECT_EQ(output().printButton()->text(), QStringLiteral("&Print"));
    EXPECT_EQ(output().exportButton()->text(), QStringLiteral("&Export Report"));
    EXPECT_EQ(output().setupButton()->text(), QStringLiteral("Page &Setup"));
    EXPECT_EQ(output().returnButton()->text(), QStringLiteral("&Return"));
    EXPECT_EQ(output().preview()->view()->zoomPercent(), 60);
    const LaidOutDocument* shown = output().shownDocument();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pages.back().orientation, Orientation::Landscape);
    EXPECT_EQ(shown->pages.front().header.centre.textOnPage(1), "Group Name :  Cows");
    EXPECT_NE(Dump(*shown).find("Mineral Requirements"), std::string::npos);

    // The preview's Print asks no header dialog and prints what is shown.
    printDialogs.answerPrint(true);
    output().printButton()->click();
    EXPECT_EQ(headerDialogs, 1);
    EXPECT_EQ(printDialogs.printsAccepted, 1);
    EXPECT_GT(QFileInfo(printDialogs.lastOutput()).size(), 0);
    EXPECT_EQ(Dump(*output().lastRendered()), Dump(*shown));
    EXPECT_TRUE(previewShown());

    output().returnButton()->click();
    EXPECT_TRUE(inputsShown());
    EXPECT_EQ(output().baseOrientation(), Orientation::Portrait);
    EXPECT_EQ(sim.GroupInputTab, 3);
    view("Maintenance Requirements");
    EXPECT_EQ(headerDialogs, 2);
    EXPECT_EQ(firstOrientation(output().shownDocument()), Orientation::Portrait);

    // Leaving the screen closes the preview: the next visit shows the inputs.
    window->ToolbarButtonClick("Feeds");
    window->ToolbarButtonClick("Groups");
    EXPECT_TRUE(inputsShown());
}

// A preview shows the group as it was when the report was made: when the
// screen is set up again from the data (as after Return in the Edit Inputs
// window) or filled again under a view switch, the inputs come back in its
// place, and the next report shows the data now held.
TEST_F(QuickReportsTest, ASetUpOrViewSwitchClosesThePreview)
{
    openRation();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"set up again", [this] {
             group("Cows").QtyFed.at(1) = 12;
             window->SetUpCurrentScreen();
         }},
        {"units", [this] { window->MoveTo("Units"); }},
        {"basis", [this] { window->MoveTo("Basis"); }},
        {"solution level", [this] { window->MoveTo("Solution Level"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view("Diet Summary");
        ASSERT_TRUE(previewShown());
        c.change();
        EXPECT_TRUE(inputsShown());
        EXPECT_FALSE(quick().previewShown());
    }
    // Back on metric units, dry-matter basis, Level 2: the cows' first feed
    // at 12 kg of dry matter.
    window->MoveTo("Units");
    window->MoveTo("Basis");
    window->MoveTo("Solution Level");
    view("Diet Summary");
    ASSERT_TRUE(previewShown());
    const std::string shown = Dump(*output().shownDocument());
    EXPECT_NE(shown.find("\"12.000\""), std::string::npos) << shown.substr(0, 2000);
    EXPECT_NE(shown.find("Level Two Solution"), std::string::npos);
}

// A click on any node of the program tree takes the user from the preview
// first, as the screen losing the activation to the tree does: the screen,
// the tree and the status bar then name one group and tab, and no report of
// another group stays in front. Each case starts from the cows' Summary
// Report on screen.
TEST_F(QuickReportsTest, EveryTreeClickClosesThePreviewFirst)
{
    openRation();
    if (!sim.ShowTree)
        window->MoveTo("Tree");
    ProgramTree& tree = window->Tree();
    const struct {
        const char* what;
        TreeNode node;
        const char* group; // the group and tab shown afterwards
        int tab;
    } cases[] = {
        {"another group", {TreeNodeKind::Group, "Heifers", -1}, "Heifers", 3},
        {"the same group", {TreeNodeKind::Group, "Cows", -1}, "Cows", 3},
        {"another group's tab", {TreeNodeKind::GroupTab, "Heifers", 1}, "Heifers", 1},
        {"a tab of the group", {TreeNodeKind::GroupTab, "Cows", 0}, "Cows", 0},
        {"the tab under the preview", {TreeNodeKind::GroupTab, "Cows", 3}, "Cows", 3},
        {"the Groups node", {TreeNodeKind::Groups, {}, -1}, "Cows", 0},
        {"the root", {TreeNodeKind::Root, {}, -1}, "Cows", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->dispatcher().TreeNodeClicked({TreeNodeKind::GroupTab, "Cows", 3});
        view("Summary Report");
        ASSERT_TRUE(previewShown());
        QTreeWidgetItem* item = tree.find(c.node.kind, c.node.name, c.node.tab);
        ASSERT_NE(item, nullptr);
        for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
            up->setExpanded(true);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
        QTest::qWait(10);
        EXPECT_TRUE(inputsShown());
        EXPECT_FALSE(quick().previewShown());
        EXPECT_EQ(sim.CurrentGroupName, c.group);
        EXPECT_EQ(screen().groupSelector().currentText().toStdString(), c.group);
        EXPECT_EQ(tabs().currentIndex(), c.tab);
        EXPECT_TRUE(window->locationText().startsWith(QString::fromLatin1(c.group) + QStringLiteral(" - ")));
        if (c.node.kind != TreeNodeKind::Root) {
            ASSERT_NE(tree.currentItem(), nullptr);
            EXPECT_EQ(ProgramTree::NodeOf(tree.currentItem()).name, c.group);
            EXPECT_EQ(ProgramTree::NodeOf(tree.currentItem()).tab, c.tab);
        }
    }
}

// Print from the tab: the header dialog, the printer dialog, then the
// report; a cancelled printer dialog prints nothing and makes no report.
TEST_F(QuickReportsTest, PrintFromTheTab)
{
    openRation([this] { sim.ShowReportOptions = true; });
    choose("Diet Summary");
    printDialogs.answerPrint(false);
    ration().quickPrintButton().click();
    EXPECT_EQ(headerDialogs, 1);
    EXPECT_EQ(printDialogs.printAsked, 1);
    EXPECT_EQ(printDialogs.printsAccepted, 0);
    EXPECT_EQ(output().lastRendered(), nullptr);

    printDialogs.answerPrint(true);
    ration().quickPrintButton().click();
    EXPECT_EQ(headerDialogs, 2);
    EXPECT_EQ(printDialogs.printsAccepted, 1);
    EXPECT_GT(QFileInfo(printDialogs.lastOutput()).size(), 0);
    ASSERT_NE(output().lastRendered(), nullptr);
    EXPECT_NE(Dump(*output().lastRendered()).find("Diet Summary"), std::string::npos);
    EXPECT_TRUE(inputsShown());

    // Without the option no dialog comes first.
    sim.ShowReportOptions = false;
    printDialogs.answerPrint(true);
    ration().quickPrintButton().click();
    EXPECT_EQ(headerDialogs, 2);
    EXPECT_EQ(printDialogs.printsAccepted, 2);
}

// Page Setup on the tab chooses the orientation of the next report; the
// preview's Page Setup renders again and keeps the page shown.
TEST_F(QuickReportsTest, PageSetupKeepsThePageShown)
{
    openRation();
    printDialogs.answerPageSetup(true, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    ration().quickPageSetupButton().click();
    EXPECT_EQ(printDialogs.pageSetupAsked, 1);
    view("Diet Evaluation");
    ASSERT_TRUE(previewShown());
    EXPECT_EQ(firstOrientation(output().shownDocument()), Orientation::Landscape);
    output().returnButton()->click();

    view("Diet Evaluation");
    ASSERT_GE(output().shownDocument()->pages.size(), 3u);
    EXPECT_EQ(firstOrientation(output().shownDocument()), Orientation::Portrait);
    output().preview()->showPage(3);
    const LaidOutDocument* before = output().shownDocument();
    printDialogs.answerPageSetup(true);
    output().setupButton()->click();
    EXPECT_EQ(printDialogs.pageSetupAsked, 2);
    EXPECT_NE(output().shownDocument(), before); // rendered afresh
    EXPECT_EQ(output().preview()->currentPage(), 3);
    EXPECT_TRUE(previewShown());
}

// The export: the save dialog in the documents folder's data folder, ".rtf"
// added unless the name ends in it in any case, the replace question about
// the name written, and a folder that cannot be written.
TEST_F(QuickReportsTest, ExportNamesAndFailures)
{
    openRation();
    view("Maintenance Requirements");
    ASSERT_TRUE(previewShown());
    struct Case {
        QString typed;
        QString written;
    };
    for (const Case& c : {Case{"documents/cows", "documents/cows.rtf"}, Case{"documents/cows2.rtf", "documents/cows2.rtf"},
                          Case{"documents/dry.RTF", "documents/dry.RTF"}, Case{"documents/v1.Rtf", "documents/v1.Rtf"},
                          Case{"documents/ration.v1", "documents/ration.v1.rtf"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.asked.clear();
        dialogs.answerSave(path(c.typed));
        output().exportButton()->click();
        EXPECT_EQ(ReadFile(path(c.written)).rfind("{\\rtf", 0), 0u);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, "Report Saved in RTF Format");
        EXPECT_EQ(dialogs.messages()[0].title, "Report Saved");
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path(QStringLiteral("documents/dry.RTF.rtf")))));
    const FileRequest& request = dialogs.asked.front().file;
    EXPECT_EQ(request.initialFolder, sim.DocumentsFolder + "/PEXO/ZORV Files");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_FALSE(request.fileMustExist);

    // "cows" typed, cows.rtf exists: the question names cows.rtf; No, then
    // Cancel: the file stays as it was, nothing is said.
    const std::string target = path(QStringLiteral("documents/cows.rtf"));
    std::ofstream(target, std::ios::binary) << "the old report";
    dialogs.asked.clear();
    dialogs.answerSave(path(QStringLiteral("documents/cows")));
    dialogs.answerMessage(Answer::No);
    dialogs.answerSave(std::nullopt);
    output().exportButton()->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].text.find("cows.rtf"), std::string::npos);
    EXPECT_EQ(ReadFile(target), "the old report");

    // A folder that is a file: the failure is told, the program goes on.
    std::ofstream(path(QStringLiteral("documents/notafolder")), std::ios::binary) << "x";
    dialogs.asked.clear();
    dialogs.answerSave(path(QStringLiteral("documents/notafolder/cows.rtf")));
    output().exportButton()->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Error Saving Report to RTF File");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(errorShown.empty());
    EXPECT_TRUE(previewShown());
}

// A run that fails makes no report: the model's message, no preview, no
// print, no file; the screen as it was.
TEST_F(QuickReportsTest, AFailedModelRunMakesNoReport)
{
    openRation();
    view("Maintenance Requirements");
    output().returnButton()->click();
    const LaidOutDocument* before = output().lastRendered();
    group("Cows").CS9 = 0; // leaves the model's tables
    group("Cows").CS5 = 0;

    view("Summary Report");
    EXPECT_FALSE(errorShown.empty());
    EXPECT_TRUE(inputsShown());
    EXPECT_EQ(output().lastRendered(), before);

    errorShown.clear();
    printDialogs.answerPrint(true);
    ration().quickPrintButton().click();
    EXPECT_FALSE(errorShown.empty());
    EXPECT_EQ(printDialogs.printAsked, 1); // the printer dialog comes first
    EXPECT_FALSE(QFileInfo::exists(printDialogs.lastOutput()));
    EXPECT_EQ(output().lastRendered(), before);
}

} // namespace
} // namespace zorv::testing
