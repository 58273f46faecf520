// Level 2 energy values: the apparent and true TDN of each feed from what it
// gives to the feces, its ME by the dairy or the beef equation, and its net
// energy for lactation, maintenance and gain, per feed and for the diet. On
// Level 1 the same values are computed but not published; the Level 1 energy
// stage then overwrites the ME and NE values.
#include "model/animal_kind.h"
#include "model/energy_equations.h"
#include "model/feed_net_energy.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

namespace zorv {
namespace {

using R = ResultId;

constexpr double kFatEnergyFactor = 2.25;
// A feed whose protein fractions make this share of its dry matter or more
// (a non-protein nitrogen source) has no TDN.
constexpr float kWholeDryMatter = 100;

// Apparent TDN (eaten less all fecal output) and true TDN (eaten less
// the undigested feed) of each feed fed, and of the diet. With the
// microbial-ash setting the diet's apparent TDN is intestinal digestion's.
void ComputeTotalDigestibleNutrients(ModelState& m, const AnimalGroupClass& group,
                                     const FeedCollection& feeds)
{
    const auto TDN_App_x = m.NewPerFeedArray(m.TDN_App_x);
    const auto Frac_TDN_App_x = m.NewPerFeedArray(m.Frac_TDN_App_x);
    const auto TDN_True_x = m.NewPerFeedArray(m.TDN_True_x);
    const auto Frac_TDN_True_x = m.NewPerFeedArray(m.Frac_TDN_True_x);
    const bool dietApparentTDNSet = m.Settings.MicrobialAsh;
    if (!dietApparentTDNSet)
        m.TotalAppTDN = 0;
    m.TotalFracAppTDN = m.TotalTrueTDN = m.TotalFracTrueTDN = 0;

    const auto pPA_x = m.PerFeed(m.pPA_x);
    const auto pPB1_x = m.PerFeed(m.pPB1_x);
    const auto pPB2_x = m.PerFeed(m.pPB2_x);
    const auto pPB3_x = m.PerFeed(m.pPB3_x);
    const auto pPC_x = m.PerFeed(m.pPC_x);
    const auto CHO_x = m.PerFeed(m.CHO_x);
    const auto FECHO_x = m.PerFeed(m.FECHO_x);
    const auto Protein_x = m.PerFeed(m.Protein_x);
    const auto FEPROT_x = m.PerFeed(m.FEPROT_x);
    const auto Fat_x = m.PerFeed(m.Fat_x);
    const auto FEFAT_x = m.PerFeed(m.FEFAT_x);
    const auto FEFP_x = m.PerFeed(m.FEFP_x);
    const auto FEFC_x = m.PerFeed(m.FEFC_x);
    const auto FEFF_x = m.PerFeed(m.FEFF_x);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        if (!(q > 0))
            continue;
        const float proteinShare = ToSingle(double(pPA_x(i)) + pPB1_x(i) + pPB2_x(i) + pPB3_x(i) + pPC_x(i));
        if (proteinShare < kWholeDryMatter) {
            TDN_App_x(i) = ToSingle((double(CHO_x(i)) - FECHO_x(i)) + (double(Protein_x(i)) - FEPROT_x(i)) +
                                    (double(Fat_x(i)) - FEFAT_x(i)) * kFatEnergyFactor);
            Frac_TDN_App_x(i) = ToSingle(TDN_App_x(i) / (q * 1000.0));
            TDN_True_x(i) = ToSingle((double(Protein_x(i)) - FEFP_x(i)) + (double(CHO_x(i)) - FEFC_x(i)) +
                                     (double(Fat_x(i)) - FEFF_x(i)) * kFatEnergyFactor);
            Frac_TDN_True_x(i) = ToSingle(TDN_True_x(i) / (q * 1000.0));
        }
        if (!dietApparentTDNSet)
            AddTo(m.TotalAppTDN, TDN_App_x(i));
        AddTo(m.TotalTrueTDN, TDN_True_x(i));
    }
    const double dietGrams = group.TotalDMFed * 1000.0;
    m.TotalFracAppTDN = ToSingle(Quotient(m.TotalAppTDN, dietGrams));
    m.TotalFracTrueTDN = ToSingle(Quotient(m.TotalTrueTDN, dietGrams));
    if (!m.LevelOneRun)
        m.Publish<R::TDN_App_x, R::Frac_TDN_App_x, R::TDN_True_x, R::Frac_TDN_True_x, R::TotalAppTDN,
                  R::TotalFracAppTDN, R::TotalTrueTDN, R::TotalFracTrueTDN>();
}

// ME eaten from each feed (fed or not) and the diet's ME intake and
// concentration. With the microbial-ash setting the ME intake is intestinal
// digestion's.
void ComputeMetabolizableEnergy(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                                bool lactatingDairyCow)
{
    const auto MEng_x = m.NewPerFeedArray(m.MEng_x);
    const auto MEng_Conc_x = m.NewPerFeedArray(m.MEng_Conc_x);
    const bool dietMESet = m.Settings.MicrobialAsh;
    if (!dietMESet)
        m.MEI = 0;
    const auto Frac_TDN_App_x = m.PerFeed(m.Frac_TDN_App_x);
    const auto TDN_App_x = m.PerFeed(m.TDN_App_x);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        if (lactatingDairyCow)
            MEng_x(i) = ToSingle(MetabolizableEnergyConcentration(true, Frac_TDN_App_x(i)) * q);
        else
            MEng_x(i) = ToSingle(TDN_App_x(i) / 1000.0 * kMcalPerKgTDN * 0.82);
        MEng_Conc_x(i) = q > 0 ? ToSingle(MEng_x(i) / double(q)) : 0.0f;
        if (!dietMESet)
            AddTo(m.MEI, MEng_x(i));
    }
    m.TotalMEConc = group.TotalDMFed > 0 ? ToSingle(m.MEI / double(group.TotalDMFed)) : 0.0f;
    if (!m.LevelOneRun)
        m.Publish<R::MEng_x, R::MEng_Conc_x, R::MEI, R::TotalMEConc>();
}

