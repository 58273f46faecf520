/*
 * Keeps, in the checked build, a copy of each result field at the moment it is published, then
 * compares the results collection's values against those copies bit for bit and fails the run on
 * any difference.
 */
#include "model/values_as_published.h"

#include "model/model_checks.h"
#include "model/results_collection.h"

namespace zorv {

void ValuesAsPublished<true>::take(ResultId id, const AnimalGroupResults& source)
{
    CopyResultField(ResultFieldOf(id), source, values_);
}

void ValuesAsPublished<true>::takeMinerals(const AnimalGroupResults& source)
{
    // Each mineral quantity goes through take one at a time, from 0 up to kMineralQuantityCount -
    // 1.
    for (int q = 0; q < kMineralQuantityCount; ++q)
        take(MineralQuantityField(static_cast<MineralQuantity>(q)), source);
}

void ValuesAsPublished<true>::compareWith(const ResultsCollection& results) const
{
    for (const ResultField& f : ResultFields()) {
        // Fields the collection does not hold are skipped.
        if (results.contains(f.id) && !SameBits(f, results.valuesOf(f.id), values_))
            RaiseModelCheckFailure(std::string(f.name) +
                                   " changed after it was published, without KeepPublished");
    }
    // A partial mineral set skips the mineral comparison entirely.
    if (!results.containsEveryMineral())
        return;
    for (int q = 0; q < kMineralQuantityCount; ++q) {
        const ResultField& f = ResultFieldOf(MineralQuantityField(static_cast<MineralQuantity>(q)));
        if (!SameBits(f, results.values(), values_))
            RaiseModelCheckFailure(std::string(f.name) + " changed after the minerals were published");
    }
}

} // namespace zorv
