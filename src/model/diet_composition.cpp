// Diet composition and feed costs: the first computation of every run. From
// the ration and each feed's analysis it works out the intakes of fibre,
// forage, protein, starch, sugar and fermentation acids, the carbohydrate and
// protein fractions of each feed, and the cost of the ration.
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

namespace zorv {
namespace {

using R = ResultId;

// Intakes in kg per head per day, their totals and the ration's fibre
// concentrations. Quantities are found by feed name.
void ComputeIntakes(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    // NewPerFeedArray hands back a per-feed view that is written below and then published; the
    // views are indexed 1 to NumFeeds, matching the loop below.
    const auto NDF_x = m.NewPerFeedArray(m.NDF_x);
    const auto eNDF_x = m.NewPerFeedArray(m.eNDF_x);
    const auto Forage_x = m.NewPerFeedArray(m.Forage_x);
    const auto CP_x = m.NewPerFeedArray(m.CP_x);
    const auto StarchDM_x = m.NewPerFeedArray(m.StarchDM_x);
    const auto Sugar_x = m.NewPerFeedArray(m.Sugar_x);
    const auto Lactic_x = m.NewPerFeedArray(m.Lactic_x);
    const auto Acetic_x = m.NewPerFeedArray(m.Acetic_x);
    const auto Propionic_x = m.NewPerFeedArray(m.Propionic_x);
    const auto Butyric_x = m.NewPerFeedArray(m.Butyric_x);
    const auto IsoButyric_x = m.NewPerFeedArray(m.IsoButyric_x);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    // The loop below only adds to these totals, so each must start at zero. Otherwise the values
    // from the previous computation held in the state would be carried over.
    for (float* total : {&m.TotalNDF, &m.TotaleNDF, &m.TotalForage, &m.TotalCP, &m.TotalStarchDM, &m.TotalSugar,
                         &m.TotalLactic, &m.TotalAcetic, &m.TotalPropionic, &m.TotalButyric, &m.TotalIsoButyric})
        *total = 0;
    float lignin = 0;     // kg/d
    float forageNDF = 0;  // kg/d, the whole NDF of every feed with any forage

    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    // Feeds are numbered from 1, and the constants table is read at the same positions as the
    // quantities fed.
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedConstants& c = constants.at(i);
        const float q = fed(i);
        // Each intake is the feed's fraction of DM times its kg DM fed, rounded to a Single. For
        // example, an NDF of 0.45 with 10 kg fed gives 4.5 kg/d.
        NDF_x(i) = ToSingle(c.NDF * q);
        // eNDF is a fraction of the feed's NDF, not of its DM, so it multiplies the NDF intake
        // just found.
        eNDF_x(i) = ToSingle(c.eNDF * NDF_x(i));
        Forage_x(i) = ToSingle(c.Forage * q);
        CP_x(i) = ToSingle(c.CP * q);
        StarchDM_x(i) = ToSingle(c.Starch_DM * q);
        Sugar_x(i) = ToSingle(c.Sugar * q);
        Lactic_x(i) = ToSingle(c.Lactic * q);
        Acetic_x(i) = ToSingle(c.Acetic * q);
        Propionic_x(i) = ToSingle(c.Propionic * q);
        Butyric_x(i) = ToSingle(c.Butyric * q);
        IsoButyric_x(i) = ToSingle(c.IsoButyric * q);

        AddTo(m.TotalNDF, NDF_x(i));
        AddTo(m.TotaleNDF, eNDF_x(i));
        AddTo(m.TotalForage, Forage_x(i));
        AddTo(m.TotalCP, CP_x(i));
        // Lignin is given as a share of NDF, so the feed's NDF intake (q times NDF) scales it. The
        // result is kg of lignin per day.
        AddTo(lignin, c.Lignin * q * c.NDF);
        // The test uses the rounded forage intake, so a feed with a forage fraction of 0 adds none
        // of its NDF to forageNDF.
        if (Forage_x(i) > 0)
            AddTo(forageNDF, c.NDF * q);
        AddTo(m.TotalStarchDM, StarchDM_x(i));
        AddTo(m.TotalSugar, Sugar_x(i));
        AddTo(m.TotalLactic, Lactic_x(i));
        AddTo(m.TotalAcetic, Acetic_x(i));
        AddTo(m.TotalPropionic, Propionic_x(i));
        AddTo(m.TotalButyric, Butyric_x(i));
        AddTo(m.TotalIsoButyric, IsoButyric_x(i));
    }

