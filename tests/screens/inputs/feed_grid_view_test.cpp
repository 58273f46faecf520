// The feed grid: its columns and kinds, the limit of 75 feeds, the ranges by
// header unit, concentrate and forage, and the write-back by feed name.
#include "screens/inputs/feed_grid_view.h"

#include "core/data_file_limits.h"
#include "core/text_encoding.h"
#include "edit_cases.h"
#include "screens/inputs/feed_columns_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::inputs {
namespace {

using namespace testing;

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t k = 0; k < times; ++k)
        text += piece;
    return text;
}

class FeedGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim.Metric = true;
        hay = AddEditHay(sim);
        fill();
    }
    bool fill() { return grid.fill(sim, false); }
    bool accepts(int col, const std::string& typed) { return grid.validate(1, col, typed).accept; }

    Simulation sim;
    FeedPtr hay;
    FeedGrid grid;
};

TEST_F(FeedGridTest, ColumnsShowEachKind)
{
    ASSERT_EQ(grid.cols(), 89);
    ASSERT_EQ(grid.rows(), 2);
    struct Case {
        int col;
        const char* header;
        const char* cell;
    } const cases[] = {
        {0, "Feed Name", "Hay"},
        {1, "Category", "Grass Forage"},
        {2, "Int-Ref-Num", "None"}, // an empty reference
        {3, "Cost ($/Metric Ton)", "100.00"},
        {4, "Concentrate (%DM)", "10.00"},
        {5, "Forage (%DM)", "90.00"},
        {6, "Pasture Feed?", "True"},
        {7, "Home Grown?", "False"},
        {8, "Dry Matter (% As-Fed)", "88.50"},
        {11, "CP (%DM)", "18.00"},
        {17, "pef (%NDF)", "0.00"},
        {54, "Sulfur (%)", "0.00"},
        {57, "Iodine (mg/kg)", "0.00"},
        {62, "Vitamin A (1000 IU/kg)", "0.00"},
        {64, "Vitamin E (IU/kg)", "0.00"},
        {81, "Vit E - Bioavailability (g/g)", "0.00"},
        {88, "IsoButyric (%DM)", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.text(0, c.col), c.header) << c.col;
        EXPECT_EQ(grid.text(1, c.col), c.cell) << c.col;
    }
    // English units: the cost per English ton, 100 x 0.90718.
    sim.Metric = false;
    sim.EuropeSettings = 1;
    fill();
    EXPECT_EQ(grid.text(0, 3), "Cost ($/English Ton)");
    EXPECT_EQ(grid.text(1, 3), "90,72");
    EXPECT_EQ(grid.text(1, 8), "88,50");
}

