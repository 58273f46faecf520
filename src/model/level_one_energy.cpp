// Level 1 energy and protein supply: each feed's TDN from its chemical
// analysis (a summative equation, or Detmann's equations with that setting),
// discounted for intake above maintenance, then digestible, metabolizable and
// net energy per feed and for the ration, metabolizable protein from microbes
// and from undegraded feed protein, the ruminal N balance and the ration's
// degradable protein. It overwrites the energy values of the Level 2 stage.
#include "core/animal_group_texts.h"
#include "model/animal_kind.h"
#include "model/energy_equations.h"
#include "model/feed_net_energy.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

#include <array>
#include <string_view>

namespace zorv {
namespace {

using R = ResultId;

constexpr std::string_view kByProductFeed = "By-Product Feed";

// NDF of a feed's N-corrected fibre below which the summative equation would
// divide by nothing; the feed is computed with this floor instead.
constexpr float kNDFnFloor = 0.00001f;

bool IsDairyCowOfDairyBreed(const AnimalKind& kind)
{
    return kind.dairyBreed() &&
           (kind.is(AnimalTypeKind::DryCow) || kind.is(AnimalTypeKind::LactatingDairyCow));
}

bool IsLactatingDairyCowOfDairyBreed(const AnimalKind& kind)
{
    return kind.is(AnimalTypeKind::LactatingDairyCow) && kind.dairyBreed();
}

// The offsets of the undegraded-protein equation and the intake-discount
// coefficients, by forage share (and, for the discount, animal and weight).
struct UndegradedProteinOffsets {
    float a, b, c, d;
};
constexpr UndegradedProteinOffsets kForageOffsets = {0, 0, 0, 0};
constexpr UndegradedProteinOffsets kConcentrateOffsets = {-0.07f, 0.01f, 0.17f, 0.09f};

using DiscountCoefficients = std::array<float, 5>;
constexpr DiscountCoefficients kDairyForage = {0.209f, -20.37f, 0.249f, 0.398f, -0.0036f};
constexpr DiscountCoefficients kDairyConcentrate = {0.1f, -4.853f, 0.06f, 0.122f, -0.0005f};
constexpr DiscountCoefficients kHeavyForage = {0.118f, -15.809f, 0.195f, 0.298f, -0.0025f};
constexpr DiscountCoefficients kLightForage = {0.15f, -17.371f, 0.21f, 0.341f, -0.0031f};
constexpr DiscountCoefficients kHeavyConcentrate = {0.086f, -4.653f, 0.055f, 0.101f, -0.0001f};
constexpr DiscountCoefficients kLightConcentrate = {0.073f, -4.051f, 0.05f, 0.093f, -0.0002f};

const DiscountCoefficients& DiscountCoefficientsFor(const AnimalKind& kind, float sbw, const FeedClass& feed)
{
    const bool forage = feed.Forage >= 50;
    if (kind.is(AnimalTypeKind::LactatingDairyCow))
        return forage ? kDairyForage : kDairyConcentrate;
    const bool heavy = sbw > 250;
    if (forage)
        return heavy ? kHeavyForage : kLightForage;
    return heavy ? kHeavyConcentrate : kLightConcentrate;
}

// Ruminally undegraded protein (% of CP) at `intakeAboveMaint` multiples of
// maintenance above maintenance.
float UndegradedProteinAtIntake(const FeedClass& feed, float intakeAboveMaint)
{
    const UndegradedProteinOffsets& o = feed.Forage >= 50 ? kForageOffsets : kConcentrateOffsets;
    const double L = intakeAboveMaint;
    return ToSingle((1 + double(o.b)) * feed.UIP1X + (0.167 + double(o.a)) + (4.3 + double(o.c)) * L +
                    (double(o.d) - 0.032) * feed.UIP1X * L);
}

// The parts of a feed's analysis that its TDN is computed from (% of DM).
struct FeedFibre {
    float ADICPReturn;    // insoluble protein added back to the corrected NDF
    float CPDigestFactor; // true digestibility of the CP, fraction
    float NDFn;           // N-corrected NDF
    float LigninDM;
};

FeedFibre FibreOf(const FeedClass& feed)
{
    const float ADICP = ToSingle(feed.ADFIP / 100.0 * feed.CP);
    const float NDICP = ToSingle(feed.NDFIP / 100.0 * feed.CP);
    FeedFibre f{};
    if (feed.Forage > 50) {
        f.ADICPReturn = ToSingle(0.7 * ADICP);
        f.CPDigestFactor = ToSingle(Exp(-0.012 * feed.ADFIP));
    } else {
        f.ADICPReturn = ToSingle(0.4 * ADICP);
        f.CPDigestFactor = ToSingle(1 - 0.004 * feed.ADFIP);
    }
    f.NDFn = ToSingle(double(feed.NDF) - NDICP + f.ADICPReturn);
    f.LigninDM = ToSingle(feed.Lignin / 100.0 * feed.NDF);
    return f;
}

// TDN (% of DM) at maintenance intake by the summative equation. A by-product
// feed without corrected NDF has no fibre term; any other feed without it is
// computed with the floor, which `fibre` then keeps.
double SummativeTDN(const FeedClass& feed, FeedFibre& fibre)
{
    const double fat = feed.Fat;
    if (feed.Category == kByProductFeed && fibre.NDFn <= 0)
        return 2.7 * (fat - 1) + double(fibre.CPDigestFactor) * feed.CP +
               0.98 * (100.0 - feed.CP - feed.Ash - fat) - 7;
    if (fibre.NDFn <= 0)
        fibre.NDFn = kNDFnFloor;
    const double ndfn = fibre.NDFn;
    const double lignin = fibre.LigninDM;
    return 0.75 * (ndfn - lignin) * (1 - Power(lignin / ndfn, 0.667)) +
           0.98 * (100 - ndfn - feed.CP - feed.Ash - fat + fibre.ADICPReturn) +
           double(fibre.CPDigestFactor) * feed.CP + 2.7 * (fat - 1) - 7;
}

// TDN (% of DM) by Detmann's equations, lactating or not. A feed without
// corrected NDF has no digestible NDF.
double DetmannTDN(const FeedClass& feed, const FeedFibre& fibre, bool lactating)
{
    const double fat = feed.Fat;
    const double ndfn = fibre.NDFn;
    const double tdEE = 0.8596 * fat - (lactating ? 0.21 : 0.18);
    const double tdCP = 0.7845 * feed.CP - (lactating ? 0.97 : 1.61);
    const double tdNFC = 0.9507 * (100 - ndfn - feed.CP - feed.Ash - fat) - (lactating ? 5.72 : 5.11);
    double tdNDF = 0;
    if (ndfn > 0) {
        const double k = lactating ? 0.67 : 0.835;
        tdNDF = (ndfn - fibre.LigninDM) * k * (1 - Power(fibre.LigninDM / ndfn, 0.85));
    }
    return tdNFC + tdCP + tdNDF + 2.25 * tdEE;
}

// Microbial yield factor of a ration low in effective NDF.
float EffectiveFibreYieldFactor(const ModelState& m, const AnimalGroupClass& group)
{
    const double eNDF = group.TotalDMFed > 0 ? m.TotaleNDF / double(group.TotalDMFed) * 100 : 0;
    return eNDF >= 20 ? 1.0f : ToSingle(1 - (20 - eNDF) * 0.025);
}

void NewArrays(ModelState& m)
{
    for (SingleArray* a : {&m.TDN_x, &m.DiscTDN_x, &m.DE_x, &m.MEng_x, &m.MEng_Conc_x, &m.MP_x})
        m.NewPerFeedArray(*a);
    for (float* v : {&m.TotalTDN, &m.TotalDiscTDN, &m.TotalDE, &m.MEI, &m.TotalNEmConc, &m.TotalNEgConc,
                     &m.TotalNElConc, &m.TotalDietMP, &m.MPFromBact, &m.MPFromUndigFeed})
        *v = 0;
}

} // namespace

void ComputeLevelOneEnergy(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                           bool computeOnly)
{
    NewArrays(m);
    const FeedNetEnergyArrays netEnergy = NewFeedNetEnergyArrays(m);
    const float dm = group.TotalDMFed;
    const float intakeAboveMaint = m.Im > 0 ? ToSingle(double(dm) / m.Im - 1) : 0.0f;
    const float yieldFactor = EffectiveFibreYieldFactor(m, group);
    const AnimalKind& kind = AnimalKindOf(m, group);
    const bool dairyCow = IsDairyCowOfDairyBreed(kind);
    const bool lactatingDairyCow = IsLactatingDairyCowOfDairyBreed(kind);
    float uipSum = 0;

    const auto TDN_x = m.PerFeed(m.TDN_x);
    const auto DiscTDN_x = m.PerFeed(m.DiscTDN_x);
    const auto DE_x = m.PerFeed(m.DE_x);
    const auto MEng_x = m.PerFeed(m.MEng_x);
    const auto MEng_Conc_x = m.PerFeed(m.MEng_Conc_x);
    const auto MP_x = m.PerFeed(m.MP_x);
    const auto fed = QuantitiesFedByName(m, group, feeds);
    const auto fedAt = QuantitiesFedAt(m, group);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& feed = FeedAt(feeds, i);
        const float q = fed(i);
        FeedFibre fibre = FibreOf(feed);
        const float uip = UndegradedProteinAtIntake(feed, intakeAboveMaint);
        AddTo(uipSum, double(uip) * q);

        // TDN and its discount for intake above maintenance (no discount with
        // Detmann's equations).
        float tdn = ToSingle(SummativeTDN(feed, fibre));
        if (m.Settings.UseDetmann)
            tdn = ToSingle(DetmannTDN(feed, fibre, kind.lactatingCow()));
        TDN_x(i) = tdn > 0 ? tdn : 0.0f;
        if (m.Settings.UseDetmann) {
            DiscTDN_x(i) = TDN_x(i);
        } else {
            const DiscountCoefficients& c = DiscountCoefficientsFor(kind, group.SBW, feed);
            const double L = intakeAboveMaint;
            const double t = TDN_x(i);
            const float discount =
                t > 0 ? ToSingle(c[0] + c[1] * L + c[2] * t * L + c[3] * double(feed.NDF) * L +
                                 c[4] * t * double(feed.NDF) * L)
                      : 0.0f;
            DiscTDN_x(i) = ToSingle((1 - discount / 100.0) * t);
        }
        DE_x(i) = ToSingle(DiscTDN_x(i) / 100.0 * kMcalPerKgTDN);
        AddTo(m.TotalTDN, double(q) * TDN_x(i));
        AddTo(m.TotalDiscTDN, double(q) * DiscTDN_x(i));
        AddTo(m.TotalDE, double(q) * DE_x(i));

        // Metabolizable and net energy.
        MEng_x(i) = dairyCow ? ToSingle(q * (DE_x(i) * 1.01 - 0.45)) : ToSingle(DE_x(i) * 0.82 * q);
        MEng_Conc_x(i) = q > 0 ? NotBelowZero(MEng_x(i) / double(q)) : 0.0f;
        AddTo(m.MEI, MEng_x(i));
        StoreFeedNetEnergy(netEnergy, i, q, lactatingDairyCow, NetEnergyRule::LevelOne);

        // Metabolizable protein from microbes grown on the digested feed and
        // from the feed protein that escapes the rumen.
        const double atPosition = fedAt(i);
        const double microbial = yieldFactor * 0.64 * 0.13 * (1000 * atPosition * DiscTDN_x(i) / 100);
        const double undegraded = 0.8 * (1000 * atPosition * (uip / 100.0 * feed.CP / 100));
        MP_x(i) = ToSingle(undegraded + microbial);
        AddTo(m.MPFromBact, microbial);
        AddTo(m.MPFromUndigFeed, undegraded);
        AddTo(m.TotalDietMP, MP_x(i));
    }

