// The grid search with a recorded evaluation in place of the model: the order
// of the combinations, which ration is kept, the cancel rule, the progress,
// the events, and what the group holds after each outcome.
#include "optimizer/grid_search.h"

#include "core/program_error.h"
#include "optimizer/grid_search_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zorv {
namespace {

using testing::Bound;
using testing::FakeSearchHost;
using testing::kSearchedGroup;
using testing::MakeSearchSimulation;
using testing::Range;
using testing::RationOf;
using Rations = std::vector<std::vector<float>>;

GridSearchResult Search(Simulation& sim, FakeSearchHost& host, const std::vector<FeedRangeEntry>& ranges,
                        const std::vector<ConstraintBounds>& constraints = {}, const SearchCosts& costs = {1})
{
    return RunIterativeOptimizer(sim, GridSearchRequest{kSearchedGroup, ranges, constraints, costs}, host);
}

TEST(GridSearch, EvaluatesInTheOrderOfTheLevelsWithItsRepeats)
{
    // A from 0 to 2 and B from 0 to 1 by 1, C held at 0.5. Each amount of A
    // is evaluated with B as the previous pass left it, then B runs through
    // its range: (0,0) (0,0) (0,1) (1,1) (1,0) (1,1) (2,1) (2,0) (2,1),
    // 3 + 3 x 2 = 9 runs.
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 5}, {"B", 200, 5}, {"C", 50, 5}});
    FakeSearchHost host(sim);
    const GridSearchResult r = Search(sim, host, {Range(0, 2, 1), Range(0, 1, 1), Range(0.5f, 3, 0)});
    const Rations expected = {{0, 0, 0.5f}, {0, 0, 0.5f}, {0, 1, 0.5f}, {1, 1, 0.5f}, {1, 0, 0.5f},
                              {1, 1, 0.5f}, {2, 1, 0.5f}, {2, 0, 0.5f}, {2, 1, 0.5f}};
    // The last evaluation is the found ration's own run.
    ASSERT_EQ(host.evaluated.size(), expected.size() + 1);
    EXPECT_EQ(Rations(host.evaluated.begin(), host.evaluated.end() - 1), expected);
    EXPECT_EQ(r.plannedEvaluations, 9);
    EXPECT_EQ(r.evaluations, 9);
    EXPECT_EQ(r.progressMaximum, 9);
}

struct KeepCase {
    const char* what;
    float costA, costB;
    std::vector<float> kept;
};

TEST(GridSearch, KeepsTheCheapestAndTheFirstOfEqualCost)
{
    // A and B from 0 to 1 by 1; "Total NDF" (a tenth of the ration's total)
    // must be 0.1: one kilogram in all. The candidates come as (0,1) then
    // (1,0). Equal costs keep (0,1); a later ration replaces it only when it
    // costs strictly less.
    const KeepCase cases[] = {
        {"equal cost: the first evaluated", 10, 10, {0, 1}},
        {"the later one dearer", 30, 10, {0, 1}},
        {"the later one cheaper", 10, 30, {1, 0}},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim;
        MakeSearchSimulation(sim, {{"A", c.costA, 1}, {"B", c.costB, 1}});
        FakeSearchHost host(sim);
        const GridSearchResult r =
            Search(sim, host, {Range(0, 1, 1), Range(0, 1, 1)}, {Bound("Total NDF", 0.1f, 0.1f)});
        EXPECT_EQ(r.outcome, GridSearchOutcome::Found);
        EXPECT_EQ(r.ration, c.kept);
    }
}

struct SearchBoundsCase {
    const char* what;
    float min, max;
    GridSearchOutcome outcome;
    std::vector<float> ration;
};

