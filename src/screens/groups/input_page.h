// One page of the Groups screen's input tabs. The screen decides when a page
// is filled from the current group and when it is stored back; the page
// knows how. The Description, Production and Mgt/Environment pages show and
// store their numeric boxes through the box table; the Ration page is its
// own (ration_tab.h).
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"
#include "screens/groups/group_tabs.h"

#include <QWidget>

class QBoxLayout;
class QFormLayout;
class QGroupBox;

namespace zorv {

class NumberBox;
class NumberBoxes;

class GroupInputPage : public QWidget {
    Q_OBJECT

  public:
    GroupInputPage(GroupTab tab, QWidget* parent) : QWidget(parent), tab_(tab) {}

    GroupTab tab() const { return tab_; }
    // Shows the group's values in the units, basis and number style in force.
    virtual void fill(AnimalGroupClass& group) = 0;
    // Writes the page's values into the group, in the stored units.
    virtual void store(AnimalGroupClass& group) = 0;
    // The page has been entered from another tab: it places the focus.
    virtual void entered() {}

  private:
    GroupTab tab_;
};

// A page whose inputs are numeric boxes of the table, in frames of captioned
// rows.
class BoxesPage : public GroupInputPage {
    Q_OBJECT

  public:
    BoxesPage(GroupTab tab, const Simulation& sim, NumberBoxes& boxes, QWidget* parent);

    void fill(AnimalGroupClass& group) override;
    void store(AnimalGroupClass& group) override;
    void entered() override;

  protected:
    // The page's two columns, frames stacked from the top of each.
    struct Columns {
        QBoxLayout* left;
        QBoxLayout* right;
    };
    Columns addColumns();
    // A captioned frame of rows under the frames already in a column.
    QFormLayout* addFrame(QBoxLayout* column, const char* objectName, const QString& caption);
    // A row: its caption label (named `labelName`) and the box `boxName`.
    NumberBox* addBox(QFormLayout* frame, const char* labelName, const QString& caption, const char* boxName);

    const Simulation& sim_;
    NumberBoxes& boxes_;
};

} // namespace zorv
