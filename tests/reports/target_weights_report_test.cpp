/*
 * Tests the target weights section for a replacement heifer whose target ages, weights and daily
 * gains are set by hand. TargetFixture fills the group in its constructor, and render starts a
 * fresh report under the given units and writes the section, so any change to the group has to
 * come before render. The checks read the laid-out document. Tables are taken by position from 1:
 * first the borderless input table, then the grid of target ages and weights, then the grid of
 * target gains, along with the paragraphs around them. A Growing/Finishing group gets only the
 * input table and a notice, and the animal type is compared exactly.
 */
#include "reports/sections/target_weights_report.h"

#include "core/animal_group_texts.h"
#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ParagraphSize;
using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

struct TargetFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        TargetWeightsReport(report, group);
    }
    TargetFixture()
    {
        group.AnimalType = kReplacementHeifer;
        group.Age = 14.5f;
        group.SBW = 380.4f;
        group.MW = 650.0f;
        group.DaysPregnant = 0;
        group.CalvingInterval = 13.0f;
        group.AgeAtFirstCalving = 23.75f;
        group.Age1stBred = 14.25f;
        group.Age1stCalf = 23.75f;
        group.Age2ndCalf = 36.75f;
        group.Age3rdCalf = 49.75f;
        // Values with expected rounding: Age4thCalf 62.755 is shown as 62.76, TW1stCalf 552.5 as
        // 553, TW1stBred 357.5 as 358, and ADG3rdCalf 0.065 as 0.07.
        group.Age4thCalf = 62.755f;
        group.TW1stBred = 357.5f;
        group.TW1stCalf = 552.5f;
        group.TW2ndCalf = 598.0f;
        group.TW3rdCalf = 624.0f;
        group.TW4thCalf = 650.0f;
        // ADGPreBred through ADG3rdCalf fill the five gain rows in order, Pre-Breeding to 3rd
        // Lactation; there is no gain row for a 4th lactation.
        group.ADGPreBred = 0.8123f;
        group.ADG1stBred = 0.7f;
        group.ADG1stCalf = 0.12f;
        group.ADG2ndCalf = 0.08f;
        group.ADG3rdCalf = 0.065f;
    }
};

TEST(TargetWeightsReport, InputsAndBothGrids)
{
    TargetFixture f;
    f.render();
    const LaidOutTable& inputs = f.table(1);
    EXPECT_EQ(inputs.border, TableBorder::None);
    // Two samples of 75 blanks (150) fit at 7 points: 5250 each.
    EXPECT_EQ(inputs.columnWidths, (std::vector<int>{5250, 5250}));
    // Age, days pregnant, calving interval and age at first calving as plain
    // number text; 380.4 kg → 380, 650 kg.
    EXPECT_EQ(RowTexts(inputs, 1), (V{"Animal Type :  Replacement Heifer", "Days Pregnant :  0 (days)"}));
    EXPECT_EQ(RowTexts(inputs, 2), (V{"Age :  14.5 (months)", "Calving Interval :  13 (months)"}));
    EXPECT_EQ(RowTexts(inputs, 3), (V{"Body Weight :  380 (kg)", "Age at First Calving :  23.75 (months)"}));
    EXPECT_EQ(RowTexts(inputs, 4), (V{"Mature Weight :  650 (kg)", ""}));
    for (const LaidOutCell& cell : inputs.cells)
        EXPECT_EQ(cell.alignment, CellAlignment::Left);

    const LaidOutTable& weights = f.table(2);
    EXPECT_EQ(weights.border, TableBorder::Grid);
    EXPECT_EQ(weights.columnWidths, testing::WithRuleRoom({3000, 3000, 3000}));
    // The weight grid lists the four lactations first and the first breeding last, although
    // breeding is the earliest age.
    EXPECT_EQ(RowTexts(weights, 1), (V{"Reproductive Status", "Age (mon)", "Target Weight (kg)"}));
    // Ages with two decimals (62.755 → 62.76), weights whole (552.5 → 553).
    EXPECT_EQ(RowTexts(weights, 2), (V{"1st Lactation", "23.75", "553"}));
    EXPECT_EQ(RowTexts(weights, 3), (V{"2nd Lactation", "36.75", "598"}));
    EXPECT_EQ(RowTexts(weights, 4), (V{"3rd Lactation", "49.75", "624"}));
    EXPECT_EQ(RowTexts(weights, 5), (V{"4th Lactation", "62.76", "650"}));
    EXPECT_EQ(RowTexts(weights, 6), (V{"1st Breeding", "14.25", "358"}));

    const LaidOutTable& gains = f.table(3);
    EXPECT_EQ(gains.border, TableBorder::Grid);
    EXPECT_EQ(gains.columnWidths, testing::WithRuleRoom({3000, 3000}));
    EXPECT_EQ(RowTexts(gains, 1), (V{"Period", "Target Daily Gain (kg/d)"}));
    EXPECT_EQ(RowTexts(gains, 2), (V{"Pre-Breeding", "0.81"}));
    EXPECT_EQ(RowTexts(gains, 3), (V{"Post-Breeding", "0.70"}));
    EXPECT_EQ(RowTexts(gains, 4), (V{"1st Lactation", "0.12"}));
    EXPECT_EQ(RowTexts(gains, 5), (V{"2nd Lactation", "0.08"}));
    EXPECT_EQ(RowTexts(gains, 6), (V{"3rd Lactation", "0.07"}));
    // Both grids center every cell, while every cell of the input table is left-aligned.
    for (const LaidOutTable* t : {&weights, &gains})
        for (const LaidOutCell& cell : t->cells)
            EXPECT_EQ(cell.alignment, CellAlignment::Center);

    // The title carries two line breaks of its own, and each of the three headings is a paragraph
    // of its own.
    EXPECT_EQ(
        TextParagraphs(f.doc.laidOut()),
        (V{"Target Weights and Target Average Daily Gain\r\n\r\n", "Inputs Used to Compute Target Weights",
           "Calculation of Target Weight and Age", "Calculation of Target Daily Gain"}));
    // The grid headings return to the body size after the 7-point input table.
    EXPECT_EQ(ParagraphSize(f.doc.laidOut(), "Calculation of Target Weight and Age"), 10.0f);
    // The section ends with a paragraph that holds only two line breaks.
    EXPECT_EQ(f.doc.laidOut().paragraphs.back().text, "\r\n\r\n");
}