    if (dm > 0) {
        m.TotalTDN = ToSingle(m.TotalTDN / double(dm));
        m.TotalDiscTDN = ToSingle(m.TotalDiscTDN / double(dm));
        m.TotalDE = ToSingle(m.TotalDE / double(dm));
        uipSum = ToSingle(uipSum / double(dm));
        m.TotalDIP = ToSingle((100.0 - uipSum) / 100);
    } else {
        m.TotalTDN = m.TotalDiscTDN = m.TotalDE = uipSum = m.TotalDIP = 0;
    }
    m.TotalMEConc = dm > 0 ? ToSingle(m.MEI / double(dm)) : 0.0f;
    m.TotalNElConc = ToSingle(NetEnergyForLactation(m.TotalMEConc));
    m.TotalNEmConc =
        lactatingDairyCow ? m.TotalNElConc : ToSingle(LevelOneNetEnergyForMaintenance(m.TotalMEConc));
    if (group.Additive.find(kAdditiveIonophore) != std::string::npos && !group.AddedFat)
        m.TotalNEmConc = ToSingle(m.TotalNEmConc * 1.12);
    m.TotalNEgConc = ToSingle(LevelOneNetEnergyForGain(m.TotalMEConc));

    // Ruminal N balance: degraded feed N and recycled N less microbial N.
    const double microbialN = m.TotalDiscTDN / 100.0 * dm * 1000 * 0.13 * yieldFactor * 0.16;
    m.RuminalNBal = ToSingle((1 - uipSum / 100.0) * dm * 1000 * (m.pTotalProtein / 100.0) / 6.25 +
                             m.RecycledN - microbialN);
    m.perRuminalNBal = microbialN > 0 ? ToSingle(m.RumenNBal / microbialN + 1) : 0.0f;

    if (!computeOnly && m.LevelOneRun)
        m.Publish<R::TDN_x,       R::DiscTDN_x,    R::DE_x,           R::MEng_x,       R::MEng_Conc_x,
                  R::MEI,         R::TotalMEConc,  R::NEl_Conc_x,     R::NEm_Conc_x,   R::NEg_Conc_x,
                  R::NEl_x,       R::NEg_x,        R::NEm_x,          R::TotalTDN,     R::TotalDiscTDN,
                  R::TotalDE,     R::TotalNEmConc, R::TotalNEgConc,   R::TotalNElConc, R::MP_x,
                  R::TotalDietMP, R::RuminalNBal,  R::perRuminalNBal, R::TotalDIP>();
}

} // namespace zorv
