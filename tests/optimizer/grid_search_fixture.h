// A grid search without the model: a small simulation of named feeds and one
// group, and a host whose evaluation records the ration it is asked about and
// gives the group results worked out from it, on a clock of its own that
// charges each thing the host does a time of its choosing.
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"
#include "optimizer/grid_search.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {

inline constexpr const char* kSearchedGroup = "Cows";

struct FeedSpec {
    std::string name;
    float cost; // $ per ton
    float fed;  // kg DM in the group's ration
};

// Feeds in the given order, and the group "Cows" fed them.
inline AnimalGroupClass& MakeSearchSimulation(Simulation& sim, const std::vector<FeedSpec>& feeds)
{
    auto group = std::make_shared<AnimalGroupClass>();
    group->Name = kSearchedGroup;
    for (const FeedSpec& spec : feeds) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = spec.name;
        feed->DM = 100;
        feed->Cost = spec.cost;
        sim.FeedsCollection.add(spec.name, feed);
        group->QtyFed.add(spec.name, spec.fed);
    }
    sim.AnimalGroupsCollection.add(kSearchedGroup, group);
    sim.CurrentGroupName = kSearchedGroup;
    return *group;
}

inline std::vector<float> RationOf(const AnimalGroupClass& group)
{
    return {group.QtyFed.begin(), group.QtyFed.end()};
}

class FakeSearchHost : public GridSearchHost {
public:
    explicit FakeSearchHost(Simulation& sim) : sim_(sim) {}

    // Gives the group its results for the ration it holds, as the model
    // would. The standard one sets ADG to the ration's total, "Total NDF" to
    // a tenth of it and "Milk Yield" to the first feed's amount.
    std::function<void(AnimalGroupClass&)> results = [](AnimalGroupClass& g) {
        float total = 0;
        for (float q : g.QtyFed)
            total += q;
        g.ADG = total;
        g.TotalNDF = total / 10;
        g.MilkYield = g.QtyFed.at(1);
    };
    // Each call of Evaluate moves the clock on by this.
    double millisecondsPerEvaluation = 0.01;
    // Evaluation number k (from 1) takes `delay` milliseconds more.
    std::int64_t delayAtEvaluation = 0;
    double delay = 0;
    // Every n-th evaluation takes this much more, as a model run that has
    // more to do now and then.
    std::int64_t costlyEvery = 0;
    double costlyBy = 0;
    // Each reading of the clock moves it on by this.
    double millisecondsPerClockRead = 0;
    // Each turn of the events (ProcessEvents) and each rehearsal of one
    // moves the clock on by this.
    double millisecondsPerEventTurn = 0;
    // Evaluation number k (from 1) asks the search to stop.
    std::int64_t cancelAtEvaluation = 0;
    // The ProcessEvents call number k (from 1) asks the search to stop, as a
    // click on Cancel does.
    int cancelAtEvents = 0;
    // The answer to the estimate before the search: go on, or not.
    bool confirm = true;

    std::vector<std::vector<float>> evaluated;
    std::vector<double> estimates; // milliseconds, one per search that asked
    // The ration of the searched group while each estimate was asked about.
    std::vector<std::vector<float>> rationsAsked;
    std::vector<std::pair<std::int32_t, std::int32_t>> progress; // value, maximum
    int eventCalls = 0;
    bool cancel = false;

    bool Evaluate(const std::string& groupName) override
    {
        AnimalGroupClass& group = *sim_.AnimalGroupsCollection.at(groupName);
        evaluated.push_back(RationOf(group));
        clock_ += millisecondsPerEvaluation;
        const auto number = static_cast<std::int64_t>(evaluated.size());
        if (delayAtEvaluation == number)
            clock_ += delay;
        if (costlyEvery > 0 && number % costlyEvery == 0)
            clock_ += costlyBy;
        if (cancelAtEvaluation == static_cast<std::int64_t>(evaluated.size()))
            cancel = true;
        float total = 0;
        for (float q : group.QtyFed)
            total += q;
        if (total == 0)
            return false;
        results(group);
        return true;
    }
    bool ConfirmSearch(double estimatedMilliseconds) override
    {
        estimates.push_back(estimatedMilliseconds);
        for (const AnimalGroupPtr& group : sim_.AnimalGroupsCollection)
            rationsAsked.push_back(RationOf(*group));
        return confirm;
    }
    void ShowProgress(std::int32_t value, std::int32_t maximum) override { progress.emplace_back(value, maximum); }
    void ProcessEvents() override
    {
        clock_ += millisecondsPerEventTurn;
        if (++eventCalls == cancelAtEvents)
            cancel = true;
    }
    bool CancelRequested() override { return cancel; }
    double Milliseconds() override { return clock_ += millisecondsPerClockRead; }
    void RehearseEventTurn() override
    {
        clock_ += millisecondsPerEventTurn;
        ++rehearsals;
    }
    int rehearsals = 0;

private:
    Simulation& sim_;
    double clock_ = 1000;
};

inline FeedRangeEntry Range(float min, float max, float step)
{
    return FeedRangeEntry{"", min, max, step};
}

inline ConstraintBounds Bound(const std::string& name, float min, float max)
{
    return ConstraintBounds{name, min, max};
}

} // namespace zorv::testing
