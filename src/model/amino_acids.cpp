// The ten essential amino acids: how much of each escapes the rumen and is
// absorbed, from bacteria and from the feeds' undegraded protein, and how much
// the animal needs for maintenance, pregnancy, lactation and growth. Arrays
// run 0 to 9: Met, Lys, Arg, Thr, Leu, Ile, Val, His, Phe, Trp.
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

#include <array>

namespace zorv {
namespace {

constexpr int kAminoAcids = 10;

struct AminoAcidConstants {
    float bacterialNonCellWall; // g per 100 g protein
    float bacterialCellWall;    // g per 100 g protein
    float tissue;               // g per 100 g protein
    float milk;                 // g per 100 g protein
    float maintenanceEfficiency;
    float pregnancyEfficiency;
    float lactationEfficiency;
};

constexpr std::array<AminoAcidConstants, kAminoAcids> kConstants = {{
    {2.68f, 2.4f, 1.97f, 2.71f, 0.85f, 0.35f, 1.0f},   // Met
    {8.2f, 5.6f, 6.37f, 7.62f, 0.85f, 0.53f, 0.82f},   // Lys
    {6.96f, 3.82f, 3.3f, 3.4f, 0.85f, 0.38f, 0.35f},   // Arg
    {5.59f, 3.3f, 3.9f, 3.72f, 0.85f, 0.57f, 0.78f},   // Thr
    {7.51f, 5.9f, 6.7f, 9.18f, 0.66f, 0.42f, 0.72f},   // Leu
    {5.88f, 4.0f, 2.84f, 5.79f, 0.66f, 0.32f, 0.66f},  // Ile
    {6.16f, 4.7f, 4.03f, 5.89f, 0.66f, 0.32f, 0.62f},  // Val
    {2.69f, 1.74f, 2.47f, 2.74f, 0.85f, 0.32f, 0.96f}, // His
    {5.16f, 4.2f, 3.53f, 4.75f, 0.85f, 0.48f, 0.98f},  // Phe
    {1.63f, 1.63f, 0.49f, 1.51f, 0.85f, 0.85f, 0.85f}, // Trp
}};

const AminoAcidConstants& ConstantsOf(int a)
{
    return kConstants[static_cast<std::size_t>(a)];
}

// Re-creates an amino-acid array zero-filled and returns its ten elements.
ResultArrayRange<float> NewAminoAcidArray(SingleArray& array)
{
    array.reset(0, kAminoAcids);
    return array.range(0, kAminoAcids - 1);
}

} // namespace

void ComputeAminoAcidSupply(ModelState& m, AnimalGroupClass&, const FeedCollection& feeds)
{
    const auto AABNCW_x = NewAminoAcidArray(m.AABNCW_x);
    const auto AABCW_x = NewAminoAcidArray(m.AABCW_x);
    const auto REBAA_x = NewAminoAcidArray(m.REBAA_x);
    const auto DIGBAA_x = NewAminoAcidArray(m.DIGBAA_x);
    const auto REFAA_x = NewAminoAcidArray(m.REFAA_x);
    const auto REAA_x = NewAminoAcidArray(m.REAA_x);
    const auto DIGFAA_x = NewAminoAcidArray(m.DIGFAA_x);
    const auto AAA_x = NewAminoAcidArray(m.AAA_x);
    // Shares of the bacteria's non-cell-wall and cell-wall protein.
    std::array<double, kAminoAcids> nonCellWall{};
    std::array<double, kAminoAcids> cellWall{};
    for (int a = 0; a < kAminoAcids; ++a) {
        AABNCW_x(a) = ConstantsOf(a).bacterialNonCellWall;
        AABCW_x(a) = ConstantsOf(a).bacterialCellWall;
        nonCellWall[static_cast<std::size_t>(a)] = AABNCW_x(a) * 0.01;
        cellWall[static_cast<std::size_t>(a)] = AABCW_x(a) * 0.01;
    }
    static_assert(std::size(FeedConstants{}.AminoAcids) == kAminoAcids);
    const auto REPB1_x = m.PerFeed(m.REPB1_x);
    const auto REPB2_x = m.PerFeed(m.REPB2_x);
    const auto REPB3_x = m.PerFeed(m.REPB3_x);
    const auto REPC_x = m.PerFeed(m.REPC_x);
    const auto REBTP_x = m.PerFeed(m.REBTP_x);
    const auto REBCW_x = m.PerFeed(m.REBCW_x);
    const auto DIGBTP_x = m.PerFeed(m.DIGBTP_x);
    // Each amino acid summed over the feeds in their order.
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedConstants& c = constants.at(i);
        // Escaped: the insoluble fractions B2, B3 and C; absorbed: the
        // digested parts of B1, B2 and B3.
        const double escaped = double(REPB2_x(i)) + REPB3_x(i) + REPC_x(i);
        const double digested =
            c.ID_Protein_B1 * REPB1_x(i) + c.ID_Protein_B2 * REPB2_x(i) + c.ID_Protein_B3 * REPB3_x(i);
        const double bacterialProtein = REBTP_x(i), bacterialCellWall = REBCW_x(i);
        const double digestedBacterialProtein = DIGBTP_x(i);
        for (std::size_t a = 0; a < kAminoAcids; ++a) {
            const double content = c.AminoAcids[a]; // % of the protein
            const int k = static_cast<int>(a);
            AddTo(REBAA_x(k), nonCellWall[a] * bacterialProtein + cellWall[a] * bacterialCellWall);
            AddTo(DIGBAA_x(k), nonCellWall[a] * digestedBacterialProtein);
            AddTo(REFAA_x(k), escaped * content * 0.01);
            AddTo(DIGFAA_x(k), digested * content * 0.01);
        }
    }
    for (int a = 0; a < kAminoAcids; ++a) {
        REAA_x(a) = ToSingle(double(REFAA_x(a)) + REBAA_x(a));
        AAA_x(a) = ToSingle(double(DIGFAA_x(a)) + DIGBAA_x(a));
    }
    using R = ResultId;
    m.Publish<R::AABNCW_x, R::AABCW_x, R::REBAA_x, R::DIGBAA_x, R::REFAA_x, R::REAA_x, R::DIGFAA_x,
              R::AAA_x>();
}

