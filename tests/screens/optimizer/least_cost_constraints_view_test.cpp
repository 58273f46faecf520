#include "screens/optimizer/least_cost_constraints_view.h"

#include "core/default_simulation.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

const NumberStyle kPlain{};
NumberStyle DecimalComma()
{
    return NumberStyle{RegionalSettings{}, true};
}

struct Shown {
    bool use;
    const char* lower;
    const char* upper;
};

void ExpectRows(const ConstraintTexts& texts, const std::vector<Shown>& rows)
{
    for (int r = 1; r <= 11; ++r) {
        const ConstraintRowTexts& t = RowTexts(texts, r);
        const Shown& e = rows[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(t.use, e.use) << "row " << r;
        EXPECT_EQ(t.lower, e.lower) << "row " << r;
        EXPECT_EQ(t.upper, e.upper) << "row " << r;
    }
}

// A group whose 22 factors are all 0: 100 % everywhere below, 110 % above on
// the intake, energy, protein and mineral rows, 1000 % on the others; NDF off
// beside pef, its shown factors kept for its box.
TEST(ConstraintSetUp, FactorsNeverSet)
{
    const ConstraintSetUp s = ConstraintTextsAtSetUp(AnimalGroupClass{}, kPlain);
    ExpectRows(s.texts, {{true, "100%", "110%"},
                         {true, "100%", "110%"},
                         {true, "100%", "110%"},
                         {true, "100%", "1000%"},
                         {false, "0%", "9999%"},
                         {true, "100%", "1000%"},
                         {true, "100%", "1000%"},
                         {true, "100%", "1000%"},
                         {true, "100%", "1000%"},
                         {true, "100%", "110%"},
                         {true, "100%", "110%"}});
    ASSERT_TRUE(s.heldNDF);
    EXPECT_FLOAT_EQ(s.heldNDF->lower, 1);
    EXPECT_FLOAT_EQ(s.heldNDF->upper, 10);
}

// The built-in factors of a new group: NDF 1 / 10 would set its box beside pef.
TEST(ConstraintSetUp, BuiltInDefaults)
{
    const AnimalGroupPtr group = DefaultAnimalGroup(FeedCollection{});
    const ConstraintSetUp s = ConstraintTextsAtSetUp(*group, kPlain);
    ExpectRows(s.texts, {{true, "100%", "100%"},
                         {true, "100%", "110%"},
                         {true, "100%", "110%"},
                         {true, "100%", "1000%"},
                         {false, "0%", "9999%"},
                         {true, "80%", "110%"},
                         {true, "100%", "1000%"},
                         {true, "100%", "110%"},
                         {true, "100%", "110%"},
                         {true, "100%", "100%"},
                         {true, "100%", "110%"}});
    ASSERT_TRUE(s.heldNDF);
    EXPECT_FLOAT_EQ(s.heldNDF->upper, 10);
}

TEST(ConstraintSetUp, RowsSwitchedOffAndALowerFactorOfZero)
{
    AnimalGroupClass g;
    g.Low_ME = 0.95f;
    g.Up_ME = 1.05f;
    g.Low_MP = 0;
    g.Up_MP = 1.2f;
    g.Low_RNR = 0;
    g.Up_RNR = 99.99f;
    g.Low_eNDF = 0; // pef off: NDF keeps its own factors
    g.Up_eNDF = 99.99f;
    g.Low_NDF = 0.9f;
    g.Up_NDF = 1.3f;
    const ConstraintSetUp s = ConstraintTextsAtSetUp(g, kPlain);
    const ConstraintTexts& t = s.texts;
    EXPECT_EQ(RowTexts(t, 2).lower, "95%");
    EXPECT_EQ(RowTexts(t, 2).upper, "105%");
    EXPECT_TRUE(RowTexts(t, 2).use);
    EXPECT_EQ(RowTexts(t, 3).lower, "0%");
    EXPECT_EQ(RowTexts(t, 3).upper, "120%");
    EXPECT_TRUE(RowTexts(t, 3).use);
    EXPECT_FALSE(RowTexts(t, 6).use);
    EXPECT_EQ(RowTexts(t, 6).upper, "9999%");
    EXPECT_FALSE(RowTexts(t, 4).use);
    EXPECT_TRUE(RowTexts(t, 5).use);
    EXPECT_EQ(RowTexts(t, 5).lower, "90%");
    EXPECT_EQ(RowTexts(t, 5).upper, "130%");
    EXPECT_FALSE(s.heldNDF);
}

// The "Use?" switch keeps what a row showed and shows it again.
TEST(UseSwitch, ClearAndSetAgain)
{
    AnimalGroupClass g;
    g.Low_ME = 0.95f;
    g.Up_ME = 1.05f;
    ConstraintTexts t = ConstraintTextsAtSetUp(g, kPlain).texts;
    UseSwitchMemory memory;
    RowTexts(t, 2).use = false;
    SwitchConstraintRow(t, memory, 2, kPlain);
    EXPECT_EQ(RowTexts(t, 2).lower, "0%");
    EXPECT_EQ(RowTexts(t, 2).upper, "9999%");
    EXPECT_FLOAT_EQ(memory.kept[1].lower, 0.95f);
    EXPECT_FLOAT_EQ(memory.kept[1].upper, 1.05f);
    RowTexts(t, 2).use = true;
    SwitchConstraintRow(t, memory, 2, kPlain);
    EXPECT_EQ(RowTexts(t, 2).lower, "95%");
    EXPECT_EQ(RowTexts(t, 2).upper, "105%");
}

// A row shown switched off at set-up and never cleared here has nothing kept.
TEST(UseSwitch, SettingARowWithNothingKept)
{
    AnimalGroupClass g;
    g.Up_MP = 99.99f;
    ConstraintTexts t = ConstraintTextsAtSetUp(g, kPlain).texts;
    ASSERT_FALSE(RowTexts(t, 3).use);
    UseSwitchMemory memory;
    RowTexts(t, 3).use = true;
    SwitchConstraintRow(t, memory, 3, kPlain);
    EXPECT_EQ(RowTexts(t, 3).lower, "0%");
    EXPECT_EQ(RowTexts(t, 3).upper, "0%");
}

// pef and NDF exclude each other. With the set-up's NDF factors kept for its
// row, setting NDF shows them (not "0%" / "0%"), and setting pef again brings
// pef's 100 % / 1000 % back while NDF keeps what it then showed.
TEST(UseSwitch, PefAndNDFExchange)
{
    const ConstraintSetUp s = ConstraintTextsAtSetUp(AnimalGroupClass{}, kPlain);
    ConstraintTexts t = s.texts;
    UseSwitchMemory memory;
    RememberSetUp(s, memory);
    EXPECT_TRUE(memory.ndfHeld);

    RowTexts(t, kNDFRow).use = true;
    SwitchConstraintRow(t, memory, kNDFRow, kPlain);
    EXPECT_FALSE(memory.ndfHeld); // the user has taken the row over
    EXPECT_FALSE(RowTexts(t, kPefRow).use);
    EXPECT_EQ(RowTexts(t, kPefRow).lower, "0%");
    EXPECT_EQ(RowTexts(t, kPefRow).upper, "9999%");
    EXPECT_EQ(RowTexts(t, kNDFRow).lower, "100%");
    EXPECT_EQ(RowTexts(t, kNDFRow).upper, "1000%");
    EXPECT_FLOAT_EQ(memory.kept[kPefRow - 1].upper, 10);

    RowTexts(t, kPefRow).use = true;
    SwitchConstraintRow(t, memory, kPefRow, kPlain);
    EXPECT_FALSE(RowTexts(t, kNDFRow).use);
    EXPECT_EQ(RowTexts(t, kPefRow).lower, "100%");
    EXPECT_EQ(RowTexts(t, kPefRow).upper, "1000%");
    EXPECT_EQ(RowTexts(t, kNDFRow).upper, "9999%");
    EXPECT_FLOAT_EQ(memory.kept[kNDFRow - 1].lower, 1);
    EXPECT_FLOAT_EQ(memory.kept[kNDFRow - 1].upper, 10);

    // pef set while NDF is already clear: NDF keeps its switched-off factors.
    RowTexts(t, kPefRow).use = false;
    SwitchConstraintRow(t, memory, kPefRow, kPlain);
    RowTexts(t, kPefRow).use = true;
    SwitchConstraintRow(t, memory, kPefRow, kPlain);
    EXPECT_FLOAT_EQ(memory.kept[kNDFRow - 1].lower, 0);
    EXPECT_FLOAT_EQ(memory.kept[kNDFRow - 1].upper, 99.99f);
}

// While the NDF row holds the group's factors from the set-up, clearing and
// setting pef again leaves them kept, and the NDF box shows them.
TEST(UseSwitch, TheSetUpsNDFFactorsStayKept)
{
    AnimalGroupClass g;
    g.Low_NDF = 0.9f;
    g.Up_NDF = 1.4f;
    const ConstraintSetUp s = ConstraintTextsAtSetUp(g, kPlain);
    ConstraintTexts t = s.texts;
    UseSwitchMemory memory;
    RememberSetUp(s, memory);
    RowTexts(t, kPefRow).use = false;
    SwitchConstraintRow(t, memory, kPefRow, kPlain);
    RowTexts(t, kPefRow).use = true;
    SwitchConstraintRow(t, memory, kPefRow, kPlain);
    EXPECT_TRUE(memory.ndfHeld);
    RowTexts(t, kNDFRow).use = true;
    SwitchConstraintRow(t, memory, kNDFRow, kPlain);
    EXPECT_EQ(RowTexts(t, kNDFRow).lower, "90%");
    EXPECT_EQ(RowTexts(t, kNDFRow).upper, "140%");
}

// Row 2 shows 100 % / 110 %.
TEST(FactorEdits, ChecksAndMessages)
{
    const ConstraintTexts t = ConstraintTextsAtSetUp(AnimalGroupClass{}, kPlain).texts;
    const struct {
        int column;
        const char* typed;
        bool accepted;
        const char* title; // of the message, "" for none
    } cases[] = {
        {kLowerColumn, "abc", false, ""},
        {kLowerColumn, "-5", false, ""},
        {kLowerColumn, "10001", false, ""},
        {kLowerColumn, "120", false, kInvalidLowerFactorTitle},
        {kLowerColumn, "110", true, ""},
        {kLowerColumn, "105.4%", true, ""},
        {kUpperColumn, "90", false, kInvalidUpperFactorTitle},
        {kUpperColumn, "100", true, ""},
        {kUpperColumn, "10000", true, ""},
        {kUpperColumn, "", false, ""},
        {kUseColumn, "whatever", true, ""},
    };
    for (const auto& c : cases) {
        const EditCheck check = CheckFactorEdit(t, 2, c.column, c.typed, kPlain);
        EXPECT_EQ(check.accepted, c.accepted) << c.column << " " << c.typed;
        EXPECT_EQ(check.message ? check.message->title : "", c.title) << c.column << " " << c.typed;
        if (check.message) {
            EXPECT_EQ(check.message->icon, MessageIcon::Information);
        }
    }
    ConstraintTexts wide = t;
    RowTexts(wide, 2).upper = "10000%";
    EXPECT_TRUE(CheckFactorEdit(wide, 2, kLowerColumn, "10000", kPlain).accepted);
    EXPECT_EQ(CheckFactorEdit(t, 2, kLowerColumn, "120", kPlain).message->text,
              "You cannot set a Lower Factor to a value greater than the Upper Factor\r\n\r\n"
              "Set the Upper Factor to a higher value and try again.");
}

TEST(FactorEdits, OnlyTheFactorsOfARowInUse)
{
    const ConstraintTexts t = ConstraintTextsAtSetUp(AnimalGroupClass{}, kPlain).texts;
    for (int column : {kUseColumn, kVariableColumn, kRequiredColumn, kCurrentColumn})
        EXPECT_FALSE(FactorCellEditable(t, 2, column)) << column;
    EXPECT_TRUE(FactorCellEditable(t, 2, kLowerColumn));
    EXPECT_TRUE(FactorCellEditable(t, 2, kUpperColumn));
    EXPECT_FALSE(FactorCellEditable(t, kNDFRow, kLowerColumn)); // switched off
}

TEST(FactorEdits, CellAfterTheEdit)
{
    EXPECT_EQ(FactorCellAfterEdit("105", kPlain), "105%");
    EXPECT_EQ(FactorCellAfterEdit("105.4%", kPlain), "105%");
    EXPECT_EQ(FactorCellAfterEdit("105,6", DecimalComma()), "106%");
}

TEST(StoreFactors, ACellWithoutANumberKeepsTheGroupsFactor)
{
    ConstraintTexts t = ConstraintTextsAtSetUp(AnimalGroupClass{}, kPlain).texts;
    RowTexts(t, 2).upper = "abc%";
    RowTexts(t, 3).lower = "";
    RowTexts(t, 3).upper = "130%";
    AnimalGroupClass g;
    g.Up_ME = 1.05f;
    g.Low_MP = 0.9f;
    StoreFactors(t, g, false, kPlain);
    EXPECT_FLOAT_EQ(g.Up_ME, 1.05f);
    EXPECT_FLOAT_EQ(g.Low_MP, 0.9f);
    EXPECT_FLOAT_EQ(g.Up_MP, 1.3f);
    EXPECT_FLOAT_EQ(g.Low_ME, 1);
}

TEST(StoreFactors, TextsIntoTheGroup)
{
    ConstraintTexts t = ConstraintTextsAtSetUp(AnimalGroupClass{}, kPlain).texts;
    RowTexts(t, 2).upper = "120%";
    RowTexts(t, 1) = {false, "0%", "9999%"};
    AnimalGroupClass g;
    g.Low_NDF = 0.7f;
    g.Up_NDF = 3;
    StoreFactors(t, g, true, kPlain);
    EXPECT_FLOAT_EQ(g.Up_ME, 1.2f);
    EXPECT_FLOAT_EQ(g.Low_ME, 1);
    EXPECT_EQ(g.Low_DMI, 0);
    EXPECT_FLOAT_EQ(g.Up_DMI, 99.99f);
    EXPECT_FLOAT_EQ(g.Up_LYS, 10);
    EXPECT_FLOAT_EQ(g.Low_NDF, 0.7f); // switched off by the set-up: the group's own
    EXPECT_FLOAT_EQ(g.Up_NDF, 3);
    StoreFactors(t, g, false, kPlain);
    EXPECT_EQ(g.Low_NDF, 0);
    EXPECT_FLOAT_EQ(g.Up_NDF, 99.99f);

    // The engine's list follows the grid as shown: NDF passes switched off.
    const LeastCostFactors f = FactorsOfTexts(t, kPlain);
    EXPECT_EQ(FactorOf(f, Factor::LowDMI), 0);
    EXPECT_FLOAT_EQ(FactorOf(f, Factor::UpDMI), 99.99f);
    EXPECT_FLOAT_EQ(FactorOf(f, Factor::UpME), 1.2f);
    EXPECT_EQ(FactorOf(f, Factor::LowNDF), 0);
    EXPECT_FLOAT_EQ(FactorOf(f, Factor::UpNDF), 99.99f);
}

// A lactating dairy cow: its Ca and P balances are taken against the
// absorbed supply.
AnimalGroupClass RunGroup()
{
    AnimalGroupClass g;
    g.BreedType = "Dairy";
    g.AnimalType = "Lactating Dairy Cow";
    g.PredDMI = 20;
    g.TotalDMFed = 20;
    for (SingleArray* a : {&g.MEReq_x, &g.MEAvail_x, &g.MPReq_x, &g.MPAvail_x})
        a->reset(0, 6);
    for (SingleArray* a : {&g.AAReq_x, &g.AAA_x})
        a->reset(0, 10);
    for (SingleArray* a : {&g.MinRequired_x, &g.MinSupplied_x, &g.MinIntake_x})
        a->reset(0, 17);
    g.MEReq_x(0) = 45.4f;
    g.MEAvail_x(0) = 49.94f;
    g.MPReq_x(0) = 2000;
    g.MPAvail_x(0) = 2100;
    g.eNDFReq = 4.6f;
    g.eNDFSupp = 6.9f;
    g.NDFReq = 5.6f;
    g.TotalNDF = 7;
    g.Total_Bact_N_Req = 390.4f;
    g.NSC_Bact_Pep_N_Req = 60.6f;
    g.perRuminalNBal = 1.053f;
    g.perPeptideBal = 0.8f;
    g.AAReq_x(0) = 50;
    g.AAA_x(0) = 55;
    g.AAA_x(1) = 140; // no lysine requirement
    g.MinRequired_x(0) = 120;
    g.MinSupplied_x(0) = 150;
    g.MinSupplied_x(1) = 60; // no phosphorus requirement
    return g;
}

// Current: 20 / 20 = 100 %, 49.94 / 45.4 = 110 %, 2100 / 2000 = 105 %, 6.9 / 4.6
// = 150 %, 7 / 5.6 = 125 %, 105 %, 80 %, 55 / 50 = 110 %, lysine and P "0%"
// (nothing required), 150 / 120 = 125 %.
TEST(ConstraintBalances, RequiredAndCurrent)
{
    const ConstraintBalances b = ConstraintBalanceTexts(RunGroup(), true, true, kPlain);
    const BalanceTexts expected[] = {{"20.0 kg/d", "100%"}, {"45 Mcal", "110%"},  {"2000 g/d", "105%"},
                                     {"4.6 kg/d", "150%"},  {"5.6 kg/d", "125%"}, {"390 g/d", "105%"},
                                     {"61 g/d", "80%"},     {"50 g/d", "110%"},   {"0 g/d", "0%"},
                                     {"120 g/d", "125%"},   {"0 g/d", "0%"}};
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(b[r].required, expected[r].required) << "row " << r + 1;
        EXPECT_EQ(b[r].current, expected[r].current) << "row " << r + 1;
    }
}

