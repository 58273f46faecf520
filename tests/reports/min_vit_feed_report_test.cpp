// The Min/Vit feed section on a fixed-pitch Letter page: its 140 blanks of
// column samples fit only at 7 points (9800 of 10800 twips), and with 80
// twips beside the texts of each of the 8 columns the table is 10440.
#include "reports/sections/min_vit_feed_report.h"

#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ParagraphSize;
using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

FeedPtr NewFeed(const std::string& name)
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    return feed;
}

// Hay and silage, a mix feed, and the group's supplement created after the
// mix: the supplement stands among the plain feeds (position 3, where the
// ration holds the mix feed's 2 kg) while its ration entry, 0.25 kg, comes
// last.
struct MinVitFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        MinVitFeedReport(report, group);
    }
    MinVitFixture()
    {
        sim.SimulationName = "Winter Rations.zsim";
        sim.FeedsCollection.add("Hay", NewFeed("Hay"));
        sim.FeedsCollection.add("Silage", NewFeed("Silage"));
        sim.FeedsCollection.add("Corn (M)", NewFeed("Corn (M)"));
        supplement = NewFeed("Heifers Min/Vit");
        supplement->Ca = 12.345f;
        supplement->P = 6.5f;
        supplement->Mg = 2.1f;
        supplement->Cl = 0.5f;
        supplement->K = 0.25f;
        supplement->Na = 4.125f;
        supplement->s = 1.0f;
        supplement->Co = 12.4f;
        supplement->Cu = 850.5f;
        supplement->i = 35.0f;
        supplement->Fe = 1200.0f;
        supplement->Mn = 1500.6f;
        supplement->Se = 20.2f;
        supplement->Zn = 2400.0f;
        supplement->VitA = 250.0f;
        supplement->VitD = 60.0f;
        supplement->VitE = 3500.0f;
        sim.FeedsCollection.addBefore("Heifers Min/Vit", supplement, "Corn (M)");
        group.QtyFed.add("Hay", 5.0f);
        group.QtyFed.add("Silage", 6.0f);
        group.QtyFed.add("Corn (M)", 2.0f);
        group.QtyFed.add("Heifers Min/Vit", 0.25f);
    }
    FeedPtr supplement;
};

TEST(MinVitFeedReport, FoundSupplementWholeSection)
{
    MinVitFixture f;
    f.render();
    // Its own amount, 0.25 kg, not the 2 kg of the ration's third entry.
    // 12.345 → 12.35 %; trace minerals whole: 12.4 → 12, 850.5 → 851,
    // 1500.6 → 1501, 20.2 → 20. Lines of 7 points wrap at 154 characters.
    EXPECT_EQ(
        f.dump(false),
        "Page 1 portrait 12240x15840\n"
        "  \"Min/Vit Feed Report\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"Date:  1/1/1999\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"Simulation Name:  Winter Rations.zsim\"\n"
        "  \"\"\n"
        "  \"Group Name:  Heifers\"\n"
        "  \"\"\n"
        "  \"Feed Name:  Heifers Min/Vit\"\n"
        "  \"\"\n"
        "  \"Feed Inclusion Rate:  0.25 kg/d\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"Vitamin/Mineral Data\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  table 1 border grid widths 1130,1830,780,1130,1830,780,1130,1830\n"
        "    row 1: \"Ca\" | \"12.35 (%)\" | \"\" | \"Co\" | \"12 ppm\" | \"\" | \"Vit-A\" | \"250.00 "
        "KIU/kg\"\n"
        "    row 2: \"P\" | \"6.50 (%)\" | \"\" | \"Cu\" | \"851 ppm\" | \"\" | \"Vit-D\" | \"60.00 "
        "KIU/kg\"\n"
        "    row 3: \"Mg\" | \"2.10 (%)\" | \"\" | \"I\" | \"35 ppm\" | \"\" | \"Vit-E\" | \"3500 IU/kg\"\n"
        "    row 4: \"Cl\" | \"0.50 (%)\" | \"\" | \"Fe\" | \"1200 ppm\" | \"\" | \"\" | \"\"\n"
        "    row 5: \"K\" | \"0.25 (%)\" | \"\" | \"Mn\" | \"1501 ppm\" | \"\" | \"\" | \"\"\n"
        "    row 6: \"Na\" | \"4.13 (%)\" | \"\" | \"Se\" | \"20 ppm\" | \"\" | \"\" | \"\"\n"
        "    row 7: \"S\" | \"1.00 (%)\" | \"\" | \"Zn\" | \"2400 ppm\" | \"\" | \"\" | \"\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"NB:  The validity of these values assumes that the Feed Inclusion Rate is unchanged from the "
        "value "
        "assigned to it at its creation and that the animal's\"\n"
        "  \"ration has not changed since the Min/Vit Feed was created.\"\n"
        "  \"\"\n"
        "  \"\"\n"
        "  \"If either of these assumptions is false, please re-create the Min/Vit Feed.\"\n");
    const LaidOutDocument& doc = f.doc.laidOut();
    // Everything after the title at 7 points; the data heading underlined.
    EXPECT_EQ(ParagraphSize(doc, "Vitamin/Mineral Data\r\n\r\n"), 7.0f);
    for (const WrittenParagraph& p : doc.paragraphs)
        EXPECT_EQ(p.font.underline, p.text == "Vitamin/Mineral Data\r\n\r\n") << p.text;
    for (const LaidOutCell& cell : doc.tables[0].cells)
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
}

