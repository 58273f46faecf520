/*
 * Converts between the simulation's report settings and the plain values the Reports options tab
 * shows. ShownReportDefaults builds the record: both component lists are ticked from stored bit
 * masks, font sizes are matched against the offered even sizes, the zoom becomes percentage text,
 * and a zoom mode is kept only when it names an entry. StoreReportDefaults writes the record back.
 * It re-encodes ticks as masks and reads font-size and zoom texts in the simulation's number
 * style, so a text that does not read as a usable number leaves its setting unchanged.
 */
#include "screens/options/report_defaults_view.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/text_trim.h"
#include "platform/document/preview_zoom.h"
#include "reports/report_components.h"

#include <cmath>

namespace zorv {
namespace {

// Sizes run from here to kLargestFontSize in steps of 2, so 8, 10, …, 72 gives 33 entries.
constexpr int kSmallestFontSize = 8;
constexpr int kLargestFontSize = 72;

ComponentList ListOf(std::vector<std::string> items, std::int32_t mask)
{
    ComponentList list;
    // The ticks are decoded before the move, because items.size() must be read while the vector
    // still holds the names.
    list.ticked = DecodeComponentMask(mask, items.size());
    list.items = std::move(items);
    return list;
}

// The size a size box gives back: its text when that is a number.
void StoreFontSize(const std::string& text, float& size, const NumberStyle& style)
{
    // An empty or non-numeric text keeps the old size. For example, a stored 11 matches no even
    // entry, so FontSizeChoice gives "", and storing that back leaves 11 in place.
    if (const auto value = ReadShownNumber(text, style))
        size = static_cast<float>(*value);
}

} // namespace

ComponentList ShownGroupComponents(const Simulation& sim)
{
    std::vector<std::string> items;
    // The texts come from the components of sim.LevelOne, so the list and its mask bits follow
    // that setting.
    for (const GroupComponent* component : GroupComponents(sim.LevelOne))
        items.emplace_back(component->text);
    return ListOf(std::move(items), sim.GroupReportComponents);
}

ReportDefaultValues ShownReportDefaults(const Simulation& sim)
{
    const NumberStyle style = sim.numberStyle();
    ReportDefaultValues values;
    values.groupComponents = ShownGroupComponents(sim);
    std::vector<std::string> herd;
    for (const HerdComponent& component : HerdComponents())
        herd.emplace_back(component.text);
    values.herdComponents = ListOf(std::move(herd), sim.HerdReportComponents);
    values.headerFont = sim.HeaderFont;
    values.headerFontSize = FontSizeChoice(sim.HeaderFontSize, style);
    values.bodyFont = sim.BodyFont;
    values.bodyFontSize = FontSizeChoice(sim.BodyFontSize, style);
    values.headerFooter = ShownHeaderFooterTexts(sim);
    values.zoom = ZoomText(sim.DefaultZoom, style);
    // Only 0 to 5 (the six kZoomModeTexts) select an entry. A stored 6 or -1 shows as -1, meaning
    // nothing selected.
    const bool knownMode = sim.DefaultZoomMode >= 0 && sim.DefaultZoomMode < std::int16_t{kZoomModeTexts.size()};
    values.zoomMode = knownMode ? sim.DefaultZoomMode : -1;
    values.showReportOptions = sim.ShowReportOptions;
    return values;
}

void StoreReportDefaults(const ReportDefaultValues& values, Simulation& sim)
{
    const NumberStyle style = sim.numberStyle();
    sim.GroupReportComponents = EncodeComponentMask(values.groupComponents.ticked);
    sim.HerdReportComponents = EncodeComponentMask(values.herdComponents.ticked);
    sim.HeaderFont = values.headerFont;
    StoreFontSize(values.headerFontSize, sim.HeaderFontSize, style);
    sim.BodyFont = values.bodyFont;
    StoreFontSize(values.bodyFontSize, sim.BodyFontSize, style);
    StoreHeaderFooterTexts(values.headerFooter, sim);
    // A zoom text that ZoomFromText rejects leaves DefaultZoom as it was.
    if (const auto zoom = ZoomFromText(values.zoom, style))
        sim.DefaultZoom = *zoom;
    // The same range as on the way in: -1 (no entry selected) or any out-of-range index keeps the
    // stored mode.
    if (values.zoomMode >= 0 && values.zoomMode < static_cast<int>(kZoomModeTexts.size()))
        sim.DefaultZoomMode = static_cast<std::int16_t>(values.zoomMode);
    sim.ShowReportOptions = values.showReportOptions;
}

std::vector<std::string> FontSizeTexts()
{
    std::vector<std::string> sizes;
    for (int size = kSmallestFontSize; size <= kLargestFontSize; size += 2)
        sizes.push_back(IntegerText(size));
    return sizes;
}

std::string FontSizeChoice(float size, const NumberStyle& style)
{
    // The size is formatted with the "0" pattern and compared as text, so 12 gives "12" and
    // matches, while 11 gives "11", which no even entry equals.
    const std::string text = FormatValue(size, "0", style);
    for (const std::string& entry : FontSizeTexts()) {
        if (entry == text)
            return entry;
    }
    return {};
}

std::string ZoomText(std::int16_t zoom, const NumberStyle& style)
{
    // 100 becomes "100%", the same form as the kZoomTexts entries.
    return FormatValue(zoom, "0", style) + "%";
}

std::optional<std::int16_t> ZoomFromText(std::string_view text, const NumberStyle& style)
{
    // Blanks are trimmed first and then one trailing "%" is dropped, so " 150%\t" is read as
    // "150".
    std::string number(TrimBlanks(text, " \t"));
    if (!number.empty() && number.back() == '%')
        number.pop_back();
    const auto value = ReadShownNumber(number, style);
    // Fractions such as "62.5" and values outside kLeastZoomPercent to kMostZoomPercent give none.
    // The cast below runs only after this range check.
    if (!value || *value != std::floor(*value) || *value < kLeastZoomPercent || *value > kMostZoomPercent)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

} // namespace zorv
