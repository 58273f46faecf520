#include "reports/sections/body_reserves_report.h"

#include "core/animal_group_texts.h"
#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

// At condition score r of the 1-9 scale: EBW 380 + 40 r, AF 0.04 r, AP 0.18
// - 0.005 r, TF 2.1 r, TP 70 + 3.5 r, TE 100 r + 0.25.
struct ReservesFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        BodyReservesReport(report, group);
    }
    ReservesFixture()
    {
        group.BreedType = kBreedTypeDairy;
        group.CS9 = 5.5f;
        group.CS5 = 3.25f;
        group.SBW = 600.0f;
        group.EBW = 540.3f;
        group.AF = 0.2345f;
        group.AP = 0.1678f;
        group.TF = 126.7f;
        group.TP = 90.66f;
        group.TE = 1234.567f;
        group.CS5EBW = 530.15f;
        group.Lose1CS = 345.6f;
        group.Gain1CS = 412.4f;
        for (SingleArray* a : {&group.EBW_CS_x, &group.AF_CS_x, &group.AP_CS_x, &group.TF_CS_x,
                               &group.TP_CS_x, &group.TE_CS_x})
            a->reset(1, 9);
        for (int r = 1; r <= 9; ++r) {
            group.EBW_CS_x(r) = 380.0f + 40.0f * r;
            group.AF_CS_x(r) = 0.04f * r;
            group.AP_CS_x(r) = 0.18f - 0.005f * r;
            group.TF_CS_x(r) = 2.1f * r;
            group.TP_CS_x(r) = 70.0f + 3.5f * r;
            group.TE_CS_x(r) = 100.0f * r + 0.25f;
        }
    }
    V column(int table, int c)
    {
        V texts;
        for (int r = 2; r <= 10; ++r)
            texts.push_back(RowTexts(this->table(table + 1), r)[static_cast<std::size_t>(c - 1)]);
        return texts;
    }
};

