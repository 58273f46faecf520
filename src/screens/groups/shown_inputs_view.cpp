/*
 * Stores, under each box's name, the text last written for the group's value. entry reports a
 * number only when the box's text differs from that record and the box holds a number, and stored
 * then records exactly those texts.
 */
#include "screens/groups/shown_inputs_view.h"

namespace zorv {

void ShownTexts::show(const std::string& box, const std::string& text)
{
    shown_[box] = text;
}

bool ShownTexts::changed(const std::string& box, const std::string& text) const
{
    const auto shown = shown_.find(box);
    // A name with no record counts as changed, so a box never shown still gets stored.
    return shown == shown_.end() || shown->second != text;
}

BoxEntry ShownTexts::entry(const std::string& box, const std::string& text, std::optional<double> number) const
{
    if (!changed(box, text) || !number)
        return std::nullopt;
    return static_cast<float>(*number);
}

void ShownTexts::stored(const std::string& box, const std::string& text, std::optional<double> number)
{
    if (entry(box, text, number))
        shown_[box] = text;
}

} // namespace zorv