TEST(GridSearch, BothBoundsAreInclusive)
{
    // A from 1 to 3 by 1 at $100 a ton; "Milk Yield" reads A's amount. The
    // cheapest amount inside the bounds wins.
    const float justAbove2 = std::nextafter(2.0f, 3.0f);
    const SearchBoundsCase cases[] = {
        {"Min and Max equal to the value", 2, 2, GridSearchOutcome::Found, {2}},
        {"value at Max", 0, 2, GridSearchOutcome::Found, {1}},
        {"value at Min", 3, 5, GridSearchOutcome::Found, {3}},
        {"Min just above a value", justAbove2, 2.5f, GridSearchOutcome::NoRationFound, {}},
        {"Max below every value", 0, 0.5f, GridSearchOutcome::NoRationFound, {}},
    };
    for (const SearchBoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim;
        MakeSearchSimulation(sim, {{"A", 100, 1}});
        FakeSearchHost host(sim);
        const GridSearchResult r = Search(sim, host, {Range(1, 3, 1)}, {Bound("Milk Yield", c.min, c.max)});
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.ration, c.ration);
    }
}

TEST(GridSearch, AValueThatIsNotANumberFailsItsConstraint)
{
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 1}});
    FakeSearchHost host(sim);
    host.results = [](AnimalGroupClass& g) { g.MilkYield = std::numeric_limits<float>::quiet_NaN(); };
    const GridSearchResult r = Search(sim, host, {Range(1, 3, 1)}, {Bound("Milk Yield", -1e30f, 1e30f)});
    EXPECT_EQ(r.outcome, GridSearchOutcome::NoRationFound);
}

TEST(GridSearch, WithoutConstraintsTheCheapestFedRationWins)
{
    // Every minimum 0: the first two evaluations have an empty ration. The
    // model gives no results for them, so they are neither tested nor kept,
    // though they count on the bar. "pH" is never set by the evaluation and
    // stays 0, inside [0, 0]: an empty ration tested on stale results would
    // be kept at cost 0 and no fed ration could replace it.
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 1}, {"B", 40, 1}});
    FakeSearchHost host(sim);
    const GridSearchResult r = Search(sim, host, {Range(0, 1, 1), Range(0, 2, 1)}, {Bound("pH", 0, 0)});
    EXPECT_EQ(host.evaluated[0], (std::vector<float>{0, 0}));
    EXPECT_EQ(host.evaluated[1], (std::vector<float>{0, 0}));
    EXPECT_EQ(r.outcome, GridSearchOutcome::Found);
    EXPECT_EQ(r.ration, (std::vector<float>{0, 1}));
    // 2 + 2 x 3 = 8 runs, the empty ones included: the bar is full (its
    // maximum is 8).
    EXPECT_EQ(r.evaluations, 8);
    EXPECT_EQ(r.progressValue, 8);
}

TEST(GridSearch, AFeedWithoutAStepKeepsItsMinimumAndAddsNothing)
{
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 3}, {"B", 100, 3}, {"C", 100, 3}});
    FakeSearchHost host(sim);
    host.confirm = false; // only the count is wanted here
    const GridSearchResult declined = Search(sim, host, {Range(2, 5, 0), Range(0, 3, 1), Range(1.5f, 9, -1)});
    EXPECT_EQ(declined.plannedEvaluations, 4);

    host.confirm = true;
    Search(sim, host, {Range(2, 5, 0), Range(0, 3, 1), Range(1.5f, 9, -1)});
    ASSERT_EQ(host.evaluated.size(), 4u + 1u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(host.evaluated[i][0], 2.0f);
        EXPECT_EQ(host.evaluated[i][1], static_cast<float>(i));
        EXPECT_EQ(host.evaluated[i][2], 1.5f);
    }
}

TEST(GridSearch, AStepThatDividesTheRangeSearchesMaxAndTheCountMatchesTheWork)
{
    // 0 to 1 by 0.1: eleven amounts, 1.0 among them; 0 to 1 by 0.35 stops at
    // 0.7 and counts three. Planned evaluations, runs made and the bar agree:
    // 11 + 11 x 3 = 44.
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 1}, {"B", 100, 1}});
    FakeSearchHost host(sim);
    const GridSearchResult r = Search(sim, host, {Range(0, 1, 0.1f), Range(0, 1, 0.35f)});
    EXPECT_EQ(r.plannedEvaluations, 44);
    EXPECT_EQ(r.evaluations, 44);
    EXPECT_EQ(r.progressMaximum, 44);
    EXPECT_EQ(r.progressValue, 44);
    bool reachedMax = false;
    for (const auto& ration : host.evaluated) {
        EXPECT_LE(ration[0], 1.0f);
        EXPECT_LE(ration[1], 0.7f);
        reachedMax = reachedMax || ration[0] == 1.0f;
    }
    EXPECT_TRUE(reachedMax);
}

