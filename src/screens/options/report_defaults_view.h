// What the Options screen's Reports tab shows, as plain values, and the two
// ways between them and the settings: ShownReportDefaults fills the record
// from the settings (the screen's set-up), StoreReportDefaults puts the
// record back (leaving the screen, or any change the user makes). A value
// the controls cannot hold or give back (a font size not in the list, a
// zoom that is no usable percentage) leaves its setting as it was.
#pragma once

#include "core/simulation.h"
#include "reports/header_footer_texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// A report-component list: its texts and ticks.
struct ComponentList {
    std::vector<std::string> items;
    std::vector<bool> ticked;
};

struct ReportDefaultValues {
    ComponentList groupComponents; // the list of the solution level in force
    ComponentList herdComponents;
    std::string headerFont;        // the entry shown; empty for none
    std::string headerFontSize;    // the size entry selected; empty for none
    std::string bodyFont;
    std::string bodyFontSize;
    HeaderFooterTexts headerFooter;
    std::string zoom;              // "100%"
    int zoomMode = -1;             // the entry selected; -1 for none
    bool showReportOptions = false;
};

inline constexpr const char* kShowReportOptionsCaption = "Show Header/Footer Edit Screen For Every Report";

// The group components of the level in force, ticked from the mask.
ComponentList ShownGroupComponents(const Simulation& sim);
ReportDefaultValues ShownReportDefaults(const Simulation& sim);
void StoreReportDefaults(const ReportDefaultValues& values, Simulation& sim);

// The font sizes offered: every even size from 8 to 72.
std::vector<std::string> FontSizeTexts();
// The entry a size selects (the size to the nearest whole number); empty
// when no entry matches.
std::string FontSizeChoice(float size, const NumberStyle& style);

// The zoom percentages offered, and the zoom modes in the order of their
// numbers.
inline constexpr std::array<const char*, 15> kZoomTexts{"25%", "50%", "55%", "60%", "65%", "70%", "75%", "80%",
                                                        "85%", "90%", "95%", "100%", "150%", "200%", "400%"};
inline constexpr std::array<const char*, 6> kZoomModeTexts{"Percentage", "Thumbnail",  "Two Pages",
                                                           "Whole Page", "Page Width", "Stretch"};
std::string ZoomText(std::int16_t zoom, const NumberStyle& style);
// A typed zoom: a whole percentage the report preview can use, with or
// without its "%"; none for any other text.
std::optional<std::int16_t> ZoomFromText(std::string_view text, const NumberStyle& style);

} // namespace zorv
