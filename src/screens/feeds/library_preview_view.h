// The preview of the Add Feeds window as texts: a header row and one row per
// selected feed, 87 columns, each column one field of the library record.
// Nothing is converted but the cost in English units; every text that reads
// as a number is shown with two decimals in the system's notation, whatever
// the decimal-comma option says.
#pragma once

#include "core/regional_settings.h"
#include "platform/feedlib/library_record.h"

#include <array>
#include <string>
#include <vector>

namespace zorv {

struct PreviewColumn {
    const char* header;
    const char* field; // the library field shown under it
};

inline constexpr int kPreviewColumnCount = 87;
inline constexpr int kPreviewCostColumn = 3;
inline constexpr int kPreviewReferenceColumn = 2;
inline constexpr const char* kMetricCostHeader = "Cost ($/Metric Ton AF)";
inline constexpr const char* kEnglishCostHeader = "Cost ($/English Ton AF)";
// The preview's columns in order; the cost column carries its metric header.
const std::array<PreviewColumn, kPreviewColumnCount>& PreviewColumns();

std::vector<std::string> PreviewHeaders(bool metric);

// A field's value as the preview reads it, before the display rule: the
// stored text or number in its ordinary form (the number's shortest text,
// the system's decimal separator), the cost per English ton when metric is
// false, "None" for a reference number without a value, empty for a field
// the record lacks or a Null.
std::string PreviewFieldText(const feedlib::LibraryRecord& record, int column, bool metric,
                             const RegionalSettings& regional);

// The display rule: a text that reads as a number, with two decimals.
std::string PreviewCellText(const std::string& text, const RegionalSettings& regional);

using PreviewTable = std::vector<std::vector<std::string>>;

// The header row, then one row per record in the order given.
PreviewTable LibraryPreview(const std::vector<feedlib::LibraryRecord>& records, bool metric,
                            const RegionalSettings& regional);

} // namespace zorv
