// The results of one model run, as the stages publish them: each key at most
// once, each item a copy of the value at the moment it was published. Keys are
// result fields (see core/result_fields.h) and the 306 mineral keys. The
// storage is kept from run to run, so publishing allocates nothing once the
// arrays have reached their size.
#pragma once

#include "core/animal_group_results.h"
#include "core/result_fields.h"

#include <bitset>
#include <initializer_list>
#include <string_view>

namespace zorv {

class ResultsCollection {
public:
    // Makes the collection empty for a new run (the storage stays).
    void clear();

    // Adds a copy of `from`'s field under the field's key. Adding a key that
    // is already there is error 457.
    void add(ResultId id, const AnimalGroupResults& from);
    // The same for each field of `ids` in turn.
    void add(std::initializer_list<ResultId> ids, const AnimalGroupResults& from);

    // Adds the 306 mineral keys at once, every nutrient's element of each of
    // `from`'s 18 mineral arrays ("Ca.Intake" is element 0 of MinIntake_x).
    // Any of them already there is error 457.
    void addMinerals(const AnimalGroupResults& from);

    bool contains(ResultId id) const { return published_[static_cast<std::size_t>(ResultIndex(id))]; }
    bool containsMineral(int nutrient, MineralQuantity quantity) const
    {
        return mineralPublished_[static_cast<std::size_t>(MineralKeyIndex(nutrient, quantity))];
    }
    // Every field of `ids` has been added.
    bool containsAll(const std::bitset<kResultFieldCount>& ids) const { return (published_ & ids) == ids; }
    // Every mineral key has been added.
    bool containsEveryMineral() const { return mineralPublished_.all(); }
    // By key text, without regard to letter case ("PKYDadj" finds "PKYDAdj").
    bool contains(std::string_view key) const;

    // Number of keys added in this run.
    int size() const { return static_cast<int>(published_.count() + mineralPublished_.count()); }

    // The published values: a field holds its published copy when contains()
    // says so, and whatever an earlier run left otherwise. The mineral arrays
    // hold the published elements at their nutrient's index.
    const AnimalGroupResults& values() const { return values_; }

    // Empties the collection and gives its values to be taken from: the
    // group that receives the run's results may exchange its own storage for
    // them, so that the next run publishes into it.
    AnimalGroupResults& handOver();

private:
    void addField(std::size_t index, const AnimalGroupResults& from);

    AnimalGroupResults values_;
    std::bitset<kResultFieldCount> published_;
    std::bitset<kMineralKeyCount> mineralPublished_;
};

} // namespace zorv
