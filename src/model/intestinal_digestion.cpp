// Intestinal digestion, fecal output and metabolizable protein: the feed
// protein and carbohydrate that escape the rumen, what the intestine digests
// of them and of the bacteria leaving the rumen, the undigested feed,
// bacterial and endogenous matter in the feces, and the metabolizable protein
// each feed supplies. With the microbial-ash setting the diet's indigestible
// dry matter rests on a separate ash balance, and the diet's apparent TDN and
// ME intake are set here.
#include "model/animal_kind.h"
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
// degradation rate `rate` and passage `kp` (both per hour).
double EscapedShare(double rate, double kp)
{
    return Quotient(kp, rate + kp);
}

// Feed protein and carbohydrate escaping the rumen. Degraded peptides
// that pass out untaken add their share when the run adjusts for them.
void ComputeRuminalEscape(ModelState& m, const FeedCollection& feeds)
{
    const auto REPB1_x = m.NewPerFeedArray(m.REPB1_x);
    const auto REPB2_x = m.NewPerFeedArray(m.REPB2_x);
    const auto REPB3_x = m.NewPerFeedArray(m.REPB3_x);
    const auto REPC_x = m.NewPerFeedArray(m.REPC_x);
    const auto RECA_x = m.NewPerFeedArray(m.RECA_x);
    const auto RECB1_x = m.NewPerFeedArray(m.RECB1_x);
    const auto RECB2_x = m.NewPerFeedArray(m.RECB2_x);
    const auto RECC_x = m.NewPerFeedArray(m.RECC_x);
    for (float* total : {&m.TotalREPB1, &m.TotalREPB2, &m.TotalREPB3, &m.TotalREPC, &m.TotalRECA,
                         &m.TotalRECB1, &m.TotalRECB2, &m.TotalRECC})
        *total = 0;
    const bool peptideShare = m.AdjPepDegEscpRun && m.TotalRDPEP > 0;
    const auto passingPeptides = [&m, peptideShare](const SingleArray& degraded, int i) {
        return peptideShare ? Quotient(degraded(i), m.TotalRDPEP) * m.PepPassage : 0.0;
    };

    const auto Kp_x = m.PerFeed(m.Kp_x);
    const auto PB1_x = m.PerFeed(m.PB1_x);
    const auto PB2_x = m.PerFeed(m.PB2_x);
    const auto PB3_x = m.PerFeed(m.PB3_x);
    const auto PC_x = m.PerFeed(m.PC_x);
    const auto CA_x = m.PerFeed(m.CA_x);
    const auto CB1_x = m.PerFeed(m.CB1_x);
    const auto Kd_Adj_x = m.PerFeed(m.Kd_Adj_x);
    const auto CB2_x = m.PerFeed(m.CB2_x);
    const auto FCRed_x = m.PerFeed(m.FCRed_x);
    const auto CC_x = m.PerFeed(m.CC_x);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedConstants& c = constants.at(i);
        const double kp = Kp_x(i);
        const double b3Rate = m.Settings.UseCB2ForPB3 ? c.CHO_B2 : c.Protein_B3;
        REPB1_x(i) = ToSingle(EscapedShare(c.Protein_B1, kp) * PB1_x(i) + passingPeptides(m.RDPB1_x, i));
        REPB2_x(i) = ToSingle(EscapedShare(c.Protein_B2, kp) * PB2_x(i) + passingPeptides(m.RDPB2_x, i));
        REPB3_x(i) = ToSingle(EscapedShare(b3Rate, kp) * PB3_x(i) + passingPeptides(m.RDPB3_x, i) +
                              (m.PrtB3AdjustRun ? m.PRT_B3_Undegraded_x(i) : 0.0));
        REPC_x(i) = PC_x(i);
        AddTo(m.TotalREPB1, REPB1_x(i));
        AddTo(m.TotalREPB2, REPB2_x(i));
        AddTo(m.TotalREPB3, REPB3_x(i));
        AddTo(m.TotalREPC, REPC_x(i));

        RECA_x(i) = ToSingle(EscapedShare(c.CHO_A, kp) * CA_x(i));
        RECB1_x(i) = ToSingle(EscapedShare(c.CHO_B1, kp) * CB1_x(i));
        RECB2_x(i) = ToSingle(EscapedShare(Kd_Adj_x(i) / 100.0, kp) * CB2_x(i) + FCRed_x(i));
        RECC_x(i) = CC_x(i);
        AddTo(m.TotalRECA, RECA_x(i));
        AddTo(m.TotalRECB1, RECB1_x(i));
        AddTo(m.TotalRECB2, RECB2_x(i));
        AddTo(m.TotalRECC, RECC_x(i));
    }
    m.Publish<R::REPB1_x, R::REPB2_x, R::REPB3_x, R::REPC_x, R::TotalREPB1, R::TotalREPB2, R::TotalREPB3,
              R::TotalREPC, R::RECA_x, R::RECB1_x, R::RECB2_x, R::RECC_x, R::TotalRECA, R::TotalRECB1,
              R::TotalRECB2, R::TotalRECC>();
}