// Ca and P of a group whose requirements are stated on a dietary basis (beef
// cattle, dairy growing and finishing cattle) are reckoned against the
// dietary intake, as the group's balance is: intake 96 g of Ca against 120
// required is 80 %, while its absorbed 150 g would read 125 %.
TEST(ConstraintBalances, CalciumAndPhosphorusAgainstTheSupplyOfTheBalance)
{
    struct Case {
        const char* breedType;
        const char* animalType;
        const char* calcium;
    };
    const Case cases[] = {
        {"Dairy", "Lactating Dairy Cow", "125%"}, {"Dairy", "Dry Cow", "125%"},
        {"Dairy", "Replacement Heifer", "125%"},  {"Dairy", "Growing/Finishing", "80%"},
        {"Beef", "Growing/Finishing", "80%"},     {"Beef", "Lactating Beef Cow", "80%"},
        {"Beef x Dairy", "Replacement Heifer", "80%"},
    };
    for (const Case& c : cases) {
        AnimalGroupClass g = RunGroup();
        g.BreedType = c.breedType;
        g.AnimalType = c.animalType;
        g.MinIntake_x(0) = 96;
        EXPECT_EQ(ConstraintBalanceTexts(g, true, true, kPlain)[9].current, c.calcium)
            << c.breedType << ", " << c.animalType;
    }
}

// English units: 20 kg x 2.20462 = 44.1 lb/d; a requirement of 0 shows "0%"
// on the first rows as well.
TEST(ConstraintBalances, EnglishUnitsAndNothingRequired)
{
    AnimalGroupClass g = RunGroup();
    EXPECT_EQ(ConstraintBalanceTexts(g, true, false, kPlain)[0].required, "44.1 lb/d");
    g.PredDMI = 0;
    g.MEReq_x(0) = 0;
    g.NDFReq = 0;
    const ConstraintBalances b = ConstraintBalanceTexts(g, true, true, kPlain);
    EXPECT_EQ(b[0].current, "0%");
    EXPECT_EQ(b[1].current, "0%");
    EXPECT_EQ(b[4].current, "0%");
}

TEST(ConstraintBalances, NoRationShowsNotAvailable)
{
    for (const BalanceTexts& row : ConstraintBalanceTexts(AnimalGroupClass{}, false, true, kPlain)) {
        EXPECT_EQ(row.required, "N/A");
        EXPECT_EQ(row.current, "N/A");
    }
}

} // namespace
} // namespace zorv
