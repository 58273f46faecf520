// The results of one model run, as the stages publish them: each key at most
// once. Keys are result fields (see core/result_fields.h) and the 306 mineral
// keys. A published value is read where the run holds it (the model state),
// so publishing copies nothing; a stage that changes a value after it has
// been published keeps the published value first (keep), and that copy is
// the one the collection gives. The storage is kept from run to run, so
// publishing allocates nothing once the arrays have reached their size.
#pragma once

#include "core/animal_group_results.h"
#include "core/result_fields.h"
#include "model/model_checks.h"
#include "model/result_id_set.h"
#include "model/values_as_published.h"

#include <bitset>
#include <span>
#include <string_view>
#include <vector>

namespace zorv {

class ResultsCollection {
public:
    // Publishes the values `source` holds (the model state that owns the
    // collection); `source` outlives the collection.
    explicit ResultsCollection(const AnimalGroupResults& source) : source_(source) {}
    ResultsCollection(const ResultsCollection&) = delete;
    ResultsCollection& operator=(const ResultsCollection&) = delete;

    // Makes the collection empty for a new run (the storage stays).
    void clear();

    // Adds the source's field under the field's key. Adding a key that is
    // already there is error 457.
    void add(ResultId id)
    {
        if (published_.contains(id)) [[unlikely]]
            RaiseKeyAlreadyExists();
        published_.insert(id);
        if constexpr (kModelChecks)
            asPublished_.take(id, source_);
    }
    // The same for each field of `ids` in turn: when one of them is there
    // already, the fields before it are added and the error is raised.
    void add(const ResultIdList& ids)
    {
        if (ids.namesAFieldTwice || published_.overlaps(ids.set)) [[unlikely]]
            addInTurn(ids.order); // meets the key that is there
        published_.insertAll(ids.set);
        if constexpr (kModelChecks) {
            for (ResultId id : ids.order)
                asPublished_.take(id, source_);
        }
    }

    // Adds the 306 mineral keys at once, every nutrient's element of each of
    // the source's 18 mineral arrays ("Ca.Intake" is element 0 of
    // MinIntake_x). Any of them already there is error 457.
    void addMinerals();

    // Copies the field's published value aside before the source changes it,
    // so that the collection goes on giving the value as it was published.
    // Nothing happens when the field has not been published, or was kept.
    void keep(ResultId id);

    bool contains(ResultId id) const { return published_.contains(id); }
    bool containsMineral(int nutrient, MineralQuantity quantity) const
    {
        return mineralPublished_[static_cast<std::size_t>(MineralKeyIndex(nutrient, quantity))];
    }
    // Every field of `ids` has been added.
    bool containsAll(const ResultIdSet& ids) const { return published_.containsAll(ids); }
    // Every mineral key has been added.
    bool containsEveryMineral() const { return mineralPublished_.all(); }
    // By key text, without regard to letter case ("PKYDadj" finds "PKYDAdj").
    bool contains(std::string_view key) const;

    // Number of keys added in this run.
    int size() const { return published_.count() + static_cast<int>(mineralPublished_.count()); }

    // The record that holds the published value of field `id`: the kept copy
    // when the field was kept, the source otherwise. A field holds its
    // published value when contains() says so. The mineral arrays hold the
    // published elements at their nutrient's index.
    const AnimalGroupResults& valuesOf(ResultId id) const
    {
        return kept_.contains(id) ? keptValues_ : source_;
    }
    // The published values of every field that was not kept (the source).
    const AnimalGroupResults& values() const { return source_; }

    // Copies the published value of every kept field of `fields` to `to`.
    void copyKeptTo(const ResultIdSet& fields, AnimalGroupResults& to) const;

    // The checked build: fails the run when a value the collection gives is
    // not the one published (a stage changed it without keeping it first).
    // The other builds check nothing.
    void checkValuesAsPublished() const
    {
        if constexpr (kModelChecks)
            asPublished_.compareWith(*this);
    }

private:
    [[noreturn]] static void RaiseKeyAlreadyExists(); // error 457
    void addInTurn(std::span<const ResultId> ids);

    const AnimalGroupResults& source_;
    AnimalGroupResults keptValues_;
    ResultIdSet published_;
    ResultIdSet kept_;
    std::vector<ResultId> keptIds_; // the fields of kept_, in the order kept
    std::bitset<kMineralKeyCount> mineralPublished_;
    [[no_unique_address]] ValuesAsPublished<kModelChecks> asPublished_;
};

} // namespace zorv