struct CancelCase {
    const char* what;
    std::int64_t cancelAt; // the evaluation during which Cancel is asked for
    bool lastFeedStepped;
    Rations evaluated;
};

// A from 1 to 2, B from 1 to 2 and C from 1 to 3, by 1. The whole search:
//  #1 (1,1,1)  #2 (1,1,1)  #3 (1,1,1)  #4 (1,1,2)  #5 (1,1,3)
//  #6 (1,2,3)  #7 (1,2,1)  #8 (1,2,2)  #9 (1,2,3)
// #10 (2,2,3) #11 (2,1,3) #12 (2,1,1) #13 (2,1,2) #14 (2,1,3)
// #15 (2,2,3) #16 (2,2,1) #17 (2,2,2) #18 (2,2,3)
const CancelCase kCancelCases[] = {
    // Asked for during A's first evaluation: B's level, on entry, steps the
    // last feed C instead of B, goes no deeper, and A's level stops on return.
    {"during the first feed's pass", 1, true, {{1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}}},
    // During B's evaluation: C's level runs through, then B and A stop.
    {"during the middle feed's pass", 2, true, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}}},
    // During the last feed's loop: it does not look, and runs to its end.
    {"inside the last feed's loop", 4, true, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}}},
    {"at the last feed's last amount", 5, true, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}}},
    {"during B's second pass",
     6,
     true,
     {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}}},
    // During A's second amount: the next level steps C with B where its last
    // pass left it, at 2.
    {"during the first feed's second amount",
     10,
     true,
     {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3},
      {2, 2, 3}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}}},
    // C has no step: a level that finds the request on entry returns at once.
    {"last feed without a step", 1, false, {{1, 1, 1}}},
};

// The three feeds of the cancel cases, each fed 4 kg at the start, with an
// ADG that no evaluation gives.
struct ThreeFeeds {
    ThreeFeeds() : group(MakeSearchSimulation(sim, {{"A", 100, 4}, {"B", 100, 4}, {"C", 100, 4}})), host(sim)
    {
        group.ADG = 0.8f;
    }
    GridSearchResult search(bool lastFeedStepped = true)
    {
        return Search(sim, host, {Range(1, 2, 1), Range(1, 2, 1), lastFeedStepped ? Range(1, 3, 1) : Range(1, 3, 0)});
    }

    Simulation sim;
    AnimalGroupClass& group;
    FakeSearchHost host;
};

TEST(GridSearch, TheCancelRuleAtEachPoint)
{
    for (const CancelCase& c : kCancelCases) {
        SCOPED_TRACE(c.what);
        ThreeFeeds three;
        three.host.cancelAtEvaluation = c.cancelAt;
        const GridSearchResult r = three.search(c.lastFeedStepped);
        EXPECT_EQ(three.host.evaluated, c.evaluated);
        EXPECT_EQ(r.outcome, GridSearchOutcome::Cancelled);
        EXPECT_TRUE(r.ration.empty());
        // The group is as it was before the search.
        EXPECT_EQ(RationOf(three.group), (std::vector<float>{4, 4, 4}));
        EXPECT_EQ(three.group.ADG, 0.8f);
    }
}

TEST(GridSearch, ACancelAskedForAtTheVeryEndStillCancels)
{
    ThreeFeeds three;
    three.host.cancelAtEvaluation = 18;
    const GridSearchResult r = three.search();
    EXPECT_EQ(r.evaluations, 18);
    EXPECT_EQ(r.outcome, GridSearchOutcome::Cancelled);
}

