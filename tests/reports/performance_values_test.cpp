// The animal performance the three performance blocks print, worked out once
// in the report's units.
#include "reports/performance_values.h"

#include "core/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

// A lactating cow's stored results (kg/d, Mcal/d, g/d). `run` false leaves
// the result arrays empty, as for a group never computed.
AnimalGroupClass Cow(bool run)
{
    AnimalGroupClass g;
    g.ActualDMI = 21.5f;
    g.PredictedDMI = 22.04f;
    g.PredMaxForageIntake = 12.3f;
    g.ActualForageIntake = 11.7f;
    g.MilkProduction = 30;
    g.MEAllowableMilk = 32.3f;
    g.MPAllowableMilk = 28.7f;
    g.Reserves_WG = -0.4f;
    g.TargetADGwConceptus = 0.8f;
    g.TargetADGwoConceptus = 0.65f;
    g.MEAllowableGain = 0.9f;
    g.SWG = 0.8f;
    g.MPAllowableGain = 1.0f;
    g.ADGPreg = 150; // g/d
    if (run) {
        g.AALactAllowed_x.reset(0, 2);
        g.AAGainAllowed_x.reset(0, 2);
        g.MEDiff_x.reset(0, 5);
        g.MPDiff_x.reset(0, 5);
        g.AALactAllowed_x(0) = 29.1f;
        g.AALactAllowed_x(1) = 31.4f;
        g.AAGainAllowed_x(0) = 1.1f;
        g.AAGainAllowed_x(1) = 1.2f;
        g.MEDiff_x(0) = 1.5f;
        g.MPDiff_x(0) = -120.4f;
    }
    return g;
}

struct Case {
    const char* name;
    bool metric;
    float energyFactor;
    bool run;
    PerformanceValues expected;
};

// Metric and Mcal: the stored values as they stand; the MP gain without the
// conceptus is 1.00 - 150 / 1000 = 0.85 kg/d.
//
// English and MJ: every mass per day × 2.20462 (kg → lb), the ME balance
// × 4.1868 (Mcal → MJ), the MP balance in g/d as stored:
//   DMI 21.5 × 2.20462 = 47.39933, predicted 22.04 × 2.20462 = 48.5898248,
//   maximum forage 12.3 × 2.20462 = 27.116826, forage 11.7 × 2.20462 = 25.794054;
//   milk 30 × 2.20462 = 66.1386, ME milk 32.3 × 2.20462 = 71.209226,
//   MP milk 28.7 × 2.20462 = 63.272594, MET 29.1 × 2.20462 = 64.154442,
//   LYS 31.4 × 2.20462 = 69.225068; reserves -0.4 × 2.20462 = -0.881848;
//   ME balance 1.5 × 4.1868 = 6.2802 MJ/d;
//   target 0.8 × 2.20462 = 1.763696, w/o conceptus 0.65 × 2.20462 = 1.433003;
//   ME gain 0.9 × 2.20462 = 1.984158, w/o conceptus 0.8 × 2.20462 = 1.763696;
//   MP gain 1.0 × 2.20462 = 2.20462, w/o conceptus 0.85 × 2.20462 = 1.873927;
//   MET gain 1.1 × 2.20462 = 2.425082, LYS gain 1.2 × 2.20462 = 2.645544.
//
// Never run: the amino-acid allowables and the two balances, read from the
// empty arrays, are 0; the rest converts as before.
const std::vector<Case> kCases{
    {"metric, Mcal", true, 1.0f, true,
     {21.5f, 22.04f, 12.3f, 11.7f, 30, 32.3f, 28.7f, 29.1f, 31.4f, -0.4f, 1.5f, -120.4f, 0.8f, 0.65f, 0.9f, 0.8f,
      1.0f, 0.85f, 1.1f, 1.2f}},
    {"English, MJ", false, 4.1868f, true,
     {47.39933f, 48.5898248f, 27.116826f, 25.794054f, 66.1386f, 71.209226f, 63.272594f, 64.154442f, 69.225068f,
      -0.881848f, 6.2802f, -120.4f, 1.763696f, 1.433003f, 1.984158f, 1.763696f, 2.20462f, 1.873927f, 2.425082f,
      2.645544f}},
    {"never run, metric", true, 1.0f, false,
     {21.5f, 22.04f, 12.3f, 11.7f, 30, 32.3f, 28.7f, 0, 0, -0.4f, 0, 0, 0.8f, 0.65f, 0.9f, 0.8f, 1.0f, 0.85f, 0, 0}},
};

TEST(PerformanceValues, EveryValueInTheReportsUnits)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Simulation sim;
        sim.Metric = c.metric;
        const PerformanceValues v = ComputePerformanceValues(sim, Cow(c.run), c.energyFactor);
        const PerformanceValues& e = c.expected;
        EXPECT_FLOAT_EQ(v.actualDMI, e.actualDMI);
        EXPECT_FLOAT_EQ(v.predictedDMI, e.predictedDMI);
        EXPECT_FLOAT_EQ(v.predictedMaxForageIntake, e.predictedMaxForageIntake);
        EXPECT_FLOAT_EQ(v.actualForageIntake, e.actualForageIntake);
        EXPECT_FLOAT_EQ(v.milkProduction, e.milkProduction);
        EXPECT_FLOAT_EQ(v.meAllowableMilk, e.meAllowableMilk);
        EXPECT_FLOAT_EQ(v.mpAllowableMilk, e.mpAllowableMilk);
        EXPECT_FLOAT_EQ(v.metAllowableMilk, e.metAllowableMilk);
        EXPECT_FLOAT_EQ(v.lysAllowableMilk, e.lysAllowableMilk);
        EXPECT_FLOAT_EQ(v.reserves, e.reserves);
        EXPECT_FLOAT_EQ(v.meBalance, e.meBalance);
        EXPECT_FLOAT_EQ(v.mpBalance, e.mpBalance);
        EXPECT_FLOAT_EQ(v.targetADGWithConceptus, e.targetADGWithConceptus);
        EXPECT_FLOAT_EQ(v.targetADGWithoutConceptus, e.targetADGWithoutConceptus);
        EXPECT_FLOAT_EQ(v.meAllowableGain, e.meAllowableGain);
        EXPECT_FLOAT_EQ(v.meAllowableGainWithoutConceptus, e.meAllowableGainWithoutConceptus);
        EXPECT_FLOAT_EQ(v.mpAllowableGain, e.mpAllowableGain);
        EXPECT_FLOAT_EQ(v.mpAllowableGainWithoutConceptus, e.mpAllowableGainWithoutConceptus);
        EXPECT_FLOAT_EQ(v.metAllowableGain, e.metAllowableGain);
        EXPECT_FLOAT_EQ(v.lysAllowableGain, e.lysAllowableGain);
    }
}

} // namespace
} // namespace zorv
