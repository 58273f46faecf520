#include "model/results_collection.h"

#include "core/program_error.h"
#include "core/text_case.h"

namespace zorv {
namespace {

// The table of result fields, by index.
const ResultField* const kFieldTable = ResultFields().data();

} // namespace

void ResultsCollection::clear()
{
    published_.reset();
    mineralPublished_.reset();
}

void ResultsCollection::add(ResultId id, const AnimalGroupResults& from)
{
    addField(static_cast<std::size_t>(ResultIndex(id)), from);
}

void ResultsCollection::add(std::initializer_list<ResultId> ids, const AnimalGroupResults& from)
{
    for (ResultId id : ids)
        addField(static_cast<std::size_t>(ResultIndex(id)), from);
}

void ResultsCollection::addField(std::size_t index, const AnimalGroupResults& from)
{
    if (published_[index])
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    // Most results are Singles and most of the others per-feed arrays: they
    // are copied without a further call.
    const ResultField& field = kFieldTable[index];
    if (field.kind == ResultKind::Single)
        values_.*field.single = from.*field.single;
    else if (field.kind == ResultKind::SingleArray)
        values_.*field.singles = from.*field.singles;
    else
        CopyResultField(field, from, values_);
    published_[index] = true;
}

void ResultsCollection::addMinerals(const AnimalGroupResults& from)
{
    if (mineralPublished_.any())
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    for (int q = 0; q < kMineralQuantityCount; ++q)
        CopyResultField(ResultFieldOf(MineralQuantityField(static_cast<MineralQuantity>(q))), from, values_);
    mineralPublished_.set();
}

bool ResultsCollection::contains(std::string_view key) const
{
    if (const ResultField* field = FindResultField(key))
        return EqualsNoCase(ResultKey(field->id), key) && contains(field->id);
    const int mineral = FindMineralKey(key);
    return mineral >= 0 && mineralPublished_[static_cast<std::size_t>(mineral)];
}

AnimalGroupResults& ResultsCollection::handOver()
{
    clear();
    return values_;
}

} // namespace zorv
