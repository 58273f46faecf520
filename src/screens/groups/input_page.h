// One page of the Groups screen's input tabs. The screen decides when a page
// is filled from the current group and when it is stored back; the page
// knows how. The Description, Production and Mgt/Environment pages lay out
// their numeric boxes, lists and options in captioned frames; what they
// show and store is worked out by their pure halves (description_view.h,
// production_view.h, management_view.h). The Ration page is its own
// (ration_tab.h).
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"
#include "screens/groups/group_tabs_view.h"
#include "screens/groups/input_texts_view.h"
#include "screens/groups/shown_inputs.h"
#include "shell/shell_context.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zorv {

class NumberBox;
class NumberBoxes;
class ShellServices;
struct ControlSite;

class GroupInputPage : public QWidget {
    Q_OBJECT

  public:
    GroupInputPage(GroupTab tab, QWidget* parent) : QWidget(parent), tab_(tab) {}

    GroupTab tab() const { return tab_; }
    // Shows the group's values in the units, basis and number style in force.
    virtual void fill(AnimalGroupClass& group) = 0;
    // Writes the page's values into the group, in the stored units.
    virtual void store(AnimalGroupClass& group) = 0;
    // Writes what store() would into group, a group of sim, a value still
    // being typed taken as its check or Enter takes it, changing nothing of
    // the page (Screen::writeTypedWork).
    virtual void writeTypedWork(Simulation& sim, AnimalGroupClass& group) const = 0;
    // The page has been entered from another tab: it places the focus.
    virtual void entered() {}

  private:
    GroupTab tab_;
};

// A page of numeric boxes of the table, lists and options, in frames of
// captioned rows.
class BoxesPage : public GroupInputPage {
    Q_OBJECT

  public:
    BoxesPage(GroupTab tab, ShellContext& context, ShellServices& shell, NumberBoxes& boxes, QWidget* parent);

    void entered() override;

  protected:
    // The page's two columns, frames stacked from the top of each.
    struct Columns {
        QBoxLayout* left;
        QBoxLayout* right;
    };
    Columns addColumns();
    // Before the page is first shown, the frames of each column share its
    // height in proportion to the height their rows take.
    bool event(QEvent* event) override;
    // A captioned frame of rows under the frames already in a column.
    QFormLayout* addFrame(QBoxLayout* column, const char* objectName, const QString& caption);
    // A row: its caption label (named `labelName`) and the box `boxName`.
    NumberBox* addBox(QFormLayout* frame, const char* labelName, const QString& caption, const char* boxName);
    // A row: its caption label and a drop-down list named `listName`.
    QComboBox* addList(QFormLayout* frame, const char* labelName, const QString& caption, const char* listName);
    QCheckBox* addCheck(QFormLayout* frame, const char* name, const QString& caption);
    // An option button of a row of options.
    QRadioButton* addOption(QBoxLayout* row, const char* name, const QString& caption);
    // Shows or hides a row: the field and its caption.
    static void setRowShown(QWidget* field, bool shown);

    // Where the page's lists and options are bound to their commands, their
    // errors told under the page's module name.
    ControlSite controls(const char* module);

    // The screen's current group; null when the simulation has none.
    AnimalGroupClass* currentGroup() const;
    InputDisplay display() const;
    // The numeric boxes of the page.
    std::vector<NumberBox*> pageBoxes() const;
    NumberBox& box(const char* name) const;
    // Writes a box's text, visibility and enabled state.
    void showBox(NumberBox& box, const BoxView& view);

    ShellContext& context_;
    ShellServices& shell_;
    NumberBoxes& boxes_;
    ShownInputs shown_;
    Columns columns_{nullptr, nullptr};
};

} // namespace zorv
