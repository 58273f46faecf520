// Dry-matter intake prediction: how much the animals of the group will eat,
// by animal type, from weight, milk and the diet's NEm value, corrected for
// body fat, breed, implant, mud, temperature, lactation stage and ionophore.
#include "core/animal_group_texts.h"
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

#include <string_view>

namespace zorv {
namespace {

// Matched as a case-sensitive substring anywhere in the additive text.
constexpr std::string_view kImplant = "Implant";

// Body-fat adjustment of a growing and finishing animal by its equivalent
// shrunk weight (kg).
float BodyFatFactor(const AnimalKind& kind, float eqsbw)
{
    // Only growing and finishing animals above 350 kg are adjusted, in 50 kg steps. For example,
    // 420 kg gives 0.90.
    if (!kind.is(AnimalTypeKind::GrowingFinishing) || eqsbw <= 350)
        return 1.0f;
    if (eqsbw <= 399)
        return 0.97f;
    if (eqsbw <= 449)
        return 0.90f;
    if (eqsbw <= 499)
        return 0.82f;
    return 0.73f;
}

float TemperatureFactor(const AnimalGroupClass& group, float temp, float ceti)
{
    // Storm-exposed animals below 13 degrees get no temperature adjustment.
    if (group.StormExposure && temp < 13)
        return 1.0f;
    // For example, a CETI of 30 gives x = 0.90496. Any night cooling other than "None" lifts this
    // to 0.90496 + 0.75 × 0.09504 = 0.97624.
    if (temp > 20) {
        const double x = (119.62 - 0.9708 * ceti) / 100;
        // Night cooling recovers three quarters of the depression.
        return ToSingle(group.NightCooling == "None" ? x : x + 0.75 * (1 - x));
    }
    if (temp < -20)
        return 1.16f;
    // The quadratic runs between −20 and 20: 1.0433 at 0 and about 0.9953 at 20.
    return ToSingle(1.0433 - 0.0044 * temp + 0.0001 * (double(temp) * temp));
}

// kg DM per day of 4 % fat-corrected milk, times 0.305.
double MilkIntake(const AnimalGroupClass& group, float milkYield)
{
    // For example, 3.5 % fat and 30 kg of milk give 0.305 × 0.925 × 30 = 8.46 kg DM.
    return 0.305 * (0.4 + 0.15 * group.MilkFat) * milkYield;
}

} // namespace

void PredictDryMatterIntake(ModelState& m, AnimalGroupClass& group, const ModelEnvironment& environment,
                            bool computeOnly)
{
    const float temp = environment.Temp;
    const AnimalKind& kind = AnimalKindOf(m, group);
    m.BFAF = BodyFatFactor(kind, m.EQSBW);
    // The breed factor applies only to straightbred Holstein growing and finishing animals.
    m.BI = kind.holsteinBreed && kind.breedingSystem == BreedingSystem::Straightbred &&
                   kind.is(AnimalTypeKind::GrowingFinishing)
               ? 1.08f
               : 1.0f;
    const float ionophoreFactor = IsIonophoreAdditive(group.Additive) ? 0.96f : 1.0f;
    // Growing and finishing animals without an implant get 0.94; every other animal gets 1.
    m.ADTV = !kind.is(AnimalTypeKind::GrowingFinishing) || group.Additive.find(kImplant) != std::string::npos
                 ? 1.0f
                 : 0.94f;
    // Each unit of mud depth takes off 1 %, so a depth of 20 gives 0.8.
    m.MUD = ToSingle(1 - group.MudDepth * 0.01);
    m.TEMP1 = TemperatureFactor(group, temp, m.CETI);
    // The lag rises from 1 − e^(−0.7458) ≈ 0.526 at calving toward 1 as the weeks pass.
    m.lag = ToSingle(1 - Exp(-0.316 * (group.DaysSinceCalving / 7.0 + 2.36)));
    m.NEm_F = m.TotalNEmConc;
    // A diet NEm of 1 or less is replaced by 0.95 as the divisor, keeping it positive.
    m.NEm_F_D = m.TotalNEmConc <= 1 ? 0.95f : m.TotalNEmConc;

    const double nem = m.NEm_F;
    const double divisor = m.NEm_F_D;
    // Note that the beef cow branch tests 259 days inclusively, while this factor needs more than
    // 259.
    const float latePregnancy = group.DaysPregnant > 259 ? 0.8f : 1.0f;
    double dmi = 0;
    // The branches are tried in order, so a lactating dairy cow with the Traxler setting or Bos
    // indicus blood never reaches the later dairy branch. A kind matching no branch keeps a DMI of
    // 0.
    if (kind.is(AnimalTypeKind::LactatingDairyCow) && (m.Settings.UseTraxler || group.BosIndicus)) {
        const float milkAddition = group.MilkProduction > 15 ? 1.7f : 0.0f;
        dmi = MilkIntake(group, m.MilkYield) +
              m.Powers.FullMetabolicWeight(group.FBW, 0.75) *
                  (0.1462 * nem - 0.0517 * m.Powers.IntakeEnergy(nem, 2) - 0.0074) +
              milkAddition;
    } else if (kind.is(AnimalTypeKind::LactatingBeefCow)) {
        const double c = group.DaysPregnant >= 259 ? 0.04631 : 0.0384;
        dmi = m.Powers.MetabolicWeight(group.SBW, 0.75) * (0.04997 * m.Powers.IntakeEnergy(nem, 2) + c) /
                  divisor * m.TEMP1 * m.MUD +
              0.2 * m.MilkYield;
    } else if (kind.growing()) {
        const double c = group.Age <= 12 ? 0.1128 : 0.0869;
        dmi = m.Powers.GrowingWeight(double(group.SBW) - group.CW, 0.75) *
              (0.2435 * nem - 0.0466 * m.Powers.IntakeEnergy(nem, 2) - c) / divisor * m.BFAF * m.BI * m.ADTV *
              m.TEMP1 * m.MUD * latePregnancy;
    } else if (kind.is(AnimalTypeKind::LactatingDairyCow)) {
        dmi = (MilkIntake(group, m.MilkYield) + 0.0185 * group.FBW) * m.TEMP1 * m.MUD * m.lag;
    } else if (kind.is(AnimalTypeKind::DryCow)) {
        dmi = group.SBW * 0.02 * m.TEMP1 * m.MUD * latePregnancy;
    }
    // The ionophore factor applies to every branch, after the DMI is rounded to a Single.
    m.PredDMI = ToSingle(ToSingle(dmi) * double(ionophoreFactor));

    if (!computeOnly)
        m.Publish<ResultId::BFAF, ResultId::BI, ResultId::ADTV, ResultId::MUD, ResultId::TEMP1,
                  ResultId::lag, ResultId::NEm_F, ResultId::NEm_F_D, ResultId::PredDMI>();
}

} // namespace zorv
