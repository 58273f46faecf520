// What a window shows, as text: every grid's cells (and an entry open in
// it, with its text), every box's, label's and list's text, every check's
// and option's state, in the order of the widget tree. Two readings taken
// before and after a step tell whether the step changed anything the user
// sees.
#pragma once

#include "platform/grid/grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include <string>

namespace zorv::testing {

inline std::string ShownState(const QWidget& root)
{
    std::string shown;
    const auto line = [&](const QObject& widget, const QString& what) {
        shown += widget.metaObject()->className();
        shown += ' ';
        shown += widget.objectName().toStdString();
        shown += ": ";
        shown += what.toStdString();
        shown += '\n';
    };
    for (const QWidget* widget : root.findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto* grid = qobject_cast<const Grid*>(widget)) {
            QString cells;
            for (int r = 0; r < grid->rows(); ++r) {
                for (int c = 0; c < grid->cols(); ++c)
                    cells += grid->text(r, c) + (grid->isChecked(r, c) ? QStringLiteral("[x]|") : QStringLiteral("|"));
                cells += QLatin1Char('\n');
            }
            if (grid->isEditing())
                cells += QStringLiteral("editing %1,%2: %3").arg(grid->editRow()).arg(grid->editCol()).arg(grid->editText());
            line(*grid, cells);
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            line(*box, box->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            line(*label, label->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            line(*combo, QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText());
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            QString items = QString::number(list->currentRow());
            for (int i = 0; i < list->count(); ++i)
                items += QLatin1Char('|') + list->item(i)->text();
            line(*list, items);
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
            line(*text, text->toPlainText());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            line(*button, button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString()));
        }
    }
    return shown;
}

} // namespace zorv::testing
