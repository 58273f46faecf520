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
    for (float* total : {&m.TotalNDF, &m.TotaleNDF, &m.TotalForage, &m.TotalCP, &m.TotalStarchDM, &m.TotalSugar,
                         &m.TotalLactic, &m.TotalAcetic, &m.TotalPropionic, &m.TotalButyric, &m.TotalIsoButyric})
        *total = 0;
    float lignin = 0;     // kg/d
    float forageNDF = 0;  // kg/d, the whole NDF of every feed with any forage

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const float q = fed(i);
        NDF_x(i) = ToSingle(f.NDF / 100.0 * q);
        eNDF_x(i) = ToSingle(f.eNDF / 100.0 * NDF_x(i));
        Forage_x(i) = ToSingle(f.Forage / 100.0 * q);
        CP_x(i) = ToSingle(f.CP / 100.0 * q);
        StarchDM_x(i) = ToSingle(f.Starch_DM / 100.0 * q);
        Sugar_x(i) = ToSingle(f.Sugar / 100.0 * q);
        Lactic_x(i) = ToSingle(f.Lactic / 100.0 * q);
        Acetic_x(i) = ToSingle(f.Acetic / 100.0 * q);
        Propionic_x(i) = ToSingle(f.Propionic / 100.0 * q);
        Butyric_x(i) = ToSingle(f.Butyric / 100.0 * q);
        IsoButyric_x(i) = ToSingle(f.IsoButyric / 100.0 * q);

        AddTo(m.TotalNDF, NDF_x(i));
        AddTo(m.TotaleNDF, eNDF_x(i));
        AddTo(m.TotalForage, Forage_x(i));
        AddTo(m.TotalCP, CP_x(i));
        AddTo(lignin, f.Lignin / 100.0 * q * (f.NDF / 100.0));
        if (Forage_x(i) > 0)
            AddTo(forageNDF, f.NDF / 100.0 * q);
        AddTo(m.TotalStarchDM, StarchDM_x(i));
        AddTo(m.TotalSugar, Sugar_x(i));
        AddTo(m.TotalLactic, Lactic_x(i));
        AddTo(m.TotalAcetic, Acetic_x(i));
        AddTo(m.TotalPropionic, Propionic_x(i));
        AddTo(m.TotalButyric, Butyric_x(i));
        AddTo(m.TotalIsoButyric, IsoButyric_x(i));
    }

    const float dm = group.TotalDMFed;
    m.TotalLigninDM = dm > 0 ? ToSingle(lignin / double(dm) * 100) : 0.0f;
    m.TotalLigninNDF = m.TotalNDF > 0 ? ToSingle(lignin / double(m.TotalNDF) * 100) : 0.0f;
    m.TotalForageNDF_BW = group.SBW > 0 ? ToSingle(forageNDF / double(group.SBW) * 100) : 0.0f;
    if (dm > 0) {
        m.ForageConc = ToSingle(m.TotalForage / double(dm));
        m.NDFConc = ToSingle(m.TotalNDF / double(dm));
        m.eNDFConc = ToSingle(m.TotaleNDF / double(dm));
    } else {
        m.ForageConc = m.NDFConc = m.eNDFConc = 0;
    }
    m.eNDF_to_NDF_Conc = m.TotalNDF > 0 ? ToSingle(m.TotaleNDF / double(m.TotalNDF)) : 0.0f;

    m.Publish({R::NDF_x,           R::eNDF_x,         R::Forage_x,       R::CP_x,
               R::StarchDM_x,      R::Sugar_x,        R::Lactic_x,       R::Acetic_x,
               R::Propionic_x,     R::Butyric_x,      R::IsoButyric_x,   R::TotalNDF,
               R::TotaleNDF,       R::TotalForage,    R::TotalCP,        R::TotalLigninDM,
               R::TotalLigninNDF,  R::TotalForageNDF_BW, R::TotalStarchDM, R::TotalSugar,
               R::TotalLactic,     R::TotalAcetic,    R::TotalPropionic, R::TotalButyric,
               R::TotalIsoButyric, R::ForageConc,     R::NDFConc,        R::eNDFConc,
               R::eNDF_to_NDF_Conc});
}

