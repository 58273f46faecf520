// A remembered power term gives what Power gives, with Power's errors, and
// computes again whenever its base or exponent changes.
#include "core/program_error.h"
#include "model/remembered_power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv {
namespace {

TEST(RememberedPower, GivesWhatPowerGivesForEveryArgument)
{
    // Repeats, a changed base, a changed exponent, -0 after 0 and back.
    struct Case {
        double base, exponent;
    };
    const Case cases[] = {{650, 0.75}, {650, 0.75},  {677, 0.75}, {677, 0.67}, {650, 0.75},
                          {0, 0.75},   {-0.0, 0.75}, {0, 0.75},   {-2, 2},     {-2, 3}};
    RememberedPower term;
    for (const Case& c : cases) {
        const double value = term(c.base, c.exponent);
        EXPECT_EQ(value, Power(c.base, c.exponent)) << c.base << " ^ " << c.exponent;
        EXPECT_EQ(std::signbit(value), std::signbit(Power(c.base, c.exponent)))
            << c.base << " ^ " << c.exponent;
    }
}

TEST(RememberedPower, AnErrorIsRaisedEachTimeAndRemembersNothing)
{
    struct Case {
        double base, exponent;
        int error;
    };
    const Case cases[] = {{-650, 0.75, ErrorNumber::InvalidProcedureCall},
                          {0, -0.22, ErrorNumber::DivisionByZero},
                          {1e300, 2, ErrorNumber::Overflow}};
    for (const Case& c : cases) {
        RememberedPower term;
        EXPECT_EQ(term(4, 0.5), 2);
        for (int time = 1; time <= 2; ++time) {
            try {
                term(c.base, c.exponent);
                ADD_FAILURE() << "no error: " << c.base << " ^ " << c.exponent;
            } catch (const ProgramError& e) {
                EXPECT_EQ(e.number(), c.error) << c.base << " ^ " << c.exponent;
            }
        }
        EXPECT_EQ(term(9, 0.5), 3);
    }
}

} // namespace
} // namespace zorv
