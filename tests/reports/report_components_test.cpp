/*
 * Tests the component tables behind the Reports screen: the two level lists of group components,
 * exact-text lookup, the five herd components, and the bit mask that records which items of a list
 * are ticked. The helpers Texts and Ticked turn a level's list, or a mask decoded against it, into
 * plain strings so each test can compare whole lists. Bit i of a mask stands for item i of the
 * list it is decoded against, so one mask means different components on Level 1 and Level 2.
 */
#include "reports/report_components.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

// Null entries become "<gap>" instead of being dereferenced, so a hole in a list shows up as a
// failed comparison rather than a crash.
std::vector<std::string> Texts(bool levelOne)
{
    std::vector<std::string> texts;
    for (const GroupComponent* c : GroupComponents(levelOne))
        texts.push_back(c ? c->text : "<gap>");
    return texts;
}

TEST(ReportComponents, LevelListsHoldTheirComponentsInOrder)
{
    const auto one = Texts(true);
    const auto two = Texts(false);
    // Level 1 holds 15 items and Level 2 holds 24; both end on "Biological Values".
    ASSERT_EQ(one.size(), 15u);
    ASSERT_EQ(two.size(), 24u);
    EXPECT_EQ(one.front(), "One Page Summary");
    EXPECT_EQ(one[4], "Diet Summary");
    EXPECT_EQ(two[4], "Diet Evaluation");
    EXPECT_EQ(one.back(), "Biological Values");
    EXPECT_EQ(two.back(), "Biological Values");
    // Level 1 leaves out "Diet Evaluation" and "Ration Energy", so position 4 is "Diet Summary"
    // there but "Diet Evaluation" on Level 2.
    for (const auto& t : one) {
        EXPECT_NE(t, "<gap>");
        EXPECT_NE(t, "Diet Evaluation");
        EXPECT_NE(t, "Ration Energy");
    }
    for (const auto& t : two)
        EXPECT_NE(t, "<gap>");
}

TEST(ReportComponents, TextsFindTheirComponents)
{
    // Each lookup must return the table entry's own address, so the texts must be unique: with a
    // duplicate, the second entry would find the first and fail.
    for (const GroupComponent& c : AllGroupComponents())
        EXPECT_EQ(FindGroupComponent(c.text), &c);
    for (const HerdComponent& c : HerdComponents())
        EXPECT_EQ(FindHerdComponent(c.text), &c);
    // Lookup is exact: a trailing space or a different case misses, and the herd lookup does not
    // find a text outside the herd list.
    EXPECT_EQ(FindGroupComponent("Feeds Summary "), nullptr);
    EXPECT_EQ(FindGroupComponent("feeds summary"), nullptr);
    EXPECT_EQ(FindHerdComponent("Feeds Summary"), nullptr);
}

TEST(ReportComponents, HerdListIsTheReportsScreensFive)
{
    const auto herd = HerdComponents();
    ASSERT_EQ(herd.size(), 5u);
    EXPECT_STREQ(herd[0].text, "Inputs Summary");
    EXPECT_STREQ(herd[1].text, "Whole Herd Analysis");
    EXPECT_STREQ(herd[4].text, "Simulation Comments");
    EXPECT_EQ(herd[1].orientation, Orientation::Portrait);
    EXPECT_EQ(herd[2].orientation, Orientation::Landscape);
}

// Decodes the mask against this level's list length and keeps the texts of the ticked positions,
// in list order.
std::vector<std::string> Ticked(std::int32_t mask, bool levelOne)
{
    const auto list = GroupComponents(levelOne);
    const auto ticks = DecodeComponentMask(mask, list.size());
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (ticks[i])
            texts.push_back(list[i]->text);
    return texts;
}

TEST(ReportComponents, MaskDecodesBitByBit)
{
    using V = std::vector<std::string>;
    // 5 = bits 0 and 2.
    EXPECT_EQ(Ticked(5, true), (V{"One Page Summary", "Min/Vit Feed Report"}));
    // 16 = bit 4: "Diet Summary" on Level 1, "Diet Evaluation" on Level 2.
    EXPECT_EQ(Ticked(16, true), (V{"Diet Summary"}));
    EXPECT_EQ(Ticked(16, false), (V{"Diet Evaluation"}));
    EXPECT_EQ(Ticked(17, false), (V{"One Page Summary", "Diet Evaluation"}));
    // A mask of -1 ticks nothing at all, rather than every item.
    EXPECT_EQ(Ticked(-1, false), V{});
    // Bits beyond the list tick nothing: 32 on the five herd items ticks
    // none, 32 + 2 only the second.
    EXPECT_EQ(DecodeComponentMask(32, 5), std::vector<bool>(5, false));
    EXPECT_EQ(DecodeComponentMask(34, 5), (std::vector<bool>{false, true, false, false, false}));
    // Bit 15 on Level 1 (15 items) is beyond the list.
    EXPECT_EQ(Ticked(1 << 15, true), V{});
    // On Level 2 the 24 items reach bit 15, which ticks the sixteenth item.
    EXPECT_EQ(Ticked(1 << 15, false), (V{"Amino Acid Supply and Requirements"}));
}

TEST(ReportComponents, MaskRoundTrips)
{
    // Any mask that fits in 24 bits decodes and encodes back to itself.
    for (std::int32_t mask : {0, 1, 5, 17, (1 << 24) - 1, 0x00AA55})
        EXPECT_EQ(EncodeComponentMask(DecodeComponentMask(mask, 24)), mask);
    // Decoding over 5 items keeps only bits 0 to 4, so all bits set come back as 31.
    EXPECT_EQ(EncodeComponentMask(DecodeComponentMask(0x7FFFFFFF, 5)), 31);
}

} // namespace
} // namespace zorv
