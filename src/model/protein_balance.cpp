// Protein balance: the MP requirements summed and set against the diet's MP
// supply, surplus MP as N, the rumen, peptide and bacterial N balances, and
// the energy cost of excreting surplus N as urea, which the maintenance ME
// requirement takes on.
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

namespace zorv {
namespace {

// Mcal of ME spent per g of surplus N excreted as urea.
constexpr double kUreaCostPerN = 0.0073;

// The urea cost of the rumen N surplus above the recycled N and of the N of
// surplus MP.
float UreaCost(float rumenNBal, float recycledN, float excessMPN)
{
    const float rumenSurplus = ToSingle(double(rumenNBal) - recycledN);
    float cost = rumenSurplus > 0 ? ToSingle(rumenSurplus * kUreaCostPerN) : 0.0f;
    if (excessMPN > 0)
        cost = ToSingle(excessMPN * kUreaCostPerN + cost);
    return cost;
}

} // namespace

void ComputeProteinBalance(ModelState& m, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&,
                           bool computeOnly)
{
    m.MPTotal = ToSingle(double(m.MPLact) + m.MPPreg + m.MPMaint + m.MPGrowth);
    m.MPTotalDiff = ToSingle(double(m.TotalDietMP) - m.MPTotal);
    m.ExcessMP_N = m.MPTotalDiff > 0 ? ToSingle(m.MPTotalDiff / 6.25) : 0.0f;
    m.RumenNBal = m.LevelOneRun ? m.RuminalNBal : m.Total_Bact_N_Diff;
    m.PEPBAL = ToSingle(m.PepUptake / 6.25 - (2.0 / 3.0) * m.Total_NFCBACT_N);
    m.BACTBAL_N = ToSingle((double(m.TotalRDPA) + m.PepUptake) / 6.25 + m.RecycledN - m.Total_BACT_N);
    m.UREA = UreaCost(m.RumenNBal, m.RecycledN, m.ExcessMP_N);
    m.MEm = ToSingle(double(m.MEm_WO_Urea) + m.UREA);

    using R = ResultId;
    if (!computeOnly)
        m.Publish<R::MPTotal, R::MPTotalDiff, R::ExcessMP_N, R::RumenNBal, R::PEPBAL, R::BACTBAL_N, R::UREA,
                  R::MEm>();
}

} // namespace zorv
