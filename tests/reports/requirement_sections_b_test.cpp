// The nine requirement sections reached from the component table, and all of
// them rendered on the results of real model runs of the fixture
// simulations.
#include "model_run_fixture.h"
#include "report_fixture.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "reports/sections/body_reserves_report.h"
#include "reports/sections/growth_report.h"
#include "reports/sections/lactation_report.h"
#include "reports/sections/min_vit_feed_report.h"
#include "reports/sections/mix_report.h"
#include "reports/sections/nitrogen_excretion_report.h"
#include "reports/sections/predicted_dmi_report.h"
#include "reports/sections/pregnancy_report.h"
#include "reports/sections/target_weights_report.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv {
namespace {

using testing::ModelRunFixture;

// Pairs a component text with the section function it must reach and the title that section
// writes, which can differ from the text ("Target Weights" writes a longer title). It also records
// whether Level 1 offers the text.
struct SectionOfText {
    const char* text; // component text
    GroupSection section;
    const char* title; // the section's title line
    bool levelOne;     // offered on Level 1
};

// Nine sections; Nitrogen Excretion is the only one missing from Level 1.
const SectionOfText kSections[] = {
    {"Mix Feeds Report", &MixReport, "Mix Feeds Report", true},
    {"Min/Vit Feed Report", &MinVitFeedReport, "Min/Vit Feed Report", true},
    {"Growth Requirements", &GrowthReport, "Growth Requirements", true},
    {"Target Weights", &TargetWeightsReport, "Target Weights and Target Average Daily Gain", true},
    {"Lactation Requirements", &LactationReport, "Lactation Requirements", true},
    {"Pregnancy Requirements", &PregnancyReport, "Pregnancy Requirements", true},
    {"Body Reserves", &BodyReservesReport, "Body Reserves", true},
    {"Predicted Dry Matter Intake", &PredictedDMIReport, "Predicted Dry Matter Intake", true},
    {"Nitrogen Excretion", &NitrogenExcretionReport, "Nitrogen Excretion", false},
};

TEST(RequirementSectionsB, EachComponentTextReachesItsSection)
{
    for (const SectionOfText& s : kSections) {
        const GroupComponent* component = FindGroupComponent(s.text);
        ASSERT_NE(component, nullptr) << s.text;
        EXPECT_EQ(component->section, s.section) << s.text;
        // A levelOnePosition of kNotListed means the text is absent from Level 1; every entry must
        // have a Level 2 position.
        EXPECT_EQ(component->levelOnePosition != kNotListed, s.levelOne) << s.text;
        EXPECT_NE(component->levelTwoPosition, kNotListed) << s.text;
    }
}

TEST(RequirementSectionsB, SectionsAreFoundThroughTheLevelLists)
{
    // The Reports screen walks a level's list and calls what each text
    // selects: the same nine sections, Nitrogen Excretion on Level 2 only.
    for (const bool levelOne : {true, false}) {
        int found = 0;
        // Matches are by section pointer, so a section listed twice in one level would raise the
        // count past 8 or 9.
        for (const GroupComponent* c : GroupComponents(levelOne))
            for (const SectionOfText& s : kSections)
                if (c->section == s.section) {
                    EXPECT_STREQ(c->text, s.text);
                    ++found;
                }
        EXPECT_EQ(found, levelOne ? 8 : 9);
    }
}

FeedPtr CopyOf(const Simulation& sim, const std::string& from, const std::string& name)
{
    // Copies the named feed into a new object and renames it, so later changes to the copy leave
    // the original untouched.
    auto feed = std::make_shared<FeedClass>(*sim.FeedsCollection.at(from));
    feed->FeedName = name;
    return feed;
}

// A two-feed mix fed to every group, and a Min/Vit supplement for the first
// group created after it: inserted before the mix feeds, its ration entry
// added last.
void AddMixAndSupplement(ModelRunFixture& f)
{
    Simulation& sim = f.sim;
    auto mix = std::make_shared<MixClass>();
    mix->MixName = "Grain Mix";
    for (const auto& [from, name] :
         {std::pair{"Ground Corn", "Ground Corn (M)"}, std::pair{"Soybean Meal 48", "Soybean Meal 48 (M)"}}) {
        FeedPtr feed = CopyOf(sim, from, name);
        // Each copy is marked as belonging to the mix and is added both to the mix and to the
        // simulation's feed collection.
        feed->MixFeed = true;
        feed->MixName = mix->MixName;
        mix->MixFeeds.add(name, feed);
        sim.FeedsCollection.add(name, feed);
    }
    // The feed count is set by hand to match the two feeds added above.
    mix->NumMixFds = 2;
    sim.MixesCollection.add(mix->MixName, mix);
    const std::string supplement = f.groupNames.front() + " Min/Vit";
    // The supplement goes into the collection ahead of the mix feeds, while its ration entry comes
    // after theirs, so collection order and ration order differ.
    sim.FeedsCollection.addBefore(supplement, CopyOf(sim, "Mineral Premix", supplement), "Ground Corn (M)");
    for (const std::string& name : f.groupNames) {
        AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(name);
        group.QtyFed.add("Ground Corn (M)", 1.5f);
        group.QtyFed.add("Soybean Meal 48 (M)", 0.5f);
        // Other groups carry the supplement at 0 kg, so only the first group prints it.
        group.QtyFed.add(supplement, name == f.groupNames.front() ? 0.05f : 0.0f);
    }
}

// The section titles in the order they were written: the bold paragraphs
// at the title size, up to their first line break.
std::vector<std::string> Titles(const LaidOutDocument& doc, float titleSize)
{
    // Keeps bold paragraphs at the title size that hold more than line breaks, cut at the first
    // '\r'; "Mix Feeds Report\r\n" gives "Mix Feeds Report".
    std::vector<std::string> titles;
    for (const WrittenParagraph& p : doc.paragraphs)
        if (p.font.bold && p.font.size == titleSize && p.text.find_first_not_of("\r\n") != std::string::npos)
            titles.push_back(p.text.substr(0, p.text.find('\r')));
    return titles;
}

TEST(RequirementSectionsB, EverySectionRendersAfterARealModelRun)
{
    // Two simulation files in two unit systems make four full runs.
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        for (const bool metric : {true, false}) {
            ModelRunFixture f(file);
            f.sim.Metric = metric;
            // Calorie units follow the metric switch, so both energy forms are covered.
            f.sim.CalorieUnits = metric;
            AddMixAndSupplement(f);
            std::vector<std::string> types;
            for (const std::string& name : f.groupNames) {
                // ASSERT ends the test if a group's run fails, since the sections would then have
                // no results to print.
                ASSERT_TRUE(f.run(name)) << file << ": " << name;
                types.push_back(f.group(name).AnimalType);
            }
            // Every animal type is among the groups.
            std::sort(types.begin(), types.end());
            EXPECT_EQ(types, (std::vector<std::string>{"Dry Cow", "Growing/Finishing", "Lactating Beef Cow",
                                                       "Lactating Dairy Cow", "Replacement Heifer"}));

            // Drops whatever the document already holds so the report starts on a fresh one.
            f.doc.discardDoc();
            f.startReport();
            std::vector<std::string> expected;
            // Groups form the outer loop and list order the inner one, so the expected titles
            // follow each level's list order, group by group.
            for (const std::string& name : f.groupNames)
                for (const GroupComponent* c : GroupComponents(f.sim.LevelOne))
                    for (const SectionOfText& s : kSections)
                        if (c->section == s.section) {
                            // The section is called through the component's pointer, as the
                            // Reports screen does.
                            c->section(f.report, f.group(name));
                            expected.push_back(s.title);
                        }
            f.doc.endDoc();
            const LaidOutDocument& doc = f.doc.laidOut();
            const std::string where = std::string(file) + (metric ? " metric" : " English");
            // With the five groups, this is 40 sections on Level 1 and 45 on Level 2.
            EXPECT_EQ(expected.size(), f.groupNames.size() * (f.sim.LevelOne ? 8u : 9u)) << where;
            // Titles are set four points above the body font size.
            EXPECT_EQ(Titles(doc, f.sim.BodyFontSize + 4), expected) << where;
            for (const std::string& text : testing::AllTexts(doc))
                EXPECT_FALSE(testing::HasNonFiniteNumber(text)) << where << ": " << text;
            EXPECT_EQ(testing::BlankPages(doc), 0) << where;
            // The mix is printed for every group, the supplement for the first.
            const auto paragraphs = testing::TextParagraphs(doc);
            // The mix's name paragraph appears once per group, since every group is fed the mix.
            EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "Grain Mix"),
                      static_cast<long>(f.groupNames.size()))
                << where;
            // The supplement's feed-name paragraph appears exactly once, because only the first
            // group is fed a non-zero amount.
            EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(),
                                 "Feed Name:  " + f.groupNames.front() + " Min/Vit\r\n"),
                      1)
                << where;
        }
    }
}

} // namespace
} // namespace zorv
