// Ruminal degradation, passage and microbial yield: the ruminal pH from the
// ration's effective fibre, the passage rates of forages and concentrates,
// the protein and carbohydrate degraded in the rumen, the bacteria grown on
// each feed (cut back by the rumen nitrogen balance when nitrogen falls
// short) and the bacterial protein, carbohydrate, fat and ash that leave the
// rumen with them.
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"
#include "model/rumen_nitrogen_balance.h"

namespace zorv {
namespace {

using R = ResultId;

// An effective-fibre share of the ration's dry matter at or above which the
// rumen keeps its full pH.
constexpr float kFullpHeNDFShare = 0.245f;
constexpr float kFullpH = 6.46f;
// Below this pH fibre bacteria do not grow.
constexpr float kFibreBacteriapH = 5.7f;
// An effective-fibre share below which both yield coefficients fall.
constexpr float kFullYieldeNDFShare = 0.2f;
// Working yield coefficients outside this range are replaced by 0.4.
constexpr float kLowestYieldCoefficient = 0.3f;
constexpr float kHighestYieldCoefficient = 0.6f;
constexpr float kStandardYieldCoefficient = 0.4f;
// Maintenance rates of the bacteria, g of carbohydrate per g of bacteria per hour.
constexpr double kFibreBacteriaMaintenance = 0.05;
constexpr double kNonFibreBacteriaMaintenance = 0.15;
constexpr float kHighestPeptideRatio = 0.18f;
// Nitrogen of bacteria, g per g; protein to nitrogen, g per g.
constexpr double kBacterialNitrogen = 0.1;
constexpr double kProteinPerNitrogen = 6.25;

// The ration's effective-fibre share of its dry matter (dry matter fed above 0).
double EffectiveFibreShare(const ModelState& m, float dmFed)
{
    return m.TotaleNDF / double(dmFed);
}

float RuminalpH(const ModelState& m, float dmFed)
{
    if (dmFed > 0) {
        const double share = EffectiveFibreShare(m, dmFed);
        if (ToSingle(share) < kFullpHeNDFShare)
            return ToSingle(share * 4.229 + 5.425);
    }
    return kFullpH;
}

// Relative microbial yield at the pH: 0 at pH 5.7, about 0.991 at 6.46, and 1
// below 5.7, where the fibre bacteria are left out altogether.
float RelativeYield(float pH)
{
    if (pH < kFibreBacteriapH)
        return 1;
    return ToSingle((1 - Exp(-5.624 * Power(double(pH) - kFibreBacteriapH, 0.909))) / 0.9968);
}

// The yield coefficient used for the run: the setting when it lies from 0.3
// to 0.6, else 0.4.
float WorkingYieldCoefficient(float setting)
{
    return setting >= kLowestYieldCoefficient && setting <= kHighestYieldCoefficient
               ? setting
               : kStandardYieldCoefficient;
}

// 1 / a yield coefficient, worked out once for all the feeds. A coefficient
// of 0 has none: asking for it is error 11, as dividing by it would be.
class Reciprocal {
public:
    explicit Reciprocal(double value) : exists_(value != 0), reciprocal_(exists_ ? 1 / value : 0) {}
    double operator()() const
    {
        if (!exists_)
            RaiseDivisionByZero();
        return reciprocal_;
    }

private:
    bool exists_;
    double reciprocal_;
};

// Bacterial yield (g bacteria per g carbohydrate) at a degradation rate per
// hour, for bacteria of the given maintenance rate and yield coefficient.
double BacterialYield(double rate, double maintenance, const Reciprocal& perYieldCoefficient)
{
    return Quotient(1, Quotient(maintenance, rate) + perYieldCoefficient());
}

// Yield of fibre bacteria (g bacteria per g CHO B2) at the feed's own CHO B2
// rate (per hour), before the pH adjustment.
double FibreBacteriaYield(double choB2Rate, double yieldCoefficient, const Reciprocal& perYieldCoefficient)
{
    return Quotient(1, Quotient(kFibreBacteriaMaintenance, choB2Rate - kFibreBacteriaMaintenance * yieldCoefficient) +
                           perYieldCoefficient());
}

// Share of a fraction degraded in the rumen at degradation rate `rate` (% per
// hour) and passage `P` (% per hour).
double DegradedShare(double rate, double P)
{
    return Quotient(rate, P + rate);
}

// Michaelis constant and yield coefficient of fibre bacteria at the pH.
struct FibreBacteriaAtpH {
    float Km = 0;
    float YG = 0; // 0 below pH 5.7
};

FibreBacteriaAtpH FibreBacteriaAt(float pH)
{
    if (pH < kFibreBacteriapH)
        return {};
    return {ToSingle(0.1409 - 0.0135 * pH), ToSingle(0.0752 * pH - 0.1058)};
}

// The pH, relative yield, working yield coefficients, and per feed
// the fibre bacteria's yield and the pH-adjusted degradation rate of CHO B2.
FibreBacteriaAtpH ComputepHAndFibreYield(ModelState& m, const AnimalGroupClass& group,
                                         const FeedCollection& feeds)
{
    m.pH = RuminalpH(m, group.TotalDMFed);
    const auto Yld_x = m.NewPerFeedArray(m.Yld_x);
    const auto Yld_Adj_x = m.NewPerFeedArray(m.Yld_Adj_x);
    const auto Kd_Adj_x = m.NewPerFeedArray(m.Kd_Adj_x);
    m.relY = RelativeYield(m.pH);
    m.YG_FC = WorkingYieldCoefficient(m.Settings.YG_FC);
    m.YG_NFC = WorkingYieldCoefficient(m.Settings.YG_NFC);

    const FibreBacteriaAtpH atpH = FibreBacteriaAt(m.pH);
    const Reciprocal perYG_FC(m.YG_FC);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        Yld_x(i) = f.CHO_B2 > 0 ? ToSingle(FibreBacteriaYield(constants.at(i).CHO_B2, m.YG_FC, perYG_FC)) : 0.0f;
        Yld_Adj_x(i) = ToSingle(double(m.relY) * Yld_x(i));
        Yld_x(i) = NotBelowZero(Yld_x(i));
        Yld_Adj_x(i) = NotBelowZero(Yld_Adj_x(i));
        if (m.pH < kFibreBacteriapH) {
            Kd_Adj_x(i) = 0;
        } else {
            const double km = atpH.Km, yg = atpH.YG, y = Yld_Adj_x(i);
            Kd_Adj_x(i) = ToSingle((Quotient(km * y * yg, yg - y) + km * yg) * 100);
        }
        if (Kd_Adj_x(i) > f.CHO_B2)
            Kd_Adj_x(i) = f.CHO_B2;
    }
    return atpH;
}

// Passage rates of forages and concentrates and of each feed. Any
// forage content makes a feed a forage here.
void ComputePassageRates(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    const auto Adj_Fact_x = m.NewPerFeedArray(m.Adj_Fact_x);
    const auto Kp_x = m.NewPerFeedArray(m.Kp_x);
    if (group.SBW == 0)
        group.SBW = 1;
    const double forageShare = m.ForageConc;
    m.KpForage = ToSingle(
        (0.38 + Quotient(0.022 * 1000 * group.TotalDMFed, m.Powers.FullMetabolicWeight(group.FBW, 0.75)) +
         2 * (forageShare * forageShare)) /
        100);
    m.KpConc = ToSingle((1.45 * 100 * m.KpForage - 0.424) / 100);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const bool forage = f.Forage > 0;
        Adj_Fact_x(i) = ToSingle(Quotient(1, constants.at(i).eNDFShare + (forage ? 0.7 : 0.9)));
        Kp_x(i) = ToSingle(double(forage ? m.KpForage : m.KpConc) * Adj_Fact_x(i));
    }
}

