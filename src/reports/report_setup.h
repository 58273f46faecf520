// Preparing a report document: its name, fonts, margins and placeholders
// (SetUpDoc), and its three-part header and footer from the items the user
// chose on the options screen (SetUpHeadandFoot).
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace zorv {

inline constexpr const char* kReportDocName = "ZORV Report";
inline constexpr const char* kHeaderPlaceholder = "Non-Empty";

// The header and footer items of the options screen.
inline constexpr const char* kItemGroupName = "Group Name";
inline constexpr const char* kItemPageNumber = "Page Number";
inline constexpr const char* kItemSimulationName = "Simulation Name";
inline constexpr const char* kItemGeneralDate = "General Date (1/1/99 3:27:16 PM)";
inline constexpr const char* kItemLongDate = "Long Date (Friday, January 1, 1999)";
inline constexpr const char* kItemMediumDate = "Medium Date (01-Jan-99)";
inline constexpr const char* kItemShortDate = "Short Date (1/1/99)";
inline constexpr const char* kItemLongTime = "Long Time (3:27:16 PM)";
inline constexpr const char* kItemShortTime = "Short Time (3:27 PM)";
inline constexpr const char* kItem24HrTime = "24 Hr Time (15:27)";
inline constexpr const char* kItemDisclaimer = "Disclaimer"; // footer slots only

// The items every header and footer box offers, in their order (the centre
// footer always holds the disclaimer).
inline constexpr std::array<const char*, 10> kHeaderFooterItems{
    kItemPageNumber, kItemGroupName,  kItemSimulationName, kItemGeneralDate, kItemLongDate,
    kItemMediumDate, kItemShortDate, kItemLongTime,       kItemShortTime,   kItem24HrTime};

inline constexpr const char* kGroupNameLabel = "Group Name :  ";
inline constexpr const char* kWholeHerdHeader = "Whole Herd Report";

// Sets EnergyFormat, the document name, fonts, margins (720 twips), header
// and footer distances (360 twips) and placeholders, then starts the document.
void SetUpDoc(ReportContext& report);

// Sets the header and footer for the group (or the whole herd) from
// HeaderItems and FooterItems; the date and time items read the present
// moment once, at this call.
void SetUpHeadandFoot(ReportContext& report, const AnimalGroupClass& group, bool wholeHerd);

// The part one item gives. `footer` tells a footer slot (where "Disclaimer"
// is recognised) from a header slot.
HeaderPart HeaderItemPart(const ReportContext& report, std::string_view item, bool footer,
                          const AnimalGroupClass& group, bool wholeHerd, const std::tm& now);

// "*** The ZORV v. 1.0.18 was used in this evaluation ***" for the program's version.
std::string DisclaimerLine();

} // namespace zorv
