// What a tab last wrote into its controls from the group, so that its store
// can tell what the user changed since (the rule is ShownTexts',
// shown_inputs_view.h), and the lists shown and read.
#pragma once

#include "screens/groups/input_texts_view.h"
#include "screens/groups/shown_inputs_view.h"

#include <span>

class QComboBox;

namespace zorv {

class NumberBox;

class ShownInputs {
  public:
    // Writes the text into the box as the group's value.
    void show(NumberBox& box, const std::string& text);
    // The text the box would now show for the group's value (after a switch
    // of scale or basis); the box's own text is left as it is.
    void rebase(const NumberBox& box, const std::string& text);
    // The user changed the box since the tab wrote it.
    bool changed(const NumberBox& box) const;
    // The number of a changed box, a text still being typed taken as the
    // box's check would take it; none for a box as the tab wrote it or one
    // that holds no number.
    BoxEntry entry(const NumberBox& box) const;
    // The group has taken what the boxes hold: each box with a number
    // stands for the group's value again.
    void stored(std::span<NumberBox* const> boxes);

  private:
    ShownTexts texts_;
};

// The text of a list with an entry chosen; none without one.
ListEntry ChosenEntry(const QComboBox& list);

// Shows a list: its entries, and the entry of its text chosen. A text that
// is none of the entries is shown greyed, with no entry chosen. Raises no
// signal.
void ShowList(QComboBox& list, const ListView& view);
// Chooses the entry of a text among the list's entries, as ShowList does.
void ChooseText(QComboBox& list, const std::string& text);

// A store can come while the user is typing (a menu command, another
// window): the box among these that has the focus checks its text first.
void CheckFocusedBox(std::span<NumberBox* const> boxes);

} // namespace zorv
