/*
 * Turns a feed's analysis into the values the stages read and keeps them per feed so they are
 * recomputed only when the analysis changes. AnalysisOf copies the feed into a flat FeedAnalysis,
 * FeedConstantsOf divides its percentages and calls DryMatterFractionsOf, and
 * FeedConstantsTable::update runs both for each feed whose stored analysis differs bit for bit
 * from the current one. When the fractions raise a ProgramError, the constants are kept with
 * fractionsKnown false and their shares left at zero.
 */
#include "model/feed_constants.h"

#include "core/program_error.h"
#include "model/model_arithmetic.h"

#include <cstdint>
#include <cstring>

namespace zorv {

namespace {

constexpr std::size_t kAnalysisValues = 52;
// SameBits walks the struct in float-sized steps, so any padding would be compared or values
// skipped; the assert also ties the count to the members.
static_assert(sizeof(FeedAnalysis) == kAnalysisValues * sizeof(float), "compared bit for bit: no padding");

// The same bits in every value (a NaN equals itself, 0 differs from -0).
bool SameBits(const FeedAnalysis& a, const FeedAnalysis& b)
{
    // Each word is copied out with memcpy rather than read through a float pointer. The XORs are
    // ORed together, so the result is true only if no bit differs anywhere.
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    std::uint32_t difference = 0;
    for (std::size_t k = 0; k < kAnalysisValues * sizeof(float); k += sizeof(float)) {
        std::uint32_t u, v;
        std::memcpy(&u, x + k, sizeof u);
        std::memcpy(&v, y + k, sizeof v);
        difference |= u ^ v;
    }
    return difference == 0;
}

} // namespace

// The braces fill FeedAnalysis in declaration order, so a member added to either side must go in
// the same place in both.
FeedAnalysis AnalysisOf(const FeedClass& f)
{
    return {f.NDF,           f.eNDF,          f.Lignin,        f.Forage,    f.CP,        f.Fat,
            f.Ash,           f.Starch,        f.Starch_DM,     f.Sugar,     f.Lactic,    f.Acetic,
            f.Propionic,     f.Butyric,       f.IsoButyric,    f.SolP,      f.NPN,       f.NDFIP,
            f.ADFIP,         f.CHO_A,         f.CHO_B1,        f.CHO_B2,    f.Protein_B1, f.Protein_B2,
            f.Protein_B3,    {f.Met, f.Lys, f.Arg, f.Thr, f.Leu, f.Ile, f.Valine, f.His, f.Phe, f.Trp},
            f.ID_CHO_A,      f.ID_CHO_B1,     f.ID_CHO_B2, f.ID_Protein_B1, f.ID_Protein_B2,
            f.ID_Protein_B3, f.ID_Fat,        f.ID_Ash,        f.DM,        f.Cost,      f.Ca,
            f.P,             f.Mg,            f.K,             f.Na,        f.Cl,        f.s};
}

// Each step reads earlier ones, so the order matters. Example: CP 20, Fat 5, Ash 7, NDF 40, Lignin
// 5, NDFIP 10, Starch 50 give CHO 68, CC 4.8, CB2 33.2, NFC 30, CB1 15 and CA 15.
DryMatterFractions DryMatterFractionsOf(const FeedAnalysis& a)
{
    DryMatterFractions p{};
    p.CHO = NotBelowZero(100.0 - a.CP - a.Fat - a.Ash);
    p.CC = NotBelowZero(a.NDF * 0.01 * a.Lignin * 2.4);
    p.CB2 = NotBelowZero(a.NDF - a.NDFIP * 0.01 * a.CP - p.CC);
    p.NFC = NotBelowZero(double(p.CHO) - p.CB2 - p.CC);
    p.CB1 = NotBelowZero(p.NFC / 100.0 * a.Starch);
    p.CA = NotBelowZero(double(p.NFC) - p.CB1);

    // PA alone is not held at zero. Example: SolP 30, NPN 50, CP 20, ADFIP 5, NDFIP 10 give PA 3,
    // PB1 3, PC 1, PB3 1, PB2 12 and Protein 20.
    p.PA = ToSingle(a.NPN / 100.0 * a.SolP / 100 * a.CP);
    p.PB1 = NotBelowZero(a.SolP / 100.0 * a.CP - p.PA);
    p.PC = NotBelowZero(double(a.CP) * a.ADFIP * 0.01);
    p.PB3 = NotBelowZero((double(a.NDFIP) - a.ADFIP) * a.CP * 0.01);
    p.PB2 = NotBelowZero(double(a.CP) - p.PA - p.PB1 - p.PB3 - p.PC);
    p.Protein = NotBelowZero(double(p.PB1) + p.PA + p.PB2 + p.PB3 + p.PC);
    return p;
}

FeedConstants FeedConstantsOf(const FeedAnalysis& a)
{
    // Value-initialised, so the shares stay 0 when the fractions fail.
    FeedConstants c{};
    c.NDF = a.NDF / 100.0;
    c.eNDF = a.eNDF / 100.0;
    c.Lignin = a.Lignin / 100.0;
    c.Forage = a.Forage / 100.0;
    c.CP = a.CP / 100.0;
    c.Fat = a.Fat / 100.0;
    c.Ash = a.Ash / 100.0;
    c.Starch_DM = a.Starch_DM / 100.0;
    c.Sugar = a.Sugar / 100.0;
    c.Lactic = a.Lactic / 100.0;
    c.Acetic = a.Acetic / 100.0;
    c.Propionic = a.Propionic / 100.0;
    c.Butyric = a.Butyric / 100.0;
    c.IsoButyric = a.IsoButyric / 100.0;
    c.ID_CHO_A = a.ID_CHO_A / 100.0;
    c.ID_CHO_B1 = a.ID_CHO_B1 / 100.0;
    c.ID_CHO_B2 = a.ID_CHO_B2 / 100.0;
    c.ID_Protein_B1 = a.ID_Protein_B1 / 100.0;
    c.ID_Protein_B2 = a.ID_Protein_B2 / 100.0;
    c.ID_Protein_B3 = a.ID_Protein_B3 / 100.0;
    c.ID_Fat = a.ID_Fat / 100.0;
    c.ID_Ash = a.ID_Ash / 100.0;
    c.DM = a.DM / 100.0;
    c.CHO_A = a.CHO_A / 100.0;
    c.CHO_B1 = a.CHO_B1 / 100.0;
    c.CHO_B2 = a.CHO_B2 / 100.0;
    c.Protein_B1 = a.Protein_B1 / 100.0;
    c.Protein_B2 = a.Protein_B2 / 100.0;
    c.Protein_B3 = a.Protein_B3 / 100.0;
    // Listed in MacroMineral order, which indexes MacroMinerals.
    const float macroMinerals[kMacroMinerals] = {a.Ca, a.P, a.Mg, a.K, a.Na, a.Cl, a.S};
    for (int n = 0; n < kMacroMinerals; ++n)
        c.MacroMinerals[n] = macroMinerals[n] / 100.0;
    for (std::size_t n = 0; n < std::size(a.AminoAcids); ++n)
        c.AminoAcids[n] = a.AminoAcids[n];
    c.CostPerKg = a.Cost / 1000.0;
    // Cost 250 at DM 50 gives 250 / 500 = 0.5 per kg DM, and 0.25 per kg as fed.
    c.CostPerKgDM = a.DM != 0 ? a.Cost / (a.DM / 100.0 * 1000) : 0.0;
    c.eNDFShare = a.NDF / 100.0 * a.eNDF / 100;

    // Only ProgramError is caught; any other exception leaves FeedConstantsOf.
    try {
        c.fractions = DryMatterFractionsOf(a);
        c.fractionsKnown = true;
    } catch (const ProgramError&) {
        c.fractionsKnown = false;
        return c;
    }
    const DryMatterFractions& p = c.fractions;
    const auto share = [](float percent) { return percent / 100.0; };
    c.CHOShare = share(p.CHO);
    c.CAShare = share(p.CA);
    c.CB1Share = share(p.CB1);
    c.CB2Share = share(p.CB2);
    c.CCShare = share(p.CC);
    c.NFCShare = share(p.NFC);
    c.PAShare = share(p.PA);
    c.PB1Share = share(p.PB1);
    c.PB2Share = share(p.PB2);
    c.PB3Share = share(p.PB3);
    c.PCShare = share(p.PC);
    c.ProteinShare = share(p.Protein);
    return c;
}

void FeedConstantsTable::update(const FeedCollection& feeds, int n)
{
    // Resizing keeps the entries of feeds still within n; new entries start unknown, so they are
    // always computed.
    entries_.resize(static_cast<std::size_t>(n));
    for (int position = 1; position <= n; ++position) {
        Entry& entry = entries_[static_cast<std::size_t>(position - 1)];
        const FeedAnalysis analysis = AnalysisOf(*feeds.at(position));
        // A NaN in the analysis matches itself here, so the entry is reused.
        if (entry.known && SameBits(analysis, entry.analysis))
            continue;
        entry.analysis = analysis;
        entry.constants = FeedConstantsOf(analysis);
        entry.known = true;
    }
}

} // namespace zorv
