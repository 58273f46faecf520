// The simulation as a save writes it, kept at one moment to be written or
// put back later: every group, feed and mix with its values, in its
// collection's order under its key, and the simulation's name, comments and
// switches. Putting it back gives each record its values again in place, so
// that the records stay the ones the screens and a running computation hold,
// and gives each collection its records, keys and order as they were.
#pragma once

#include "core/simulation.h"

#include <string>
#include <utility>
#include <vector>

namespace zorv {

class SimulationSnapshot {
  public:
    explicit SimulationSnapshot(const Simulation& sim);

    void PutBack(Simulation& sim) const;
    // The same into a copy (CopyOfSimulation): its collections get records
    // of their own holding the kept values, the simulation the snapshot was
    // taken of left as it is.
    void PutBackInto(Simulation& copy) const;

  private:
    // The name, comments and switches.
    void putBackSettings(Simulation& sim) const;

    template <class Record> struct KeptCollection {
        explicit KeptCollection(const KeyedCollection<std::shared_ptr<Record>>& records);
        void putBack(KeyedCollection<std::shared_ptr<Record>>& records) const;
        // Records of their own, holding the values, under the keys.
        KeyedCollection<std::shared_ptr<Record>> copies() const;

        KeyedCollection<std::shared_ptr<Record>> records;
        std::vector<Record> values; // each record's, in order
    };

    KeptCollection<AnimalGroupClass> groups_;
    KeptCollection<FeedClass> feeds_;
    KeptCollection<MixClass> mixes_;
    std::string name_;
    std::string comments_;
    bool metric_;
    bool dryMatterBasis_;
    bool calorieUnits_;
    bool levelOne_;
};

} // namespace zorv
