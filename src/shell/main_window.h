// The main window: menus, toolbar and status bar around the program tree and
// the screens. It starts the program (the data folders, the simulation
// core's start-up, its placement, the recent files, a file named on the
// command line, the quiet version check) and ends it (the current screen's
// edits, the settings and default simulation files, the exit questions,
// saving the user's simulation). The simulation core and the screens reach
// it through ShellServices.
#pragma once

#include "shell/dispatcher.h"
#include "shell/ended_sessions.h"
#include "shell/screen_factories.h"
#include "shell/shell_context.h"
#include "shell/shell_services.h"
#include "shell/users_file.h"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QToolBar;

namespace zorv {

class FileCommands;
class KeptWork;
class ParametersScreen;
struct ControlSite;
class ProgramStatusBar;
class RecentFilesMenu;
class UpdateCheck;
class WorkArea;
class WorkKeeper;

struct StartOptions {
    // The simulation file named on the command line, as given: the bytes the
    // system names it by, which need not be UTF-8 (CommandLineFileBytes).
    std::string commandLineFile;
    // Another instance runs and the user wanted this one all the same.
    bool secondInstance = false;
    bool showSplash = true;
    bool quietUpdateCheck = true;
};

// The bytes of the argument of argv (without the program's name) that Qt
// read as file: a file name need not be valid UTF-8, which a QString cannot
// carry. The name in the system's encoding when no argument matches.
std::string CommandLineFileBytes(const QString& file, int argc, const char* const* argv);

class MainWindow : public QMainWindow, public ShellServices, private ScreenHost {
    Q_OBJECT

