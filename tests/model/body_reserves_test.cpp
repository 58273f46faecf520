#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

struct ReservesCase {
    const char* name;
    const char* animalType;
    const char* breedType;
    float sbw, cs9;
    float ebw, te, cs5ebw, lose1cs, gain1cs;
};

// Dairy cow, 600 kg, score 5: EBW = 600 x 0.851 = 510.6; fat 5 x 0.037683 = 0.188415,
// protein 0.200886 - 5 x 0.0066762 = 0.167505; TE = 510.6 x 0.167505 x 5.7 + 510.6 x 0.188415 x 9.4
// = 1391.8341. Table energies E(3) = 922.5173, E(7) = 1949.6169: lose 1391.8341 - 922.5173 = 469.3168,
// gain 1949.6169 - 1391.8341 = 557.7828 (dairy steps are two).
// Growing animal, 400 kg, score 6: EBW = 400 x 0.891 = 356.4; CS5EBW = 356.4 / 1.069 = 333.3957.
// Beef cow, 500 kg, score 2.5: r(2.5) = 2 and r(1.5) = 2, so nothing is lost; gain E(4) - E(2).
const ReservesCase kCases[] = {
    {"dairy 600 kg score 5", "Lactating Dairy Cow", "Dairy", 600, 5, 510.6f, 1391.8341f, 510.6f, 469.31683f, 557.78284f},
    {"beef 500 kg score 5", "Lactating Beef Cow", "Beef", 500, 5, 425.5f, 1159.8617f, 425.5f, 205.27655f, 223.84143f},
    {"growing 400 kg score 6", "Growing/Finishing", "Beef", 400, 6, 356.4f, 1084.1849f, 333.39569f, 175.38849f,
     188.81531f},
    {"dairy 600 kg score 8", "Lactating Dairy Cow", "Dairy", 600, 8, 510.6f, 1876.137f, 423.38309f, 499.31763f,
     276.32239f},
    {"dairy 600 kg score 2", "Lactating Dairy Cow", "Dairy", 600, 2, 510.6f, 907.53125f, 643.07306f, 225.33179f,
     535.16663f},
    {"beef 500 kg score 1", "Lactating Beef Cow", "Beef", 500, 1, 425.5f, 621.74744f, 586.08813f, 0, 205.36438f},
    {"beef 500 kg score 9", "Lactating Beef Cow", "Beef", 500, 9, 425.5f, 1697.9761f, 333.98743f, 217.97815f, 0},
    {"beef 500 kg score 2.5", "Lactating Beef Cow", "Beef", 500, 2.5f, 425.5f, 823.54028f, 535.89417f, 0,
     445.97223f},
};

void RunReserves(ModelState& m, AnimalGroupClass& g)
{
    m.ModelResults.clear();
    ComputeBodyReserves(m, g, FeedCollection{});
}

TEST(BodyReserves, WorkedTable)
{
    for (const ReservesCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ModelState m;
        AnimalGroupClass g;
        g.AnimalType = c.animalType;
        g.BreedType = c.breedType;
        g.SBW = c.sbw;
        g.CS9 = c.cs9;
        RunReserves(m, g);
        EXPECT_FLOAT_EQ(m.EBW, c.ebw);
        EXPECT_FLOAT_EQ(m.TE, c.te);
        EXPECT_FLOAT_EQ(m.CS5EBW, c.cs5ebw);
        EXPECT_FLOAT_EQ(m.Lose1CS, c.lose1cs);
        EXPECT_FLOAT_EQ(m.Gain1CS, c.gain1cs);
        EXPECT_EQ(m.ModelResults.size(), 16);
        EXPECT_TRUE(m.ModelResults.contains("Gain1cs"));
    }
}

TEST(BodyReserves, TableByScoreForTheDairyCowAtScoreFive)
{
    ModelState m;
    AnimalGroupClass g;
    g.AnimalType = "Lactating Dairy Cow";
    g.BreedType = "Dairy";
    g.SBW = 600;
    g.CS9 = 5;
    RunReserves(m, g);
    // EBW at score i = 510.6 x factor(i); TE = protein x 5.7 + fat x 9.4.
    const float te[] = {541.66638f, 720.57977f, 922.51727f, 1145.5022f, 1391.8341f,
                        1660.444f,  1949.6169f, 2262.6208f, 2595.866f};
    const float ebw[] = {370.69562f, 405.41641f, 440.6478f, 475.36859f, 510.6f,
                         545.83142f, 580.55219f, 615.78357f, 650.50446f};
    ASSERT_EQ(m.TE_CS_x.lowerBound(), 1);
    ASSERT_EQ(m.TE_CS_x.upperBound(), 9);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_FLOAT_EQ(m.TE_CS_x(i), te[i - 1]) << i;
        EXPECT_FLOAT_EQ(m.EBW_CS_x(i), ebw[i - 1]) << i;
        // Fat and protein make up the energy at every score.
        EXPECT_FLOAT_EQ(m.TF_CS_x(i), m.AF_CS_x(i) * m.EBW_CS_x(i));
    }
    EXPECT_FLOAT_EQ(m.CS_F_x(1), 0.726f);
    EXPECT_FLOAT_EQ(m.CS_F_x(9), 1.274f);
    // At a whole score the animal's own values are those of its row.
    EXPECT_FLOAT_EQ(m.EBW_CS_x(5), m.EBW);
    EXPECT_FLOAT_EQ(m.TE_CS_x(5), m.TE);
}

TEST(BodyReserves, ScoreWithoutAFactorIsAnErrorOfTheRun)
{
    for (float score : {0.5f, 9.5f, 0.0f}) {
        ModelState m;
        AnimalGroupClass g;
        g.AnimalType = "Dry Cow";
        g.SBW = 600;
        g.CS9 = score;
        try {
            RunReserves(m, g);
            FAIL() << score;
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange) << score;
        }
    }
}

} // namespace
} // namespace zorv
