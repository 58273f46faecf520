// The mix averages: each of the eleven values averaged over the mix's feeds
// with their as-fed amounts in the batch as weights, worked by hand.
#include "core/mix_averages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

struct FeedValues {
    float share; // MixPercent
    float dm, fat, cp, solP, ndf, ca, p, k, mg, na, cl;
};

MixClass Mix(float total, const std::vector<FeedValues>& feeds)
{
    MixClass mix;
    mix.MixName = "Test";
    mix.MixTotal = total;
    int n = 0;
    for (const FeedValues& v : feeds) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = "Feed " + std::to_string(++n) + " (M)";
        feed->MixPercent = v.share;
        feed->DM = v.dm;
        feed->Fat = v.fat;
        feed->CP = v.cp;
        feed->SolP = v.solP;
        feed->NDF = v.ndf;
        feed->Ca = v.ca;
        feed->P = v.p;
        feed->K = v.k;
        feed->Mg = v.mg;
        feed->Na = v.na;
        feed->Cl = v.cl;
        mix.MixFeeds.add(feed->FeedName, feed);
    }
    mix.NumMixFds = static_cast<std::int16_t>(n);
    return mix;
}

void ExpectMeans(const MixClass& mix, const std::array<float, kMixAverageColumns>& expected)
{
    const auto means = MixAverages(mix);
    ASSERT_TRUE(means.has_value());
    for (int k = 0; k < kMixAverageColumns; ++k)
        EXPECT_FLOAT_EQ((*means)[k], expected[k]) << kMixAverageColumnList[k].label;
}

TEST(MixAverages, TheElevenColumnsInTheirOrder)
{
    std::vector<std::string> labels;
    for (const MixAverageColumn& column : kMixAverageColumnList)
        labels.push_back(column.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"DM", "Fat", "CP", "Sol-P", "NDF", "Ca", "P", "K", "Mg", "Na", "Cl"}));
}

// A wet and a dry feed in equal dry-matter shares of 10 kg: silage at 25 %
// DM weighs 0.5 x 10 / 0.25 = 20 kg as fed, grain at 100 % DM 0.5 x 10 / 1 =
// 5 kg. Weights 20 : 5 = 4 : 1, total 25.
//   DM  (25 x 20 + 100 x 5) / 25 = 1000 / 25 = 40
//   Fat (2 x 20 + 4 x 5) / 25 = 60 / 25 = 2.4
//   CP  (8 x 20 + 40 x 5) / 25 = 360 / 25 = 14.4   (the dry matter's own CP
//       would be (8 + 40) / 2 = 24: every column leans 4 : 1 to the silage)
//   SolP (50 x 20 + 25 x 5) / 25 = 1125 / 25 = 45
//   NDF (60 x 20 + 10 x 5) / 25 = 1250 / 25 = 50
//   Ca  (0.5 x 20 + 0 x 5) / 25 = 0.4, P (0.2 x 20 + 0.7 x 5) / 25 = 0.3
//   K   (1 x 20 + 0.5 x 5) / 25 = 0.9, Mg (0.25 x 20 + 0.25 x 5) / 25 = 0.25
//   Na  (0 x 20 + 1 x 5) / 25 = 0.2, Cl (0.1 x 20 + 0.6 x 5) / 25 = 0.2
TEST(MixAverages, WeightedByTheFeedsAsFedAmounts)
{
    ExpectMeans(Mix(10, {{0.5f, 25, 2, 8, 50, 60, 0.5f, 0.2f, 1, 0.25f, 0, 0.1f},
                         {0.5f, 100, 4, 40, 25, 10, 0, 0.7f, 0.5f, 0.25f, 1, 0.6f}}),
                {40, 2.4f, 14.4f, 45, 50, 0.4f, 0.3f, 0.9f, 0.25f, 0.2f, 0.2f});
}

// A feed without dry matter weighs nothing, whatever its share: the means
// are the other feed's values. Here 0.1 x 10 / 0.5 = 2 kg of the one feed.
TEST(MixAverages, AFeedWithoutDryMatterCountsForNothing)
{
    ExpectMeans(Mix(10, {{0.9f, 0, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
                         {0.1f, 50, 3, 12, 30, 40, 0.6f, 0.4f, 1.2f, 0.3f, 0.1f, 0.2f}}),
                {50, 3, 12, 30, 40, 0.6f, 0.4f, 1.2f, 0.3f, 0.1f, 0.2f});
}

TEST(MixAverages, NoWeightGivesNoMeans)
{
    const FeedValues dry{0.5f, 80, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    FeedValues noShare = dry;
    noShare.share = 0;
    FeedValues noDryMatter = dry;
    noDryMatter.dm = 0;
    EXPECT_FALSE(MixAverages(Mix(0, {dry, dry})).has_value()) << "no batch amount yet";
    EXPECT_FALSE(MixAverages(Mix(10, {noShare, noShare})).has_value());
    EXPECT_FALSE(MixAverages(Mix(10, {noDryMatter, noDryMatter})).has_value());
    EXPECT_FALSE(MixAverages(Mix(10, {})).has_value());
    EXPECT_TRUE(MixAverages(Mix(10, {noShare, dry})).has_value());
}

} // namespace
} // namespace zorv
