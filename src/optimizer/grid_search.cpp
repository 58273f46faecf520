#include "optimizer/grid_search.h"

#include "core/program_error.h"
#include "optimizer/dry_matter_price.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace zorv {
namespace {

// How long BenchMark times each part: its five batches take about this
// much in all; a clock that does not move stops the batches at a fifth of
// `mostRuns` each.
struct TimedRuns {
    double leastMilliseconds;
    int mostRuns;
};
constexpr int kTimedBatches = 5;
constexpr TimedRuns kModelRuns{20, 5000};
constexpr TimedRuns kConstraintRuns{1, 16384}; // each run tests every constraint of the table
constexpr TimedRuns kPartRuns{1, 65536};
constexpr TimedRuns kEventTurns{2, 100};

// A constraint as the search tests it: the table's row (none for a name
// outside the table, whose value is 0) and the bounds.
struct BoundedConstraint {
    const GridSearchConstraint* constraint;
    float min;
    float max;
};

std::vector<BoundedConstraint> Bounded(std::span<const ConstraintBounds> entries)
{
    std::vector<BoundedConstraint> bounded;
    bounded.reserve(entries.size());
    for (const ConstraintBounds& entry : entries)
        bounded.push_back({FindGridSearchConstraint(entry.Name), entry.Min, entry.Max});
    return bounded;
}

// Both bounds are inclusive; a value that does not compare (not a number)
// fails.
bool ConstraintsSatisfied(const AnimalGroupResults& group, const std::vector<BoundedConstraint>& constraints)
{
    for (const BoundedConstraint& c : constraints) {
        const float v = c.constraint ? ConstraintValue(group, *c.constraint) : 0.0f;
        if (!(v >= c.min) || v > c.max)
            return false;
    }
    return true;
}

void FeedRation(AnimalGroupClass& group, const std::vector<float>& ration)
{
    for (std::size_t i = 0; i < ration.size(); ++i)
        group.QtyFed.at(static_cast<int>(i) + 1) = ration[i];
}

// One search: the group, its limits and what has been kept so far.
class GridSearch {
public:
    GridSearch(Simulation& sim, const std::string& groupName, std::span<const FeedRangeEntry> ranges,
               std::span<const ConstraintBounds> constraints, GridSearchHost& host)
        : groupName_(groupName), group_(*sim.AnimalGroupsCollection.at(groupName)), feeds_(sim.FeedsCollection),
          ranges_(ranges), constraints_(Bounded(constraints)), host_(host)
    {
        const int n = feeds_.size();
        if (static_cast<std::size_t>(n) != ranges_.size() || group_.QtyFed.size() != n)
            throw ProgramError(ErrorNumber::SubscriptOutOfRange);
        best_.assign(static_cast<std::size_t>(n), 0.0f);
    }

    AnimalGroupClass& group() { return group_; }
    const std::vector<float>& best() const { return best_; }
    std::int64_t evaluations() const { return evaluations_; }
    std::int32_t progressMaximum() const { return progressMaximum_; }
    std::int32_t progressValue() const { return progressValue(tried_); }

    void feedMinimums()
    {
        for (std::size_t i = 0; i < ranges_.size(); ++i)
            group_.QtyFed.at(static_cast<int>(i) + 1) = ranges_[i].Min;
    }

    void start(double plannedEvaluations)
    {
        planned_ = plannedEvaluations;
        progressMaximum_ = static_cast<std::int32_t>(std::min(plannedEvaluations, double(kMostProgress)));
        tried_ = 0;
        host_.ShowProgress(0, progressMaximum_);
        lastEvents_ = host_.Milliseconds();
        searchLevel(1);
    }

    // Runs the model on the ration as it stands; a ration with results that
    // satisfy every constraint is kept when it costs less than the best.
    void evaluate()
    {
        ++evaluations_;
        if (host_.Evaluate(groupName_) && constraintsSatisfied())
            keepLeastCostRation();
    }

    // The parts of evaluate() and advanceProgress(), for BenchMark to time.
    bool constraintsSatisfied() const { return ConstraintsSatisfied(group_, constraints_); }
    // Keeps the group's ration whatever the best so far cost.
    void keepRationAnyway()
    {
        bestCost_ = kNoRationCost;
        keepLeastCostRation();
    }
    // Counts one more amount tried; true when the events are due.
    bool countAmount()
    {
        ++tried_;
        return host_.Milliseconds() - lastEvents_ >= kEventInterval;
    }

private:
    int feedCount() const { return static_cast<int>(ranges_.size()); }

