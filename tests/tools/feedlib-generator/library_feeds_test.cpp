/*
 * Checks the feed library generator on small tables written in the test: SourceTable parses
 * comma-separated text into rows whose cells are read by column name, and each row goes through
 * LibraryCategory, CompositionCategory and LibraryFeed to become a FeedClass. OneRow writes the
 * full header from kColumns and a single row in which only the named cells are filled, and Feed
 * passes that row to LibraryFeed. Cells left empty let the tests compare a feed's fields with the
 * composition that CreatedFeed gives for its category. The last tests check LibraryFeedName and
 * GrownInWarmClimates on plain names.
 */
#include "feedlib-generator/library_feeds.h"

#include "core/created_feed.h"
#include "core/feed_categories.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv::feedlibgen {
namespace {

// The header that OneRow writes, in this order; the row's cells are written in the same order, so
// each value lines up under its column.
const std::vector<std::string> kColumns = {
    "Fd_Name",   "Fd_Category", "Fd_Type",   "Fd_DM",     "Fd_Conc",   "Fd_NDF",    "Fd_Lg",     "Fd_CP",
    "Fd_St",     "Fd_WSC",      "Fd_CPARU",  "Fd_CPBRU",  "Fd_CPCRU",  "Fd_CPs_CP", "Fd_KdRUP",  "Fd_NPN_CP",
    "Fd_NDFIP",  "Fd_ADFIP",    "Fd_Arg_CP", "Fd_His_CP", "Fd_Ile_CP", "Fd_Leu_CP", "Fd_Lys_CP", "Fd_Met_CP",
    "Fd_Phe_CP", "Fd_Thr_CP",   "Fd_Trp_CP", "Fd_Val_CP", "Fd_CFat",   "Fd_Ash",    "Fd_Ca",     "Fd_P",
    "Fd_Na",     "Fd_Cl",       "Fd_K",      "Fd_Mg",     "Fd_S",      "Fd_Co",     "Fd_Cu",     "Fd_Fe",
    "Fd_I",      "Fd_Mn",       "Fd_Se",     "Fd_Zn",     "Fd_VitA",   "Fd_VitD",   "Fd_VitE",   "Fd_acCa_input",
    "Fd_acPtot_input", "Fd_acNa_input", "Fd_acCl_input", "Fd_acK_input", "Fd_acCu_input", "Fd_acFe_input",
    "Fd_acMg_input",   "Fd_acMn_input", "Fd_acZn_input",
};

// A one-row table: the given cells, every other cell empty.
SourceTable OneRow(const std::map<std::string, std::string>& cells)
{
    std::string text;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        text += (i ? "," : "") + kColumns[i];
    text += "\n";
    // A column that is not in the map gets an empty cell, so its value is absent rather than zero.
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const auto it = cells.find(kColumns[i]);
        std::string cell = it != cells.end() ? it->second : "";
        // Names such as "Legume hay, mature" hold a comma; quoting keeps them in one cell instead
        // of shifting every later cell one column to the right.
        if (cell.find(',') != std::string::npos)
            cell = "\"" + cell + "\"";
        text += (i ? "," : "") + cell;
    }
    // The closing newline ends the data row the same way the header row was ended.
    return SourceTable::Parse(text + "\n");
}

// Converts the single row of OneRow into a library feed, so a test can name only the cells it
// cares about.
FeedClass Feed(const std::map<std::string, std::string>& cells)
{
    return LibraryFeed(OneRow(cells).rows().front());
}

TEST(SourceTable, QuotedCellsAndLineEnds)
{
    // The text mixes "\r\n" and "\n" line ends; the third line ",," is a row of three empty cells,
    // which makes two rows, not one.
    const auto table = SourceTable::Parse("A,B,C\r\n\"x, y\",\"say \"\"hi\"\"\",3\r\n,,\n");
    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.rows()[0].text("A"), "x, y");
    // A doubled quote inside a quoted cell is read as one quote character.
    EXPECT_EQ(table.rows()[0].text("B"), "say \"hi\"");
    EXPECT_EQ(table.rows()[0].number("C"), 3.0);
    // An empty cell has no number, which is not the same as 0.
    EXPECT_EQ(table.rows()[1].number("C"), std::nullopt);
    // An unknown column name throws instead of reading as empty.
    EXPECT_THROW(table.rows()[0].text("D"), std::out_of_range);
    // A row with fewer cells than the header has columns is rejected when the table is parsed.
    EXPECT_THROW(SourceTable::Parse("A,B\n1\n"), std::runtime_error);
    // Text that is not a number parses without error and throws only when it is read as a number.
    EXPECT_THROW(SourceTable::Parse("A\nabc\n").rows()[0].number("A"), std::runtime_error);
}