TEST(GridSearch, EventsRunEveryFiftyMillisecondsWithTheProgress)
{
    // 1000 amounts of one feed at 1 ms each: the window system gets its
    // events after evaluations 50, 100, ... 1000, each time after the bar
    // has been given its value.
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 1}});
    FakeSearchHost host(sim);
    host.millisecondsPerEvaluation = 1;
    Search(sim, host, {Range(1, 1000, 1)});
    EXPECT_EQ(host.eventCalls, 20);
    ASSERT_EQ(host.progress.size(), 21u);
    EXPECT_EQ(host.progress[0], std::make_pair(0, 1000));
    EXPECT_EQ(host.progress[1], std::make_pair(50, 1000));
    EXPECT_EQ(host.progress[19], std::make_pair(950, 1000));
    EXPECT_EQ(host.progress[20], std::make_pair(1000, 1000)); // the 1000th fills the bar

    // A fast model: 1000 evaluations in 10 ms need no events at all.
    FakeSearchHost fast(sim);
    Search(sim, fast, {Range(1, 1000, 1)});
    EXPECT_EQ(fast.eventCalls, 0);
}

TEST(GridSearch, ACancelClickDuringTheEventsStopsTheSearch)
{
    // 10 ms an evaluation: the first events come after evaluation #5, the
    // last of C's first pass; the click there ends the search (the run of
    // the cancel rule "at the last feed's last amount").
    ThreeFeeds three;
    three.host.millisecondsPerEvaluation = 10;
    three.host.cancelAtEvents = 1;
    const GridSearchResult r = three.search();
    EXPECT_EQ(r.outcome, GridSearchOutcome::Cancelled);
    EXPECT_EQ(r.evaluations, 5);
}

TEST(GridSearch, TheProgressBarFillsOnceHoweverLongTheSearch)
{
    // 40 000 evaluations at 1 ms: the bar's maximum is 32 000 and it counts
    // 32 000 / 40 000 = 0.8 for each amount tried. The events come every 50
    // evaluations: 40, 80, ... 32 000, never falling back; the last amount
    // fills it.
    Simulation sim;
    MakeSearchSimulation(sim, {{"A", 100, 1}});
    FakeSearchHost host(sim);
    host.millisecondsPerEvaluation = 1;
    const GridSearchResult r = Search(sim, host, {Range(1, 40000, 1)});
    EXPECT_EQ(r.evaluations, 40000);
    EXPECT_EQ(r.progressMaximum, 32000);
    EXPECT_EQ(r.progressValue, 32000);
    ASSERT_EQ(host.progress.size(), 801u);
    EXPECT_EQ(host.progress[0], std::make_pair(0, 32000));
    EXPECT_EQ(host.progress[1], std::make_pair(40, 32000));
    EXPECT_EQ(host.progress[400], std::make_pair(16000, 32000)); // half the amounts, half the bar
    EXPECT_EQ(host.progress[800], std::make_pair(32000, 32000));
    for (std::size_t i = 1; i < host.progress.size(); ++i)
        EXPECT_EQ(host.progress[i].first - host.progress[i - 1].first, 40) << i;

    // A search cancelled during its first evaluation makes 4 of its 18
    // (the cancel cases below): the bar stays at 4 of 18.
    ThreeFeeds three;
    three.host.cancelAtEvaluation = 1;
    const GridSearchResult cancelled = three.search();
    EXPECT_EQ(cancelled.evaluations, 4);
    EXPECT_EQ(cancelled.progressMaximum, 18);
    EXPECT_EQ(cancelled.progressValue, 4);
}

// The group before each search: a ration of 4, 4 and 4 kg, an ADG and a
// body weight that no evaluation of the fake gives.
AnimalGroupClass& StartingGroup(Simulation& sim)
{
    AnimalGroupClass& group = MakeSearchSimulation(sim, {{"A", 100, 4}, {"B", 300, 4}, {"C", 50, 4}});
    group.ADG = 0.8f;
    group.TotalNDF = 9.5f;
    group.SBW = 612;
    return group;
}

