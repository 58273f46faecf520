// The header and footer items as the header and footer boxes show them, and
// back into the settings.
#include "reports/header_footer_texts.h"

#include "reports/report_setup.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// ShownHeaderFooterTexts reads HeaderItems 1 to 3 as the header and FooterItems 1 and 3 as the
// left and right footer. HeaderItems 0 and the centre FooterItems 2 are ignored, and an empty item
// stays empty.
TEST(HeaderFooterTexts, ItemsOneToThreeOfTheHeaderAndTheOuterFooterItemsAreShown)
{
    Simulation sim;
    sim.HeaderItems[0] = "item 0 is never shown";
    sim.HeaderItems[1] = kItemMediumDate;
    sim.HeaderItems[2] = kItemGroupName;
    sim.HeaderItems[3] = "Spring rations";
    sim.FooterItems[1] = kItemSimulationName;
    sim.FooterItems[2] = "not the disclaimer";
    sim.FooterItems[3] = "";
    const HeaderFooterTexts texts = ShownHeaderFooterTexts(sim);
    EXPECT_EQ(texts.header, (std::array<std::string, 3>{kItemMediumDate, kItemGroupName, "Spring rations"}));
    EXPECT_EQ(texts.leftFooter, kItemSimulationName);
    EXPECT_EQ(texts.rightFooter, "");
}

TEST(HeaderFooterTexts, StoredAsTypedWithTheDisclaimerInTheCentreOfTheFooter)
{
    struct Case {
        std::array<std::string, 3> header;
        std::string left;
        std::string right;
    };
    // The cases cover item names, all-empty texts, and free text with padding.
    const Case cases[] = {
        {{kItemPageNumber, kItemGroupName, kItem24HrTime}, kItemShortDate, kItemPageNumber},
        {{"", "", ""}, "", ""},
        {{"Herd of 1999", "  padded  ", "Disclaimer"}, "Typed text", "Disclaimer"},
    };
    for (const Case& c : cases) {
        Simulation sim;
        sim.FooterItems[2] = kItemPageNumber;
        // Whatever FooterItems 2 held before (kItemPageNumber here), storing always puts
        // kItemDisclaimer there. The header, left and right texts are kept exactly as typed,
        // blanks and the word "Disclaimer" included.
        StoreHeaderFooterTexts({c.header, c.left, c.right}, sim);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(sim.HeaderItems[i + 1], c.header[i]);
        EXPECT_EQ(sim.FooterItems[1], c.left);
        EXPECT_EQ(sim.FooterItems[2], kItemDisclaimer);
        EXPECT_EQ(sim.FooterItems[3], c.right);
        EXPECT_EQ(ShownHeaderFooterTexts(sim).header, c.header); // read back as stored
    }
}

} // namespace
} // namespace zorv
