// The menus and the toolbar of the main window, and their handlers.
#include "shell/about_box.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/program_icons.h"
#include "shell/recent_files.h"
#include "shell/update_check.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QToolBar>

namespace zorv {
namespace {

// Module name that controls() hands to RunHandler together with each handler's procedure name, so
// an error in any menu or toolbar handler is reported against this window.
constexpr const char* kModule = "frmZORV";

// One toolbar entry: key serves as the icon name, the object name suffix after "tbr", the buttons_
// key and the text given to ToolbarButtonClick; caption is both the label and the tooltip.
struct ToolbarButton {
    const char* key;
    const char* caption;
    bool screen; // shows pressed while its screen is current
};

// Null keys stand for a pair of separators.
const ToolbarButton kToolbarButtons[] = {
    {"New", "New", false},        {"Open", "Open", false},      {"Save", "Save", false},
    {"SaveAs", "Save as", false}, {nullptr, nullptr, false},    {"Parameters", "Parameters", true},
    {"Feeds", "Feeds", true},     {"Groups", "Groups", true},   {nullptr, nullptr, false},
    {"Inputs", "Inputs", false},  {"Reports", "Reports", true}, {"Optimizer", "Optimizer", true},
    {"Options", "Options", true}, {nullptr, nullptr, false},    {"Help", "Help", false},
};

} // namespace

// Builds the action, names it, adds the shortcut only when one is given, and routes triggered
// through ConnectSignal under the procedure name; the action is returned so callers can keep
// checkable items such as autoSave_ and treeItem_.
QAction* MainWindow::addMenuItem(QMenu* menu, const char* objectName, const QString& caption,
                                 const char* procedure, std::function<void()> handler,
                                 const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(objectName));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    // The enabled state is read when the action fires, not when it is connected, so switching the
    // menu off later still blocks the handler.
    ConnectSignal(controls(), *item, &QAction::triggered, procedure, [menu, handler = std::move(handler)] {
        // A menu switched off (the Mix Feeds screen, the work lock) takes no
        // command, from its shortcut keys either.
        if (menu->isEnabled())
            handler();
    });
    return item;
}

// A fresh site on each call: this window plus a runner that wraps every handler body in RunHandler
// with kModule, so each connected handler gets the same error trapping.
ControlSite MainWindow::controls()
{
    return {this, *this, [this](const char* procedure, const std::function<void()>& body) {
                RunHandler(context_.errorTrap, kModule, procedure, body);
            }};
}

// The tab is chosen on the screen shown only: MoveTo answers the screen the
// user stays on when a value being typed there is refused, and nothing when
// the move was refused otherwise or the screen was shown already.
void MainWindow::selectTabAfterMove(const char* destination, ScreenKind kind, int tab, bool passEvents)
{
    // Traced: "OK" selects the tab; an empty answer while kind is already current selects it too;
    // an empty answer on another screen, or any screen name the user stays on, returns without
    // touching the tab.
    const std::string answer = MoveTo(destination);
    if (answer != "OK" && !(answer.empty() && CurrentScreen(context_.sim) == kind))
        return;
    // Only the Reports, Feed Libraries and Miscellaneous options pass true, so pending events are
    // processed after the move and before their tab is chosen.
    if (passEvents)
        ProcessPendingEvents();
    ScreenOf(kind).selectTab(tab);
}