void ComputeAminoAcidRequirements(ModelState& m, AnimalGroupClass& group, bool computeOnly)
{
    const auto AATISS_x = NewAminoAcidArray(m.AATISS_x);
    const auto AALACT_x = NewAminoAcidArray(m.AALACT_x);
    const auto EAAM_x = NewAminoAcidArray(m.EAAM_x);
    const auto EAAP_x = NewAminoAcidArray(m.EAAP_x);
    const auto EAAL_x = NewAminoAcidArray(m.EAAL_x);
    const auto EAAG_x = NewAminoAcidArray(m.EAAG_x);
    const auto MPAA_x = NewAminoAcidArray(m.MPAA_x);
    const auto PPAA_x = NewAminoAcidArray(m.PPAA_x);
    const auto LPAA_x = NewAminoAcidArray(m.LPAA_x);
    const auto GPAA_x = NewAminoAcidArray(m.GPAA_x);
    const auto AAReq_x = NewAminoAcidArray(m.AAReq_x);
    const double pregnancyShare = AnimalKindOf(m, group).breedType == BreedTypeKind::Beef ? 0.5 : 0.33;
    const double milkProtein = double(m.Settings.MPUtilMilkFactor) * m.MPLact;
    const double proteinForGrowth = double(m.ProteinInGain) * m.SWG * 10 + m.MPMammogenesis * 0.28908;
    for (int a = 0; a < kAminoAcids; ++a) {
        const AminoAcidConstants& c = ConstantsOf(a);
        AATISS_x(a) = c.tissue;
        AALACT_x(a) = c.milk;
        EAAM_x(a) = c.maintenanceEfficiency;
        EAAP_x(a) = c.pregnancyEfficiency;
        EAAL_x(a) = c.lactationEfficiency;
        EAAG_x(a) = m.ProteinInGainToMPg;
        const double tissue = AATISS_x(a); // g per 100 g protein
        MPAA_x(a) = ToSingle(((double(m.UPA) + m.SPA) * 0.67 / EAAM_x(a) + m.FPN) * tissue * 0.01);
        PPAA_x(a) = ToSingle(m.MPPreg * pregnancyShare * tissue * 0.01 / EAAP_x(a));
        LPAA_x(a) = ToSingle(AALACT_x(a) * 0.01 * milkProtein / EAAL_x(a));
        GPAA_x(a) = EAAG_x(a) > 0 ? ToSingle(proteinForGrowth * tissue * 0.01 / EAAG_x(a)) : 0.0f;
        AAReq_x(a) = ToSingle(double(PPAA_x(a)) + MPAA_x(a) + LPAA_x(a) + GPAA_x(a));
    }
    using R = ResultId;
    if (!computeOnly)
        m.Publish<R::AATISS_x, R::AALACT_x, R::EAAM_x, R::EAAP_x, R::EAAL_x, R::EAAG_x, R::MPAA_x, R::PPAA_x,
                  R::LPAA_x, R::GPAA_x, R::AAReq_x>();
}

} // namespace zorv
