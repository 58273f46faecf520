// Diet summary, manure and DCAB: the steps of the balances that sum up the
// ration (forage, fibre, energy, protein, carbohydrate, fat, nitrogen),
// estimate the feces and urine, and work out the cation-anion balance.
#include "model/diet_summary.h"

#include "model/animal_kind.h"
#include "model/array_sum.h"
#include "model/model_arithmetic.h"
#include "model/model_checks.h"
#include "model/ration.h"

namespace zorv {
namespace {

using R = ResultId;

// Forage NDF that the rumen takes, % of shrunk body weight.
constexpr double kForageNDFLimit = 1.0;

// Forage (kg DM/d) of a feed fed at `fed` kg DM/d.
double ForageIntakeOf(const FeedConstants& feed, float fed)
{
    // The forage intake is rounded to a Single, so both loops of SumForage see identical values.
    return ToSingle(feed.Forage * fed);
}

// Fraction of dry matter in the feces, by milk yield (kg/d).
float FecalDryMatterFraction(float milk)
{
    // The fecal DM fraction falls linearly with milk up to 45.4 kg/d and is flat from there. At 30
    // kg it is (21.487 − 3.06) / 100 = 0.18427. At 45.4 kg the line gives about 0.1686, close to
    // the constant.
    return milk < 45.4f ? ToSingle((21.487 - 0.102 * milk) / 100) : 0.1685f;
}

// Milliequivalents per kg DM of a mineral eaten at `intake` g/d.
float MilliEquivalents(float intake, double totalDMFed, double perPercent)
{
    // Grams eaten over grams of ration DM, times 100, is % of DM. For example, 50 g in 20 kg DM is
    // 0.25 %, which is then scaled by perPercent.
    const float percentOfDM = ToSingle(Quotient(intake, totalDMFed * 1000) * 100);
    return ToSingle(percentOfDM * perPercent);
}

// The forage fed and the forage the feeds could give, kg DM/d.
struct ForageSums {
    float ForageSum = 0;
    float MaxForageSum = 0;
};

ForageSums SumForage(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    // Quantities are read by feed name here, as in ComputeIntakes.
    const auto fed = QuantitiesFedByName(m, group, feeds);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    ForageSums sums;
    // This sum must be complete before the second loop, whose shares divide by it.
    for (int i = 1; i <= m.NumFeeds; ++i)
        AddTo(sums.ForageSum, ForageIntakeOf(constants.at(i), fed(i)));
    // Forage each feed could give before the ration's forage NDF reaches the
    // limit, the feeds keeping their shares of the forage.
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedConstants& feed = constants.at(i);
        const double forage = ForageIntakeOf(feed, fed(i));
        const double share = sums.ForageSum > 0 ? ToSingle(forage / sums.ForageSum) : 0.0;
        // A feed with no forage intake or no NDF adds nothing. For each other feed, the limit ×
        // share × SBW is the kg of forage NDF it may give; dividing by its NDF gives kg of forage.
        // With SBW 500, share 1 and NDF 0.5, that is 5 / 0.5 = 10 kg.
        if (forage > 0 && FeedAt(feeds, i).NDF > 0)
            AddTo(sums.MaxForageSum, ToSingle((kForageNDFLimit / 100 * share * group.SBW) / feed.NDF));
    }
    return sums;
}

} // namespace

void ComputeForageSummary(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                          bool computeOnly)
{
    const ModelState::ForageSummary& ofRun = m.ForageSummaryOfRun;
    // The sums stored for the run are reused only while SBW is bit-for-bit the same. ComputeManure
    // can change SBW from 0 to 1, which forces a recomputation.
    if (ofRun.known && SameBits(ofRun.SBW, group.SBW)) {
        m.ForageSum = ofRun.ForageSum;
        m.MaxForageSum = ofRun.MaxForageSum;
        // In builds with model checks, the kept sums are recomputed and compared bit for bit.
        if constexpr (kModelChecks) {
            const ForageSums now = SumForage(m, group, feeds);
            CheckKeptValue(SameBits(m.ForageSum, now.ForageSum) && SameBits(m.MaxForageSum, now.MaxForageSum),
                           "the forage summary");
        }
    } else {
        const ForageSums sums = SumForage(m, group, feeds);
        m.ForageSum = sums.ForageSum;
        m.MaxForageSum = sums.MaxForageSum;
        // Only a ration-indexed run keeps the sums for later calls.
        if (m.RationIndexed)
            m.ForageSummaryOfRun = {true, group.SBW, m.ForageSum, m.MaxForageSum};
    }
    m.ActualForageIntake = m.ForageSum;
    m.PredMaxForageIntake = m.MaxForageSum;
    if (!computeOnly)
        m.Publish<R::ForageSum, R::MaxForageSum, R::ActualForageIntake, R::PredMaxForageIntake>();
}