TEST(GridSearch, AFoundRationIsFedWithItsResults)
{
    // "Total NDF" from 0.2 to 0.3: totals of 2 to 3 kg. The cheapest such
    // ration: 2 kg of C ($50) beats A ($100) and B ($300): (0, 0, 2), cost
    // 100. The group is fed it and holds its results: ADG 2.
    Simulation sim;
    AnimalGroupClass& group = StartingGroup(sim);
    FakeSearchHost host(sim);
    const GridSearchResult r = Search(sim, host, {Range(0, 2, 1), Range(0, 2, 1), Range(0, 2, 1)},
                                      {Bound("Total NDF", 0.2f, 0.3f)});
    ASSERT_EQ(r.outcome, GridSearchOutcome::Found);
    EXPECT_EQ(r.ration, (std::vector<float>{0, 0, 2}));
    EXPECT_EQ(RationOf(group), r.ration);
    EXPECT_EQ(host.evaluated.back(), r.ration);
    EXPECT_EQ(group.ADG, 2.0f);
    EXPECT_FLOAT_EQ(group.TotalNDF, 0.2f);
    EXPECT_EQ(RationCost(group, sim.FeedsCollection), 100.0f);
}

TEST(GridSearch, EveryOtherOutcomeLeavesTheGroupAsItWas)
{
    struct OutcomeCase {
        const char* what;
        bool confirm;
        std::int64_t cancelAt;
        std::vector<ConstraintBounds> constraints;
        GridSearchOutcome outcome;
        const char* text;
    };
    const OutcomeCase cases[] = {
        {"no ration satisfies", true, 0, {Bound("ADG", 100, 200)}, GridSearchOutcome::NoRationFound,
         "No Optimal Ration Found"},
        {"cancelled", true, 3, {}, GridSearchOutcome::Cancelled, "Optimizer Cancelled"},
        {"declined at the question", false, 0, {}, GridSearchOutcome::Declined, "Canceled"},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim;
        AnimalGroupClass& group = StartingGroup(sim);
        FakeSearchHost host(sim);
        host.confirm = c.confirm;
        host.cancelAtEvaluation = c.cancelAt;
        const GridSearchResult r =
            Search(sim, host, {Range(1, 2, 1), Range(0, 2, 1), Range(0.5f, 1, 0)}, c.constraints);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_STREQ(OutcomeText(r.outcome), c.text);
        EXPECT_TRUE(r.ration.empty());
        EXPECT_EQ(RationOf(group), (std::vector<float>{4, 4, 4}));
        EXPECT_EQ(group.ADG, 0.8f);
        EXPECT_EQ(group.TotalNDF, 9.5f);
        EXPECT_EQ(group.SBW, 612.0f);
    }
}

TEST(GridSearch, TheHostIsToldTheEstimateAndARefusalRunsNothing)
{
    // 2 + 2 x 3 = 8 evaluations under 2 constraints, each 1.5 ms of model
    // run, 2 x 0.25 ms of tests, 0.125 ms to keep and 0.125 ms to step on:
    // 8 x 2.25 = 18 ms of work; a 5 ms turn of the events every 50 ms of it
    // adds 18 / 50 x 5 = 1.8 ms.
    Simulation sim;
    StartingGroup(sim);
    FakeSearchHost host(sim);
    host.confirm = false;
    const SearchCosts costs{1.5, 0.25, 0.125, 0.125, 5};
    const GridSearchResult r = Search(sim, host, {Range(1, 2, 1), Range(0, 2, 1), Range(1, 1, 0)},
                                      {Bound("ADG", 0, 9), Bound("pH", 0, 9)}, costs);
    ASSERT_EQ(host.estimates.size(), 1u);
    EXPECT_DOUBLE_EQ(host.estimates[0], 19.8);
    EXPECT_DOUBLE_EQ(r.estimate, 19.8);
    EXPECT_EQ(r.outcome, GridSearchOutcome::Declined);
    EXPECT_TRUE(host.evaluated.empty());
    EXPECT_TRUE(host.progress.empty());
    EXPECT_EQ(r.evaluations, 0);
}