// Protein A, B1, B2, B3 and peptides degraded in the rumen, and the
// degraded intake protein. Protein B3 degrades at the feed's CHO B2 rate when
// the setting says so.
void ComputeProteinDegradation(ModelState& m, const FeedCollection& feeds, bool includeB3CB2)
{
    const auto RDPA_x = m.NewPerFeedArray(m.RDPA_x);
    const auto RDPB1_x = m.NewPerFeedArray(m.RDPB1_x);
    const auto RDPB2_x = m.NewPerFeedArray(m.RDPB2_x);
    const auto RDPEP_x = m.NewPerFeedArray(m.RDPEP_x);
    const auto DIP_x = m.NewPerFeedArray(m.DIP_x);
    m.TotalRDPA = m.TotalRDPB1 = m.TotalRDPB2 = m.TotalRDPEP = 0;
    if (includeB3CB2) {
        m.NewPerFeedArray(m.RDPB3_x);
        m.TotalRDPB3 = 0;
    }
    const auto RDPB3_x = m.PerFeed(m.RDPB3_x);
    const auto Kp_x = m.PerFeed(m.Kp_x);
    const auto PA_x = m.PerFeed(m.PA_x);
    const auto PB1_x = m.PerFeed(m.PB1_x);
    const auto PB2_x = m.PerFeed(m.PB2_x);
    const auto PB3_x = m.PerFeed(m.PB3_x);
    const auto Protein_x = m.PerFeed(m.Protein_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const double P = 100.0 * Kp_x(i);
        RDPA_x(i) = NotBelowZero(DegradedShare(f.Protein_A, P) * PA_x(i));
        RDPB1_x(i) = NotBelowZero(DegradedShare(f.Protein_B1, P) * PB1_x(i));
        RDPB2_x(i) = NotBelowZero(DegradedShare(f.Protein_B2, P) * PB2_x(i));
        if (includeB3CB2) {
            const float b3Rate = m.Settings.UseCB2ForPB3 ? f.CHO_B2 : f.Protein_B3;
            RDPB3_x(i) = NotBelowZero(DegradedShare(b3Rate, P) * PB3_x(i));
        }
        RDPEP_x(i) = NotBelowZero(double(RDPB2_x(i)) + RDPB1_x(i) + RDPB3_x(i));
        DIP_x(i) = Protein_x(i) > 0 ? ToSingle((double(RDPA_x(i)) + RDPEP_x(i)) / Protein_x(i)) : 0.0f;
        AddTo(m.TotalRDPA, RDPA_x(i));
        AddTo(m.TotalRDPB1, RDPB1_x(i));
        AddTo(m.TotalRDPB2, RDPB2_x(i));
        AddTo(m.TotalRDPEP, RDPEP_x(i));
        if (includeB3CB2)
            AddTo(m.TotalRDPB3, RDPB3_x(i));
    }
}

