// Lactation requirements: how much milk the group gives and what it costs in
// energy and protein. A lactating dairy cow's entered production stands; any
// other cow's yield follows the breed's lactation curve and her milk fat and
// protein the breed tables; other animals give no milk. The yield is written
// back into the group's milk production.
#include "core/animal_group_texts.h"
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

#include <numbers>

namespace zorv {
namespace {

// Weeks of lactation at which the curve reaches its peak.
constexpr double kPeakWeek = 8.5;

// Milk of a cow whose yield is predicted: the curve rises to the adjusted peak
// in week 8.5 and falls after it; young cows give less.
double PredictedMilkYield(float adjustedPeak, std::int16_t daysSinceCalving, float age)
{
    const float week = ToSingle(daysSinceCalving / 7.0);
    const double ageFactor = age < 36 ? 0.74 : age < 48 ? 0.88 : 1.0;
    const float a = ToSingle(Quotient(1, (1 / kPeakWeek) * adjustedPeak * std::numbers::e));
    if (week <= 0)
        return 0;
    return Quotient(week, a * Exp(week / kPeakWeek)) * ageFactor;
}

} // namespace

void ComputeLactationRequirements(ModelState& m, AnimalGroupClass& group, const FeedCollection&)
{
    // A breeding system other than the three gives no breed values: the peak
    // and the breed's milk fat and protein are 0 in this run.
    const AnimalKind& kind = AnimalKindOf(m, group);
    m.PKYD = ToSingle(kind.breedValues.PeakMilk.value_or(0));
    m.PKYDAdj = ToSingle((group.RelativeMilkProduction * 0.125 + 0.375) * m.PKYD);
    const float breedFat = ToSingle(kind.breedValues.MilkFat.value_or(0));
    const float breedProtein = ToSingle(kind.breedValues.MilkProtein.value_or(0));

    if (group.Sex != kSexCow) {
        m.MilkYield = 0;
    } else if (kind.is(AnimalTypeKind::LactatingDairyCow)) {
        m.MilkYield = group.MilkProduction;
    } else {
        m.MilkYield =
            m.PKYDAdj > 0 ? ToSingle(PredictedMilkYield(m.PKYDAdj, group.DaysSinceCalving, group.Age)) : 0.0f;
        group.MilkFat = breedFat;
        group.MilkProtein = breedProtein;
    }
    group.MilkProduction = m.MilkYield;
    if (kind.is(AnimalTypeKind::DryCow)) {
        group.MilkProduction = 0;
        m.MilkYield = 0;
    }

    // Energy of a kg of milk over 0.644; true protein over the efficiency of
    // use of MP for milk; milk crude protein as milk of 3.3 % crude protein.
    m.MELact = ToSingle((group.MilkFat * 0.0962 + 0.3512) / 0.644 * m.MilkYield);
    m.MPLact = ToSingle(Quotient(double(m.MilkYield) * 10 * group.MilkProtein, m.Settings.MPUtilMilkFactor));
    m.PCM = ToSingle(group.MilkProtein / 100.0 / 0.93 * group.MilkProduction / 0.033);

    m.Publish<ResultId::MELact, ResultId::MPLact, ResultId::PKYD, ResultId::PKYDAdj, ResultId::MilkYield,
              ResultId::PCM>();
}

} // namespace zorv
