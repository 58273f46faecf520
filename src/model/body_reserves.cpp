// Body reserves: the empty body weight, its fat and protein and the energy
// they hold, at the animal's condition score and at each whole score 1 to 9,
// and the energy of losing or gaining one score (two steps of the nine-point
// scale for a dairy animal, one for any other).
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

#include <array>

namespace zorv {
namespace {

// Empty body weight at each whole score relative to that at score 5.
constexpr std::array<float, 9> kConditionScoreFactors = {0.726f, 0.794f, 0.863f, 0.931f, 1.0f,
                                                         1.069f, 1.137f, 1.206f, 1.274f};

double FatFraction(double score)
{
    return score * 0.037683;
}

double ProteinFraction(double score)
{
    return 0.200886 - score * 0.0066762;
}

// Mcal: 5.7 per kg of protein, 9.4 per kg of fat.
double EnergyReserves(float protein, float fat)
{
    return protein * 5.7 + fat * 9.4;
}

// The whole score nearest to `score`, halves going to the even one.
int WholeScore(double score)
{
    return ToInteger(score);
}

} // namespace

void ComputeBodyReserves(ModelState& m, AnimalGroupClass& group, const FeedCollection&)
{
    m.CS_F_x.reset(1, 9);
    for (int i = 1; i <= 9; ++i)
        m.CS_F_x(i) = kConditionScoreFactors[static_cast<std::size_t>(i - 1)];

    const float s = group.CS9;
    m.AF = ToSingle(FatFraction(s));
    m.AP = ToSingle(ProteinFraction(s));
    const AnimalKind& kind = AnimalKindOf(m, group);
    const bool growing = kind.growing();
    m.EBW = ToSingle(group.SBW * (growing ? 0.891 : 0.851));
    m.TF = ToSingle(double(m.EBW) * m.AF);
    m.TP = ToSingle(double(m.EBW) * m.AP);
    m.TE = ToSingle(EnergyReserves(m.TP, m.TF));
    // A score whose whole number lies outside 1 to 9 has no factor: error 9.
    m.CS5EBW = ToSingle(Quotient(m.EBW, m.CS_F_x(WholeScore(s))));

    for (SingleArray* a : {&m.EBW_CS_x, &m.AF_CS_x, &m.AP_CS_x, &m.TF_CS_x, &m.TP_CS_x, &m.TE_CS_x})
        a->reset(1, 9);
    for (int i = 1; i <= 9; ++i) {
        m.EBW_CS_x(i) = ToSingle(double(m.CS5EBW) * m.CS_F_x(i));
        m.AF_CS_x(i) = ToSingle(FatFraction(i));
        m.AP_CS_x(i) = ToSingle(ProteinFraction(i));
        m.TF_CS_x(i) = ToSingle(double(m.AF_CS_x(i)) * m.EBW_CS_x(i));
        m.TP_CS_x(i) = ToSingle(double(m.AP_CS_x(i)) * m.EBW_CS_x(i));
        m.TE_CS_x(i) = ToSingle(EnergyReserves(m.TP_CS_x(i), m.TF_CS_x(i)));
    }

    // Near the ends of the scale the step runs to score 1 or 9.
    const auto E = [&m](int score) { return double(m.TE_CS_x(score)); };
    const int step = kind.dairyBreed() ? 2 : 1;
    const int here = WholeScore(s);
    const int lower = s >= 1 + step ? WholeScore(double(s) - step) : 1;
    const int upper = s <= 9 - step ? WholeScore(double(s) + step) : 9;
    m.Lose1CS = ToSingle(E(here) - E(lower));
    m.Gain1CS = ToSingle(E(upper) - E(here));

    using R = ResultId;
    m.Publish<R::CS_F_x, R::AF, R::AP, R::EBW, R::TF, R::TP, R::TE, R::CS5EBW, R::EBW_CS_x, R::AF_CS_x,
              R::AP_CS_x, R::TF_CS_x, R::TP_CS_x, R::TE_CS_x, R::Lose1CS, R::Gain1CS>();
}

} // namespace zorv
