// A document measures each text in each font once while it is written, and
// measures again after a new start: the widths come from the font engine,
// whose shaping is the dearest step of laying a report out.
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/text_lines.h"
#include "platform/document/layout/text_width_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorv {
namespace {

// Fixed-pitch widths that count how often each (size, text) is measured.
class CountingMeasurer final : public TextMeasurer {
  public:
    double width(const FontSpec& font, std::string_view text) const override
    {
        ++calls[{font.size, std::string(text)}];
        return fixed.width(font, text);
    }
    double lineHeight(const FontSpec& font) const override { return fixed.lineHeight(font); }
    double averageCharWidth(const FontSpec& font) const override { return fixed.averageCharWidth(font); }

    FixedPitchMeasurer fixed;
    mutable std::map<std::pair<float, std::string>, int> calls;
};

TEST(TextWidthCache, MeasuresEachTextInEachFontOnce)
{
    auto counting = std::make_shared<CountingMeasurer>();
    TextWidthCache cache(counting);
    FontSpec ten;
    FontSpec twelve;
    twelve.size = 12;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(cache.width(ten, "Corn Silage"), 1100);
        EXPECT_DOUBLE_EQ(cache.width(twelve, "Corn Silage"), 1320);
        EXPECT_DOUBLE_EQ(cache.width(ten, "Hay"), 300);
    }
    EXPECT_EQ(counting->calls,
              (std::map<std::pair<float, std::string>, int>{
                  {{10.0f, "Corn Silage"}, 1}, {{10.0f, "Hay"}, 1}, {{12.0f, "Corn Silage"}, 1}}));
    cache.clear();
    EXPECT_DOUBLE_EQ(cache.width(ten, "Hay"), 300);
    EXPECT_EQ((counting->calls[{10.0f, "Hay"}]), 2);
}

// Wrapping a paragraph tries starts of its lines, the line and the start a
// word longer, wider than the room: every width tried is kept, so that a
// paragraph the report writes again (for each group, on each page) is
// wrapped without a width measured again, into the same lines.
TEST(TextWidthCache, AParagraphWrappedAgainMeasuresNothing)
{
    auto counting = std::make_shared<CountingMeasurer>();
    TextWidthCache cache(counting);
    const FontSpec ten;
    const std::string paragraph =
        "The dry matter intake is predicted from the body weight, the milk and the days in milk of the group";
    const std::vector<std::string> lines = WrapLine(cache, ten, paragraph, 2000);
    ASSERT_EQ(lines.size(), 6u);
    const auto measured = counting->calls;
    for (const auto& [text, times] : measured)
        EXPECT_EQ(times, 1) << text.second;
    EXPECT_EQ(WrapLine(cache, ten, paragraph, 2000), lines);
    EXPECT_EQ(counting->calls, measured);
}

// Every width fit of a report asks for the same cells and samples again: a
// document measures them once, and once more in the next document.
TEST(TextWidthCache, ADocumentMeasuresItsTextsOncePerDocument)
{
    auto counting = std::make_shared<CountingMeasurer>();
    LayoutDocument doc(counting);
    for (int run = 1; run <= 2; ++run) {
        doc.startDoc();
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(doc.textWidth("Feed Name     "), 1400);
            doc.startTable();
            doc.setRows(1);
            doc.setColumns(1);
            doc.setCellText(1, 1, "Soybean Meal 48");
            EXPECT_DOUBLE_EQ(doc.cellTextWidth(1, 1), 1500);
            doc.endTable();
        }
        doc.endDoc();
        EXPECT_EQ((counting->calls[{10.0f, "Feed Name     "}]), run);
        EXPECT_EQ((counting->calls[{10.0f, "Soybean Meal 48"}]), run);
    }
}

} // namespace
} // namespace zorv
