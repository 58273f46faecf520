#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

struct PregnancyCase {
    const char* breedType;
    std::int16_t daysPregnant;
    float cbw;
    float adgPreg, cw, mePreg, mpPreg;
};

// Beef curves, with g(t) = exp(0.02 t - 0.0000143 t^2):
//   day 250, CBW 40: g = exp(5 - 0.89375) = 60.7...; ADGPreg = (0.02 - 0.00715) x 18.28 x g x 40 = 570.5071,
//   CW = 40 x 0.01828 x g = 44.3974; MEPreg = (0.05855 - 0.0249) x 40 x exp((0.03233 - 0.006875) x 250)
//   / 1000 / 0.13 = 6.0096; MPPreg = (0.001669 - 0.0005275) x 40 x exp((0.0278 - 0.0044) x 250) x 6.25 / 0.5
//   = 198.1840.
//   day 190: no gain or conceptus yet; MEPreg 2.1023, MPPreg 66.0897 from the same curves.
// Dairy after day 190, CBW 45 (CBW / 45 = 1):
//   ADGPreg = 665; CW = (t - 190) x 0.665 + 18 (18.665 on day 191, 57.9 on day 250);
//   MEPreg = (0.00318 t - 0.0352) / 0.14 (4.087 on day 191); MPPreg = (0.69 t - 69.2) / 0.33 (189.6667).
// Dairy up to day 190 takes the beef curves for energy and protein (day 100: 0.3239 and 11.0862).
const PregnancyCase kCases[] = {
    {"Beef", 0, 40, 0, 0, 0, 0},
    {"Beef", 190, 40, 0, 0, 2.1022856f, 66.089676f},
    {"Beef", 250, 40, 570.50708f, 44.397438f, 6.0095673f, 198.18402f},
    {"Dairy", 100, 45, 0, 0, 0.32393596f, 11.086205f},
    {"Dairy", 191, 45, 665, 18.665001f, 4.0869999f, 189.66667f},
    {"Dairy", 250, 45, 665, 57.900002f, 5.4271426f, 313.0303f},
    // Beef x Dairy takes the beef equations; a dairy group at day 190 the beef row.
    {"Beef x Dairy", 250, 40, 570.50708f, 44.397438f, 6.0095673f, 198.18402f},
    {"Dairy", 190, 40, 0, 0, 2.1022856f, 66.089676f},
    // The comparison is exact: "dairy" is not "Dairy".
    {"dairy", 250, 40, 570.50708f, 44.397438f, 6.0095673f, 198.18402f},
};

TEST(Pregnancy, WorkedTable)
{
    for (const PregnancyCase& c : kCases) {
        SCOPED_TRACE(std::string(c.breedType) + " day " + std::to_string(c.daysPregnant));
        ModelState m;
        AnimalGroupClass group;
        group.BreedType = c.breedType;
        group.DaysPregnant = c.daysPregnant;
        group.CBW = c.cbw;
        ComputePregnancyRequirements(m, group, FeedCollection{});
        EXPECT_FLOAT_EQ(m.ADGPreg, c.adgPreg);
        EXPECT_FLOAT_EQ(m.CW, c.cw);
        EXPECT_FLOAT_EQ(m.MEPreg, c.mePreg);
        EXPECT_FLOAT_EQ(m.MPPreg, c.mpPreg);
        EXPECT_EQ(m.ModelResults.size(), 4);
        EXPECT_FLOAT_EQ(m.ModelResults.values().MPPreg, c.mpPreg);
    }
}

TEST(Pregnancy, EveryRunOverwritesTheEarlierValues)
{
    ModelState m;
    AnimalGroupClass group;
    group.BreedType = "Dairy";
    group.DaysPregnant = 250;
    group.CBW = 45;
    ComputePregnancyRequirements(m, group, FeedCollection{});
    group.DaysPregnant = 0;
    m.ModelResults.clear();
    ComputePregnancyRequirements(m, group, FeedCollection{});
    EXPECT_EQ(m.ADGPreg, 0);
    EXPECT_EQ(m.CW, 0);
    EXPECT_EQ(m.MEPreg, 0);
    EXPECT_EQ(m.MPPreg, 0);
}

} // namespace
} // namespace zorv
