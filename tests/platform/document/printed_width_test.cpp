// How wide a text prints: each tab takes the text after it to the next
// stop, every 720 twips from where the text begins, and a width is measured
// only as far as a limit needs. Fixed-pitch widths at 10 points: 100 twips a
// character.
#include "common/recording_measurer.h"
#include "platform/document/layout/printed_width.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

TEST(TabStops, EachTabGoesToTheFirstStopPastIt)
{
    EXPECT_EQ(NextTabStop(0), 720);
    EXPECT_EQ(NextTabStop(719.5), 720);
    // A text that ends on a stop goes on to the next.
    EXPECT_EQ(NextTabStop(720), 1440);
    EXPECT_EQ(NextTabStop(5000), 5040);
}

TEST(TabStops, StopsWithinARoomEndAtItsEdge)
{
    EXPECT_EQ(TabStopsWithin(2200), (std::vector<int>{720, 1440, 2160}));
    EXPECT_EQ(TabStopsWithin(2160), (std::vector<int>{720, 1440, 2160}));
    EXPECT_TRUE(TabStopsWithin(700).empty());
}

struct RunsCase {
    const char* text;
    std::vector<std::pair<double, std::string>> runs; // offset, text
    double width;
};

TEST(TabbedRuns, EachRunStandsAtTheStopItsTabTakesItTo)
{
    const FixedPitchMeasurer measurer;
    const RunsCase cases[] = {
        // No tab: one run, as wide as the measurer says.
        {"abc", {{0, "abc"}}, 300},
        // "a" ends at 100: "bb" at 720 ends at 920; the second tab goes to
        // 1440, the third to 2160, where "c" stands and ends at 2260.
        {"a\tbb\t\tc", {{0, "a"}, {720, "bb"}, {1440, ""}, {2160, "c"}}, 2260},
        // A leading tab indents; a text ending in a tab reaches its stop.
        {"\tx\t", {{0, ""}, {720, "x"}, {1440, ""}}, 1440},
        // Seven characters end at 700, eight at 800: the next stop either way
        // is 720 and 1440.
        {"aaaaaaa\tb", {{0, "aaaaaaa"}, {720, "b"}}, 820},
        {"aaaaaaaa\tb", {{0, "aaaaaaaa"}, {1440, "b"}}, 1540},
    };
    for (const RunsCase& c : cases) {
        std::vector<std::pair<double, std::string>> runs;
        for (const TabbedRun& run : TabbedRuns(measurer, FontSpec{}, c.text))
            runs.emplace_back(run.offset, std::string(run.text));
        EXPECT_EQ(runs, c.runs) << c.text;
        EXPECT_EQ(PrintedWidth(measurer, FontSpec{}, c.text), c.width) << c.text;
    }
}

// A text of 100,000 characters against a limit of 1,000 twips (ten
// characters): the start of 20 characters (twice what the limit holds) is
// already wider, and that is all that is measured. A text within the limit
// is measured whole, once; so is one past it but shorter than that start.
TEST(PrintedWidthWithin, MeasuresALongTextOnlyAsFarAsTheLimitNeeds)
{
    const std::string longText(100000, 'w');
    testing::RecordingMeasurer measurer;
    EXPECT_EQ(PrintedWidthWithin(measurer, FontSpec{}, longText, 1000), 2000);
    EXPECT_EQ(measurer.characters, 20u);

    testing::RecordingMeasurer within;
    EXPECT_EQ(PrintedWidthWithin(within, FontSpec{}, "wwwww", 1000), 500);
    EXPECT_EQ(within.characters, 5u);

    testing::RecordingMeasurer longer;
    EXPECT_EQ(PrintedWidthWithin(longer, FontSpec{}, std::string(15, 'w'), 1000), 1500);
    EXPECT_EQ(longer.characters, 15u);

    // The tabs count: ten tabs reach 7,200.
    testing::RecordingMeasurer tabs;
    EXPECT_EQ(PrintedWidthWithin(tabs, FontSpec{}, std::string(10, '\t') + "w", 10000), 7300);
}

} // namespace
} // namespace zorv