// Each row is categorised from its category, its type and its name together: the same category can
// give different results depending on the name or the type.
TEST(LibraryCategory, EveryRule)
{
    struct Case {
        const char* category;
        const char* type;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Grass/Legume Forage", "Forage", "Bermudagrass hay", kGrassForage},
        {"Grass/Legume Forage", "Forage", "Legume hay, mature", kLegumeForage},
        {"Grass/Legume Forage", "Forage", "Grass lg mixt, leg. hay, mtr", kLegumeForage},
        {"Grass/Legume Forage", "Forage", "Grass legume mixt, grass slg", kGrassForage},
        {"Grass/Legume Forage", "Forage", "Grass lg mixt, mix hay", kGrassForage},
        {"Grass/Legume Forage", "Forage", "Peanut hay", kLegumeForage},
        {"Pasture", "Forage", "Pasture, legume", kLegumeForage},
        {"Pasture", "Forage", "Pasture, grass-legume mixture", kGrassForage},
        {"Grain Crop Forage", "Forage", "Corn silage, typical", kGrainTypeForage},
        {"Energy Source", "Concentrate", "Barley grain, dry, ground", kEnergyConcentrate},
        {"Energy Source", "Concentrate", "Calf grower 14CP (Fed to calves only)", kCommercialFeed},
        {"Sugar/Sugar Alcohol", "Concentrate", "Sugar", kEnergyConcentrate},
        {"Fat Supplement", "Concentrate", "Fat, tallow", kEnergyConcentrate},
        {"Fatty Acid Supplement", "Concentrate", "Calcium soaps", kCommercialFeed},
        {"Plant Protein", "Concentrate", "Canola meal", kProteinConcentrate},
        {"Plant Protein", "Forage", "Alfalfa meal", kLegumeForage},
        {"Animal Protein", "Concentrate", "Fish meal", kProteinConcentrate},
        {"Animal Protein", "Concentrate", "Whey, dry", kByProductFeed},
        {"By-Product/Other", "Concentrate", "Soybean hulls", kByProductFeed},
        {"By-product/Other", "Concentrate", "Barley malt sprouts", kByProductFeed},
        {"Calf Liquid Feed", "Concentrate", "Whole milk", kCommercialFeed},
        {"Additive", "Concentrate", "Rumen Protected Met", kCommercialFeed},
        {"Additive", "Concentrate", "Urea", kProteinConcentrate},
        {"Vitamin/Mineral", "Concentrate", "Limestone", kMineral},
    };
    for (const Case& c : cases) {
        const auto table = OneRow({{"Fd_Name", c.name}, {"Fd_Category", c.category}, {"Fd_Type", c.type}});
        EXPECT_EQ(LibraryCategory(table.rows().front()), c.expected) << c.name;
    }
    // A category with no rule throws instead of falling back to some default.
    const auto unknown = OneRow({{"Fd_Name", "Mystery"}, {"Fd_Category", "Insect Meal"}, {"Fd_Type", "Concentrate"}});
    EXPECT_THROW(LibraryCategory(unknown.rows().front()), std::runtime_error);
}

// Only the by-product and commercial categories take their composition from a concentrate chosen
// by crude protein; every other category keeps its own, whatever the protein.
TEST(CompositionCategory, NearestConcentrateForCategoriesWithoutOne)
{
    EXPECT_EQ(CompositionCategory(kGrassForage, 30.0), kGrassForage);
    EXPECT_EQ(CompositionCategory(kMineral, std::nullopt), kMineral);
    // Midway between 9.8 and 54 is 31.9.
    EXPECT_EQ(CompositionCategory(kByProductFeed, 31.8), kEnergyConcentrate);
    EXPECT_EQ(CompositionCategory(kByProductFeed, 32.0), kProteinConcentrate);
    EXPECT_EQ(CompositionCategory(kCommercialFeed, 75.0), kProteinConcentrate);
    // With no crude protein known, the energy concentrate is chosen.
    EXPECT_EQ(CompositionCategory(kCommercialFeed, std::nullopt), kEnergyConcentrate);
}

