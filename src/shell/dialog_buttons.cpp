/*
 * Builds the command row at the foot of a dialog's layout: the caption button, made the default so
 * Enter presses it, then a stretch, then Cancel, both parented to the dialog so it owns them.
 */
#include "shell/dialog_buttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zorv {

DialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const QString& caption,
                               const char* objectName)
{
    auto* row = new QHBoxLayout;
    auto* command = new QPushButton(caption, &dialog);
    command->setObjectName(QString::fromLatin1(objectName));
    command->setDefault(true);
    auto* cancel = new QPushButton(QDialog::tr("&Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(command);
    row->addStretch();
    row->addWidget(cancel);
    layout.addLayout(row);
    return {command, cancel};
}

} // namespace zorv
