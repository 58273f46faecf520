// The model's store to a Single: a value a Single cannot hold ends the run
// with error 6, whatever the rounding would make of it; every other value is
// rounded to nearest.
#include "model/model_arithmetic.h"

#include "core/program_error.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace zorv {
namespace {

TEST(StoreToSingle, ValuesUpToTheLargestSingleAreRoundedAndBeyondItAreErrorSix)
{
    const double largest = FLT_MAX;
    // The next double above FLT_MAX still rounds to FLT_MAX, yet is beyond it.
    const double justBeyond = std::nextafter(largest, HUGE_VAL);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    struct Stored {
        double value;
        float single;
    };
    for (const Stored& c : {Stored{largest, FLT_MAX}, Stored{-largest, -FLT_MAX},
                            Stored{std::nextafter(largest, 0.0), FLT_MAX}, Stored{0.1, 0.1f},
                            Stored{-0.0, -0.0f}, Stored{1e-50, 0.0f}, Stored{FLT_MIN / 4, FLT_MIN / 4}}) {
        SCOPED_TRACE(c.value);
        const float stored = ToSingle(c.value);
        EXPECT_EQ(stored, c.single);
        EXPECT_EQ(std::signbit(stored), std::signbit(c.single));
    }
    for (const double value : {justBeyond, -justBeyond, 2 * largest, inf, -inf, nan}) {
        SCOPED_TRACE(value);
        try {
            ToSingle(value);
            ADD_FAILURE() << "stored";
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        }
    }
}

} // namespace
} // namespace zorv