// NE concentrations and NE eaten per feed; the diet's values come from
// its ME concentration. A lactating dairy cow's NEm is her NEl, and her feeds
// have no NEg (the diet's NEg follows the cubic all the same).
void ComputeNetEnergy(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                      bool lactatingDairyCow)
{
    const FeedNetEnergyArrays netEnergy = NewFeedNetEnergyArrays(m);
    m.TotalNEmConc = m.TotalNEgConc = m.TotalNElConc = 0;
    const auto fed = QuantitiesFedByName(m, group, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i)
        StoreFeedNetEnergy(netEnergy, i, fed(i), lactatingDairyCow, NetEnergyRule::LevelTwo);
    const double me = m.TotalMEConc;
    m.TotalNElConc = ToSingle(NetEnergyForLactation(me));
    m.TotalNEmConc = lactatingDairyCow ? m.TotalNElConc : ToSingle(NetEnergyForMaintenance(me));
    m.TotalNEgConc = ToSingle(NetEnergyForGain(me));
    if (!m.LevelOneRun)
        m.Publish<R::NEl_Conc_x, R::NEm_Conc_x, R::NEg_Conc_x, R::NEl_x, R::NEg_x, R::NEm_x, R::TotalNEmConc,
                  R::TotalNEgConc, R::TotalNElConc>();
}

} // namespace

void ComputeEnergyValues(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    const bool lactatingDairyCow = AnimalKindOf(m, group).is(AnimalTypeKind::LactatingDairyCow);
    ComputeTotalDigestibleNutrients(m, group, feeds);
    ComputeMetabolizableEnergy(m, group, feeds, lactatingDairyCow);
    ComputeNetEnergy(m, group, feeds, lactatingDairyCow);
}

} // namespace zorv