void MainWindow::createMenus()
{
    QMenu* file = fileMenu_ = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addMenuItem(
        file, "mnuNewSimulation", tr("&New Simulation"), "mnuNewSimulation_Click",
        [this] { files_->NewSimulation(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    addMenuItem(
        file, "mnuLoadSimulation", tr("&Load Simulation..."), "mnuLoadSimulation_Click",
        [this] { files_->LoadSimulation(); }, QKeySequence(Qt::CTRL | Qt::Key_L));
    file->addSeparator();
    addMenuItem(
        file, "mnuSave", tr("&Save Simulation"), "mnuSave_Click", [this] { files_->Save(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    addMenuItem(
        file, "mnuSaveAs", tr("Save Simulation &As..."), "mnuSaveAs_Click", [this] { files_->SaveAs(); },
        QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    // Qt toggles a checkable action before emitting triggered, so isChecked here already gives the
    // state the user just chose.
    autoSave_ = addMenuItem(file, "mnuAutoSave", tr("Auto-Save Simulation on Exit"), "mnuAutoSave_Click",
                            [this] { files_->SetAutoSave(autoSave_->isChecked()); });
    autoSave_->setCheckable(true);
    // Auto-save starts checked until SetAutoSave or the loaded settings say otherwise.
    autoSave_->setChecked(true);
    file->addSeparator();
    addMenuItem(file, "mnuReport", tr("&Reports"), "mnuReport_Click", [this] { MoveTo("Reports"); });
    file->addSeparator();
    addMenuItem(file, "mnuClearRecent", tr("Clear recent"), "mnuClearRecent_Click",
                [this] { IgnoringErrors([&] { files_->ClearRecent(); }); });
    QMenu* recentMenu = file->addMenu(tr("Recent files"));
    recentMenu->setObjectName(QStringLiteral("mnuRecentFiles"));
    // recent_ must exist before files_ is made below, since FileCommands takes it by reference.
    recent_ = new RecentFilesMenu(context_.store, recentMenu);
    // Each recent-file action passes its position, 0 up to kRecentFileCount - 1, to
    // RecentFileChosen.
    for (int index = 0; index < kRecentFileCount; ++index) {
        ConnectSignal(controls(), *recent_->item(index), &QAction::triggered, "mnuRecentFileName_Click",
                      [this, index] { files_->RecentFileChosen(index); });
    }
    file->addSeparator();
    // Exit goes through close(), so closeEvent and the exit questions decide whether the program
    // really ends.
    addMenuItem(file, "mnuExit", tr("E&xit"), "mnuExit_Click", [this] { close(); });

    // Built after the handlers above are connected; they only reach files_ when triggered. The
    // callback lets file commands send a toolbar key back through ToolbarButtonClick, with its Mix
    // Feeds lock.
    files_ = std::make_unique<FileCommands>(context_, *this, *recent_, *ended_,
                                            [this](const std::string& key) { ToolbarButtonClick(key); });

    QMenu* view = viewMenu_ = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // Presses the destination's button when the move succeeds; otherwise MoveTo's answer, the
    // screen the user stays on, is pressed instead, so the toolbar keeps matching the screen
    // shown.
    auto moveAndPress = [this](const char* destination) {
        const std::string result = MoveTo(destination);
        SetUpButtons(result == "OK" ? std::string(destination) : result);
    };
    // The Tree item is checkable and starts checked.
    treeItem_ =
        addMenuItem(view, "mnuTree", tr("&Tree"), "mnuTree_Click", [moveAndPress] { moveAndPress("Tree"); });
    treeItem_->setCheckable(true);
    treeItem_->setChecked(true);
    addMenuItem(view, "mnuParameters", tr("&Parameters"), "mnuParameters_Click",
                [moveAndPress] { moveAndPress("Parameters"); });
    addMenuItem(view, "mnuFeeds", tr("&Feeds"), "mnuFeeds_Click", [moveAndPress] { moveAndPress("Feeds"); });
    addMenuItem(view, "mnuGroups", tr("&Groups"), "mnuGroups_Click",
                [moveAndPress] { moveAndPress("Groups"); });
    addMenuItem(view, "mnuLP", tr("&Optimizer"), "mnuLP_Click",
                [this] { selectTabAfterMove("Optimizer", ScreenKind::Optimizer, 0, false); });
    view->addSeparator();
    addMenuItem(view, "mnuEditSimulation", tr("&All Inputs"), "mnuEditSimulation_Click",
                [this] { dispatcher_->OpenEditInputs(false); });
    view->addSeparator();
    // The four items name the state in force; the handlers name it again
    // after the dispatcher, so a refused switch keeps its caption.
    unitsItem_ = addMenuItem(view, "mnuUnits", QString(), "mnuUnits_Click", [this] {
        MoveTo("Units");
        SetViewMenuCaptions();
    });
    basisItem_ = addMenuItem(view, "mnuBasis", QString(), "mnuBasis_Click", [this] {
        MoveTo("Basis");
        SetViewMenuCaptions();
    });
    // Only the level item starts with a caption; the other three show nothing until
    // SetViewMenuCaptions names them.
    levelItem_ = addMenuItem(view, "mnuLevel", tr("Level 2 Solution"), "mnuLevel_Click", [this] {
        MoveTo("Solution Level");
        SetViewMenuCaptions();
    });
    energyItem_ = addMenuItem(view, "mnuEnergyUnits", QString(), "mnuEnergyUnits_Click", [this] {
        MoveTo("EnergyUnits");
        SetViewMenuCaptions();
    });

    QMenu* options = optionsMenu_ = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    // The four Options items open the same screen on tabs 0 to 3 in menu order.
    addMenuItem(options, "mnuSummaryResultOptions", tr("Summary Results"), "mnuSummaryResultOptions_Click",
                [this] { selectTabAfterMove("Options", ScreenKind::Options, 0, false); });
    addMenuItem(options, "mnuReportOptions", tr("Reports"), "mnuReportOptions_Click",
                [this] { selectTabAfterMove("Options", ScreenKind::Options, 1, true); });
    addMenuItem(options, "mnuFeedLibraries", tr("Feed Libraries"), "mnuFeedLibraries_Click",
                [this] { selectTabAfterMove("Options", ScreenKind::Options, 2, true); });
    addMenuItem(options, "mnuMiscellaneousOptions", tr("Miscellaneous"), "mnuMiscellaneousOptions_Click",
                [this] { selectTabAfterMove("Options", ScreenKind::Options, 3, true); });

    QMenu* help = helpMenu_ = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addMenuItem(help, "mnuOpenHelp", tr("&ZORV quick guide"), "mnuOpenHelp_Click",
                [this] { IgnoringErrors([&] { OpenProgramDocument(QString::fromLatin1(kHelpDocument)); }); });
    addMenuItem(help, "mnuGoToWebPage", tr("&ZORV website"), "mnuGoToWebPage_Click", [this] {
        IgnoringErrors([&] { openDocument(ProgramWebPage(context_.store), kCannotOpenWebPageTitle); });
    });
    help->addSeparator();
    addMenuItem(help, "mnuVARNO", tr("&VARNO 5.0 manual"), "mnuVARNO_Click",
                [this] { IgnoringErrors([&] { OpenProgramDocument(QString::fromLatin1(kModelManual)); }); });
    help->addSeparator();
    addMenuItem(help, "mnuCheckUpdate", tr("Check for update"), "mnuCheckUpdate_Click",
                [this] { updates_->CheckForUpdate(); });
    addMenuItem(help, "mnuAbout", tr("&About ZORV"), "mnuAbout_Click", [this] { showAbout(); });
}

void MainWindow::showAbout()
{
    // The box gets a callback so an update check started from it runs with the box passed as the
    // parent; exec keeps it modal.
    AboutBox about(
        context_, *this, [this](QWidget* box) { updates_->CheckFromAboutBox(box); }, this);
    about.exec();
}

void MainWindow::createToolbar()
{
    // The toolbar stays fixed in place: it cannot be moved or floated, and shows 32-pixel icons
    // with their text underneath.
    toolbar_ = addToolBar(tr("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarButton& button : kToolbarButtons) {
        // A null key yields two separators in a row and no button.
        if (!button.key) {
            toolbar_->addSeparator();
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        QAction* item = toolbar_->addAction(ProgramIcon(key), QString::fromLatin1(button.caption));
        item->setObjectName(QStringLiteral("tbr") + key);
        item->setToolTip(QString::fromLatin1(button.caption));
        // Only screen buttons can be checked, so only they can show pressed.
        item->setCheckable(button.screen);
        // buttons_ keeps each action under its key for later lookup by key.
        buttons_[button.key] = item;
        // The key is copied into a std::string that the lambda owns.
        const std::string keyText = button.key;
        ConnectSignal(controls(), *item, &QAction::triggered, "Toolbar_ButtonClick",
                      [this, keyText] { ToolbarButtonClick(keyText); });
    }
}

void MainWindow::ToolbarButtonClick(const std::string& key)
{
    // While the Mix Feeds screen is open every toolbar click only shows this message, and no move
    // is attempted.
    if (context_.sim.OnMixFeedsScreen) {
        context_.dialogs.inform(kToolbarLockedText, kCannotAccessToolbarTitle, MessageIcon::Information);
        return;
    }
    // "OK" presses the clicked button; "OPEN", "SAVE", "SAVEAS" and "NEW" run the matching file
    // command instead of pressing anything; any other answer names the screen to press, as in
    // moveAndPress.
    const std::string result = MoveTo(key);
    if (result == "OK")
        SetUpButtons(key);
    else if (result == "OPEN")
        files_->LoadSimulation();
    else if (result == "SAVE")
        files_->Save();
    else if (result == "SAVEAS")
        files_->SaveAs();
    else if (result == "NEW")
        files_->NewSimulation();
    else
        SetUpButtons(result);
}

} // namespace zorv
