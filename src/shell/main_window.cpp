#include "shell/main_window.h"

#include "platform/grid/grid.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"
#include "shell/file_commands.h"
#include "shell/kept_work.h"
#include "shell/work_keeper.h"
#include "shell/parameters_screen.h"
#include "shell/pending_edits.h"
#include "shell/program_icons.h"
#include "shell/program_tree.h"
#include "shell/recent_files.h"
#include "shell/status_bar.h"
#include "shell/update_check.h"
#include "shell/work_area.h"

#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <utility>

namespace zorv {

MainWindow::MainWindow(ShellContext& context, const ScreenFactories& screens, QWidget* parent)
    : QMainWindow(parent), context_(context), factories_(screens)
{
    setObjectName(QStringLiteral("frmZORV"));
    setWindowTitle(QStringLiteral("Zorvan"));
    setWindowIcon(ProgramEmblem());

    ended_ = std::make_unique<EndedSessions>(context_.store, context_.sim);
    keeper_ = new WorkKeeper([this] { kept_->keep(KeptWork::Moment::AsItChanges); }, this);
    commands_ = std::make_unique<CommandScopes>(
        [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); });
    workArea_ = new WorkArea(this);
    setCentralWidget(workArea_);
    tree_ = new ProgramTree(
        context_.sim, [this] { return groupsTab(); }, workArea_);
    workArea_->setTree(tree_);
    tree_->setVisible(context_.sim.ShowTree);

    ScreenHost& host = *this;
    dispatcher_ = std::make_unique<Dispatcher>(context_, *this, host);
    createScreens();
    statusBar_ = new ProgramStatusBar(this);
    setStatusBar(statusBar_);
    createMenus();
    createToolbar();
    updates_ = new UpdateCheck(context_, *this, this);

    const ControlSite treeControls{this, *this, [this](const char* procedure, const std::function<void()>& body) {
                                       RunHandler(context_.errorTrap, "frmTree", procedure, body);
                                   }};
    ConnectSignal(treeControls, *tree_, &ProgramTree::nodeClicked, "Tree_NodeClick",
                  [this](const TreeNode& node) { dispatcher_->TreeNodeClicked(node); });

    kept_ = std::make_unique<KeptWork>(
        context_, *this, *files_, *ended_, *commands_, *keeper_,
        KeptWork::Typing{[this](Simulation& sim) { dispatcher_->WriteTypedWork(sim); },
                         [this](Simulation& sim) {
                             if (const auto* window = dynamic_cast<const PendingEdits*>(editInputs_.data()))
                                 window->writePendingEdits(sim);
                         },
                         [this] { return typingUnderway(); }});
    connect(this, &MainWindow::started, this, [this] { kept_->start(); });
    connect(this, &MainWindow::programEnding, this, [this] { kept_->stop(); });
}

// A control that loses the keyboard as a shown window goes may still run
// its handler, which reaches this window's parts: the window is hidden while
// they are all there.
MainWindow::~MainWindow()
{
    hide();
}

// The Parameters screen, where every start begins, is made with the window;
// every other screen when it is first needed (ScreenOf), so the start-up
// builds only what it shows.
void MainWindow::createScreens()
{
    parameters_ = new ParametersScreen(context_, *this, workArea_->screens());
    screens_[ScreenKind::Parameters] = parameters_;
    workArea_->screens()->addWidget(parameters_);
}

Screen& MainWindow::createScreen(ScreenKind kind)
{
    QStackedWidget* stack = workArea_->screens();
    Screen* screen = nullptr;
    switch (kind) {
    case ScreenKind::Parameters:
        screen = parameters_;
        break;
    case ScreenKind::Feeds:
        screen = factories_.feeds(context_, *this, stack);
        break;
    case ScreenKind::Groups:
        screen = factories_.groups(context_, *this, stack);
        break;
    case ScreenKind::Optimizer:
        screen = factories_.optimizer(context_, *this, stack);
        break;
    case ScreenKind::Reports:
        screen = factories_.reports(context_, *this, stack);
        break;
    case ScreenKind::Options:
        screen = factories_.options(context_, *this, stack);
        break;
    }
    stack->addWidget(screen);
    screens_[kind] = screen;
    return *screen;
}

// --- MainWindowServices ----------------------------------------------------