void ComputeFibreAndEnergySummary(ModelState& m, const AnimalGroupClass& group, bool computeOnly)
{
    const double dm = group.TotalDMFed;
    const AnimalKind& kind = AnimalKindOf(m, group);
    // The eNDF requirement is 10 % of DM for growing and finishing animals and 23 % for every
    // other animal; 20 kg DM gives 2.0 or 4.6 kg.
    m.eNDFReq = ToSingle(dm * (kind.is(AnimalTypeKind::GrowingFinishing) ? 0.1 : 0.23));
    // The first three cases give the NDF requirement in kg. The last is a ratio of ratios, not a
    // kg amount.
    if (kind.lactatingCow())
        m.NDFReq = ToSingle(dm * 0.28);
    else if (kind.is(AnimalTypeKind::DryCow))
        m.NDFReq = ToSingle(dm * 0.35);
    else if (kind.is(AnimalTypeKind::ReplacementHeifer))
        m.NDFReq = ToSingle(dm * 0.25);
    else // the eNDF share of the ration's NDF over the eNDF requirement
        m.NDFReq =
            m.TotalNDF > 0 && m.eNDFReq > 0 ? ToSingle(m.TotaleNDF / double(m.TotalNDF) / m.eNDFReq) : 0.0f;
    m.eNDFSupp = m.TotaleNDF;
    // eNDFDiff is negative when the ration supplies less eNDF than required.
    m.eNDFDiff = ToSingle(double(m.eNDFSupp) - m.eNDFReq);
    m.NDFinRation = dm > 0 ? ToSingle(m.TotalNDF / dm) : 0.0f;
    m.DietME = m.TotalMEConc;
    m.DietNEl = m.TotalNElConc;
    m.DietNEm = m.TotalNEmConc;
    m.DietNEg = m.TotalNEgConc;
    if (!computeOnly)
        m.Publish<R::eNDFReq, R::eNDFSupp, R::eNDFDiff, R::NDFReq, R::NDFinRation, R::DietME, R::DietNEl,
                  R::DietNEm, R::DietNEg>();
}

void ComputeRumenAndProteinSummary(ModelState& m, const AnimalGroupClass& group, bool computeOnly)
{
    const float dm = group.TotalDMFed;
    const bool levelTwo = !m.LevelOneRun;
    // Below an eNDF fraction of 0.245, pH rises linearly (0.2 gives 5.425 + 0.8458 = 6.2708). At
    // 0.245 the line reaches 6.461, so the constant 6.46 takes over.
    m.PredRuminalpH = dm > 0 && ToSingle(m.TotaleNDF / double(dm)) < 0.245f
                          ? ToSingle(5.425 + 4.229 * m.TotaleNDF / double(dm))
                          : 6.46f;
    // The Level 2 stages leave digestible protein arrays to sum. On Level 1 these results are left
    // as set earlier.
    if (levelTwo) { // on Level 1 the Level 1 energy stage gave them
        const auto [bacteria, undigestedFeed] = SumsOf(m.DIGBTP_x, m.DIGFP_x);
        m.MPFromBact = bacteria;
        m.MPFromUndigFeed = undigestedFeed;
    }
    m.DietCP = m.pTotalProtein;
    if (levelTwo)
        m.TotalDIP =
            m.TotalProtein > 0 ? ToSingle((double(m.TotalRDPEP) + m.TotalRDPA) / m.TotalProtein) : 0.0f;
    const auto [proteinA, proteinB1] = SumsOf(m.PA_x, m.PB1_x);
    const double solubleProtein = double(proteinA) + proteinB1;
    // Soluble protein is fractions A plus B1, as a share of total protein.
    m.SolProtein = m.TotalProtein > 0 ? ToSingle(solubleProtein / m.TotalProtein) : 0.0f;
    if (dm > 0) {
        const auto [carbohydrateA, carbohydrateB1, fat] = SumsOf(m.CA_x, m.CB1_x, m.Fat_x);
        // Grams are divided by grams of DM (kg × 1000), giving fractions, not percents.
        m.TotalNFCinRation = ToSingle((double(carbohydrateA) + carbohydrateB1) / (dm * 1000.0));
        m.TotalFatinRation = ToSingle(fat / (dm * 1000.0));
    } else {
        m.TotalNFCinRation = m.TotalFatinRation = 0;
    }
    if (levelTwo) {
        m.RuminalNBal = m.Total_Bact_N_Diff;
        // The difference over the requirement plus one: a difference of −20 on a requirement of
        // 100 gives 0.8.
        m.perRuminalNBal =
            m.Total_Bact_N_Req > 0 ? ToSingle(m.Total_Bact_N_Diff / double(m.Total_Bact_N_Req) + 1) : 0.0f;
    }
    m.PeptideBal = m.NSC_Bact_Pep_N_Diff;
    m.perPeptideBal =
        m.NSC_Bact_Pep_N_Req > 0 ? ToSingle(m.NSC_Bact_Pep_N_Diff / double(m.NSC_Bact_Pep_N_Req) + 1) : 0.0f;
    m.UreaCost = m.UREA;
    // Im is used as left by the earlier stages; the header notes the balances recompute it later.
    m.DMIvsDMIMaint = m.Im > 0 ? ToSingle(dm / double(m.Im)) : 0.0f;
    m.perForageinRation = dm > 0 ? ToSingle(m.ForageSum / double(dm)) : 0.0f;
    m.PredictedPUN = m.Predicted_PUN;
    // A positive MP difference at index 0 is turned into nitrogen (divided by 6.25) and added to
    // the rumen N balance. Otherwise the rumen balance stands alone.
    m.TotalNBalance = m.MPDiff_x(0) > 0 ? ToSingle(m.MPDiff_x(0) / 6.25 + m.RumenNBal) : m.RumenNBal;

    // Every value above is set even when nothing is published.
    if (computeOnly)
        return;
    // Publishing interleaves the Level 2 results so that the order matches the one used when
    // computing them.
    m.Publish<R::PredRuminalpH, R::MPFromBact, R::MPFromUndigFeed, R::DietCP>();
    if (levelTwo)
        m.Publish(R::TotalDIP);
    m.Publish<R::SolProtein, R::TotalNFCinRation, R::TotalFatinRation>();
    if (levelTwo)
        m.Publish<R::RuminalNBal, R::perRuminalNBal>();
    m.Publish<R::PeptideBal, R::perPeptideBal, R::UreaCost, R::DMIvsDMIMaint, R::perForageinRation,
              R::PredictedPUN, R::TotalNBalance>();
}