// While the host is asked whether to begin, the group is fed as it was:
// the ranges' minimums (1, 0 and 1 kg) go into it only once the search
// begins, so that nothing else (the system's end while the question is
// open) sees a ration no one chose. Answered either way.
TEST(GridSearch, TheGroupKeepsItsRationWhileTheHostIsAsked)
{
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "begun" : "declined");
        Simulation sim;
        StartingGroup(sim);
        FakeSearchHost host(sim);
        host.confirm = confirm;
        Search(sim, host, {Range(1, 2, 1), Range(0, 2, 1), Range(1, 1, 0)}, {Bound("ADG", 0, 9)});
        ASSERT_EQ(host.rationsAsked.size(), 1u);
        EXPECT_EQ(host.rationsAsked[0], (std::vector<float>{4, 4, 4}));
        if (confirm) {
            ASSERT_FALSE(host.evaluated.empty());
            EXPECT_EQ(host.evaluated[0], (std::vector<float>{1, 0, 1}));
        }
    }
}

TEST(GridSearch, TheEstimateAddsUpTheParts)
{
    struct EstimateCase {
        const char* what;
        SearchCosts costs;
        double evaluations;
        std::size_t constraints;
        double milliseconds;
    };
    const EstimateCase cases[] = {
        // 1000 x 0.02 = 20 ms.
        {"the model run alone", {0.02}, 1000, 3, 20},
        // 1000 x (0.02 + 3 x 0.001 + 0.0005 + 0.0015) = 1000 x 0.025 = 25 ms.
        {"every part of an evaluation", {0.02, 0.001, 0.0005, 0.0015, 0}, 1000, 3, 25},
        // 10 000 x 0.025 = 250 ms of work: five turns of 2 ms, 260 ms.
        {"the turns of the events", {0.02, 0.001, 0.0005, 0.0015, 2}, 10000, 3, 260},
        {"no constraint tested", {0.02, 0.001, 0.0005, 0.0015, 0}, 1000, 0, 22},
        {"nothing to search", {0.02, 0.001, 0.0005, 0.0015, 2}, 0, 3, 0},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SearchEstimate(c.costs, c.evaluations, c.constraints), c.milliseconds, 1e-9);
    }
}

TEST(GridSearch, RangesMustMatchTheFeeds)
{
    Simulation sim;
    StartingGroup(sim);
    FakeSearchHost host(sim);
    EXPECT_THROW(Search(sim, host, {Range(1, 2, 1)}), ProgramError);
}

TEST(GridSearch, RationCostInSinglePrecision)
{
    // 4 kg x $100 + 4 kg x $300 + 4 kg x $50 = 400 + 1200 + 200 = 1800; then 0.1 kg of each:
    // 10 + 30 + 5 = 45, each sum rounded to a Single.
    Simulation sim;
    AnimalGroupClass& group = StartingGroup(sim);
    EXPECT_EQ(RationCost(group, sim.FeedsCollection), 1800.0f);
    for (float& q : group.QtyFed)
        q = 0.1f;
    const float expected = static_cast<float>(
        double(static_cast<float>(double(static_cast<float>(0.1f * 100.0)) + 0.1f * 300.0)) + 0.1f * 50.0);
    EXPECT_EQ(RationCost(group, sim.FeedsCollection), expected);
    EXPECT_NEAR(expected, 45, 1e-4);
}

