/*
 * Maps each result field to the model procedure that publishes it on a given level, and says
 * whether the copy into the group takes the field on that level. PublishingProcedure checks a few
 * fields by id first, then decides by the field's family, and some families change procedure on
 * Level 1. IsCopiedOnLevel rejects unwritten fields, then keeps only one of the two digestibility
 * families per level.
 */
#include "model/result_sources.h"

namespace zorv {

ModelProcedure PublishingProcedure(ResultId id, bool levelOne)
{
    // Results of one family come from one procedure, but for these.
    switch (id) {
    // RE is taken by BalancesAndAllowables whatever its family is.
    case ResultId::RE:
        return ModelProcedure::BalancesAndAllowables;
    // These three come from the Level 1 energy stage on Level 1 and from the balances on Level 2.
    case ResultId::TotalDIP:
    case ResultId::RuminalNBal:
    case ResultId::perRuminalNBal:
        return levelOne ? ModelProcedure::LevelOneEnergy : ModelProcedure::BalancesAndAllowables;
    default:
        break;
    }
    // Every field not handled above is decided by its family alone.
    switch (ResultFieldOf(id).family) {
    case ResultFamily::DietComposition:
        return ModelProcedure::DietComposition;
    case ResultFamily::Pregnancy:
        return ModelProcedure::PregnancyRequirements;
    case ResultFamily::Lactation:
        return ModelProcedure::LactationRequirements;
    case ResultFamily::TargetWeights:
        return ModelProcedure::TargetWeights;
    case ResultFamily::BodyReserves:
        return ModelProcedure::BodyReserves;
    case ResultFamily::Rumen:
        return ModelProcedure::RuminalDegradation;
    case ResultFamily::Minerals:
        return ModelProcedure::MineralsAndVitamins;
    case ResultFamily::RumenNitrogen:
        return ModelProcedure::RumenNitrogenResults;
    case ResultFamily::PhosphorusPotassium:
        return ModelProcedure::PhosphorusPotassium;
    case ResultFamily::IntestinalDigestion:
        return ModelProcedure::IntestinalDigestion;
    case ResultFamily::MetabolizableProtein:
        // On Level 1, MP and energy are published by the Level 1 energy stage instead of the Level
        // 2 procedures.
        return levelOne ? ModelProcedure::LevelOneEnergy : ModelProcedure::IntestinalDigestion;
    case ResultFamily::TotalDigestibleNutrients:
        return ModelProcedure::EnergyValues;
    case ResultFamily::Energy:
        return levelOne ? ModelProcedure::LevelOneEnergy : ModelProcedure::EnergyValues;
    case ResultFamily::Maintenance:
        return ModelProcedure::MaintenanceRequirements;
    case ResultFamily::AminoAcidSupply:
        return ModelProcedure::AminoAcidSupply;
    case ResultFamily::FecalNitrogen:
        return ModelProcedure::FecalNitrogen;
    case ResultFamily::LevelOneDigestibility:
        return ModelProcedure::LevelOneEnergy;
    case ResultFamily::Growth:
        return ModelProcedure::GrowthRequirements;
    case ResultFamily::ProteinBalance:
        return ModelProcedure::ProteinBalance;
    case ResultFamily::Intake:
        return ModelProcedure::DryMatterIntake;
    case ResultFamily::NitrogenUse:
        return ModelProcedure::NitrogenExcretion;
    case ResultFamily::AminoAcidRequirements:
        return ModelProcedure::AminoAcidRequirements;
    case ResultFamily::NitrogenExcretion:
        return ModelProcedure::TotalNitrogenExcretion;
    case ResultFamily::Balances:
        return ModelProcedure::BalancesAndAllowables;
    }
    // A family value that no case names ends here, with the balances procedure.
    return ModelProcedure::BalancesAndAllowables;
}

bool IsCopiedOnLevel(ResultId id, bool levelOne)
{
    const ResultField& field = ResultFieldOf(id);
    // Tested first, so an unwritten field is never copied on either level.
    if (field.fill == ResultFill::Unwritten)
        return false;
    // TDN fields are copied only on Level 2, and Level 1 digestibility fields only on Level 1.
    // Every other written field is copied on both levels.
    if (field.family == ResultFamily::TotalDigestibleNutrients)
        return !levelOne;
    if (field.family == ResultFamily::LevelOneDigestibility)
        return levelOne;
    return true;
}

} // namespace zorv
