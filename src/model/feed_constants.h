// What the stages read of a feed that follows from the feed's analysis alone:
// its percentages as fractions (NDF / 100) and the carbohydrate and protein
// fractions of its dry matter. They depend on no ration, group or setting, so
// the model state keeps them from run to run and works a feed's values out
// again only when its analysis has changed: an optimizer's thousands of runs
// over the same feeds divide each percentage once.
//
// Each value is the very expression a stage would evaluate (the same operands
// in the same order), so reading it here or computing it on the spot gives
// the same bits.
#pragma once

#include "core/feed.h"
#include "core/result_array.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace zorv {

// The analysis values the constants are worked out from, copied from the feed.
struct FeedAnalysis {
    float NDF, eNDF, Lignin, Forage, CP, Fat, Ash, Starch, Starch_DM, Sugar;
    float Lactic, Acetic, Propionic, Butyric, IsoButyric;
    float SolP, NPN, NDFIP, ADFIP;
    float CHO_A, CHO_B1, CHO_B2, Protein_B1, Protein_B2, Protein_B3;
    float AminoAcids[10]; // Met, Lys, Arg, Thr, Leu, Ile, Val, His, Phe and Trp
    float ID_CHO_A, ID_CHO_B1, ID_CHO_B2, ID_Protein_B1, ID_Protein_B2, ID_Protein_B3, ID_Fat, ID_Ash;
    float DM, Cost;
    float Ca, P, Mg, K, Na, Cl, S;
};
FeedAnalysis AnalysisOf(const FeedClass& feed);

// Carbohydrate and protein fractions of a feed, % of its dry matter whatever
// is fed: the values of pCHO_x to pProtein_x.
struct DryMatterFractions {
    float CHO, CA, CB1, CB2, CC, NFC;
    float PA, PB1, PB2, PB3, PC, Protein;
};
// Carbohydrate: C (lignin x 2.4) first; B2 the NDF left after the protein
// bound to NDF and after C; NFC what is left of the carbohydrate; B1 the
// starch share of NFC and A the rest. Protein: A (non-protein N) first; B1
// the rest of the soluble protein; C bound to ADF; B3 bound to NDF but not to
// ADF; B2 the rest. A value a Single cannot hold is error 6.
DryMatterFractions DryMatterFractionsOf(const FeedAnalysis& a);

// The macro minerals, in the order of the model's nutrients.
enum MacroMineral : int { kCalcium, kPhosphorus, kMagnesium, kPotassium, kSodium, kChlorine, kSulphur, kMacroMinerals };

struct FeedConstants {
    // Percentages of the analysis as fractions: NDF is NDF / 100.
    double NDF, eNDF, Lignin, Forage, CP, Fat, Ash, Starch_DM, Sugar;
    double Lactic, Acetic, Propionic, Butyric, IsoButyric;
    double ID_CHO_A, ID_CHO_B1, ID_CHO_B2, ID_Protein_B1, ID_Protein_B2, ID_Protein_B3, ID_Fat, ID_Ash;
    double DM;
    // Degradation rates per hour: CHO_A is CHO_A / 100.
    double CHO_A, CHO_B1, CHO_B2, Protein_B1, Protein_B2, Protein_B3;
    double MacroMinerals[kMacroMinerals]; // % of DM / 100
    double AminoAcids[10];                // % of the insoluble protein, in the order of the analysis
    double CostPerKg;   // Cost / 1000, money per kg as fed
    double CostPerKgDM; // Cost / (DM / 100 x 1000), money per kg of dry matter; 0 without dry matter
    // The effective NDF's share of the dry matter: NDF / 100 x eNDF / 100.
    double eNDFShare;

    // False when working the fractions out raised an error: the stage that
    // reads them works them out itself and meets the error where it would.
    bool fractionsKnown;
    DryMatterFractions fractions;
    // Each fraction / 100: its share of the dry matter.
    double CHOShare, CAShare, CB1Share, CB2Share, CCShare, NFCShare;
    double PAShare, PB1Share, PB2Share, PB3Share, PCShare, ProteinShare;
};
FeedConstants FeedConstantsOf(const FeedAnalysis& a);

// The same bits in every value (for the checked build, see model_checks.h):
// the 49 doubles before fractionsKnown, the flag, the fractions' 12 floats
// and the 12 doubles after them, compared as runs of bytes without padding.
inline bool SameBits(const FeedConstants& a, const FeedConstants& b)
{
    constexpr std::size_t kFlag = offsetof(FeedConstants, fractionsKnown);
    constexpr std::size_t kFractions = offsetof(FeedConstants, fractions);
    constexpr std::size_t kShares = offsetof(FeedConstants, CHOShare);
    static_assert(kFlag == 49 * sizeof(double) && sizeof(DryMatterFractions) == 12 * sizeof(float) &&
                      sizeof(FeedConstants) - kShares == 12 * sizeof(double),
                  "a value added to FeedConstants is compared here too");
    const auto bytes = [](const FeedConstants& c) { return reinterpret_cast<const unsigned char*>(&c); };
    return a.fractionsKnown == b.fractionsKnown && std::memcmp(bytes(a), bytes(b), kFlag) == 0 &&
           std::memcmp(bytes(a) + kFractions, bytes(b) + kFractions, sizeof(DryMatterFractions)) == 0 &&
           std::memcmp(bytes(a) + kShares, bytes(b) + kShares, sizeof(FeedConstants) - kShares) == 0;
}

// The constants of feeds 1 to n of a collection, each with the analysis it
// was worked out from.
class FeedConstantsTable {
public:
    // Brings the table up to date with feeds 1 to `n`: a feed whose analysis
    // is bit for bit what it was keeps its constants.
    void update(const FeedCollection& feeds, int n);

    // The constants of feed `position`, 1 to n of the last update.
    const FeedConstants& at(int position) const { return entries_[static_cast<std::size_t>(position - 1)].constants; }

private:
    struct Entry {
        bool known = false; // the constants are those of the analysis
        FeedAnalysis analysis;
        FeedConstants constants;
    };
    std::vector<Entry> entries_;
};

} // namespace zorv
