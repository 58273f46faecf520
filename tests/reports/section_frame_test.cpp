#include "reports/section_frame.h"

#include "report_fixture.h"
#include "reports/report_setup.h"
#include "reports/report_texts.h"
#include "reports/stored_results.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorv {
namespace {

using testing::ReportFixture;

FeedPtr Feed(const std::string& name)
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    return feed;
}

struct FrameFixture : ReportFixture {
    FrameFixture() { startReport(); }
    // A portrait section with one line of text.
    void portraitSection(const std::string& title)
    {
        OpenSection(report, 5, title);
        doc.paragraph("body of " + title + LineBreaks(3));
    }
    // A landscape section as the frame builds one.
    void landscapeSection(const std::string& title)
    {
        RestoreSavedOrientation(report);
        EnterLandscape(report);
        CheckSpace(doc, 5, true);
        WriteSectionTitle(report, title);
        doc.paragraph("wide body of " + title + LineBreaks(3));
        LeaveLandscape(report);
    }
    std::string pages() const
    {
        std::string out;
        for (const LaidOutPage& page : doc.laidOut().pages) {
            out += page.orientation == Orientation::Portrait ? "P:" : "L:";
            for (const PageItem& item : page.items)
                if (const auto* line = std::get_if<PlacedLine>(&item); line && !line->text.empty())
                    out += " " + line->text;
            out += "\n";
        }
        return out;
    }
};

TEST(SectionFrame, LandscapeSectionFirstInAPortraitDocumentTurnsPageOne)
{
    FrameFixture f;
    f.landscapeSection("Mineral Requirements");
    f.portraitSection("Pregnancy Requirements");
    EXPECT_EQ(f.pages(), "L: Mineral Requirements wide body of Mineral Requirements\n"
                         "P: Pregnancy Requirements body of Pregnancy Requirements\n");
    EXPECT_FALSE(f.report.state.RestoreOrientation);
}

TEST(SectionFrame, OrientationChangesLeaveNoEmptyPages)
{
    FrameFixture f;
    f.portraitSection("Summary Report");
    f.landscapeSection("Mineral Requirements");
    f.landscapeSection("Mineral Balances"); // hands back to portrait, then needs landscape again
    f.portraitSection("Target Weights");
    f.portraitSection("Body Reserves");
    EXPECT_EQ(f.pages(), "P: Summary Report body of Summary Report\n"
                         "L: Mineral Requirements wide body of Mineral Requirements\n"
                         "L: Mineral Balances wide body of Mineral Balances\n"
                         "P: Target Weights body of Target Weights\n"
                         "P: Body Reserves body of Body Reserves\n");
}

TEST(SectionFrame, SavedLandscapeIsNeverHandedBack)
{
    FrameFixture f;
    f.doc.discardDoc();
    f.doc.setOrientation(Orientation::Landscape);
    f.doc.startDoc();
    BeginRendering(f.report);
    f.landscapeSection("Mineral Balances");
    EXPECT_FALSE(f.report.state.RestoreOrientation);
    f.portraitSection("Growth Requirements");
    EXPECT_EQ(f.pages(), "L: Mineral Balances wide body of Mineral Balances\n"
                         "L: Growth Requirements body of Growth Requirements\n");
}

TEST(SectionFrame, OpeningAtTheTopStartsNoPageAndTitleRestoresTheBodyFont)
{
    FrameFixture f;
    f.doc.setFontSize(7); // lowered by an earlier width fit
    OpenSection(f.report, 12, "Growth Requirements");
    EXPECT_EQ(f.doc.pageCount(), 1);
    EXPECT_EQ(f.doc.fontSize(), 10);
    EXPECT_FALSE(f.doc.bold());
    const auto& title = std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 14);
    // Title and two breaks in one paragraph: three lines of 14 points (336 twips).
    EXPECT_EQ(f.doc.currentY(), 720 + 3 * 336);
}

TEST(SectionFrame, SubHeadingAndSeparateTitleBreaks)
{
    FrameFixture f;
    WriteSectionTitle(f.report, "Title", TitleBreaks::SeparateParagraph);
    WriteSubHeading(f.report, "Heading");
    EXPECT_EQ(f.dump(), "Page 1 portrait 12240x15840\n"
                        "  @720 \"Title\"\n"
                        "  @1056 \"\"\n"
                        "  @1296 \"\"\n"
                        "  @1536 \"\"\n"
                        "  @1776 \"Heading\"\n"
                        "  @2016 \"\"\n"
                        "  @2256 \"\"\n"
                        "  @2496 \"\"\n");
}

