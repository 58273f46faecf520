// Every control of the program's windows that starts a command starts it
// through the command binder, which opens the command's scope and marks the
// control (IsBound): the main window's menus, toolbar, tree and screens
// (the Mix Feeds screen and the report output among them), the Edit Inputs
// window and the program's own dialogs. A control starts a command when
// the user's use of it reaches a handler of the program: a menu item or
// toolbar button shown, a grid (its drop-down lists, the labels dropped on
// it), a drop target, and a button, list or combo with a handler connected
// to any of its signals. A control that does only what it shows (an option
// read later, a list the screen reads when it stores) starts nothing.
//
// The walk goes over every such control, shown or not, and names each one
// the binder did not bind, except the few named below with why. The parts
// of Qt's own controls (a combo's list, a tab bar's arrows, a scroll bar)
// are the controls they belong to.
#include "app/command_control_walk.h"
#include "app/dairy_herd_fixture.h"
#include "platform/grid/grid.h"
#include "screens/feeds/create_feed_dialog.h"
#include "screens/feeds/feed_library_browser.h"
#include "shell/about_box.h"
#include "shell/command_binder.h"
#include "shell/create_group_dialog.h"
#include "shell/main_window.h"
#include "shell/report_text_dialog.h"
#include "shell/splash_screen.h"
#include "shell/web_update_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zorv::testing::command_controls {
namespace {

using namespace command_walk;

// The controls that start no command of their own, by their window and name.
struct Exemption {
    const char* window;
    const char* control;
    const char* why;
};

const Exemption kExemptions[] = {
    // A dialog's own Cancel, inside the command that opened the dialog.
    {"frmCreateGroup", "cmdCancel", "closes the dialog inside the Create command"},
    {"frmCreateFeed", "cmdCancel", "closes the dialog inside the Create Feed command"},
    {"frmAddFeed", "cmdCancel", "closes the browser inside the Add Feed(s) command"},
    {"frmReportText", "cmdContinue", "closes the dialog inside the report's command"},
    {"frmAbout", "cmdOK", "closes the box inside the About command"},
    // The Options screen and its summary results' bare page take a drag of
    // the page's own list back without a drop, so that a drag let go beside
    // the targets does nothing.
    {"frmZORV", "tabSummaryResults", "nothing is dropped on the bare page"},
    {"frmZORV", "frmOptions", "nothing is dropped on the bare screen"},
    // The report preview's page and zoom controls move and scale the pages
    // shown.
    {"frmZORV", "cmdFirstPage", "shows the preview's first page"},
    {"frmZORV", "cmdPreviousPage", "shows the preview's page before"},
    {"frmZORV", "cmdNextPage", "shows the preview's next page"},
    {"frmZORV", "cmdLastPage", "shows the preview's last page"},
    {"frmZORV", "cboPreviewZoom", "scales the preview's pages"},
};

bool Exempt(const QWidget& window, const QObject& control)
{
    for (const Exemption& e : kExemptions) {
        if (window.objectName() == QLatin1String(e.window) && control.objectName() == QLatin1String(e.control))
            return true;
    }
    return false;
}

// The controls of a window that start a command without the binder;
// walked counts those that start one.
std::vector<std::string> Unbound(QWidget& window, int& walked)
{
    std::vector<std::string> unbound;
    const std::string where = window.objectName().toStdString() + ": ";
    for (QAction* action : window.findChildren<QAction*>()) {
        // A menu's title and a separator start nothing; an action no menu
        // or toolbar shows cannot be chosen.
        if (WindowOf(action) != &window || action->isSeparator() || action->menu() != nullptr ||
            action->associatedObjects().isEmpty())
            continue;
        ++walked;
        if (!IsBound(*action) && !Exempt(window, *action))
            unbound.push_back(where + NameOf(*action));
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (WindowOf(widget) != &window || PartOfAControl(*widget, window) || !StartsACommand(*widget))
            continue;
        ++walked;
        if (!IsBound(*widget) && !Exempt(window, *widget))
            unbound.push_back(where + NameOf(*widget));
    }
    return unbound;
}

class CommandControls : public DairyHerdTest {
  protected:
    void SetUp() override { startOnDairyHerd(); }
};

TEST_F(CommandControls, EveryControlThatStartsACommandGoesThroughTheBinder)
{
    // Every screen made, the Mix Feeds screen and both report outputs
    // among them, and the Edit Inputs window open.
    for (const ScreenKind kind : {ScreenKind::Parameters, ScreenKind::Feeds, ScreenKind::Groups,
                                  ScreenKind::Optimizer, ScreenKind::Reports, ScreenKind::Options})
        window->ScreenOf(kind);
    window->MixFeedsScreen();
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    ASSERT_NE(window->editInputsWindow(), nullptr);

    // The program's own dialogs, as their commands make them.
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<CreateGroupDialog>(context, *window, window->parameters(), window.get()));
    dialogs.push_back(std::make_unique<CreateFeedDialog>(context, *window, window.get()));
    dialogs.push_back(
        std::make_unique<FeedLibraryBrowser>(context, *window, FeedImportTarget::FeedsCollection(), window.get()));
    dialogs.push_back(std::make_unique<ReportTextDialog>(context, *window, window.get()));
    dialogs.push_back(std::make_unique<AboutBox>(context, *window, [](QWidget*) {}, window.get()));
    dialogs.push_back(std::make_unique<WebUpdateWindow>(
        context, *window,
        WebUpdateParameters{QUrl(QStringLiteral("https://localhost:9")), QStringLiteral("/download/zorv_setup.zip"),
                            folder.path(), QStringLiteral("9.9.9"), QStringLiteral("1.0.0"), {}},
        false, window.get()));
    SplashScreen splash(QStringLiteral("About"));

    int walked = 0;
    std::vector<std::string> unbound = Unbound(*window, walked);
    std::vector<QWidget*> others{window->editInputsWindow(), &splash};
    for (const auto& dialog : dialogs)
        others.push_back(dialog.get());
    for (QWidget* other : others) {
        for (std::string& name : Unbound(*other, walked))
            unbound.push_back(std::move(name));
    }
    // Every menu item and toolbar button, every screen's and window's
    // controls (245): the 191 this walk first found unbound among them.
    EXPECT_GT(walked, 200);
    std::string list;
    for (const std::string& name : unbound)
        list += "\n  " + name;
    EXPECT_TRUE(unbound.empty()) << unbound.size() << " controls start a command without the binder:" << list;
}

} // namespace
} // namespace zorv::testing::command_controls
