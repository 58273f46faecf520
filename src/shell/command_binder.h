// The one way a control of the program's windows starts a command: a menu
// item or toolbar button, a node of the tree, a button, a list, a combo, a
// tab, a drop target, a grid's drop-down list. The binder connects the
// control's signal to its handler, runs the handler under the error routine
// (ControlSite::handle) inside a CommandScope, and marks the control as
// bound (IsBound), so that a walk over the windows finds any control that
// starts a command some other way.
//
// The scope says what the command does with a value still being typed in a
// grid of the screen shown (or of the Mix Feeds screen while it is up). A
// control whose command leaves what the screen shows or stores it is
// connected with ConnectCommand or ConnectChoice: the command begins with
// ShellServices::ConfirmTypedWork, and a value the grid refuses stops it
// there, the value open in its cell and the status bar saying why; a list, a
// combo or a tab bar then shows the entry the screen shows again without
// running its handler. The other bindings (ConnectUnconfirmed,
// ConnectSignal, the drop targets, the grids) ask nothing of the typed value:
// their commands leave it as it is (Help, Printer Setup, a run's Cancel, an
// option), drop it with what they remove or cancel (Delete Mix, the Edit
// Inputs window's Cancel), or take it themselves (the Parameters screen's
// group commands, the menus' commands through the scopes of their own).
#pragma once

#include "shell/command_kind.h"

#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QTabWidget;
class QWidget;

namespace zorv {

class Grid;
class ShellServices;

// What a window runs its handlers under: the error routine with the
// handler's procedure name ("cmdAddFeed_Click"), and whatever the window
// counts around its own work.
using ControlHandler = std::function<void(const char* procedure, const std::function<void()>& body)>;

// The window whose controls are connected.
struct ControlSite {
    QObject* receiver; // the connections end with it
    ShellServices& shell;
    ControlHandler handle;
};

// A window whose handlers trap their own errors: they run as they are.
ControlSite PlainSite(QObject& receiver, ShellServices& shell);

// Whether the binder bound the control to its command.
bool IsBound(const QObject& control);

// A button whose command leaves what the screen shows or stores it; the
// status bar names what a refusal stopped by `command`.
void ConnectCommand(const ControlSite& site, QAbstractButton& button, const char* procedure, CommandKind command,
                    std::function<void()> run);

// A choice of an entry: the index chosen. `showShown` shows the entry of
// what the screen shows again (its signals are blocked meanwhile); a
// refusal calls it and not `chosen`.
using ChoiceHandler = std::function<void(int index)>;
using ShowShown = std::function<void()>;

// The list's current row.
void ConnectChoice(const ControlSite& site, QListWidget& list, const char* procedure, ChoiceHandler chosen,
                   ShowShown showShown);
// The user's pick of an item (activated), or any change of the index
// (currentIndexChanged) where the screen's own selections block its
// signals.
enum class ComboChoice { Activated, IndexChanged };
void ConnectChoice(const ControlSite& site, QComboBox& combo, ComboChoice signal, const char* procedure,
                   ChoiceHandler chosen, ShowShown showShown);
// The tab shown.
void ConnectChoice(const ControlSite& site, QTabWidget& tabs, const char* procedure, ChoiceHandler chosen,
                   ShowShown showShown);

// A button whose command asks nothing of the typed value: it leaves it as
// it is, or drops it with what it removes or cancels.
void ConnectUnconfirmed(const ControlSite& site, QAbstractButton& button, const char* procedure,
                        std::function<void()> run);

namespace binder {
void Mark(QObject& control);
// Runs body under the site's handler inside a scope that asks nothing of
// the typed value.
void RunUnconfirmed(const ControlSite& site, const char* procedure, const std::function<void()>& body);
} // namespace binder

// Any signal of a control whose command asks nothing of the typed value: a
// menu item's triggered, a list's item clicked, an option's clicked. `run`
// takes the signal's arguments, or none.
template <class Sender, class Signal, class Run>
void ConnectSignal(const ControlSite& site, Sender& sender, Signal signal, const char* procedure, Run run)
{
    binder::Mark(sender);
    QObject::connect(&sender, signal, site.receiver, [site, procedure, run](auto... args) {
        binder::RunUnconfirmed(site, procedure, [&] {
            if constexpr (std::is_invocable_v<const Run&, decltype(args)...>)
                run(args...);
            else
                run();
        });
    });
}

// A drop target whose own event handling takes the drags: what a drop does
// is run through the returned function, as every bound control's command.
using DropCommand = std::function<void(const std::function<void()>& dropped)>;
DropCommand ConnectDrops(const ControlSite& site, QWidget& target, const char* procedure);

// A grid's own commands: a drop-down list of a cell, from the moment it
// opens until its choice has been taken, and a label dropped on the grid.
void ConnectGrid(const ControlSite& site, Grid& grid);

} // namespace zorv