TEST(GridSearch, PricesEachFeedPerTonOfItsDryMatter)
{
    // The amounts are kg of dry matter and Cost is $ per ton as fed. Silage
    // at $100 a ton and 35 % DM costs 100 / 0.35 = $285.71 a ton of DM, hay
    // at $150 and 90 % DM 150 / 0.9 = $166.67: 1 kg DM of hay, not silage,
    // is the cheaper way to the one kilogram "Total NDF" = 0.1 asks for.
    Simulation sim;
    AnimalGroupClass& group = MakeSearchSimulation(sim, {{"Silage", 100, 0}, {"Hay", 150, 0}});
    sim.FeedsCollection.at(1)->DM = 35;
    sim.FeedsCollection.at(2)->DM = 90;
    FakeSearchHost host(sim);
    const GridSearchResult r =
        Search(sim, host, {Range(0, 1, 1), Range(0, 1, 1)}, {Bound("Total NDF", 0.1f, 0.1f)});
    ASSERT_EQ(r.outcome, GridSearchOutcome::Found);
    EXPECT_EQ(r.ration, (std::vector<float>{0, 1}));
    EXPECT_FLOAT_EQ(RationCost(group, sim.FeedsCollection), 166.66667f);
    group.QtyFed.at(1) = 2; // 2 x 285.71 + 166.67 = 738.10
    EXPECT_FLOAT_EQ(RationCost(group, sim.FeedsCollection), 738.09528f);
}

TEST(GridSearchBenchMark, TimesSeveralEvaluationsAndLeavesTheGroupAsFound)
{
    // At 0.25 ms an evaluation the benchmark times some 20 ms of them after
    // one that is not timed: batches of 1, 2, 4 and 8 evaluations last less
    // than 4 ms, then five batches of 16 are timed. 1 + 15 + 80 evaluations,
    // 0.25 ms each, fractions kept. The other parts take no time on this
    // clock.
    Simulation sim;
    AnimalGroupClass& group = StartingGroup(sim);
    FakeSearchHost host(sim);
    host.millisecondsPerEvaluation = 0.25;
    const SearchCosts costs = BenchMark(sim, kSearchedGroup, host);
    EXPECT_DOUBLE_EQ(costs.modelRun, 0.25);
    EXPECT_EQ(costs.constraintTest, 0);
    EXPECT_EQ(costs.keepRation, 0);
    EXPECT_EQ(costs.nextAmount, 0);
    EXPECT_EQ(costs.eventTurn, 0);
    EXPECT_EQ(host.evaluated.size(), 96u);
    // Every timed run had the first feed at 1 kg.
    EXPECT_EQ(host.evaluated.front(), (std::vector<float>{1, 4, 4}));
    EXPECT_EQ(host.evaluated.back(), (std::vector<float>{1, 4, 4}));
    EXPECT_EQ(RationOf(group), (std::vector<float>{4, 4, 4}));
    EXPECT_EQ(group.ADG, 0.8f);
    EXPECT_EQ(group.TotalNDF, 9.5f);
    EXPECT_EQ(group.SBW, 612.0f);
    EXPECT_TRUE(host.progress.empty()); // nothing shown, no events let through
    EXPECT_EQ(host.eventCalls, 0);

    // A slow model: five timed evaluations, one a batch, at the least.
    FakeSearchHost slow(sim);
    slow.millisecondsPerEvaluation = 30;
    EXPECT_DOUBLE_EQ(BenchMark(sim, kSearchedGroup, slow).modelRun, 30);
    EXPECT_EQ(slow.evaluated.size(), 6u);
}

// An error in the middle of the timing (here the model's, at the fifth
// run, with the first feed at 1 kg) goes on to the caller, and the group
// keeps the ration and results it had.
TEST(GridSearchBenchMark, AnErrorLeavesTheGroupAsFound)
{
    Simulation sim;
    AnimalGroupClass& group = StartingGroup(sim);
    FakeSearchHost host(sim);
    int runs = 0;
    host.results = [&runs](AnimalGroupClass&) {
        if (++runs == 5)
            throw ProgramError(ErrorNumber::Overflow);
    };
    EXPECT_THROW(BenchMark(sim, kSearchedGroup, host), ProgramError);
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(host.evaluated.back(), (std::vector<float>{1, 4, 4}));
    EXPECT_EQ(RationOf(group), (std::vector<float>{4, 4, 4}));
    EXPECT_EQ(group.ADG, 0.8f);
    EXPECT_EQ(group.TotalNDF, 9.5f);
    EXPECT_EQ(group.SBW, 612.0f);
}

