// The bacterial nitrogen, maintenance, amino-acid and mineral sections reached
// through the component table, and rendered after real model runs of the
// fixture simulations.
#include "model_run_fixture.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "reports/sections/amino_acids_report.h"
#include "reports/sections/bacterial_nitrogen_report.h"
#include "reports/sections/maintenance_report.h"
#include "reports/sections/mineral_balances_report.h"
#include "reports/sections/minerals_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

// One section the component table must reach: the component text to look up, the section function
// it maps to, the title that section writes first, whether the Level 1 list offers it, and the
// orientation its pages must have.
struct SectionEntry {
    const char* component;
    GroupSection section;
    const char* title;
    bool levelOne; // offered on the Level 1 list as well
    // CheckPages expects landscape on every page whose latest title is this entry's, and portrait
    // otherwise.
    bool landscape;
};

// EntryOf and CheckPages both search these five entries, so a component not listed here is skipped
// by the level run and its title never changes a page's section.
const SectionEntry kSections[] = {
    {"Mineral Balances", MineralBalancesReport, "Mineral Balances Report", false, true},
    {"Maintenance Requirements", MaintenanceReport, "Maintenance Requirements", true, false},
    {"Mineral Requirements", MineralsReport, "Mineral Requirements", true, true},
    {"Amino Acid Supply and Requirements", AminoAcidsReport, "Amino Acid Supply and Requirements", false,
     false},
    {"Bacterial Nitrogen", BacterialNitrogenReport, "Bacterial Nitrogen", false, false},
};

// Matches on the section function, not the component text, and returns the first entry with that
// function; nullptr lets the level run skip every other component.
const SectionEntry* EntryOf(const GroupComponent* component)
{
    for (const SectionEntry& e : kSections)
        if (component->section == e.section)
            return &e;
    return nullptr;
}

// Compares pointers, so it holds only when GroupComponents hands back the same objects that
// FindGroupComponent finds.
bool Listed(const GroupComponent* component, bool levelOne)
{
    const auto list = GroupComponents(levelOne);
    return std::find(list.begin(), list.end(), component) != list.end();
}

TEST(RequirementSections, EachComponentTextReachesItsSection)
{
    for (const SectionEntry& e : kSections) {
        const GroupComponent* component = FindGroupComponent(e.component);
        ASSERT_NE(component, nullptr) << e.component;
        EXPECT_EQ(component->section, e.section) << e.component;
        EXPECT_EQ(Listed(component, true), e.levelOne) << e.component;
        EXPECT_TRUE(Listed(component, false)) << e.component;

        // Rendering through the table writes the section's title.
        ModelRunFixture f;
        // A new fixture and run for each entry keep the sections apart, so the first paragraph can
        // only be this section's title with its two breaks, e.g. "Bacterial Nitrogen\r\n\r\n".
        ASSERT_TRUE(f.run("Holstein Cows"));
        f.startReport();
        component->section(f.report, f.group("Holstein Cows"));
        const auto& paragraphs = f.doc.laidOut().paragraphs;
        ASSERT_FALSE(paragraphs.empty()) << e.component;
        EXPECT_EQ(paragraphs.front().text, std::string(e.title) + "\r\n\r\n") << e.component;
    }
}

// A number that printed as "nan" or "inf" (any case, any sign) in a text.
bool HasNonFiniteNumber(const std::string& text)
{
    // A letter on either side rejects words that contain the letters, such as "Information"; the
    // sign is optional; icase also catches "NaN" and "INF". In "12 (INF%)" the "(" and "%" bound
    // the match.
    static const std::regex kNonFinite("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(text, kNonFinite);
}

TEST(RequirementSections, NonFiniteCheckFindsOnlyNumbers)
{
    EXPECT_TRUE(HasNonFiniteNumber("Balance :  nan (g/d)"));
    EXPECT_TRUE(HasNonFiniteNumber("-inf"));
    EXPECT_TRUE(HasNonFiniteNumber("12 (INF%)"));
    EXPECT_FALSE(HasNonFiniteNumber("Maintenance Requirements"));
    EXPECT_FALSE(HasNonFiniteNumber("Dietary Intake (1000 IU/d)"));
}

// Each page's section: the last title at or above its top.
void CheckPages(const ModelRunFixture& f, const std::string& where)
{
    const LaidOutDocument& doc = f.doc.laidOut();
    // Carries over from page to page: a page without a title belongs to the section whose title
    // was seen last. The assertion below stops the check when the first page holds no known title.
    const SectionEntry* current = nullptr;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const LaidOutPage& page = doc.pages[p];
        bool holdsSomething = false;
        for (const PageItem& item : page.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                holdsSomething = holdsSomething || !line->text.empty();
                // A title is a bold line at the body size plus 4 (14 points with a 10-point body),
                // so a line of the same text in another style does not switch sections.
                if (line->font.bold && line->font.size == f.sim.BodyFontSize + 4)
                    for (const SectionEntry& e : kSections)
                        if (line->text == e.title)
                            current = &e;
            } else {
                // A table slice counts as content, so a page holding only a table is not blank.
                holdsSomething = true;
            }
        }
        EXPECT_TRUE(holdsSomething) << where << ": page " << p + 1 << " is blank";
        ASSERT_NE(current, nullptr) << where;
        EXPECT_EQ(page.orientation, current->landscape ? Orientation::Landscape : Orientation::Portrait)
            << where << ": page " << p + 1 << " of " << current->title;
    }
}

