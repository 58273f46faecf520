// Total Intake and the intake scalar without widgets: a starting ration, an
// action, and the quantities stored, the shares shown, Total Intake and the
// scalar afterwards.
#include "ration_fixture.h"
#include "screens/groups/ration_intake_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zorv::testing {
namespace {

// The starting ration: Hay 12 kg DM, and the mix TMR 8 kg DM (Corn 4.8,
// Barley 3.2, its 0.6 and 0.4). On the dry-matter basis Total Intake is 20
// and the shares 60 % and 40 %. As fed: Hay 12 / 0.25 = 48 kg; TMR 0.6 × 8
// / 0.5 + 0.4 × 8 / 0.9 = 9.6 + 3.556 = 13.156 kg; total 61.156 kg, shares
// 78.49 % and 21.51 %.
struct StartingRation : RationFixture {
    explicit StartingRation(bool metric = true, bool dryMatter = true) : RationFixture(metric, dryMatter)
    {
        group->QtyFed.at("Hay") = 12;
        group->QtyFed.at("Corn (M)") = 4.8f;
        group->QtyFed.at("Barley (M)") = 3.2f;
        refill();
    }
    // The tab's fill: the sheet, Total Intake its sum, the ration totalled.
    void refill()
    {
        sheet = RationSheet::Fill(sim, *group, RationDisplayOf(sim));
        group->PredIntake = sheet.totalIntake();
        group->TotalDMFed = StoredRationTotal(sim, *group);
    }
    void chooseScalar(const std::string& text)
    {
        const ScalarReading reading = ReadScalarText(text);
        ASSERT_EQ(reading.kind, ScalarReading::Kind::Percent) << text;
        ApplyScalar(sim, *group, reading.percent);
        refill();
    }
    // "Estimate" after a model run that predicted `dmi` kg DM.
    void estimate(float dmi)
    {
        group->PredDMI = dmi;
        ResetScalar(*group);
        const float predicted = PredictedIntake(*group, sim.Metric);
        if (sim.DryMatterBasis) {
            (void)ApplyTotalIntake(sheet, sim, *group, predicted);
        } else {
            (void)ScaleRationToDryMatter(sim, *group, RationDisplayOf(sim), predicted);
            refill();
        }
    }
    std::array<float, 3> stored() const { return {qty("Hay"), qty("Corn (M)"), qty("Barley (M)")}; }

