// The walk over a window's controls that start a command: a menu item or
// toolbar button shown, a grid, a drop target, and a button, list or combo
// with a handler connected to any of its signals. The parts of Qt's own
// controls (a combo's list, a tab bar's arrows, a scroll bar) are the
// controls they belong to.
#pragma once

#include "platform/grid/grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <string>

namespace zorv::testing::command_walk {

// A part of one of Qt's own controls, or of a grid (its editor, its
// viewport): the control it belongs to stands for it.
inline bool PartOfAControl(const QWidget& widget, const QWidget& window)
{
    if (widget.objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QTabBar*>(up) || qobject_cast<const QScrollBar*>(up) ||
            qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const Grid*>(up))
            return true;
    }
    return false;
}

// QObject tells whether a signal has a receiver only to the object itself.
struct Receivers : QObject {
    static bool Connected(const QObject& object, const QMetaMethod& signal)
    {
        return (object.*(&Receivers::isSignalConnected))(signal);
    }
};

// Whether any signal the control declares below QWidget, or that its own
// list class declares, reaches a handler. An item view connects its own
// QAbstractItemView signals to tell of its items: only the item signals of
// the list or tree count there.
inline bool HasAHandler(const QWidget& control)
{
    const QMetaObject* meta = control.metaObject();
    int first = QWidget::staticMetaObject.methodCount();
    if (qobject_cast<const QListWidget*>(&control))
        first = QListView::staticMetaObject.methodCount();
    else if (qobject_cast<const QTreeWidget*>(&control))
        first = QTreeView::staticMetaObject.methodCount();
    for (int i = first; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && Receivers::Connected(control, method))
            return true;
    }
    return false;
}

// What the walk takes for a command's control. A text box takes a text
// dropped on it as typing.
inline bool StartsACommand(const QWidget& widget)
{
    if (qobject_cast<const Grid*>(&widget))
        return true;
    const bool textBox = qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
                         qobject_cast<const QTextEdit*>(&widget);
    if (widget.acceptDrops() && !textBox)
        return true;
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget); tool && tool->defaultAction())
        return false; // its action is walked
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
        qobject_cast<const QAbstractItemView*>(&widget))
        return HasAHandler(widget);
    return false;
}

inline std::string NameOf(const QObject& control)
{
    std::string name = control.metaObject()->className();
    if (!control.objectName().isEmpty())
        name += " " + control.objectName().toStdString();
    if (const auto* action = qobject_cast<const QAction*>(&control))
        name += " \"" + action->text().toStdString() + "\"";
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        name += " \"" + button->text().toStdString() + "\"";
    return name;
}

// The window an object belongs to: the main window or a dialog, whose
// menus and popup lists are its own.
inline const QObject* WindowOf(const QObject* object)
{
    for (const QObject* up = object; up != nullptr; up = up->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(up);
        if (widget != nullptr && widget->isWindow() && widget->windowType() != Qt::Popup &&
            qobject_cast<const QMenu*>(widget) == nullptr)
            return widget;
    }
    return nullptr;
}

} // namespace zorv::testing::command_walk
