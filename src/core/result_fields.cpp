/*
 * Builds the table of every group result field at compile time from the ZORV_GROUP_RESULT_FIELDS
 * list. Each entry holds a pointer to its own member of AnimalGroupResults, and a static_assert
 * checks that the table's order matches ResultId. Keys, and an index of names and keys with letter
 * case folded, are built from that table once, on first use. Lookups by id go straight to a table
 * position. Copy and compare switch on a field's kind and use the one member pointer that kind
 * sets. Mineral keys join a nutrient name and a quantity suffix, and a search for one tries every
 * combination in turn.
 */
#include "core/result_fields.h"

#include "core/text_case.h"

#include <type_traits>
#include <unordered_map>

namespace zorv {
namespace {

// The field of a member; its kind follows the member's type.
template <class T>
constexpr ResultField Field(ResultId id, const char* name, ResultFamily family, ResultIndexRange range,
                            ResultFill fill, T AnimalGroupResults::*member)
{
    // The entry starts as Single with every member pointer null. Each branch below sets the kind
    // and the one pointer that matches T, so exactly one pointer is non-null.
    ResultField f{id, name, family, ResultKind::Single, range, fill};
    if constexpr (std::is_same_v<T, result_type::Single>) {
        f.single = member;
    } else if constexpr (std::is_same_v<T, result_type::Long>) {
        f.kind = ResultKind::Long;
        f.longValue = member;
    } else if constexpr (std::is_same_v<T, result_type::Boolean>) {
        f.kind = ResultKind::Boolean;
        f.boolean = member;
    } else if constexpr (std::is_same_v<T, result_type::Text>) {
        f.kind = ResultKind::Text;
        f.text = member;
    } else if constexpr (std::is_same_v<T, result_type::SingleArray>) {
        f.kind = ResultKind::SingleArray;
        f.singles = member;
    } else {
        // A member of any other type fails to compile here, so no field of an unhandled kind can
        // enter the table.
        static_assert(std::is_same_v<T, result_type::TextArray>);
        f.kind = ResultKind::TextArray;
        f.texts = member;
    }
    return f;
}

// The macro expands to one Field call per listed member, in list order. ResultId comes from the
// same list, so an entry's position equals its id.
constexpr std::array<ResultField, kResultFieldCount> kFields = {
#define ZORV_RESULT_FIELD(family, kind, name, range, fill)                                                        \
    Field(ResultId::name, #name, ResultFamily::family, ResultIndexRange::range, ResultFill::fill,                  \
          &AnimalGroupResults::name),
    ZORV_GROUP_RESULT_FIELDS(ZORV_RESULT_FIELD)
#undef ZORV_RESULT_FIELD
};

// ResultFieldOf and ResultKey index by id. A mismatch between any entry's id and its position
// therefore fails the build here, not at run time.
constexpr bool FieldsInIdOrder()
{
    for (int i = 0; i < kResultFieldCount; ++i) {
        if (static_cast<int>(kFields[static_cast<std::size_t>(i)].id) != i)
            return false;
    }
    return true;
}
static_assert(FieldsInIdOrder());

// The one field whose key is not its name.
constexpr std::string_view kUptakeCoefKey = "UptakeCoeff";

std::string KeyOf(const ResultField& field)
{
    // This id is checked first, so the "_x" rule below never applies to it.
    if (field.id == ResultId::UptakeCoef)
        return std::string(kUptakeCoefKey);
    std::string_view name = field.name;
    // The size test keeps a bare "_x" as it is. "NDF_x" has a size of 5 and becomes "NDF" + "(x)"
    // = "NDF(x)".
    if (name.size() > 2 && name.ends_with("_x"))
        return std::string(name.substr(0, name.size() - 2)) + "(x)";
    return std::string(name);
}

const std::array<std::string, kResultFieldCount>& Keys()
{
    // The lambda runs once, on the first call; later calls return the same array, whose strings
    // ResultKey hands out by reference.
    static const std::array<std::string, kResultFieldCount> keys = [] {
        std::array<std::string, kResultFieldCount> k;
        for (const ResultField& f : kFields)
            k[static_cast<std::size_t>(ResultIndex(f.id))] = KeyOf(f);
        return k;
    }();
    return keys;
}

// Names and keys, folded, to the field.
const std::unordered_map<std::string, ResultId>& NameIndex()
{
    static const std::unordered_map<std::string, ResultId> index = [] {
        std::unordered_map<std::string, ResultId> map;
        for (const ResultField& f : kFields) {
            // Both the name and the key go in. emplace leaves an existing entry alone, so when a
            // key equals its name ("TotalNDF") the second insert does nothing, and on any clash
            // the field earlier in the table keeps the text.
            map.emplace(FoldCase(f.name), f.id);
            map.emplace(FoldCase(Keys()[static_cast<std::size_t>(ResultIndex(f.id))]), f.id);
        }
        return map;
    }();
    return index;
}

constexpr std::array<const char*, kMineralQuantityCount> kMineralSuffixes = {
    ".Units",     ".Intake", ".Supplied", ".DietConc", ".Fecal",     ".Urinary",       ".Maint",
    ".Lactation", ".Growth", ".Pregnancy", ".TAC",     ".NetReq",    ".Required",      ".Excess",
    ".FeedFecal", ".ExcessUrinary", ".Excretion", ".MaxTol"};

constexpr std::array<ResultId, kMineralQuantityCount> kMineralFields = {
    ResultId::MinUnits_x,     ResultId::MinIntake_x,      ResultId::MinSupplied_x,    ResultId::MinDietConc_x,
    ResultId::MinFecal_x,     ResultId::MinUrinary_x,     ResultId::MinMaint_x,       ResultId::MinLactation_x,
    ResultId::MinGrowth_x,    ResultId::MinPregnancy_x,   ResultId::MinTAC_x,         ResultId::MinNetReq_x,
    ResultId::MinRequired_x,  ResultId::MinExcess_x,      ResultId::MinFeedFecal_x,   ResultId::MinExcessUrinary_x,
    ResultId::MinExcretion_x, ResultId::MinMaxTol_x};

} // namespace

std::span<const ResultField, kResultFieldCount> ResultFields()
{
    return kFields;
}

const ResultField& ResultFieldOf(ResultId id)
{
    return kFields[static_cast<std::size_t>(ResultIndex(id))];
}

const std::string& ResultKey(ResultId id)
{
    return Keys()[static_cast<std::size_t>(ResultIndex(id))];
}

const ResultField* FindResultField(std::string_view nameOrKey)
{
    const auto& index = NameIndex();
    const auto it = index.find(FoldCase(nameOrKey));
    // The returned pointer is into the constant table, so it stays valid for the whole run. An
    // unknown text gives nullptr.
    return it == index.end() ? nullptr : &ResultFieldOf(it->second);
}

int IndexLowerBound(ResultIndexRange range)
{
    return range == ResultIndexRange::PerFeed || range == ResultIndexRange::ConditionScore ? 1 : 0;
}

int FixedIndexCount(ResultIndexRange range)
{
    // The counts match the header's index sets: 1 to 9, 0 to 9 and 0 to 5. Per-feed arrays report
    // 0 because their size depends on the run.
    switch (range) {
    case ResultIndexRange::Scalar:
    case ResultIndexRange::PerFeed:
        return 0;
    case ResultIndexRange::ConditionScore:
        return 9;
    case ResultIndexRange::Nutrient:
        return kNutrientCount;
    case ResultIndexRange::AminoAcid:
        return 10;
    case ResultIndexRange::Function:
        return 6;
    }
    // Reached only for a value outside the enum's named ones.
    return 0;
}

void CopyResultField(const ResultField& field, const AnimalGroupResults& from, AnimalGroupResults& to)
{
    // The table sets only the pointer that matches the kind, so each case dereferences a non-null
    // member pointer.
    switch (field.kind) {
    case ResultKind::Single:
        to.*field.single = from.*field.single;
        break;
    case ResultKind::Long:
        to.*field.longValue = from.*field.longValue;
        break;
    case ResultKind::Boolean:
        to.*field.boolean = from.*field.boolean;
        break;
    case ResultKind::Text:
        to.*field.text = from.*field.text;
        break;
    case ResultKind::SingleArray:
        to.*field.singles = from.*field.singles;
        break;
    case ResultKind::TextArray:
        to.*field.texts = from.*field.texts;
        break;
    }
}

bool SameResultField(const ResultField& field, const AnimalGroupResults& a, const AnimalGroupResults& b)
{
    switch (field.kind) {
    case ResultKind::Single:
        return a.*field.single == b.*field.single;
    case ResultKind::Long:
        return a.*field.longValue == b.*field.longValue;
    case ResultKind::Boolean:
        return a.*field.boolean == b.*field.boolean;
    case ResultKind::Text:
        return a.*field.text == b.*field.text;
    case ResultKind::SingleArray:
        return a.*field.singles == b.*field.singles;
    case ResultKind::TextArray:
        return a.*field.texts == b.*field.texts;
    }
    // Reached only for a kind outside the enum, and then it reports the values as differing.
    return false;
}

const char* MineralQuantitySuffix(MineralQuantity quantity)
{
    // The quantity is not range-checked; its value indexes the 18 suffixes, which are listed in
    // MineralQuantity order.
    return kMineralSuffixes[static_cast<std::size_t>(quantity)];
}

ResultId MineralQuantityField(MineralQuantity quantity)
{
    return kMineralFields[static_cast<std::size_t>(quantity)];
}

std::string MineralKey(int nutrient, MineralQuantity quantity)
{
    // at() throws std::out_of_range for a nutrient outside 0 to 16. For example, nutrient 1 with
    // Intake gives "P" + ".Intake" = "P.Intake".
    return std::string(kNutrientKeyNames.at(static_cast<std::size_t>(nutrient))) + MineralQuantitySuffix(quantity);
}

int FindMineralKey(std::string_view key)
{
    // Tries all 306 keys, building each one, and returns at the first match. For example,
    // "p.intake" matches nutrient 1 and Intake (1), giving 1 * 18 + 1 = 19.
    for (int n = 0; n < kNutrientCount; ++n) {
        for (int q = 0; q < kMineralQuantityCount; ++q) {
            if (EqualsNoCase(key, MineralKey(n, static_cast<MineralQuantity>(q))))
                return MineralKeyIndex(n, static_cast<MineralQuantity>(q));
        }
    }
    return -1;
}

} // namespace zorv
