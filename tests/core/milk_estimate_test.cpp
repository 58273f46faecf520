// The lactation curve of the milk estimate against worked examples.
#include "core/milk_estimate.h"

#include "core/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

struct MilkCase {
    const char* what;
    std::int16_t lactation;
    std::int32_t herdAverage;
    std::int16_t daysInMilk;
    std::int16_t daysPregnant;
    bool metric;
    const char* shown; // the estimate formatted "0.0"
};

// Worked by hand, the curve in lb/d: Y = a × t^b × e^(c t) × e^(d p).
//  1. L 1, 22,000 lb/yr, t 100, p 0: a = (220 - 20) / 2.96 = 67.568;
//     100^0.08 = 1.4454; e^-0.2 = 0.81873 → 79.96 lb/d.
//  2. L 2, 10,000 kg/yr → Hlb = 22,046 (22,046.2 rounded); a = (220.46 + 14)
//     / 2.96 = 79.209; 60^0.12 = 1.6346; e^-0.24 = 0.78663 → 101.85 lb/d
//     × 0.453593 = 46.19 kg/d.
//  3. L 3, 22,000 lb/yr, t 150, p 60: a = 234 / 2.96 = 79.054; 150^0.16 =
//     2.2290; e^-0.75 = 0.47237; e^-0.12 = 0.88692 → 73.84 lb/d.
//  4. L 0 takes the third set: t 100 → 79.054 × 2.0893 × 0.60653 = 100.18.
//  5. L 1, 1,000 lb/yr, t 50: a = (10 - 20) / 2.96 = -3.3784; 50^0.08 =
//     1.3673; e^-0.1 = 0.90484 → -4.18 lb/d.
//  6. 9979 kg/yr → Hlb = 22,000 (21,999.9 rounded): case 1 in kg/d, 79.96 ×
//     0.453593 = 36.27.
//  7. No days in milk: 0 whatever else.
//  8. L 2, 22,000 lb/yr, t 100, p 0: a = 79.054; 100^0.12 = 1.7378; e^-0.4 =
//     0.67032 → 92.09 lb/d.
const MilkCase kCases[] = {
    {"first lactation, English", 1, 22000, 100, 0, false, "80.0"},
    {"second lactation, metric", 2, 10000, 60, 0, true, "46.2"},
    {"third lactation, pregnant", 3, 22000, 150, 60, false, "73.8"},
    {"lactation 0 takes the third set", 0, 22000, 100, 0, false, "100.2"},
    {"a low first-lactation herd is negative", 1, 1000, 50, 0, false, "-4.2"},
    {"9979 kg/yr is 22,000 lb/yr", 1, 9979, 100, 0, true, "36.3"},
    {"no days in milk", 3, 22000, 0, 100, false, "0.0"},
    {"second lactation, English", 2, 22000, 100, 0, false, "92.1"},
};

TEST(ExpMilkProduction, WorkedExamples)
{
    for (const MilkCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const float y = ExpMilkProduction(c.lactation, c.herdAverage, c.daysInMilk, c.daysPregnant, c.metric);
        EXPECT_EQ(FormatValue(y, "0.0", NumberStyle{}), c.shown);
    }
    // The metric herd of 9979 kg/yr gives the English estimate in kg/d.
    EXPECT_FLOAT_EQ(ExpMilkProduction(1, 9979, 100, 0, true),
                    static_cast<float>(static_cast<double>(ExpMilkProduction(1, 22000, 100, 0, false)) *
                                       0.45359290943563974));
}

TEST(ExpMilkProduction, LactationNumberChoosesTheParameters)
{
    // The stored lactation number to the nearest whole, halves to the even
    // one: 2.5 and 1.5 take the second set, 3.5 and 0.4 the third.
    const struct {
        float stored;
        std::int16_t curve;
        float b;
    } cases[] = {{1.0f, 1, 0.08f}, {1.5f, 2, 0.12f}, {2.5f, 2, 0.12f}, {3.5f, 4, 0.16f}, {0.4f, 0, 0.16f},
                 {4.0f, 4, 0.16f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(CurveLactationNumber(c.stored), c.curve);
        EXPECT_EQ(MilkCurveParametersFor(CurveLactationNumber(c.stored)).b, c.b);
    }
}

} // namespace
} // namespace zorv
