// Maintenance requirements: metabolizable protein for maintenance, and net
// energy for maintenance from the breed's basal coefficient, adjusted for the
// previous month's temperature, activity, the feed additive, cold stress and
// heat stress; from them the intake that maintenance and pregnancy take and
// the energy left for gain.
#include "core/animal_group_texts.h"
#include "core/rounding.h"
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

namespace zorv {
namespace {

using R = ResultId;

// The temperature (deg C) above which heat stress and the previous month's
// effective temperature count.
constexpr float kHeatStressTemperature = 20;

// Effective temperature index (deg C) of a temperature T (deg C), relative
// humidity H (%), wind W (m/s) and hours of sunlight S.
double EffectiveTemperatureIndex(double T, double H, double W, double S)
{
    return 27.88 - 0.456 * T + 0.010754 * (T * T) - 0.4905 * H + 0.00088 * (H * H) + 1.1507 * W -
           0.126447 * (W * W) + 0.019876 * T * H - 0.046313 * T * W + 0.4167 * S;
}

// MP for maintenance: urinary, scurf and metabolic fecal protein, or
// the whole-body equation of the beef system.
void ComputeProteinForMaintenance(ModelState& m, const AnimalGroupClass& group, const AnimalKind& kind,
                                  bool computeOnly)
{
    const double sbw = group.SBW;
    if (m.Settings.UseBeefNRC || (m.LevelOneRun && !kind.dairyBreed())) {
        m.UPA = m.SPA = m.FPN = 0;
        m.MPMaint = ToSingle(3.8 * m.Powers.MetabolicWeight(sbw, 0.75));
    } else {
        m.UPA = ToSingle(2.75 * m.Powers.UrinaryWeight(sbw, 0.5) / 0.67);
        m.SPA = ToSingle(0.2 * m.Powers.ScurfWeight(sbw, 0.6) / 0.67);
        m.FPN = ToSingle(0.09 * m.TotalIDM);
        m.MPMaint = ToSingle(double(m.SPA) + m.UPA + m.FPN);
    }
    if (!computeOnly)
        m.Publish<R::UPA, R::SPA, R::FPN, R::MPMaint>();
}

// The condition factor and breed-type factor of a growing animal's basal coefficient.
double ConditionFactor(float cs9)
{
    return (cs9 - 1.0) * 0.05 + 0.8;
}

double BreedTypeFactor(BreedTypeKind breedType)
{
    if (breedType == BreedTypeKind::Beef)
        return 1;
    if (breedType == BreedTypeKind::BeefXDairy)
        return 1.034;
    return 1.068;
}

// Breed coefficients, the basal coefficient, the previous
// temperature's adjustment, activity and NEm without stress.
void ComputeEnergyWithoutStress(ModelState& m, const AnimalGroupClass& group, const AnimalKind& kind,
                                const ModelEnvironment& environment, float wind, bool computeOnly)
{
    m.DryNEmMult = ToSingle(kind.breedValues.NEmCoefficient.value_or(0));
    m.LactNEmMult = ToSingle(kind.breedValues.LactatingNEmCoefficient.value_or(0));
    if (kind.lactatingCow())
        m.a1 = m.LactNEmMult;
    else if (kind.is(AnimalTypeKind::DryCow))
        m.a1 = m.DryNEmMult;
    else
        m.a1 = ToSingle(m.DryNEmMult * ConditionFactor(group.CS9) * BreedTypeFactor(kind.breedType));
    m.L = 1;
    m.COMP = 1;

    m.TpAdj = environment.PrevTemp > kHeatStressTemperature
                  ? ToSingle(EffectiveTemperatureIndex(environment.PrevTemp, environment.PrevRH, wind,
                                                       group.HoursOfSunlight))
                  : environment.PrevTemp;
    const double tp = m.TpAdj;
    m.a2 = ToSingle((88.426 - 0.785 * tp + 0.0116 * (tp * tp) - 77) / 1000);

    const double fbw = group.FBW;
    m.STAND = ToSingle(group.TimeStanding * 0.1 * fbw);
    m.PSCHANGE = ToSingle(group.BodyPositionChanges * 0.062 * fbw);
    m.FLATDISTANCE = ToSingle(group.FlatDistanceWalked / 1000.0 * 0.621 * fbw);
    m.SLOPEDDISTANCE = ToSingle(group.SlopedDistanceWalked / 1000.0 * 6.69 * fbw);
    m.ACT = ToSingle((double(m.PSCHANGE) + m.STAND + m.FLATDISTANCE + m.SLOPEDDISTANCE) / 1000);
    m.NEm_NS =
        ToSingle(m.Powers.MetabolicWeight(group.SBW, 0.75) * (double(m.L) * m.a1 * m.COMP + m.a2) + m.ACT);
    if (!computeOnly)
        m.Publish<R::DryNEmMult, R::LactNEmMult, R::a1, R::L, R::COMP, R::TpAdj, R::a2, R::STAND,
                  R::PSCHANGE, R::FLATDISTANCE, R::SLOPEDDISTANCE, R::ACT, R::NEm_NS>();
}

// Mud code of the hair coat: 1 clean to 4 heavily covered, 0 for another text.
int MudCode(const std::string& hairCoat)
{
    if (hairCoat == "No Mud")
        return 1;
    if (hairCoat == "Some Mud on Lower Body")
        return 2;
    if (hairCoat == "Mud on Lower Body and Sides")
        return 3;
    if (hairCoat == "Heavily Covered with Mud")
        return 4;
    return 0;
}

double MudFactor(int code)
{
    return code <= 2 ? 1 - (code - 1) * 0.2 : 0.8 - (code - 2) * 0.3;
}

// A hide text other than the three insulates as an average hide.
float HideFactor(const std::string& hide)
{
    if (hide == "Thin")
        return 0.8f;
    if (hide == "Thick")
        return 1.2f;
    return 1;
}

// Tissue insulation (deg C per Mcal/m^2/d) by age and condition.
double TissueInsulation(float ageInMonths, float cs9)
{
    const double days = RoundHalfEven(ageInMonths * 30.4);
    if (days <= 30)
        return 2.5;
    if (days <= 183)
        return 6.5;
    if (days <= 363)
        return 5.1875 + 0.3125 * cs9;
    return 5.25 + 0.75 * cs9;
}

// Surface, heat production, insulation, the lower critical
// temperature and the energy needed against cold.
void ComputeColdStress(ModelState& m, AnimalGroupClass& group, const ModelEnvironment& environment)
{
    if (group.SBW == 0)
        group.SBW = 1;
    m.SA = ToSingle(0.09 * m.Powers.SurfaceWeight(group.SBW, 0.67));
    m.HE = m.SA > 0 ? ToSingle((double(m.MEI) - m.NEFP) / m.SA) : 0.0f;
    m.MudAdj = ToSingle(MudFactor(MudCode(group.HairCoat)));
    m.HideAdj = HideFactor(group.Hide);
    m.EI = ToSingle((7.36 - 0.296 * environment.WindSpeed + 2.55 * group.HairDepth) * m.MudAdj * m.HideAdj);
    m.TI = ToSingle(TissueInsulation(group.Age, group.CS9));
    m.INSUL = ToSingle(double(m.TI) + m.EI);
    m.LCT = ToSingle(39 - m.HE * 0.85 * m.INSUL);
    m.MEcs = environment.Temp >= m.LCT || m.INSUL == 0
                 ? 0.0f
                 : ToSingle((double(m.LCT) - environment.Temp) * m.SA / m.INSUL);
    m.km = m.TotalMEConc > 0 ? ToSingle(m.TotalNEmConc / double(m.TotalMEConc)) : 0.0f;
    m.NEmcs = ToSingle(double(m.km) * m.MEcs);
}

// Bos indicus cattle by how they pant; a text other than the three counts as
// no panting.
float PantingFactor(const std::string& heatStress)
{
    if (heatStress == "Rapid/Shallow")
        return 1.07f;
    if (heatStress == "Open Mouth")
        return 1.18f;
    return 1;
}

// The heat-stress multiplier, 1 below 20 deg C.
float HeatStressFactor(const ModelState& m, const AnimalGroupClass& group, float temp)
{
    float factor = 1;
    if (m.BosIndicus) {
        factor = PantingFactor(group.HeatStress);
    } else if (temp > kHeatStressTemperature) {
        const double ceti = m.CETI;
        factor = ToSingle(1.09857 - 0.01343 * ceti + 0.000457 * (ceti * ceti));
    }
    return temp < kHeatStressTemperature ? 1.0f : factor;
}

} // namespace

void ComputeMaintenanceRequirements(ModelState& m, AnimalGroupClass& group, const FeedCollection&,
                                    const ModelEnvironment& environment, bool computeOnly)
{
    const float wind = ToSingle(environment.WindSpeed * 1000.0 / 3600); // m/s
    const AnimalKind& kind = AnimalKindOf(m, group);
    ComputeProteinForMaintenance(m, group, kind, computeOnly);
    ComputeEnergyWithoutStress(m, group, kind, environment, wind, computeOnly);

    // An ionophore raises the diet's NEm value unless fat is added.
    m.NEmAdditive = IsIonophoreAdditive(group.Additive) && !group.AddedFat ? 1.12f : 1.0f;
    m.NEm_CS = 1;

    // Intake for maintenance without stress and energy for production.
    m.NEma = m.TotalNEmConc;
    m.NEga = m.TotalNEgConc;
    m.Im_NS = m.NEma > 0 ? ToSingle(m.NEm_NS / (double(m.NEma) * m.NEmAdditive)) : 0.0f;
    const bool growing = kind.growing();
    m.NEFP = ToSingle((double(group.TotalDMFed) - m.Im_NS) * (growing ? m.NEga : m.NEma));

    ComputeColdStress(m, group, environment);
    m.CETI =
        ToSingle(EffectiveTemperatureIndex(environment.Temp, environment.RH, wind, group.HoursOfSunlight));
    m.BosIndicus = kind.bosIndicusBlood;
    m.NEmhs = HeatStressFactor(m, group, environment.Temp);

    // Totals.
    m.NEMaint = ToSingle((double(m.NEmcs) + m.NEm_NS) * m.NEmhs);
    m.Im = m.NEma > 0 ? ToSingle(m.NEMaint / (double(m.NEma) * m.NEmAdditive)) : 0.0f;
    m.Ip = m.TotalMEConc > 0 ? NotBelowZero(m.MEPreg / double(m.TotalMEConc)) : 0.0f;
    const double pregnancyHeatShare = kind.dairyBreed() && group.DaysPregnant > 190 ? 0.14 : 0.13;
    m.RE = ToSingle((double(group.TotalDMFed) - m.Im - m.Ip) * m.NEga - m.MEPreg * pregnancyHeatShare);
    m.MEm_WO_Urea = m.km > 0 ? ToSingle(m.NEMaint / double(m.km)) : 0.0f;
    if (!computeOnly)
        m.Publish<R::NEmAdditive, R::NEm_CS, R::NEma,    R::Im_NS,   R::NEga,  R::NEFP,
                  R::SA,          R::HE,     R::MudAdj,  R::HideAdj, R::EI,    R::TI,
                  R::INSUL,       R::LCT,    R::MEcs,    R::km,      R::NEmcs, R::CETI,
                  R::BosIndicus,  R::NEmhs,  R::NEMaint, R::Im,      R::Ip,    R::MEm_WO_Urea>();
}

} // namespace zorv