// Digestion in the intestine. Bacterial true protein and nucleic
// acids are digested whole; all fat eaten passes the rumen.
void ComputeIntestinalDigestibility(ModelState& m, const FeedCollection& feeds)
{
    const auto DIGPB1_x = m.NewPerFeedArray(m.DIGPB1_x);
    const auto DIGPB2_x = m.NewPerFeedArray(m.DIGPB2_x);
    const auto DIGPB3_x = m.NewPerFeedArray(m.DIGPB3_x);
    const auto DIGFP_x = m.NewPerFeedArray(m.DIGFP_x);
    const auto DIGBTP_x = m.NewPerFeedArray(m.DIGBTP_x);
    const auto DIGBNA_x = m.NewPerFeedArray(m.DIGBNA_x);
    const auto DIGP_x = m.NewPerFeedArray(m.DIGP_x);
    const auto DIGFC_x = m.NewPerFeedArray(m.DIGFC_x);
    const auto DIGBC_x = m.NewPerFeedArray(m.DIGBC_x);
    const auto DIGC_x = m.NewPerFeedArray(m.DIGC_x);
    const auto REFAT_x = m.NewPerFeedArray(m.REFAT_x);
    const auto DIGFF_x = m.NewPerFeedArray(m.DIGFF_x);
    const auto DIGBF_x = m.NewPerFeedArray(m.DIGBF_x);
    const auto DIGF_x = m.NewPerFeedArray(m.DIGF_x);
    const auto REPB1_x = m.PerFeed(m.REPB1_x);
    const auto REPB2_x = m.PerFeed(m.REPB2_x);
    const auto REPB3_x = m.PerFeed(m.REPB3_x);
    const auto REBTP_x = m.PerFeed(m.REBTP_x);
    const auto REBNA_x = m.PerFeed(m.REBNA_x);
    const auto RECA_x = m.PerFeed(m.RECA_x);
    const auto RECB1_x = m.PerFeed(m.RECB1_x);
    const auto RECB2_x = m.PerFeed(m.RECB2_x);
    const auto REBCHO_x = m.PerFeed(m.REBCHO_x);
    const auto Fat_x = m.PerFeed(m.Fat_x);
    const auto REBFAT_x = m.PerFeed(m.REBFAT_x);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedConstants& c = constants.at(i);
        DIGPB1_x(i) = ToSingle(c.ID_Protein_B1 * REPB1_x(i));
        DIGPB2_x(i) = ToSingle(c.ID_Protein_B2 * REPB2_x(i));
        DIGPB3_x(i) = ToSingle(c.ID_Protein_B3 * REPB3_x(i));
        DIGFP_x(i) = ToSingle(double(DIGPB1_x(i)) + DIGPB2_x(i) + DIGPB3_x(i));
        DIGBTP_x(i) = REBTP_x(i);
        DIGBNA_x(i) = REBNA_x(i);
        DIGP_x(i) = ToSingle(double(DIGBTP_x(i)) + DIGFP_x(i) + DIGBNA_x(i));
        DIGFC_x(i) = ToSingle(c.ID_CHO_A * RECA_x(i) + c.ID_CHO_B1 * RECB1_x(i) + c.ID_CHO_B2 * RECB2_x(i));
        DIGBC_x(i) = ToSingle(REBCHO_x(i) * kBacterialDigestibility);
        DIGC_x(i) = ToSingle(double(DIGBC_x(i)) + DIGFC_x(i));
        REFAT_x(i) = Fat_x(i);
        DIGFF_x(i) = ToSingle(c.ID_Fat * REFAT_x(i));
        DIGBF_x(i) = ToSingle(REBFAT_x(i) * kBacterialDigestibility);
        DIGF_x(i) = ToSingle(double(DIGFF_x(i)) + DIGBF_x(i));
    }
    m.Publish<R::DIGPB1_x, R::DIGPB2_x, R::DIGPB3_x, R::DIGFP_x, R::DIGBTP_x, R::DIGBNA_x, R::DIGP_x,
              R::DIGFC_x, R::DIGBC_x, R::DIGC_x, R::REFAT_x, R::DIGFF_x, R::DIGBF_x, R::DIGF_x>();
}