void ComputeManure(ModelState& m, AnimalGroupClass& group, bool computeOnly)
{
    const double milk = group.MilkProduction;
    double fecalMinerals = 0; // g/d of Ca, P, Mg, K, Na and Cl
    // Each partial sum is rounded to a Single, as the other model sums are.
    for (int n = 0; n <= 5; ++n)
        fecalMinerals = ToSingle(fecalMinerals + m.MinFecal_x(n));
    // Fecal N, minerals and fat output are in g/d; dividing by 1000 gives kg of fecal DM.
    m.FecalDryMatter = ToSingle((m.Total_Fecal_N + fecalMinerals + m.FFA_FecalOutput) / 1000.0);
    // Wet feces equal DM over the DM fraction. For example, 8 kg at 30 kg of milk gives 8 /
    // 0.18427 = 43.4 kg.
    m.TotalFecalOutput = ToSingle(Quotient(m.FecalDryMatter, FecalDryMatterFraction(group.MilkProduction)));

    // The divisions by SBW below need it nonzero. The change stays on the group for later steps.
    if (group.SBW == 0)
        group.SBW = 1;
    // Urine from intake, protein and milk per 454 kg of body weight.
    const double sbw = group.SBW;
    const float dmiPer454 = ToSingle(group.TotalDMFed / sbw * 454);
    const float cpPer454 = ToSingle(m.TotalCP / sbw * 454);
    const float milkPer454 = ToSingle(milk / sbw * 454);
    // The bracket is urine per 454 kg of body weight. Multiplying by SBW in lb over 454 and then
    // by kg per lb scales it to this animal.
    m.TotalUrineOutput = ToSingle((0.16 * dmiPer454 + 3.55 + 6.73 * cpPer454 - 0.35 * milkPer454) *
                                  (sbw * 2.20462 / 454) * 0.45359290943563974);
    m.TotalManure = ToSingle(double(m.TotalUrineOutput) + m.TotalFecalOutput);
    if (!computeOnly)
        m.Publish<R::FecalDryMatter, R::TotalFecalOutput, R::TotalUrineOutput, R::TotalManure>();
}

void ComputeCationAnionBalance(ModelState& m, const AnimalGroupClass& group, bool computeOnly)
{
    const double dm = group.TotalDMFed;
    // MinIntake_x is read by nutrient index, in the order Ca, P, Mg, K, Na, Cl, S used below.
    const auto meq = [&](int nutrient, double perPercent) {
        return double(MilliEquivalents(m.MinIntake_x(nutrient), dm, perPercent));
    };
    const double ca = meq(0, 500), p = meq(1, 968), mg = meq(2, 823), k = meq(3, 256), na = meq(4, 435),
                 cl = meq(5, 282), s = meq(6, 624);
    // DCAB1 counts only Na, K, S and Cl. DCAB2 also weighs in Ca, Mg and P and takes fractions of
    // S.
    m.DCAB1 = ToSingle((na + k) - (s + cl));
    m.DCAB2 = ToSingle(0.15 * mg + 0.15 * ca + na + k - (0.25 * s + cl + 0.5 * p));
    if (!computeOnly)
        m.Publish<R::DCAB1, R::DCAB2>();
}

} // namespace zorv
