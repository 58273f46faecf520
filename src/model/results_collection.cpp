/*
 * Completes ResultsCollection: clearing it for a run, raising error 457, adding keys one at a time
 * or the minerals as a block, keeping a published value aside, copying kept values out, and
 * finding a key by its text.
 */
#include "model/results_collection.h"

#include "core/program_error.h"
#include "core/text_case.h"

namespace zorv {

void ResultsCollection::clear()
{
    // keptValues_ is left as it is, and the vector keeps its capacity, so the next run allocates
    // nothing new.
    published_.clear();
    kept_.clear();
    keptIds_.clear();
    mineralPublished_.reset();
}

void ResultsCollection::RaiseKeyAlreadyExists()
{
    throw ProgramError(ErrorNumber::KeyAlreadyExists);
}

void ResultsCollection::addInTurn(std::span<const ResultId> ids)
{
    // The first key already present throws after the earlier keys have been inserted.
    for (ResultId id : ids)
        add(id);
}

void ResultsCollection::addMinerals()
{
    // Minerals are only ever set all together, so any set bit means the whole block is there;
    // raising the error then leaves it unchanged.
    if (mineralPublished_.any())
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    mineralPublished_.set();
    if constexpr (kModelChecks)
        asPublished_.takeMinerals(source_);
}

void ResultsCollection::keep(ResultId id)
{
    // A second keep is skipped, because it would overwrite the published copy with the changed
    // value.
    if (!published_.contains(id) || kept_.contains(id))
        return;
    CopyResultField(ResultFieldOf(id), source_, keptValues_);
    kept_.insert(id);
    keptIds_.push_back(id);
}

void ResultsCollection::copyKeptTo(const ResultIdSet& fields, AnimalGroupResults& to) const
{
    // Only the kept fields are visited, in the order they were kept.
    for (ResultId id : keptIds_) {
        if (fields.contains(id))
            CopyResultField(ResultFieldOf(id), keptValues_, to);
    }
}

bool ResultsCollection::contains(std::string_view key) const
{
    // The field found must also have a key equal to `key` ignoring case, and it must have been
    // published.
    if (const ResultField* field = FindResultField(key))
        return EqualsNoCase(ResultKey(field->id), key) && contains(field->id);
    // A negative index means the text is not a mineral key.
    const int mineral = FindMineralKey(key);
    return mineral >= 0 && mineralPublished_[static_cast<std::size_t>(mineral)];
}

} // namespace zorv
