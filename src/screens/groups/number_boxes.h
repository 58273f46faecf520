// The Groups screen's numeric boxes as widgets: each made from its line of
// the box table, and the screen's set of them (emptied, given the number
// style and the units of the unit system in force whenever a group is
// shown). Each tab writes and reads its own boxes.
#pragma once

#include "core/dialogs.h"
#include "core/regional_settings.h"
#include "screens/groups/group_tabs_view.h"

#include <string>
#include <vector>

class QWidget;

namespace zorv {

class NumberBox;
struct InputBox;

class NumberBoxes {
  public:
    explicit NumberBoxes(Dialogs& dialogs) : dialogs_(dialogs) {}

    // Makes the box `name` of the table on `parent`.
    NumberBox* make(const char* name, QWidget* parent);
    // A box made before; a name not made is a ProgramError.
    NumberBox* box(std::string_view name) const;
    std::vector<NumberBox*> ofTab(GroupTab tab) const;

    // Every box takes the number style (the decimal-comma option).
    void setNumberStyle(const NumberStyle& style);
    // Empties every box the table marks to be cleared.
    void clearInputs();
    // Units, minimum and maximum of the boxes that follow the unit system.
    void setInputUnits(bool metric);

  private:
    struct Made {
        const InputBox* spec;
        NumberBox* box;
    };
    Dialogs& dialogs_;
    std::vector<Made> boxes_; // in the order made
};

} // namespace zorv
