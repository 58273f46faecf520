// What both tabs of the Optimizer screen share: the program's context and
// shell, their handlers' way to the error routine under the screen's name,
// the current group and the group list, the number style, the model run,
// the twips their layouts work in, and the widths of a grid's columns.
#pragma once

#include "core/animal_group.h"
#include "core/regional_settings.h"
#include "screens/optimizer/optimizer_caller_view.h"
#include "screens/optimizer/tab_layout_view.h"
#include "shell/event_handler.h"
#include "shell/shell_context.h"
#include "shell/command_binder.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

class QComboBox;

namespace zorv {

class Grid;
class ShellServices;

class OptimizerTab : public QWidget {
  public:
    OptimizerTab(ShellContext& context, ShellServices& shell, const char* objectName, QWidget* parent);

  protected:
    // Runs an event handler's body; an unexpected error goes to the error
    // routine with the screen's name and the procedure's.
    template <class Body> void handle(const char* procedure, Body&& body)
    {
        RunHandler(context_.errorTrap, kOptimizerModule, procedure, std::forward<Body>(body));
    }

    // Where the tab's controls are connected: those that leave what the tab
    // shows or store it take what is being typed in its grids first.
    ControlSite controls();
    // The user's pick in the group list names the group for `choose`, once
    // what is being typed is taken; refused, the list shows the current
    // group again.
    void connectGroupList(QComboBox& groups, const char* procedure, std::function<void(const std::string&)> choose);

    AnimalGroupClass* currentGroup() const;
    // The group list: every group in order, the current one chosen; raises
    // no signal.
    void fillGroupList(QComboBox& groups) const;
    NumberStyle style() const { return context_.sim.numberStyle(); }
    // The program's model run for the group, named after the procedure.
    std::string modelRun(const std::string& groupName, const char* procedure);

    // Pixels of this tab as twips and back, and a control placed on a
    // rectangle in twips.
    double twips(int pixels) const;
    int pixels(double twips) const;
    void place(QWidget* control, const TwipRect& rect) const;
    // The page's size and the sizes the group caption and list ask for (the
    // list at least 200 pixels wide), where both layouts start.
    TabHeadSizes headSizes(const QWidget& label, const QComboBox& groups) const;

    ShellContext& context_;
    ShellServices& shell_;
};

QString Text(const std::string& text);

// The widths of columns first to last.
int SumOfWidths(const Grid& grid, int first, int last);

// Columns 0 to last sized to their texts in type of 10 points, then smaller
// by fontStep until they and spare fit within room, down to 8 points;
// extraSpace widens each column as autoSize does.
void ShrinkTypeToFit(Grid& grid, int last, int spare, int room, double fontStep, int extraSpace = 0);

} // namespace zorv