TEST(RequirementSections, RenderAfterARealModelRunOnEachLevel)
{
    // Every group is run before the report starts, because the sections read the results the runs
    // stored.
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        ModelRunFixture f(file);
        for (const std::string& name : f.groupNames)
            ASSERT_TRUE(f.run(name)) << file << ": " << name;
        f.startReport();
        std::vector<std::string> expectedTitles;
        for (const std::string& name : f.groupNames) {
            // Only the components the simulation's level lists are rendered, so Level 1 renders
            // just the two levelOne sections for each group.
            for (const GroupComponent* component : GroupComponents(f.sim.LevelOne)) {
                const SectionEntry* entry = EntryOf(component);
                if (entry == nullptr)
                    continue;
                component->section(f.report, f.group(name));
                expectedTitles.push_back(entry->title);
            }
        }
        f.doc.endDoc();
        // 10 and 25 are 2 and 5 sections for each of five groups.
        EXPECT_EQ(expectedTitles.size(), f.sim.LevelOne ? 10u : 25u) << file;

        std::vector<std::string> titles;
        for (const WrittenParagraph& p : f.doc.laidOut().paragraphs) {
            if (p.font.bold && p.font.size == f.sim.BodyFontSize + 4)
                titles.push_back(p.text.substr(0, p.text.find('\r')));
            EXPECT_FALSE(HasNonFiniteNumber(p.text)) << file << ": " << p.text;
        }
        EXPECT_EQ(titles, expectedTitles) << file;
        for (const LaidOutTable& table : f.doc.laidOut().tables)
            for (const LaidOutCell& cell : table.cells)
                EXPECT_FALSE(HasNonFiniteNumber(cell.text)) << file << ": " << cell.text;
        CheckPages(f, file);
    }
}

TEST(RequirementSections, RealBalancesShowShortfallsInRed)
{
    ModelRunFixture f;
    for (const std::string& name : f.groupNames) {
        ASSERT_TRUE(f.run(name));
        f.startReport();
        MineralBalancesReport(f.report, f.group(name));
        const LaidOutTable& balances = f.doc.laidOut().tables.at(0);
        const SingleArray& excess = f.group(name).MinExcess_x;
        for (const LaidOutCell& cell : balances.cells) {
            // Row 3 holds the balances. Column c is read against MinExcess_x(c - 1), so column 2
            // reads index 1: a negative excess must be red, zero or more must be black.
            if (cell.row == 3) {
                EXPECT_EQ(cell.color, excess(cell.column - 1) < 0 ? kRed : kBlack)
                    << name << " " << cell.column;
            }
        }
    }
}

// The activity requirement adds up the energy spent standing, changing
// position and walking; after a real run its kcal/d line equals their sum
// (each printed to one decimal, so within a few tenths).
TEST(RequirementSections, RealActivityRequirementIsTheSumOfItsParts)
{
    ModelRunFixture f;
    // Captures the number between ":  " and " (kcal/d)", a minus sign included.
    const std::regex kcal(R"(:  (-?[0-9.]+) \(kcal/d\))");
    for (const std::string& name : f.groupNames) {
        ASSERT_TRUE(f.run(name));
        f.startReport();
        MaintenanceReport(f.report, f.group(name));
        std::vector<double> values;
        for (const WrittenParagraph& p : f.doc.laidOut().paragraphs) {
            std::smatch m;
            if (std::regex_search(p.text, m, kcal))
                values.push_back(std::stod(m[1].str()));
        }
        // The first four matches are the parts and the fifth is the total.
        ASSERT_EQ(values.size(), 5u) << name;
        const double parts = values[0] + values[1] + values[2] + values[3];
        // Requiring more than 1 keeps a run whose parts are all zero from passing trivially.
        EXPECT_GT(parts, 1.0) << name;
        // Each of the five values is off by up to 0.05 after rounding to one decimal, 0.25 at
        // worst, so 0.3 covers the rounding.
        EXPECT_NEAR(values[4], parts, 0.3) << name;
    }
}

} // namespace
} // namespace zorv::testing