void MainWindow::SetStatusBar(const std::string& location, const std::string& status)
{
    // What is kept without the user's asking shows nowhere.
    if (kept_ != nullptr && kept_->keepingQuietly())
        return;
    const std::string shownLocation =
        location.empty() ? CurrentLocation(context_.sim, groupsTab())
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

// The tab the Groups screen shows; a screen not made yet would show its
// first.
int MainWindow::groupsTab() const
{
    const auto made = screens_.find(ScreenKind::Groups);
    return made != screens_.end() ? made->second->currentTab() : 0;
}

Screen& MainWindow::ScreenOf(ScreenKind kind)
{
    const auto made = screens_.find(kind);
    return made != screens_.end() ? *made->second : createScreen(kind);
}

bool MainWindow::ConfirmTypedWork(CommandKind command)
{
    if (takeTypedWork(StoresTheSimulation(command), RefusedEdit::Stays)) {
        // What stopped an earlier command is put right.
        if (!stoppedText_.isEmpty() && statusBar_->status() == stoppedText_)
            SetStatusBar("", "");
        stoppedText_.clear();
        return true;
    }
    stoppedText_ = QString::fromStdString(StoppedText(command));
    statusBar_->setStatus(stoppedText_);
    // A grid of this window holds the entry while the command came from the
    // Edit Inputs window beside it: this window comes to the front with it.
    const auto editingHere = [this](const Grid* grid) { return grid->window() == this && grid->isEditing(); };
    if (!isActiveWindow() && std::ranges::any_of(findChildren<Grid*>(), editingHere)) {
        raise();
        activateWindow();
    }
    return false;
}

// The screen's open cell first: the Edit Inputs window's write-back shows
// the stored data on the screen again, which would drop it.
bool MainWindow::takeTypedWork(bool editInputsToo, RefusedEdit refused)
{
    if (!dispatcher_->EndOpenCells(refused))
        return false;
    auto* window = dynamic_cast<PendingEdits*>(editInputs_.data());
    return !editInputsToo || window == nullptr || window->storePendingEdits(refused);
}

CommandScopes& MainWindow::Commands()
{
    return *commands_;
}

void MainWindow::StoredInsideCommand(const std::function<void(Simulation&)>& store)
{
    kept_->storedInsideCommand(store);
}

void MainWindow::ShowReplacedData()
{
    if (auto* window = dynamic_cast<PendingEdits*>(editInputs_.data()))
        window->showReplacedData();
}

void MainWindow::RationReplaced(const std::string& groupName)
{
    if (auto* window = dynamic_cast<PendingEdits*>(editInputs_.data()))
        window->rationReplaced(groupName);
}

void MainWindow::ShowMixFeedsScreen(bool shown)
{
    context_.sim.OnMixFeedsScreen = shown;
    applyCommandState();
    if (shown) {
        workArea_->screens()->setCurrentWidget(&MixFeedsScreen());
    } else {
        workArea_->screens()->setCurrentWidget(&ScreenOf(ScreenKind::Feeds));
        ScreenOf(ScreenKind::Feeds).refresh();
    }
}

QWidget& MainWindow::MixFeedsScreen()
{
    if (mixFeeds_ == nullptr) {
        mixFeeds_ = factories_.mixFeeds(context_, *this, workArea_->screens());
        workArea_->screens()->addWidget(mixFeeds_);
    }
    return *mixFeeds_;
}

void MainWindow::ShowFeedLibraryBrowser(const FeedImportTarget& target)
{
    factories_.feedLibraryBrowser(context_, *this, target, this);
}

void MainWindow::AskReportHeadersAndFooters()
{
    if (context_.sim.ShowReportOptions)
        factories_.reportHeadersAndFooters(context_, *this, this);
}

void MainWindow::applyCommandState()
{
    const bool working = workDepth_ > 0;
    const bool mixing = context_.sim.OnMixFeedsScreen;
    for (QMenu* menu : {fileMenu_, viewMenu_, optionsMenu_})
        menu->setEnabled(!working && !mixing);
    helpMenu_->setEnabled(!working);
    toolbar_->setEnabled(!working && !mixing);
    tree_->setEnabled(!working && !mixing);
}

// Disables root, or, when it holds a control to keep (the work's Cancel and
// progress bar), every child that does not lead to one; each control
// disabled here is remembered to be given back.
void MainWindow::disableAllBut(QWidget* root, std::span<QWidget* const> kept)
{
    if (root->testAttribute(Qt::WA_Disabled) || std::ranges::find(kept, root) != kept.end())
        return;
    const auto leadsTo = [root](const QWidget* widget) {
        return widget != nullptr && root->isAncestorOf(widget);
    };
    if (std::ranges::none_of(kept, leadsTo)) {
        root->setEnabled(false);
        lockedWidgets_.emplace_back(root);
        return;
    }
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow())
            disableAllBut(widget, kept);
    }
}