TEST(LibraryFeed, DerivedFieldsFromAConcentrateRow)
{
    // Fd_NDF 20, Fd_Lg 2 (% DM) -> lignin 10 % of NDF; Fd_CP 25, Fd_NDFIP 5,
    // Fd_ADFIP 1 (% DM) -> 20 and 4 % of CP; NSC = 100 - 20 - 25 - 5 - 10 = 40,
    // Fd_St 30 -> 75 % of NSC. Protein A 20, B 60, C 20, kd 6:
    // UIP1X = 20 + 60 x 3.5 / (6 + 3.5) = 42.105, UIP3X = 20 + 60 x 6.5 / 12.5 = 51.2.
    const FeedClass feed = Feed({{"Fd_Name", "Test grain"}, {"Fd_Category", "Energy Source"}, {"Fd_Type", "Concentrate"},
                                 {"Fd_DM", "88"}, {"Fd_Conc", "100"}, {"Fd_NDF", "20"}, {"Fd_Lg", "2"}, {"Fd_CP", "25"},
                                 {"Fd_CFat", "5"}, {"Fd_Ash", "10"}, {"Fd_St", "30"}, {"Fd_WSC", "4"},
                                 {"Fd_NDFIP", "5"}, {"Fd_ADFIP", "1"}, {"Fd_CPARU", "20"}, {"Fd_CPBRU", "60"},
                                 {"Fd_CPCRU", "20"}, {"Fd_KdRUP", "6"}, {"Fd_CPs_CP", "30"}, {"Fd_NPN_CP", "0"},
                                 {"Fd_Met_CP", "1.8"}, {"Fd_VitA", "4000"}, {"Fd_VitE", "30"},
                                 {"Fd_acCa_input", "0.6"}, {"Fd_acMn_input", "0"}});
    // The composition of the energy concentrate, used as the expected value for each cell this row
    // leaves empty.
    const FeedClass energy = CreatedFeed(kEnergyConcentrate);
    EXPECT_EQ(feed.Category, kEnergyConcentrate);
    EXPECT_FLOAT_EQ(feed.Conc, 100);
    // With Fd_Conc at 100, no share of the feed is forage.
    EXPECT_FLOAT_EQ(feed.Forage, 0);
    EXPECT_FLOAT_EQ(feed.Lignin, 10);
    EXPECT_FLOAT_EQ(feed.NDFIP, 20);
    EXPECT_FLOAT_EQ(feed.ADFIP, 4);
    EXPECT_FLOAT_EQ(feed.Starch, 75);
    // Starch is kept two ways: as a share of NSC (75) and as the table's % of DM (30).
    EXPECT_FLOAT_EQ(feed.Starch_DM, 30);
    EXPECT_FLOAT_EQ(feed.Sugar, 4);
    EXPECT_NEAR(feed.UIP1X, 20 + 60 * 3.5 / 9.5, 1e-4);
    EXPECT_NEAR(feed.UIP3X, 51.2, 1e-4);
    // Fd_CPs_CP goes straight to SolP when it is not 0.
    EXPECT_FLOAT_EQ(feed.SolP, 30);
    EXPECT_FLOAT_EQ(feed.NPN, energy.NPN); // the table's 0 means "not an NPN source"
    EXPECT_FLOAT_EQ(feed.Met, 1.8f);
    EXPECT_FLOAT_EQ(feed.Lys, 0); // part of a profile given: the rest are none
    EXPECT_FLOAT_EQ(feed.VitA, 4); // 4000 IU is 4 thousand IU
    EXPECT_FLOAT_EQ(feed.VitE, 30);
    EXPECT_FLOAT_EQ(feed.CaBio, 0.6f);
    EXPECT_FLOAT_EQ(feed.MnBio, 1); // a 0 coefficient: none given
    EXPECT_FLOAT_EQ(feed.Ca, energy.Ca); // empty cell: the composition
    EXPECT_FLOAT_EQ(feed.eNDF, energy.eNDF);
    EXPECT_FLOAT_EQ(feed.CHO_B2, energy.CHO_B2);
    // This value appears in none of the row's cells, so it is set by LibraryFeed itself.
    EXPECT_FLOAT_EQ(feed.ID_Protein_B3, 80);
    // Library feeds are marked read-only and carry "None" as their reference number.
    EXPECT_EQ(feed.IntRefNum, "None");
    EXPECT_TRUE(feed.ReadOnly);
}

TEST(LibraryFeed, NpnSourcesAndMissingProfiles)
{
    // Monobasic ammonium phosphate: NPN 100 % of CP, soluble protein given
    // as 0, so the soluble protein is the NPN itself.
    const FeedClass salt = Feed({{"Fd_Name", "Ammonium phosphate (monobasic)"}, {"Fd_Category", "Vitamin/Mineral"},
                                 {"Fd_Type", "Concentrate"}, {"Fd_CP", "70.9"}, {"Fd_CPs_CP", "0"}, {"Fd_NPN_CP", "100"}});
    // The NPN share makes up the soluble share that was given as 0.
    EXPECT_FLOAT_EQ(salt.SolP, 100);
    EXPECT_FLOAT_EQ(salt.NPN, 100);
    // An NPN source with no amino acid profile gets 0 lysine, not the composition's value as the
    // meal below does.
    EXPECT_FLOAT_EQ(salt.Lys, 0);

    // No profile and no NPN: the composition's amino acids.
    const FeedClass meal = Feed({{"Fd_Name", "Some meal"}, {"Fd_Category", "Plant Protein"}, {"Fd_Type", "Concentrate"},
                                 {"Fd_CP", "40"}});
    // Here the missing profile is filled in from the protein concentrate's composition.
    EXPECT_FLOAT_EQ(meal.Lys, CreatedFeed(kProteinConcentrate).Lys);
    EXPECT_FLOAT_EQ(meal.UIP1X, 0); // no protein fractions: the composition's 0
}