// Undigested feed in the feces. Escaped protein B1 and B2 and
// carbohydrate A add nothing; fractions C pass whole. Returns the ash eaten.
float ComputeFecalFeedResidues(ModelState& m, const FeedCollection& feeds)
{
    const auto FEPB3_x = m.NewPerFeedArray(m.FEPB3_x);
    const auto FEPC_x = m.NewPerFeedArray(m.FEPC_x);
    const auto FEFP_x = m.NewPerFeedArray(m.FEFP_x);
    const auto FECB1_x = m.NewPerFeedArray(m.FECB1_x);
    const auto FECB2_x = m.NewPerFeedArray(m.FECB2_x);
    const auto FECC_x = m.NewPerFeedArray(m.FECC_x);
    const auto FEFC_x = m.NewPerFeedArray(m.FEFC_x);
    const auto FEFA_x = m.NewPerFeedArray(m.FEFA_x);
    const auto FEFF_x = m.NewPerFeedArray(m.FEFF_x);
    float ashEaten = 0;
    const auto REPB3_x = m.PerFeed(m.REPB3_x);
    const auto REPC_x = m.PerFeed(m.REPC_x);
    const auto RECB1_x = m.PerFeed(m.RECB1_x);
    const auto RECB2_x = m.PerFeed(m.RECB2_x);
    const auto RECC_x = m.PerFeed(m.RECC_x);
    const auto Ash_x = m.PerFeed(m.Ash_x);
    const auto REFAT_x = m.PerFeed(m.REFAT_x);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedConstants& c = constants.at(i);
        FEPB3_x(i) = ToSingle((1 - c.ID_Protein_B3) * REPB3_x(i));
        FEPC_x(i) = REPC_x(i);
        FEFP_x(i) = ToSingle(double(FEPC_x(i)) + FEPB3_x(i));
        FECB1_x(i) = ToSingle((1 - c.ID_CHO_B1) * RECB1_x(i));
        FECB2_x(i) = ToSingle((1 - c.ID_CHO_B2) * RECB2_x(i));
        FECC_x(i) = RECC_x(i);
        FEFC_x(i) = ToSingle(double(FECB1_x(i)) + FECB2_x(i) + FECC_x(i));
        FEFA_x(i) = ToSingle((1 - c.ID_Ash) * Ash_x(i));
        FEFF_x(i) = ToSingle((1 - c.ID_Fat) * REFAT_x(i));
        AddTo(ashEaten, Ash_x(i));
    }
    m.Publish<R::FEPB3_x, R::FEPC_x, R::FEFP_x, R::FECB1_x, R::FECB2_x, R::FECC_x, R::FEFC_x, R::FEFA_x,
              R::FEFF_x>();
    return ashEaten;
}