void MainWindow::BeginWork(QWidget* liveControl, QWidget* progress, std::function<void()> cancel)
{
    if (workDepth_++ > 0)
        return;
    work_.emplace(*this);
    workCancel_ = std::move(cancel);
    applyCommandState();
    const std::array<QWidget*, 2> kept = {liveControl, progress};
    disableAllBut(workArea_->screens(), kept);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            disableAllBut(window, kept);
    }
}

void MainWindow::EndWork()
{
    if (workDepth_ == 0 || --workDepth_ > 0)
        return;
    workCancel_ = nullptr;
    for (const QPointer<QWidget>& widget : lockedWidgets_) {
        if (widget != nullptr)
            widget->setEnabled(true);
    }
    lockedWidgets_.clear();
    applyCommandState();
    work_.reset();
}

void MainWindow::AfterWork(std::function<void()> step)
{
    commands_->afterCommands(std::move(step));
}

bool MainWindow::IsWorking() const
{
    return workDepth_ > 0;
}

namespace {

// The text box of the control with the keyboard: the control itself, or
// the text box it hands its keys on to (an editable list's, a number spin
// box's), which gives the control as the one that takes the keyboard.
const QLineEdit* TextBoxOf(const QWidget* focus)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(focus))
        return box;
    if (focus == nullptr)
        return nullptr;
    const QList<QLineEdit*> boxes = focus->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    const auto own =
        std::ranges::find_if(boxes, [focus](const QLineEdit* box) { return box->focusProxy() == focus; });
    return own != boxes.end() ? *own : nullptr;
}

// The keys typed and, after them, selected, the rest of an entry the box's
// completion offers (an editable list's): Qt writes the offer as a program
// writes a text, so the box does not count as changed by the user.
bool CompletionOffered(const QLineEdit& box)
{
    const QCompleter* completion = box.completer();
    if (completion == nullptr || !box.hasSelectedText())
        return false;
    const QString typed = completion->completionPrefix();
    return !typed.isEmpty() && box.selectionStart() == typed.size() &&
           box.selectionEnd() == box.text().size() && box.text().startsWith(typed, Qt::CaseInsensitive);
}

} // namespace

// A cell of a grid of any window being edited, the keyboard in a control
// whose text the user is typing (changed, or completed with an entry not
// yet taken), or in a box of lines (the comments): the user may type on at
// any moment.
bool MainWindow::typingUnderway() const
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QList<Grid*> grids = window->findChildren<Grid*>();
        if (std::ranges::any_of(grids, [](const Grid* grid) { return grid->isEditing(); }))
            return true;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (const QLineEdit* box = TextBoxOf(focus))
        return box->isModified() || CompletionOffered(*box);
    return qobject_cast<const QPlainTextEdit*>(focus) != nullptr ||
           qobject_cast<const QTextEdit*>(focus) != nullptr;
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
    if (editInputs_ != nullptr) {
        // One window: the one already open comes to the front.
        editInputs_->show();
        editInputs_->raise();
        editInputs_->activateWindow();
        return;
    }
    QDialog* window = factories_.editInputs(context_, *this, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    editInputs_ = window;
    if (modal)
        window->exec();
    else
        window->show();
}

std::string CannotOpenText(const QUrl& url)
{
    if (url.isLocalFile())
        return "ZORV could not open the document\r\r" +
               QDir::toNativeSeparators(url.toLocalFile()).toStdString() +
               "\r\rNo program to show it was found, or the file is missing.  You can open it by hand.";
    return "ZORV could not open the web page\r\r" + url.toString().toStdString() +
           "\r\rNo web browser was found.  You can type the address into a browser by hand.";
}

// Opens a document or web page with the system's program; when that fails the
// user is told what and where it is.
void MainWindow::openDocument(const QUrl& url, const char* title)
{
    if (!context_.openUrl(url))
        context_.dialogs.inform(CannotOpenText(url), title, MessageIcon::Information);
}

void MainWindow::OpenProgramDocument(const QString& fileName)
{
    openDocument(QUrl::fromLocalFile(QDir(context_.programFolder).filePath(fileName)),
                 kCannotOpenDocumentTitle);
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
