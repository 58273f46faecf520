// Which procedure of the model publishes each result, and which results the
// copy into the group takes on each level (a key it expects and does not find
// is an error of the run).
#pragma once

#include "core/result_fields.h"

#include <cstdint>

namespace zorv {

enum class ModelProcedure : std::uint8_t {
    DietComposition,
    PregnancyRequirements,
    LactationRequirements,
    TargetWeights,
    BodyReserves,
    RuminalDegradation,
    RumenNitrogenResults, // StoreRumenNitrogenResults, called by ruminal degradation
    MineralsAndVitamins,
    PhosphorusPotassium,
    IntestinalDigestion,
    EnergyValues,
    LevelOneEnergy,
    MaintenanceRequirements,
    AminoAcidSupply,
    FecalNitrogen,
    GrowthRequirements,
    ProteinBalance,
    DryMatterIntake,
    NitrogenExcretion,
    AminoAcidRequirements,
    TotalNitrogenExcretion,
    BalancesAndAllowables,
};

// The procedure that publishes a keyed or mineral field on the given level.
ModelProcedure PublishingProcedure(ResultId id, bool levelOne);

// True when the copy into the group takes the field from its key on this
// level: Level 1 leaves the apparent and true TDN, Level 2 the discounted TDN
// and digestible energy, as the group's last run on that level left them.
bool IsCopiedOnLevel(ResultId id, bool levelOne);

} // namespace zorv