// Bacteria in the feces; their protein is the cell-wall protein.
void ComputeFecalBacteria(ModelState& m)
{
    const auto FEBCW_x = m.NewPerFeedArray(m.FEBCW_x);
    const auto FEBCP_x = m.NewPerFeedArray(m.FEBCP_x);
    const auto FEBC_x = m.NewPerFeedArray(m.FEBC_x);
    const auto FEBF_x = m.NewPerFeedArray(m.FEBF_x);
    const auto FEBASH_x = m.NewPerFeedArray(m.FEBASH_x);
    const auto FEBACT_x = m.NewPerFeedArray(m.FEBACT_x);
    m.TotalFEBCP = 0;
    const auto REBCW_x = m.PerFeed(m.REBCW_x);
    const auto REBCHO_x = m.PerFeed(m.REBCHO_x);
    const auto REBFAT_x = m.PerFeed(m.REBFAT_x);
    const auto REBASH_x = m.PerFeed(m.REBASH_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        FEBCW_x(i) = REBCW_x(i);
        FEBCP_x(i) = FEBCW_x(i);
        FEBC_x(i) = ToSingle(REBCHO_x(i) * kBacterialUndigested);
        FEBF_x(i) = ToSingle(REBFAT_x(i) * kBacterialUndigested);
        FEBASH_x(i) = ToSingle(REBASH_x(i) * kBacterialAshToFeces);
        FEBACT_x(i) = ToSingle(double(FEBC_x(i)) + FEBCW_x(i) + FEBF_x(i) + FEBASH_x(i));
        AddTo(m.TotalFEBCP, FEBCP_x(i));
    }
    m.Publish<R::FEBCW_x, R::FEBCP_x, R::FEBC_x, R::FEBF_x, R::FEBASH_x, R::FEBACT_x, R::TotalFEBCP>();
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
    const bool lactatingDairyCow = AnimalKindOf(m, group).is(AnimalTypeKind::LactatingDairyCow);
    m.MEI = ToSingle(MetabolizableEnergyConcentration(lactatingDairyCow, t) * group.TotalDMFed);
}

// Endogenous fat and ash, fecal carbohydrate and indigestible dry
// matter, then the microbial-ash balance when the setting asks for it.
void ComputeIndigestibleDryMatter(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                                  float ashEaten)
{
    const auto FECHO_x = m.NewPerFeedArray(m.FECHO_x);
    const auto IDM_x = m.NewPerFeedArray(m.IDM_x);
    const auto FEENGF_x = m.NewPerFeedArray(m.FEENGF_x);
    const auto FEENGA_x = m.NewPerFeedArray(m.FEENGA_x);
    m.TotalIDM = 0;
    FecalSums s;
    const auto FEFC_x = m.PerFeed(m.FEFC_x);
    const auto FEBC_x = m.PerFeed(m.FEBC_x);
    const auto FEBCP_x = m.PerFeed(m.FEBCP_x);
    const auto FEFP_x = m.PerFeed(m.FEFP_x);
    const auto FEBF_x = m.PerFeed(m.FEBF_x);
    const auto FEFF_x = m.PerFeed(m.FEFF_x);
    const auto FEBASH_x = m.PerFeed(m.FEBASH_x);
    const auto FEFA_x = m.PerFeed(m.FEFA_x);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const float q = fed(i);
        FEENGF_x(i) = NotBelowZero(q * kEndogenousFat * 1000);
        FEENGA_x(i) = NotBelowZero(q * kEndogenousAsh * 1000);
        FECHO_x(i) = ToSingle(double(FEFC_x(i)) + FEBC_x(i));
        const double proteinAndCarbohydrate = double(FEBCP_x(i)) + FEFP_x(i) + FECHO_x(i);
        const double fat = double(FEBF_x(i)) + FEFF_x(i) + FEENGF_x(i);
        const double ash = double(FEBASH_x(i)) + FEFA_x(i) + FEENGA_x(i);
        IDM_x(i) = NotBelowZero((proteinAndCarbohydrate + fat + ash) / kIndigestibleShare);
        AddTo(m.TotalIDM, IDM_x(i));
        AddTo(s.feedProtein, FEFP_x(i));
        AddTo(s.carbohydrate, FECHO_x(i));
        AddTo(s.feedFat, FEFF_x(i));
        AddTo(s.bacterialFat, FEBF_x(i));
        AddTo(s.endogenousFat, FEENGF_x(i));
        AddTo(s.endogenousAsh, FEENGA_x(i));
    }
    if (m.Settings.MicrobialAsh)
        ApplyMicrobialAshBalance(m, group, s, ashEaten);
    m.Publish<R::FECHO_x, R::IDM_x, R::TotalIDM>();
}