// The ratio is decided by comparison with the crude protein: values above it are kept as they are,
// while the smaller values in the concentrate test (5 and 1 of CP 25) were turned into 20 and 4 %
// of CP.
TEST(LibraryFeed, InsolubleProteinAboveTheCrudeProteinIsAShareOfIt)
{
    // 12.844 and 9.301 cannot be % of DM in a feed of 8.225 % CP.
    const FeedClass silage = Feed({{"Fd_Name", "Grain sorghum silage, mature"}, {"Fd_Category", "Grain Crop Forage"},
                                   {"Fd_Type", "Forage"}, {"Fd_CP", "8.225"}, {"Fd_NDFIP", "12.844"},
                                   {"Fd_ADFIP", "9.301"}});
    EXPECT_FLOAT_EQ(silage.NDFIP, 12.844f);
    EXPECT_FLOAT_EQ(silage.ADFIP, 9.301f);
}

TEST(LibraryFeed, ByProductTakesTheNearerConcentrate)
{
    const FeedClass hulls = Feed({{"Fd_Name", "Hulls"}, {"Fd_Category", "By-Product/Other"}, {"Fd_Type", "Concentrate"},
                                  {"Fd_CP", "12"}});
    // The category stays by-product; only the composition source changes.
    EXPECT_EQ(hulls.Category, kByProductFeed);
    // CP 12 is below the 31.9 midpoint, so the energy concentrate's eNDF is used; DDGS at CP 40
    // takes the protein concentrate's.
    EXPECT_FLOAT_EQ(hulls.eNDF, CreatedFeed(kEnergyConcentrate).eNDF);
    const FeedClass ddgs = Feed({{"Fd_Name", "DDGS"}, {"Fd_Category", "By-Product/Other"}, {"Fd_Type", "Concentrate"},
                                 {"Fd_CP", "40"}});
    EXPECT_FLOAT_EQ(ddgs.eNDF, CreatedFeed(kProteinConcentrate).eNDF);
}

TEST(LibraryFeedName, ShortAndUnique)
{
    // A name that is already short enough and not taken is returned unchanged.
    EXPECT_EQ(LibraryFeedName("Corn silage, typical", {}), "Corn silage, typical");
    EXPECT_EQ(LibraryFeedName("Calf starter 18CP high starch (Fed to calves only)", {}),
              "Calf starter 18CP high starch (calves)");
    // Too long without a known abbreviation: cut at a word.
    const std::string cut = LibraryFeedName("Extraordinarily long feed name that goes on and on", {});
    EXPECT_EQ(cut, "Extraordinarily long feed name that");
    // Taken, letter case ignored: numbered within 40 characters.
    EXPECT_EQ(LibraryFeedName("Oat hay", {"OAT HAY"}), "Oat hay #2");
    // Numbering goes on past every suffix that is taken: with "Oat hay" and "#2" both in use, "#3"
    // is given.
    EXPECT_EQ(LibraryFeedName("Oat hay", {"Oat hay", "Oat hay #2"}), "Oat hay #3");
    const std::string numbered = LibraryFeedName("Extraordinarily long feed name that goes on and on", {cut});
    // Even a name that was first cut at a word stays within 40 characters after the " #2" suffix
    // is added.
    EXPECT_LE(numbered.size(), 40u);
    EXPECT_EQ(numbered.substr(numbered.size() - 3), " #2");
}

// Warm-season crops and feeds made from them count as warm; "Beet pulp, dry, molasses added" and
// "Fat, cottonseed oil" contain the words of warm feeds yet are expected not to match.
TEST(GrownInWarmClimates, WarmSeasonCropsAndTheirFeeds)
{
    for (const char* name : {"Bermudagrass hay", "Sorghum-sudangrass silage", "Grain sorghum hay", "Rice bran",
                             "Tapioca (Cassava)", "Molasses", "Sugar", "Citrus pulp, dry", "Peanut hulls",
                             "Cottonseed, whole", "Soybean silage"})
        EXPECT_TRUE(GrownInWarmClimates(name)) << name;
    for (const char* name : {"Corn silage, typical", "Beet pulp, dry, molasses added", "Soybean meal, solvent 48CP",
                             "Cool season grass hay, mature", "Fat, cottonseed oil"})
        EXPECT_FALSE(GrownInWarmClimates(name)) << name;
}

} // namespace
} // namespace zorv::feedlibgen