    const float dm = group.TotalDMFed;
    // Each ratio is guarded against a zero divisor and becomes 0 instead. For example, 0.6 kg of
    // lignin in 20 kg DM gives 3 % of DM.
    m.TotalLigninDM = dm > 0 ? ToSingle(lignin / double(dm) * 100) : 0.0f;
    m.TotalLigninNDF = m.TotalNDF > 0 ? ToSingle(lignin / double(m.TotalNDF) * 100) : 0.0f;
    // Forage NDF as % of shrunk body weight: 5 kg on an SBW of 500 kg gives 1 %.
    m.TotalForageNDF_BW = group.SBW > 0 ? ToSingle(forageNDF / double(group.SBW) * 100) : 0.0f;
    // With no dry matter fed, all three concentrations are set to 0 rather than divided.
    if (dm > 0) {
        m.ForageConc = ToSingle(m.TotalForage / double(dm));
        m.NDFConc = ToSingle(m.TotalNDF / double(dm));
        m.eNDFConc = ToSingle(m.TotaleNDF / double(dm));
    } else {
        m.ForageConc = m.NDFConc = m.eNDFConc = 0;
    }
    // The effective share of the ration's NDF, 0 when the ration has no NDF.
    m.eNDF_to_NDF_Conc = m.TotalNDF > 0 ? ToSingle(m.TotaleNDF / double(m.TotalNDF)) : 0.0f;

