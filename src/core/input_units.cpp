/*
 * Converts group inputs between their stored metric values and the values shown in English units.
 * Every quantity but temperature is scaled by a factor, and temperatures go through the
 * Celsius–Fahrenheit functions instead.
 */
#include "core/input_units.h"

#include "core/number_format.h"
#include "core/unit_factors.h"

namespace zorv {
namespace {

float Times(float value, float factor)
{
    // The product is formed in double and narrowed to float once, so there is a single rounding.
    return static_cast<float>(static_cast<double>(value) * static_cast<double>(factor));
}

} // namespace

float DisplayFactor(InputQuantity quantity, bool metric)
{
    if (metric)
        return 1.0f;
    switch (quantity) {
    case InputQuantity::Mass:
        return kLbPerKg;
    case InputQuantity::MilkPrice:
        return kCwtPricePerLitrePrice;
    case InputQuantity::WindSpeed:
        return kMphPerKph;
    case InputQuantity::Depth:
        return kInchPerCm;
    case InputQuantity::Distance:
        return kFeetPerMetre;
    case InputQuantity::None:
    case InputQuantity::Temperature:
        break;
    }
    return 1.0f;
}

float StoringFactor(InputQuantity quantity, bool metric)
{
    // This is computed from the float display factor, so storing multiplies by this rounded
    // reciprocal instead of dividing by the factor.
    return 1.0f / DisplayFactor(quantity, metric);
}

float ShownValue(InputQuantity quantity, bool metric, float stored)
{
    if (quantity == InputQuantity::Temperature)
        return metric ? stored : CelsiusToFahrenheit(stored);
    return Times(stored, DisplayFactor(quantity, metric));
}

float StoredValue(InputQuantity quantity, bool metric, float shown)
{
    if (quantity == InputQuantity::Temperature)
        return metric ? shown : FahrenheitToCelsius(shown);
    return Times(shown, StoringFactor(quantity, metric));
}

} // namespace zorv
