// Which procedure of the model publishes each result, and which procedures
// are built. The copy into the group expects every key of a built procedure
// (a missing one is an error); the results of a procedure still to be built
// are not published and the copy leaves their fields as they were.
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

// True once the procedure is built and publishes its keys. When a stage is
// built, its procedure moves to the first group here.
constexpr bool IsProcedureBuilt(ModelProcedure procedure)
{
    switch (procedure) {
    case ModelProcedure::DietComposition:
    case ModelProcedure::PregnancyRequirements:
    case ModelProcedure::LactationRequirements:
    case ModelProcedure::TargetWeights:
    case ModelProcedure::BodyReserves:
    case ModelProcedure::RuminalDegradation:
    case ModelProcedure::RumenNitrogenResults:
    case ModelProcedure::PhosphorusPotassium:
    case ModelProcedure::IntestinalDigestion:
    case ModelProcedure::EnergyValues:
    case ModelProcedure::MaintenanceRequirements:
    case ModelProcedure::GrowthRequirements:
        return true;
    case ModelProcedure::MineralsAndVitamins:
    case ModelProcedure::LevelOneEnergy:
    case ModelProcedure::AminoAcidSupply:
    case ModelProcedure::FecalNitrogen:
    case ModelProcedure::ProteinBalance:
    case ModelProcedure::DryMatterIntake:
    case ModelProcedure::NitrogenExcretion:
    case ModelProcedure::AminoAcidRequirements:
    case ModelProcedure::TotalNitrogenExcretion:
    case ModelProcedure::BalancesAndAllowables:
        return false;
    }
    return false;
}

// True when the copy into the group takes the field from its key on this
// level: Level 1 leaves the apparent and true TDN, Level 2 the discounted TDN
// and digestible energy, as the group's last run on that level left them.
bool IsCopiedOnLevel(ResultId id, bool levelOne);

// True when the copy expects the field's key on this level: it is copied on
// the level and its publishing procedure is built.
bool IsResultExpected(ResultId id, bool levelOne);

} // namespace zorv
