// Level 2 energy values: the apparent and true TDN of each feed from what it
// gives to the feces, its ME by the dairy or the beef equation, and its net
// energy for lactation, maintenance and gain, per feed and for the diet. On
// Level 1 the same values are computed but not published; the Level 1 energy
// stage then overwrites the ME and NE values.
#include "core/animal_group_texts.h"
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
    for (SingleArray* a : {&m.TDN_App_x, &m.Frac_TDN_App_x, &m.TDN_True_x, &m.Frac_TDN_True_x})
        m.NewPerFeedArray(*a);
    const bool dietApparentTDNSet = m.Settings.MicrobialAsh;
    if (!dietApparentTDNSet)
        m.TotalAppTDN = 0;
    m.TotalFracAppTDN = m.TotalTrueTDN = m.TotalFracTrueTDN = 0;

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName);
        if (!(q > 0))
            continue;
        const float proteinShare =
            ToSingle(double(m.pPA_x(i)) + m.pPB1_x(i) + m.pPB2_x(i) + m.pPB3_x(i) + m.pPC_x(i));
        if (proteinShare < kWholeDryMatter) {
            m.TDN_App_x(i) =
                ToSingle((double(m.CHO_x(i)) - m.FECHO_x(i)) + (double(m.Protein_x(i)) - m.FEPROT_x(i)) +
                         (double(m.Fat_x(i)) - m.FEFAT_x(i)) * kFatEnergyFactor);
            m.Frac_TDN_App_x(i) = ToSingle(m.TDN_App_x(i) / (q * 1000.0));
            m.TDN_True_x(i) =
                ToSingle((double(m.Protein_x(i)) - m.FEFP_x(i)) + (double(m.CHO_x(i)) - m.FEFC_x(i)) +
                         (double(m.Fat_x(i)) - m.FEFF_x(i)) * kFatEnergyFactor);
            m.Frac_TDN_True_x(i) = ToSingle(m.TDN_True_x(i) / (q * 1000.0));
        }
        if (!dietApparentTDNSet)
            AddTo(m.TotalAppTDN, m.TDN_App_x(i));
        AddTo(m.TotalTrueTDN, m.TDN_True_x(i));
    }
    const double dietGrams = group.TotalDMFed * 1000.0;
    m.TotalFracAppTDN = ToSingle(Quotient(m.TotalAppTDN, dietGrams));
    m.TotalFracTrueTDN = ToSingle(Quotient(m.TotalTrueTDN, dietGrams));
    if (!m.LevelOneRun)
        m.Publish({R::TDN_App_x, R::Frac_TDN_App_x, R::TDN_True_x, R::Frac_TDN_True_x, R::TotalAppTDN,
                   R::TotalFracAppTDN, R::TotalTrueTDN, R::TotalFracTrueTDN});
}

// ME eaten from each feed (fed or not) and the diet's ME intake and
// concentration. With the microbial-ash setting the ME intake is intestinal
// digestion's.
void ComputeMetabolizableEnergy(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                                bool lactatingDairyCow)
{
    m.NewPerFeedArray(m.MEng_x);
    m.NewPerFeedArray(m.MEng_Conc_x);
    const bool dietMESet = m.Settings.MicrobialAsh;
    if (!dietMESet)
        m.MEI = 0;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName);
        if (lactatingDairyCow)
            m.MEng_x(i) = ToSingle(MetabolizableEnergyConcentration(true, m.Frac_TDN_App_x(i)) * q);
        else
            m.MEng_x(i) = ToSingle(m.TDN_App_x(i) / 1000.0 * kMcalPerKgTDN * 0.82);
        m.MEng_Conc_x(i) = q > 0 ? ToSingle(m.MEng_x(i) / double(q)) : 0.0f;
        if (!dietMESet)
            AddTo(m.MEI, m.MEng_x(i));
    }
    m.TotalMEConc = group.TotalDMFed > 0 ? ToSingle(m.MEI / double(group.TotalDMFed)) : 0.0f;
    if (!m.LevelOneRun)
        m.Publish({R::MEng_x, R::MEng_Conc_x, R::MEI, R::TotalMEConc});
}

// NE concentrations and NE eaten per feed; the diet's values come from
// its ME concentration. A lactating dairy cow's NEm is her NEl, and her feeds
// have no NEg (the diet's NEg follows the cubic all the same).
void ComputeNetEnergy(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                      bool lactatingDairyCow)
{
    for (SingleArray* a : {&m.NEl_Conc_x, &m.NEm_Conc_x, &m.NEg_Conc_x, &m.NEl_x, &m.NEg_x, &m.NEm_x})
        m.NewPerFeedArray(*a);
    m.TotalNEmConc = m.TotalNEgConc = m.TotalNElConc = 0;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName);
        StoreFeedNetEnergy(m, i, q, lactatingDairyCow, NetEnergyRule::LevelTwo);
    }
    const double me = m.TotalMEConc;
    m.TotalNElConc = ToSingle(NetEnergyForLactation(me));
    m.TotalNEmConc = lactatingDairyCow ? m.TotalNElConc : ToSingle(NetEnergyForMaintenance(me));
    m.TotalNEgConc = ToSingle(NetEnergyForGain(me));
    if (!m.LevelOneRun)
        m.Publish({R::NEl_Conc_x, R::NEm_Conc_x, R::NEg_Conc_x, R::NEl_x, R::NEg_x, R::NEm_x, R::TotalNEmConc,
                   R::TotalNEgConc, R::TotalNElConc});
}

} // namespace

void ComputeEnergyValues(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    const bool lactatingDairyCow = group.AnimalType == kLactatingDairyCow;
    ComputeTotalDigestibleNutrients(m, group, feeds);
    ComputeMetabolizableEnergy(m, group, feeds, lactatingDairyCow);
    ComputeNetEnergy(m, group, feeds, lactatingDairyCow);
}

} // namespace zorv
