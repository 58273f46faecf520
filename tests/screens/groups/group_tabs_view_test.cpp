// The four tabs of the Groups screen: their order and captions, and which
// GroupInputTab values name one of them.
#include "screens/groups/group_tabs_view.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv::testing {
namespace {

TEST(GroupTabs, TheTabsInTheScreensOrder)
{
    const char* const captions[] = {"Description", "Production", "Mgt/Environment", "Ration"};
    for (int tab = 0; tab < kGroupTabCount; ++tab)
        EXPECT_EQ(std::string(kGroupTabCaptions[tab]), captions[tab]) << tab;
    EXPECT_EQ(static_cast<int>(GroupTab::Ration), 3);
}

TEST(GroupTabs, OnlyTheFourIndexesNameATab)
{
    const struct {
        int tab;
        bool named;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {3, true}, {4, false}, {32767, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsGroupTab(c.tab), c.named) << c.tab;
}

} // namespace
} // namespace zorv::testing
