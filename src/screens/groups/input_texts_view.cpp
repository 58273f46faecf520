/*
 * Turns values into numeric-box texts and box entries back into group fields. A text is a value
 * formatted in a pattern and number style, followed either by the box's units from the box table
 * or by a fixed suffix. A store applies an entry only when it holds a value, converting it to
 * stored units or rounding it to a whole number.
 */
#include "screens/groups/input_texts_view.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "screens/groups/number_boxes_view.h"

#include <limits>

namespace zorv {

std::string BoxUnits(std::string_view boxName, bool metric)
{
    return UnitsIn(FindInputBox(boxName), metric).units;
}

namespace {

std::string WithUnits(std::string number, std::string_view boxName, bool metric)
{
    const std::string units = BoxUnits(boxName, metric);
    // A box without units gets no trailing blank: lactation number 2 reads "2.0", not "2.0 ".
    return units.empty() ? number : number + " " + units;
}

} // namespace

std::string BoxNumberText(float shown, std::string_view pattern, std::string_view boxName,
                          const InputDisplay& display)
{
    return WithUnits(FormatValue(shown, pattern, display.style), boxName, display.metric);
}

std::string BoxNumberText(double shown, std::string_view pattern, std::string_view boxName,
                          const InputDisplay& display)
{
    return WithUnits(FormatValue(shown, pattern, display.style), boxName, display.metric);
}

std::string SuffixedNumberText(float shown, std::string_view pattern, std::string_view suffix,
                               const NumberStyle& style)
{
    return FormatValue(shown, pattern, style) + std::string(suffix);
}

std::string SuffixedNumberText(double shown, std::string_view pattern, std::string_view suffix,
                               const NumberStyle& style)
{
    return FormatValue(shown, pattern, style) + std::string(suffix);
}

void StoreShown(float& field, const BoxEntry& entry, InputQuantity quantity, bool metric)
{
    // An empty entry leaves the field exactly as it was, so no value shown rounded is ever written
    // back.
    if (entry)
        field = StoredValue(quantity, metric, *entry);
}

void StoreWhole(std::int16_t& field, const BoxEntry& entry)
{
    if (!entry)
        return;
    const double whole = RoundHalfEven(*entry);
    // The same range rule as the table's SetWhole: an entry of 40000 rounds beyond int16 and
    // leaves the field unchanged.
    if (whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max())
        field = static_cast<std::int16_t>(whole);
}

std::vector<std::string> ListItems(std::span<const char* const> texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace zorv