TEST_F(FeedGridTest, AtMostSeventyFiveFeedsMixFeedsFallingFirst)
{
    sim.FeedsCollection.clear();
    for (int i = 1; i <= 74; ++i)
        sim.FeedsCollection.add("Feed " + std::to_string(i), MakeFeed("Feed " + std::to_string(i), 50));
    sim.FeedsCollection.add("TMR (M)", MakeFeed("TMR (M)", 50));
    EXPECT_FALSE(fill()) << "exactly 75";
    EXPECT_EQ(grid.rows(), 76);
    sim.FeedsCollection.add("Supplement (M)", MakeFeed("Supplement (M)", 90));
    EXPECT_TRUE(fill());
    EXPECT_EQ(grid.rows(), 76);
    EXPECT_EQ(grid.text(75, 0), "TMR (M)");
    grid.afterEdit(75, 11, "30");
    grid.writeBack(sim);
    EXPECT_EQ(sim.FeedsCollection.at("TMR (M)")->CP, 30.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Supplement (M)")->CP, 18.0f);
}

TEST_F(FeedGridTest, NamesAndHeadersAreNeverEditedAndListsAreOffered)
{
    EXPECT_TRUE(grid.beforeEdit(0, 3).refuse);
    EXPECT_TRUE(grid.beforeEdit(1, 0).refuse);
    EXPECT_EQ(grid.beforeEdit(1, 1).list,
              "Grass Forage|Legume Forage|Grain Type Forage|Energy Concentrate|Protein Concentrate|By-Product "
              "Feed|Tropical Feed|Mineral|Commercial Feed");
    EXPECT_EQ(grid.beforeEdit(1, 6).list, "True|False");
    EXPECT_EQ(grid.beforeEdit(1, 7).list, "True|False");
    EXPECT_EQ(grid.beforeEdit(1, 8).list, "");
    EXPECT_FALSE(grid.beforeEdit(1, 8).refuse);
}

// The feed number takes any text a data file can hold; one it cannot (a
// hyphen pasted from a web page, a character of another script) is refused
// and said so, or the simulation could no longer be saved.
TEST_F(FeedGridTest, TheFeedNumberTakesOnlyTextADataFileHolds)
{
    struct Case {
        const char* typed;
        bool accepted;
    } const cases[] = {
        {"1-04-882", true},
        {"1\xE2\x80\x93" "04-882", true},                 // en dash: Windows-1252 has it
        {"1\xE2\x80\x90" "04\xE2\x80\x90" "882", false}, // U+2010 hyphen
        {"\xD0\xA1\xD0\xB5\xD0\xBD\xD0\xBE", false},
        {"1-04\x80", false}, // not UTF-8
        {"", true},
    };
    for (const Case& c : cases) {
        const ValidateAnswer answer = grid.validate(1, 2, c.typed);
        EXPECT_EQ(answer.accept, c.accepted) << c.typed;
        EXPECT_EQ(answer.refusal.has_value(), !c.accepted) << c.typed;
        if (answer.refusal) {
            EXPECT_EQ(answer.refusal->text, kTextDoesNotFitMessage);
            EXPECT_EQ(answer.refusal->title, kTextDoesNotFitTitle);
        }
    }
    EXPECT_FALSE(grid.validate(1, 0, "Hay 2").refusal) << "the name is refused, not for its text";
}

// A text longer than a line of a data file (65,536 characters as written) is
// refused where it is typed or pasted, named by its column, under the
// window's title; up to the bound it is taken. Each character is one byte as
// written, whatever it takes in memory.
TEST_F(FeedGridTest, TheFeedNumberTakesNoTextLongerThanALine)
{
    struct Case {
        std::string typed;
        bool accepted;
    } const cases[] = {
        {std::string(kMaxDataFileLineBytes, '7'), true},
        {std::string(kMaxDataFileLineBytes + 1, '7'), false},
        {std::string(70000, '7'), false},
        {Repeated("\xC3\xA9", kMaxDataFileLineBytes), true}, // 131,072 bytes of UTF-8, 65,536 as written
        {Repeated("\xC3\xA9", kMaxDataFileLineBytes) + "x", false},
    };
    for (const Case& c : cases) {
        const ValidateAnswer answer = grid.validate(1, 2, c.typed);
        EXPECT_EQ(answer.accept, c.accepted) << c.typed.size() << " bytes";
        ASSERT_EQ(answer.refusal.has_value(), !c.accepted) << c.typed.size() << " bytes";
        if (answer.refusal) {
            EXPECT_EQ(answer.refusal->text, "Int-Ref-Num is too long: at most 65,536 characters.");
            EXPECT_EQ(answer.refusal->title, "Edit Inputs");
            EXPECT_EQ(answer.refusal->icon, MessageIcon::Information);
        }
    }
}

TEST_F(FeedGridTest, NumbersAreHeldToTheRangeOfTheirHeadersUnit)
{
    for (const FeedRangeCase& c : FeedRangeCases())
        EXPECT_EQ(accepts(c.col, c.typed), c.accepted) << "column " << c.col << " typed " << c.typed;
    // The cost range holds in the unit shown, whichever it is.
    sim.Metric = false;
    fill();
    EXPECT_TRUE(accepts(3, "30000"));
    EXPECT_FALSE(accepts(3, "30001"));
}

TEST_F(FeedGridTest, ConcentrateAndForageAddUpToOneHundred)
{
    const ValidateAnswer concentrate = grid.validate(1, 4, "70");
    ASSERT_TRUE(concentrate.accept);
    EXPECT_EQ(concentrate.written, (std::vector<CellRef>{{1, 5}}));
    EXPECT_EQ(grid.text(1, 5), "30.00");
    grid.afterEdit(1, 4, "70");
    EXPECT_EQ(grid.text(1, 4), "70.00");
    ASSERT_TRUE(grid.validate(1, 5, "25").accept);
    EXPECT_EQ(grid.text(1, 4), "75.00");
    // A refused share leaves the other as it was.
    EXPECT_FALSE(grid.validate(1, 5, "125").accept);
    EXPECT_EQ(grid.text(1, 4), "75.00");
    // With the decimal-comma option.
    sim.EuropeSettings = 1;
    fill();
    ASSERT_TRUE(grid.validate(1, 4, "40,5").accept);
    grid.afterEdit(1, 4, "40,5");
    EXPECT_EQ(grid.text(1, 4), "40,50");
    EXPECT_EQ(grid.text(1, 5), "59,50");
    grid.writeBack(sim);
    EXPECT_EQ(hay->Conc, 40.5f);
    EXPECT_EQ(hay->Forage, 59.5f);
}

TEST_F(FeedGridTest, TextsAreStoredAsTypedAndNumbersAsShown)
{
    grid.afterEdit(1, 2, "12345");
    EXPECT_EQ(grid.text(1, 2), "12345") << "a reference stays a text";
    grid.afterEdit(1, 1, "Mineral");
    grid.afterEdit(1, 6, "False");
    grid.afterEdit(1, 7, "True");
    grid.afterEdit(1, 9, "45.678");
    EXPECT_EQ(grid.text(1, 9), "45.68");
    grid.writeBack(sim);
    EXPECT_EQ(hay->IntRefNum, "12345");
    EXPECT_EQ(hay->Category, "Mineral");
    EXPECT_FALSE(hay->Pasture);
    EXPECT_TRUE(hay->HomeGrown);
    EXPECT_EQ(hay->NDF, 45.68f);
    // After that, the reference takes any text again.
    fill();
    EXPECT_TRUE(accepts(2, "1-02-345"));
}

TEST_F(FeedGridTest, AnEnglishCostComesBackPerMetricTon)
{
    sim.Metric = false;
    fill();
    grid.afterEdit(1, 3, "100");
    grid.writeBack(sim);
    EXPECT_NEAR(hay->Cost, 110.23, 1e-4); // 100 x 1.1023
}

TEST_F(FeedGridTest, AFeedFindsItsRowByName)
{
    FeedPtr corn = MakeFeed("Corn", 88);
    sim.FeedsCollection.add("Corn", corn);
    fill();
    grid.afterEdit(1, 11, "9");
    grid.afterEdit(2, 11, "10");
    sim.FeedsCollection.remove("Hay");
    sim.FeedsCollection.add("Hay", hay);
    grid.writeBack(sim);
    EXPECT_EQ(hay->CP, 9.0f);
    EXPECT_EQ(corn->CP, 10.0f);
}

TEST(FeedGridWithoutEdits, LeavesEveryFeedAsItWas)
{
    Simulation sim;
    FeedPtr odd = MakeFeed("Odd", 33.333f);
    odd->Cost = 123.457f; // per English ton it would drift
    odd->CP = 17.125f;
    odd->VitE = 12.3456f;
    odd->IntRefNum = "";
    sim.FeedsCollection.add("Odd", odd);
    FeedGrid grid;
    for (const bool metric : {true, false}) {
        for (const bool comma : {false, true}) {
            sim.Metric = metric;
            sim.EuropeSettings = comma ? 1 : 0;
            const std::vector<std::string> before = FeedFields(*odd);
            grid.fill(sim, false);
            grid.writeBack(sim);
            EXPECT_EQ(FeedFields(*odd), before) << metric << comma;
            EXPECT_EQ(odd->IntRefNum, "");
        }
    }
}

} // namespace
} // namespace zorv::inputs