// Endogenous protein (9 % of the indigestible dry matter) and the
// fecal protein, fat, ash and total output of each feed.
void ComputeFecalOutput(ModelState& m)
{
    const auto FEENGP_x = m.NewPerFeedArray(m.FEENGP_x);
    const auto FEPROT_x = m.NewPerFeedArray(m.FEPROT_x);
    const auto FEFAT_x = m.NewPerFeedArray(m.FEFAT_x);
    const auto FEASH_x = m.NewPerFeedArray(m.FEASH_x);
    const auto FETOTAL_x = m.NewPerFeedArray(m.FETOTAL_x);
    m.FFA_FecalOutput = 0;
    const auto IDM_x = m.PerFeed(m.IDM_x);
    const auto FEBCP_x = m.PerFeed(m.FEBCP_x);
    const auto FEFP_x = m.PerFeed(m.FEFP_x);
    const auto FEBF_x = m.PerFeed(m.FEBF_x);
    const auto FEFF_x = m.PerFeed(m.FEFF_x);
    const auto FEENGF_x = m.PerFeed(m.FEENGF_x);
    const auto FEFA_x = m.PerFeed(m.FEFA_x);
    const auto FEBASH_x = m.PerFeed(m.FEBASH_x);
    const auto FEENGA_x = m.PerFeed(m.FEENGA_x);
    const auto FECHO_x = m.PerFeed(m.FECHO_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        FEENGP_x(i) = NotBelowZero(IDM_x(i) * kEndogenousProtein);
        FEPROT_x(i) = NotBelowZero(double(FEBCP_x(i)) + FEFP_x(i) + FEENGP_x(i));
        FEFAT_x(i) = NotBelowZero(double(FEBF_x(i)) + FEFF_x(i) + FEENGF_x(i));
        FEASH_x(i) = NotBelowZero(double(FEFA_x(i)) + FEBASH_x(i) + FEENGA_x(i));
        FETOTAL_x(i) = NotBelowZero(double(FEPROT_x(i)) + FECHO_x(i) + FEFAT_x(i) + FEASH_x(i));
        AddTo(m.FFA_FecalOutput, FETOTAL_x(i));
    }
    m.Publish<R::FEENGP_x, R::FEENGF_x, R::FEENGA_x, R::FEPROT_x, R::FEFAT_x, R::FEASH_x, R::FETOTAL_x,
              R::FFA_FecalOutput>();
}

// Metabolizable protein, the digested feed protein and bacterial
// true protein. On Level 1 the Level 1 energy stage publishes it.
void ComputeMetabolizableProtein(ModelState& m)
{
    const auto MP_x = m.NewPerFeedArray(m.MP_x);
    m.TotalDietMP = 0;
    const auto DIGP_x = m.PerFeed(m.DIGP_x);
    const auto DIGBNA_x = m.PerFeed(m.DIGBNA_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        MP_x(i) = ToSingle(double(DIGP_x(i)) - DIGBNA_x(i));
        AddTo(m.TotalDietMP, MP_x(i));
    }
    if (!m.LevelOneRun)
        m.Publish<R::MP_x, R::TotalDietMP>();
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