    void keepLeastCostRation()
    {
        const float cost = RationCost(group_, feeds_);
        if (cost >= bestCost_)
            return;
        bestCost_ = cost;
        for (int i = 1; i <= feedCount(); ++i)
            best_[static_cast<std::size_t>(i - 1)] = group_.QtyFed.at(i);
    }

    // The bar after `tried` amounts: the share of the planned evaluations
    // made, on the bar's scale; full only once all of them are.
    std::int32_t progressValue(std::int64_t tried) const
    {
        if (planned_ <= 0)
            return 0;
        const double value = std::floor(static_cast<double>(tried) * progressMaximum_ / planned_);
        return static_cast<std::int32_t>(std::min(value, double(progressMaximum_)));
    }

    // Every amount tried is counted; every kEventInterval the bar shows the
    // count and the events take their turn.
    void advanceProgress()
    {
        if (!countAmount())
            return;
        host_.ShowProgress(progressValue(tried_), progressMaximum_);
        host_.ProcessEvents();
        lastEvents_ = host_.Milliseconds();
    }

    void searchLevel(int level)
    {
        if (host_.CancelRequested())
            level = feedCount();
        const FeedRangeEntry& range = ranges_[static_cast<std::size_t>(level - 1)];
        if (!IsStepped(range)) {
            if (level < feedCount())
                searchLevel(level + 1);
            return;
        }
        const std::int64_t count = AmountCount(range);
        for (std::int64_t k = 0; k < count; ++k) {
            group_.QtyFed.at(level) = AmountAt(range, k);
            evaluate();
            advanceProgress();
            if (level < feedCount()) {
                searchLevel(level + 1);
                if (host_.CancelRequested())
                    return;
            }
        }
    }

    const std::string& groupName_;
    AnimalGroupClass& group_;
    const FeedCollection& feeds_;
    std::span<const FeedRangeEntry> ranges_;
    std::vector<BoundedConstraint> constraints_;
    GridSearchHost& host_;
    float bestCost_ = kNoRationCost;
    std::vector<float> best_;
    std::int64_t evaluations_ = 0;
    double planned_ = 0;
    std::int64_t tried_ = 0; // amounts tried, as the bar counts them
    std::int32_t progressMaximum_ = 0;
    double lastEvents_ = 0;
};

// The milliseconds one run of `step` takes on the host's clock. The runs go
// in batches, timed as a whole, so that reading the clock adds nothing to a
// run; a batch is the mean of its runs, costly ones included. The batches
// double in size until one lasts a fifth of the time asked for, then five
// of that size are timed and the middle one is taken: a batch the system
// interrupted does not stretch the result. Should one of them last less than
// half as long (the batch that set the size was the one interrupted), the
// batches double again.
template <class Step>
double BatchedMilliseconds(GridSearchHost& host, const TimedRuns& timed, const Step& step)
{
    const double wanted = timed.leastMilliseconds / kTimedBatches;
    const int mostBatch = std::max(1, timed.mostRuns / kTimedBatches);
    int batch = 1;
    std::vector<double> means;
    while (std::ssize(means) < kTimedBatches) {
        const double start = host.Milliseconds();
        for (int i = 0; i < batch; ++i)
            step();
        const double elapsed = host.Milliseconds() - start;
        const double enough = means.empty() ? wanted : wanted / 2;
        if (elapsed < enough && batch < mostBatch) {
            batch = std::min(2 * batch, mostBatch);
            means.clear();
            continue;
        }
        means.push_back(elapsed / batch);
    }
    std::ranges::nth_element(means, means.begin() + kTimedBatches / 2);
    return means[kTimedBatches / 2];
}

bool AnyFed(const std::vector<float>& ration)
{
    return std::ranges::any_of(ration, [](float amount) { return amount > 0; });
}

} // namespace

double MonotonicMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

const char* OutcomeText(GridSearchOutcome outcome)
{
    switch (outcome) {
    case GridSearchOutcome::Found:
        return "";
    case GridSearchOutcome::NoRationFound:
        return kNoOptimalRationFound;
    case GridSearchOutcome::Cancelled:
        return kOptimizerCancelled;
    case GridSearchOutcome::Declined:
        return kSearchDeclined;
    }
    return "";
}

float RationCost(const AnimalGroupClass& group, const FeedCollection& feeds)
{
    float cost = 0;
    for (int i = 1; i <= feeds.size(); ++i)
        cost = static_cast<float>(double(cost) + double(group.QtyFed.at(i)) * double(DryMatterPrice(*feeds.at(i))));
    return cost;
}

