/*
 * A dialog in place of the Edit Inputs window: a placeholder panel with one Return button that
 * closes the dialog and then has the shell set up the current screen again.
 */
#include "common/placeholders/edit_inputs_placeholder.h"

#include "shell/event_handler.h"
#include "common/placeholders/placeholder_panel.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zorv {

EditInputsPlaceholder::EditInputsPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputs"));
    setWindowTitle(tr("Edit Inputs"));
    // Qt deletes the dialog once it is closed, so close() in the Return handler also ends the
    // dialog's life.
    setAttribute(Qt::WA_DeleteOnClose);
    QVBoxLayout* layout = AddPlaceholderPanel(
        this, tr("Edit Inputs"),
        tr("All inputs of all groups and all feeds are edited side by side here in a later version."));
    auto* back = new QPushButton(tr("&Return"), this);
    back->setObjectName(QStringLiteral("cmdReturn"));
    back->setDefault(true);
    layout->insertWidget(3, back, 0, Qt::AlignCenter);
    // 9000 by 6000 twips is 6.25 by about 4.17 inches, at 1440 twips an inch.
    resize(TwipsSize(9000, 6000, this));
    connect(back, &QPushButton::clicked, this, [this, &context, &shell] {
        RunHandler(context.errorTrap, "frmInputs", "cmdReturn_Click", [&] {
            close();
            shell.SetUpCurrentScreen();
        });
    });
}

} // namespace zorv
