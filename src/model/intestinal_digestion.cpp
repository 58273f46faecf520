// Intestinal digestion, fecal output and metabolizable protein: the feed
// protein and carbohydrate that escape the rumen, what the intestine digests
// of them and of the bacteria leaving the rumen, the undigested feed,
// bacterial and endogenous matter in the feces, and the metabolizable protein
// each feed supplies. With the microbial-ash setting the diet's indigestible
// dry matter rests on a separate ash balance, and the diet's apparent TDN and
// ME intake are set here.
#include "core/animal_group_texts.h"
#include "model/energy_equations.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

namespace zorv {
namespace {

using R = ResultId;

// Shares of bacterial carbohydrate and fat digested and passing to the feces,
// and of bacterial ash passing to the feces.
constexpr double kBacterialDigestibility = 0.95;
constexpr double kBacterialUndigested = 0.05;
constexpr double kBacterialAshToFeces = 0.5;
// Endogenous fat and ash in the feces, kg per kg of dry matter fed, and
// endogenous protein as a share of the indigestible dry matter.
constexpr double kEndogenousFat = 0.0119;
constexpr double kEndogenousAsh = 0.017;
constexpr double kEndogenousProtein = 0.09;
// Indigestible dry matter: the fecal residues make 91 % of it.
constexpr double kIndigestibleShare = 0.91;
constexpr double kFatEnergyFactor = 2.25;

// Share of a fraction that passes out of the rumen before it is degraded, at
// degradation rate `rate` (% per hour) and passage `kp` (per hour).
double EscapedShare(double rate, double kp)
{
    return Quotient(kp, rate / 100 + kp);
}

// Feed protein and carbohydrate escaping the rumen. Degraded peptides
// that pass out untaken add their share when the run adjusts for them.
void ComputeRuminalEscape(ModelState& m, const FeedCollection& feeds)
{
    for (SingleArray* a :
         {&m.REPB1_x, &m.REPB2_x, &m.REPB3_x, &m.REPC_x, &m.RECA_x, &m.RECB1_x, &m.RECB2_x, &m.RECC_x})
        m.NewPerFeedArray(*a);
    for (float* total : {&m.TotalREPB1, &m.TotalREPB2, &m.TotalREPB3, &m.TotalREPC, &m.TotalRECA,
                         &m.TotalRECB1, &m.TotalRECB2, &m.TotalRECC})
        *total = 0;
    const bool peptideShare = m.AdjPepDegEscpRun && m.TotalRDPEP > 0;
    const auto passingPeptides = [&m, peptideShare](const SingleArray& degraded, int i) {
        return peptideShare ? Quotient(degraded(i), m.TotalRDPEP) * m.PepPassage : 0.0;
    };

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const double kp = m.Kp_x(i);
        const float b3Rate = m.Settings.UseCB2ForPB3 ? f.CHO_B2 : f.Protein_B3;
        m.REPB1_x(i) = ToSingle(EscapedShare(f.Protein_B1, kp) * m.PB1_x(i) + passingPeptides(m.RDPB1_x, i));
        m.REPB2_x(i) = ToSingle(EscapedShare(f.Protein_B2, kp) * m.PB2_x(i) + passingPeptides(m.RDPB2_x, i));
        m.REPB3_x(i) = ToSingle(EscapedShare(b3Rate, kp) * m.PB3_x(i) + passingPeptides(m.RDPB3_x, i) +
                                (m.PrtB3AdjustRun ? m.PRT_B3_Undegraded_x(i) : 0.0));
        m.REPC_x(i) = m.PC_x(i);
        AddTo(m.TotalREPB1, m.REPB1_x(i));
        AddTo(m.TotalREPB2, m.REPB2_x(i));
        AddTo(m.TotalREPB3, m.REPB3_x(i));
        AddTo(m.TotalREPC, m.REPC_x(i));

        m.RECA_x(i) = ToSingle(EscapedShare(f.CHO_A, kp) * m.CA_x(i));
        m.RECB1_x(i) = ToSingle(EscapedShare(f.CHO_B1, kp) * m.CB1_x(i));
        m.RECB2_x(i) = ToSingle(EscapedShare(m.Kd_Adj_x(i), kp) * m.CB2_x(i) + m.FCRed_x(i));
        m.RECC_x(i) = m.CC_x(i);
        AddTo(m.TotalRECA, m.RECA_x(i));
        AddTo(m.TotalRECB1, m.RECB1_x(i));
        AddTo(m.TotalRECB2, m.RECB2_x(i));
        AddTo(m.TotalRECC, m.RECC_x(i));
    }
    m.Publish({R::REPB1_x, R::REPB2_x, R::REPB3_x, R::REPC_x, R::TotalREPB1, R::TotalREPB2, R::TotalREPB3,
               R::TotalREPC, R::RECA_x, R::RECB1_x, R::RECB2_x, R::RECC_x, R::TotalRECA, R::TotalRECB1,
               R::TotalRECB2, R::TotalRECC});
}

// Digestion in the intestine. Bacterial true protein and nucleic
// acids are digested whole; all fat eaten passes the rumen.
void ComputeIntestinalDigestibility(ModelState& m, const FeedCollection& feeds)
{
    for (SingleArray* a :
         {&m.DIGPB1_x, &m.DIGPB2_x, &m.DIGPB3_x, &m.DIGFP_x, &m.DIGBTP_x, &m.DIGBNA_x, &m.DIGP_x, &m.DIGFC_x,
          &m.DIGBC_x, &m.DIGC_x, &m.REFAT_x, &m.DIGFF_x, &m.DIGBF_x, &m.DIGF_x})
        m.NewPerFeedArray(*a);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        m.DIGPB1_x(i) = ToSingle(f.ID_Protein_B1 / 100.0 * m.REPB1_x(i));
        m.DIGPB2_x(i) = ToSingle(f.ID_Protein_B2 / 100.0 * m.REPB2_x(i));
        m.DIGPB3_x(i) = ToSingle(f.ID_Protein_B3 / 100.0 * m.REPB3_x(i));
        m.DIGFP_x(i) = ToSingle(double(m.DIGPB1_x(i)) + m.DIGPB2_x(i) + m.DIGPB3_x(i));
        m.DIGBTP_x(i) = m.REBTP_x(i);
        m.DIGBNA_x(i) = m.REBNA_x(i);
        m.DIGP_x(i) = ToSingle(double(m.DIGBTP_x(i)) + m.DIGFP_x(i) + m.DIGBNA_x(i));
        m.DIGFC_x(i) = ToSingle(f.ID_CHO_A / 100.0 * m.RECA_x(i) + f.ID_CHO_B1 / 100.0 * m.RECB1_x(i) +
                                f.ID_CHO_B2 / 100.0 * m.RECB2_x(i));
        m.DIGBC_x(i) = ToSingle(m.REBCHO_x(i) * kBacterialDigestibility);
        m.DIGC_x(i) = ToSingle(double(m.DIGBC_x(i)) + m.DIGFC_x(i));
        m.REFAT_x(i) = m.Fat_x(i);
        m.DIGFF_x(i) = ToSingle(f.ID_Fat / 100.0 * m.REFAT_x(i));
        m.DIGBF_x(i) = ToSingle(m.REBFAT_x(i) * kBacterialDigestibility);
        m.DIGF_x(i) = ToSingle(double(m.DIGFF_x(i)) + m.DIGBF_x(i));
    }
    m.Publish({R::DIGPB1_x, R::DIGPB2_x, R::DIGPB3_x, R::DIGFP_x, R::DIGBTP_x, R::DIGBNA_x, R::DIGP_x,
               R::DIGFC_x, R::DIGBC_x, R::DIGC_x, R::REFAT_x, R::DIGFF_x, R::DIGBF_x, R::DIGF_x});
}

