// Pregnancy requirements: the daily gain of the gravid uterus, the conceptus
// weight and the ME and MP needed for pregnancy, from the days pregnant and
// the expected calf birth weight. A dairy group past day 190 follows linear
// equations; every other case the conceptus growth curves.
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

namespace zorv {
namespace {

// Day of pregnancy after which the uterus gains and the conceptus counts.
constexpr double kConceptusGrowthStartDay = 190;

// exp(0.02 t - 0.0000143 t^2): the beef conceptus growth curve.
double ConceptusCurve(double t)
{
    return Exp(0.02 * t - 0.0000143 * (t * t));
}

double UterineGain(bool dairy, double t, double cbw) // g/d
{
    if (dairy)
        return cbw / 45 * 665;
    return (0.02 - 0.0000286 * t) * 18.28 * ConceptusCurve(t) * cbw;
}

double ConceptusWeight(bool dairy, double t, double cbw) // kg
{
    if (dairy)
        return ((t - 190) * 0.665 + 18) * (cbw / 45);
    return cbw * 0.01828 * ConceptusCurve(t);
}

double PregnancyME(bool dairyLate, double t, double cbw) // Mcal/d
{
    if (dairyLate)
        return (0.00318 * t - 0.0352) * (cbw / 45) / 0.14;
    return (0.05855 - 0.0000996 * t) * cbw * Exp((0.03233 - 0.0000275 * t) * t) / 1000 / 0.13;
}

double PregnancyMP(bool dairyLate, double t, double cbw) // g/d
{
    if (dairyLate)
        return (0.69 * t - 69.2) * (cbw / 45) / 0.33;
    return (0.001669 - 0.00000211 * t) * cbw * Exp((0.0278 - 0.0000176 * t) * t) * 6.25 / 0.5;
}

} // namespace

void ComputePregnancyRequirements(ModelState& m, AnimalGroupClass& group, const FeedCollection&)
{
    const bool dairy = AnimalKindOf(m, group).dairyBreed();
    const double t = group.DaysPregnant;
    const double cbw = group.CBW;
    const bool late = t > kConceptusGrowthStartDay;

    m.ADGPreg = late ? ToSingle(UterineGain(dairy, t, cbw)) : 0.0f;
    m.CW = late ? ToSingle(ConceptusWeight(dairy, t, cbw)) : 0.0f;
    if (t == 0) {
        m.MEPreg = 0;
        m.MPPreg = 0;
    } else {
        m.MEPreg = ToSingle(PregnancyME(dairy && late, t, cbw));
        m.MPPreg = ToSingle(PregnancyMP(dairy && late, t, cbw));
    }

    m.Publish<ResultId::ADGPreg, ResultId::CW, ResultId::MEPreg, ResultId::MPPreg>();
}

} // namespace zorv