double SearchEstimate(const SearchCosts& costs, double evaluations, std::size_t constraints)
{
    const double perEvaluation = costs.modelRun + static_cast<double>(constraints) * costs.constraintTest +
                                 costs.keepRation + costs.nextAmount;
    const double work = evaluations * perEvaluation;
    return work + work / kEventInterval * costs.eventTurn;
}

GridSearchResult RunIterativeOptimizer(Simulation& sim, const GridSearchRequest& request, GridSearchHost& host)
{
    GridSearch search(sim, request.groupName, request.ranges, request.constraints, host);
    const AnimalGroupClass before = search.group();

    GridSearchResult result;
    result.plannedEvaluations = EvaluationCount(request.ranges);
    result.estimate = SearchEstimate(request.costs, result.plannedEvaluations, request.constraints.size());
    // The group is fed nothing new before the host agrees to the search.
    if (!host.ConfirmSearch(result.estimate)) {
        result.outcome = GridSearchOutcome::Declined;
        return result;
    }

    search.feedMinimums();
    search.start(result.plannedEvaluations);
    result.evaluations = search.evaluations();
    result.progressMaximum = search.progressMaximum();
    result.progressValue = search.progressValue();
    if (host.CancelRequested())
        result.outcome = GridSearchOutcome::Cancelled;
    else if (AnyFed(search.best()))
        result.outcome = GridSearchOutcome::Found;
    else
        result.outcome = GridSearchOutcome::NoRationFound;

    if (result.outcome == GridSearchOutcome::Found) {
        result.ration = search.best();
        FeedRation(search.group(), result.ration);
        host.Evaluate(request.groupName);
    } else {
        search.group() = before;
    }
    return result;
}

namespace {

// Times each part of a search on the group, feeding it amounts of its own.
SearchCosts TimeSearchParts(Simulation& sim, const std::string& groupName, GridSearchHost& host)
{
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);

    // Every constraint of the table, open wide, so that each one is tested.
    std::vector<ConstraintBounds> constraints;
    for (const GridSearchConstraint& c : GridSearchConstraints())
        constraints.push_back(
            {c.name, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()});
    std::vector<FeedRangeEntry> ranges(static_cast<std::size_t>(sim.FeedsCollection.size()));
    GridSearch search(sim, groupName, ranges, constraints, host);

    SearchCosts costs;
    // A feed stepped to its next amount and the amount counted for the bar,
    // as the search does after each model run: the counting reads the clock.
    const FeedRangeEntry stepped{"", 1, 2, 0.001f};
    const std::int64_t amounts = AmountCount(stepped);
    std::int64_t k = 0;
    costs.nextAmount = BatchedMilliseconds(host, kPartRuns, [&] {
        group.QtyFed.at(1) = AmountAt(stepped, k);
        k = k + 1 < amounts ? k + 1 : 0;
        search.countAmount();
    });

    // The model runs, each with the first feed at 1 kg. The first run after
    // a change of ration or group sizes the model's arrays; the search's runs
    // do not, so it is not timed. The others are timed as the search makes
    // them, each followed by the counting of its amount: a reading of the
    // clock between two runs can slow the second (some clocks are read by a
    // call into the system), and that belongs to the run.
    group.QtyFed.at(1) = 1;
    host.Evaluate(groupName);
    const double countedRun = BatchedMilliseconds(host, kModelRuns, [&] {
        group.QtyFed.at(1) = 1;
        host.Evaluate(groupName);
        search.countAmount();
    });
    costs.modelRun = std::max(0.0, countedRun - costs.nextAmount);

    volatile bool satisfied = false; // every test is made, and kept
    costs.constraintTest =
        BatchedMilliseconds(host, kConstraintRuns, [&] { satisfied = search.constraintsSatisfied(); }) /
        static_cast<double>(constraints.size());
    costs.keepRation = BatchedMilliseconds(host, kPartRuns, [&] { search.keepRationAnyway(); });
    costs.eventTurn = BatchedMilliseconds(host, kEventTurns, [&] { host.RehearseEventTurn(); });

    return costs;
}

} // namespace

SearchCosts BenchMark(Simulation& sim, const std::string& groupName, GridSearchHost& host)
{
    if (sim.FeedsCollection.empty())
        return {};
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);
    const AnimalGroupClass before = group;
    try {
        const SearchCosts costs = TimeSearchParts(sim, groupName, host);
        group = before;
        return costs;
    } catch (...) {
        // The timing feeds the group amounts of its own: an error on the way
        // leaves it as it was.
        group = before;
        throw;
    }
}

} // namespace zorv
