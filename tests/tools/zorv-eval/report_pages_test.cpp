// The page check: the whole report of the herds of tests/data (among them
// one whose groups and feeds have names of 40 characters, one whose
// lactating group is fed 45 feeds, one fed 25 and one with five long
// comments) and of
// the sample files of docs/, laid out as zorv-eval --report prints it, which
// is what the Reports screen prints after "Select All" beside every list
// through the print dialog's PDF printer. One case per herd, paper and body
// font; each page must show something besides its header and footer, carry
// both, keep every entry of a table without rules on one line, stay within
// the margins and hold no two texts over each other
// (tests/common/page_checks.h); and the pages must break as the page rules
// say: tables with rules whole where they fit with the headings above them
// and their closing lines, and with their heading rows on each page they go
// on on, tables with rules or showing their column headings again with
// three rows on their last page (all where they have fewer; in larger type
// too, those of five rows or more), blocks of up to eight lines whole and
// longer ones with two lines before a break and three after it, a
// paragraph's lines together, the
// closing lines of a table with it, no line taken off a page it fits on
// without a rule that takes it, no heading at the foot of a page without
// the lines it heads, names of rows of figures on one line where the page
// has room, and no table type below 7 points where the table fits at 7
// (tests/common/page_break_checks.h). Every text of a table with rules
// stands 2 points clear of the rules beside it
// (tests/common/cell_rule_checks.h). Its RTF sets every cell's size in the
// cell's paragraph, puts nothing empty before a break and marks what the
// layout keeps together: headings with what follows them, paragraphs,
// blocks, rows and tables (tests/common/rtf_checks.h).
//
// Every herd is printed at 10 and 12 points in both fonts on both papers.
// The other sizes from 8 to 16 points are printed in both fonts on both
// papers, each by about half of the herds (every herd at each size in two of
// the four paper and font pairs) and always by the herd of long names. The
// Dairy Herd sample is printed once at each larger size the Options screen
// offers (every even size from 18 to 72 points), the four paper and font
// pairs taken in turn: up to kEveryRuleUpTo points every rule holds; above
// it a page no longer has room for every rule (from 30 points a block of
// eight lines with the empty lines the report writes between them can fill
// a page), and the pages keep those that hold at any size (LargeTypeRules:
// no heading alone at the foot of a page, no label parted from its value,
// no block of up to eight lines split, each where a page has room for it)
// besides every page and cell-rule check. Each other herd is judged so at
// three of the larger sizes, 14 points apart, the paper and font pairs
// taken in turn, so that together they meet every larger size; so are the
// reports of the other herds found at fault, each at the size and on the
// paper and font it was found at (a label over its table parted from it, a
// short block split where empty lines could give way, headings ending a
// page over a table's heading rows, a table split right after them, a
// label parted from its value, a table moved on though it fitted, a table
// without rules beginning its last page with its last row alone). At 72 points the herd
// of long names is made whole in both fonts on both papers and checked for
// text past a margin.
#include "report_eval.h"

#include "common/cell_rule_checks.h"
#include "common/page_break_checks.h"
#include "common/page_checks.h"
#include "common/rtf_checks.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "platform/document/layout/rtf_writer.h"
#include "platform/document/qt/qt_report_document.h"
#include "reports/report_setup.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zorv {
namespace {

namespace fs = std::filesystem;

struct BodyFont {
    const char* name;
    float size;
};

// How a case is judged.
enum class Judged {
    EveryRule, // every page, break, cell-rule and RTF check
    LargeType, // every page and cell-rule check, and the break rules that hold at any size
    Margins,   // only text past a margin is a fault
};

struct PageCase {
    std::string herd; // path of the simulation file
    ReportPaper paper;
    BodyFont font;
    Judged judged = Judged::EveryRule;
};

// The largest size at which a page has room for every rule.
constexpr int kEveryRuleUpTo = 28;
// The even sizes above it the Options screen offers (30 to 72 points).
constexpr int kLargerSizes = (72 - kEveryRuleUpTo) / 2;

// The herds of tests/data, then the samples of docs/, by name.
std::vector<std::string> Herds()
{
    std::vector<std::string> herds;
    for (const fs::path& folder : {fs::path(ZORV_TEST_DATA_DIR), fs::path(ZORV_SOURCE_DIR) / "docs"}) {
        if (!fs::is_directory(folder))
            continue;
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".zsim")
                found.push_back(entry.path().string());
        std::sort(found.begin(), found.end());
        herds.insert(herds.end(), found.begin(), found.end());
    }
    return herds;
}

