// Balances and allowable performance, the last computation of a run: the ME
// and MP supply set against the requirements function by function, the gain
// and milk that ME, MP and the first two amino acids allow, the limiting amino
// acids, the outlook for body condition, the diet summary, and at the end the
// maintenance intake and retained energy recomputed with the urea cost.
#include "model/animal_kind.h"
#include "model/diet_summary.h"
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"

#include <cmath>
#include <string_view>

namespace zorv {
namespace {

using R = ResultId;

// Index of the function arrays.
enum Function : int { Total, Maintenance, Pregnancy, Lactation, Growth, Reserves };
constexpr int kFunctions = 6;
constexpr int kAminoAcids = 10;
// Methionine and lysine, the two amino acids ranked and allowed for.
constexpr int kRankedAminoAcids = 2;

// Start values of the amino-acid ranking and allowances: above anything real.
constexpr float kNoLimit = 1000000;
constexpr float kNoSecondLimit = 100000;

constexpr std::string_view kDaysToLose = "Days to Lose 1 Condition Score :  ";
constexpr std::string_view kDaysToReachOne = "Days to Reach Condition Score 1 :  ";
constexpr std::string_view kDaysToReachNine = "Days to Reach Condition Score 9 :  ";
constexpr std::string_view kDaysToReachFive = "Days to Reach Condition Score 5 :  ";
constexpr std::string_view kDaysToGain = "Days to Gain 1 Condition Score :  ";

// What growth leaves goes to reserves, what it lacks comes from them; the
// totals count maintenance, pregnancy, lactation and growth.
void CloseBalance(SingleArray& avail, SingleArray& req, SingleArray& diff)
{
    const float left = diff(Growth);
    avail(Reserves) = left > 0 ? left : 0.0f;
    req(Reserves) = left > 0 ? 0.0f : -left;
    diff(Reserves) = ToSingle(double(avail(Reserves)) - req(Reserves));
    req(Total) = ToSingle(double(req(Maintenance)) + req(Pregnancy) + req(Lactation) + req(Growth));
    diff(Total) = ToSingle(double(avail(Total)) - req(Total));
}

// ME and MP by function: each function takes what the one before left,
// deficits included.
void ComputeFunctionBalances(ModelState& m, const AnimalKind& kind)
{
    for (SingleArray* a : {&m.MEAvail_x, &m.MEReq_x, &m.MEDiff_x, &m.MPAvail_x, &m.MPReq_x, &m.MPDiff_x})
        a->reset(0, kFunctions);
    m.MEAvail_x(Total) = m.MEI;
    m.MPAvail_x(Total) = m.TotalDietMP;
    m.MEReq_x(Maintenance) = m.MEm;
    m.MEReq_x(Pregnancy) = m.MEPreg;
    m.MEReq_x(Lactation) = m.MELact;
    m.MEReq_x(Growth) = m.MEGrowth;
    m.MPReq_x(Maintenance) = m.MPMaint;
    m.MPReq_x(Pregnancy) = m.MPPreg;
    m.MPReq_x(Lactation) = m.MPLact;
    m.MPReq_x(Growth) = m.MPGrowth;
    for (int g = Maintenance; g <= Growth; ++g) {
        m.MEAvail_x(g) = g == Maintenance ? m.MEI : m.MEDiff_x(g - 1);
        m.MPAvail_x(g) = g == Maintenance ? m.TotalDietMP : m.MPDiff_x(g - 1);
        // A growing animal puts all ME left into growth.
        if (g == Growth && kind.growing())
            m.MEReq_x(Growth) = m.MEAvail_x(Growth);
        m.MEDiff_x(g) = ToSingle(double(m.MEAvail_x(g)) - m.MEReq_x(g));
        m.MPDiff_x(g) = ToSingle(double(m.MPAvail_x(g)) - m.MPReq_x(g));
    }
    CloseBalance(m.MEAvail_x, m.MEReq_x, m.MEDiff_x);
    CloseBalance(m.MPAvail_x, m.MPReq_x, m.MPDiff_x);
    m.perMEDiffTotal =
        m.MEReq_x(Total) > 0 ? ToSingle(m.MEAvail_x(Total) / double(m.MEReq_x(Total)) * 100) : 0.0f;
    m.perMPDiffTotal =
        m.MPReq_x(Total) > 0 ? ToSingle(m.MPAvail_x(Total) / double(m.MPReq_x(Total)) * 100) : 0.0f;
}

void ComputeAllowableGainAndMilk(ModelState& m, const AnimalGroupClass& group)
{
    const double milk = group.MilkProduction;
    const double conceptusGain = m.ADGPreg / 1000.0; // kg/d
    m.PredictedDMI = m.PredDMI;
    m.ActualDMI = group.TotalDMFed;
    m.TargetADGwoConceptus = m.ADG;
    m.TargetADGwConceptus = ToSingle(conceptusGain + m.ADG);
    m.MEAllowableGain = ToSingle((m.SWG * 1000.0 + m.ADGPreg) / 1000);
    if (m.ProteinInGain == 0)
        m.MPAllowableGain = ToSingle(conceptusGain);
    else if (m.ProteinInGainToMPg > 0 && m.ProteinInGain > 0)
        m.MPAllowableGain = ToSingle(((double(m.MPAvail_x(Growth)) - m.MPMammogenesis) / 1000) /
                                         ((m.ProteinInGain / 100.0) / m.ProteinInGainToMPg) +
                                     conceptusGain);
    else
        m.MPAllowableGain = 0;
    m.MEAllowableMilk =
        milk > 0 && m.MELact > 0 ? ToSingle(m.MEDiff_x(Reserves) / (m.MELact / milk) + milk) : 0.0f;
    m.MPAllowableMilk =
        m.MPReq_x(Lactation) > 0
            ? ToSingle((double(m.MPDiff_x(Growth)) + m.MPReq_x(Lactation)) / m.MPReq_x(Lactation) * milk)
            : 0.0f;
}

// Methionine and lysine: their balance, the one whose supply covers its
// requirement least is first limiting, and the gain and milk each allows.
void ComputeLimitingAminoAcids(ModelState& m, const AnimalGroupClass& group)
{
    m.AAGainAllowed_x.reset(0, kAminoAcids);
    m.AALactAllowed_x.reset(0, kAminoAcids);
    m.AAAllowableGain = m.AAAllowableMilk = kNoLimit;
    m.FirstLimitAA = m.perFirstLimitAA = m.perSecondLimitAA = kNoLimit;
    m.SecondLimitAA = kNoSecondLimit;
    float balance[kRankedAminoAcids] = {};

    for (int a = 0; a < kRankedAminoAcids; ++a) {
        balance[a] = ToSingle(double(m.AAA_x(a)) - m.AAReq_x(a));
        const float ratio = m.AAReq_x(a) > 0 ? ToSingle(m.AAA_x(a) / double(m.AAReq_x(a))) : 0.0f;
        if (a == 0) {
            m.FirstLimitAANum = 0;
            m.FirstLimitAA = m.perFirstLimitAA = ratio;
            m.SecondLimitAA = m.perSecondLimitAA = kNoLimit;
        } else if (ratio < m.FirstLimitAA) { // equal ratios leave methionine first
            m.SecondLimitAA = m.FirstLimitAA;
            m.SecondLimitAANum = m.FirstLimitAANum;
            m.perSecondLimitAA = m.perFirstLimitAA;
            m.FirstLimitAA = m.perFirstLimitAA = ratio;
            m.FirstLimitAANum = a;
        } else { // lysine, when not first, is second however well it is covered
            m.SecondLimitAA = m.perSecondLimitAA = ratio;
            m.SecondLimitAANum = a;
        }

        // Gain: what is left for growth over the amino acid in the gain's protein.
        const float gainEfficiency = m.ProteinInGainToMPg;
        const float forGrowth = ToSingle(double(m.GPAA_x(a)) + balance[a]);
        if (m.ProteinInGain != 0 && m.AATISS_x(a) > 0 && gainEfficiency > 0)
            m.AAGainAllowed_x(a) = ToSingle(
                forGrowth / (m.AATISS_x(a) / double(gainEfficiency) * (m.ProteinInGain / 100.0 * 10)) +
                m.ADGPreg / 1000.0);
        if (m.AAGainAllowed_x(a) < m.AAAllowableGain)
            m.AAAllowableGain = m.AAGainAllowed_x(a);

        // Milk: what is left for lactation over the amino acid in the milk's protein.
        const float lactEfficiency = m.EAAL_x(a);
        const float milkNet = ToSingle(double(m.Settings.MPUtilMilkFactor) * m.MPLact * m.AALACT_x(a) * 0.01);
        const float lactReq = lactEfficiency > 0 ? ToSingle(milkNet / double(lactEfficiency)) : 0.0f;
        const float forLact = ToSingle(double(lactReq) + balance[a]);
        if (group.MilkProtein != 0 && m.AALACT_x(a) != 0 && lactEfficiency != 0)
            m.AALactAllowed_x(a) =
                ToSingle(forLact / (m.AALACT_x(a) / 100.0 / lactEfficiency * (group.MilkProtein * 10.0)));
        if (m.AALactAllowed_x(a) < m.AAAllowableMilk)
            m.AAAllowableMilk = m.AALactAllowed_x(a);
    }
    m.FirstLimitAA = balance[m.FirstLimitAANum];
    m.SecondLimitAA = balance[m.SecondLimitAANum];
}

// An ME balance closer to 0 than this (Mcal/d) is the exact balance for the
// condition-score outlook: it lies below the two decimals every screen and
// report shows, and a growing animal's balance, 0 by construction, lands a
// few ulps either side of it.
constexpr double kBalanceTolerance = 0.0005;

// The ME balance the condition-score message reads: 0 inside the tolerance.
double OutlookBalance(double balance)
{
    return std::fabs(balance) < kBalanceTolerance ? 0.0 : balance;
}

// Days to the next condition score, and the weight gained or lost, from the
// whole ME balance.
void ComputeConditionScoreOutlook(ModelState& m, const AnimalGroupClass& group, const AnimalKind& kind)
{
    const double balance = m.MEDiff_x(Total);
    double efficiency = 0.6;
    if (kind.is(AnimalTypeKind::LactatingDairyCow))
        efficiency = balance >= 0 ? 0.75 : 0.644 / 0.82;
    const double shownBalance = OutlookBalance(balance);
    double days = 0;
    if (shownBalance < 0)
        days = m.Lose1CS / (std::fabs(shownBalance) * efficiency);
    else if (shownBalance > 0)
        days = m.Gain1CS / (std::fabs(shownBalance) * efficiency);

    const bool dairy = kind.dairyBreed();
    const float score = group.CS9;
    std::string_view text;
    if (shownBalance < 0)
        text = score >= (dairy ? 3 : 2) ? kDaysToLose : kDaysToReachOne;
    else if (!dairy && score > 8)
        text = kDaysToReachNine;
    else if (dairy && score > 7)
        text = kDaysToReachFive;
    else
        text = kDaysToGain;
    m.CondScoreMsg.assign(text);
    m.CondScoreMsg += m.CondScoreDaysText(ToSingle(days));

    const double energyPerKg = score * 0.5381 + 3.2855; // Mcal per kg of weight change
    m.Reserves_WG = energyPerKg > 0 ? ToSingle(efficiency * balance / energyPerKg) : 0.0f;
}

// Maintenance intake and the net energy left for gain, with the maintenance
// requirement that now carries the urea cost.
void RecomputeMaintenanceIntakeAndRetainedEnergy(ModelState& m, const AnimalGroupClass& group,
                                                 const AnimalKind& kind)
{
    const double divisor = double(m.NEmAdditive) * m.TotalNEmConc;
    m.KeepPublished(R::Im); // the maintenance stage's Im is the one published
    m.Im = divisor != 0 ? ToSingle(double(m.km) * m.MEm / divisor) : 0.0f;
    m.RE = ToSingle((double(group.TotalDMFed) - m.Im - m.Ip) * m.TotalNEgConc);
    if (m.RE > 1 && group.DaysPregnant > 259)
        m.RE = ToSingle(m.RE - 1.0);
    const double pregnancyShare = kind.dairyBreed() && group.DaysPregnant > 190 ? 0.14 : 0.13;
    m.RE = ToSingle(m.RE - m.MEPreg * pregnancyShare);
}

} // namespace

void ComputeBalancesAndAllowables(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                  bool computeOnly)
{
    const bool publish = !computeOnly;
    const AnimalKind& kind = AnimalKindOf(m, group);
    ComputeFunctionBalances(m, kind);
    if (publish)
        m.Publish<R::MEAvail_x, R::MEReq_x, R::MEDiff_x, R::perMEDiffTotal, R::MPAvail_x, R::MPReq_x,
                  R::MPDiff_x, R::perMPDiffTotal>();

    ComputeAllowableGainAndMilk(m, group);
    if (publish)
        m.Publish<R::PredictedDMI, R::ActualDMI, R::TargetADGwConceptus, R::TargetADGwoConceptus,
                  R::MEAllowableGain, R::MPAllowableGain, R::MEAllowableMilk, R::MPAllowableMilk>();

    ComputeForageSummary(m, group, feeds, computeOnly);

    ComputeLimitingAminoAcids(m, group);
    if (publish)
        m.Publish<R::FirstLimitAANum, R::FirstLimitAA, R::perFirstLimitAA, R::SecondLimitAANum,
                  R::SecondLimitAA, R::perSecondLimitAA, R::AAAllowableGain, R::AAAllowableMilk,
                  R::AAGainAllowed_x, R::AALactAllowed_x>();

    ComputeConditionScoreOutlook(m, group, kind);
    if (publish)
        m.Publish<R::CondScoreMsg, R::Reserves_WG>();

    ComputeFibreAndEnergySummary(m, group, computeOnly);
    ComputeRumenAndProteinSummary(m, group, computeOnly);
    ComputeManure(m, group, computeOnly);
    ComputeCationAnionBalance(m, group, computeOnly);

    RecomputeMaintenanceIntakeAndRetainedEnergy(m, group, kind);
    if (publish)
        m.Publish(R::RE);
}

} // namespace zorv