TEST(MinVitFeedReport, NoSupplementGivesOneSentence)
{
    MinVitFixture f;
    f.group.Name = "Dry Cows";
    f.render();
    EXPECT_EQ(TextParagraphs(f.doc.laidOut()),
              (V{"Min/Vit Feed Report\r\n\r\n",
                 "This group, \"Dry Cows\", does not have a Min/Vit Feed created for it."}));
    EXPECT_EQ(ParagraphSize(f.doc.laidOut(),
                            "This group, \"Dry Cows\", does not have a Min/Vit Feed created for it."),
              7.0f);
    EXPECT_TRUE(f.doc.laidOut().tables.empty());
}

TEST(MinVitFeedReport, NameMustMatchInLetterCase)
{
    MinVitFixture f;
    f.sim.FeedsCollection.remove("Heifers Min/Vit");
    f.sim.FeedsCollection.add("HEIFERS Min/Vit", NewFeed("HEIFERS Min/Vit"));
    f.render();
    EXPECT_EQ(TextParagraphs(f.doc.laidOut()).back(),
              "This group, \"Heifers\", does not have a Min/Vit Feed created for it.");
}

struct MinVitCase {
    bool metric;
    bool europe;
    const char* rate;
    const char* vitA;
    const char* vitE;
    const char* calcium;
};

TEST(MinVitFeedReport, UnitsAndThePlainInclusionRate)
{
    // English: 0.25 kg × 2.20462 = 0.551 lb; vitamins per lb: 250 / 2.20462
    // = 113.40, 3500 / 2.20462 = 1587.6 → 1588. The decimal comma changes the
    // table but not the inclusion rate.
    const MinVitCase cases[] = {
        {true, false, "Feed Inclusion Rate:  0.25 kg/d\r\n", "250.00 KIU/kg", "3500 IU/kg", "12.35 (%)"},
        {false, false, "Feed Inclusion Rate:  0.55 lb/d\r\n", "113.40 KIU/lb", "1588 IU/lb", "12.35 (%)"},
        {true, true, "Feed Inclusion Rate:  0.25 kg/d\r\n", "250,00 KIU/kg", "3500 IU/kg", "12,35 (%)"},
    };
    for (const MinVitCase& c : cases) {
        MinVitFixture f;
        f.render({c.metric, true, c.europe});
        EXPECT_EQ(TextParagraphs(f.doc.laidOut())[5], c.rate);
        const LaidOutTable& table = f.table(1);
        EXPECT_EQ(RowTexts(table, 1)[7], c.vitA);
        EXPECT_EQ(RowTexts(table, 3)[7], c.vitE);
        EXPECT_EQ(RowTexts(table, 1)[1], c.calcium);
    }
    // The rate follows the system's own decimal separator.
    MinVitFixture f;
    f.sim.Regional.decimalSeparator = ",";
    f.sim.Regional.thousandsSeparator = ".";
    f.render();
    EXPECT_EQ(TextParagraphs(f.doc.laidOut())[5], "Feed Inclusion Rate:  0,25 kg/d\r\n");
}

TEST(MinVitFeedReport, AlwaysBeginsAtTheTopOfAPage)
{
    MinVitFixture f;
    f.startReport();
    f.doc.paragraph("the end of an earlier section");
    MinVitFeedReport(f.report, f.group);
    EXPECT_EQ(f.doc.pageCount(), 2);
    const LaidOutPage& second = f.doc.laidOut().pages[1];
    EXPECT_EQ(std::get<PlacedLine>(second.items.front()).text, "Min/Vit Feed Report");
    EXPECT_EQ(std::get<PlacedLine>(second.items.front()).y, 720);
    // First in its document it stays on page 1.
    MinVitFixture g;
    g.render();
    EXPECT_EQ(g.doc.pageCount(), 1);
}

} // namespace
} // namespace zorv
