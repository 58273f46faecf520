// Nitrogen through the animal: feed, bacterial and endogenous N in the feces
// (also for the purchased feeds alone), the N that each function requires and
// retains, the metabolic urinary losses, plasma urea and milk non-protein N,
// the urinary N (from the parts, or as the N balance with the advanced
// method) and the total N excreted. All quantities in g N per head per day.
#include "model/array_sum.h"
#include "model/gain_efficiency.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

namespace zorv {
namespace {

using R = ResultId;

// Protein to N, and milk true protein to N.
constexpr double kNPerProtein = 0.16;
constexpr double kMilkProteinPerN = 6.38;

// Efficiency of use of MP for the conceptus after day 190 and before it.
float PregnancyEfficiency(std::int16_t daysPregnant)
{
    return daysPregnant > 190 ? 0.5f : 0.33f;
}

void ComputeMaintenanceAndFunctionN(ModelState& m)
{
    m.Scurf_N = ToSingle(m.SPA * kNPerProtein);
    m.Tissue_N = ToSingle(m.UPA * kNPerProtein);
    m.MFN_N = ToSingle(m.TotalIDM * 0.09 * kNPerProtein);
    m.Maintenance_N = ToSingle(double(m.Tissue_N) + m.Scurf_N + m.MFN_N);
    m.Pregnancy_N = ToSingle(m.MPPreg * kNPerProtein);
    m.MilkProtein_N = ToSingle(m.MPLact / kMilkProteinPerN);
}

// Plasma urea N from the MP supply (less what ammonia-short fibre bacteria
// take) over the net protein the animal uses, and the milk's non-protein N.
void ComputePlasmaUrea(ModelState& m, const AnimalGroupClass& group)
{
    m.Bact_N_Balance_Correction = m.SC_Rum_Diff_NH3 < 0 ? ToSingle(-m.SC_Rum_Diff_NH3 * 6.25 * 0.375) : 0.0f;
    m.MPSupply_Corrected = ToSingle(double(SumOf(m.DIGFP_x)) - m.Bact_N_Balance_Correction);
    m.Maint_NP = ToSingle((double(m.UPA) + m.SPA) * 0.67);
    m.Growth_NP = ToSingle(m.ProteinInGain / 100.0 * m.SWG);
    m.PregEff = PregnancyEfficiency(group.DaysPregnant);
    m.Pregnancy_NP = ToSingle(double(m.PregEff) * m.MPPreg);
    m.Lactation_NP = group.MilkProduction > 0 ? ToSingle(group.MilkProtein / 100.0 * m.MPLact) : 0.0f;
    m.Total_NP = ToSingle(double(m.Growth_NP) + m.Maint_NP + m.Pregnancy_NP + m.Lactation_NP);
    m.Predicted_PUN = ToSingle((double(m.MPSupply_Corrected) - m.Total_NP) * 0.004442756 + 6.106961252 +
                               m.SC_Rum_Diff_NH3 * 0.066671352);
    m.Milk_NonProtein_N =
        group.MilkProduction > 0
            ? ToSingle((m.Predicted_PUN * 0.00124 + 0.0111 + group.MilkProduction * 0.0018) * 1000 *
                       kNPerProtein)
            : 0.0f;
}

// N required and retained by function. Growth retains its MP at the
// efficiency of use for gain, (83.4 - 0.114 EQSBW) % below the standard
// reference weight and fixed from it on (the growth stage's efficiency), so
// that heavy animals do not retain less, or less than nothing.
float GrowthNRetained(const ModelState& m)
{
    if (m.EQSBW >= kStandardReferenceWeight)
        return ToSingle(double(m.Growth_N) * m.ProteinInGainToMPg);
    return ToSingle(double(m.Growth_N) * (83.4 - 0.114 * m.EQSBW) / 100);
}

void ComputeRetainedN(ModelState& m)
{
    m.Lactation_N = m.MilkProtein_N;
    m.Maintenance_N_Retained = m.Maintenance_N;
    m.Growth_N = ToSingle(m.MPGrowth * kNPerProtein);
    m.Total_N = ToSingle(double(m.Pregnancy_N) + m.Maintenance_N + m.MilkProtein_N + m.Growth_N);

    m.Pregnancy_N_Retained = ToSingle(m.Pregnancy_N * 0.5);
    m.MilkProtein_N_Retained = ToSingle(double(m.MilkProtein_N) * m.Settings.MPUtilMilkFactor);
    m.Lactation_N_Retained = m.MilkProtein_N_Retained;
    m.Growth_N_Retained = GrowthNRetained(m);
    m.Total_N_Retained = ToSingle(double(m.Maintenance_N_Retained) + m.Pregnancy_N_Retained +
                                  m.MilkProtein_N_Retained + m.Growth_N_Retained);
    // The milk's non-protein N leaves the animal in the milk, all of it.
    m.Milk_NonProtein_N_Retained = m.Milk_NonProtein_N;

    m.Metabolic_Maintenance_Urinary_N = 0;
    m.Metabolic_Pregnancy_Urinary_N = ToSingle(double(m.Pregnancy_N) - m.Pregnancy_N_Retained);
    m.Metabolic_Lactation_Urinary_N = ToSingle(double(m.MilkProtein_N) - m.MilkProtein_N_Retained);
    m.Metabolic_Growth_Urinary_N = ToSingle(double(m.Growth_N) - m.Growth_N_Retained);
    m.Metabolic_Total_Urinary_N =
        ToSingle(double(m.Metabolic_Maintenance_Urinary_N) + m.Metabolic_Pregnancy_Urinary_N +
                 m.Metabolic_Lactation_Urinary_N + m.Metabolic_Growth_Urinary_N);
}

// Urinary N: the losses added up, or, with the advanced method, the N eaten
// less every other output (milk, scurf, conceptus, gain and fecal N).
float UrinaryN(const ModelState& m, const AnimalGroupClass& group)
{
    if (!m.Settings.AdvancedUrinaryN)
        return ToSingle(double(m.Bact_Urinary_N_Excess) + m.Total_BNA_N + m.Metabolic_Total_Urinary_N +
                        m.Tissue_N + m.ExcessMP_N);
    const double milkN = group.MilkProtein / 100.0 / 0.93 * (group.MilkProduction * 1000.0) / 6.25;
    return ToSingle(m.N_Feed_Total - (milkN + m.Scurf_N + m.Pregnancy_N + m.Growth_N + m.N_Feed_Fecal_Total +
                                      m.MFN_N + m.Total_Fecal_Bact_N));
}

} // namespace

void ComputeFecalNitrogen(ModelState& m, AnimalGroupClass&, const FeedCollection& feeds)
{
    const auto N_Feed_x = m.NewPerFeedArray(m.N_Feed_x);
    const auto N_Feed_Fecal_x = m.NewPerFeedArray(m.N_Feed_Fecal_x);
    const auto N_Feed_Absorbed_x = m.NewPerFeedArray(m.N_Feed_Absorbed_x);
    const auto Purchased_N_Feed_x = m.NewPerFeedArray(m.Purchased_N_Feed_x);
    const auto Purchased_N_Feed_Fecal_x = m.NewPerFeedArray(m.Purchased_N_Feed_Fecal_x);
    const auto Purchased_N_Feed_Absorbed_x = m.NewPerFeedArray(m.Purchased_N_Feed_Absorbed_x);
    for (float* total :
         {&m.N_Feed_Total, &m.N_Feed_Fecal_Total, &m.N_Feed_Absorbed_Total, &m.Purchased_N_Feed_Total,
          &m.Purchased_N_Feed_Fecal_Total, &m.Purchased_N_Feed_Absorbed_Total})
        *total = 0;

    const auto PA_x = m.PerFeed(m.PA_x);
    const auto PB1_x = m.PerFeed(m.PB1_x);
    const auto PB2_x = m.PerFeed(m.PB2_x);
    const auto PB3_x = m.PerFeed(m.PB3_x);
    const auto PC_x = m.PerFeed(m.PC_x);
    const auto FEPC_x = m.PerFeed(m.FEPC_x);
    const auto FEPB3_x = m.PerFeed(m.FEPB3_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        N_Feed_x(i) = ToSingle((double(PA_x(i)) + PB1_x(i) + PB2_x(i) + PB3_x(i) + PC_x(i)) * kNPerProtein);
        N_Feed_Fecal_x(i) = ToSingle((double(FEPC_x(i)) + FEPB3_x(i)) * kNPerProtein);
        N_Feed_Absorbed_x(i) = ToSingle(double(N_Feed_x(i)) - N_Feed_Fecal_x(i));
        AddTo(m.N_Feed_Total, N_Feed_x(i));
        AddTo(m.N_Feed_Fecal_Total, N_Feed_Fecal_x(i));
        AddTo(m.N_Feed_Absorbed_Total, N_Feed_Absorbed_x(i));
    }
    for (int i = 1; i <= m.NumFeeds; ++i) {
        if (FeedAt(feeds, i).HomeGrown)
            continue; // the purchased arrays keep their 0
        Purchased_N_Feed_x(i) = N_Feed_x(i);
        Purchased_N_Feed_Fecal_x(i) = N_Feed_Fecal_x(i);
        Purchased_N_Feed_Absorbed_x(i) = N_Feed_Absorbed_x(i);
        AddTo(m.Purchased_N_Feed_Total, Purchased_N_Feed_x(i));
        AddTo(m.Purchased_N_Feed_Fecal_Total, Purchased_N_Feed_Fecal_x(i));
        AddTo(m.Purchased_N_Feed_Absorbed_Total, Purchased_N_Feed_Absorbed_x(i));
    }

    m.Bact_N_Total = ToSingle((double(m.TotalREBTP) + m.TotalREBNA + m.TotalREBCW) * kNPerProtein);
    m.Total_Fecal_Bact_N = ToSingle(m.TotalFEBCP * kNPerProtein);
    m.Total_Absorbed_Bact_N = ToSingle(double(m.Bact_N_Total) - m.Total_Fecal_Bact_N);
    m.Endogenous_Fecal_N = ToSingle(m.TotalIDM * 0.09 * kNPerProtein);
    m.Total_Fecal_N = ToSingle(double(m.Total_Fecal_Bact_N) + m.N_Feed_Fecal_Total + m.Endogenous_Fecal_N);
    m.Feces_N_Over_Total_N = m.N_Feed_Total > 0 ? ToSingle(m.Total_Fecal_N / double(m.N_Feed_Total)) : 0.0f;

    m.Publish<R::N_Feed_x, R::N_Feed_Fecal_x, R::N_Feed_Absorbed_x, R::N_Feed_Total, R::N_Feed_Fecal_Total,
              R::N_Feed_Absorbed_Total, R::Purchased_N_Feed_x, R::Purchased_N_Feed_Fecal_x,
              R::Purchased_N_Feed_Absorbed_x, R::Purchased_N_Feed_Total, R::Purchased_N_Feed_Fecal_Total,
              R::Purchased_N_Feed_Absorbed_Total, R::Bact_N_Total, R::Total_Fecal_Bact_N,
              R::Total_Absorbed_Bact_N, R::Endogenous_Fecal_N, R::Total_Fecal_N, R::Feces_N_Over_Total_N>();
}

void ComputeNitrogenExcretion(ModelState& m, AnimalGroupClass& group, const FeedCollection&, bool computeOnly)
{
    m.NewPerFeedArray(m.BNA_N_x);
    m.Total_BNA_N = ToSingle(m.TotalREBNA * kNPerProtein);
    ComputeMaintenanceAndFunctionN(m);
    ComputePlasmaUrea(m, group);
    ComputeRetainedN(m);
    m.Total_Urinary_N = UrinaryN(m, group);

    if (!computeOnly)
        m.Publish<R::BNA_N_x,
                  R::Total_BNA_N,
                  R::Scurf_N,
                  R::Tissue_N,
                  R::MFN_N,
                  R::Maintenance_N,
                  R::Pregnancy_N,
                  R::MilkProtein_N,
                  R::Bact_N_Balance_Correction,
                  R::MPSupply_Corrected,
                  R::Maint_NP,
                  R::Growth_NP,
                  R::PregEff,
                  R::Pregnancy_NP,
                  R::Lactation_NP,
                  R::Total_NP,
                  R::Predicted_PUN,
                  R::Milk_NonProtein_N,
                  R::Lactation_N,
                  R::Growth_N,
                  R::Total_N,
                  R::Maintenance_N_Retained,
                  R::Pregnancy_N_Retained,
                  R::MilkProtein_N_Retained,
                  R::Milk_NonProtein_N_Retained,
                  R::Lactation_N_Retained,
                  R::Growth_N_Retained,
                  R::Total_N_Retained,
                  R::Metabolic_Maintenance_Urinary_N,
                  R::Metabolic_Pregnancy_Urinary_N,
                  R::Metabolic_Lactation_Urinary_N,
                  R::Metabolic_Growth_Urinary_N,
                  R::Metabolic_Total_Urinary_N,
                  R::Total_Urinary_N>();
}

void ComputeTotalNitrogenExcretion(ModelState& m, bool computeOnly)
{
    m.Total_N_Excretion = ToSingle(double(m.Total_Urinary_N) + m.Total_Fecal_N);
    if (!computeOnly)
        m.Publish(ResultId::Total_N_Excretion);
}

} // namespace zorv
