// The Add Feeds window's preview as texts, on fixture libraries.
#include "fixture_libraries.h"

#include "common/scripted_dialogs.h"
#include "screens/feeds/feed_library_browser_view.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using feedlib::testing::TempFolder;

class LibraryPreviewTest : public ::testing::Test {
  protected:
    LibraryPreviewTest() : libraries(folder.path()) {}

    PreviewTable preview(const FeedLibraryEntry& entry, const std::vector<std::string>& names, bool metric = true,
                         const RegionalSettings& regional = {})
    {
        LibraryBrowsing browsing({entry}, kStandardBuiltInLibraryPassword, dialogs);
        EXPECT_TRUE(browsing.load());
        return browsing.preview(names, metric, regional);
    }

    TempFolder folder;
    FixtureLibraries libraries;
    ScriptedDialogs dialogs;
};

TEST_F(LibraryPreviewTest, TheHeaderRowNamesEveryColumn)
{
    const std::vector<std::string> metric = PreviewHeaders(true);
    ASSERT_EQ(metric.size(), 87u);
    const std::vector<std::pair<int, std::string>> cases{
        {0, "Feed Name"},         {1, "Category"},         {2, "Int-Feed-Num"},
        {3, "Cost ($/Metric Ton AF)"}, {4, "Conc. (%DM)"}, {12, "Starch (%NFC)"},
        {15, "pef (%NDF)"},       {36, "Methionine (%ISIP)"}, {45, "Tryptophan (%ISIP)"},
        {47, "Ca - Bio (g/g)"},   {65, "I - Bio (g/g)"},   {75, "Vit-A - Bio (g/g)"},
        {80, "Starch (%DM)"},     {84, "Propionic (%DM)"}, {86, "IsoButyric (%DM)"},
    };
    for (const auto& [column, header] : cases)
        EXPECT_EQ(metric[static_cast<std::size_t>(column)], header) << column;
    EXPECT_EQ(PreviewHeaders(false)[3], "Cost ($/English Ton AF)");
    // Display names read other fields; "Read Only" is not shown.
    EXPECT_STREQ(PreviewColumns()[12].field, "Starch (%NSC)");
    EXPECT_STREQ(PreviewColumns()[36].field, "Methionine (%UIP)");
    EXPECT_STREQ(PreviewColumns()[84].field, "Proprionic");
    for (const PreviewColumn& column : PreviewColumns())
        EXPECT_STRNE(column.field, "Read Only");
}

// Rows follow the names given; each number with two decimals, the cost as
// stored in metric units and x 0.90718 in English units.
TEST_F(LibraryPreviewTest, TheCellsOfEachFeed)
{
    const FeedLibraryEntry main = libraries.main();
    const PreviewTable table = preview(main, {"Corn Silage", "Soybean Meal", "Corn Grain", "Dairy Pellet"});
    ASSERT_EQ(table.size(), 5u);
    for (const auto& row : table)
        EXPECT_EQ(row.size(), 87u);
    const auto& silage = table[1];
    EXPECT_EQ(silage[0], "Corn Silage");
    EXPECT_EQ(silage[1], "Grain Type Forage");
    EXPECT_EQ(silage[2], "3-28-250");
    EXPECT_EQ(silage[3], "100.00");
    EXPECT_EQ(silage[6], "35.00");
    EXPECT_EQ(silage[9], "8.80");
    EXPECT_EQ(silage[7], "45.00");
    EXPECT_EQ(silage[47], "0.00"); // a bioavailability of 0 as stored (the import makes it 1)
    EXPECT_EQ(silage[49], "0.85");
    EXPECT_EQ(silage[80], "12.50");
    EXPECT_EQ(silage[81], "0.00"); // 0.0001
    EXPECT_EQ(silage[5], "");      // a Null
    EXPECT_EQ(table[2][2], "12345.00"); // a reference number of digits reads as a number
    EXPECT_EQ(table[2][9], "49.90");
    // The first record of the name; a Null reference number shows "None".
    EXPECT_EQ(table[3][1], "Energy Concentrate");
    EXPECT_EQ(table[3][2], "None");
    EXPECT_EQ(table[3][9], "9.40");
    EXPECT_EQ(table[4][2], ""); // an empty one stays empty

    // English units: 100 x 0.90718 = 90.718 -> 90.72; 180 x 0.90718 = 163.2924 -> 163.29.
    const PreviewTable english = preview(main, {"Corn Silage", "Corn Grain"}, false);
    EXPECT_EQ(english[0][3], "Cost ($/English Ton AF)");
    EXPECT_EQ(english[1][3], "90.72");
    EXPECT_EQ(english[2][3], "163.29");
    EXPECT_EQ(english[1][6], "35.00"); // nothing else converts
}

// The system's notation, whatever the program's decimal-comma option: the
// preview is handed the regional settings only.
TEST_F(LibraryPreviewTest, NumbersUseTheSystemsDecimalSeparator)
{
    RegionalSettings comma;
    comma.decimalSeparator = ",";
    comma.thousandsSeparator = ".";
    const PreviewTable table = preview(libraries.main(), {"Corn Silage"}, false, comma);
    EXPECT_EQ(table[1][6], "35,00");
    EXPECT_EQ(table[1][3], "90,72");
    EXPECT_EQ(table[1][2], "3-28-250");
}

TEST_F(LibraryPreviewTest, AFieldTheTableLacksGivesAnEmptyColumn)
{
    const PreviewTable table = preview(libraries.old(), {"Old Hay"});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0][23], "Protein-A (%/hr)");
    EXPECT_EQ(table[1][23], "");
    for (int column = 80; column <= 86; ++column)
        EXPECT_EQ(table[1][static_cast<std::size_t>(column)], "") << column;
    EXPECT_EQ(table[1][6], "87.00");
    EXPECT_EQ(table[1][47], "0.60");
    EXPECT_EQ(table[1][2], "None"); // no reference number
}

TEST_F(LibraryPreviewTest, NamesTheLibraryLacksAreLeftOutAndAnyNumberIsShown)
{
    const FeedLibraryEntry main = libraries.main();
    EXPECT_EQ(preview(main, {"Nothing", "Limestone"}).size(), 2u);
    // Two names of one record show that record twice.
    const PreviewTable twice = preview(main, {"Corn Grain", "Corn Grain"});
    EXPECT_EQ(twice[1], twice[2]);
    // Far more than 254.
    const PreviewTable many = preview(main, std::vector<std::string>(300, "Limestone"));
    ASSERT_EQ(many.size(), 301u);
    EXPECT_EQ(many[300][46], "34.00");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(LibraryPreviewCells, TheDisplayRule)
{
    const RegionalSettings system;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0", "0.00"},       {"12.5", "12.50"},   {"0.0001", "0.00"}, {"0.005", "0.01"},
        {"12345", "12345.00"}, {"Corn", "Corn"}, {"", ""},           {"1-02-277", "1-02-277"},
        {"None", "None"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(PreviewCellText(text, system), shown) << text;
}

} // namespace
} // namespace zorv::testing