    m.Publish<R::NDF_x,           R::eNDF_x,         R::Forage_x,       R::CP_x,
              R::StarchDM_x,      R::Sugar_x,        R::Lactic_x,       R::Acetic_x,
              R::Propionic_x,     R::Butyric_x,      R::IsoButyric_x,   R::TotalNDF,
              R::TotaleNDF,       R::TotalForage,    R::TotalCP,        R::TotalLigninDM,
              R::TotalLigninNDF,  R::TotalForageNDF_BW, R::TotalStarchDM, R::TotalSugar,
              R::TotalLactic,     R::TotalAcetic,    R::TotalPropionic, R::TotalButyric,
              R::TotalIsoButyric, R::ForageConc,     R::NDFConc,        R::eNDFConc,
              R::eNDF_to_NDF_Conc>();
}

// Grams eaten per head per day of a fraction that makes `share` of the feed's
// dry matter.
double GramsEaten(double share, float q)
{
    // share is a fraction, not a percent; q is in kg DM. With a share of 0.4 and q = 10 kg, the
    // result is 0.4 × 10 × 1000 = 4000 g/d.
    return share * q * 1000;
}

// Carbohydrate and protein fractions of each feed (% of its DM, whatever is
// fed) and their intakes (g/d). Quantities are taken by position.
void ComputeFractions(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    const auto pCHO_x = m.NewPerFeedArray(m.pCHO_x);
    const auto pCA_x = m.NewPerFeedArray(m.pCA_x);
    const auto pCB1_x = m.NewPerFeedArray(m.pCB1_x);
    const auto pCB2_x = m.NewPerFeedArray(m.pCB2_x);
    const auto pCC_x = m.NewPerFeedArray(m.pCC_x);
    const auto pNFC_x = m.NewPerFeedArray(m.pNFC_x);
    const auto CHO_x = m.NewPerFeedArray(m.CHO_x);
    const auto CA_x = m.NewPerFeedArray(m.CA_x);
    const auto CB1_x = m.NewPerFeedArray(m.CB1_x);
    const auto CB2_x = m.NewPerFeedArray(m.CB2_x);
    const auto CC_x = m.NewPerFeedArray(m.CC_x);
    const auto NFC_x = m.NewPerFeedArray(m.NFC_x);
    const auto pPA_x = m.NewPerFeedArray(m.pPA_x);
    const auto pPB1_x = m.NewPerFeedArray(m.pPB1_x);
    const auto pPB2_x = m.NewPerFeedArray(m.pPB2_x);
    const auto pPB3_x = m.NewPerFeedArray(m.pPB3_x);
    const auto pPC_x = m.NewPerFeedArray(m.pPC_x);
    const auto pProtein_x = m.NewPerFeedArray(m.pProtein_x);
    const auto PA_x = m.NewPerFeedArray(m.PA_x);
    const auto PB1_x = m.NewPerFeedArray(m.PB1_x);
    const auto PB2_x = m.NewPerFeedArray(m.PB2_x);
    const auto PB3_x = m.NewPerFeedArray(m.PB3_x);
    const auto PC_x = m.NewPerFeedArray(m.PC_x);
    const auto Protein_x = m.NewPerFeedArray(m.Protein_x);
    const auto Fat_x = m.NewPerFeedArray(m.Fat_x);
    const auto Ash_x = m.NewPerFeedArray(m.Ash_x);
    // Unlike ComputeIntakes, quantities here are read by position.
    const auto fed = QuantitiesFedAt(m, group);
    m.TotalProtein = 0;
    m.TotalCHO = 0;
    m.TotalFat = 0;

    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        const FeedConstants& c = constants.at(i);
        // Fractions already held in the feed constants are reused. Otherwise they are worked out
        // from the feed's analysis each time.
        const DryMatterFractions p =
            c.fractionsKnown ? c.fractions : DryMatterFractionsOf(AnalysisOf(FeedAt(feeds, i)));

        // The p… values are % of the feed's DM and are stored whether or not the feed is fed. The
        // gram intakes below use the constants' shares instead.
        pCHO_x(i) = p.CHO;
        pCC_x(i) = p.CC;
        pCB2_x(i) = p.CB2;
        pNFC_x(i) = p.NFC;
        pCB1_x(i) = p.CB1;
        pCA_x(i) = p.CA;
        CHO_x(i) = ToSingle(GramsEaten(c.CHOShare, q));
        CA_x(i) = ToSingle(GramsEaten(c.CAShare, q));
        CB1_x(i) = ToSingle(GramsEaten(c.CB1Share, q));
        CB2_x(i) = ToSingle(GramsEaten(c.CB2Share, q));
        NFC_x(i) = ToSingle(GramsEaten(c.NFCShare, q));
        CC_x(i) = ToSingle(GramsEaten(c.CCShare, q));

        pPA_x(i) = p.PA;
        pPB1_x(i) = p.PB1;
        pPC_x(i) = p.PC;
        pPB3_x(i) = p.PB3;
        pPB2_x(i) = p.PB2;
        pProtein_x(i) = p.Protein;
        // Protein, fat and ash intakes are clamped at zero, unlike the carbohydrate intakes above,
        // which are only rounded.
        PA_x(i) = NotBelowZero(GramsEaten(c.PAShare, q));
        PB1_x(i) = NotBelowZero(GramsEaten(c.PB1Share, q));
        PB2_x(i) = NotBelowZero(GramsEaten(c.PB2Share, q));
        PB3_x(i) = NotBelowZero(GramsEaten(c.PB3Share, q));
        PC_x(i) = NotBelowZero(GramsEaten(c.PCShare, q));
        Protein_x(i) = NotBelowZero(GramsEaten(c.ProteinShare, q));
        Fat_x(i) = NotBelowZero(GramsEaten(c.Fat, q));
        Ash_x(i) = NotBelowZero(GramsEaten(c.Ash, q));

        // TotalProtein sums the clamped grams, so a negative share never lowers it.
        AddTo(m.TotalProtein, Protein_x(i));
        AddTo(m.TotalCHO, CHO_x(i));
        AddTo(m.TotalFat, Fat_x(i));
    }
    // Grams become kg and then % of DM. For example, 3200 g of protein on 20 kg DM gives 3.2 / 20
    // × 100 = 16 %.
    m.pTotalProtein =
        group.TotalDMFed > 0 ? ToSingle(m.TotalProtein / 1000.0 / group.TotalDMFed * 100) : 0.0f;

