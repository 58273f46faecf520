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
    for (SingleArray* a : {&m.NDF_x, &m.eNDF_x, &m.Forage_x, &m.CP_x, &m.StarchDM_x, &m.Sugar_x, &m.Lactic_x,
                           &m.Acetic_x, &m.Propionic_x, &m.Butyric_x, &m.IsoButyric_x})
        m.NewPerFeedArray(*a);
    for (float* total : {&m.TotalNDF, &m.TotaleNDF, &m.TotalForage, &m.TotalCP, &m.TotalStarchDM, &m.TotalSugar,
                         &m.TotalLactic, &m.TotalAcetic, &m.TotalPropionic, &m.TotalButyric, &m.TotalIsoButyric})
        *total = 0;
    float lignin = 0;     // kg/d
    float forageNDF = 0;  // kg/d, the whole NDF of every feed with any forage

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const float q = QuantityFedByName(group.QtyFed, i, f.FeedName);
        m.NDF_x(i) = ToSingle(f.NDF / 100.0 * q);
        m.eNDF_x(i) = ToSingle(f.eNDF / 100.0 * m.NDF_x(i));
        m.Forage_x(i) = ToSingle(f.Forage / 100.0 * q);
        m.CP_x(i) = ToSingle(f.CP / 100.0 * q);
        m.StarchDM_x(i) = ToSingle(f.Starch_DM / 100.0 * q);
        m.Sugar_x(i) = ToSingle(f.Sugar / 100.0 * q);
        m.Lactic_x(i) = ToSingle(f.Lactic / 100.0 * q);
        m.Acetic_x(i) = ToSingle(f.Acetic / 100.0 * q);
        m.Propionic_x(i) = ToSingle(f.Propionic / 100.0 * q);
        m.Butyric_x(i) = ToSingle(f.Butyric / 100.0 * q);
        m.IsoButyric_x(i) = ToSingle(f.IsoButyric / 100.0 * q);

        AddTo(m.TotalNDF, m.NDF_x(i));
        AddTo(m.TotaleNDF, m.eNDF_x(i));
        AddTo(m.TotalForage, m.Forage_x(i));
        AddTo(m.TotalCP, m.CP_x(i));
        AddTo(lignin, f.Lignin / 100.0 * q * (f.NDF / 100.0));
        if (m.Forage_x(i) > 0)
            AddTo(forageNDF, f.NDF / 100.0 * q);
        AddTo(m.TotalStarchDM, m.StarchDM_x(i));
        AddTo(m.TotalSugar, m.Sugar_x(i));
        AddTo(m.TotalLactic, m.Lactic_x(i));
        AddTo(m.TotalAcetic, m.Acetic_x(i));
        AddTo(m.TotalPropionic, m.Propionic_x(i));
        AddTo(m.TotalButyric, m.Butyric_x(i));
        AddTo(m.TotalIsoButyric, m.IsoButyric_x(i));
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
    for (SingleArray* a :
         {&m.pCHO_x, &m.pCA_x,  &m.pCB1_x, &m.pCB2_x, &m.pCC_x,  &m.pNFC_x,      &m.CHO_x,  &m.CA_x,  &m.CB1_x,
          &m.CB2_x,  &m.CC_x,   &m.NFC_x,  &m.pPA_x,  &m.pPB1_x, &m.pPB2_x,      &m.pPB3_x, &m.pPC_x, &m.pProtein_x,
          &m.PA_x,   &m.PB1_x,  &m.PB2_x,  &m.PB3_x,  &m.PC_x,   &m.Protein_x,   &m.Fat_x,  &m.Ash_x})
        m.NewPerFeedArray(*a);
    m.TotalProtein = 0;
    m.TotalCHO = 0;
    m.TotalFat = 0;

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = QuantityFedAt(group.QtyFed, i);
        const FeedClass& f = FeedAt(feeds, i);

        // Carbohydrate: C (lignin x 2.4) first; B2 the NDF left after the
        // protein bound to NDF and after C; NFC what is left of the
        // carbohydrate; B1 the starch share of NFC and A the rest.
        m.pCHO_x(i) = NotBelowZero(100.0 - f.CP - f.Fat - f.Ash);
        m.pCC_x(i) = NotBelowZero(f.NDF * 0.01 * f.Lignin * 2.4);
        m.pCB2_x(i) = NotBelowZero(f.NDF - f.NDFIP * 0.01 * f.CP - m.pCC_x(i));
        m.pNFC_x(i) = NotBelowZero(double(m.pCHO_x(i)) - m.pCB2_x(i) - m.pCC_x(i));
        m.pCB1_x(i) = NotBelowZero(m.pNFC_x(i) / 100.0 * f.Starch);
        m.pCA_x(i) = NotBelowZero(double(m.pNFC_x(i)) - m.pCB1_x(i));
        m.CHO_x(i) = ToSingle(GramsEaten(m.pCHO_x(i), q));
        m.CA_x(i) = ToSingle(GramsEaten(m.pCA_x(i), q));
        m.CB1_x(i) = ToSingle(GramsEaten(m.pCB1_x(i), q));
        m.CB2_x(i) = ToSingle(GramsEaten(m.pCB2_x(i), q));
        m.NFC_x(i) = ToSingle(GramsEaten(m.pNFC_x(i), q));
        m.CC_x(i) = ToSingle(GramsEaten(m.pCC_x(i), q));

        // Protein: A (non-protein N) first; B1 the rest of the soluble
        // protein; C bound to ADF; B3 bound to NDF but not to ADF; B2 the rest.
        m.pPA_x(i) = ToSingle(f.NPN / 100.0 * f.SolP / 100 * f.CP);
        m.pPB1_x(i) = NotBelowZero(f.SolP / 100.0 * f.CP - m.pPA_x(i));
        m.pPC_x(i) = NotBelowZero(double(f.CP) * f.ADFIP * 0.01);
        m.pPB3_x(i) = NotBelowZero((double(f.NDFIP) - f.ADFIP) * f.CP * 0.01);
        m.pPB2_x(i) = NotBelowZero(double(f.CP) - m.pPA_x(i) - m.pPB1_x(i) - m.pPB3_x(i) - m.pPC_x(i));
        m.pProtein_x(i) =
            NotBelowZero(double(m.pPB1_x(i)) + m.pPA_x(i) + m.pPB2_x(i) + m.pPB3_x(i) + m.pPC_x(i));
        m.PA_x(i) = NotBelowZero(GramsEaten(m.pPA_x(i), q));
        m.PB1_x(i) = NotBelowZero(GramsEaten(m.pPB1_x(i), q));
        m.PB2_x(i) = NotBelowZero(GramsEaten(m.pPB2_x(i), q));
        m.PB3_x(i) = NotBelowZero(GramsEaten(m.pPB3_x(i), q));
        m.PC_x(i) = NotBelowZero(GramsEaten(m.pPC_x(i), q));
        m.Protein_x(i) = NotBelowZero(GramsEaten(m.pProtein_x(i), q));
        m.Fat_x(i) = NotBelowZero(GramsEaten(f.Fat, q));
        m.Ash_x(i) = NotBelowZero(GramsEaten(f.Ash, q));

        AddTo(m.TotalProtein, m.Protein_x(i));
        AddTo(m.TotalCHO, m.CHO_x(i));
        AddTo(m.TotalFat, m.Fat_x(i));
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
    for (SingleArray* a : {&m.IndFeedCost_x, &m.GrpFeedCost_x, &m.FeedCostPerTon_x})
        m.NewPerFeedArray(*a);
    for (float* total : {&m.TotalIndFeedCost, &m.TotalGrpFeedCost, &m.TotalFeedCostPerTon,
                         &m.TotalGroupPurchasedFeed, &m.TotalGroupHomeGrownFeed, &m.TotalGroupDMFed,
                         &m.TotalRationCost})
        *total = 0;
    const double head = group.NumberInGroup;

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = QuantityFedAt(group.QtyFed, i);
        const FeedClass& f = FeedAt(feeds, i);
        AddTo(f.HomeGrown ? m.TotalGroupHomeGrownFeed : m.TotalGroupPurchasedFeed, head * q);
        AddTo(m.TotalGroupDMFed, head * q);
        m.IndFeedCost_x(i) = ToSingle(CostPerHead(q, f));
        m.FeedCostPerTon_x(i) =
            q == 0 ? 0.0f
                   : ToSingle(Quotient(f.Cost, f.DM / 100.0 * 1000) * Quotient(q, group.TotalDMFed) * 1000);
        AddTo(m.TotalRationCost, q == 0 ? 0.0 : Quotient(q, f.DM / 100.0) * head * (f.Cost / 1000.0));
        m.GrpFeedCost_x(i) = ToSingle(head * m.IndFeedCost_x(i));
        AddTo(m.TotalIndFeedCost, m.IndFeedCost_x(i));
        AddTo(m.TotalFeedCostPerTon, m.FeedCostPerTon_x(i));
        AddTo(m.TotalGrpFeedCost, m.GrpFeedCost_x(i));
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
