#include "optimizer/least_cost_requirements.h"

#include "core/animal_group_texts.h"
#include "model/model_arithmetic.h"

namespace zorv {
namespace {

bool IsType(const AnimalGroupClass& g, const char* type)
{
    return g.AnimalType == type;
}

bool IsCow(const AnimalGroupClass& g)
{
    return IsType(g, kDryCow) || IsType(g, kLactatingDairyCow) || IsType(g, kLactatingBeefCow);
}

// pef the ration must supply, kg/d: a tenth of the intake for growing
// cattle, a fifth for the others.
float PefRequirement(const AnimalGroupClass& g, float intake)
{
    return ToSingle(intake * (IsType(g, kGrowingFinishing) ? 0.1 : 0.2));
}

// Share of the intake that must be NDF for the cows and heifers, or 0 for the
// other types, which take the rule over the starting diet's NDF.
double FixedNDFShare(const AnimalGroupClass& g)
{
    if (IsType(g, kLactatingDairyCow) || IsType(g, kLactatingBeefCow))
        return 0.28;
    if (IsType(g, kDryCow))
        return 0.35;
    if (IsType(g, kReplacementHeifer))
        return 0.25;
    return 0;
}

} // namespace

CalciumTerms CalciumRequirementTerms(const AnimalGroupClass& g, float intake)
{
    CalciumTerms t;
    const double sbw = g.SBW;
    // Fecal loss grows with the intake of a milking animal.
    t.maintenance = g.MilkProduction != 0 ? (intake - 10.0 + 15.0) * sbw / 1000.0 : 15.0 * sbw / 1000.0;
    t.urinary = 2.0 * sbw / 1000.0;
    t.pregnancy = g.DaysPregnant > 187 ? 6.0 : 0.0;
    // Milk calcium follows its casein: true protein / 0.93 is crude protein.
    t.lactation = g.DaysSinceCalving > 0
                      ? (g.MilkProtein / 100.0) / 0.93 * g.MilkProduction / 0.033 * 1.2
                      : 0.0;
    const bool growing = IsType(g, kGrowingFinishing) || IsType(g, kReplacementHeifer);
    t.growth = 13.0 * (growing ? g.SWG : g.ADG);
    if (IsCow(g))
        t.absorption = 0.325;
    else
        t.absorption = sbw < 200 ? 0.7 : (65.0 - 0.05 * sbw) / 100.0;
    return t;
}

RequirementsResult LeastCostRequirementsOf(const AnimalGroupClass& g, bool currentDMI)
{
    LeastCostRequirements r;
    r.DMI = currentDMI ? g.TotalDMFed : g.PredDMI;
    r.MEReq = g.MEReq_x(0);
    r.MPReq = g.MPReq_x(0);
    r.pefReq = PefRequirement(g, r.DMI);
    if (const double share = FixedNDFShare(g); share > 0) {
        r.NDFReq = ToSingle(r.DMI * share);
    } else {
        if (!(g.TotalNDF > 0))
            return {std::nullopt, kNDFRuleNoNDFRefusal};
        if (!(r.pefReq > 0))
            return {std::nullopt, kNDFRuleNoPefRefusal};
        r.NDFReq = ToSingle(static_cast<double>(g.TotaleNDF) / g.TotalNDF / r.pefReq);
    }
    const CalciumTerms ca = CalciumRequirementTerms(g, r.DMI);
    if (!(ca.absorption > 0))
        return {std::nullopt, kCalciumRuleRefusal};
    r.CaReq = ToSingle((ca.maintenance + ca.urinary + ca.pregnancy + ca.lactation + ca.growth) / ca.absorption);
    r.PReq = g.MinRequired_x(1);
    r.METBase = g.AAA_x(0);
    r.LYSBase = g.AAA_x(1);
    return {r, {}};
}

} // namespace zorv