TEST(SectionFrame, FedFeedsKeepCollectionIndexes)
{
    FrameFixture f;
    for (const char* name : {"Corn Silage", "Hay", "Soybean Meal", "Minerals"})
        f.sim.FeedsCollection.add(name, Feed(name));
    f.group.QtyFed.add("Corn Silage", 8.0f);
    f.group.QtyFed.add("Hay", 0.0f);
    f.group.QtyFed.add("Soybean Meal", 1.5f);
    f.group.QtyFed.add("Minerals", -1.0f);
    const auto fed = FedFeeds(f.sim, f.group);
    ASSERT_EQ(fed.size(), 2u);
    EXPECT_EQ(fed[0].index, 1);
    EXPECT_EQ(fed[1].index, 3);
    EXPECT_EQ(fed[1].feed->FeedName, "Soybean Meal");
    EXPECT_FLOAT_EQ(fed[1].qtyFed, 1.5f);
}

TEST(SectionFrame, LongestFeedNameKeepsTheEarliestOfEqualLength)
{
    FeedCollection feeds;
    EXPECT_EQ(LongestFeedName(feeds), "");
    for (const char* name : {"Hay", "Barley", "Canola", "Oats"})
        feeds.add(name, Feed(name));
    EXPECT_EQ(LongestFeedName(feeds), "Barley");
    feeds.add("Caf\xC3\xA9 Mix", Feed("Caf\xC3\xA9 Mix")); // 8 characters, 9 bytes
    feeds.add("Corn Mix", Feed("Corn Mix"));                // 8 characters
    EXPECT_EQ(LongestFeedName(feeds), "Caf\xC3\xA9 Mix");
}

TEST(SectionFrame, ColumnWidthsFromSamplesAndNumberCells)
{
    FrameFixture f;
    f.sim.EuropeSettings = 1;
    SetUpDoc(f.report);
    f.doc.startTable();
    f.doc.setColumns(2);
    f.doc.setRows(1);
    SetNumberCell(f.report, 1, 1, 1234.5f, "0.00");
    SetNumberCell(f.report, 1, 2, 1234.5f, "#,##0");
    const SampleRow samples{Blanks(20), "Qty" + Blanks(5)};
    SetColumnWidthsFromSamples(f.doc, samples);
    EXPECT_EQ(f.doc.cellText(1, 1), "1234,5"); // the number form drops the trailing zero
    EXPECT_EQ(f.doc.cellText(1, 2), "1235");
    f.doc.endTable();
    // The samples' widths and 2 × 40 twips beside each text.
    EXPECT_EQ(f.doc.laidOut().tables[0].columnWidths, (std::vector<int>{2000 + 80, 800 + 80}));
}

// A table with rules wider than the margins: the samples of 60 and 60 blanks
// are 12000 twips at 10 points, 10800 lie between the margins; at 9 points
// they are 10800. The narrowed size stays in force, as after the width fit.
// With 2 × 40 twips beside each text the table is 160 twips wider than the
// room: it takes the room, "Feed" its 4 × 90 + 120 = 480 twips and the
// other 10320 shared in halves.
TEST(SectionFrame, ATableWithRulesIsNarrowedToStayBetweenTheMargins)
{
    FrameFixture f;
    f.doc.startTable();
    f.doc.setTableBorder(TableBorder::Grid);
    f.doc.setColumns(2);
    f.doc.setRows(1);
    f.doc.setCellText(1, 1, "Feed");
    SetColumnWidthsFromSamples(f.doc, SampleRow{Blanks(60), Blanks(60)});
    f.doc.endTable();
    const LaidOutTable& table = f.doc.laidOut().tables[0];
    EXPECT_EQ(table.columnWidths, (std::vector<int>{480 + 5160, 5160}));
    EXPECT_EQ(table.cells[0].font.size, 9);
    EXPECT_EQ(f.doc.fontSize(), 9);
}

