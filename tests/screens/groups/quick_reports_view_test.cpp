// The quick reports' refusal: no report for a group without a ration (or
// when there is no group), with the message that says why.
#include "screens/groups/quick_reports_view.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

TEST(QuickReportsView, AGroupWithoutARationGetsNoReport)
{
    AnimalGroupClass unfed;
    unfed.TotalDMFed = 0;
    const AnimalGroupClass* groups[] = {nullptr, &unfed};
    for (const AnimalGroupClass* group : groups) {
        const auto refusal = QuickReportRefusal(group);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, "Reports cannot be generated for an animal group without a ration.");
        EXPECT_EQ(refusal->title, "No Ration Defined");
        EXPECT_EQ(refusal->icon, MessageIcon::Information);
        EXPECT_EQ(refusal->buttons, MessageButtons::OK);
    }
}

TEST(QuickReportsView, AnyRationIsEnough)
{
    AnimalGroupClass fed;
    for (float total : {0.001f, 21.5f}) {
        fed.TotalDMFed = total;
        EXPECT_FALSE(QuickReportRefusal(&fed)) << total;
    }
}

} // namespace
} // namespace zorv::testing
