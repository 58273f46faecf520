/*
 * Turns one model run's results for feed i into per-kilogram-of-dry-matter coefficients for the
 * optimizer. The feed's pools, yields and passage rate are divided by the fed amount, and
 * RuminallyDegraded splits each pool by its degradation rate against passage. The degraded amounts
 * then combine with the yields into bacterial protein, degraded protein and peptide rows, so those
 * rows rely on the fed-only block having filled the ruminal fields first.
 */
#include "optimizer/feed_coefficients.h"

#include "model/model_arithmetic.h"
#include "optimizer/dry_matter_price.h"

namespace zorv {
namespace {

// Absorbed amino acid per kg DM: the escaped protein B1, B2 and 80 % of B3
// at the feed's share of the acid, plus the acid in the digested bacterial
// true protein.
float AbsorbedAminoAcid(const AnimalGroupResults& run, int i, float fed, float acidPercent, double bacterialShare)
{
    const double escaped = run.REPB1_x(i) + run.REPB2_x(i) + 0.8 * run.REPB3_x(i);
    return ToSingle(Quotient(escaped * acidPercent * 0.01 + run.DIGBTP_x(i) * bacterialShare, fed));
}

} // namespace

double RuminallyDegraded(float pool, float fed, float ratePercent, float passage)
{
    const double kd = ratePercent / 100.0;
    // Example: pool 2, fed 4, rate 20 and passage 0.05 give 0.5 × 0.2 / 0.25 = 0.4 per kg DM.
    return Quotient(Quotient(pool, fed) * kd, kd + passage);
}

FeedCoefficients FeedCoefficientsAt(const AnimalGroupResults& run, const FeedClass& feed, int i, float fed)
{
    FeedCoefficients c;
    c.ME = run.MEng_Conc_x(i);
    // Scaled by 10 into the g/kg DM the struct holds.
    c.Ca = ToSingle(feed.Ca * 10.0);
    c.P = ToSingle(feed.P * 10.0);
    c.Cost = DryMatterPrice(feed);
    c.YieldCA = run.Y_CA_x(i);
    c.YieldCB1 = run.Y_CB1_x(i);
    c.YieldCB2 = run.Y_CB2_x(i);
    c.MET = AbsorbedAminoAcid(run, i, fed, feed.Met, 0.0268);
    c.LYS = AbsorbedAminoAcid(run, i, fed, feed.Lys, 0.082);
    // An unfed feed leaves MP, NDF and every ruminal field at 0, so BactCP, RDP and both peptide
    // rows below also come out 0.
    if (fed > 0) {
        c.MP = ToSingle(Quotient(run.MP_x(i), fed));
        c.eNDF = ToSingle(Quotient(run.eNDF_x(i), fed));
        c.NDF = ToSingle(Quotient(run.NDF_x(i), fed));
        const float kp = run.Kp_x(i);
        c.RumCA = ToSingle(RuminallyDegraded(run.CA_x(i), fed, feed.CHO_A, kp));
        c.RumCB1 = ToSingle(RuminallyDegraded(run.CB1_x(i), fed, feed.CHO_B1, kp));
        c.RumCB2 = ToSingle(RuminallyDegraded(run.CB2_x(i), fed, feed.CHO_B2, kp));
        c.RumPA = ToSingle(Quotient(run.PA_x(i), fed));
        c.RumPB1 = ToSingle(RuminallyDegraded(run.PB1_x(i), fed, feed.Protein_B1, kp));
        c.RumPB2 = ToSingle(RuminallyDegraded(run.PB2_x(i), fed, feed.Protein_B2, kp));
        c.RumPB3 = ToSingle(RuminallyDegraded(run.PB3_x(i), fed, feed.Protein_B3, kp));
    }
    const double fermentedCA = static_cast<double>(c.RumCA) * c.YieldCA;
    const double fermentedCB1 = static_cast<double>(c.RumCB1) * c.YieldCB1;
    const double fermentedCB2 = static_cast<double>(c.RumCB2) * c.YieldCB2;
    c.BactCP = ToSingle(0.625 * (fermentedCB1 + fermentedCA + fermentedCB2));
    c.RDP = ToSingle(static_cast<double>(c.RumPB1) + c.RumPA + c.RumPB2 + c.RumPB3);
    // Peptide need counts only the A and B1 fermentation, whereas BactCP also adds B2.
    c.PepReq = ToSingle(0.4125 * (fermentedCB1 + fermentedCA));
    c.PepSupply = ToSingle(static_cast<double>(c.RumPB2) + c.RumPB1 + c.RumPB3);
    return c;
}

} // namespace zorv
