// The feed-components grid's rows without a window: labels in each unit
// system, the text of each kind of row, and what a text stores back.
#include "screens/feeds/feed_components_view.h"

#include "core/created_feed.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv {
namespace {

NumberStyle ComponentsStyle(bool decimalComma)
{
    return NumberStyle{RegionalSettings{}, decimalComma};
}

FeedClass Sample()
{
    FeedClass feed = CreatedFeed(kLegumeForage);
    feed.FeedName = "Alfalfa hay (M)";
    feed.MixFeed = true;
    feed.IntRefNum = "";
    feed.Cost = 100;
    feed.Pasture = true;
    feed.Fat = 12.5f;
    feed.Co = 0.123f;
    feed.VitA = 10;
    feed.VitE = 100;
    feed.MnBio = 0.0075f;
    return feed;
}

TEST(FeedComponents, OnlyCostAndVitaminLabelsFollowTheUnits)
{
    EXPECT_EQ(FeedComponentLabel(0, true), "Feed Name");
    EXPECT_EQ(FeedComponentLabel(3, true), "Cost ($/Metric Ton)");
    EXPECT_EQ(FeedComponentLabel(3, false), "Cost ($/English Ton)");
    EXPECT_EQ(FeedComponentLabel(62, false), "Vitamin A (1000 IU/lb)");
    EXPECT_EQ(FeedComponentLabel(63, true), "Vitamin D (1000 IU/kg)");
    EXPECT_EQ(FeedComponentLabel(64, false), "Vitamin E (IU/lb)");
    EXPECT_EQ(FeedComponentLabel(88, true), "Vit E - Bioavailability (g/g)");
    int differing = 0;
    for (int row = 0; row < kFeedComponentRows; ++row)
        differing += FeedComponentLabel(row, true) != FeedComponentLabel(row, false) ? 1 : 0;
    EXPECT_EQ(differing, 4);
    EXPECT_THROW(FeedComponentLabel(kFeedComponentRows, true), ProgramError);
}

// The text of each kind of row, in each unit system, with and without the
// decimal comma.
TEST(FeedComponents, TextsByKindUnitsAndDecimalComma)
{
    const FeedClass feed = Sample();
    struct Case {
        int row;
        bool metric;
        bool comma;
        const char* text;
    };
    const Case cases[] = {
        {0, true, false, "Alfalfa hay (M)"}, // a mix feed keeps its ending
        {1, false, true, "Legume Forage"},
        {2, true, false, "None"},            // no reference number
        {3, true, false, "100.00"},
        {3, false, false, "90.72"},          // 100 x 0.90718 = 90.718
        {3, false, true, "90,72"},
        {4, true, false, "0.00"},
        {5, true, true, "100,00"},
        {6, true, false, "True"},
        {7, false, false, "False"},
        {8, false, false, "91.00"},          // DM does not follow the units
        {15, true, true, "12,50"},           // Fat 12.5
        {25, true, false, "100000.00"},      // Protein-A
        {55, false, false, "0.12"},          // Co 0.123
        {62, true, false, "10.00"},
        {62, false, false, "4.54"},          // 10 / 2.20462 = 4.5359
        {64, false, true, "45,36"},          // 100 / 2.20462 = 45.3593
        {83, true, false, "0.01"},           // Mn bioavailability 0.0075
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FeedComponentLabel(c.row, c.metric) + (c.comma ? " comma" : ""));
        EXPECT_EQ(FeedComponentText(feed, c.row, c.metric, ComponentsStyle(c.comma)), c.text);
    }
    FeedClass numbered = feed;
    numbered.IntRefNum = "1-00-063";
    EXPECT_EQ(FeedComponentText(numbered, 2, true, ComponentsStyle(false)), "1-00-063");
}

TEST(FeedComponents, StoringATextConvertsBackToMetric)
{
    struct Case {
        int row;
        bool metric;
        bool comma;
        const char* text;
        float FeedClass::* field;
        double expected;
    };
    const Case cases[] = {
        // 90.72 x 1.1023 = 100.000656; the two factors are not reciprocals.
        {3, false, false, "90.72", &FeedClass::Cost, 100.000656},
        {3, true, false, "250.50", &FeedClass::Cost, 250.5},
        // 4.54 / 0.45359290943563974 = 4.54 x 2.20462 = 10.0089748
        {62, false, false, "4.54", &FeedClass::VitA, 10.0089748},
        {64, false, true, "45,36", &FeedClass::VitE, 100.0015632},
        {15, true, true, "12,50", &FeedClass::Fat, 12.5},
        {83, true, false, "0.01", &FeedClass::MnBio, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FeedComponentLabel(c.row, c.metric));
        FeedClass feed = Sample();
        StoreFeedComponent(feed, c.row, c.text, c.metric, ComponentsStyle(c.comma));
        EXPECT_NEAR(feed.*c.field, c.expected, std::fabs(c.expected) * 1e-6);
    }
}

TEST(FeedComponents, StoringTextsFlagsAndRefusedNumbers)
{
    const NumberStyle style = ComponentsStyle(false);
    FeedClass feed = Sample();
    StoreFeedComponent(feed, 0, "Other name", true, style);
    EXPECT_EQ(feed.FeedName, "Alfalfa hay (M)") << "the name row is never stored";
    StoreFeedComponent(feed, 2, "None", true, style);
    EXPECT_EQ(feed.IntRefNum, "None");
    StoreFeedComponent(feed, 1, "Mineral", true, style);
    EXPECT_EQ(feed.Category, "Mineral");
    StoreFeedComponent(feed, 6, "False", true, style);
    StoreFeedComponent(feed, 7, "True", true, style);
    EXPECT_FALSE(feed.Pasture);
    EXPECT_TRUE(feed.HomeGrown);
    StoreFeedComponent(feed, 15, "lots", true, style);
    StoreFeedComponent(feed, 16, "1e99", true, style);
    EXPECT_EQ(feed.Fat, 12.5f);
    EXPECT_EQ(feed.Ash, 10.0f);
    // Nothing else of the record moves.
    EXPECT_TRUE(feed.MixFeed);
}

TEST(FeedComponents, ShownTextStoredAgainOnlyMovesWhatItRounds)
{
    // What the old screen did on every visit, and why the screen now stores
    // only the cells edited: the shown texts stored back round the values.
    FeedClass feed = Sample();
    const NumberStyle style = ComponentsStyle(false);
    for (int row = 1; row < kFeedComponentRows; ++row)
        StoreFeedComponent(feed, row, FeedComponentText(feed, row, false, style), false, style);
    EXPECT_FLOAT_EQ(feed.MnBio, 0.01f);
    EXPECT_NE(feed.Cost, 100.0f);
}

} // namespace
} // namespace zorv
