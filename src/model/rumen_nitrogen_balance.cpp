// The rumen nitrogen balance. Bacteria grown on non-fibre carbohydrate take
// two thirds of their nitrogen as peptides and the rest as ammonia; bacteria
// grown on fibre take all of theirs as ammonia, from what the others leave.
// Degraded protein A, the peptide surplus and the urea recycled to the rumen
// make up the ammonia. When the bacteria need more nitrogen than there is and
// the run asks for it, each feed's bacteria are cut back to its share of the
// yield the nitrogen allows, and the fibre carbohydrate (and protein B3) that
// the missing fibre bacteria would have degraded is left undegraded.
#include "model/rumen_nitrogen_balance.h"

#include "core/animal_group_texts.h"
#include "model/model_arithmetic.h"
#include "model/ration.h"

namespace zorv {
namespace {

using R = ResultId;

constexpr double kProteinPerNitrogen = 6.25;
// Bacterial protein, g per g of bacteria.
constexpr double kBacterialProtein = 0.625;
// Peptide uptake of the non-fibre bacteria, % of the pool per hour, and its
// share with an ionophore.
constexpr double kPeptideUptakeRate = 7;
constexpr double kIonophoreUptakeShare = 2.0 / 3;
// Shares of the non-fibre bacteria's nitrogen taken as peptides and as ammonia.
constexpr double kPeptideNitrogenShare = 2.0 / 3;
constexpr double kAmmoniaNitrogenShare = 0.34;
constexpr double kSecondsPerHour = 3600;
constexpr double kHoursPerDay = 24;

double Positive(double value)
{
    return value > 0 ? value : 0;
}

// Liquid passage, the non-fibre bacteria's pool and peptide
// uptake, and the degraded peptides taken up and passing out (g per day).
void ComputePeptideUptake(ModelState& m, const AnimalGroupClass& group)
{
    m.LiqPsg = ToSingle((Quotient(group.TotalDMFed * 1000.0 * 0.191, group.SBW) + 4.413) / 100);
    m.NSC_Rumen_Bact = m.KpForage > 0 ? ToSingle(m.Total_NFCBACT / (m.KpForage * kHoursPerDay)) : 0.0f;
    m.LiqSurvival = ToSingle(1.0 - m.LiqPsg);
    // At a passage of exactly 1 nothing survives an hour: no growth factor.
    m.LiqGrowth = m.LiqPsg > 0 && m.LiqSurvival != 0 ? ToSingle(1 / double(m.LiqSurvival)) : 0.0f;
    m.UptakeCoef = ToSingle(IsIonophoreAdditive(group.Additive) ? kIonophoreUptakeShare * kPeptideUptakeRate
                                                                : kPeptideUptakeRate);
    m.NSC_Bact_Peptide_Uptake = ToSingle(double(m.UptakeCoef) * m.NSC_Rumen_Bact * 0.01);
    m.HourlyRDPEP = ToSingle(m.TotalRDPEP / kHoursPerDay);

    if (m.HourlyRDPEP > 0 && m.NSC_Bact_Peptide_Uptake > 0 && m.LiqGrowth > 1) {
        const double g = (m.LiqGrowth - 1.0) / kSecondsPerHour;
        const double perSecond = m.NSC_Bact_Peptide_Uptake / kSecondsPerHour;
        m.DisappTime = ToSingle(Log(g * m.HourlyRDPEP / perSecond + 1) / Log(g + 1) / kSecondsPerHour);
    } else {
        m.DisappTime = 0;
    }
    const double uptake = double(m.DisappTime) * m.NSC_Bact_Peptide_Uptake;
    m.PepUptake = ToSingle(uptake) > m.HourlyRDPEP ? m.HourlyRDPEP : ToSingle(uptake);
    m.PepPassage = NotBelowZero(double(m.HourlyRDPEP) - m.PepUptake);
    m.PepUptake = ToSingle(m.PepUptake * kHoursPerDay);
    m.PepPassage = ToSingle(m.PepPassage * kHoursPerDay);
}

// Nitrogen available to and required by the bacteria (g N per day).
void ComputeNitrogenBalance(ModelState& m)
{
    const double nitrogenPerBacteria = kBacterialProtein / kProteinPerNitrogen;
    m.NSC_Bact_Pep_N_Avail = ToSingle(m.PepUptake / kProteinPerNitrogen);
    m.NSC_Bact_Pep_N_Req = ToSingle(kPeptideNitrogenShare * m.Total_NFCBACT * nitrogenPerBacteria);
    m.NSC_Bact_Pep_N_Diff = ToSingle(double(m.NSC_Bact_Pep_N_Avail) - m.NSC_Bact_Pep_N_Req);
    m.NSC_Bact_NH3 = ToSingle(Positive(m.NSC_Bact_Pep_N_Diff));
    // Urea recycled: a share of the protein N eaten that falls with the
    // ration's protein percentage p (0.3235 p^2 - 12.01 p + 121.7 %).
    const double p = m.pTotalProtein;
    m.RecycledN =
        ToSingle((p * p * 0.3235 + (121.7 - p * 12.01)) / 100 * (m.TotalProtein / kProteinPerNitrogen));
    m.NSC_Diet_NH3 = ToSingle(m.TotalRDPA / kProteinPerNitrogen);
    m.NSC_Rum_Avail_NH3 = ToSingle(double(m.NSC_Diet_NH3) + m.NSC_Bact_NH3 + m.RecycledN);
    m.NSC_Rum_Req_NH3 = ToSingle(m.Total_NFCBACT * kAmmoniaNitrogenShare * nitrogenPerBacteria);
    m.NSC_Rum_Diff_NH3 = ToSingle(double(m.NSC_Rum_Avail_NH3) - m.NSC_Rum_Req_NH3);
    m.SC_Rum_Avail_NH3 = ToSingle(Positive(m.NSC_Rum_Diff_NH3));
    m.SC_Rum_Req_NH3 = ToSingle(m.Total_FCBACT * nitrogenPerBacteria);
    m.SC_Rum_Diff_NH3 = ToSingle(double(m.SC_Rum_Avail_NH3) - m.SC_Rum_Req_NH3);
    m.Total_Bact_N_Avail = ToSingle(double(m.NSC_Diet_NH3) + m.NSC_Bact_Pep_N_Avail + m.RecycledN);
    m.Total_Bact_N_Req = ToSingle(double(m.NSC_Rum_Req_NH3) + m.NSC_Bact_Pep_N_Req + m.SC_Rum_Req_NH3);
    m.Total_Bact_N_Diff = ToSingle(double(m.Total_Bact_N_Avail) - m.Total_Bact_N_Req);
}

// Each feed's bacteria cut back to its share of the yield the
// available nitrogen allows, split between fibre and non-fibre bacteria in
// the feed's own proportion. The fibre bacteria that cannot grow leave their
// CHO B2 undegraded, and with it, when the run asks, its share of protein B3.
// A feed without bacteria keeps its values, which count in the totals.
void CutBackBacteria(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    m.KeepPublished(R::NAllowableBact_x); // as an earlier balance of the run published it
    const auto NAllowableBact_x = m.NewPerFeedArray(m.NAllowableBact_x);
    m.TotalNAllowableBact = ToSingle(m.Total_Bact_N_Avail * kProteinPerNitrogen / kBacterialProtein);
    const float cb2Before = m.TotalRDCB2;
    float cb2Left = 0;
    const bool b3Follows = m.PrtB3AdjustRun;
    if (b3Follows)
        m.TotalRDPB3 = 0;
    m.TotalRDCB2 = 0;
    m.Total_NFCBACT = 0;

    // An array that only some feeds reach keeps the check of each element.
    const auto EFCBACT_Ratio_x = m.PerFeed(m.EFCBACT_Ratio_x);
    const auto EBACT_Ratio_x = m.PerFeed(m.EBACT_Ratio_x);
    const auto BactRed_x = m.PerFeed(m.BactRed_x);
    const auto FCBactRed_x = m.PerFeed(m.FCBactRed_x);
    const auto FCRed_x = m.PerFeed(m.FCRed_x);
    const auto PRT_B3_Undegraded_x = m.PerFeed(m.PRT_B3_Undegraded_x);
    const auto BACT_x = m.PerFeed(m.BACT_x);
    const auto NFCBACT_x = m.PerFeed(m.NFCBACT_x);
    const auto RDCB2_x = m.PerFeed(m.RDCB2_x);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        if (BACT_x(i) > 0) {
            const float q = fed(i);
            EFCBACT_Ratio_x(i) = ToSingle(m.FCBACT_x(i) / double(BACT_x(i)));
            EBACT_Ratio_x(i) = ToSingle(Quotient(BACT_x(i), m.Total_BACT));
            NAllowableBact_x(i) = ToSingle(double(m.TotalNAllowableBact) * EBACT_Ratio_x(i));
            BactRed_x(i) = ToSingle(double(BACT_x(i)) - NAllowableBact_x(i));
            FCBactRed_x(i) = ToSingle(double(EFCBACT_Ratio_x(i)) * BactRed_x(i));
            m.FCBACT_x(i) = ToSingle(double(m.FCBACT_x(i)) - FCBactRed_x(i));
            NFCBACT_x(i) = ToSingle(NFCBACT_x(i) - (1.0 - EFCBACT_Ratio_x(i)) * BactRed_x(i));
            FCRed_x(i) = m.Y_CB2_x(i) > 0 ? ToSingle(FCBactRed_x(i) / double(m.Y_CB2_x(i))) : 0.0f;
            AddTo(cb2Left, FCRed_x(i));
            if (b3Follows)
                PRT_B3_Undegraded_x(i) = q > 0 ? ToSingle(m.PB3_x(i) / (q * 1000.0) * FCRed_x(i)) : 0.0f;
            RDCB2_x(i) = ToSingle(double(RDCB2_x(i)) - FCRed_x(i));
            if (b3Follows)
                m.RDPB3_x(i) = NotBelowZero(double(m.RDPB3_x(i)) - PRT_B3_Undegraded_x(i));
        }
        AddTo(m.Total_NFCBACT, NFCBACT_x(i));
        AddTo(m.TotalRDCB2, RDCB2_x(i));
        if (b3Follows)
            AddTo(m.TotalRDPB3, m.RDPB3_x(i));
    }
    m.FC_RED_Ratio = cb2Before > 0 ? ToSingle(cb2Left * 100.0 / cb2Before) : 0.0f;
}

// Without the cut-back every feed's bacteria are allowed as they grew.
void AllowAllBacteria(ModelState& m)
{
    m.FC_RED_Ratio = 0;
    m.TotalNAllowableBact = 0;
    const auto NAllowableBact_x = m.PerFeed(m.NAllowableBact_x);
    for (int i = 1; i <= m.NumFeeds; ++i)
        AddTo(m.TotalNAllowableBact, NAllowableBact_x(i));
}

// Each feed's degraded protein B1, B2 and B3 lowered by its share of
// the degraded peptides that leave the rumen without being taken up.
void LowerDegradedProteinByPeptidePassage(ModelState& m)
{
    struct Fraction {
        ResultArrayRange<float> degraded;
        float& total;
        bool anyDegraded; // the total before the lowering is above 0
        float sum;
    };
    Fraction fractions[] = {{m.PerFeed(m.RDPB1_x), m.TotalRDPB1, m.TotalRDPB1 > 0, 0},
                            {m.PerFeed(m.RDPB2_x), m.TotalRDPB2, m.TotalRDPB2 > 0, 0},
                            {m.PerFeed(m.RDPB3_x), m.TotalRDPB3, m.TotalRDPB3 > 0, 0}};
    for (int i = 1; i <= m.NumFeeds; ++i) {
        for (Fraction& fraction : fractions) {
            float& r = fraction.degraded(i);
            if (fraction.anyDegraded) {
                r = NotBelowZero(r - Quotient(r, m.TotalRDPEP) * m.PepPassage);
                AddTo(fraction.sum, r);
            } else {
                r = 0;
            }
        }
    }
    for (Fraction& fraction : fractions)
        fraction.total = fraction.sum;
}

} // namespace