TEST(TargetWeightsReport, GrowingFinishingGetsTheNoticeOnly)
{
    TargetFixture f;
    f.group.AnimalType = kGrowingFinishing;
    f.render();
    // Only the input table is written, and the notice stands in for both grid headings and grids.
    // It is the last paragraph, with no blank paragraph after it.
    EXPECT_EQ(f.doc.laidOut().tables.size(), 1u);
    EXPECT_EQ(
        TextParagraphs(f.doc.laidOut()),
        (V{"Target Weights and Target Average Daily Gain\r\n\r\n", "Inputs Used to Compute Target Weights",
           "Target Weights output not applicable for Growing/Finishing animals."}));
    EXPECT_EQ(f.doc.laidOut().paragraphs.back().text,
              "Target Weights output not applicable for Growing/Finishing animals.");
}

TEST(TargetWeightsReport, AnimalTypesAreComparedExactly)
{
    // The four other types all get three tables, and so do two near spellings of
    // Growing/Finishing, one in lowercase and one with a trailing space; only the exact text
    // brings the notice.
    for (const char* type : {kLactatingDairyCow, kLactatingBeefCow, kDryCow, kReplacementHeifer,
                             "growing/finishing", "Growing/Finishing "}) {
        TargetFixture f;
        f.group.AnimalType = type;
        f.render();
        EXPECT_EQ(f.doc.laidOut().tables.size(), 3u) << type;
    }
}

// One unit setup, with the texts it should produce in the body weight, age, weight header,
// first-lactation weight, gain header and pre-breeding gain cells.
struct TargetCase {
    bool metric;
    bool europe;
    const char* bodyWeight;
    const char* age;
    const char* weightHeader;
    const char* firstLactation;
    const char* gainHeader;
    const char* preBreeding;
};

TEST(TargetWeightsReport, UnitsAndPlainNumberText)
{
    // English: 380.4 × 2.20462 = 838.64 → 839 lb; 552.5 × 2.20462 = 1218.05
    // → 1218 lb; 0.8123 × 2.20462 = 1.7908 → 1.79 lb/d; ages unchanged. The
    // decimal comma changes the patterned numbers but not the plain age text.
    const TargetCase cases[] = {
        {true, false, "Body Weight :  380 (kg)", "Age :  14.5 (months)", "Target Weight (kg)", "553",
         "Target Daily Gain (kg/d)", "0.81"},
        {false, false, "Body Weight :  839 (lb)", "Age :  14.5 (months)", "Target Weight (lb)", "1218",
         "Target Daily Gain (lb/d)", "1.79"},
        {true, true, "Body Weight :  380 (kg)", "Age :  14.5 (months)", "Target Weight (kg)", "553",
         "Target Daily Gain (kg/d)", "0,81"},
    };
    for (const TargetCase& c : cases) {
        TargetFixture f;
        // The first and third Units fields select metric and the European style. Under the
        // European style the plain age text keeps its point, while the patterned grid age 23.75
        // becomes 23,75.
        f.render({c.metric, true, c.europe});
        EXPECT_EQ(RowTexts(f.table(1), 3)[0], c.bodyWeight);
        EXPECT_EQ(RowTexts(f.table(1), 2)[0], c.age);
        EXPECT_EQ(RowTexts(f.table(2), 1)[2], c.weightHeader);
        EXPECT_EQ(RowTexts(f.table(2), 2)[2], c.firstLactation);
        EXPECT_EQ(RowTexts(f.table(2), 2)[1], c.europe ? "23,75" : "23.75");
        EXPECT_EQ(RowTexts(f.table(3), 1)[1], c.gainHeader);
        EXPECT_EQ(RowTexts(f.table(3), 2)[1], c.preBreeding);
    }
    // The plain number text follows the system's own decimal separator.
    TargetFixture f;
    // Setting only the system separator, with default units, is enough to turn the plain age text
    // into 14,5.
    f.sim.Regional.decimalSeparator = ",";
    f.render();
    EXPECT_EQ(RowTexts(f.table(1), 2)[0], "Age :  14,5 (months)");
}

} // namespace
} // namespace zorv
