// Minerals and vitamins: for each of 17 nutrients what the ration supplies
// (eaten and bioavailable), what the group requires (from its parts for Ca and
// P of beef cattle and for most minerals of dairy cattle, from the dry matter
// fed otherwise), the excess, what is excreted in feces and urine, and a
// maximum tolerable concentration; then the phosphorus left for manure.
//
// The growth parts read the gain and protein in gain of the model state: the
// run computes the minerals once with the rumen stage, for the intakes the
// first summary pass reads, and again after its last growth stage, so the
// requirements it publishes rest on this run's gain (never on the previous
// run's, which a group that was just loaded does not have).
#include "model/animal_kind.h"
#include "model/model_arithmetic.h"
#include "model/model_checks.h"
#include "model/model_procedures.h"
#include "model/ration.h"

#include <array>
#include <string_view>

namespace zorv {
namespace {

enum Nutrient : int { Ca, P, Mg, K, Na, Cl, S, Co, Cu, I, Fe, Mn, Se, Zn, VitA, VitD, VitE };

// Ca to S are held in % of DM and eaten in g/d; the others per kg DM.
bool IsMacroMineral(int n)
{
    return n <= S;
}

float FeedConcentration(const FeedClass& f, int n)
{
    static constexpr std::array<float FeedClass::*, kNutrientCount> kFields = {
        &FeedClass::Ca, &FeedClass::P,  &FeedClass::Mg,   &FeedClass::K,    &FeedClass::Na,  &FeedClass::Cl,
        &FeedClass::s,  &FeedClass::Co, &FeedClass::Cu,   &FeedClass::i,    &FeedClass::Fe,  &FeedClass::Mn,
        &FeedClass::Se, &FeedClass::Zn, &FeedClass::VitA, &FeedClass::VitD, &FeedClass::VitE};
    return f.*kFields[static_cast<std::size_t>(n)];
}

float FeedBioavailability(const FeedClass& f, int n)
{
    static constexpr std::array<float FeedClass::*, kNutrientCount> kFields = {
        &FeedClass::CaBio,   &FeedClass::PBio,   &FeedClass::MgBio, &FeedClass::KBio,  &FeedClass::NaBio,
        &FeedClass::ClBio,   &FeedClass::SBio,   &FeedClass::CoBio, &FeedClass::CuBio, &FeedClass::IBio,
        &FeedClass::FeBio,   &FeedClass::MnBio,  &FeedClass::SeBio, &FeedClass::ZnBio, &FeedClass::VitABio,
        &FeedClass::VitDBio, &FeedClass::VitEBio};
    return f.*kFields[static_cast<std::size_t>(n)];
}

constexpr std::array<const char*, kNutrientCount> kUnits = {
    "(g/d)",  "(g/d)",  "(g/d)",  "(g/d)",  "(g/d)",  "(g/d)",       "(g/d)",       "(mg/d)", "(mg/d)",
    "(mg/d)", "(mg/d)", "(mg/d)", "(mg/d)", "(mg/d)", "(1000 IU/d)", "(1000 IU/d)", "(IU/d)"};

// Maximum tolerable concentration in the ration (the DietConc unit); Mg has
// one only under the beef scheme.
constexpr std::array<float, kNutrientCount> kMaxTolerable = {0,  0,    0.4f, 0, 0,   0,  0.4f, 10,     100,
                                                             50, 1000, 1000, 2, 500, 66, 9.9f, 1984.5f};

// The 17 arrays of the nutrients' records, re-created zero-filled for a
// computation (MinUnits_x as 17 empty texts).
struct MineralArrays {
    ResultArrayRange<float> Intake, Supplied, DietConc, Fecal, Urinary, Maint, Lactation, Growth, Pregnancy,
        TAC, NetReq, Required, Excess, FeedFecal, ExcessUrinary, Excretion, MaxTol;