// Undigested feed in the feces. Escaped protein B1 and B2 and
// carbohydrate A add nothing; fractions C pass whole. Returns the ash eaten.
float ComputeFecalFeedResidues(ModelState& m, const FeedCollection& feeds)
{
    for (SingleArray* a : {&m.FEPB3_x, &m.FEPC_x, &m.FEFP_x, &m.FECB1_x, &m.FECB2_x, &m.FECC_x, &m.FEFC_x,
                           &m.FEFA_x, &m.FEFF_x})
        m.NewPerFeedArray(*a);
    float ashEaten = 0;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        m.FEPB3_x(i) = ToSingle((1 - f.ID_Protein_B3 / 100.0) * m.REPB3_x(i));
        m.FEPC_x(i) = m.REPC_x(i);
        m.FEFP_x(i) = ToSingle(double(m.FEPC_x(i)) + m.FEPB3_x(i));
        m.FECB1_x(i) = ToSingle((1 - f.ID_CHO_B1 / 100.0) * m.RECB1_x(i));
        m.FECB2_x(i) = ToSingle((1 - f.ID_CHO_B2 / 100.0) * m.RECB2_x(i));
        m.FECC_x(i) = m.RECC_x(i);
        m.FEFC_x(i) = ToSingle(double(m.FECB1_x(i)) + m.FECB2_x(i) + m.FECC_x(i));
        m.FEFA_x(i) = ToSingle((1 - f.ID_Ash / 100.0) * m.Ash_x(i));
        m.FEFF_x(i) = ToSingle((1 - f.ID_Fat / 100.0) * m.REFAT_x(i));
        AddTo(ashEaten, m.Ash_x(i));
    }
    m.Publish({R::FEPB3_x, R::FEPC_x, R::FEFP_x, R::FECB1_x, R::FECB2_x, R::FECC_x, R::FEFC_x, R::FEFA_x,
               R::FEFF_x});
    return ashEaten;
}

