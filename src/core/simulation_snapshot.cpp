/*
 * Keeps a simulation's groups, feeds and mixes twice: the shared records themselves, and a copy of
 * each record's values in collection order. It also keeps the name, comments and switches. PutBack
 * restores the kept records with their keys and order, then writes the kept values back into those
 * same objects. PutBackInto instead gives the copy fresh records holding those values.
 */
#include "core/simulation_snapshot.h"

#include "core/simulation_copy.h"

namespace zorv {

template <class Record>
SimulationSnapshot::KeptCollection<Record>::KeptCollection(
    const KeyedCollection<std::shared_ptr<Record>>& kept)
    : records(kept)
{
    values.reserve(static_cast<std::size_t>(kept.size()));
    for (const std::shared_ptr<Record>& record : kept)
        values.push_back(*record);
}

template <class Record>
void SimulationSnapshot::KeptCollection<Record>::putBack(KeyedCollection<std::shared_ptr<Record>>& into) const
{
    into = records;
    // Collection positions are 1-based here: values[0] goes to the record at position 1. The
    // assignment first brings back the kept records, so the values are written through the
    // pointers the snapshot held.
    for (std::size_t i = 0; i < values.size(); ++i)
        *records.at(static_cast<int>(i) + 1) = values[i];
}

template <class Record>
KeyedCollection<std::shared_ptr<Record>> SimulationSnapshot::KeptCollection<Record>::copies() const
{
    KeyedCollection<std::shared_ptr<Record>> copied;
    for (std::size_t i = 0; i < values.size(); ++i)
        copied.add(records.keyAt(static_cast<int>(i) + 1), std::make_shared<Record>(values[i]));
    return copied;
}

SimulationSnapshot::SimulationSnapshot(const Simulation& sim)
    : groups_(sim.AnimalGroupsCollection), feeds_(sim.FeedsCollection), mixes_(sim.MixesCollection),
      name_(sim.SimulationName), comments_(sim.SimulationComments), metric_(sim.Metric),
      dryMatterBasis_(sim.DryMatterBasis), calorieUnits_(sim.CalorieUnits), levelOne_(sim.LevelOne)
{
}

void SimulationSnapshot::PutBack(Simulation& sim) const
{
    groups_.putBack(sim.AnimalGroupsCollection);
    feeds_.putBack(sim.FeedsCollection);
    mixes_.putBack(sim.MixesCollection);
    putBackSettings(sim);
}

void SimulationSnapshot::PutBackInto(Simulation& copy) const
{
    copy.AnimalGroupsCollection = groups_.copies();
    copy.FeedsCollection = feeds_.copies();
    copy.MixesCollection = mixes_.copies();
    // This runs only after the feeds and mixes are both copied, since it is given the kept feed
    // records and the new feed collection.
    ShareCopiedFeeds(copy.MixesCollection, feeds_.records, copy.FeedsCollection);
    putBackSettings(copy);
}

void SimulationSnapshot::putBackSettings(Simulation& sim) const
{
    sim.SimulationName = name_;
    sim.SimulationComments = comments_;
    sim.Metric = metric_;
    sim.DryMatterBasis = dryMatterBasis_;
    sim.CalorieUnits = calorieUnits_;
    sim.LevelOne = levelOne_;
}

} // namespace zorv