// Carbohydrate A, B1 and B2 degraded in the rumen; B2 at the
// pH-adjusted rate.
void ComputeCarbohydrateDegradation(ModelState& m, const FeedCollection& feeds, bool includeB3CB2)
{
    const auto RDCA_x = m.NewPerFeedArray(m.RDCA_x);
    const auto RDCB1_x = m.NewPerFeedArray(m.RDCB1_x);
    m.TotalRDCA = m.TotalRDCB1 = 0;
    if (includeB3CB2) {
        m.NewPerFeedArray(m.RDCB2_x);
        m.TotalRDCB2 = 0;
    }
    const auto Kp_x = m.PerFeed(m.Kp_x);
    const auto CA_x = m.PerFeed(m.CA_x);
    const auto CB1_x = m.PerFeed(m.CB1_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const double P = 100.0 * Kp_x(i);
        RDCA_x(i) = NotBelowZero(DegradedShare(f.CHO_A, P) * CA_x(i));
        RDCB1_x(i) = NotBelowZero(DegradedShare(f.CHO_B1, P) * CB1_x(i));
        if (includeB3CB2)
            m.RDCB2_x(i) = NotBelowZero(DegradedShare(m.Kd_Adj_x(i), P) * m.CB2_x(i));
        AddTo(m.TotalRDCA, RDCA_x(i));
        AddTo(m.TotalRDCB1, RDCB1_x(i));
        if (includeB3CB2)
            AddTo(m.TotalRDCB2, m.RDCB2_x(i));
    }
}