// Entries of a table without rules keep one line. At 10 points a character
// is 100 twips wide; an entry needs its text and 120 twips beside it; 10800
// twips lie between the margins.
TEST(SectionFrame, EntryColumnsGiveEveryEntryItsWidth)
{
    struct Case {
        const char* name;
        std::vector<std::string> entries; // row 1, one per column
        SampleRow samples;
        std::vector<int> widths;
        float cellSize;
    };
    const std::string entry10 = "Label :  1";                          // 10 characters: 1120
    const std::string entry34 = "A rather long label :  12.5 (kg/d)";  // 34 characters: 3520
    const std::string entry30 = "Forage NDF Intake (%BW):  0.85";      // 30 characters: 3120
    const std::string entry20 = "Ca :  0.65 (%) in DM";                // 20 characters: 2120
    const std::string entry40 = "Physically Effective NDF Bal. :  -0.5 kg"; // 40 characters
    const std::vector<Case> cases{
        // The samples fit and are wider than the entries: as they are.
        {"samples fit", {entry10, ""}, {Blanks(30), Blanks(40)}, {3000, 4000}, 10},
        // An entry wider than its sample widens its column.
        {"entry beyond its sample", {entry34, ""}, {Blanks(20), Blanks(40)}, {3520, 4000}, 10},
        // Samples of 8000, 1000 and 6000 do not fit; the entries (3120, 0 and
        // 2120, 5240 in all) do. The 5560 left are shared in proportion to
        // what the samples ask beyond the entries (4880, 1000 and 3880 of
        // 9760): 3120 + 2780, 569 and 2120 + 2210.
        {"samples shrink towards the entries",
         {entry30, "", entry20},
         {Blanks(80), Blanks(10), Blanks(60)},
         {5900, 569, 4330},
         10},
        // Three entries of 40 characters: 3 × 4120 = 12360 at 10 points, 3 ×
        // 3720 = 11160 at 9, 3 × 3320 = 9960 at 8. The samples (4000 each,
        // in the document's 10 points) share the 840 left: 3320 + 280.
        {"entries narrowed until they fit",
         {entry40, entry40, entry40},
         {Blanks(40), Blanks(40), Blanks(40)},
         {3600, 3600, 3600},
         8},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        f.doc.startTable();
        f.doc.setTableBorder(TableBorder::None);
        f.doc.setColumns(static_cast<int>(c.entries.size()));
        f.doc.setRows(1);
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            f.doc.setCellText(1, static_cast<int>(i) + 1, c.entries[i]);
        SetEntryColumnWidths(f.doc, c.samples);
        f.doc.endTable();
        const LaidOutTable& table = f.doc.laidOut().tables[0];
        EXPECT_EQ(table.columnWidths, c.widths) << c.name;
        for (const LaidOutCell& cell : table.cells) {
            EXPECT_EQ(cell.font.size, c.cellSize) << c.name;
            EXPECT_LE(cell.lines.size(), 1u) << c.name << ": " << cell.text;
        }
        // The document's font is left as it was.
        EXPECT_EQ(f.doc.fontSize(), 10) << c.name;
    }
}

// The width an entry needs is taken in its own font: a heading of its own
// size (12 points, 14 characters: 1680 + 120) beside an entry of the
// document's (10 points, 10 characters: 1000 + 120).
TEST(SectionFrame, EntryColumnsMeasureEachEntryInItsOwnFont)
{
    FrameFixture f;
    f.doc.startTable();
    f.doc.setTableBorder(TableBorder::None);
    f.doc.setColumns(1);
    f.doc.setRows(2);
    f.doc.setCellText(1, 1, "Diet Summary 1");
    f.doc.setCellFontSize(CellRange{1, 1, 1, 1}, 12);
    f.doc.setCellText(2, 1, "Label :  1");
    SetEntryColumnWidths(f.doc, SampleRow{Blanks(5)});
    f.doc.endTable();
    EXPECT_EQ(f.doc.laidOut().tables[0].columnWidths, (std::vector<int>{1800}));
}

TEST(SectionFrame, UnitFactors)
{
    FrameFixture f;
    f.sim.Metric = false;
    f.sim.CalorieUnits = false;
    EXPECT_EQ(MassFactor(f.sim), kLbPerKg);
    EXPECT_EQ(PerMassDivisor(f.sim), kLbPerKg);
    EXPECT_EQ(EnergyFactor(f.sim), kMJPerMcal);
    f.sim.Metric = true;
    f.sim.CalorieUnits = true;
    EXPECT_EQ(MassFactor(f.sim), 1.0f);
    EXPECT_EQ(EnergyFactor(f.sim), 1.0f);
}