  public:
    MainWindow(ShellContext& context, const ScreenFactories& screens, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up. False when the program cannot go on and must end.
    bool Load(const StartOptions& options);
    // The start-up is over: the user's simulation is in memory (started).
    bool HasStarted() const { return started_; }
    // The exit: true when the program may end, false when the user stays.
    bool ExitProgram();
    // The system ends the program and no one can answer (SIGTERM, SIGHUP,
    // a session manager's logout): what the exit writes without an answer,
    // also while a dialog or a message is open, then mustEndNow. What is
    // written is what KeptWork keeps at an end: the simulation the open
    // commands let it write, with what is being typed; the user's file only
    // as this instance last read or wrote it. During the start-up and once
    // the exit has run and the window closes nothing is written; otherwise
    // every end writes what an end writes, whatever a session save wrote
    // before.
    void EndWithoutQuestions();
    // The application's Quit (a session manager's die message after its
    // save, at a logout): the end without questions, before any window is
    // closed. False for the Quit that follows the program's own exit, which
    // ends the event loop.
    bool QuitComes();
    // A session manager saves the session (QGuiApplication's
    // commitDataRequest or saveStateRequest, at a checkpoint and at a logout
    // alike): asks nothing and ends nothing. It writes what KeptWork keeps
    // at a session save, from a copy of the simulation, changing nothing of
    // memory, the screens, the window's edits, the status bar or an open
    // dialog: the settings, the default simulation and, for changes the
    // user's file lacks, the kept copy and its record; never the user's
    // file. Nothing is written before the start-up is over, nor while
    // nothing has changed since (the user has done nothing and the
    // simulation is as its file).
    void SaveSession();
    // Tests watch the named writes of the end, the session save and the
    // copy kept as the work changes ("user's file", "settings", "default
    // simulation", and EndedSessions' own), and shorten the pause after
    // which the work is kept. Neither is used by the program.
    void watchSteps(EndedSessions::StepWatch watch) { ended_->watchSteps(std::move(watch)); }
    WorkKeeper& keeper() { return *keeper_; }
    KeptWork& keptWork() { return *kept_; }

    // --- MainWindowServices ---
    void SetStatusBar(const std::string& location, const std::string& status) override;
    void RetrieveCurrentInputs() override;
    std::string MoveTo(const std::string& destination) override;
    void SetUpParameters() override;
    void RemoveGroupNode(const std::string& groupName) override;
    void SetUpTree() override;
    void StartUp() override;
    bool IsVisible() const override;
    void SetCaption(const std::string& caption) override;
    void SetAutoSaveChecked(bool checked) override;
    WindowPlacement Placement() const override;
    void SetViewMenuCaptions() override;
    void ProcessPendingEvents() override;
    void LoadScreens() override;
    void PositionTree() override;

    // --- ShellServices ---
    void SetUpButtons(const std::string& name) override;
    void SetToolbarText(bool show) override;
    void SetUpCurrentScreen() override;
    ProgramTree& Tree() override;
    void SelectCurrentTreeNode() override;
    Screen& ScreenOf(ScreenKind kind) override;
    bool ConfirmTypedWork(CommandKind command) override;
    CommandScopes& Commands() override;
    void StoredInsideCommand(const std::function<void(Simulation&)>& store) override;
    void ShowReplacedData() override;
    void RationReplaced(const std::string& groupName) override;
    void ShowMixFeedsScreen(bool shown) override;
    QWidget& MixFeedsScreen() override;
    void ShowFeedLibraryBrowser(const FeedImportTarget& target) override;
    void AskReportHeadersAndFooters() override;
    void BeginWork(QWidget* liveControl, QWidget* progress, std::function<void()> cancel) override;
    void EndWork() override;
    bool IsWorking() const override;
    void AfterWork(std::function<void()> step) override;

    // The toolbar's click handler, for the button keyed key.
    void ToolbarButtonClick(const std::string& key);

    // Its components, for the program's other windows and for tests.
    Dispatcher& dispatcher() { return *dispatcher_; }
    FileCommands& files() { return *files_; }
    RecentFilesMenu& recentFiles() { return *recent_; }
    UpdateCheck& updates() { return *updates_; }
    ParametersScreen& parameters() { return *parameters_; }
    WorkArea& workArea() { return *workArea_; }
    // A menu item or toolbar button by its name ("mnuSave", "tbrFeeds").
    QAction* action(const QString& objectName) const;
    QString locationText() const;
    QString statusText() const;
    // Whether the toolbar button keyed key shows pressed.
    bool isButtonPressed(const std::string& key) const;
    // The screen in front.
    QWidget* shownScreen() const;
    // The Edit Inputs window while it is open, else null.
    QDialog* editInputsWindow() const { return editInputs_; }

  signals:
    // The start-up is over: from now on the system's end writes what the
    // exit writes (EndWithoutQuestions).
    void started();
    // The user closed the window, or the system ends the program: the
    // program may end.
    void programEnding();
    // The system ends the program: what the exit writes is written, and
    // nothing more may run, not even the rest of a command waiting for a
    // dialog left open. main() ends the process at once.
    void mustEndNow();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // --- ScreenHost ---
    void ShowScreen(ScreenKind kind) override;
    void ShowTreeWindow(bool shown) override;
    void ShowEditInputs(bool modal) override;
    void OpenProgramDocument(const QString& fileName) override;

    void createScreens();
    Screen& createScreen(ScreenKind kind);
    int groupsTab() const;
    void createMenus();
    void createToolbar();
    QAction* addMenuItem(QMenu* menu, const char* objectName, const QString& caption, const char* procedure,
                         std::function<void()> handler, const QKeySequence& shortcut = {});
    // Where the menus' and the toolbar's items are bound to their commands.
    ControlSite controls();
    void coverScreen();
    void restorePlacement();
    void createDataFolders();
    void copySampleSimulations(const std::filesystem::path& simulationsFolder);
    void showAbout();
    void selectTabAfterMove(const char* destination, ScreenKind kind, int tab, bool passEvents);
    // The exit's questions, and what the answers write of the simulation:
    // false where the user stays.
    bool exitAnswered();
    // The kept changes of file resumed in its place; named: the file named
    // on the command line, once the start-up has loaded another.
    bool resumeEndedSession(const std::filesystem::path& file, bool named);
    bool writeWithoutQuestions();
    void endNow();
    bool typingUnderway() const;
    // Ends what is being typed on the screen shown and, with editInputsToo,
    // stores the Edit Inputs window's edits (ConfirmTypedWork).
    bool takeTypedWork(bool editInputsToo, RefusedEdit refused);
    // Enables the menus, the toolbar and the tree as the Mix Feeds screen and
    // the work lock allow.
    void applyCommandState();
    void disableAllBut(QWidget* root, std::span<QWidget* const> kept);
    void openDocument(const QUrl& url, const char* title);

    ShellContext& context_;
    ScreenFactories factories_;
    WorkArea* workArea_ = nullptr;
    ProgramTree* tree_ = nullptr;
    ParametersScreen* parameters_ = nullptr;
    QWidget* mixFeeds_ = nullptr;
    std::map<ScreenKind, Screen*> screens_;
    ProgramStatusBar* statusBar_ = nullptr;
    // What the status bar says a value being typed stopped (ConfirmTypedWork),
    // until a command takes the value.
    QString stoppedText_;
    QToolBar* toolbar_ = nullptr;
    std::map<std::string, QAction*> buttons_;
    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* autoSave_ = nullptr;
    QAction* treeItem_ = nullptr;
    QAction* unitsItem_ = nullptr;
    QAction* basisItem_ = nullptr;
    QAction* levelItem_ = nullptr;
    QAction* energyItem_ = nullptr;
    RecentFilesMenu* recent_ = nullptr;
    UpdateCheck* updates_ = nullptr;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<FileCommands> files_;
    QPointer<QDialog> editInputs_;
    // The start-up is over: the user's simulation is in memory.
    bool started_ = false;
    // The program is on its way out at the system's request.
    bool ending_ = false;
    // The exit has run and the window is closing: the program is on its
    // way out at the user's request.
    bool exiting_ = false;
    // The exit kept the changes for the next start, as the user answered.
    bool keptAtExit_ = false;
    // What ended sessions kept for the next start, and what this one
    // resumed.
    std::unique_ptr<EndedSessions> ended_;
    std::optional<KeptSession> resumed_;
    // Keeps the work as it changes; what is kept, and when.
    WorkKeeper* keeper_ = nullptr;
    std::unique_ptr<KeptWork> kept_;
    // The commands open now.
    std::unique_ptr<CommandScopes> commands_;
    // The work lock: its depth, the work's Cancel, the controls it disabled
    // (given back when it ends), and its scope, which keeps the simulation
    // as it was when the work began.
    int workDepth_ = 0;
    std::function<void()> workCancel_;
    std::vector<QPointer<QWidget>> lockedWidgets_;
    std::optional<CommandScope> work_;
};

inline constexpr const char* kConfirmExitText = "Are you sure you wish to quit?";
inline constexpr const char* kConfirmExitTitle = "Confirm Exit";
inline constexpr const char* kSaveBeforeExitTitle = "Save Simulation Before Exiting?";
// "Do you wish to save "name" before exiting the program?"
std::string SaveBeforeExitText(const std::string& simulationFileName);
inline constexpr const char* kToolbarLockedText = "The Toolbar cannot be accessed from this screen.";
inline constexpr const char* kCannotAccessToolbarTitle = "Cannot Access Toolbar";
inline constexpr const char* kCannotOpenDocumentTitle = "Cannot Open Document";
inline constexpr const char* kCannotOpenWebPageTitle = "Cannot Open Web Page";
inline constexpr const char* kSamplesNotCopiedText =
    "The sample simulations could not be put in your Simulations folder:\r\n";
inline constexpr const char* kSamplesNotCopiedTitle = "Sample Simulations";
// "ZORV could not open the document" (or "the web page"), what it is, and how
// to open it by hand.
std::string CannotOpenText(const QUrl& url);

} // namespace zorv