    // `keepSupply`: Intake, Supplied and DietConc keep the values this run
    // gave them.
    static MineralArrays New(ModelState& m, bool keepSupply)
    {
        m.MinUnits_x.reset(0, kNutrientCount);
        const auto newArray = [](SingleArray& a) {
            a.reset(0, kNutrientCount);
            return a.range(0, kNutrientCount - 1);
        };
        const auto supplyArray = [&](SingleArray& a) {
            return keepSupply ? a.range(0, kNutrientCount - 1) : newArray(a);
        };
        return {supplyArray(m.MinIntake_x), supplyArray(m.MinSupplied_x), supplyArray(m.MinDietConc_x),
                newArray(m.MinFecal_x),     newArray(m.MinUrinary_x),   newArray(m.MinMaint_x),
                newArray(m.MinLactation_x), newArray(m.MinGrowth_x),    newArray(m.MinPregnancy_x),
                newArray(m.MinTAC_x),       newArray(m.MinNetReq_x),    newArray(m.MinRequired_x),
                newArray(m.MinExcess_x),    newArray(m.MinFeedFecal_x), newArray(m.MinExcessUrinary_x),
                newArray(m.MinExcretion_x), newArray(m.MinMaxTol_x)};
    }
};

// The record of one nutrient: element n of each Min*_x array.
struct NutrientRecord {
    ModelState& m;
    const AnimalKind& kind;
    const MineralArrays& a;
    int n;
    float& Intake() const { return a.Intake(n); }
    float& Supplied() const { return a.Supplied(n); }
    float& DietConc() const { return a.DietConc(n); }
    float& Fecal() const { return a.Fecal(n); }
    float& Urinary() const { return a.Urinary(n); }
    float& Maint() const { return a.Maint(n); }
    float& Lactation() const { return a.Lactation(n); }
    float& Growth() const { return a.Growth(n); }
    float& Pregnancy() const { return a.Pregnancy(n); }
    float& TAC() const { return a.TAC(n); }
    float& NetReq() const { return a.NetReq(n); }
    float& Required() const { return a.Required(n); }
    float& Excess() const { return a.Excess(n); }
    float& FeedFecal() const { return a.FeedFecal(n); }
    float& ExcessUrinary() const { return a.ExcessUrinary(n); }
    float& Excretion() const { return a.Excretion(n); }
    float& MaxTol() const { return a.MaxTol(n); }
};

// The nutrients' intake, bioavailable supply and concentration in the diet.
struct MineralSupply {
    ResultArrayRange<float> Intake, Supplied, DietConc;
};

// What each feed gives of every nutrient, eaten and bioavailable, summed in
// feed order into the zero-filled `a`; then the concentrations in the ration.
void ComputeSupply(ModelState& m, const MineralSupply& a, const AnimalGroupClass& group,
                   const FeedCollection& feeds)
{
    static_assert(int(kCalcium) == int(Ca) && int(kSulphur) == int(S) && int(kMacroMinerals) == S + 1);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& feed = FeedAt(feeds, i);
        const FeedConstants& c = constants.at(i);
        const float q = fed(i);
        const auto eat = [&](int n, double eaten) {
            AddTo(a.Intake(n), eaten);
            AddTo(a.Supplied(n), FeedBioavailability(feed, n) * eaten);
        };
        for (int n = 0; n < kMacroMinerals; ++n) // % of DM, eaten in g
            eat(n, c.MacroMinerals[n] * q * 1000);
        for (int n = kMacroMinerals; n < kNutrientCount; ++n) // per kg DM
            eat(n, double(FeedConcentration(feed, n)) * q);
    }
    const double dm = group.TotalDMFed;
    if (dm <= 0)
        return;
    for (int n = 0; n < kNutrientCount; ++n) {
        const double intake = a.Intake(n);
        a.DietConc(n) = ToSingle(IsMacroMineral(n) ? intake / (dm * 1000) * 100 : intake / dm);
    }
}

// The checked build: the supply the run kept is what computing it again gives.
void CheckSupplyOfRun(ModelState& m, const MineralArrays& a, const AnimalGroupClass& group,
                      const FeedCollection& feeds)
{
    std::array<float, kNutrientCount> intake{}, supplied{}, dietConc{};
    ComputeSupply(m, {{intake.data(), 0}, {supplied.data(), 0}, {dietConc.data(), 0}}, group, feeds);
    for (int n = 0; n < kNutrientCount; ++n) {
        const auto k = static_cast<std::size_t>(n);
        CheckKeptValue(SameBits(a.Intake(n), intake[k]) && SameBits(a.Supplied(n), supplied[k]) &&
                           SameBits(a.DietConc(n), dietConc[k]),
                       "the minerals' supply");
    }
}

// --- Beef scheme ---

// Factorial Ca and P: net needs over the absorption coefficient.
struct BeefFactorial {
    double maint;     // per kg SBW
    double growth;    // per g of protein in gain
    double lactation; // per kg milk
    double pregnancy; // per kg calf birth weight over the last 90 days
    double absorbed;  // absorption coefficient
};
constexpr BeefFactorial kBeefCa = {0.0154, 0.071, 1.23, 13.7, 0.5};
constexpr BeefFactorial kBeefP = {0.016, 0.045, 0.95, 7.6, 0.68};

void BeefFactorialRequirement(const NutrientRecord& r, const AnimalGroupClass& group, const BeefFactorial& c)
{
    r.Maint() = ToSingle(group.SBW * c.maint / c.absorbed);
    r.Growth() = ToSingle(r.m.SWG * 1000.0 * (r.m.ProteinInGain / 100.0) * c.growth / c.absorbed);
    r.Lactation() = ToSingle(group.MilkProduction * c.lactation / c.absorbed);
    r.Pregnancy() = group.DaysPregnant > 187 ? ToSingle(c.pregnancy / 90 * group.CBW / c.absorbed) : 0.0f;
    r.TAC() = 1;
    r.NetReq() = ToSingle(double(r.Pregnancy()) + r.Maint() + r.Lactation() + r.Growth());
}

// Concentration required in the dry matter fed by a growing, pregnant and
// lactating beef animal (% of DM for K, Na, Mg and S, per kg DM otherwise).
struct BeefConcentration {
    double growing, pregnant, lactating;
};
BeefConcentration BeefConcentrationOf(int n)
{
    switch (n) {
    case K:
        return {0.6, 0.6, 0.7};
    case Na:
        return {0.07, 0.07, 0.1};
    case Mg:
        return {0.1, 0.12, 0.2};
    case S:
        return {0.15, 0.15, 0.15};
    case Co:
        return {0.1, 0.1, 0.1};
    case Cu:
        return {10, 10, 10};
    case I:
        return {0.5, 0.5, 0.5};
    case Fe:
        return {50, 50, 50};
    case Mn:
        return {20, 40, 40};
    case Se:
        return {0.1, 0.1, 0.1};
    case Zn:
        return {30, 30, 30};
    case VitA:
        return {2.2, 2.8, 3.9};
    case VitD:
        return {0.275, 0.275, 0.275};
    default:
        return {0, 0, 0};
    }
}

void BeefConcentrationRequirement(const NutrientRecord& r, const AnimalGroupClass& group)
{
    const BeefConcentration c = BeefConcentrationOf(r.n);
    double concentration = 0;
    if (r.kind.is(AnimalTypeKind::GrowingFinishing))
        concentration = c.growing;
    else if (group.DaysPregnant > 0)
        concentration = c.pregnant;
    else if (group.DaysSinceCalving > 0)
        concentration = c.lactating;
    const double dm = group.TotalDMFed;
    r.NetReq() = ToSingle(IsMacroMineral(r.n) ? dm * 1000 * (concentration / 100) : dm * concentration);
    r.TAC() = 1;
}

void VitaminERequirement(const NutrientRecord& r, const AnimalGroupClass& group)
{
    const bool grazing = group.Activity.find("Grazing") != std::string::npos;
    const double perKg = r.kind.is(AnimalTypeKind::DryCow) ? (grazing ? 0.5 : 1.6) : (grazing ? 0.26 : 0.8);
    r.NetReq() = ToSingle(group.SBW * perKg);
    r.TAC() = 1;
}

void BeefRequirement(const NutrientRecord& r, const AnimalGroupClass& group)
{
    switch (r.n) {
    case Ca:
        BeefFactorialRequirement(r, group, kBeefCa);
        break;
    case P:
        BeefFactorialRequirement(r, group, kBeefP);
        break;
    case Cl:
        break; // no requirement: NetReq, TAC and Required stay 0
    case VitE:
        VitaminERequirement(r, group);
        break;
    default:
        BeefConcentrationRequirement(r, group);
        break;
    }
}

// --- Dairy scheme ---

// Pregnancy curve of Ca and P, the daily gain of the conceptus on day t.
double PregnancyCurve(double scale, double rate, double decline, double t)
{
    const auto accreted = [&](double day) { return scale * Exp((rate - decline * day) * day); };
    return accreted(t) - accreted(t - 1);
}

double CopperForPregnancy(std::int16_t daysPregnant)
{
    if (daysPregnant == 0)
        return 0;
    if (daysPregnant < 100)
        return 0.5;
    if (daysPregnant <= 225)
        return 1.5;
    return 2.0;
}

// Extra urinary K and Na of a hot day (g per 100 kg SBW).
double HeatLoss(const AnimalGroupClass& group, double moderate, double hot)
{
    if (group.Temp < 25)
        return 0;
    return group.SBW / 100.0 * (group.Temp <= 30 ? moderate : hot);
}

// The parts of a factorial dairy requirement, before they are stored.
struct DairyParts {
    double fecal = 0, urinary = 0, pregnancy = 0, lactation = 0, growth = 0;
};

DairyParts DairyFactorialParts(int n, const AnimalGroupClass& group, const AnimalKind& kind, double swg,
                               RememberedPowers& powers)
{
    const double sbw = group.SBW;
    const double milk = group.MilkProduction;
    const double dm = group.TotalDMFed;
    const std::int16_t dp = group.DaysPregnant;
    const std::int16_t dsc = group.DaysSinceCalving;
    const bool latePregnancy = dp > 190;
    const auto fixedPregnancy = [&](double value) { return latePregnancy ? value : 0.0; };
    const bool growsWithWeight = sbw > 0 && swg > 0;
    const auto weightRatio = [&] {
        return powers.MatureWeight(double(group.MW), 0.22) * powers.BodyWeight(sbw, -0.22);
    };
    DairyParts p;
    switch (n) {
    case Ca:
        p.fecal = sbw / 100 * (dsc > 0 ? 3.1 : 1.54);
        p.urinary = sbw / 100 * 0.08;
        p.pregnancy = latePregnancy ? PregnancyCurve(0.02456, 0.05581, 0.00007, dp) : 0;
        if (dsc != 0) {
            const bool holsteinLike = kind.holsteinBreed || kind.milkingShorthornBreed;
            p.lactation = milk * (holsteinLike ? 1.22 : kind.jerseyBreed ? 1.45 : 1.37);
        }
        p.growth = growsWithWeight ? 9.83 * weightRatio() * (swg / 0.96) : 0;
        break;
    case P:
        p.fecal = dm * (kind.cowInType ? 1.0 : 0.8);
        p.urinary = sbw * 0.002;
        p.pregnancy = dp >= 190 ? PregnancyCurve(0.02743, 0.05527, 0.000075, dp) : 0;
        p.lactation = dsc != 0 ? milk * 1 : 0;
        p.growth = growsWithWeight ? (1.2 + 4.635 * weightRatio()) * (swg / 0.96) : 0;
        break;
    case K:
        p.fecal = dm * (kind.lactatingCow() ? 6.1 : 2.6);
        p.urinary = sbw * 0.038 + HeatLoss(group, 0.04, 0.4);
        p.pregnancy = fixedPregnancy(1.027);
        p.lactation = milk * 1.5;
        p.growth = swg * 1.6;
        break;
    case Na:
        p.fecal = dm * (kind.lactatingCow() ? 0.038 : 0.015);
        p.urinary = 0 + HeatLoss(group, 0.1, 0.5);
        p.pregnancy = fixedPregnancy(1.39);
        p.lactation = milk * 0.63;
        p.growth = swg / 0.96 * 1.4;
        break;
    case Cl:
        p.fecal = sbw / 100 * 2.25;
        p.pregnancy = fixedPregnancy(1.0);
        p.lactation = milk * 1.15;
        p.growth = swg / 0.96;
        break;
    case Mg:
        p.fecal = sbw * 0.003;
        p.pregnancy = fixedPregnancy(0.33);
        p.lactation = dsc != 0 ? milk * 0.15 : 0;
        p.growth = swg / 0.96 * 0.45;
        break;
    case Cu:
        p.fecal = sbw * 0.0071;
        p.pregnancy = CopperForPregnancy(dp);
        p.lactation = dsc != 0 ? milk * 0.15 : 0;
        p.growth = swg / 0.96 * 1.15;
        break;
    case Fe:
        p.pregnancy = fixedPregnancy(18);
        p.lactation = milk * 1;
        p.growth = swg / 0.96 * 34;
        break;
    case Mn:
        p.fecal = sbw * 0.002;
        p.pregnancy = fixedPregnancy(0.3);
        p.lactation = dsc > 0 ? milk * 0.03 : 0;
        p.growth = swg / 0.96 * 0.7;
        break;
    case Zn:
        p.fecal = sbw * 0.033;
        p.urinary = sbw * 0.012;
        p.pregnancy = fixedPregnancy(12);
        p.lactation = milk * 4;
        p.growth = swg / 0.96 * 24;
        break;
    default:
        break;
    }
    return p;
}

bool IsDairyFactorial(int n)
{
    switch (n) {
    case Ca:
    case P:
    case K:
    case Na:
    case Cl:
    case Mg:
    case Cu:
    case Fe:
    case Mn:
    case Zn:
        return true;
    default:
        return false;
    }
}

void DairyRequirement(const NutrientRecord& r, const AnimalGroupClass& group)
{
    if (IsDairyFactorial(r.n)) {
        const DairyParts p = DairyFactorialParts(r.n, group, r.kind, r.m.SWG, r.m.Powers);
        r.Fecal() = ToSingle(p.fecal);
        r.Urinary() = ToSingle(p.urinary);
        r.Pregnancy() = ToSingle(p.pregnancy);
        r.Lactation() = ToSingle(p.lactation);
        r.Growth() = ToSingle(p.growth);
        r.NetReq() = ToSingle(double(r.Urinary()) + r.Fecal() + r.Pregnancy() + r.Lactation() + r.Growth());
        r.TAC() = 1;
        return;
    }
    const double sbw = group.SBW;
    const double dm = group.TotalDMFed;
    switch (r.n) {
    case S:
        r.NetReq() = ToSingle(dm * 2);
        break;
    case Co:
        r.NetReq() = ToSingle(dm * 0.11);
        break;
    case I:
        r.NetReq() = ToSingle(sbw / 100 * (group.DaysSinceCalving > 0 ? 1.5 : 0.6));
        break;
    case Se:
        r.NetReq() = ToSingle(dm * 0.3);
        break;
    case VitA:
        r.NetReq() = ToSingle(
            sbw * (r.kind.is(AnimalTypeKind::ReplacementHeifer) && group.DaysPregnant < 260 ? 0.08 : 0.11));
        break;
    case VitD:
        r.NetReq() = ToSingle(sbw * 0.03);
        break;
    case VitE:
        VitaminERequirement(r, group);
        return;
    default:
        break;
    }
    r.TAC() = 1;
}

// --- Excretion ---

// Shares of a surplus excreted in feces (the rest in urine).
double FecalShareOfSurplus(int n)
{
    switch (n) {
    case Ca:
        return 0.9;
    case P:
        return 0.99;
    case Mg:
        return 0.75;
    case K:
        return 0;
    default:
        return 0.5; // Na, Cl
    }
}

void ComputeExcretion(const NutrientRecord& r, bool beefScheme)
{
    if (r.n > Cl) {
        r.FeedFecal() = 0;
        r.ExcessUrinary() = 0;
        r.Excretion() = r.Excess();
        r.MaxTol() = kMaxTolerable[static_cast<std::size_t>(r.n)];
        return;
    }
    const float surplus = ToSingle(double(r.Intake()) * r.TAC() - r.NetReq());
    const double fecalShare = FecalShareOfSurplus(r.n);
    double feedFecal = double(r.Intake()) - double(r.Intake()) * r.TAC();
    if (surplus > 0)
        feedFecal += fecalShare * surplus;
    r.FeedFecal() = ToSingle(feedFecal);
    r.ExcessUrinary() = surplus > 0 ? ToSingle((1 - fecalShare) * surplus) : 0.0f;
    const bool maintenanceBase = (r.n == Ca || r.n == P) && !r.kind.dairyBreed();
    const double base = maintenanceBase ? double(r.Maint()) : double(r.Urinary()) + r.Fecal();
    r.Excretion() = ToSingle(base + r.FeedFecal() + r.ExcessUrinary());
    r.MaxTol() = r.n == Mg && !beefScheme ? 0.0f : kMaxTolerable[static_cast<std::size_t>(r.n)];
}

} // namespace