// The working yield coefficients fall by 2.5 % for each point of
// effective fibre below 20 % of the ration; the fibre bacteria's coefficient
// follows the pH when the setting says so.
void AdjustYieldCoefficients(ModelState& m, float dmFed, const FibreBacteriaAtpH& atpH)
{
    if (dmFed > 0) {
        if (ToSingle(EffectiveFibreShare(m, dmFed)) < kFullYieldeNDFShare) {
            const double factor = 1 - (20 - 100.0 * m.TotaleNDF / dmFed) * 0.025;
            m.YG_FC = ToSingle(m.YG_FC * factor);
            m.YG_NFC = ToSingle(m.YG_NFC * factor);
        }
        if (m.Settings.pHYldAdjFC)
            m.YG_FC = atpH.YG;
    } else {
        m.YG_FC = 0;
        m.YG_NFC = 0;
    }
    m.YG_FC = NotBelowZero(m.YG_FC);
    m.YG_NFC = NotBelowZero(m.YG_NFC);
}

// The peptides' share of the peptides and sugars and starch degraded,
// at most 0.18, and the improvement of the non-fibre bacteria's yield it gives.
void ComputePeptideImprovement(ModelState& m)
{
    const double s = double(m.TotalRDCB1) + m.TotalRDCA + m.TotalRDPEP;
    m.RATIO = ToSingle(s) > 0 ? ToSingle(m.TotalRDPEP / s) : 0.0f;
    if (m.RATIO > kHighestPeptideRatio)
        m.RATIO = kHighestPeptideRatio;
    m.perIMP = m.RATIO > 0 ? ToSingle(Exp(0.404 * Log(100.0 * m.RATIO) + 1.942)) : 0.0f;
}

// Yields of non-fibre bacteria on CHO A and B1, improved by the
// peptides, and of fibre bacteria on CHO B2 at the adjusted rate.
void ComputeBacterialYields(ModelState& m, const FeedCollection& feeds)
{
    const auto Y_CA_x = m.NewPerFeedArray(m.Y_CA_x);
    const auto Y_CB1_x = m.NewPerFeedArray(m.Y_CB1_x);
    const auto Y_CB2_x = m.NewPerFeedArray(m.Y_CB2_x);
    const double improvement = 1 + 0.01 * m.perIMP;
    const auto Kd_Adj_x = m.PerFeed(m.Kd_Adj_x);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    const Reciprocal perYG_NFC(m.YG_NFC);
    const Reciprocal perYG_FC(m.YG_FC);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const FeedConstants& c = constants.at(i);
        if (f.CHO_A != 0 && m.YG_NFC != 0)
            Y_CA_x(i) = ToSingle(BacterialYield(c.CHO_A, kNonFibreBacteriaMaintenance, perYG_NFC));
        if (f.CHO_B1 != 0)
            Y_CB1_x(i) = ToSingle(BacterialYield(c.CHO_B1, kNonFibreBacteriaMaintenance, perYG_NFC));
        if (Kd_Adj_x(i) != 0)
            Y_CB2_x(i) = ToSingle(BacterialYield(Kd_Adj_x(i) / 100.0, kFibreBacteriaMaintenance, perYG_FC));
        Y_CA_x(i) = ToSingle(Y_CA_x(i) * improvement);
        Y_CB1_x(i) = ToSingle(Y_CB1_x(i) * improvement);
    }
}

// The nitrogen of the non-fibre and fibre bacteria of each feed, all its
// bacteria (all of them allowed) with their nitrogen, and the totals.
void SumBacteria(ModelState& m)
{
    m.Total_NFCBACT = m.Total_NFCBACT_N = m.Total_FCBACT = m.Total_FCBACT_N = 0;
    m.Total_BACT = m.Total_BACT_N = m.RationBactYd = 0;
    const auto NFCBACT_N_x = m.PerFeed(m.NFCBACT_N_x);
    const auto NFCBACT_x = m.PerFeed(m.NFCBACT_x);
    const auto FCBACT_N_x = m.PerFeed(m.FCBACT_N_x);
    const auto FCBACT_x = m.PerFeed(m.FCBACT_x);
    const auto BACT_x = m.PerFeed(m.BACT_x);
    const auto BACT_N_x = m.PerFeed(m.BACT_N_x);
    m.KeepPublished(R::NAllowableBact_x); // as the rumen nitrogen balance published it
    const auto NAllowableBact_x = m.PerFeed(m.NAllowableBact_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        NFCBACT_N_x(i) = ToSingle(kBacterialNitrogen * NFCBACT_x(i));
        FCBACT_N_x(i) = ToSingle(kBacterialNitrogen * FCBACT_x(i));
        BACT_x(i) = ToSingle(double(FCBACT_x(i)) + NFCBACT_x(i));
        BACT_N_x(i) = ToSingle(kBacterialNitrogen * BACT_x(i));
        NAllowableBact_x(i) = BACT_x(i);
        AddTo(m.Total_NFCBACT, NFCBACT_x(i));
        AddTo(m.Total_NFCBACT_N, NFCBACT_N_x(i));
        AddTo(m.Total_FCBACT, FCBACT_x(i));
        AddTo(m.Total_FCBACT_N, FCBACT_N_x(i));
        AddTo(m.Total_BACT, BACT_x(i));
        AddTo(m.Total_BACT_N, BACT_N_x(i));
        AddTo(m.RationBactYd, BACT_x(i));
    }
}

