// What the screens ask of the main window: the services the simulation core
// uses, the navigation helpers every screen shares (the dispatcher, the
// toolbar, the program tree, the Mix Feeds screen's mode), the windows of
// other parts that screens open (the feed-library browser, the report header
// and footer dialog), and the lock held while long work runs (WorkLock).
#pragma once

#include "core/main_window_services.h"
#include "shell/command_kind.h"
#include "shell/command_scope.h"
#include "shell/feed_import_target.h"
#include "shell/screen.h"

#include <functional>
#include <string>

namespace zorv {

class ProgramTree;

class ShellServices : public MainWindowServices {
  public:
    // Presses the toolbar button keyed name and releases the others; "Tree"
    // changes nothing, an empty name releases every button.
    virtual void SetUpButtons(const std::string& name) = 0;
    // Shows or hides the captions under the toolbar buttons.
    virtual void SetToolbarText(bool show) = 0;
    // Fills the current screen again after the data behind it changed.
    virtual void SetUpCurrentScreen() = 0;
    // The program tree with its node procedures; they do nothing while the
    // tree is switched off.
    virtual ProgramTree& Tree() = 0;
    virtual void SelectCurrentTreeNode() = 0;
    virtual Screen& ScreenOf(ScreenKind kind) = 0;
    // Every command that leaves the screen shown or stores, replaces or
    // closes the simulation begins here (the dispatcher's moves and
    // switches, the tree, the Edit Inputs window's opening, the File
    // commands, the exit, the Feeds screen's collection and library
    // commands): what is being typed in a grid of the screen shown (or of
    // the Mix Feeds screen while it is up) is ended through the grid's own
    // check, as Enter ends it; then, for a command that stores the
    // simulation (StoresTheSimulation), the Edit Inputs window, while it is
    // open beside the main window, stores its edits (as its Return does,
    // the window staying open) and the current screen shows them, so that
    // they are saved or asked about. False when a grid or the window
    // refused an entry left open: the entry stays open with the keyboard in
    // it (the Edit Inputs window comes to the front for its own), the
    // status bar says why the command stopped (StoppedText) until it is
    // next reset, and the command goes no further.
    // A command opens its CommandScope, which calls this.
    virtual bool ConfirmTypedWork(CommandKind command) = 0;
    // The commands open now (CommandScope).
    virtual CommandScopes& Commands() = 0;
    // A window held open inside a command has stored work the user finished
    // in it (its edits, feeds imported): store writes the same into the
    // simulation the outermost command began with, which is what is kept
    // for the next start while the command stays open (KeptWork). Called
    // where the window can give the same work to both: the Edit Inputs
    // window before its store empties its edits, the feed-library browser
    // once the feeds it added are in memory.
    virtual void StoredInsideCommand(const std::function<void(Simulation&)>& store) = 0;
    // After Load, New or Load Collection: the Edit Inputs window, while it is
    // open, shows the simulation now in memory.
    virtual void ShowReplacedData() = 0;
    // A command replaced the group's ration whole (an optimizer's run, the
    // least-cost tab's Reset): the Edit Inputs window's quantity edits for
    // the group give way to it, also where an amount stayed as it was.
    virtual void RationReplaced(const std::string& groupName) = 0;

    // The Feeds screen opens (true) or closes (false) its Mix Feeds screen.
    // While it is up the toolbar, the tree and the File, View and Options
    // menus are disabled and refuse with their messages; the Mix Feeds
    // screen's own controls stay live, and closing the main window takes the
    // exit path (the Feeds screen's storeBeforeExit stores or deletes the mix
    // shown). Closing it refreshes the Feeds screen.
    virtual void ShowMixFeedsScreen(bool shown) = 0;
    // The Mix Feeds screen that ScreenFactories::mixFeeds made: the Feeds
    // screen reaches it here (for the exit, for Add/Edit/Remove Mixes).
    virtual QWidget& MixFeedsScreen() = 0;

    // Add Feed(s) of the Feeds and Mix Feeds screens: opens the feed-library
    // browser, modal, for the feeds collection or for the mix named, and
    // returns once it is closed (the browser sets up the calling screen after
    // an import).
    virtual void ShowFeedLibraryBrowser(const FeedImportTarget& target) = 0;
    // Before a report is made (the Reports screen's View and Print, the quick
    // reports' View and Print): shows the report header and footer dialog,
    // modal, while ShowReportOptions is on, and returns once it is closed;
    // the report then goes on with the items chosen. Does nothing while the
    // option is off.
    virtual void AskReportHeadersAndFooters() = 0;

    // Long work (an optimizer run, a report being made) locks the program:
    // take a WorkLock (shell/work_lock.h) rather than calling these. While
    // locked the menus, the toolbar, the tree and every control of the
    // program's windows but liveControl (the work's own Cancel, may be null)
    // and progress (the work's progress bar, may be null) are disabled, and
    // closing the main window is refused; a close request calls cancel when
    // one is given. Locks nest; the outermost one counts. The work is a
    // command's change of the simulation: while it runs, the system's end
    // writes the simulation as it was when the work began (CommandScope).
    virtual void BeginWork(QWidget* liveControl, QWidget* progress, std::function<void()> cancel) = 0;
    virtual void EndWork() = 0;
    virtual bool IsWorking() const = 0;
    // What something else has to tell while a command is open (a reply that
    // arrives while the events run) runs step once the last open command has
    // ended, its last message answered; step runs at once when no command is
    // open (CommandScopes::afterCommands).
    virtual void AfterWork(std::function<void()> step) = 0;
};

} // namespace zorv
