// The Groups screen's numeric boxes as widgets: each made from its line of
// the box table, the screen's set of them (emptied, given the number style
// and the units of the unit system in force whenever a group is shown), and
// the plain show and store of a box that stands for one field of the group.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"
#include "core/regional_settings.h"
#include "screens/groups/group_tabs.h"

#include <map>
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

    // The plain show and store of the bound boxes of a tab: the field through
    // its quantity in the units in force; a box without a number keeps the
    // group's value. The box with the focus checks what was typed first.
    void fill(GroupTab tab, const AnimalGroupClass& group, bool metric) const;
    void store(GroupTab tab, AnimalGroupClass& group, bool metric) const;

  private:
    struct Made {
        const InputBox* spec;
        NumberBox* box;
    };
    Dialogs& dialogs_;
    std::vector<Made> boxes_; // in the order made
};

// A box's text for a shown value: the value in `pattern`, a blank and the
// box's units, or the binding's fixed suffix when the box has no units.
std::string BoxText(const NumberBox& box, float shownValue, const char* pattern, const char* suffix);

} // namespace zorv
