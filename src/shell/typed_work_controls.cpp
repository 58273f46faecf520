/*
 * Connects a screen's buttons, lists, combos and tab bars so that each handler runs inside the
 * screen's ControlHandler under its procedure name. For commands that need it, the handler runs
 * only after ShellServices::ConfirmTypedWork accepts the value being typed. A refused choice puts
 * the shown entry back with the control's signals blocked, so that restoring it does not run the
 * choice handler again.
 */
#include "shell/typed_work_controls.h"

#include "shell/shell_services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

namespace zorv {
namespace {

// The control shows the screen's entry again at once, and once more when
// the click or key that chose another has been handled whole: a list
// selects the row pressed after its current row changed.
void ShowAgain(QWidget& control, const ShowShown& showShown)
{
    // showShown is copied because the queued call outlives this function; with the control as the
    // queued call's context, Qt drops that call if the control is destroyed first.
    const auto show = [&control, showShown] {
        const QSignalBlocker block(&control);
        showShown();
    };
    show();
    QMetaObject::invokeMethod(&control, show, Qt::QueuedConnection);
}

template <class Control, class Signal>
void ConnectChoiceSignal(const ControlSite& site, Control& control, Signal signal, const char* procedure,
                         ChoiceHandler chosen, ShowShown showShown)
{
    // Connecting with site.receiver as context ends the connection when either the control or the
    // screen is destroyed, so the captured control reference is not used after either goes.
    QObject::connect(&control, signal, site.receiver, [site, &control, procedure, chosen, showShown](int index) {
        site.handle(procedure, [&] {
            // Every choice is confirmed as a Move command, whatever the control, so the status bar
            // names a refusal the same way for lists, combos and tabs.
            if (site.shell.ConfirmTypedWork(CommandKind::Move))
                chosen(index);
            else
                ShowAgain(control, showShown);
        });
    });
}

} // namespace

void ConnectCommand(const ControlSite& site, QAbstractButton& button, const char* procedure, CommandKind command,
                    std::function<void()> run)
{
    // The command kind is given by the caller here, unlike choices, so a refusal can name what it
    // stopped.
    QObject::connect(&button, &QAbstractButton::clicked, site.receiver, [site, procedure, command, run] {
        site.handle(procedure, [&] {
            if (site.shell.ConfirmTypedWork(command))
                run();
        });
    });
}

void ConnectChoice(const ControlSite& site, QListWidget& list, const char* procedure, ChoiceHandler chosen,
                   ShowShown showShown)
{
    ConnectChoiceSignal(site, list, &QListWidget::currentRowChanged, procedure, std::move(chosen),
                        std::move(showShown));
}

void ConnectChoice(const ControlSite& site, QComboBox& combo, ComboChoice signal, const char* procedure,
                   ChoiceHandler chosen, ShowShown showShown)
{
    // Activated is emitted only for the user's pick, while IndexChanged is emitted for every
    // change of the index, including those the screen makes itself.
    if (signal == ComboChoice::Activated)
        ConnectChoiceSignal(site, combo, &QComboBox::activated, procedure, std::move(chosen), std::move(showShown));
    else
        ConnectChoiceSignal(site, combo, &QComboBox::currentIndexChanged, procedure, std::move(chosen),
                            std::move(showShown));
}

void ConnectChoice(const ControlSite& site, QTabWidget& tabs, const char* procedure, ChoiceHandler chosen,
                   ShowShown showShown)
{
    ConnectChoiceSignal(site, tabs, &QTabWidget::currentChanged, procedure, std::move(chosen), std::move(showShown));
}

void ConnectUnconfirmed(const ControlSite& site, QAbstractButton& button, const char* procedure,
                        std::function<void()> run)
{
    // run goes to the screen's handler with no confirmation at all, so the typed value is neither
    // checked nor closed first.
    QObject::connect(&button, &QAbstractButton::clicked, site.receiver,
                     [site, procedure, run] { site.handle(procedure, run); });
}

} // namespace zorv
