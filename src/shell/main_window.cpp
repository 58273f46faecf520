#include "shell/main_window.h"

#include "shell/event_handler.h"
#include "shell/file_commands.h"
#include "shell/parameters_screen.h"
#include "shell/program_icons.h"
#include "shell/program_tree.h"
#include "shell/recent_files.h"
#include "shell/status_bar.h"
#include "shell/update_check.h"
#include "shell/work_area.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QToolBar>

namespace zorv {

MainWindow::MainWindow(ShellContext& context, const ScreenFactories& screens, QWidget* parent)
    : QMainWindow(parent), context_(context), factories_(screens)
{
    setObjectName(QStringLiteral("frmZORV"));
    setWindowTitle(QStringLiteral("Zorvan"));
    setWindowIcon(ProgramEmblem());

    workArea_ = new WorkArea(this);
    setCentralWidget(workArea_);
    tree_ = new ProgramTree(
        context_.sim, [this] { return ScreenOf(ScreenKind::Groups).currentTab(); }, workArea_);
    workArea_->setTree(tree_);
    tree_->setVisible(context_.sim.ShowTree);

    ScreenHost& host = *this;
    dispatcher_ = std::make_unique<Dispatcher>(context_, *this, host);
    createScreens(factories_);
    statusBar_ = new ProgramStatusBar(this);
    setStatusBar(statusBar_);
    createMenus();
    createToolbar();
    updates_ = new UpdateCheck(context_, this);

    connect(tree_, &ProgramTree::nodeClicked, this, [this](const TreeNode& node) {
        RunHandler(context_.errorTrap, "frmTree", "Tree_NodeClick",
                   [&] { dispatcher_->TreeNodeClicked(node); });
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::createScreens(const ScreenFactories& factories)
{
    QStackedWidget* stack = workArea_->screens();
    parameters_ = new ParametersScreen(context_, *this, stack);
    screens_[ScreenKind::Parameters] = parameters_;
    screens_[ScreenKind::Feeds] = factories.feeds(context_, *this, stack);
    mixFeeds_ = factories.mixFeeds(context_, *this, stack);
    screens_[ScreenKind::Groups] = factories.groups(context_, *this, stack);
    screens_[ScreenKind::Optimizer] = factories.optimizer(context_, *this, stack);
    screens_[ScreenKind::Reports] = factories.reports(context_, *this, stack);
    screens_[ScreenKind::Options] = factories.options(context_, *this, stack);
    for (ScreenKind kind : {ScreenKind::Parameters, ScreenKind::Feeds}) // the stacking order of the windows
        stack->addWidget(screens_[kind]);
    stack->addWidget(mixFeeds_);
    for (ScreenKind kind :
         {ScreenKind::Groups, ScreenKind::Optimizer, ScreenKind::Reports, ScreenKind::Options})
        stack->addWidget(screens_[kind]);
}

// --- MainWindowServices ----------------------------------------------------

void MainWindow::SetStatusBar(const std::string& location, const std::string& status)
{
    const std::string shownLocation =
        location.empty() ? CurrentLocation(context_.sim, ScreenOf(ScreenKind::Groups).currentTab())
                         : location;
    statusBar_->setLocation(QString::fromStdString(shownLocation));
    statusBar_->setStatus(status.empty() ? QStringLiteral("Ready") : QString::fromStdString(status));
}

void MainWindow::RetrieveCurrentInputs()
{
    dispatcher_->RetrieveCurrentInputs();
}

std::string MainWindow::MoveTo(const std::string& destination)
{
    return dispatcher_->MoveTo(destination);
}

void MainWindow::SetUpParameters()
{
    parameters_->SetUp();
}

void MainWindow::RemoveGroupNode(const std::string& groupName)
{
    tree_->RemoveGroupNode(groupName);
}

void MainWindow::SetUpTree()
{
    tree_->SetUpTree();
    workArea_->PositionTree();
}

void MainWindow::StartUp()
{
    Trapped("frmZORV", "StartUp", [&] {
        Simulation& sim = context_.sim;
        SetStatusBar("Program Start-Up", kWorkingStatus);
        treeItem_->setChecked(sim.ShowTree);
        tree_->setVisible(sim.ShowTree);
        if (const auto current = CurrentScreen(sim)) {
            SetUpButtons(ScreenName(*current));
            ShowScreen(*current);
            if (!isVisible()) {
                restorePlacement();
                show();
            }
            ScreenOf(*current).activate();
        }
        SetToolbarText(sim.ShowToolbarText);
        SetStatusBar("", "");
    });
}

bool MainWindow::IsVisible() const
{
    return isVisible();
}

void MainWindow::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::SetAutoSaveChecked(bool checked)
{
    autoSave_->setChecked(checked);
}

void MainWindow::SetViewMenuCaptions()
{
    const Simulation& sim = context_.sim;
    unitsItem_->setText(QString::fromStdString(SwitchNodeText(sim, TreeNodeKind::UnitsSwitch)));
    basisItem_->setText(QString::fromStdString(SwitchNodeText(sim, TreeNodeKind::BasisSwitch)));
    levelItem_->setText(QString::fromStdString(SwitchNodeText(sim, TreeNodeKind::LevelSwitch)));
    energyItem_->setText(QString::fromStdString(SwitchNodeText(sim, TreeNodeKind::EnergySwitch)));
}

void MainWindow::ProcessPendingEvents()
{
    // Waiting windows repaint and timers run; no command of the user's
    // starts in the middle of another.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::LoadScreens()
{
    workArea_->PositionTree();
}

void MainWindow::PositionTree()
{
    Trapped("General", "PositionTree", [&] {
        workArea_->PositionTree();
        // The tree's first placement builds it.
        if (context_.sim.ShowTree && !context_.sim.StartingUp && tree_->topLevelItemCount() == 0)
            tree_->SetUpTree();
    });
}

// --- ShellServices ---------------------------------------------------------

void MainWindow::SetUpButtons(const std::string& name)
{
    Trapped("frmZORV", "SetUpButtons", [&] {
        if (name == "Tree")
            return;
        for (const auto& [key, button] : buttons_) {
            if (button->isCheckable())
                button->setChecked(key == name);
        }
    });
}

void MainWindow::SetToolbarText(bool show)
{
    Trapped("frmZORV", "SetToolbarText", [&] {
        toolbar_->setToolButtonStyle(show ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        PositionTree();
    });
}

void MainWindow::SetUpCurrentScreen()
{
    dispatcher_->SetUpCurrentScreen();
}

ProgramTree& MainWindow::Tree()
{
    return *tree_;
}

void MainWindow::SelectCurrentTreeNode()
{
    tree_->SelectCurrentTreeNode();
}

Screen& MainWindow::ScreenOf(ScreenKind kind)
{
    return *screens_.at(kind);
}

void MainWindow::ShowMixFeedsScreen(bool shown)
{
    context_.sim.OnMixFeedsScreen = shown;
    tree_->setEnabled(!shown);
    toolbar_->setEnabled(!shown);
    if (shown) {
        workArea_->screens()->setCurrentWidget(mixFeeds_);
    } else {
        workArea_->screens()->setCurrentWidget(screens_[ScreenKind::Feeds]);
        ScreenOf(ScreenKind::Feeds).refresh();
    }
}

// --- ScreenHost ------------------------------------------------------------

void MainWindow::ShowScreen(ScreenKind kind)
{
    Screen& screen = ScreenOf(kind);
    workArea_->screens()->setCurrentWidget(&screen);
    screen.raise();
}

void MainWindow::ShowTreeWindow(bool shown)
{
    treeItem_->setChecked(shown);
    tree_->setVisible(shown);
    workArea_->PositionTree();
    if (shown)
        SetUpTree();
}

void MainWindow::ShowEditInputs(bool modal)
{
    QDialog* window = factories_.editInputs(context_, *this, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        window->exec();
    else
        window->show();
}

void MainWindow::OpenProgramDocument(const QString& fileName)
{
    context_.openUrl(QUrl::fromLocalFile(QDir(context_.programFolder).filePath(fileName)));
}

// --- Queries ---------------------------------------------------------------

QAction* MainWindow::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

QString MainWindow::locationText() const
{
    return statusBar_->location();
}

QString MainWindow::statusText() const
{
    return statusBar_->status();
}

bool MainWindow::isButtonPressed(const std::string& key) const
{
    const auto it = buttons_.find(key);
    return it != buttons_.end() && it->second->isChecked();
}

QWidget* MainWindow::shownScreen() const
{
    return workArea_->screens()->currentWidget();
}

} // namespace zorv
