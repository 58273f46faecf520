#include "model/results_collection.h"

#include "core/program_error.h"
#include "core/text_case.h"

namespace zorv {
namespace {

// Element `nutrient` of a mineral array, into an array of all 17 nutrients.
template <class T>
void CopyElement(const ResultArray<T>& from, ResultArray<T>& to, int nutrient)
{
    if (to.size() != kNutrientCount)
        to.reset(0, kNutrientCount);
    to(nutrient) = from(nutrient);
}

} // namespace

void ResultsCollection::clear()
{
    published_.reset();
    mineralPublished_.reset();
}

void ResultsCollection::add(ResultId id, const AnimalGroupResults& from)
{
    const auto i = static_cast<std::size_t>(ResultIndex(id));
    if (published_[i])
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    // Most results are Singles: they are copied without choosing the kind.
    const ResultField& field = ResultFieldOf(id);
    if (field.kind == ResultKind::Single)
        values_.*field.single = from.*field.single;
    else
        CopyResultField(field, from, values_);
    published_[i] = true;
}

void ResultsCollection::addMineral(int nutrient, MineralQuantity quantity, const AnimalGroupResults& from)
{
    if (nutrient < 0 || nutrient >= kNutrientCount)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    const auto i = static_cast<std::size_t>(MineralKeyIndex(nutrient, quantity));
    if (mineralPublished_[i])
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    const ResultField& field = ResultFieldOf(MineralQuantityField(quantity));
    if (field.kind == ResultKind::TextArray)
        CopyElement(from.*field.texts, values_.*field.texts, nutrient);
    else
        CopyElement(from.*field.singles, values_.*field.singles, nutrient);
    mineralPublished_[i] = true;
}

bool ResultsCollection::contains(std::string_view key) const
{
    if (const ResultField* field = FindResultField(key))
        return EqualsNoCase(ResultKey(field->id), key) && contains(field->id);
    const int mineral = FindMineralKey(key);
    return mineral >= 0 && mineralPublished_[static_cast<std::size_t>(mineral)];
}

} // namespace zorv