// Bacteria in the feces; their protein is the cell-wall protein.
void ComputeFecalBacteria(ModelState& m)
{
    for (SingleArray* a : {&m.FEBCW_x, &m.FEBCP_x, &m.FEBC_x, &m.FEBF_x, &m.FEBASH_x, &m.FEBACT_x})
        m.NewPerFeedArray(*a);
    m.TotalFEBCP = 0;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        m.FEBCW_x(i) = m.REBCW_x(i);
        m.FEBCP_x(i) = m.FEBCW_x(i);
        m.FEBC_x(i) = ToSingle(m.REBCHO_x(i) * kBacterialUndigested);
        m.FEBF_x(i) = ToSingle(m.REBFAT_x(i) * kBacterialUndigested);
        m.FEBASH_x(i) = ToSingle(m.REBASH_x(i) * kBacterialAshToFeces);
        m.FEBACT_x(i) = ToSingle(double(m.FEBC_x(i)) + m.FEBCW_x(i) + m.FEBF_x(i) + m.FEBASH_x(i));
        AddTo(m.TotalFEBCP, m.FEBCP_x(i));
    }
    m.Publish({R::FEBCW_x, R::FEBCP_x, R::FEBC_x, R::FEBF_x, R::FEBASH_x, R::FEBACT_x, R::TotalFEBCP});
}

// Diet sums of the indigestible dry matter that the microbial-ash balance uses.
struct FecalSums {
    float feedProtein = 0;  // FEFP
    float carbohydrate = 0; // FECHO
    float feedFat = 0;      // FEFF
    float bacterialFat = 0; // FEBF
    float endogenousFat = 0;
    float endogenousAsh = 0;
};

// The microbial-ash balance: half of the ash eaten beyond the bacterial ash
// is absorbed, so the diet's indigestible dry matter moves with the bacterial
// ash; the diet's apparent TDN and ME intake follow from it.
void ApplyMicrobialAshBalance(ModelState& m, const AnimalGroupClass& group, const FecalSums& s,
                              float ashEaten)
{
    const float a = ToSingle(double(ashEaten) - m.TotalREBASH);
    const float h = ToSingle(a * 0.5);
    const float d = ToSingle(double(a) - h);
    const float e = ToSingle(double(m.TotalREBASH) - h);
    m.TotalIDM = ToSingle((double(s.feedProtein) + m.TotalFEBCP + s.carbohydrate + s.feedFat +
                           s.bacterialFat + s.endogenousFat + s.endogenousAsh + d + e) /
                          kIndigestibleShare);
    m.TotalAppTDN =
        ToSingle(m.TotalProtein - (double(s.feedProtein) + m.TotalFEBCP + m.TotalIDM * kEndogenousProtein) +
                 m.TotalCHO - s.carbohydrate + (double(m.TotalFat) - s.feedFat) * kFatEnergyFactor);
    const float t = ToSingle(Quotient(m.TotalAppTDN, group.TotalDMFed * 1000.0));
    m.MEI = ToSingle(MetabolizableEnergyConcentration(group.AnimalType == kLactatingDairyCow, t) *
                     group.TotalDMFed);
}

