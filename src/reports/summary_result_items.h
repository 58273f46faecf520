// The 43 summary result items: the names the Groups screen's summary panel
// shows lines for and the Options screen offers for its nine slots, in the
// order both use. Declared once; the line of each item is built beside it.
#pragma once

#include <array>
#include <string_view>

namespace zorv {

inline constexpr std::array<std::string_view, 43> kSummaryResultItems{
    "Total ME Concentration",
    "Total NEm Concentration",
    "Total NEl Concentration",
    "Total NEg Concentration",
    "Diet ME",
    "Diet NEm",
    "Diet NEl",
    "Diet NEg",
    "Target ADG",
    "ME Balance",
    "MP Balance",
    "Physically Effective NDF Bal.",
    "Entered Milk",
    "ME Allowable Milk",
    "MP Allowable Milk",
    "AA Allowable Milk",
    "Average Daily Gain",
    "ME Allowable Gain",
    "MP Allowable Gain",
    "AA Allowable Gain",
    "First Limiting AA",
    "Second Limiting AA",
    "Predicted Dry Matter Intake",
    "Actual Dry Matter Intake",
    "Condition Score Change",
    "DMI/Maintenance DMI",
    "Predicted Ruminal pH",
    "Peptide Balance",
    "Rumen Nitrogen Balance",
    "Nitrogen Balance",
    "DIP",
    "Soluble Protein",
    "Total NFC",
    "Total Fat",
    "Net Methionine Requirement",
    "Net Lysine Requirement",
    "Individual Ration Cost",
    "Group Ration Cost",
    "Fecal Output",
    "Urine Output",
    "Total Manure Output",
    "Total Nitrogen Excretion",
    "Total Phosphorus Excretion",
};

} // namespace zorv
