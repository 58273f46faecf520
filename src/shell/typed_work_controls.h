// The screens' own controls, connected by what their command does with a
// value still being typed in a grid of the screen shown (or of the Mix Feeds
// screen while it is up). A control whose command leaves what the screen
// shows or stores it is connected with ConnectCommand or ConnectChoice: the
// command begins with ShellServices::ConfirmTypedWork, and a value the grid
// refuses stops it there, the value open in its cell and the status bar
// saying why; a list, a combo or a tab bar then shows the entry the screen
// shows again without running its handler. ConnectUnconfirmed is for the
// few commands that ask nothing of the typed value: those that leave it as
// it is (Help, Printer Setup, a run's Cancel) and those that drop it with
// what they remove or cancel (Delete Mix, the Edit Inputs window's Cancel).
#pragma once

#include "shell/command_kind.h"

#include <functional>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QObject;
class QTabWidget;

namespace zorv {

class ShellServices;

// What a screen runs its handlers under: the error routine with the
// handler's procedure name ("cmdAddFeed_Click"), and whatever the screen
// counts around its own work.
using ControlHandler = std::function<void(const char* procedure, const std::function<void()>& body)>;

// The screen whose controls are connected.
struct ControlSite {
    QObject* receiver; // the connections end with it
    ShellServices& shell;
    ControlHandler handle;
};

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

} // namespace zorv