void ComputeMineralsAndVitamins(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                bool computeOnly)
{
    // The supply does not change within a run: the run's second computation
    // keeps what its first found.
    const bool supplyKnown = m.MineralSupplyOfRun;
    const MineralArrays a = MineralArrays::New(m, supplyKnown);
    const AnimalKind& kind = AnimalKindOf(m, group);
    const bool beefScheme = kind.breedType != BreedTypeKind::BeefXDairy && !kind.dairyBreed();
    const bool againstSupplied = kind.mineralBalanceOnAbsorbedSupply;

    if (!supplyKnown) {
        ComputeSupply(m, {a.Intake, a.Supplied, a.DietConc}, group, feeds);
        m.MineralSupplyOfRun = m.RationIndexed;
    } else if constexpr (kModelChecks) {
        CheckSupplyOfRun(m, a, group, feeds);
    }
    for (int n = 0; n < kNutrientCount; ++n) {
        const NutrientRecord r{m, kind, a, n};
        m.MinUnits_x(n) = kUnits[static_cast<std::size_t>(n)];
        if (beefScheme)
            BeefRequirement(r, group);
        else
            DairyRequirement(r, group);
        if (!(beefScheme && n == Cl))
            r.Required() = ToSingle(Quotient(r.NetReq(), r.TAC()));
        r.Excess() = ToSingle(double(againstSupplied ? r.Supplied() : r.Intake()) - r.Required());
        if (n == P)
            m.P_Manure = ToSingle(double(r.Intake()) - r.Lactation() - r.Pregnancy() - r.Growth());
        ComputeExcretion(r, beefScheme);
    }
    if (!computeOnly) {
        m.PublishMinerals();
        m.Publish(ResultId::P_Manure);
    }
}

} // namespace zorv