void ComputeRumenNitrogenBalance(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    if (!(group.SBW > 0))
        group.SBW = 1;
    ComputePeptideUptake(m, group);
    ComputeNitrogenBalance(m);

    for (SingleArray* a : {&m.EFCBACT_Ratio_x, &m.EBACT_Ratio_x, &m.BactRed_x, &m.FCBactRed_x, &m.FCRed_x,
                           &m.PRT_B3_Undegraded_x})
        m.NewPerFeedArray(*a);
    if (m.Total_Bact_N_Diff < 0 && m.NegRumBalAdjRun)
        CutBackBacteria(m, group, feeds);
    else
        AllowAllBacteria(m);
    if (m.AdjPepDegEscpRun)
        LowerDegradedProteinByPeptidePassage(m);
    m.Bact_Urinary_N_Excess = NotBelowZero(double(m.Total_Bact_N_Diff) - m.RecycledN);
}

void StoreRumenNitrogenResults(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    ComputeRumenNitrogenBalance(m, group, feeds);
    m.Publish<R::LiqPsg,
              R::NSC_Rumen_Bact,
              R::LiqSurvival,
              R::LiqGrowth,
              R::UptakeCoef,
              R::NSC_Bact_Peptide_Uptake,
              R::HourlyRDPEP,
              R::DisappTime,
              R::PepUptake,
              R::PepPassage,
              R::NSC_Bact_Pep_N_Avail,
              R::NSC_Bact_Pep_N_Req,
              R::NSC_Bact_Pep_N_Diff,
              R::NSC_Diet_NH3,
              R::NSC_Bact_NH3,
              R::RecycledN,
              R::NSC_Rum_Avail_NH3,
              R::NSC_Rum_Req_NH3,
              R::NSC_Rum_Diff_NH3,
              R::SC_Rum_Avail_NH3,
              R::SC_Rum_Req_NH3,
              R::SC_Rum_Diff_NH3,
              R::Total_Bact_N_Avail,
              R::Total_Bact_N_Req,
              R::Total_Bact_N_Diff,
              R::Bact_Urinary_N_Excess,
              R::TotalNAllowableBact,
              R::EFCBACT_Ratio_x,
              R::EBACT_Ratio_x,
              R::NAllowableBact_x,
              R::BactRed_x,
              R::FCBactRed_x,
              R::FCRed_x,
              R::PRT_B3_Undegraded_x,
              R::FC_RED_Ratio>();
}

} // namespace zorv
