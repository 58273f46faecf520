/*
 * Checks the text helpers behind the least-cost run without running anything: failure titles
 * picked from the solver's message, elapsed-time wording with regional decimal separators, the NFC
 * warning for lactating dairy cows, stage captions, and the sensitivity choices. Each test builds
 * its own inputs and shares no state with the others.
 */
#include "screens/optimizer/least_cost_run_texts_view.h"

#include "core/animal_group_texts.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(RunTexts, FailureTitles)
{
    // The message must match exactly: the same words in other capitals, or any unknown message,
    // fall back to the generic title.
    EXPECT_STREQ(FailureTitle("No feasible solution"), "No Feasible Solution");
    EXPECT_STREQ(FailureTitle("Unlimited solution"), "Unlimited Solution");
    EXPECT_STREQ(FailureTitle("No Feasible Solution"), "No Solution Found");
    EXPECT_STREQ(FailureTitle("The LP solver failed."), "No Solution Found");
}

// Minutes and seconds come from one rounded number of seconds: 119.6 s is
// 120 s, 2 minutes and 0 seconds.
TEST(RunTexts, ElapsedTime)
{
    // Under a minute the seconds keep their fraction and there is a space before the colon; from
    // 60 s on, whole units are used and that space is gone. For example, 3599.6 s rounds to 3600
    // s, which is 1 hour.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {42.5f, "Elapsed Time :  42.5 Seconds"},
        {0.125f, "Elapsed Time :  0.125 Seconds"},
        {59.75f, "Elapsed Time :  59.75 Seconds"},
        {60, "Elapsed Time:  1 Minutes and 0 Seconds"},
        {75.2f, "Elapsed Time:  1 Minutes and 15 Seconds"},
        {119.6f, "Elapsed Time:  2 Minutes and 0 Seconds"},
        {3599.6f, "Elapsed Time:  1 Hours, 0 Minutes and 0 Seconds"},
        {3725, "Elapsed Time:  1 Hours, 2 Minutes and 5 Seconds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElapsedTimeText(c.seconds, RegionalSettings{}), c.text) << c.seconds;
    // Only the separator changes; the wording and spacing stay the same.
    RegionalSettings german;
    german.decimalSeparator = ",";
    EXPECT_EQ(ElapsedTimeText(42.5f, german), "Elapsed Time :  42,5 Seconds");
    // The success text is "Ration Found" and a blank line placed before the same elapsed-time
    // text.
    EXPECT_EQ(SuccessText(1.5f, RegionalSettings{}), "Ration Found\r\n\r\nElapsed Time :  1.5 Seconds");
}

TEST(RunTexts, NFCWarningForLactatingDairyCows)
{
    AnimalGroupClass cow;
    cow.AnimalType = kLactatingDairyCow;
    // 0.35 is shown as 35%, which is below the 36% floor, so a critical warning is raised.
    cow.TotalNFCinRation = 0.35f;
    const std::optional<MessageRequest> low = NFCWarning(cow, NumberStyle{});
    ASSERT_TRUE(low);
    EXPECT_EQ(low->title, "Warning - Total NFC Too Low");
    EXPECT_EQ(low->text, "The Total NFC in this group's ration is 35%.\r\n\r\n*  Total NFC should be between 36% and "
                         "42%\r\n\r\n*  Consider increasing high NFC feeds in the diet.");
    EXPECT_EQ(low->icon, MessageIcon::Critical);

    // Both ends of the band count as inside it.
    for (float within : {0.36f, 0.4f, 0.42f}) {
        cow.TotalNFCinRation = within;
        EXPECT_FALSE(NFCWarning(cow, NumberStyle{})) << within;
    }
    cow.TotalNFCinRation = 0.45f;
    const std::optional<MessageRequest> high = NFCWarning(cow, NumberStyle{});
    ASSERT_TRUE(high);
    EXPECT_EQ(high->title, "Warning - Total NFC Too High");
    EXPECT_NE(high->text.find("is 45%."), std::string::npos);
    EXPECT_NE(high->text.find("*  Consider increasing pef or NDF, or set upper limits on high NFC feeds."),
              std::string::npos);

    // The same low NFC on a beef cow gives no warning; only lactating dairy cows are checked.
    AnimalGroupClass beef = cow;
    beef.AnimalType = kLactatingBeefCow;
    beef.TotalNFCinRation = 0.2f;
    EXPECT_FALSE(NFCWarning(beef, NumberStyle{}));
}

// Each stage the engine reports has its caption; an iteration shows its
// heading in the run's record.
TEST(RunTexts, ProgressCaptions)
{
    using S = LeastCostStage;
    // The iteration count starts at 0, so count 10 is captioned as the 11th.
    const struct {
        LeastCostProgress progress;
        const char* caption;
    } cases[] = {
        {{S::AnalyzingCurrentDiet}, "Analyzing Current Diet"},
        {{S::InitializingStandardDiet}, "Initializing Standard Diet"},
        {{S::ComputingBiologicalValues}, "Computing Feed Biological Values"},
        {{S::RunningOptimizer}, "Running Optimizer"},
        {{S::RunningInitialOptimizer}, "Running Initial Optimizer"},
        {{S::Iterating, 0}, "Running 1st Iteration"},
        {{S::Iterating, 10}, "Running  11th Iteration"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressCaption(c.progress), c.caption) << c.caption;
}

// The list runs from " 1%" to " 100%", and the fifth item is the standard one; SensitivityOfItem
// reads the percent back out of an item.
TEST(RunTexts, SensitivityList)
{
    const std::vector<std::string> items = SensitivityItems();
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items[0], " 1%");
    EXPECT_EQ(items[4], kStandardSensitivityItem);
    EXPECT_EQ(items[99], " 100%");
    EXPECT_EQ(SensitivityOfItem(" 5%"), 5);
    EXPECT_EQ(SensitivityOfItem(" 100%"), 100);
}

} // namespace
} // namespace zorv
