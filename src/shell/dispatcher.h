// The screen dispatcher: the one place that changes the current screen and
// flips the four display switches. Menus, toolbar, the program tree and a
// few buttons of other screens pass it a destination; it stores what the
// screen being left shows, sets the screen flags, sets up and shows the new
// screen, keeps the tree's switch nodes and the status bar in step, and
// answers which toolbar button to press or which File command to run.
#pragma once

#include "platform/grid/refused_edit.h"
#include "shell/program_tree.h"
#include "shell/screen.h"
#include "shell/shell_context.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace zorv {

class ShellServices;

// What the dispatcher asks of the window that holds the screens.
class ScreenHost {
  public:
    virtual ~ScreenHost() = default;
    // Brings the screen's window to the front.
    virtual void ShowScreen(ScreenKind kind) = 0;
    // Shows or hides the program tree (and ticks View, Tree).
    virtual void ShowTreeWindow(bool shown) = 0;
    // Shows the Edit Inputs window, waiting for it when modal.
    virtual void ShowEditInputs(bool modal) = 0;
    // Opens a document of the program's folder ("ZORV_help.pdf").
    virtual void OpenProgramDocument(const QString& fileName) = 0;
};

inline constexpr const char* kHelpDocument = "ZORV_help.pdf";
inline constexpr const char* kModelManual = "VARNO_manual.pdf";

// The flag of a screen in the simulation state.
bool& ScreenFlag(Simulation& sim, ScreenKind kind);
bool ScreenFlag(const Simulation& sim, ScreenKind kind);
// The current screen: the first flag that is set, in the program's order.
std::optional<ScreenKind> CurrentScreen(const Simulation& sim);
// The Location panel's text for the current screen.
std::string CurrentLocation(const Simulation& sim, int groupsTab);

class Dispatcher {
  public:
    Dispatcher(ShellContext& context, ShellServices& shell, ScreenHost& host);

    // Answers "OK", "NEW", "OPEN", "SAVE", "SAVEAS", the current screen's name
    // (after "Inputs" and "Help", and when a value typed in a grid of the
    // screen was refused: the user stays there) or "" (refused, cancelled,
    // already there).
    std::string MoveTo(const std::string& destination);
    void SetUpCurrentScreen();
    // Stores what the current screen shows into the simulation and the
    // settings (storeInputs): the Parameters, Feeds and Groups screens' edits,
    // the Options screen's settings, the Optimizer screen's factors.
    void RetrieveCurrentInputs();
    // As above when the program ends (storeBeforeExit): a screen stores all
    // it holds, including the Mix Feeds screen's quantities.
    void StoreInputsBeforeExit();
    // The user clicked a node of the program tree.
    void TreeNodeClicked(const TreeNode& node);
    // Ends what is being typed in a grid of the screen shown (or of the Mix
    // Feeds screen while it is up) through the grid's own check, as Enter
    // ends it. False when the check refused and the entry stays open with
    // the keyboard in it (RefusedEdit::Stays). The commands reach it
    // through ShellServices::ConfirmTypedWork, which says why they stopped.
    bool EndOpenCells(RefusedEdit refused);
    // Writes into sim what StoreInputsBeforeExit would store of the screen
    // shown (or of the Mix Feeds screen while it is up), with what is being
    // typed there, changing nothing of the screens (Screen::writeTypedWork).
    void WriteTypedWork(Simulation& sim);
    // The Edit Inputs window, in front of the main window (modal) or beside
    // it, over what the screen shown holds, a value being typed included;
    // nothing opens when that value is refused.
    void OpenEditInputs(bool modal);

  private:
    std::vector<QWidget*> screensTyping();
    void actOnNode(const TreeNode& node);
    std::string moveToScreen(ScreenKind kind);
    void leaveCurrentScreen();
    std::string flipUnitsOrBasis(ViewSwitch which);
    std::string flipLevelOrEnergy(ViewSwitch which);
    void toggleTree();
    std::string closing(bool currentName);
    std::string currentScreenName() const;
    void showFeed(const std::string& feedName);
    void openGroupsScreen(const std::string& groupName, int tab);
    Screen& screen(ScreenKind kind);

    ShellContext& context_;
    ShellServices& shell_;
    ScreenHost& host_;
};

inline constexpr const char* kMixFeedsLockText =
    "The Toolbar and Tree are not accessible from the Mix Feeds screen.";
inline constexpr const char* kCannotAccessTreeTitle = "Cannot Access Tree";
inline constexpr const char* kTreeLockedText =
    "The Program Tree is not accessible from the Mix Feeds screen.";
inline constexpr const char* kWorkingStatus = "Working...";

} // namespace zorv