TEST(ReportTexts, AminoAcidNames)
{
    EXPECT_EQ(AminoAcidName(0), "Methionine");
    EXPECT_EQ(AminoAcidName(8), "Phenylalanine");
    EXPECT_EQ(AminoAcidName(9), "Tryptophan");
    EXPECT_EQ(AminoAcidName(10), "");
    EXPECT_EQ(AminoAcidName(-1), "");
}

TEST(ReportTexts, RatioTexts)
{
    const NumberStyle style;
    AnimalGroupClass group;
    group.TotalDMFed = 9.0f;
    group.MilkProduction = 30.0f;
    group.SWG = 1.2f;
    // 9 / 1.2 = 7.5; 1.2 / 9 = 0.1333 → "0.13"; 30 / 9 = 3.333 → "3.3".
    EXPECT_EQ(FeedGainRatioText(group, style), "Feed/Gain:  7.50");
    EXPECT_EQ(GainFeedRatioText(group, style), "Gain/Feed:  0.13");
    EXPECT_EQ(MilkFeedRatioText(group, style), "Milk/Feed:  3.3");
    // No gain: Feed/Gain is N/A while Gain/Feed shows 0.00.
    group.SWG = 0.0f;
    EXPECT_EQ(FeedGainRatioText(group, style), "Feed/Gain:  N/A");
    EXPECT_EQ(GainFeedRatioText(group, style), "Gain/Feed:  0.00");
    // No ration.
    group.SWG = 1.2f;
    group.TotalDMFed = 0;
    EXPECT_EQ(GainFeedRatioText(group, style), "Gain/Feed:  N/A");
    EXPECT_EQ(MilkFeedRatioText(group, style), "Milk/Feed:  N/A");
}

// Titles drop an exact, lower-case ".zsim" ending and nothing else.
TEST(SectionFrame, TitleSimulationNameDropsOnlyTheExactEnding)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Herd.zsim", "Herd"},
        {"Herd", "Herd"},
        {"Herd.ZSIM", "Herd.ZSIM"},
        {"a.zsim.zsim", "a.zsim"},
        {".zsim", ""},
        {"zsim", "zsim"},
        {"Herd.zsim ", "Herd.zsim "},
        {"", ""},
        {"Trial.txt", "Trial.txt"},
        {"North Farm.zsim", "North Farm"},
    };
    for (const auto& [name, title] : cases)
        EXPECT_EQ(TitleSimulationName(name), title) << name;
}

// A stored result read outside what the last run stored has no value: an
// array never filled, an index below or beyond its bounds.
TEST(StoredResults, ReadOnlyWhatTheLastRunStored)
{
    SingleArray perFeed;
    EXPECT_EQ(StoredResult(perFeed, 1), std::nullopt);
    EXPECT_EQ(StoredResultOrZero(perFeed, 1), 0.0f);
    perFeed.reset(1, 2);
    perFeed(1) = 4.5f;
    perFeed(2) = -1.0f;
    EXPECT_EQ(StoredResult(perFeed, 0), std::nullopt);
    EXPECT_EQ(StoredResult(perFeed, 1), 4.5f);
    EXPECT_EQ(StoredResult(perFeed, 2), -1.0f);
    EXPECT_EQ(StoredResult(perFeed, 3), std::nullopt);
    EXPECT_EQ(StoredResultOrZero(perFeed, 2), -1.0f);
    EXPECT_EQ(StoredResultOrZero(perFeed, 3), 0.0f);
}

// A value that cannot be given reads "N/A" alone, without its unit; a value
// takes the number style (decimal comma) and its unit.
TEST(ReportTexts, ValuesAndMoneyOrNotApplicable)
{
    const NumberStyle point{};
    const NumberStyle comma{{}, true};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ValueOrNotApplicable(point, 12.345f, "0.00", " (kg/d)"), "12.35 (kg/d)");
    EXPECT_EQ(ValueOrNotApplicable(comma, 12.345f, "0.00", "%"), "12,35%");
    EXPECT_EQ(ValueOrNotApplicable(point, std::nullopt, "0.00", " (kg/d)"), "N/A");
    EXPECT_EQ(ValueOrNotApplicable(point, nan, "0.00", " (kg/d)"), "N/A");
    EXPECT_EQ(DollarsOrNotApplicable(point, 5.875f), "$5.88");
    EXPECT_EQ(DollarsOrNotApplicable(comma, 5.875f), "$5,88");
    EXPECT_EQ(DollarsOrNotApplicable(point, std::nullopt), "N/A");
}

} // namespace
} // namespace zorv
