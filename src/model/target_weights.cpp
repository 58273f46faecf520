// Target weights of a breeding female: the ages at first breeding and at the
// first four calvings, the target weight at each as a share of mature weight,
// the gains from one to the next, and the target gain ADG of the animal in
// front of us.
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

namespace zorv {
namespace {

constexpr double kGestationDays = 280;
constexpr double kDaysPerMonth = 30.4;

// kg/d to go from `fromWeight` to `toWeight` in `days`; 0 when no time is left.
double GainOver(double toWeight, double fromWeight, double days)
{
    return days == 0 ? 0.0 : (toWeight - fromWeight) / days;
}

void ComputeAges(ModelState& m, const AnimalGroupClass& group)
{
    m.Age1stCalf = group.AgeAtFirstCalving;
    m.Age2ndCalf = ToSingle(double(m.Age1stCalf) + group.CalvingInterval);
    m.Age3rdCalf = ToSingle(double(m.Age2ndCalf) + group.CalvingInterval);
    m.Age4thCalf = ToSingle(double(m.Age3rdCalf) + group.CalvingInterval);
    m.Age1stBred = ToSingle(m.Age1stCalf - kGestationDays / kDaysPerMonth);
    m.AgeNonBred = m.Age1stBred;
}

void ComputeCalvingWeights(ModelState& m, const AnimalGroupClass& group, const AnimalKind& kind)
{
    m.TW1stCalf = ToSingle(group.MW * (kind.dairyBreed() ? 0.85 : 0.8));
    m.TW2ndCalf = ToSingle(group.MW * 0.92);
    m.TW3rdCalf = ToSingle(group.MW * 0.96);
    m.TW4thCalf = group.MW;
}

// Puberty weight factors. The parent factors that a breeding system does not
// use keep their earlier values; an unknown breeding system has no factor.
void ComputeBreedFactors(ModelState& m, const AnimalKind& kind)
{
    const auto system = kind.breedingSystem;
    if (system == BreedingSystem::TwoWayCross) {
        m.TPWBreedFact1 = kind.damPubertyFactor;
        m.TPWBreedFact2 = kind.sirePubertyFactor;
    } else if (system == BreedingSystem::ThreeWayCross) {
        m.TPWBreedFact1 = kind.sirePubertyFactor;
        m.TPWBreedFact2 = kind.granddamPubertyFactor;
        m.TPWBreedFact3 = kind.grandsirePubertyFactor;
    }
    m.TPWBreedFact = ToSingle(kind.breedValues.PubertyWeightFactor.value_or(0));
}

void ComputeGains(ModelState& m, const AnimalGroupClass& group, const AnimalKind& kind)
{
    m.ADGPreBred = ToSingle(GainOver(m.TW1stBred, group.SBW, (double(m.Age1stBred) - group.Age) * kDaysPerMonth));
    m.ADG1stBred = ToSingle(GainOver(m.TW1stCalf, group.SBW, kGestationDays - group.DaysPregnant));
    if (group.CalvingInterval > 0) {
        const double interval = group.CalvingInterval * kDaysPerMonth;
        m.ADG1stCalf = ToSingle((double(m.TW2ndCalf) - m.TW1stCalf) / interval);
        m.ADG2ndCalf = ToSingle((double(m.TW3rdCalf) - m.TW2ndCalf) / interval);
        m.ADG3rdCalf = ToSingle((double(m.TW4thCalf) - m.TW3rdCalf) / interval);
    } else {
        m.ADG1stCalf = m.ADG2ndCalf = m.ADG3rdCalf = 0;
    }
    m.ADG4thCalf = 0;
    for (float* gain : {&m.ADG1stCalf, &m.ADG2ndCalf, &m.ADG3rdCalf, &m.ADG1stBred}) {
        if (*gain < 0)
            *gain = 0;
    }
    // An open heifer's gain to first breeding; no goal once she is past it.
    const bool youngHeifer = kind.is(AnimalTypeKind::ReplacementHeifer) && group.Age < m.AgeNonBred;
    m.ADGNonBred = youngHeifer ? ToSingle((double(m.TWNonBred) - group.SBW) /
                                          ((double(m.AgeNonBred) - group.Age) * kDaysPerMonth))
                               : 0.0f;
}

// The target gain: a heifer's to first breeding or, once pregnant, to first
// calving; any other animal's to the next calving weight it has not reached.
float TargetGain(const ModelState& m, const AnimalGroupClass& group, const AnimalKind& kind)
{
    if (kind.is(AnimalTypeKind::ReplacementHeifer))
        return group.DaysPregnant > 0 ? m.ADG1stBred : m.ADGNonBred;
    double goalAge = 0;
    double goalWeight = 0;
    if (group.SBW <= m.TW2ndCalf) {
        goalAge = m.Age2ndCalf;
        goalWeight = m.TW2ndCalf;
    } else if (group.SBW <= m.TW3rdCalf) {
        goalAge = m.Age3rdCalf;
        goalWeight = m.TW3rdCalf;
    } else if (group.SBW <= m.TW4thCalf) {
        goalAge = m.Age4thCalf;
        goalWeight = m.TW4thCalf;
    } else {
        return 0;
    }
    const float gain = ToSingle(GainOver(goalWeight, group.SBW, (goalAge - group.Age) * kDaysPerMonth));
    return gain > 0 ? gain : 0.0f;
}

} // namespace

void ComputeTargetWeights(ModelState& m, AnimalGroupClass& group, const FeedCollection&)
{
    const AnimalKind& kind = AnimalKindOf(m, group);
    ComputeAges(m, group);
    ComputeCalvingWeights(m, group, kind);
    ComputeBreedFactors(m, kind);
    m.TW1stBred = ToSingle(double(m.TPWBreedFact) * group.MW);
    m.TWNonBred = m.TW1stBred;
    ComputeGains(m, group, kind);
    m.ADG = TargetGain(m, group, kind);

    using R = ResultId;
    m.Publish<R::Age1stCalf,    R::Age2ndCalf,    R::Age3rdCalf,    R::Age4thCalf,    R::Age1stBred,
              R::AgeNonBred,    R::TW1stCalf,     R::TW2ndCalf,     R::TW3rdCalf,     R::TW4thCalf,
              R::TPWBreedFact,  R::TPWBreedFact1, R::TPWBreedFact2, R::TPWBreedFact3, R::TW1stBred,
              R::TWNonBred,     R::ADG1stCalf,    R::ADG2ndCalf,    R::ADG3rdCalf,    R::ADG4thCalf,
              R::ADGPreBred,    R::ADG1stBred,    R::ADGNonBred,    R::ADG>();
}

} // namespace zorv
