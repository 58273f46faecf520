/*
 * Checks the phosphorus and potassium stage on three feeds: bought corn, home-grown hay and an
 * unfed mineral. Each feed's amount is its percentage content times its intake, and the totals add
 * up the feeds. The purchased arrays count only feeds that are not home grown. Run clears the
 * results before each call, so the published count reflects a single call.
 */
#include "model/model_procedures.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::SetRation;

class PhosphorusPotassium : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Corn bought in, hay home grown, a mineral not fed.
        corn = AddFeed(feeds, "Corn");
        corn->P = 0.4f;
        corn->K = 1.5f;
        hay = AddFeed(feeds, "Hay");
        hay->P = 0.2f;
        hay->K = 2;
        hay->HomeGrown = true;
        auto mineral = AddFeed(feeds, "Mineral");
        mineral->P = 10;
        mineral->K = 1;
        // The intakes follow the order in which the feeds were added: 10, 5 and 0 kg. With zero
        // intake, the mineral's 10 % phosphorus must add nothing.
        SetRation(group, feeds, {10, 5, 0});
        m.NumFeeds = 3;
    }

    void Run()
    {
        m.ModelResults.clear();
        ComputePhosphorusPotassium(m, group, feeds);
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
    FeedPtr corn, hay;
};

TEST_F(PhosphorusPotassium, FedAndPurchased)
{
    Run();
    // Corn 0.4 % of 10 kg = 0.04 kg P and 0.15 kg K; hay 0.01 and 0.1, home grown.
    EXPECT_FLOAT_EQ(m.P_Feed_x(1), 0.04f);
    EXPECT_FLOAT_EQ(m.K_Feed_x(1), 0.15f);
    EXPECT_FLOAT_EQ(m.P_Feed_x(2), 0.01f);
    EXPECT_FLOAT_EQ(m.K_Feed_x(2), 0.1f);
    EXPECT_FLOAT_EQ(m.Purchased_P_Feed_x(1), 0.04f);
    EXPECT_EQ(m.Purchased_P_Feed_x(2), 0);
    EXPECT_EQ(m.Purchased_K_Feed_x(2), 0);
    // Not fed: nothing, in all four arrays.
    for (const SingleArray* a : {&m.P_Feed_x, &m.K_Feed_x, &m.Purchased_P_Feed_x, &m.Purchased_K_Feed_x})
        EXPECT_EQ((*a)(3), 0);
    EXPECT_FLOAT_EQ(m.P_Feed_Total, 0.05f);
    EXPECT_FLOAT_EQ(m.K_Feed_Total, 0.25f);
    EXPECT_FLOAT_EQ(m.Purchased_P_Feed_Total, 0.04f);
    EXPECT_FLOAT_EQ(m.Purchased_K_Feed_Total, 0.15f);
    EXPECT_EQ(m.ModelResults.size(), 8);
}

TEST_F(PhosphorusPotassium, AHomeGrownRationBuysNothing)
{
    // Once the corn is also marked home grown, both purchased totals drop to 0, while the fed
    // total stays at 0.04 plus 0.01.
    corn->HomeGrown = true;
    Run();
    EXPECT_EQ(m.Purchased_P_Feed_Total, 0);
    EXPECT_EQ(m.Purchased_K_Feed_Total, 0);
    EXPECT_FLOAT_EQ(m.P_Feed_Total, 0.05f);
}

} // namespace
} // namespace zorv
