// What both diet summary sheets build on: quotients that may be undefined
// and the cells of a layout table set in order.
#pragma once

#include "core/regional_settings.h"
#include "platform/document/report_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::sections::diet_sheets {

// numerator ÷ denominator, worked in double and kept as a Single; no value
// when the denominator is not above 0.
std::optional<float> Quotient(double numerator, double denominator);
// numerator ÷ denominator × 100, the same way.
std::optional<float> Percent(double numerator, double denominator);
// value × factor, kept as a Single; no value stays no value.
std::optional<float> Scaled(std::optional<float> value, double factor);

// One cell text of a layout table.
struct CellText {
    int row = 0;
    int column = 0;
    std::string text;
    bool operator==(const CellText&) const = default;
};
using CellTexts = std::vector<CellText>;

// Sets the cells in their order: a later text for a cell replaces the
// earlier one.
void SetCellTexts(ReportDocument& doc, const CellTexts& cells);

} // namespace zorv::sections::diet_sheets