TEST(GridSearchBenchMark, ReadingTheClockAddsNothingToARun)
{
    // Each reading of the clock costs 0.01 ms. The runs are timed in
    // batches, so the readings add 0.01 ms to a batch and not to each run:
    // the 0.25 ms of a model run come out within 1 % (batches of 16). Stepping
    // to the next amount reads the clock once, as the search does: 0.01 ms,
    // within 5 % (batches of 32). Five rehearsed turns of 4 ms each: 4 ms.
    Simulation sim;
    StartingGroup(sim);
    FakeSearchHost host(sim);
    host.millisecondsPerEvaluation = 0.25;
    host.millisecondsPerClockRead = 0.01;
    host.millisecondsPerEventTurn = 4;
    const SearchCosts costs = BenchMark(sim, kSearchedGroup, host);
    EXPECT_NEAR(costs.modelRun, 0.25, 0.0025);
    EXPECT_NEAR(costs.nextAmount, 0.01, 0.0005);
    EXPECT_NEAR(costs.eventTurn, 4, 0.04);
    EXPECT_EQ(host.rehearsals, 5);
    EXPECT_EQ(host.eventCalls, 0);
}

TEST(GridSearchBenchMark, AnInterruptedBatchDoesNotStretchAPart)
{
    // One model run in the middle of the timing is held up by 50 ms, as
    // when the system takes the processor away. The batch it falls in is
    // not the middle one, so the run still comes out at 0.25 ms. Had the
    // hold-up struck the batch that sets the size, the next batch would be
    // too short and the sizes would double again.
    for (const int heldUp : {3, 12, 40, 90}) {
        SCOPED_TRACE(heldUp);
        Simulation sim;
        StartingGroup(sim);
        FakeSearchHost host(sim);
        host.millisecondsPerEvaluation = 0.25;
        host.delayAtEvaluation = heldUp;
        host.delay = 50;
        EXPECT_DOUBLE_EQ(BenchMark(sim, kSearchedGroup, host).modelRun, 0.25);
    }
}

TEST(GridSearchBenchMark, TheEstimateIsWhatTheSearchTakes)
{
    // On a clock that charges the model run (0.25 ms, and every 8th run
    // 2 ms more: 0.5 ms on average), each reading of the clock (0.002 ms)
    // and each turn of the events (3 ms), the search of A by 0.01 and B by
    // 0.01 from 1 to 3 kg (201 + 201 x 201 = 40 602 evaluations, some 20 s
    // on this clock, about 400 turns) takes what the estimate made of the
    // measured parts says, within 1 %. The middle time of single runs
    // (0.25 ms), with no turns, would say half of it.
    Simulation sim;
    StartingGroup(sim);
    FakeSearchHost host(sim);
    host.millisecondsPerEvaluation = 0.25;
    host.costlyEvery = 8;
    host.costlyBy = 2;
    host.millisecondsPerClockRead = 0.002;
    host.millisecondsPerEventTurn = 3;
    const SearchCosts costs = BenchMark(sim, kSearchedGroup, host);
    const double began = host.Milliseconds();
    const GridSearchResult r = Search(sim, host, {Range(1, 3, 0.01f), Range(1, 3, 0.01f), Range(4, 4, 0)},
                                      {Bound("ADG", 0, 100)}, costs);
    const double took = host.Milliseconds() - began;
    EXPECT_EQ(r.evaluations, 40602);
    EXPECT_GT(host.eventCalls, 350);
    EXPECT_NEAR(took / r.estimate, 1, 0.01) << "took " << took << " ms, estimate " << r.estimate << " ms";
}

TEST(GridSearchBenchMark, NoFeedsNoTiming)
{
    Simulation sim;
    MakeSearchSimulation(sim, {});
    FakeSearchHost host(sim);
    host.millisecondsPerEventTurn = 4;
    const SearchCosts costs = BenchMark(sim, kSearchedGroup, host);
    EXPECT_EQ(SearchEstimate(costs, 1000, 3), 0);
    EXPECT_TRUE(host.evaluated.empty());
    EXPECT_EQ(host.rehearsals, 0);
}

} // namespace
} // namespace zorv