TEST(BodyReservesReport, DairyGroupMetricMcal)
{
    ReservesFixture f;
    f.render();
    EXPECT_EQ(TextParagraphs(f.doc.laidOut()),
              (V{"Body Reserves\r\n\r\n", "Inputs Used to Compute Body Reserves",
                 "Shrunk Body Weight :  600 (kg)\r\n", "Condition Score :  3.3\r\n",
                 "Calculation of Body Reserves Changes"}));
    const LaidOutTable& scores = f.table(1);
    EXPECT_EQ(scores.border, TableBorder::Grid);
    ASSERT_EQ(scores.rows, 10);
    EXPECT_EQ(RowTexts(scores, 1), (V{"Condition Score    ", "CS Factor    ", "EBW (kg)    ", "AF   ",
                                      "AP   ", "TF (kg)    ", "TP (kg)    ", "TE (Mcal)"}));
    // Each heading and four blanks: 23, 17, 16, 9, 9, 15, 15 and 13 characters,
    // 117 in all: 11,700 twips at 10 points, more than the 10,800 between the
    // margins, so the table is narrowed to 9 points, 90 twips a character:
    // 2070, 1530, 1440, 810, 810, 1350, 1350 and 1170. With 80 twips beside
    // the texts of each of the 8 columns the table is 11,170 twips wide: it
    // takes the 10,800 as a table whose text would wrap does, its columns
    // their widest texts and 120 twips, the room beyond them shared in
    // proportion to the widths asked for and the 80 twips.
    EXPECT_EQ(scores.columnWidths, (std::vector<int>{2113, 1546, 1406, 880, 880, 1267, 1357, 1348}));
    // The dairy scale: r / 2 + 0.5.
    EXPECT_EQ(f.column(0, 1), (V{"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}));
    EXPECT_EQ(f.column(0, 2),
              (V{"0.726", "0.794", "0.863", "0.931", "1.000", "1.069", "1.137", "1.206", "1.274"}));
    // Score 1: 420, 0.04 → 0.0, 0.175 → 0.2, 2.1, 73.5, 100.25 → 100.3.
    EXPECT_EQ(RowTexts(scores, 2), (V{"1.0", "0.726", "420.0", "0.0", "0.2", "2.1", "73.5", "100.3"}));
    // Score 9: 740, 0.36 → 0.4, 0.135 → 0.1, 18.9, 101.5, 900.25 → 900.3.
    EXPECT_EQ(RowTexts(scores, 10), (V{"5.0", "1.274", "740.0", "0.4", "0.1", "18.9", "101.5", "900.3"}));
    for (const LaidOutCell& cell : scores.cells) {
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
        EXPECT_FALSE(cell.font.bold);
    }

    const LaidOutTable& summary = f.table(2);
    EXPECT_EQ(summary.border, TableBorder::None);
    EXPECT_EQ(summary.columnWidths, (std::vector<int>{5040, 5040}));
    // 530.15 → 530.2; AF 0.2345 → 0.23; AP 0.1678 → 0.17; TP 90.66 → 90.7;
    // TE 1234.567 → 1234.57; 345.6 → 346; 412.4 → 412.
    EXPECT_EQ(RowTexts(summary, 1),
              (V{"Empty Body Weight :  540.3  kg", "EBW at an Average Condition Score :  530.2  kg"}));
    EXPECT_EQ(RowTexts(summary, 2), (V{"", ""}));
    EXPECT_EQ(RowTexts(summary, 3),
              (V{"Proportion of Empty Body Fat (AF) :  0.23", "Total Body Fat (TF) :  126.7  kg"}));
    EXPECT_EQ(RowTexts(summary, 4),
              (V{"Proportion of Empty Body Protein (AP) :  0.17", "Total Body Protein (TP) :  90.7  kg"}));
    EXPECT_EQ(RowTexts(summary, 5), (V{"", ""}));
    EXPECT_EQ(RowTexts(summary, 6), (V{"Total Energy Reserves (TE) :  1234.57 (Mcal)", ""}));
    EXPECT_EQ(RowTexts(summary, 7), (V{"", ""}));
    EXPECT_EQ(RowTexts(summary, 8), (V{"Energy to Lose 1 CS :  346 (Mcal)", ""}));
    EXPECT_EQ(RowTexts(summary, 9), (V{"Energy to Gain 1 CS :  412 (Mcal)", ""}));
    EXPECT_EQ(f.doc.laidOut().paragraphs.back().text, "\r\n\r\n\r\n\r\n");
}

TEST(BodyReservesReport, BreedTypeChoosesTheScale)
{
    for (const char* breed : {kBreedTypeBeef, kBreedTypeBeefXDairy, "dairy"}) {
        ReservesFixture f;
        f.group.BreedType = breed;
        f.render();
        EXPECT_EQ(TextParagraphs(f.doc.laidOut())[3], "Condition Score :  5.5\r\n") << breed;
        EXPECT_EQ(f.column(0, 1), (V{"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0"}))
            << breed;
        // The factor texts never change.
        EXPECT_EQ(f.column(0, 2)[4], "1.000");
    }
}

struct ReservesCase {
    testing::Units units;
    const char* shrunk;
    const char* teHeading;
    const char* scoreOne;
    const char* emptyBody;
    const char* energyReserves;
    const char* lose;
};

TEST(BodyReservesReport, UnitsAndDecimalComma)
{
    // English: 600 × 2.20462 = 1322.8 → 1323 lb; EBW 540.3 × 2.20462 =
    // 1191.16; at score 1: 420 × 2.20462 = 925.94, TF 2.1 × 2.20462 = 4.63,
    // TP 73.5 × 2.20462 = 162.04. MJ: TE 1234.567 × 4.1868 = 5168.9 with
    // "0.0"; 345.6 × 4.1868 = 1446.96 → 1447; score 1 TE 100.25 × 4.1868 =
    // 419.73.
    const ReservesCase cases[] = {
        {{true, true, false},
         "Shrunk Body Weight :  600 (kg)\r\n",
         "TE (Mcal)",
         "1.0|0.726|420.0|0.0|0.2|2.1|73.5|100.3",
         "Empty Body Weight :  540.3  kg",
         "Total Energy Reserves (TE) :  1234.57 (Mcal)",
         "Energy to Lose 1 CS :  346 (Mcal)"},
        {{false, true, false},
         "Shrunk Body Weight :  1323 (lb)\r\n",
         "TE (Mcal)",
         "1.0|0.726|925.9|0.0|0.2|4.6|162.0|100.3",
         "Empty Body Weight :  1191.2  lb",
         "Total Energy Reserves (TE) :  1234.57 (Mcal)",
         "Energy to Lose 1 CS :  346 (Mcal)"},
        {{true, false, false},
         "Shrunk Body Weight :  600 (kg)\r\n",
         "TE (MJ)",
         "1.0|0.726|420.0|0.0|0.2|2.1|73.5|419.7",
         "Empty Body Weight :  540.3  kg",
         "Total Energy Reserves (TE) :  5168.9 (MJ)",
         "Energy to Lose 1 CS :  1447 (MJ)"},
        {{true, true, true},
         "Shrunk Body Weight :  600 (kg)\r\n",
         "TE (Mcal)",
         "1,0|0.726|420,0|0,0|0,2|2,1|73,5|100,3",
         "Empty Body Weight :  540,3  kg",
         "Total Energy Reserves (TE) :  1234,57 (Mcal)",
         "Energy to Lose 1 CS :  346 (Mcal)"},
    };
    for (const ReservesCase& c : cases) {
        ReservesFixture f;
        f.render(c.units);
        EXPECT_EQ(TextParagraphs(f.doc.laidOut())[2], c.shrunk);
        EXPECT_EQ(RowTexts(f.table(1), 1)[7], c.teHeading);
        std::string scoreOne;
        for (const std::string& t : RowTexts(f.table(1), 2))
            scoreOne += (scoreOne.empty() ? "" : "|") + t;
        EXPECT_EQ(scoreOne, c.scoreOne);
        EXPECT_EQ(RowTexts(f.table(2), 1)[0], c.emptyBody);
        EXPECT_EQ(RowTexts(f.table(2), 6)[0], c.energyReserves);
        EXPECT_EQ(RowTexts(f.table(2), 8)[0], c.lose);
        // Proportions never change.
        EXPECT_EQ(RowTexts(f.table(2), 3)[0], c.units.decimalComma
                                                  ? "Proportion of Empty Body Fat (AF) :  0,23"
                                                  : "Proportion of Empty Body Fat (AF) :  0.23");
    }
}

TEST(BodyReservesReport, WideHeadingsLowerTheFontForBothTables)
{
    ReservesFixture f;
    f.sim.BodyFontSize = 14;
    f.render();
    // 85 heading characters: 11900 at 14 points, 11050 at 13, 10200 at 12;
    // the columns, each heading with four blanks, 117 characters: 10,530 at
    // 9 points is the first size within the 10,800 between the margins.
    for (const LaidOutTable* t : {&f.table(1), &f.table(2)})
        for (const LaidOutCell& cell : t->cells)
            EXPECT_EQ(cell.font.size, 9);
    // 23 characters of 90 twips asked for; the table fitted to the margins
    // with the room beside its texts, as above.
    EXPECT_EQ(f.table(1).columnWidths[0], 2113);
    EXPECT_EQ(f.doc.fontSize(), 9);
}

} // namespace
} // namespace zorv
