// What a tab last wrote into its numeric boxes from the group, without the
// boxes: a box is stored only when its text differs from the text the tab
// wrote for the group's value, so a value the user left alone keeps every
// digit the group holds, however the box rounds it. Boxes are known by
// name; the tab hands over each box's text and the number the box reads in
// it.
#pragma once

#include "screens/groups/input_texts_view.h"

#include <map>
#include <optional>
#include <string>

namespace zorv {

class ShownTexts {
  public:
    // The box stands for the group's value with `text`: the text written
    // into it, or the one it would now show for that value (after a switch
    // of scale or basis that left the user's text in the box).
    void show(const std::string& box, const std::string& text);
    // The box's text is not the one written for the group's value: the user
    // changed it. A box the tab never wrote counts as changed.
    bool changed(const std::string& box, const std::string& text) const;
    // The number of a changed box; none for a box as the tab wrote it or one
    // that holds no number.
    BoxEntry entry(const std::string& box, const std::string& text, std::optional<double> number) const;
    // The group has taken the box's entry: its text stands for the group's
    // value again. A box without an entry stays as it was.
    void stored(const std::string& box, const std::string& text, std::optional<double> number);

  private:
    std::map<std::string, std::string> shown_;
};

} // namespace zorv
