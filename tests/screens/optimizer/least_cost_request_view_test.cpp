#include "screens/optimizer/least_cost_request_view.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A click on Standard Diet moves the intake to Predicted DMI; the intake
// stays where it is while Standard Diet is not chosen.
TEST(LeastCostRunOptions, StandardDietStartsFromThePredictedIntake)
{
    struct Case {
        bool currentDMI;
        bool standardDietChosen;
        bool currentDMIAfter;
    };
    const Case cases[] = {
        {true, true, false},
        {false, true, false},
        {true, false, true},
        {false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurrentDMIAfterStandardDietClick(c.currentDMI, c.standardDietChosen), c.currentDMIAfter)
            << c.currentDMI << " " << c.standardDietChosen;
    }
}

} // namespace
} // namespace zorv
