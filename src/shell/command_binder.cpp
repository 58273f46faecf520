/*
 * Implements the binder. Every connect function marks the control with a dynamic property that
 * IsBound reads, and wraps its handler in the site's handle routine and a CommandScope. Buttons
 * and choices give the scope a CommandKind and run only when the scope converts to true;
 * unconfirmed bindings, drops and grid guards build the scope from the shell alone. All choice
 * controls share ConnectChoiceSignal, which shows the screen's entry again before asking and once
 * more after a refusal.
 */
#include "shell/command_binder.h"

#include "platform/grid/grid.h"
#include "shell/shell_services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

namespace zorv {
namespace {

// The property a bound control carries.
constexpr const char* kBoundProperty = "zorvBoundToACommand";

// Shows the screen's entry again, the control's signals blocked.
void ShowShownEntry(QWidget& control, const ShowShown& showShown)
{
    // The block keeps showShown's own setCurrentRow or setCurrentIndex from firing the choice
    // signal and re-entering the handler.
    const QSignalBlocker block(&control);
    showShown();
}

// A choice: the control shows the screen's entry while what is being typed
// is taken (a refusal's message comes over the page or the object it
// belongs to), then the entry chosen, and the handler runs. Refused, the
// entry shown stays, and is shown once more when the click or key that
// chose another has been handled whole: a list selects the row pressed
// after its current row changed.
template <class Control, class Signal, class Select>
void ConnectChoiceSignal(const ControlSite& site, Control& control, Signal signal, Select select,
                         const char* procedure, ChoiceHandler chosen, ShowShown showShown)
{
    binder::Mark(control);
    QObject::connect(&control, signal, site.receiver,
                     [site, &control, select, procedure, chosen, showShown](int index) {
                         site.handle(procedure, [&] {
                             // The screen's entry is shown first, so while the typed value is
                             // being confirmed, and while any refusal is reported, the control
                             // does not yet show the new choice.
                             ShowShownEntry(control, showShown);
                             // Every choice control uses CommandKind::Move, whatever it switches
                             // to; the scope is false when the typed value is refused.
                             const CommandScope command(site.shell, CommandKind::Move);
                             if (!command) {
                                 // The entry is shown again through a queued call, so it happens
                                 // after the click or key that made the choice has been handled in
                                 // full; shown at once, a list would still move to the row
                                 // pressed.
                                 QMetaObject::invokeMethod(
                                     &control, [&control, showShown] { ShowShownEntry(control, showShown); },
                                     Qt::QueuedConnection);
                                 return;
                             }
                             {
                                 // The new entry is selected under a block so the signal does not
                                 // fire a second time; the blocker ends before chosen runs, so the
                                 // handler's own changes emit signals normally.
                                 const QSignalBlocker block(&control);
                                 select(control, index);
                             }
                             chosen(index);
                         });
                     });
}

} // namespace

namespace binder {

void Mark(QObject& control)
{
    control.setProperty(kBoundProperty, true);
}

void RunUnconfirmed(const ControlSite& site, const char* procedure, const std::function<void()>& body)
{
    site.handle(procedure, [&] {
        // Built from the shell alone, the scope asks nothing of the typed value.
        const CommandScope command(site.shell);
        body();
    });
}

} // namespace binder

ControlSite PlainSite(QObject& receiver, ShellServices& shell)
{
    // The procedure name is ignored and the body runs directly.
    return {&receiver, shell, [](const char*, const std::function<void()>& body) { body(); }};
}

bool IsBound(const QObject& control)
{
    return control.property(kBoundProperty).toBool();
}

void ConnectCommand(const ControlSite& site, QAbstractButton& button, const char* procedure, CommandKind command,
                    std::function<void()> run)
{
    binder::Mark(button);
    QObject::connect(&button, &QAbstractButton::clicked, site.receiver, [site, procedure, command, run] {
        site.handle(procedure, [&] {
            // The scope lives only for the if statement, so it ends as soon as run returns.
            if (const CommandScope scope(site.shell, command); scope)
                run();
        });
    });
}

void ConnectChoice(const ControlSite& site, QListWidget& list, const char* procedure, ChoiceHandler chosen,
                   ShowShown showShown)
{
    ConnectChoiceSignal(
        site, list, &QListWidget::currentRowChanged, [](QListWidget& l, int row) { l.setCurrentRow(row); },
        procedure, std::move(chosen), std::move(showShown));
}

void ConnectChoice(const ControlSite& site, QComboBox& combo, ComboChoice signal, const char* procedure,
                   ChoiceHandler chosen, ShowShown showShown)
{
    const auto select = [](QComboBox& c, int index) { c.setCurrentIndex(index); };
    // activated fires only on the user's pick; currentIndexChanged fires on every change,
    // including changes made in code.
    if (signal == ComboChoice::Activated)
        ConnectChoiceSignal(site, combo, &QComboBox::activated, select, procedure, std::move(chosen),
                            std::move(showShown));
    else
        ConnectChoiceSignal(site, combo, &QComboBox::currentIndexChanged, select, procedure, std::move(chosen),
                            std::move(showShown));
}

void ConnectChoice(const ControlSite& site, QTabWidget& tabs, const char* procedure, ChoiceHandler chosen,
                   ShowShown showShown)
{
    ConnectChoiceSignal(
        site, tabs, &QTabWidget::currentChanged, [](QTabWidget& t, int index) { t.setCurrentIndex(index); },
        procedure, std::move(chosen), std::move(showShown));
}

void ConnectUnconfirmed(const ControlSite& site, QAbstractButton& button, const char* procedure,
                        std::function<void()> run)
{
    ConnectSignal(site, button, &QAbstractButton::clicked, procedure, std::move(run));
}

DropCommand ConnectDrops(const ControlSite& site, QWidget& target, const char* procedure)
{
    binder::Mark(target);
    // The target's own event handling calls the returned function with what a drop does, and each
    // call runs in its own unconfirmed scope.
    return [site, procedure](const std::function<void()>& dropped) {
        binder::RunUnconfirmed(site, procedure, dropped);
    };
}

void ConnectGrid(const ControlSite& site, Grid& grid)
{
    binder::Mark(grid);
    ShellServices& shell = site.shell;
    // The guard gives the grid a type-erased shared_ptr to a scope, so the scope lasts until the
    // grid releases its last copy.
    grid.setCommandGuard([&shell]() -> std::shared_ptr<void> { return std::make_shared<CommandScope>(shell); });
}

} // namespace zorv
