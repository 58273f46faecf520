// Growth requirements: the rate of gain that the energy left for gain allows
// (or, for cows, the target gain), scaled to a standard reference weight, and
// what that gain costs in net energy, ME and MP, with the allowance for
// mammary growth of dairy animals near calving.
#include "model/animal_kind.h"
#include "model/gain_efficiency.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

#include <array>
#include <string_view>

namespace zorv {
namespace {

using R = ResultId;

// Standard reference weight (kg) of the finishing grades of a growing animal.
struct GradeWeight {
    std::string_view grade;
    float srw;
};
constexpr std::array<GradeWeight, 5> kGradeWeights = {{
    {"28% Body Fat", 478},
    {"Replacement Heifer", 478},
    {"27% Body Fat", 462},
    {"25% Body Fat", 435},
    {"22% Body Fat", 400},
}};

// Day of pregnancy after which a dairy heifer or dry cow grows her udder.
constexpr int kMammogenesisStartDay = 259;
// MP for mammary growth, g per day, before the efficiency of its use.
constexpr double kMammogenesisProtein = 80;

float StandardReferenceWeight(const AnimalGroupClass& group, const AnimalKind& kind)
{
    if (!kind.is(AnimalTypeKind::GrowingFinishing))
        return kStandardReferenceWeight;
    for (const GradeWeight& row : kGradeWeights) {
        if (row.grade == group.Grade)
            return row.srw;
    }
    return kStandardReferenceWeight;
}

bool GrowsUdder(const AnimalGroupClass& group, const AnimalKind& kind)
{
    return kind.dairyBreed() &&
           (kind.is(AnimalTypeKind::DryCow) || kind.is(AnimalTypeKind::ReplacementHeifer)) &&
           group.DaysPregnant > kMammogenesisStartDay;
}

} // namespace

void ComputeGrowthRequirements(ModelState& m, AnimalGroupClass& group, bool computeOnly)
{
    const AnimalKind& kind = AnimalKindOf(m, group);
    m.SRW = StandardReferenceWeight(group, kind);
    m.FSBW = group.MW;
    m.EQSBW = group.MW > 0 ? ToSingle(m.SRW / double(m.FSBW) * group.SBW) : group.SBW;

    // Rate of gain from the energy retained; a cow gains her target gain.
    m.SWG = m.RE > 0 && m.EQSBW > 0 ? ToSingle(13.91 * m.Powers.RetainedEnergy(m.RE, 0.9116) *
                                               m.Powers.EquivalentWeight(m.EQSBW, -0.6837))
                                    : 0.0f;
    if (!kind.growing())
        m.SWG = m.ADG;
    m.LWG = m.SWG;
    m.EBG = NotBelowZero(0.956 * m.SWG);

    m.EQEBW = ToSingle(0.891 * m.EQSBW);
    m.NEGrowth = m.EQEBW > 0 ? ToSingle(0.0635 * m.Powers.EquivalentEmptyWeight(m.EQEBW, 0.75) *
                                        m.Powers.EmptyBodyGain(m.EBG, 1.097))
                             : 0.0f;
    m.MEGrowth = m.TotalNEgConc > 0 ? ToSingle(m.TotalMEConc / double(m.TotalNEgConc) * m.NEGrowth) : 0.0f;

    // Mammary growth; a diet without NEg gives it no ME.
    if (GrowsUdder(group, kind)) {
        m.MEMammogenesis = m.TotalNEgConc != 0 ? ToSingle(1 / double(m.TotalNEgConc)) : 0.0f;
        m.MPMammogenesis = ToSingle(kMammogenesisProtein / kHeavyGainEfficiency);
    } else {
        m.MEMammogenesis = 0;
        m.MPMammogenesis = 0;
    }
    m.MEGrowth = ToSingle(double(m.MEGrowth) + m.MEMammogenesis);

    // Protein in gain (% of gain) and the efficiency of MP use for it.
    m.ProteinInGain =
        m.SWG != 0 ? NotBelowZero(m.SWG * (268 - 29.4 * m.NEGrowth / m.SWG) / (m.SWG * 1000.0) * 100) : 0.0f;
    m.ProteinInGainToMPg = m.EQSBW >= kStandardReferenceWeight ? ToSingle(kHeavyGainEfficiency)
                                                               : ToSingle((83.4 - 0.114 * m.EQSBW) / 100);
    m.MPGrowth = m.ProteinInGainToMPg > 0
                     ? ToSingle(m.ProteinInGain / 100.0 * (m.LWG * 1000.0) / m.ProteinInGainToMPg)
                     : 0.0f;
    m.MPGrowth = ToSingle(double(m.MPGrowth) + m.MPMammogenesis);

    if (!computeOnly)
        m.Publish<R::SRW, R::FSBW, R::EQSBW, R::SWG, R::EBG, R::EQEBW, R::NEGrowth, R::MEGrowth,
                  R::ProteinInGain, R::ProteinInGainToMPg, R::LWG, R::MEMammogenesis, R::MPMammogenesis,
                  R::MPGrowth>();
}

} // namespace zorv