    m.Publish<R::pCHO_x, R::pCA_x, R::pCB1_x, R::pCB2_x, R::pCC_x, R::pNFC_x, R::CHO_x, R::CA_x, R::CB1_x,
              R::CB2_x, R::CC_x, R::NFC_x, R::pPA_x, R::pPB1_x, R::pPB2_x, R::pPB3_x, R::pPC_x, R::pProtein_x,
              R::PA_x, R::PB1_x, R::PB2_x, R::PB3_x, R::PC_x, R::Protein_x, R::Fat_x, R::Ash_x,
              R::TotalProtein, R::pTotalProtein>();
}

// Feed costs per head and per group, the group's intake split into purchased
// and home-grown feed, and the cost per 1000 kg of ration DM.
void ComputeCosts(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    const auto IndFeedCost_x = m.NewPerFeedArray(m.IndFeedCost_x);
    const auto GrpFeedCost_x = m.NewPerFeedArray(m.GrpFeedCost_x);
    const auto FeedCostPerTon_x = m.NewPerFeedArray(m.FeedCostPerTon_x);
    const auto fed = QuantitiesFedAt(m, group);
    for (float* total : {&m.TotalIndFeedCost, &m.TotalGrpFeedCost, &m.TotalFeedCostPerTon,
                         &m.TotalGroupPurchasedFeed, &m.TotalGroupHomeGrownFeed, &m.TotalGroupDMFed,
                         &m.TotalRationCost})
        *total = 0;
    // The head count scales per-head kg and costs up to the whole group.
    const double head = group.NumberInGroup;

    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        const FeedClass& f = FeedAt(feeds, i);
        const FeedConstants& c = constants.at(i);
        // Each feed's group intake goes to exactly one of the home-grown or purchased totals.
        // TotalGroupDMFed gets it as well, so it equals their sum.
        AddTo(f.HomeGrown ? m.TotalGroupHomeGrownFeed : m.TotalGroupPurchasedFeed, head * q);
        AddTo(m.TotalGroupDMFed, head * q);
        // A feed that is not fed costs nothing, whatever its dry matter; a fed
        // feed without dry matter is a division by zero.
        const double asFed = q == 0 ? 0.0 : Quotient(q, c.DM); // kg per head per day
        // asFed is kg as fed. For example, 5 kg DM of a feed at 0.5 DM is 10 kg, which at 0.2 per
        // kg costs 2.0 per head.
        IndFeedCost_x(i) = ToSingle(q == 0 ? 0.0 : asFed * c.CostPerKg);
        // Cost per kg DM times the feed's share of ration DM, times 1000, gives cost per 1000 kg
        // of ration DM. At 0.3 per kg DM, with 5 of 20 kg, that is 0.3 × 0.25 × 1000 = 75.
        FeedCostPerTon_x(i) =
            q == 0 ? 0.0f : ToSingle(c.CostPerKgDM * Quotient(q, group.TotalDMFed) * 1000);
        // TotalRationCost is summed from unrounded products. TotalGrpFeedCost sums rounded
        // per-feed values, so the two can differ in the last bits.
        AddTo(m.TotalRationCost, q == 0 ? 0.0 : asFed * head * c.CostPerKg);
        GrpFeedCost_x(i) = ToSingle(head * IndFeedCost_x(i));
        AddTo(m.TotalIndFeedCost, IndFeedCost_x(i));
        AddTo(m.TotalFeedCostPerTon, FeedCostPerTon_x(i));
        AddTo(m.TotalGrpFeedCost, GrpFeedCost_x(i));
    }
    // GroupRationCost is the same value, published under a second result.
    m.GroupRationCost = m.TotalRationCost;

    m.Publish<R::IndFeedCost_x, R::GrpFeedCost_x, R::TotalIndFeedCost, R::TotalFeedCostPerTon,
              R::TotalGrpFeedCost, R::TotalGroupPurchasedFeed, R::TotalGroupHomeGrownFeed, R::TotalGroupDMFed,
              R::TotalRationCost, R::GroupRationCost>();
}

} // namespace

// The three steps each read only the group, the feeds and the feed constants, not one another's
// results. Their results are published in this order.
void ComputeDietComposition(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    ComputeIntakes(m, group, feeds);
    ComputeFractions(m, group, feeds);
    ComputeCosts(m, group, feeds);
}

} // namespace zorv
