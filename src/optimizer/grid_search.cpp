#include "optimizer/grid_search.h"

#include "core/program_error.h"
#include "optimizer/dry_matter_price.h"

#include <algorithm>
#include <chrono>

namespace zorv {
namespace {

// The benchmark times evaluations until both of these are reached, or the
// most it makes.
constexpr int kBenchMarkLeastEvaluations = 3;
constexpr double kBenchMarkLeastMilliseconds = 20;
constexpr int kBenchMarkMostEvaluations = 1000;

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
    std::int32_t progressValue() const { return progressValue_; }

    void feedMinimums()
    {
        for (std::size_t i = 0; i < ranges_.size(); ++i)
            group_.QtyFed.at(static_cast<int>(i) + 1) = ranges_[i].Min;
    }

    void start(double plannedEvaluations)
    {
        progressMaximum_ = static_cast<std::int32_t>(std::min(plannedEvaluations, double(kMostProgress)));
        progressValue_ = 0;
        host_.ShowProgress(progressValue_, progressMaximum_);
        lastEvents_ = host_.Milliseconds();
        searchLevel(1);
    }

    // Runs the model on the ration as it stands; a ration with results that
    // satisfy every constraint is kept when it costs less than the best.
    void evaluate()
    {
        ++evaluations_;
        if (host_.Evaluate(groupName_) && ConstraintsSatisfied(group_, constraints_))
            keepLeastCostRation();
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

    // The bar counts evaluations and starts again at its maximum, so it
    // never shows full.
    void advanceProgress()
    {
        if (++progressValue_ == progressMaximum_)
            progressValue_ = 0;
        const double now = host_.Milliseconds();
        if (now - lastEvents_ >= kEventInterval) {
            host_.ShowProgress(progressValue_, progressMaximum_);
            host_.ProcessEvents();
            lastEvents_ = host_.Milliseconds();
        }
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
    std::int32_t progressMaximum_ = 0;
    std::int32_t progressValue_ = 0;
    double lastEvents_ = 0;
};

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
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

GridSearchResult RunIterativeOptimizer(Simulation& sim, const GridSearchRequest& request, GridSearchHost& host)
{
    GridSearch search(sim, request.groupName, request.ranges, request.constraints, host);
    const AnimalGroupClass before = search.group();

    GridSearchResult result;
    result.plannedEvaluations = EvaluationCount(request.ranges);
    search.feedMinimums();
    const double estimate = request.benchMark * result.plannedEvaluations;
    if (!host.ConfirmSearch(estimate)) {
        search.group() = before;
        result.outcome = GridSearchOutcome::Declined;
        return result;
    }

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

double BenchMark(Simulation& sim, const std::string& groupName, GridSearchHost& host)
{
    if (sim.FeedsCollection.empty())
        return 0;
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);
    const AnimalGroupClass before = group;

    std::vector<FeedRangeEntry> ranges(static_cast<std::size_t>(sim.FeedsCollection.size()));
    const ConstraintBounds constraints[] = {BoundsAround("ADG", ReadConstraint(group, "ADG").value)};
    GridSearch search(sim, groupName, ranges, constraints, host);

    group.QtyFed.at(1) = 1;
    // The first run after a change of ration or group sizes the model's
    // arrays; the search's runs do not, so it is not timed.
    search.evaluate();
    // Each run is timed on its own and the middle time is taken: a run the
    // system interrupted does not stretch the estimate.
    std::vector<double> times;
    double elapsed = 0;
    do {
        const double start = host.Milliseconds();
        search.evaluate();
        times.push_back(host.Milliseconds() - start);
        elapsed += times.back();
    } while (std::ssize(times) < kBenchMarkMostEvaluations &&
             (std::ssize(times) < kBenchMarkLeastEvaluations || elapsed < kBenchMarkLeastMilliseconds));

    group = before;
    return Median(times);
}

} // namespace zorv