// Grams eaten per head per day of a fraction that makes `percentOfDM` % of
// the feed's dry matter.
double GramsEaten(double percentOfDM, float q)
{
    return percentOfDM / 100 * q * 1000;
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
    const auto fed = QuantitiesFedAt(m, group);
    m.TotalProtein = 0;
    m.TotalCHO = 0;
    m.TotalFat = 0;

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        const FeedClass& f = FeedAt(feeds, i);

        // Carbohydrate: C (lignin x 2.4) first; B2 the NDF left after the
        // protein bound to NDF and after C; NFC what is left of the
        // carbohydrate; B1 the starch share of NFC and A the rest.
        pCHO_x(i) = NotBelowZero(100.0 - f.CP - f.Fat - f.Ash);
        pCC_x(i) = NotBelowZero(f.NDF * 0.01 * f.Lignin * 2.4);
        pCB2_x(i) = NotBelowZero(f.NDF - f.NDFIP * 0.01 * f.CP - pCC_x(i));
        pNFC_x(i) = NotBelowZero(double(pCHO_x(i)) - pCB2_x(i) - pCC_x(i));
        pCB1_x(i) = NotBelowZero(pNFC_x(i) / 100.0 * f.Starch);
        pCA_x(i) = NotBelowZero(double(pNFC_x(i)) - pCB1_x(i));
        CHO_x(i) = ToSingle(GramsEaten(pCHO_x(i), q));
        CA_x(i) = ToSingle(GramsEaten(pCA_x(i), q));
        CB1_x(i) = ToSingle(GramsEaten(pCB1_x(i), q));
        CB2_x(i) = ToSingle(GramsEaten(pCB2_x(i), q));
        NFC_x(i) = ToSingle(GramsEaten(pNFC_x(i), q));
        CC_x(i) = ToSingle(GramsEaten(pCC_x(i), q));

        // Protein: A (non-protein N) first; B1 the rest of the soluble
        // protein; C bound to ADF; B3 bound to NDF but not to ADF; B2 the rest.
        pPA_x(i) = ToSingle(f.NPN / 100.0 * f.SolP / 100 * f.CP);
        pPB1_x(i) = NotBelowZero(f.SolP / 100.0 * f.CP - pPA_x(i));
        pPC_x(i) = NotBelowZero(double(f.CP) * f.ADFIP * 0.01);
        pPB3_x(i) = NotBelowZero((double(f.NDFIP) - f.ADFIP) * f.CP * 0.01);
        pPB2_x(i) = NotBelowZero(double(f.CP) - pPA_x(i) - pPB1_x(i) - pPB3_x(i) - pPC_x(i));
        pProtein_x(i) = NotBelowZero(double(pPB1_x(i)) + pPA_x(i) + pPB2_x(i) + pPB3_x(i) + pPC_x(i));
        PA_x(i) = NotBelowZero(GramsEaten(pPA_x(i), q));
        PB1_x(i) = NotBelowZero(GramsEaten(pPB1_x(i), q));
        PB2_x(i) = NotBelowZero(GramsEaten(pPB2_x(i), q));
        PB3_x(i) = NotBelowZero(GramsEaten(pPB3_x(i), q));
        PC_x(i) = NotBelowZero(GramsEaten(pPC_x(i), q));
        Protein_x(i) = NotBelowZero(GramsEaten(pProtein_x(i), q));
        Fat_x(i) = NotBelowZero(GramsEaten(f.Fat, q));
        Ash_x(i) = NotBelowZero(GramsEaten(f.Ash, q));

        AddTo(m.TotalProtein, Protein_x(i));
        AddTo(m.TotalCHO, CHO_x(i));
        AddTo(m.TotalFat, Fat_x(i));
    }
    m.pTotalProtein =
        group.TotalDMFed > 0 ? ToSingle(m.TotalProtein / 1000.0 / group.TotalDMFed * 100) : 0.0f;

    m.Publish({R::pCHO_x,  R::pCA_x,  R::pCB1_x, R::pCB2_x, R::pCC_x,      R::pNFC_x,     R::CHO_x,
               R::CA_x,    R::CB1_x,  R::CB2_x,  R::CC_x,   R::NFC_x,      R::pPA_x,      R::pPB1_x,
               R::pPB2_x,  R::pPB3_x, R::pPC_x,  R::pProtein_x, R::PA_x,   R::PB1_x,      R::PB2_x,
               R::PB3_x,   R::PC_x,   R::Protein_x, R::Fat_x, R::Ash_x,    R::TotalProtein, R::pTotalProtein});
}

// Money per head per day for `q` kg DM of a feed costing `cost` per 1000 kg
// as fed. A feed that is not fed costs nothing, whatever its dry matter.
double CostPerHead(float q, const FeedClass& f)
{
    return q == 0 ? 0.0 : Quotient(q, f.DM / 100.0) * (f.Cost / 1000.0);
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
    const double head = group.NumberInGroup;

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        const FeedClass& f = FeedAt(feeds, i);
        AddTo(f.HomeGrown ? m.TotalGroupHomeGrownFeed : m.TotalGroupPurchasedFeed, head * q);
        AddTo(m.TotalGroupDMFed, head * q);
        IndFeedCost_x(i) = ToSingle(CostPerHead(q, f));
        FeedCostPerTon_x(i) =
            q == 0 ? 0.0f
                   : ToSingle(Quotient(f.Cost, f.DM / 100.0 * 1000) * Quotient(q, group.TotalDMFed) * 1000);
        AddTo(m.TotalRationCost, q == 0 ? 0.0 : Quotient(q, f.DM / 100.0) * head * (f.Cost / 1000.0));
        GrpFeedCost_x(i) = ToSingle(head * IndFeedCost_x(i));
        AddTo(m.TotalIndFeedCost, IndFeedCost_x(i));
        AddTo(m.TotalFeedCostPerTon, FeedCostPerTon_x(i));
        AddTo(m.TotalGrpFeedCost, GrpFeedCost_x(i));
    }
    m.GroupRationCost = m.TotalRationCost;

    m.Publish({R::IndFeedCost_x, R::GrpFeedCost_x, R::TotalIndFeedCost, R::TotalFeedCostPerTon,
               R::TotalGrpFeedCost, R::TotalGroupPurchasedFeed, R::TotalGroupHomeGrownFeed, R::TotalGroupDMFed,
               R::TotalRationCost, R::GroupRationCost});
}

} // namespace

void ComputeDietComposition(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    ComputeIntakes(m, group, feeds);
    ComputeFractions(m, group, feeds);
    ComputeCosts(m, group, feeds);
}

} // namespace zorv