// Endogenous fat and ash, fecal carbohydrate and indigestible dry
// matter, then the microbial-ash balance when the setting asks for it.
void ComputeIndigestibleDryMatter(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                                  float ashEaten)
{
    for (SingleArray* a : {&m.FECHO_x, &m.IDM_x, &m.FEENGF_x, &m.FEENGA_x})
        m.NewPerFeedArray(*a);
    m.TotalIDM = 0;
    FecalSums s;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName);
        m.FEENGF_x(i) = NotBelowZero(q * kEndogenousFat * 1000);
        m.FEENGA_x(i) = NotBelowZero(q * kEndogenousAsh * 1000);
        m.FECHO_x(i) = ToSingle(double(m.FEFC_x(i)) + m.FEBC_x(i));
        const double proteinAndCarbohydrate = double(m.FEBCP_x(i)) + m.FEFP_x(i) + m.FECHO_x(i);
        const double fat = double(m.FEBF_x(i)) + m.FEFF_x(i) + m.FEENGF_x(i);
        const double ash = double(m.FEBASH_x(i)) + m.FEFA_x(i) + m.FEENGA_x(i);
        m.IDM_x(i) = NotBelowZero((proteinAndCarbohydrate + fat + ash) / kIndigestibleShare);
        AddTo(m.TotalIDM, m.IDM_x(i));
        AddTo(s.feedProtein, m.FEFP_x(i));
        AddTo(s.carbohydrate, m.FECHO_x(i));
        AddTo(s.feedFat, m.FEFF_x(i));
        AddTo(s.bacterialFat, m.FEBF_x(i));
        AddTo(s.endogenousFat, m.FEENGF_x(i));
        AddTo(s.endogenousAsh, m.FEENGA_x(i));
    }
    if (m.Settings.MicrobialAsh)
        ApplyMicrobialAshBalance(m, group, s, ashEaten);
    m.Publish({R::FECHO_x, R::IDM_x, R::TotalIDM});
}

// Endogenous protein (9 % of the indigestible dry matter) and the
// fecal protein, fat, ash and total output of each feed.
void ComputeFecalOutput(ModelState& m)
{
    for (SingleArray* a : {&m.FEENGP_x, &m.FEPROT_x, &m.FEFAT_x, &m.FEASH_x, &m.FETOTAL_x})
        m.NewPerFeedArray(*a);
    m.FFA_FecalOutput = 0;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        m.FEENGP_x(i) = NotBelowZero(m.IDM_x(i) * kEndogenousProtein);
        m.FEPROT_x(i) = NotBelowZero(double(m.FEBCP_x(i)) + m.FEFP_x(i) + m.FEENGP_x(i));
        m.FEFAT_x(i) = NotBelowZero(double(m.FEBF_x(i)) + m.FEFF_x(i) + m.FEENGF_x(i));
        m.FEASH_x(i) = NotBelowZero(double(m.FEFA_x(i)) + m.FEBASH_x(i) + m.FEENGA_x(i));
        m.FETOTAL_x(i) = NotBelowZero(double(m.FEPROT_x(i)) + m.FECHO_x(i) + m.FEFAT_x(i) + m.FEASH_x(i));
        AddTo(m.FFA_FecalOutput, m.FETOTAL_x(i));
    }
    m.Publish({R::FEENGP_x, R::FEENGF_x, R::FEENGA_x, R::FEPROT_x, R::FEFAT_x, R::FEASH_x, R::FETOTAL_x,
               R::FFA_FecalOutput});
}

// Metabolizable protein, the digested feed protein and bacterial
// true protein. On Level 1 the Level 1 energy stage publishes it.
void ComputeMetabolizableProtein(ModelState& m)
{
    m.NewPerFeedArray(m.MP_x);
    m.TotalDietMP = 0;
    for (int i = 1; i <= m.NumFeeds; ++i) {
        m.MP_x(i) = ToSingle(double(m.DIGP_x(i)) - m.DIGBNA_x(i));
        AddTo(m.TotalDietMP, m.MP_x(i));
    }
    if (!m.LevelOneRun)
        m.Publish({R::MP_x, R::TotalDietMP});
}

} // namespace

void ComputeIntestinalDigestion(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    ComputeRuminalEscape(m, feeds);
    ComputeIntestinalDigestibility(m, feeds);
    const float ashEaten = ComputeFecalFeedResidues(m, feeds);
    ComputeFecalBacteria(m);
    ComputeIndigestibleDryMatter(m, group, feeds, ashEaten);
    ComputeFecalOutput(m);
    ComputeMetabolizableProtein(m);
}

} // namespace zorv
