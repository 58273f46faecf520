/*
 * Rescales one group's unit-bearing stored quantities in place. Convert walks a fixed set of
 * fields and multiplies each kind by its factor from a Conversion; temperatures pass through a
 * function instead. The two public calls pass reciprocal factor sets and opposite temperature
 * functions.
 */
#include "screens/groups/group_unit_conversion_view.h"

#include "core/number_format.h"

namespace zorv {
namespace {

float Times(float value, double factor)
{
    // Multiplies in double and rounds once to float.
    return static_cast<float>(static_cast<double>(value) * factor);
}

// Multiplies every stored quantity of a unit-bearing kind by its factor;
// temperatures go through `temperature`.
struct Conversion {
    double mass;
    double price;
    double speed;
    double depth;
    double distance;
    float (*temperature)(float);
};

void Convert(AnimalGroupClass& g, const FeedCollection& feeds, const Conversion& c)
{
    for (float* weight : {&g.SBW, &g.FBW, &g.CBW, &g.MW, &g.MilkProduction, &g.RollingHerdAverage, &g.TotalDMFed})
        *weight = Times(*weight, c.mass);
    // Only quantities fed for feeds named in `feeds` are scaled. Entries under other names stay as
    // they are.
    for (const FeedPtr& feed : feeds) {
        if (float* qty = g.QtyFed.find(feed->FeedName))
            *qty = Times(*qty, c.mass);
    }
    g.MilkPrice = Times(g.MilkPrice, c.price);
    g.WindSpeed = Times(g.WindSpeed, c.speed);
    g.HairDepth = Times(g.HairDepth, c.depth);
    g.MudDepth = Times(g.MudDepth, c.depth);
    g.FlatDistanceWalked = Times(g.FlatDistanceWalked, c.distance);
    g.SlopedDistanceWalked = Times(g.SlopedDistanceWalked, c.distance);
    g.PrevTemp = c.temperature(g.PrevTemp);
    g.Temp = c.temperature(g.Temp);
}

} // namespace

void MetricToEnglish(AnimalGroupClass& group, const FeedCollection& feeds)
{
    Convert(group, feeds, {2.20462, 45.3592, 0.62137, 0.3937, 3.280839, CelsiusToFahrenheit});
}

void EnglishToMetric(AnimalGroupClass& group, const FeedCollection& feeds)
{
    // Each factor is the reciprocal of the one MetricToEnglish uses. The scaled quantities
    // therefore come back, up to float rounding, after one call followed by the other.
    Convert(group, feeds,
            {1.0 / 2.20462, 1.0 / 45.3592, 1.0 / 0.62137, 1.0 / 0.3937, 1.0 / 3.280839, FahrenheitToCelsius});
}

} // namespace zorv