// Non-fibre and fibre bacteria grown on each feed, and the peptides
// taken up.
void ComputeBacteria(ModelState& m)
{
    const auto NFCBACT_x = m.NewPerFeedArray(m.NFCBACT_x);
    m.NewPerFeedArray(m.NFCBACT_N_x);
    const auto FCBACT_x = m.NewPerFeedArray(m.FCBACT_x);
    m.NewPerFeedArray(m.FCBACT_N_x);
    m.NewPerFeedArray(m.BACT_x);
    m.NewPerFeedArray(m.BACT_N_x);
    m.KeepPublished(R::NAllowableBact_x); // as the rumen nitrogen balance published it
    m.NewPerFeedArray(m.NAllowableBact_x);
    const auto PEPUP_x = m.NewPerFeedArray(m.PEPUP_x);
    const auto PEPUP_N_x = m.NewPerFeedArray(m.PEPUP_N_x);
    m.Total_PEPUP = m.Total_PEPUP_N = 0;
    const auto Y_CB1_x = m.PerFeed(m.Y_CB1_x);
    const auto RDCB1_x = m.PerFeed(m.RDCB1_x);
    const auto Y_CA_x = m.PerFeed(m.Y_CA_x);
    const auto RDCA_x = m.PerFeed(m.RDCA_x);
    const auto RDCB2_x = m.PerFeed(m.RDCB2_x);
    const auto Y_CB2_x = m.PerFeed(m.Y_CB2_x);
    const auto RDPEP_x = m.PerFeed(m.RDPEP_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        NFCBACT_x(i) = ToSingle(double(Y_CB1_x(i)) * RDCB1_x(i) + double(Y_CA_x(i)) * RDCA_x(i));
        FCBACT_x(i) = ToSingle(double(RDCB2_x(i)) * Y_CB2_x(i));
        PEPUP_x(i) = RDPEP_x(i);
        PEPUP_N_x(i) = ToSingle(PEPUP_x(i) / kProteinPerNitrogen);
        AddTo(m.Total_PEPUP, PEPUP_x(i));
        AddTo(m.Total_PEPUP_N, PEPUP_N_x(i));
    }
    SumBacteria(m);
}

// Bacterial composition, fractions of bacterial dry matter.
void SetBacterialComposition(ModelState& m)
{
    m.MicroPA = 0.09375f; // nucleic acids
    m.MicroPB1 = 0.375f;  // true protein
    m.MicroPB2 = 0;
    m.MicroPB3 = 0;
    m.MicroPC = 0.15625f; // cell-wall protein
    m.MicroCA = 0.1688f;  // carbohydrate
    m.MicroCB1 = 0.0422f; // carbohydrate
    m.MicroCB2 = 0;
    m.MicroCC = 0;
}

