// The table of a group's result fields: for each its name, the key the model
// publishes it under, its kind, its family, its index set and how the model
// call fills it. The copy of a run's results into the group, zorv-eval and the
// reports all go through this one table.
#pragma once

#include "core/animal_group_results.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zorv {

enum class ResultKind : std::uint8_t { Single, Long, Boolean, Text, SingleArray, TextArray };

// Which part of the model fills a field.
enum class ResultFamily : std::uint8_t {
    DietComposition,
    Pregnancy,
    Lactation,
    TargetWeights,
    BodyReserves,
    Rumen,
    Minerals,
    RumenNitrogen,
    PhosphorusPotassium,
    IntestinalDigestion,
    MetabolizableProtein,
    TotalDigestibleNutrients, // Level 2 only
    Energy,
    Maintenance,
    AminoAcidSupply,
    FecalNitrogen,
    LevelOneDigestibility, // Level 1 only
    Growth,
    ProteinBalance,
    Intake,
    NitrogenUse,
    AminoAcidRequirements,
    NitrogenExcretion,
    Balances,
};

// The index set of an array field.
enum class ResultIndexRange : std::uint8_t {
    Scalar,         // not an array
    PerFeed,        // 1 to the number of feeds of the run, in feeds-collection order
    ConditionScore, // 1 to 9
    Nutrient,       // 0 to 16, the nutrient order of kNutrientKeyNames
    AminoAcid,      // 0 to 9: Met, Lys, Arg, Thr, Leu, Ile, Val, His, Phe, Trp
    Function,       // 0 to 5
};

enum class ResultFill : std::uint8_t {
    Keyed,     // from the one result published under the field's key
    Mineral,   // gathered element by element from the 17 nutrients' keys
    Unwritten, // no stage computes it; it keeps its initial value
};

enum class ResultId : std::uint16_t {
#define ZORV_RESULT_ID(family, kind, name, range, fill) name,
    ZORV_GROUP_RESULT_FIELDS(ZORV_RESULT_ID)
#undef ZORV_RESULT_ID
};

inline constexpr int kResultFieldCount = 0
#define ZORV_COUNT_RESULT(family, kind, name, range, fill) +1
    ZORV_GROUP_RESULT_FIELDS(ZORV_COUNT_RESULT)
#undef ZORV_COUNT_RESULT
    ;

struct ResultField {
    ResultId id;
    const char* name; // the member's name: "NDF_x", "TotalNDF"
    ResultFamily family;
    ResultKind kind;
    ResultIndexRange range;
    ResultFill fill;
    // The member, by kind; the pointers of the other kinds are null.
    result_type::Single AnimalGroupResults::*single = nullptr;
    result_type::Long AnimalGroupResults::*longValue = nullptr;
    result_type::Boolean AnimalGroupResults::*boolean = nullptr;
    result_type::Text AnimalGroupResults::*text = nullptr;
    result_type::SingleArray AnimalGroupResults::*singles = nullptr;
    result_type::TextArray AnimalGroupResults::*texts = nullptr;
};

// All result fields, in the order of the record.
std::span<const ResultField, kResultFieldCount> ResultFields();
const ResultField& ResultFieldOf(ResultId id);

inline int ResultIndex(ResultId id) { return static_cast<int>(id); }

// The key a field is published under: its name with a trailing "_x" written
// "(x)" ("NDF(x)", "TotalNDF"); `UptakeCoef` is published as "UptakeCoeff".
const std::string& ResultKey(ResultId id);

// The field with this name ("NDF_x") or key ("NDF(x)"), compared without
// regard to letter case, or nullptr.
const ResultField* FindResultField(std::string_view nameOrKey);

// The lower bound of an index set; the number of indexes of a fixed set (0 for
// per-feed arrays, whose size is the run's number of feeds).
int IndexLowerBound(ResultIndexRange range);
int FixedIndexCount(ResultIndexRange range);

// Copies one field's value from one record to another. Arrays keep their
// storage when it is large enough.
void CopyResultField(const ResultField& field, const AnimalGroupResults& from, AnimalGroupResults& to);

// True when the field holds the same value in both records.
bool SameResultField(const ResultField& field, const AnimalGroupResults& a, const AnimalGroupResults& b);

// --- Minerals and vitamins ---
// The model publishes each of 18 quantities of 17 nutrients under its own key,
// the nutrient's key name followed by the quantity's suffix ("Ca.Intake"); the
// copy gathers them into the 18 arrays MinUnits_x to MinMaxTol_x.

inline constexpr int kNutrientCount = 17;
inline constexpr std::array<const char*, kNutrientCount> kNutrientKeyNames = {
    "Ca", "P", "Mg", "K", "Na", "Cl", "S", "Co", "Cu", "I", "Fe", "Mn", "Se", "Zn", "VitA", "VitD", "VitE"};

enum class MineralQuantity : std::uint8_t {
    Units,
    Intake,
    Supplied,
    DietConc,
    Fecal,
    Urinary,
    Maint,
    Lactation,
    Growth,
    Pregnancy,
    TAC,
    NetReq,
    Required,
    Excess,
    FeedFecal,
    ExcessUrinary,
    Excretion,
    MaxTol,
};
inline constexpr int kMineralQuantityCount = 18;
inline constexpr int kMineralKeyCount = kNutrientCount * kMineralQuantityCount;

// ".Units", ".Intake", ...
const char* MineralQuantitySuffix(MineralQuantity quantity);
// The array field that gathers a quantity: MinUnits_x for Units, and so on.
ResultId MineralQuantityField(MineralQuantity quantity);
// "Ca.Units" for nutrient 0 and Units.
std::string MineralKey(int nutrient, MineralQuantity quantity);
// Position of a mineral key among the 306, nutrient by nutrient; -1 when the
// text (compared without regard to letter case) is not one of them.
int FindMineralKey(std::string_view key);
inline int MineralKeyIndex(int nutrient, MineralQuantity quantity)
{
    return nutrient * kMineralQuantityCount + static_cast<int>(quantity);
}

} // namespace zorv
