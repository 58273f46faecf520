// Both diet summary sheets after real model runs of the fixture simulations,
// reached through the report component table as the report screen reaches
// them.
#include "diet_sheets_fixture.h"
#include "model_run_fixture.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "reports/sections/diet_summary_report.h"
#include "reports/sections/one_page_summary_report.h"

#include <gtest/gtest.h>

#include <regex>

namespace zorv::testing {
namespace {

TEST(DietSheetComponents, EachComponentTextReachesItsSection)
{
    const GroupComponent* sheet = FindGroupComponent("Diet Summary");
    const GroupComponent* page = FindGroupComponent("One Page Summary");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sheet->section, &DietSummaryReport);
    EXPECT_EQ(page->section, &OnePageSummaryReport);

    // Through the table the section writes its own title.
    DietSheetFixture f;
    f.addFeed("Hay", 90, 9);
    f.sizeResults();
    f.totalRation();
    f.startReport();
    sheet->section(f.report, f.group);
    page->section(f.report, f.group);
    const auto lines = f.lines();
    EXPECT_EQ(lines.front(), "Diet Summary Sheet  (Level Two Solution, Heifers, North Farm, 1/1/1999)");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "One Page Summary (Heifers, North Farm, 1/1/1999)"), lines.end());
}

// The texts that open the sheets' blocks, in the order written.
const std::vector<std::string> kTitles{
    "Diet Summary Sheet", "Ration Summary",   "Nutrient Profile",       "Intake and Performance Predictions",
    "Group Ration Summary", "Ration Costs",    "One Page Summary",       "Animal Inputs",
    "Diet Nutrient Balances", "Animal Performance", "\"Diet Summary\"", "\"Diet Parameters\"",
};

TEST(DietSheetsAfterAModelRun, EveryAnimalTypeOnBothLevels)
{
    const std::regex notANumber("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        ModelRunFixture f(file);
        f.startReport();
        std::vector<std::string> types;
        for (const std::string& name : f.groupNames) {
            ASSERT_TRUE(f.run(name)) << file << ": " << name;
            types.push_back(f.group(name).AnimalType);
            // One document of its own per group, so each dump holds the two
            // sections of one group.
            f.doc.startDoc();
            BeginRendering(f.report);
            FindGroupComponent("Diet Summary")->section(f.report, f.group(name));
            FindGroupComponent("One Page Summary")->section(f.report, f.group(name));
            const std::string dump = f.dump(false);
            std::size_t at = 0;
            for (const std::string& title : kTitles) {
                const std::size_t found = dump.find(title, at);
                ASSERT_NE(found, std::string::npos) << file << ": " << name << ": " << title << "\n" << dump;
                at = found + title.size();
            }
            EXPECT_FALSE(std::regex_search(dump, notANumber)) << file << ": " << name << "\n" << dump;
            EXPECT_EQ(BlankPages(f.doc.laidOut()), 0) << file << ": " << name;
            EXPECT_EQ(dump.find("N/A"), std::string::npos) << file << ": " << name << "\n" << dump;
        }
        // The fixtures hold one group of each animal type.
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, (std::vector<std::string>{"Dry Cow", "Growing/Finishing", "Lactating Beef Cow",
                                                   "Lactating Dairy Cow", "Replacement Heifer"}))
            << file;
    }
}

TEST(DietSheetsAfterAModelRun, AllGroupsInOneReport)
{
    ModelRunFixture f("five_types_level2.zsim");
    f.startReport();
    for (const std::string& name : f.groupNames) {
        ASSERT_TRUE(f.run(name)) << name;
        DietSummaryReport(f.report, f.group(name));
        OnePageSummaryReport(f.report, f.group(name));
    }
    EXPECT_EQ(BlankPages(f.doc.laidOut()), 0);
    // Every sheet and every summary begins at the top of a page.
    int openings = 0;
    for (const LaidOutPage& page : f.doc.laidOut().pages)
        for (const PageItem& item : page.items)
            if (const auto* line = std::get_if<PlacedLine>(&item);
                line && (line->text.starts_with("Diet Summary Sheet") || line->text.starts_with("One Page Summary") ||
                         line->text.starts_with("Group Ration Summary"))) {
                ++openings;
                EXPECT_EQ(line->y, page.marginTop) << line->text;
            }
    EXPECT_EQ(openings, 15);
}

} // namespace
} // namespace zorv::testing
