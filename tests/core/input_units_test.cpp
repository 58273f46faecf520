// The units a group's inputs are shown in: the display and storing factors
// and the temperature conversion.
#include "core/input_units.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

struct FactorCase {
    InputQuantity quantity;
    float english;
};

const FactorCase kFactors[] = {
    {InputQuantity::None, 1.0f},         {InputQuantity::Mass, 2.20462f},  {InputQuantity::MilkPrice, 45.3592f},
    {InputQuantity::WindSpeed, 0.62137f}, {InputQuantity::Depth, 0.3937f}, {InputQuantity::Distance, 3.280839f},
};

TEST(InputUnits, DisplayAndStoringFactors)
{
    for (const FactorCase& c : kFactors) {
        EXPECT_EQ(DisplayFactor(c.quantity, true), 1.0f);
        EXPECT_EQ(StoringFactor(c.quantity, true), 1.0f);
        EXPECT_EQ(DisplayFactor(c.quantity, false), c.english);
        // The storing factor is the reciprocal taken in single precision.
        EXPECT_EQ(StoringFactor(c.quantity, false), 1.0f / c.english);
    }
}

TEST(InputUnits, ShownAndStoredValues)
{
    // 589 kg shows 589 × 2.20462 = 1298.521 lb; the 1299 lb shown, stored
    // unchanged, is 1299 × 0.4535929 = 589.2172 kg.
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::Mass, false, 589), 1298.5212f);
    EXPECT_FLOAT_EQ(StoredValue(InputQuantity::Mass, false, 1299), 589.2172f);
    EXPECT_EQ(StoredValue(InputQuantity::Mass, true, 1299), 1299);
    // 15.56 °C = 9 / 5 × 15.56 + 32 = 60.008 °F, and back.
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::Temperature, false, 15.56f), 60.008f);
    EXPECT_FLOAT_EQ(StoredValue(InputQuantity::Temperature, false, 60.008f), 15.56f);
    EXPECT_EQ(ShownValue(InputQuantity::Temperature, true, -12.5f), -12.5f);
    // 1000 m = 3280.839 ft; 10 kph = 6.2137 mph; 0.31 $/L = 14.06135 $/cwt.
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::Distance, false, 1000), 3280.839f);
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::WindSpeed, false, 10), 6.2137f);
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::MilkPrice, false, 0.31f), 14.061352f);
}

} // namespace
} // namespace zorv
