#include "model/values_as_published.h"

#include "model/model_checks.h"
#include "model/results_collection.h"

#include <cstddef>

namespace zorv {
namespace {

bool SameArrayBits(const SingleArray& a, const SingleArray& b)
{
    if (a.lowerBound() != b.lowerBound() || a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.values().size(); ++i) {
        if (!SameBits(a.values()[i], b.values()[i]))
            return false;
    }
    return true;
}

// The field holds the same bits in both records.
bool SameFieldBits(const ResultField& f, const AnimalGroupResults& a, const AnimalGroupResults& b)
{
    switch (f.kind) {
    case ResultKind::Single:
        return SameBits(a.*f.single, b.*f.single);
    case ResultKind::SingleArray:
        return SameArrayBits(a.*f.singles, b.*f.singles);
    default:
        return SameResultField(f, a, b);
    }
}

} // namespace

void ValuesAsPublished<true>::take(ResultId id, const AnimalGroupResults& source)
{
    CopyResultField(ResultFieldOf(id), source, values_);
}

void ValuesAsPublished<true>::takeMinerals(const AnimalGroupResults& source)
{
    for (int q = 0; q < kMineralQuantityCount; ++q)
        take(MineralQuantityField(static_cast<MineralQuantity>(q)), source);
}

void ValuesAsPublished<true>::compareWith(const ResultsCollection& results) const
{
    for (const ResultField& f : ResultFields()) {
        if (results.contains(f.id) && !SameFieldBits(f, results.valuesOf(f.id), values_))
            RaiseModelCheckFailure(ResultKey(f.id) +
                                   " changed after it was published, without KeepPublished");
    }
    if (!results.containsEveryMineral())
        return;
    for (int q = 0; q < kMineralQuantityCount; ++q) {
        const ResultField& f = ResultFieldOf(MineralQuantityField(static_cast<MineralQuantity>(q)));
        if (!SameFieldBits(f, results.values(), values_))
            RaiseModelCheckFailure(std::string(f.name) + " changed after the minerals were published");
    }
}

} // namespace zorv