    RationSheet sheet;
};

enum class Act {
    TypeTotal,            // a new Total Intake
    TypeSameTotal,        // leaving it unchanged
    ZeroThenEnter,        // 0, then entering the box again
    EditThenSetTo100,     // Hay typed as 16 and stored, then "Set to 100%"
    Scalar,               // one scalar chosen
    ScalarThen150,        // 120 %, then 150 %
    ResetThen100,         // 120 %, "Reset", then 100 %
    EnterEmptiedAt120,    // 120 %, then Enter on an emptied box
    TypedScalar,          // "12.5" and Enter
    Estimate,             // the model predicts `value` kg DM
    EstimateWithoutShares // Total Intake 0 first
};

struct IntakeCase {
    const char* what;
    bool dryMatter;
    Act act;
    float value;
    std::array<float, 3> stored; // Hay, Corn (M), Barley (M)
    const char* hayShare;
    const char* tmrShare;
    const char* totalsShare;
    float predIntake;
    float scalar;
};

// Worked by hand from the starting ration.
//  Typing 25: × 25 / 20 = 1.25 → 15, 6, 4; the shares stay.
//  0: shares "N/A"; entering again: Total Intake = 12 + 8 = 20, shares
//  with one decimal.
//  Hay 16, "Set to 100%": sum 24; 16 / 24 = 66.67 %, 8 / 24 = 33.33 %.
//  120 %: × 1.2 → 14.4, 5.76, 3.84. Then 150 %: undone (× 1 / 1.2) and × 1.5
//  → 18, 7.2, 4.8. "Reset" at 120 % then 100 %: × 1, the 120 % ration stays.
//  Enter on "%" at 120 %: read as 100 %, the 120 % is undone → 12, 4.8, 3.2.
//  "12.5%" is 12 % (a half to the even) → 1.44, 0.576, 0.384.
//  Estimate of 25 kg DM: × 25 / 20 on either basis; as fed the tab shows
//  the as-fed sum 61.156 × 1.25 = 76.444 kg and the same shares.
//  Without shares (Total Intake 0) the estimate only gives shares of 25:
//  12 / 25 = 48.0 %, 8 / 25 = 32.0 %, their Totals 80.0 %.
const IntakeCase kCases[] = {
    {"a new Total Intake scales the ration", true, Act::TypeTotal, 25, {15, 6, 4}, "60.00 %", "40.00 %", "100%", 25, 1},
    {"an unchanged Total Intake changes nothing", true, Act::TypeSameTotal, 20, {12, 4.8f, 3.2f}, "60.00 %",
     "40.00 %", "100%", 20, 1},
    {"as fed, a new Total Intake scales the ration", false, Act::TypeTotal, 61.156f * 2, {24, 9.6f, 6.4f},
     "78.49 %", "21.51 %", "100%", 61.156f * 2, 1},
    {"0 shows N/A, entering the box again fills it", true, Act::ZeroThenEnter, 0, {12, 4.8f, 3.2f}, "60.0 %",
     "40.0 %", "100%", 20, 1},
    {"Set to 100% after an edit", true, Act::EditThenSetTo100, 0, {16, 4.8f, 3.2f}, "66.67 %", "33.33 %", "100%",
     24, 1},
    {"choosing 120%", true, Act::Scalar, 120, {14.4f, 5.76f, 3.84f}, "60.00 %", "40.00 %", "100%", 24, 1.2f},
    {"120% then 150% replaces the scalar", true, Act::ScalarThen150, 0, {18, 7.2f, 4.8f}, "60.00 %", "40.00 %",
     "100%", 30, 1.5f},
    {"Reset at 120% makes it the base", true, Act::ResetThen100, 0, {14.4f, 5.76f, 3.84f}, "60.00 %", "40.00 %",
     "100%", 24, 1},
    {"Enter on an emptied box undoes 120%", true, Act::EnterEmptiedAt120, 0, {12, 4.8f, 3.2f}, "60.00 %",
     "40.00 %", "100%", 20, 1},
    {"12.5% is 12%", true, Act::TypedScalar, 0, {1.44f, 0.576f, 0.384f}, "60.00 %", "40.00 %", "100%", 2.4f, 0.12f},
    {"Estimate on the dry-matter basis", true, Act::Estimate, 25, {15, 6, 4}, "60.00 %", "40.00 %", "100%", 25, 1},
    {"Estimate on the as-fed basis", false, Act::Estimate, 25, {15, 6, 4}, "78.49 %", "21.51 %", "100%", 76.444f,
     1},
    {"Estimate without shares only gives shares", true, Act::EstimateWithoutShares, 25, {12, 4.8f, 3.2f}, "48.0%",
     "32.0%", "80.0%", 25, 1},
};

void Perform(StartingRation& f, const IntakeCase& c)
{
    RationSheet& sheet = f.sheet;
    AnimalGroupClass& g = *f.group;
    switch (c.act) {
    case Act::TypeTotal:
        EXPECT_EQ(ApplyTotalIntake(sheet, f.sim, g, c.value), IntakeChange::Scaled);
        break;
    case Act::TypeSameTotal:
        EXPECT_EQ(ApplyTotalIntake(sheet, f.sim, g, g.PredIntake), IntakeChange::Unchanged);
        break;
    case Act::ZeroThenEnter:
        EXPECT_EQ(ApplyTotalIntake(sheet, f.sim, g, 0), IntakeChange::NotAvailable);
        EXPECT_EQ(sheet.text(1, kRationShareColumn), "N/A");
        EXPECT_EQ(sheet.text(4, kRationShareColumn), "N/A");
        EXPECT_EQ(g.PredIntake, 0);
        EXPECT_TRUE(EnterTotalIntake(sheet, g));
        EXPECT_FALSE(EnterTotalIntake(sheet, g)); // only while there is none
        break;
    case Act::EditThenSetTo100:
        sheet.setText(1, kRationQuantityColumn, "16");
        sheet.afterEdit(1, kRationQuantityColumn, g.PredIntake);
        sheet.retrieveRation(f.sim, g);
        SetIntakeToRation(sheet, g);
        EXPECT_EQ(sheet.text(4, kRationQuantityColumn), "24.000");
        break;
    case Act::Scalar:
        f.chooseScalar("120%");
        break;
    case Act::ScalarThen150:
        f.chooseScalar("120%");
        f.chooseScalar("150%");
        break;
    case Act::ResetThen100:
        f.chooseScalar("120%");
        ResetScalar(g);
        f.chooseScalar("100%");
        break;
    case Act::EnterEmptiedAt120: {
        f.chooseScalar("120%");
        const ScalarKey enter = JudgeScalarKey("120%", kEnterKey, g.IntakeScalar);
        EXPECT_EQ(enter.text, "%");
        EXPECT_EQ(enter.action, ScalarKeyAction::Apply);
        f.chooseScalar(enter.text);
        break;
    }
    case Act::TypedScalar:
        f.chooseScalar(JudgeScalarKey("12.5", kEnterKey, 1).text);
        break;
    case Act::Estimate:
        g.IntakeScalar = 1.2f; // the estimate makes its ration the base
        f.estimate(c.value);
        break;
    case Act::EstimateWithoutShares:
        (void)ApplyTotalIntake(sheet, f.sim, g, 0);
        f.estimate(c.value);
        break;
    }
}

TEST(RationIntake, ActionsOnTheRation)
{
    for (const IntakeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        StartingRation f(true, c.dryMatter);
        Perform(f, c);
        const auto stored = f.stored();
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_NEAR(stored[i], c.stored[i], 1e-5f * c.stored[i]) << i;
        EXPECT_EQ(f.sheet.text(1, kRationShareColumn), c.hayShare);
        EXPECT_EQ(f.sheet.text(2, kRationShareColumn), c.tmrShare);
        EXPECT_EQ(f.sheet.text(4, kRationShareColumn), c.totalsShare);
        EXPECT_NEAR(f.group->PredIntake, c.predIntake, 1e-3f);
        EXPECT_FLOAT_EQ(f.group->IntakeScalar, c.scalar);
        EXPECT_FLOAT_EQ(f.group->TotalDMFed, StoredRationTotal(f.sim, *f.group));
    }
}

// Leaving Total Intake as it is keeps every stored quantity to the last
// digit, a small feed included: recomputing them from shares shown with
// two decimals would make 0.004 kg of 20 (0.02 %) 0.004 × 20 / 20 = 0.004
// only by luck, and 0.0004 kg (0.00 %) vanish.
TEST(RationIntake, AnUnchangedTotalIntakeKeepsEveryDigit)
{
    StartingRation f;
    f.group->QtyFed.at("Hay") = 11.9996f;
    f.group->QtyFed.at("Corn (M)") = 0.0004f;
    f.refill();
    const auto before = f.stored();
    for (int visit = 0; visit < 5; ++visit)
        EXPECT_EQ(ApplyTotalIntake(f.sheet, f.sim, *f.group, f.group->PredIntake), IntakeChange::Unchanged);
    EXPECT_EQ(f.stored(), before);
}

TEST(RationIntake, EnglishUnitsScaleTheStoredKilograms)
{
    // 20 kg DM is 44.092 lb (26.455 + 17.637 shown); 88.184 lb doubles it.
    StartingRation f(false, true);
    EXPECT_EQ(TotalIntakeText(f.group->PredIntake, RationDisplayOf(f.sim)), "44.092 lb/d");
    EXPECT_EQ(ApplyTotalIntake(f.sheet, f.sim, *f.group, 88.184f), IntakeChange::Scaled);
    EXPECT_NEAR(f.qty("Hay"), 24, 1e-4);
    EXPECT_NEAR(f.qty("Barley (M)"), 6.4, 1e-4);
    EXPECT_EQ(f.sheet.text(1, kRationQuantityColumn), "52.911"); // 24 × 2.20462
}

TEST(RationIntake, AnEstimateOfAnEmptyRationScalesNothing)
{
    StartingRation f(true, false);
    for (const char* feed : {"Hay", "Corn (M)", "Barley (M)"})
        f.group->QtyFed.at(feed) = 0;
    EXPECT_FALSE(ScaleRationToDryMatter(f.sim, *f.group, RationDisplayOf(f.sim), 25));
    StartingRation g(true, false);
    EXPECT_FALSE(ScaleRationToDryMatter(g.sim, *g.group, RationDisplayOf(g.sim), 0)); // never computed
    EXPECT_EQ(g.qty("Hay"), 12);
}

TEST(IntakeScalar, TheListHas57Entries)
{
    const auto list = IntakeScalarList();
    ASSERT_EQ(list.size(), 57u);
    EXPECT_EQ(list[0], "5%");
    EXPECT_EQ(list[39], "200%");
    EXPECT_EQ(list[40], "225%");
    EXPECT_EQ(list[51], "500%");
    EXPECT_EQ(list[52], "600%");
    EXPECT_EQ(list[56], "1000%");
    EXPECT_EQ(ScalarText(1.2f, NumberStyle{}), "120%");
    EXPECT_EQ(ScalarPlainText(1.2f), "120");
}

TEST(IntakeScalar, KeysTypedIntoTheBox)
{
    const struct {
        const char* text;
        char key;
        const char* after;
        ScalarKeyAction action;
    } cases[] = {
        {"120%", '5', "", ScalarKeyAction::Insert},  // the first key starts a new number
        {"12", '5', "12", ScalarKeyAction::Insert},
        {"12", '.', "12", ScalarKeyAction::Insert},
        {"12", kBackspaceKey, "12", ScalarKeyAction::Insert},
        {"12", 'a', "12", ScalarKeyAction::Beep},
        {"120%", 'a', "", ScalarKeyAction::Beep},    // emptied all the same
        {"12", ',', "12", ScalarKeyAction::Beep},
        {"12", '-', "12", ScalarKeyAction::Beep},
        {"12", kEscapeKey, "120", ScalarKeyAction::Replace}, // the scalar in force, 1.2
        {"12", kEnterKey, "12%", ScalarKeyAction::Apply},
        {"120%", kEnterKey, "%", ScalarKeyAction::Apply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(static_cast<int>(c.key)));
        const ScalarKey judged = JudgeScalarKey(c.text, c.key, 1.2f);
        EXPECT_EQ(judged.text, c.after);
        EXPECT_EQ(judged.action, c.action);
    }
}

TEST(IntakeScalar, TextsReadAsWholePercents)
{
    using K = ScalarReading::Kind;
    const struct {
        const char* text;
        K kind;
        std::int16_t percent;
        const char* message;
    } cases[] = {
        {"", K::Empty, 0, ""},
        {"%", K::Percent, 100, ""},
        {"120%", K::Percent, 120, ""},
        {"12.5%", K::Percent, 12, ""},
        {"13.5%", K::Percent, 14, ""},
        {"32767%", K::Percent, 32767, ""},
        {"0%", K::Refused, 0, kScalarZeroText},
        {"0.4%", K::Refused, 0, kScalarZeroText},
        {"1.2.3%", K::Refused, 0, kScalarNotANumberText},
        {".%", K::Refused, 0, kScalarNotANumberText},
        {"40000%", K::Refused, 0, kScalarOutOfRangeText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScalarReading reading = ReadScalarText(c.text);
        EXPECT_EQ(reading.kind, c.kind);
        if (c.kind == K::Percent) {
            EXPECT_EQ(reading.percent, c.percent);
        }
        EXPECT_EQ(reading.message, c.message);
    }
}

} // namespace
} // namespace zorv::testing