// The herd whose groups and feeds have names of 40 characters.
bool HasLongNames(const std::string& herd)
{
    return fs::path(herd).filename() == "long_names.zsim";
}

bool IsDairyHerdSample(const std::string& herd)
{
    return fs::path(herd).filename() == "Dairy Herd.zsim";
}

constexpr const char* kFonts[] = {"Times New Roman", "Arial"};
constexpr ReportPaper kPapers[] = {ReportPaper::A4, ReportPaper::Letter};

// Every herd at every size the Options screen offers and the odd sizes
// between (8 to 72 points) in both fonts on both papers: 2,600 reports, too
// many for the suite. Run by hand with ZORV_REPORT_EVERY_SIZE set (judged
// as the suite judges its sizes).
std::vector<PageCase> EverySize(const std::vector<std::string>& herds)
{
    std::vector<PageCase> cases;
    for (const std::string& herd : herds)
        for (int size = 8; size <= 72; ++size)
            for (const ReportPaper paper : kPapers)
                for (const char* font : kFonts)
                    cases.push_back({herd, paper, BodyFont{font, static_cast<float>(size)},
                                     size <= kEveryRuleUpTo ? Judged::EveryRule : Judged::LargeType});
    return cases;
}

std::vector<PageCase> Cases()
{
    const std::vector<std::string> herds = Herds();
    if (std::getenv("ZORV_REPORT_EVERY_SIZE") != nullptr)
        return EverySize(herds);
    std::vector<PageCase> cases;
    for (int size = 8; size <= 16; ++size)
        for (std::size_t h = 0; h < herds.size(); ++h)
            for (int paper = 0; paper < 2; ++paper)
                for (int font = 0; font < 2; ++font) {
                    // About half the herds at the sizes besides 10 and 12,
                    // taking turns over the paper and font pairs.
                    const bool everyHerd = size == 10 || size == 12 || HasLongNames(herds[h]);
                    if (everyHerd || (h + static_cast<std::size_t>(paper + font + size)) % 2 == 0)
                        cases.push_back(
                            {herds[h], kPapers[paper], BodyFont{kFonts[font], static_cast<float>(size)}});
                }
    // Each other herd at three sizes above kEveryRuleUpTo, 14 points apart,
    // in three of the four paper and font pairs, taken in turn: together
    // they meet every larger size.
    int other = 0;
    for (const std::string& herd : herds) {
        if (IsDairyHerdSample(herd))
            continue;
        for (int k = 0; k < 3; ++k) {
            const int size = kEveryRuleUpTo + 2 + 2 * ((other + 7 * k) % kLargerSizes);
            const int turn = (other + k) % 4;
            cases.push_back({herd, kPapers[turn / 2], BodyFont{kFonts[turn % 2], static_cast<float>(size)},
                             Judged::LargeType});
        }
        ++other;
    }
    // Text ran past the bottom margin where a table's last rows went on with
    // the closing note under it (the note's last line), and a heading over a
    // table ended a page its section's title filled.
    std::vector<std::tuple<std::string, ReportPaper, const char*, int>> found{
        {"Feedlot.zsim", ReportPaper::A4, kFonts[1], 60},
        {"Feedlot.zsim", ReportPaper::Letter, kFonts[1], 60},
        {"long_comments.zsim", ReportPaper::A4, kFonts[1], 60},
        {"long_comments.zsim", ReportPaper::Letter, kFonts[1], 60},
        {"golden_herd.zsim", ReportPaper::A4, kFonts[0], 72},
        {"golden_herd.zsim", ReportPaper::Letter, kFonts[1], 66},
        {"long_names.zsim", ReportPaper::A4, kFonts[0], 64},
        {"long_names.zsim", ReportPaper::Letter, kFonts[0], 60},
        // The label "Fraction of Microbial Composition Composed of Fraction
        // X :" ended a page, its table opening the next, though the section
        // had asked for more room than a page holds (it began where it
        // stood); a group fed 25 feeds shows it where every rule holds.
        {"twenty_five_feeds.zsim", ReportPaper::A4, kFonts[1], 24},
        {"twenty_five_feeds.zsim", ReportPaper::A4, kFonts[1], 26},
        {"twenty_five_feeds.zsim", ReportPaper::A4, kFonts[1], 28},
        // Body Reserves' title and sub-heading began a page over a block of
        // two label lines, which split where the empty lines under the
        // sub-heading could have given way to it (52 to 58 points); at 60
        // the Growth Requirements block left its last label line alone.
        {"Feedlot.zsim", ReportPaper::A4, kFonts[0], 52},
        {"Feedlot.zsim", ReportPaper::A4, kFonts[0], 54},
        {"Feedlot.zsim", ReportPaper::A4, kFonts[0], 56},
        {"Feedlot.zsim", ReportPaper::A4, kFonts[0], 58},
        // The One Page Summary with "Diet Nutrient Balances" at page 1's
        // foot (its tables' headings, rows of tables without rules the page
        // checks read as lines, are judged in one_page_summary_pages_test).
        {"Dairy Herd.zsim", ReportPaper::A4, kFonts[0], 70},
        // Pages too small for every rule: a table split inside or right
        // after its heading rows (the Feedlot's "Ration Summary", the
        // Summary Report's requirements table at 68), a label parted from
        // its value ("Milk Production :", "Days Pregnant :", "Rumen pH :").
        {"Feedlot.zsim", ReportPaper::Letter, kFonts[1], 72},
        {"Feedlot.zsim", ReportPaper::A4, kFonts[1], 72},
        {"Dairy Herd.zsim", ReportPaper::A4, kFonts[1], 72},
        // The Passage Rates table went on to the next page though it fitted
        // below its lines.
        {"herd_with_mix.zsim", ReportPaper::A4, kFonts[1], 20},
    };
    // The Summary Report's requirements table and the One Page Summary's
    // "Diet Nutrient Balances", tables without rules under two rows of
    // column headings: their rows opened a page without them (the Feedlot,
    // Letter, Times New Roman 68, page 8; Letter, Arial 72, pages 7 and 8),
    // in the samples at 68 and 72 points, the herd of long names from 54
    // (Letter, Arial) and the Dairy Herd from 62 (Letter, Arial).
    for (const char* sample : {"Dairy Herd.zsim", "Feedlot.zsim"})
        for (const ReportPaper paper : kPapers)
            for (const char* font : kFonts)
                for (const int size : {68, 72})
                    found.push_back({sample, paper, font, size});
    found.push_back({"long_names.zsim", ReportPaper::Letter, kFonts[1], 54});
    found.push_back({"Dairy Herd.zsim", ReportPaper::Letter, kFonts[1], 62});
    // Found by every size of every herd: the last empty lines after a table
    // ran onto a page of their own before the page the report asked for the
    // next block (its check had found the table and its heading on that page
    // while the section was being written; its page took them back once the
    // break stood after them). And a heading whose table of one row ends its
    // page before the closing lines, a block of eight lines kept whole on
    // the next (54 points).
    found.push_back({"golden_herd.zsim", ReportPaper::Letter, kFonts[1], 68});
    found.push_back({"golden_herd.zsim", ReportPaper::Letter, kFonts[0], 72});
    found.push_back({"golden_herd.zsim", ReportPaper::Letter, kFonts[0], 54});
    // The One Page Summary's diet table, whose halves (the ration and the
    // diet parameters) share its rows, went on to the next page without its
    // headings, its heading rows holding a label: the feed rows of the
    // ration (the Dairy Herd, A4, Times New Roman 48, page 2; the herd fed
    // 45 feeds at every size to 36), the diet parameters beside them. So
    // did the Summary Report's tables of captions over blocks side by side
    // ("Feed Costs" and "Animal Performance" at 48).
    found.push_back({"Dairy Herd.zsim", ReportPaper::A4, kFonts[0], 48});
    for (const int size : {8, 12, 36})
        for (const char* font : kFonts)
            found.push_back({"forty_five_feeds.zsim", ReportPaper::Letter, font, size});
    found.push_back({"twenty_five_feeds.zsim", ReportPaper::A4, kFonts[0], 20});
    found.push_back({"long_names.zsim", ReportPaper::A4, kFonts[1], 36});
    found.push_back({"five_types_level2.zsim", ReportPaper::Letter, kFonts[0], 36});
    // The label over its table at these sizes too.
    for (const int size : {32, 34, 36, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72})
        found.push_back({"Dairy Herd.zsim", ReportPaper::A4, kFonts[0], size});
    for (const int size : {32, 50, 52, 56, 58, 60, 62, 64, 66, 68})
        found.push_back({"Feedlot.zsim", ReportPaper::Letter, kFonts[1], size});
    // Tables without rules began their last page with one or two rows under
    // their headings shown again: the Diet Evaluation's Diet Summary of the
    // herd fed 45 feeds (from 9 to 63 points: "Limestone, lot 2" alone), the
    // Summary Report's requirements table ("Balance" alone, or "Total
    // Supplied" and "Balance") and its Feed Costs block ("Gain/Feed" alone,
    // or "Feed/Gain" and "Gain/Feed").
    for (const int size : {20, 40, 63})
        found.push_back({"forty_five_feeds.zsim", ReportPaper::A4, kFonts[1], size});
    found.push_back({"forty_five_feeds.zsim", ReportPaper::Letter, kFonts[0], 11});
    found.push_back({"Dairy Herd.zsim", ReportPaper::Letter, kFonts[1], 61});
    found.push_back({"Dairy Herd.zsim", ReportPaper::Letter, kFonts[1], 62});
    found.push_back({"five_types_level1.zsim", ReportPaper::Letter, kFonts[0], 59});
    found.push_back({"Dairy Herd.zsim", ReportPaper::A4, kFonts[0], 51});
    found.push_back({"Dairy Herd.zsim", ReportPaper::Letter, kFonts[0], 45});
    found.push_back({"five_types_level2.zsim", ReportPaper::A4, kFonts[1], 47});
    for (const std::string& herd : herds)
        for (const auto& [name, paper, font, size] : found)
            if (fs::path(herd).filename() == name)
                cases.push_back({herd, paper, BodyFont{font, static_cast<float>(size)},
                                 size <= kEveryRuleUpTo ? Judged::EveryRule : Judged::LargeType});
    for (const std::string& herd : herds) {
        if (IsDairyHerdSample(herd)) {
            for (int size = 18; size <= 72; size += 2) {
                const int turn = (size - 18) / 2 % 4;
                cases.push_back({herd, kPapers[turn / 2],
                                 BodyFont{kFonts[turn % 2], static_cast<float>(size)},
                                 size <= kEveryRuleUpTo ? Judged::EveryRule : Judged::LargeType});
            }
            // Titles stood alone in each group's sections at these sizes,
            // and "Date :" ended a page whose next held only the date.
            cases.push_back({herd, ReportPaper::Letter, BodyFont{kFonts[0], 24}, Judged::EveryRule});
            cases.push_back({herd, ReportPaper::Letter, BodyFont{kFonts[0], 26}, Judged::EveryRule});
            cases.push_back({herd, ReportPaper::A4, BodyFont{kFonts[1], 26}, Judged::EveryRule});
            cases.push_back({herd, ReportPaper::A4, BodyFont{kFonts[1], 64}, Judged::LargeType});
            cases.push_back({herd, ReportPaper::Letter, BodyFont{kFonts[0], 72}, Judged::LargeType});
        }
        // The Passage Rates table went to the next page though it fitted
        // under its heading.
        if (fs::path(herd).filename() == "herd_with_mix.zsim")
            cases.push_back({herd, ReportPaper::Letter, BodyFont{kFonts[0], 16}, Judged::EveryRule});
        if (HasLongNames(herd))
            for (const ReportPaper paper : kPapers)
                for (const char* font : kFonts)
                    cases.push_back({herd, paper, BodyFont{font, 72}, Judged::Margins});
    }
    // Each report once, judged as it was first listed.
    std::vector<PageCase> once;
    for (const PageCase& c : cases)
        if (std::none_of(once.begin(), once.end(), [&c](const PageCase& o) {
                return o.herd == c.herd && o.paper == c.paper && o.font.size == c.font.size &&
                       std::string_view(o.font.name) == c.font.name;
            }))
            once.push_back(c);
    return once;
}

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << fs::path(c.herd).filename().string() << ", " << (c.paper == ReportPaper::A4 ? "A4" : "Letter") << ", "
        << c.font.name << " " << c.font.size;
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info)
{
    std::string name = fs::path(info.param.herd).stem().string() + "_" +
                       (info.param.paper == ReportPaper::A4 ? "A4" : "Letter") + "_" + info.param.font.name + "_" +
                       std::to_string(static_cast<int>(info.param.font.size));
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                    '_');
    return name;
}