// Bacterial true protein, cell-wall protein, nucleic acids,
// carbohydrate, fat and ash that leave the rumen.
void ComputeEscapedBacteria(ModelState& m)
{
    const auto REBTP_x = m.NewPerFeedArray(m.REBTP_x);
    const auto REBCW_x = m.NewPerFeedArray(m.REBCW_x);
    const auto REBNA_x = m.NewPerFeedArray(m.REBNA_x);
    const auto REBCHO_x = m.NewPerFeedArray(m.REBCHO_x);
    const auto REBFAT_x = m.NewPerFeedArray(m.REBFAT_x);
    const auto REBASH_x = m.NewPerFeedArray(m.REBASH_x);
    m.TotalREBTP = m.TotalREBCW = m.TotalREBNA = m.TotalREBCHO = m.TotalREBFAT = m.TotalREBASH = 0;
    const auto NAllowableBact_x = m.PerFeed(m.NAllowableBact_x);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const double b = NAllowableBact_x(i);
        REBTP_x(i) = ToSingle(m.MicroPB1 * b);
        REBCW_x(i) = ToSingle(m.MicroPC * b);
        REBNA_x(i) = ToSingle(m.MicroPA * b);
        REBCHO_x(i) = ToSingle(m.MicroCB1 * b + m.MicroCA * b);
        REBFAT_x(i) = ToSingle(b * 0.12);
        REBASH_x(i) = ToSingle(b * 0.044);
        AddTo(m.TotalREBTP, REBTP_x(i));
        AddTo(m.TotalREBCW, REBCW_x(i));
        AddTo(m.TotalREBNA, REBNA_x(i));
        AddTo(m.TotalREBCHO, REBCHO_x(i));
        AddTo(m.TotalREBFAT, REBFAT_x(i));
        AddTo(m.TotalREBASH, REBASH_x(i));
    }
}

void StoreRuminalResults(ModelState& m)
{
    m.Publish<R::pH,         R::relY,          R::Yld_x,           R::Yld_Adj_x,     R::Kd_Adj_x,
              R::KpForage,   R::KpConc,        R::Adj_Fact_x,      R::Kp_x,          R::RDPA_x,
              R::RDPB1_x,    R::RDPB2_x,       R::RDPB3_x,         R::RDPEP_x,       R::DIP_x,
              R::TotalRDPA,  R::TotalRDPB1,    R::TotalRDPB2,      R::TotalRDPB3,    R::TotalRDPEP,
              R::RDCA_x,     R::RDCB1_x,       R::RDCB2_x,         R::TotalRDCA,     R::TotalRDCB1,
              R::TotalRDCB2, R::YG_FC,         R::YG_NFC,          R::RATIO,         R::perIMP,
              R::Y_CA_x,     R::Y_CB1_x,       R::Y_CB2_x,         R::NFCBACT_x,     R::NFCBACT_N_x,
              R::FCBACT_x,   R::FCBACT_N_x,    R::BACT_x,          R::BACT_N_x,      R::PEPUP_x,
              R::PEPUP_N_x,  R::Total_NFCBACT, R::Total_NFCBACT_N, R::Total_FCBACT,  R::Total_FCBACT_N,
              R::Total_BACT, R::Total_BACT_N,  R::Total_PEPUP,     R::Total_PEPUP_N, R::RationBactYd,
              R::MicroPA,    R::MicroPB1,      R::MicroPB2,        R::MicroPB3,      R::MicroCA,
              R::MicroCB1,   R::MicroCB2,      R::MicroCC,         R::REBTP_x,       R::REBCW_x,
              R::REBNA_x,    R::REBCHO_x,      R::REBFAT_x,        R::REBASH_x,      R::TotalREBTP,
              R::TotalREBCW, R::TotalREBNA,    R::TotalREBCHO,     R::TotalREBFAT,   R::TotalREBASH>();
}

} // namespace

void ComputeRuminalDegradation(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                               bool includeB3CB2)
{
    const FibreBacteriaAtpH atpH = ComputepHAndFibreYield(m, group, feeds);
    ComputePassageRates(m, group, feeds);
    ComputeProteinDegradation(m, feeds, includeB3CB2);
    ComputeCarbohydrateDegradation(m, feeds, includeB3CB2);
    AdjustYieldCoefficients(m, group.TotalDMFed, atpH);
    ComputePeptideImprovement(m);
    ComputeBacterialYields(m, feeds);
    ComputeBacteria(m);
    SetBacterialComposition(m);
    StoreRumenNitrogenResults(m, group, feeds);
    // The bacteria again, from the amounts the nitrogen balance left
    // (lowered when nitrogen fell short); the non-fibre bacteria's nitrogen
    // follows the lowered amounts too.
    SumBacteria(m);
    ComputeEscapedBacteria(m);
    StoreRuminalResults(m);
}

} // namespace zorv
