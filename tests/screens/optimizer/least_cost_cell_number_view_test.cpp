// The number in a cell of the Optimizer tabs: the leading number of a factor
// or amount text, or the whole text as typed.
#include "screens/optimizer/least_cost_cell_number_view.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorv {
namespace {

struct CellCase {
    const char* text;
    bool decimalComma;
    std::optional<float> cell;  // CellNumber: cut before "%" or a unit
    std::optional<float> plain; // PlainCellNumber: the whole text
};

// "1e39" reads as a number but is no Single; "1,000" has a thousands
// separator unless the comma is the decimal point.
TEST(CellNumber, LeadingNumberOrTheWholeText)
{
    const CellCase cases[] = {
        {"110%", false, 110.0f, std::nullopt},
        {"12.5 kg", false, 12.5f, std::nullopt},
        {" 7.25 ", false, 7.25f, 7.25f},
        {"-3", false, -3.0f, -3.0f},
        {"1,000", false, 1000.0f, 1000.0f},
        {"7,5%", true, 7.5f, std::nullopt},
        {"7,5", true, 7.5f, 7.5f},
        {"abc", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {"1e39", false, std::nullopt, std::nullopt},
    };
    for (const CellCase& c : cases) {
        const NumberStyle style{RegionalSettings{}, c.decimalComma};
        EXPECT_EQ(CellNumber(c.text, style), c.cell) << c.text;
        EXPECT_EQ(PlainCellNumber(c.text, style), c.plain) << c.text;
    }
}

} // namespace
} // namespace zorv