// In larger type too a table of five rows or more below its heading rows
// carries three onto its last page, wherever they fit on a page under its
// heading rows shown again: in no report do the rules above it ask for
// fewer. A shorter table with rules that splits at all (from 64 points,
// under headings that fill most of a page and keep two of its rows with
// them, a heading's rule that comes first) carries what is left.

// Below this size a heading keeps two lines after it at a page's foot in
// any report, judged without the order in which the rules give way: where a
// page has room for the heading with them on the next page, the block of up
// to eight lines they begin kept whole with them (a rule that gives way after
// it), it goes on there.
constexpr int kHeadingCompanyBelow = 60;

// The faults of the pages, their breaks, their cells' rules and the RTF's
// breaks, and (judged by every rule) the RTF's keeps.
std::vector<std::string> Faults(const LaidOutDocument& doc, const TextMeasurer& measurer, Judged judged, float size)
{
    if (judged == Judged::Margins)
        return testing::MarginFaults(doc, measurer);
    std::vector<std::string> faults = testing::ReportFaults(doc, measurer);
    for (std::string& fault : testing::LostOrDoubledFaults(doc))
        faults.push_back(std::move(fault));
    const testing::PageRules rules =
        judged == Judged::EveryRule ? testing::PageRules{} : testing::LargeTypeRules();
    for (std::string& fault : testing::PageBreakFaults(doc, measurer, rules))
        faults.push_back(std::move(fault));
    if (judged == Judged::LargeType && size < kHeadingCompanyBelow)
        for (std::string& fault :
             testing::HeadingAtFootFaults(doc, testing::ReadFlow(doc), testing::kLinesAfterAHeading, true))
            faults.push_back(std::move(fault));
    if (judged == Judged::LargeType)
        for (std::string& fault : testing::CarriedRowFaults(doc, testing::ReadFlow(doc), false))
            faults.push_back(std::move(fault));
    for (std::string& fault : testing::CellRuleFaults(doc, measurer))
        faults.push_back(std::move(fault));
    const std::string rtf = RtfWriter::toRtf(doc);
    for (const std::string& fault : testing::RtfBreakFaults(doc, rtf))
        faults.push_back("RTF: " + fault);
    if (judged != Judged::EveryRule)
        return faults;
    for (const std::string& fault : testing::RtfKeepFaults(doc, rtf))
        faults.push_back("RTF: " + fault);
    return faults;
}

class ReportPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(ReportPages, EveryPageOfTheWholeReportPrintsCleanly)
{
    const PageCase& c = GetParam();
    const QString family = QFontInfo(QFont(QString::fromLatin1(c.font.name))).family();
    if (!family.contains("Liberation") && !family.contains(QString::fromLatin1(c.font.name)))
        GTEST_SKIP() << "no face for " << c.font.name << ": " << family.toStdString();

    Simulation sim;
    SetStandardSettings(sim);
    const SimulationLoadResult loaded = LoadSimulationFile(sim, c.herd);
    ASSERT_TRUE(loaded.loaded) << loaded.message;
    sim.BodyFont = c.font.name;
    sim.BodyFontSize = c.font.size;
    ModelState state;
    std::set<std::string> reported;
    const GroupModelRun run = [&](const std::string& name) {
        const bool ok = GroupOutputComputations(sim, state, name, "tests", [&](const ProgramError& e,
                                                                               const std::string& group) {
                            ADD_FAILURE() << "model run of " << group << ": " << e.description();
                        }) == kModelRunOK;
        if (ok)
            reported.insert(name);
        return ok;
    };
    const std::optional<LaidOutDocument> doc = LayOutWholeReport(sim, run, c.paper);
    ASSERT_TRUE(doc.has_value());

    // The whole report: a part under each group's name, then the herd's.
    std::set<std::string> headers;
    for (const LaidOutPage& page : doc->pages)
        headers.insert(page.header.centre.textOnPage(1));
    for (const std::string& group : reported)
        EXPECT_TRUE(headers.count(kGroupNameLabel + group)) << group;
    EXPECT_TRUE(headers.count(kWholeHerdHeader));

    const TextMeasurer& measurer = *QtReportDocument::sharedMeasurer();
    const std::vector<std::string> faults = Faults(*doc, measurer, c.judged, c.font.size);
    std::string listed;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i)
        listed += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << doc->pages.size() << " pages:\n" << listed;
}

INSTANTIATE_TEST_SUITE_P(Herds, ReportPages, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace zorv
