// The page rules hold for any document: documents drawn at random from a
// fixed seed (headings, titles, runs of lines, wrapped paragraphs, empty
// lines, tables with and without rules of 1 to 90 rows with rows joined by
// spans, page-fit checks for any number of lines at any place, a section's
// title beginning its page with a page-fit check right under it, the three
// kinds of new page, portrait and landscape pages), laid out with
// fixed-pitch metrics (Letter, 720-twip margins: 60 lines of 240 twips a
// portrait page and 45 a landscape one, 48 and 36 table rows of 300) and
// judged by the page checks
// (tests/common/page_break_checks.h) and the RTF's keeps
// (tests/common/rtf_checks.h). A document that breaks a rule is shrunk to
// the smallest plan that still breaks one, which the failure names; each
// plan found so stays below as a small named case.
//
// Where two rules cannot both hold the layout gives way the same way
// everywhere, and the checks say so:
// - a table with rules that fits on a page but not with the headings right
//   above it or its closing lines: the rule that keeps such a table whole
//   gives way (a heading never ends a page, and closing lines never leave
//   their table); it starts under its headings and goes on over pages as a
//   table longer than a page does, carrying three rows to its closing lines;
// - so does a table that begins its page when its closing lines do not fit
//   below it: taking it along whole would leave its page empty;
// - a table too short to split so (fewer than five rows below its heading
//   rows) in either case: the closing lines give way and go on alone;
// - a fresh page the report starts for a block (its page-fit check) stands:
//   the closing lines of a table end there, and what follows is a block of
//   its own. It takes the headings right above it along; where only
//   headings stand on the page above it, or the check asks for more than an
//   empty page holds, no fresh page starts and the block splits by its own
//   rules. Where the lines of the block it breaks begin their page (they
//   cannot go on whole), they keep however many there are before it, and
//   after it the block carries however many follow.
#include "common/cell_rule_checks.h"
#include "common/fixed_pitch_document.h"
#include "common/page_break_checks.h"
#include "common/page_checks.h"
#include "common/rtf_checks.h"
#include "platform/document/layout/rtf_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zorv {
namespace {

using testing::FixedPitchDocument;

enum class Kind {
    Heading,    // a bold or underlined paragraph of one line
    Title,      // a bold paragraph at 14 points with two line breaks, as a section's title
    Lines,      // `count` paragraphs of one line
    Paragraph,  // one paragraph of `count` lines, wrapped at blanks
    Empty,      // one paragraph of `count` empty lines
    Ruled,      // a table with rules of `count` rows: a heading row and rows of figures
    Unruled,    // a table without rules of `count` rows of one line, some without text
    CheckSpace, // the page-fit guard for `count` lines: a fresh page for a block where they do not fit
    NewPage,
    FreshPage,
    Section,     // a section's opening: a fresh page, its title, and a page-fit check for `count` lines
    Orientation, // pages from here on in landscape (`count` 1) or portrait (0), as a section turns them
};

struct Part {
    Kind kind = Kind::Lines;
    int count = 1;
    int spanEvery = 0; // tables: every so many rows, a cell joining two rows (0: none)
};

using Plan = std::vector<Part>;

std::string KindName(Kind kind)
{
    switch (kind) {
    case Kind::Heading:
        return "Heading";
    case Kind::Title:
        return "Title";
    case Kind::Lines:
        return "Lines";
    case Kind::Paragraph:
        return "Paragraph";
    case Kind::Empty:
        return "Empty";
    case Kind::Ruled:
        return "Ruled";
    case Kind::Unruled:
        return "Unruled";
    case Kind::CheckSpace:
        return "CheckSpace";
    case Kind::NewPage:
        return "NewPage";
    case Kind::FreshPage:
        return "FreshPage";
    case Kind::Section:
        return "Section";
    case Kind::Orientation:
        return "Orientation";
    }
    return "?";
}

// "{Lines 40}, {Ruled 15}, {Unruled 110 span 3}": a plan as the cases below write it.
std::string PlanText(const Plan& plan)
{
    std::string text;
    for (const Part& part : plan) {
        if (!text.empty())
            text += ", ";
        text += "{" + KindName(part.kind) + " " + std::to_string(part.count);
        if (part.spanEvery > 0)
            text += " span " + std::to_string(part.spanEvery);
        text += "}";
    }
    return text;
}

void WriteTable(FixedPitchDocument& doc, const Part& part, int serial)
{
    const bool ruled = part.kind == Kind::Ruled;
    doc.startTable();
    doc.setTableBorder(ruled ? (serial % 3 == 0 ? TableBorder::Box : TableBorder::Grid) : TableBorder::None);
    doc.setColumns(2);
    doc.setRows(part.count);
    doc.setCellText(1, 1, ruled ? "Nutrient" : "label 1");
    doc.setCellText(1, 2, ruled ? "Balance" : "1");
    for (int r = 2; r <= part.count; ++r) {
        // A row without text now and then in a table without rules.
        if (!ruled && (r + serial) % 7 == 0)
            continue;
        doc.setCellText(r, 1, (ruled ? "item " : "label ") + std::to_string(r));
        doc.setCellText(r, 2, std::to_string(r * 10));
    }
    if (part.spanEvery > 0)
        for (int r = 2; r < part.count; r += part.spanEvery)
            doc.setRowSpan(CellRange{r, 1, r, 1}, 2);
    doc.setColumnWidth(1, 2000);
    doc.setColumnWidth(2, 1000);
    if (!ruled && serial % 2 == 0)
        for (int r = 1; r <= part.count; ++r)
            doc.setRowHeight(r, 240); // kept to the line height, as the reports do
    doc.endTable();
}

// A paragraph that wraps into `lines` lines of 100 characters at 10 points.
std::string WrappedText(int serial, int lines)
{
    std::string text;
    for (int l = 1; l <= lines; ++l) {
        std::string word = "p" + std::to_string(serial) + "l" + std::to_string(l);
        word.resize(100, 'x');
        text += (l > 1 ? " " : "") + word;
    }
    return text;
}

// `count` line breaks: a paragraph of empty lines.
std::string LineBreaks(int count)
{
    std::string breaks;
    for (int i = 0; i < count; ++i)
        breaks += "\r\n";
    return breaks;
}

void WriteTitle(FixedPitchDocument& doc, const std::string& name)
{
    doc.setBold(true);
    doc.setFontSize(14);
    doc.paragraph("Title " + name + "\r\n\r\n");
    doc.setFontSize(10);
    doc.setBold(false);
}

// The reports' page-fit check for a block (CheckSpace without a new page
// asked for): `lines` + 5 line heights below the position, and a fresh page
// for the block where they do not fit there but do on an empty page.
void CheckRoom(FixedPitchDocument& doc, int lines)
{
    const int needed = (lines + 5) * 240;
    if (doc.currentY() > doc.pageHeight() - needed && needed <= doc.pageHeight() - doc.marginTop())
        doc.freshPageForBlock();
}

// A section that begins on a page of its own: its title at the top of a
// fresh page and a page-fit check for its first block right under it.
void WriteSectionStart(FixedPitchDocument& doc, const Part& part, const std::string& name)
{
    doc.freshPage();
    WriteTitle(doc, name);
    CheckRoom(doc, part.count);
}

void WritePlan(FixedPitchDocument& doc, const Plan& plan)
{
    doc.startDoc();
    int serial = 0;
    for (const Part& part : plan) {
        ++serial;
        const std::string name = std::to_string(serial);
        switch (part.kind) {
        case Kind::Heading:
            (serial % 2 == 0 ? doc.setUnderline(true) : doc.setBold(true));
            doc.paragraph("Heading " + name);
            doc.setUnderline(false);
            doc.setBold(false);
            break;
        case Kind::Title:
            WriteTitle(doc, name);
            break;
        case Kind::Lines:
            for (int i = 1; i <= part.count; ++i)
                doc.paragraph("line " + name + "." + std::to_string(i));
            break;
        case Kind::Paragraph:
            doc.paragraph(WrappedText(serial, part.count));
            break;
        case Kind::Empty:
            doc.paragraph(LineBreaks(part.count));
            break;
        case Kind::Ruled:
        case Kind::Unruled:
            WriteTable(doc, part, serial);
            break;
        case Kind::CheckSpace:
            CheckRoom(doc, part.count);
            break;
        case Kind::NewPage:
            doc.newPage();
            break;
        case Kind::FreshPage:
            doc.freshPage();
            break;
        case Kind::Section:
            WriteSectionStart(doc, part, name);
            break;
        case Kind::Orientation:
            doc.useOrientation(part.count == 1 ? Orientation::Landscape : Orientation::Portrait);
            break;
        }
    }
    doc.endDoc();
}

// What the page checks and the RTF's keeps find wrong with the plan's pages.
std::vector<std::string> Faults(const Plan& plan)
{
    FixedPitchDocument doc;
    WritePlan(doc, plan);
    const FixedPitchMeasurer measurer;
    std::vector<std::string> faults = testing::PageBreakFaults(doc.laidOut(), measurer);
    for (std::string& fault : testing::LostOrDoubledFaults(doc.laidOut()))
        faults.push_back(std::move(fault));
    const std::string rtf = RtfWriter::toRtf(doc.laidOut());
    for (std::string& fault : testing::RtfBreakFaults(doc.laidOut(), rtf))
        faults.push_back("RTF: " + std::move(fault));
    for (std::string& fault : testing::RtfKeepFaults(doc.laidOut(), rtf))
        faults.push_back("RTF: " + std::move(fault));
    return faults;
}

// A whole number from `low` to `high`, the same on every library.
int Draw(std::mt19937& random, int low, int high)
{
    return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
}

// The lines a page-fit check asks for: mostly a block's worth, now and then
// more than a page holds.
int PageFitLines(std::mt19937& random)
{
    return Draw(random, 1, Draw(random, 0, 3) == 0 ? 100 : 30);
}

Plan RandomPlan(std::mt19937& random)
{
    // Kinds by weight: text and tables most often, new pages now and then.
    static const std::vector<std::pair<Kind, int>> weights{
        {Kind::Heading, 14}, {Kind::Title, 5},     {Kind::Lines, 18},   {Kind::Paragraph, 14},
        {Kind::Empty, 7},    {Kind::Ruled, 12},    {Kind::Unruled, 10}, {Kind::CheckSpace, 8},
        {Kind::NewPage, 3},  {Kind::FreshPage, 3}, {Kind::Section, 4},  {Kind::Orientation, 2}};
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    Plan plan(static_cast<std::size_t>(Draw(random, 1, 16)));
    for (Part& part : plan) {
        int pick = Draw(random, 1, total);
        for (const auto& [kind, weight] : weights) {
            part.kind = kind;
            if ((pick -= weight) <= 0)
                break;
        }
        switch (part.kind) {
        case Kind::Lines:
            part.count = Draw(random, 1, Draw(random, 0, 3) == 0 ? 70 : 20);
            break;
        case Kind::Paragraph:
            part.count = Draw(random, 1, Draw(random, 0, 3) == 0 ? 24 : 9);
            break;
        case Kind::Empty:
            part.count = Draw(random, 1, 3);
            break;
        case Kind::Ruled:
        case Kind::Unruled:
            part.count = Draw(random, 1, Draw(random, 0, 2) == 0 ? 90 : 20);
            part.spanEvery = Draw(random, 0, 3) == 0 ? Draw(random, 2, 6) : 0;
            break;
        case Kind::CheckSpace:
        case Kind::Section:
            part.count = PageFitLines(random);
            break;
        case Kind::Orientation:
            part.count = Draw(random, 0, 1);
            break;
        default:
            break;
        }
    }
    return plan;
}

// Lowers `value` while `fails` still holds, by half and then one at a time,
// never below 1; answers whether it went down.
template <typename Fails>
bool LowerWhileFailing(int& value, Fails fails)
{
    bool lowered = false;
    for (const int step : {value / 2, 1})
        while (step > 0 && value > step) {
            value -= step;
            if (!fails()) {
                value += step;
                break;
            }
            lowered = true;
        }
    return lowered;
}

// The smallest plan found by taking parts away and lowering the values of
// those left (`lower(part, fails)` answers whether one went down) while
// the pages still break a rule (`fails(plan)`).
template <typename PlanType, typename Parts, typename Fails, typename Lower>
PlanType ShrunkPlan(PlanType plan, Parts parts, Fails fails, Lower lower)
{
    const auto stillFails = [&] { return fails(plan); };
    bool smaller = true;
    while (smaller) {
        smaller = false;
        for (std::size_t k = 0; k < parts(plan).size() && parts(plan).size() > 1; ++k) {
            PlanType without = plan;
            parts(without).erase(parts(without).begin() + static_cast<std::ptrdiff_t>(k));
            if (fails(without)) {
                plan = std::move(without);
                smaller = true;
                --k;
            }
        }
        for (auto& part : parts(plan))
            smaller = lower(part, stillFails) || smaller;
    }
    return plan;
}

// Draws `documents` plans from `seed` and reports the first three whose
// pages break a rule, each by the smallest plan that still breaks it and
// its faults.
template <typename Draw, typename Judge, typename Shrink, typename Describe>
void JudgeRandomPlans(std::uint32_t seed, int documents, Draw draw, Judge faults, Shrink shrunk, Describe text)
{
    std::mt19937 random(seed);
    int failed = 0;
    for (int d = 0; d < documents && failed < 3; ++d) {
        const auto plan = draw(random);
        if (faults(plan).empty())
            continue;
        ++failed;
        const auto smallest = shrunk(plan);
        std::string listed;
        for (const std::string& fault : faults(smallest))
            listed += "\n  " + fault;
        ADD_FAILURE() << "document " << d << " breaks a rule; smallest plan " << text(smallest) << ":" << listed;
    }
}

Plan Shrunk(const Plan& plan)
{
    return ShrunkPlan(
        plan, [](Plan& p) -> Plan& { return p; }, [](const Plan& p) { return !Faults(p).empty(); },
        [](Part& part, const auto& fails) {
            bool lowered = LowerWhileFailing(part.count, fails);
            // Spans go all at once.
            if (part.spanEvery > 0) {
                const int spans = std::exchange(part.spanEvery, 0);
                if (fails())
                    lowered = true;
                else
                    part.spanEvery = spans;
            }
            return lowered;
        });
}

// The seed and the number of documents of run `run`: the suite's (`seed`
// and run, `documents`), or where the environment gives them other ones,
// so that other seeds can be drawn outside the suite: ZORV_RANDOM_SEED the
// seed of the first run (each run after it one more), ZORV_RANDOM_COUNT the
// documents of each run.
struct RandomRun {
    std::uint32_t seed;
    int documents;
};

RandomRun RunOf(int run, std::uint32_t seed, int documents)
{
    if (const char* given = std::getenv("ZORV_RANDOM_SEED"))
        seed = static_cast<std::uint32_t>(std::stoul(given));
    if (const char* given = std::getenv("ZORV_RANDOM_COUNT"))
        documents = std::stoi(given);
    return {seed + static_cast<std::uint32_t>(run), documents};
}

// 6000 documents in six runs of 1000 from seeds of their own, so the runs
// go side by side (each a test of its own).
constexpr int kRuns = 6;
constexpr int kDocumentsPerRun = 1000;

class RandomDocuments : public ::testing::TestWithParam<int> {};

TEST_P(RandomDocuments, KeepThePageRules)
{
    const RandomRun run = RunOf(GetParam(), 20260614u, kDocumentsPerRun);
    JudgeRandomPlans(run.seed, run.documents, RandomPlan, Faults, Shrunk, PlanText);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDocuments, ::testing::Range(0, kRuns));

// Documents of every size the reports offer (8 to 72 points), on portrait
// and landscape pages: section titles, headings, label lines, simulation
// comments written as the comments section writes them (each comment line a
// paragraph, wrapped lines, empty lines among them), tables with rules of 2
// to 6 columns whose cells hold long texts beside figures (their columns
// asked for at random widths, so that some must be fitted to the room and
// some made smaller), blocks of label-and-value rows without rules that end
// in rows without text, notes under empty lines as a section closes a table
// with them, and new and fresh pages. Judged by the page checks, the texts
// clear of the cells' rules, the margins, and the RTF's keeps and breaks
// (nothing without text before a break).
enum class SizedKind { Title, Heading, Lines, Comments, WideTable, LabelRows, Note, NewPage, FreshPage };

struct SizedPart {
    SizedKind kind = SizedKind::Lines;
    int count = 1;      // lines, comment lines or table rows
    int columns = 2;    // a table with rules
    int textLength = 0; // the longest text of a comment line or a table's cell, in characters
};

struct SizedPlan {
    int size = 10;
    bool landscape = false;
    std::vector<SizedPart> parts;
};

std::string SizedKindName(SizedKind kind)
{
    switch (kind) {
    case SizedKind::Title:
        return "Title";
    case SizedKind::Heading:
        return "Heading";
    case SizedKind::Lines:
        return "Lines";
    case SizedKind::Comments:
        return "Comments";
    case SizedKind::WideTable:
        return "WideTable";
    case SizedKind::LabelRows:
        return "LabelRows";
    case SizedKind::Note:
        return "Note";
    case SizedKind::NewPage:
        return "NewPage";
    case SizedKind::FreshPage:
        return "FreshPage";
    }
    return "?";
}

// "16 pt landscape: {Title 1}, {WideTable 12 columns 5 text 40}".
std::string SizedPlanText(const SizedPlan& plan)
{
    std::string text = std::to_string(plan.size) + " pt " + (plan.landscape ? "landscape" : "portrait") + ":";
    for (const SizedPart& part : plan.parts) {
        text += (&part == &plan.parts.front() ? " {" : ", {") + SizedKindName(part.kind) + " " +
                std::to_string(part.count);
        if (part.kind == SizedKind::WideTable)
            text += " columns " + std::to_string(part.columns);
        if (part.textLength > 0)
            text += " text " + std::to_string(part.textLength);
        text += "}";
    }
    return text;
}

// Words of ordinary length, taken in turn from `serial` on, up to `length`
// characters.
std::string Words(int serial, int length)
{
    static const std::vector<std::string> words{
        "corn",    "silage", "processed", "steam-flaked", "distillers", "grains", "with", "solubles",
        "hay",     "of",     "the",       "second",       "cut",        "ground", "fine", "premix",
        "mineral", "salt",   "limestone", "soybean",      "meal",       "48%",    "dry",  "matter"};
    std::string text;
    for (auto k = static_cast<std::size_t>(serial);; ++k) {
        const std::string& word = words[k % words.size()];
        if (!text.empty() && text.size() + 1 + word.size() > static_cast<std::size_t>(length))
            break;
        text += (text.empty() ? "" : " ") + word;
        if (text.size() >= static_cast<std::size_t>(length))
            break;
    }
    return text;
}

void WriteWideTable(FixedPitchDocument& doc, const SizedPart& part, int serial)
{
    doc.startTable();
    doc.setTableBorder(serial % 3 == 0 ? TableBorder::Box : TableBorder::Grid);
    doc.setColumns(part.columns);
    doc.setRows(part.count + 1);
    for (int c = 1; c <= part.columns; ++c) {
        doc.setCellText(1, c, c == 1 ? "Feed Name" : "Amount " + std::to_string(c) + " (kg/d)");
        // The columns asked for at widths from 500 to 2900 twips.
        doc.setColumnWidth(c, 500 + (serial * 7 + c * 13) % 25 * 100);
    }
    for (int r = 2; r <= part.count + 1; ++r)
        for (int c = 1; c <= part.columns; ++c) {
            // The name and every third column hold texts of up to the
            // length drawn, the others figures.
            const bool text = c == 1 || c % 3 == 0;
            doc.setCellText(r, c, text ? Words(serial + r + c, 4 + (r * 7 + c) % (part.textLength + 1))
                                       : std::to_string(r * c) + "." + std::to_string(c));
        }
    doc.endTable();
}

// Label-and-value rows without rules, as the reports write them: a row
// without text now and then, and two at the end.
void WriteLabelRows(FixedPitchDocument& doc, const SizedPart& part, int serial)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(part.count + 2);
    for (int r = 1; r <= part.count; ++r) {
        if ((r + serial) % 5 == 0)
            continue;
        doc.setCellText(r, 1, "Label " + std::to_string(r) + " :  " + std::to_string(r * 3) + " (kg/d)");
        if (r % 2 == 0)
            doc.setCellText(r, 2, "Other " + std::to_string(r) + " :  " + std::to_string(r) + "%");
    }
    const auto lineHeight = static_cast<int>(doc.textHeight("x"));
    for (int r = 1; r <= part.count + 2; ++r)
        doc.setRowHeight(r, lineHeight); // kept to the line height, as the reports do
    doc.endTable();
}

void WriteSizedPlan(FixedPitchDocument& doc, const SizedPlan& plan)
{
    const auto size = static_cast<float>(plan.size);
    doc.setOrientation(plan.landscape ? Orientation::Landscape : Orientation::Portrait);
    doc.setFontSize(size);
    doc.startDoc();
    int serial = 0;
    for (const SizedPart& part : plan.parts) {
        ++serial;
        switch (part.kind) {
        case SizedKind::Title:
            doc.setBold(true);
            doc.setFontSize(size + 4);
            doc.paragraph("Title " + std::to_string(serial) + "\r\n\r\n");
            doc.setFontSize(size);
            doc.setBold(false);
            break;
        case SizedKind::Heading:
            doc.setBold(true);
            doc.paragraph("Heading " + std::to_string(serial));
            doc.setBold(false);
            break;
        case SizedKind::Lines:
            for (int i = 1; i <= part.count; ++i)
                doc.paragraph("Line " + std::to_string(serial) + "." + std::to_string(i) + " :  12.5 (kg/d)");
            break;
        case SizedKind::Comments:
            // Each comment line a paragraph of its own; every fourth empty.
            for (int i = 1; i <= part.count; ++i)
                doc.paragraph(i % 4 == 0 ? "" : Words(serial + i, 1 + (serial * 31 + i * 17) % part.textLength));
            break;
        case SizedKind::WideTable:
            WriteWideTable(doc, part, serial);
            break;
        case SizedKind::LabelRows:
            WriteLabelRows(doc, part, serial);
            break;
        case SizedKind::Note:
            // `count` empty lines, then a note of up to the length drawn.
            if (part.count > 0)
                doc.paragraph(LineBreaks(part.count));
            doc.paragraph("Note :  " + Words(serial, part.textLength));
            break;
        case SizedKind::NewPage:
            doc.newPage();
            break;
        case SizedKind::FreshPage:
            doc.freshPage();
            break;
        }
    }
    doc.endDoc();
}

// The page rules hold where a page leaves them room: up to 28 points every
// rule is judged (the page breaks and the RTF's keeps); at every size the
// rules that hold at any size (LargeTypeRules: no heading alone at the foot
// of a page, no label parted from its value, no block of up to eight lines
// split, each where a page has room for it with the headings above it; the
// tables' type: a table made smaller fitted again, no one-line text wrapped
// where the room holds it), nothing past a margin or its cell and no text
// over another, the texts within the rules of their cells, and nothing
// without text before a break in the RTF.
constexpr int kLargestSizeForEveryRule = 28;

std::vector<std::string> SizedFaults(const SizedPlan& plan)
{
    FixedPitchDocument doc;
    WriteSizedPlan(doc, plan);
    const LaidOutDocument& laidOut = doc.laidOut();
    const FixedPitchMeasurer measurer;
    const std::string rtf = RtfWriter::toRtf(laidOut);
    const bool everyRule = plan.size <= kLargestSizeForEveryRule;
    std::vector<std::string> faults =
        testing::PageBreakFaults(laidOut, measurer, everyRule ? testing::PageRules{} : testing::LargeTypeRules());
    for (std::string& fault : testing::PlacementFaults(laidOut, measurer))
        faults.push_back(std::move(fault));
    for (std::string& fault : testing::LostOrDoubledFaults(laidOut))
        faults.push_back(std::move(fault));
    for (std::string& fault : testing::CellRuleFaults(laidOut, measurer))
        faults.push_back(std::move(fault));
    for (std::string& fault : testing::RtfBreakFaults(laidOut, rtf))
        faults.push_back("RTF: " + std::move(fault));
    if (!everyRule)
        return faults;
    for (std::string& fault : testing::RtfKeepFaults(laidOut, rtf))
        faults.push_back("RTF: " + std::move(fault));
    return faults;
}

SizedPlan RandomSizedPlan(std::mt19937& random)
{
    static const std::vector<std::pair<SizedKind, int>> weights{
        {SizedKind::Title, 6},     {SizedKind::Heading, 10},  {SizedKind::Lines, 12}, {SizedKind::Comments, 10},
        {SizedKind::WideTable, 14}, {SizedKind::LabelRows, 10}, {SizedKind::Note, 6},    {SizedKind::NewPage, 2},
        {SizedKind::FreshPage, 3}};
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    SizedPlan plan;
    plan.size = 2 * Draw(random, 4, 36);
    plan.landscape = Draw(random, 0, 1) == 1;
    plan.parts.resize(static_cast<std::size_t>(Draw(random, 1, 12)));
    for (SizedPart& part : plan.parts) {
        int pick = Draw(random, 1, total);
        for (const auto& [kind, weight] : weights) {
            part.kind = kind;
            if ((pick -= weight) <= 0)
                break;
        }
        switch (part.kind) {
        case SizedKind::Lines:
            part.count = Draw(random, 1, 20);
            break;
        case SizedKind::Comments:
            part.count = Draw(random, 1, 12);
            part.textLength = Draw(random, 20, Draw(random, 0, 2) == 0 ? 1600 : 400);
            break;
        case SizedKind::WideTable:
            part.count = Draw(random, 1, Draw(random, 0, 2) == 0 ? 60 : 15);
            part.columns = Draw(random, 2, 6);
            part.textLength = Draw(random, 8, 60);
            break;
        case SizedKind::LabelRows:
            part.count = Draw(random, 1, 24);
            break;
        case SizedKind::Note:
            part.count = Draw(random, 0, 3);
            part.textLength = Draw(random, 20, 120);
            break;
        default:
            break;
        }
    }
    return plan;
}

// The smallest plan found by taking parts away and lowering counts and
// text lengths while the pages still break a rule.
SizedPlan ShrunkSized(const SizedPlan& plan)
{
    return ShrunkPlan(
        plan, [](SizedPlan& p) -> std::vector<SizedPart>& { return p.parts; },
        [](const SizedPlan& p) { return !SizedFaults(p).empty(); },
        [](SizedPart& part, const auto& fails) {
            const bool count = LowerWhileFailing(part.count, fails);
            return LowerWhileFailing(part.textLength, fails) || count;
        });
}

// 2000 documents in four runs of 500.
constexpr int kSizedRuns = 4;
constexpr int kSizedDocumentsPerRun = 500;

class RandomSizedDocuments : public ::testing::TestWithParam<int> {};

TEST_P(RandomSizedDocuments, KeepThePageRulesAtEverySize)
{
    const RandomRun run = RunOf(GetParam(), 20260730u, kSizedDocumentsPerRun);
    JudgeRandomPlans(run.seed, run.documents, RandomSizedPlan, SizedFaults, ShrunkSized, SizedPlanText);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSizedDocuments, ::testing::Range(0, kSizedRuns));

struct FoundSizedCase {
    const char* name;
    SizedPlan plan;
};

// Each plan of every size the random documents found, named for what its
// pages show.
const std::vector<FoundSizedCase>& FoundSizedCases()
{
    static const std::vector<FoundSizedCase> cases{
        // Label rows of three lines each under a table: those that fit a
        // page go on to one of their own, and the last, which no longer
        // fits there, to the next (it ran past the bottom margin).
        {"LabelRowsTallerThanAPageUnderATable",
         {72, false, {{SizedKind::WideTable, 1, 6, 15}, {SizedKind::LabelRows, 4, 2, 0}}}},
        // The heading goes on with the table, whose heading row and first
        // row do not fit under it; the title keeps its line of labels.
        {"HeadingGoesOnWithItsTableFromUnderATitleAndALine",
         {46, true,
          {{SizedKind::Title, 1, 2, 0},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::WideTable, 1, 2, 15}}}},
        // A title and headings fill the page: the title's empty lines give
        // way to the table's heading row and its first row.
        {"HeadingsFillingAPageKeepATableRowUnderThem",
         {50, true,
          {{SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::WideTable, 3, 2, 7}}}},
        // Two titles fill the page under a heading: the empty lines under
        // them give way to the label rows, the empty one above the label
        // with it.
        {"EmptyRowsUnderTitlesGiveWayToTheFirstLabel",
         {58, true,
          {{SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0}}}},
        // Label rows without any text under a heading: they are left out
        // where they would begin a page, and the table after them finds
        // room under the heading.
        {"RowsWithoutTextUnderAHeadingAreLeftOut",
         {70, true,
          {{SizedKind::Lines, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::WideTable, 1, 5, 1}}}},
        // The two rows without text that end the label rows begin page 5:
        // they give way to the paragraph of eight lines under its heading.
        {"EmptyRowsAtAPageTopGiveWayToAParagraphKeptWhole",
         {46, true,
          {{SizedKind::Comments, 1, 2, 1},
           {SizedKind::Comments, 4, 2, 1},
           {SizedKind::Lines, 2, 2, 0},
           {SizedKind::WideTable, 1, 4, 15},
           {SizedKind::LabelRows, 13, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Comments, 1, 2, 235}}}},
        // Rows of three and four lines: the middle page keeps one row so
        // that the last carries three.
        {"TallRowsLeaveOneOnAMiddlePageToCarryThreeToTheLast",
         {22, true,
          {{SizedKind::Heading, 1, 2, 0}, {SizedKind::WideTable, 6, 4, 1}, {SizedKind::WideTable, 6, 4, 50}}}},
        // A table of four rows goes on whole with its closing lines, then
        // the eighth no longer fits there with it: too short to carry its
        // last rows to them, it comes back under the lines above it and
        // they go on alone.
        {"ShortTableComesBackWhenItsClosingLinesNoLongerFitWithIt",
         {28, false,
          {{SizedKind::Lines, 1, 2, 0},
           {SizedKind::Lines, 1, 2, 0},
           {SizedKind::WideTable, 4, 3, 36},
           {SizedKind::Lines, 8, 2, 0}}}},
        // The table went on to page 4 with four rows: that page keeps one
        // and three go on with the note and the line that close it, which
        // do not fit under it.
        {"TableGoneOnKeepsOneRowToCarryThreeToItsClosingLines",
         {28, true,
          {{SizedKind::NewPage, 1, 2, 0},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::WideTable, 1, 2, 1},
           {SizedKind::WideTable, 1, 3, 1},
           {SizedKind::WideTable, 9, 4, 29},
           {SizedKind::Note, 1, 2, 1},
           {SizedKind::Lines, 1, 2, 0}}}},
        // The lines under a table that fits its page went on to the next
        // page with its last rows, then grew to nine: no longer closing
        // lines, they leave the rows, which go back to the table whole on
        // its page, and the page they held goes.
        {"TableWholeAgainWhenItsClosingLinesGrowPastEight",
         {28, false,
          {{SizedKind::Lines, 1, 2, 0},
           {SizedKind::Lines, 1, 2, 0},
           {SizedKind::WideTable, 5, 3, 43},
           {SizedKind::Lines, 9, 2, 0}}}},
        // The same with label rows and lines: once the table is whole
        // again, the label rows that fit under it on its page come back
        // there, three lines going on.
        {"LinesPastEightComeBackUnderTheTableWholeAgain",
         {28, true,
          {{SizedKind::WideTable, 5, 2, 21}, {SizedKind::LabelRows, 7, 2, 0}, {SizedKind::Lines, 3, 2, 0}}}},
        // The same where a row without text of the label rows stood under
        // the rows going back: it follows them under the table.
        {"RowWithoutTextUnderTheRowsGoingBackFollowsThem",
         {28, false,
          {{SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::WideTable, 1, 3, 1},
           {SizedKind::NewPage, 1, 2, 0},
           {SizedKind::Lines, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Comments, 1, 2, 1},
           {SizedKind::WideTable, 5, 2, 1},
           {SizedKind::LabelRows, 9, 2, 0},
           {SizedKind::Comments, 2, 2, 1}}}},
        // A heading with eight label rows went on whole to page 2, the rows
        // without text ending them to page 3; a line after them makes nine:
        // the heading comes back to page 1 with six, three going on.
        {"BlockGoneOnWholeBreaksWhereItGrowsPastEight",
         {28, false,
          {{SizedKind::Comments, 1, 2, 49},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::LabelRows, 10, 2, 0},
           {SizedKind::Lines, 1, 2, 0}}}},
        // Heading 2 with its title and a note went on whole to page 3 with
        // lines that ran on to page 4 and grow past eight there: the
        // heading comes back to page 2 with four lines, five going on.
        {"BlockGoneOnWholeOverTwoPagesBreaksWhereItGrowsPastEight",
         {28, true,
          {{SizedKind::Lines, 17, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Note, 3, 2, 1},
           {SizedKind::Lines, 8, 2, 0}}}},
        // Label rows closing a table went on with its last rows and ran on
        // to a page of their own; more label rows make them no longer
        // closing lines: the rows go back to the table, and what the page
        // run onto holds follows the label rows where it now fits.
        {"PageRunOntoGoesWhenTheRowsGoBackToTheirTable",
         {24, true,
          {{SizedKind::WideTable, 5, 6, 22}, {SizedKind::LabelRows, 6, 2, 0}, {SizedKind::LabelRows, 5, 2, 0}}}},
        // A heading with its one line ends page 2; the title after it
        // begins page 3 with its block of eight lines, which do not fit
        // with them: the heading has its whole section with it.
        {"HeadingWithItsWholeSectionEndsAPageBeforeAnotherHeading",
         {26, true,
          {{SizedKind::Comments, 1, 2, 1},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Note, 3, 2, 1},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Comments, 2, 2, 190}}}},
        // A heading with a note went on whole to page 3, and grows past
        // eight lines with label rows running on to page 4; page 2 has no
        // room for it: its break stays where its lines fell.
        {"BlockGoneOnWholeThatCannotComeBackKeepsItsBreak",
         {28, true,
          {{SizedKind::WideTable, 8, 5, 32},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Note, 3, 2, 93},
           {SizedKind::Note, 1, 2, 1},
           {SizedKind::LabelRows, 6, 2, 0},
           {SizedKind::Comments, 1, 2, 1}}}},
        // Heading 2 and its note went on to page 2 with the title's eight
        // lines, which then went on to page 3 without them; a ninth line
        // lets the block break: the heading comes back to page 1 under
        // the comments, with the title and five lines, four going on.
        {"HeadingsLeftByTheirBlockComeBackWithItWhereItBreaks",
         {26, true,
          {{SizedKind::Comments, 2, 2, 1},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Note, 3, 2, 1},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Lines, 9, 2, 0}}}},
        // The same with comment paragraphs of four lines: once the block
        // breaks, all that page 2 holds fits on page 1 under the comment,
        // and page 2 goes.
        {"PageOfHeadingsLeftByTheirBlockGoesWhereItBreaks",
         {26, true,
          {{SizedKind::Comments, 1, 2, 1},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Note, 3, 2, 1},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Comments, 3, 2, 190}}}},
        // A title, a heading with a note and a note of three lines under
        // empty lines are more than page 1 holds: the three lines, which
        // cannot go on without the heading, find room where the empty lines
        // give way.
        {"EmptyLinesGiveWayToAParagraphUnderAHeadingWithOneLine",
         {28, true,
          {{SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Note, 3, 2, 1},
           {SizedKind::Note, 3, 2, 95}}}},
        // Two titles went on to a fresh page with a table, whose heading
        // row and first row do not fit under them there: the empty lines
        // under the titles give way to them.
        {"TitlesTakenToATablesFreshPageKeepItsFirstRow",
         {58, true,
          {{SizedKind::Comments, 11, 2, 219},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::WideTable, 1, 2, 1}}}},
        // Label rows over three pages and a note of two lines under empty
        // lines: the block broke once with three lines on, and its second
        // break carried the note alone; the last label line goes on with
        // it, so that three lines of the block stand on page 3.
        {"LongBlockCarriesThreeLinesOverItsSecondBreak",
         {28, false, {{SizedKind::LabelRows, 21, 2, 0}, {SizedKind::Note, 3, 2, 33}}}},
        // A heading and two titles taken to a new page, the second title's
        // empty lines with no room under it: they are left out there as at
        // the foot of a page of headings alone, and the label row finds
        // room under the titles (the empty lines went on to a page of their
        // own, the row with them, and Title 5 ended page 3 alone).
        {"EmptyLinesOfATitleTakenAlongGiveWayUnderHeadingsAlone",
         {72, true,
          {{SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::Note, 1, 2, 1},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::LabelRows, 1, 2, 0}}}},
        // The same with a heading under the titles and label rows that
        // begin with a row without text: the row is left out under the
        // headings alone, as their empty lines are, and the label line finds
        // room under Heading 8.
        {"RowsWithoutTextGiveWayUnderHeadingsAlone",
         {72, true,
          {{SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::WideTable, 1, 2, 1},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::Note, 1, 2, 1},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0}}}},
        // Two titles and a table went on to page 2 with the comments under
        // it while they were its closing lines; grown past eight lines, the
        // comments break, and the table comes back to page 1 with its
        // titles, the comments following it as the break allows (Title 3
        // went on though it fit under the first comments).
        {"TableGoneOnWithItsClosingLinesComesBackWhenTheyGrowPastEight",
         {28, false,
          {{SizedKind::Heading, 1, 2, 0},
           {SizedKind::Comments, 2, 2, 1},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::WideTable, 4, 3, 1},
           {SizedKind::Comments, 5, 2, 146}}}},
        // The same where the table that comes back stood above label rows
        // on a page of their own: the comment lines that had run on from
        // them follow them there (the line "second" began page 4 though page
        // 3 had room).
        {"LinesRunOnUnderATableThatComesBackFollowOnTheirPage",
         {20, true,
          {{SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Note, 0, 2, 1},
           {SizedKind::Note, 0, 2, 1},
           {SizedKind::WideTable, 11, 3, 39},
           {SizedKind::WideTable, 4, 6, 11},
           {SizedKind::LabelRows, 5, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0},
           {SizedKind::Comments, 5, 2, 1}}}},
        // A table of four rows, too short to split, went on whole to page 3
        // with the label lines that close it; the last label rows add a line
        // and three rows without text, the last of which runs on to page 4:
        // with them the closing lines no longer fit on a page with the
        // table. It goes back to page 2, where it fits, and they go on alone
        // (the table went on to page 3 though it fit on page 2).
        {"ShortTableGoesBackWhereTheEmptyRowsUnderItsClosingLinesNoLongerFit",
         {20, true,
          {{SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Note, 0, 2, 1},
           {SizedKind::Note, 0, 2, 1},
           {SizedKind::WideTable, 9, 3, 35},
           {SizedKind::WideTable, 4, 6, 11},
           {SizedKind::LabelRows, 9, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0},
           {SizedKind::Title, 1, 2, 0}}}},
        // A title with nine label rows under it went on to page 2 though it
        // fitted on page 1 under the first line: its block broke there with
        // two lines before the break.
        {"TitleGoesOnThoughItsBlockBreaksUnderIt",
         {26, true,
          {{SizedKind::Lines, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::LabelRows, 9, 2, 0},
           {SizedKind::Note, 1, 2, 1},
           {SizedKind::LabelRows, 2, 2, 0}}}},
        // A heading, a title and a heading over label rows and a note went
        // on to page 2 though they fitted under the comments (the block of
        // eight lines under them broke there as it grew).
        {"HeadingsGoOnThoughTheyFitUnderComments",
         {28, true,
          {{SizedKind::Comments, 9, 2, 151},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::LabelRows, 3, 2, 0},
           {SizedKind::Note, 2, 2, 98},
           {SizedKind::Lines, 3, 2, 0}}}},
        {"TitleGoesOnThoughItFitsOverLabelRowsAndComments",
         {26, true,
          {{SizedKind::LabelRows, 3, 2, 0},
           {SizedKind::Lines, 13, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::Note, 2, 2, 54},
           {SizedKind::Comments, 2, 2, 235}}}},
        // A comment paragraph of eight lines under a title on a page begun
        // by a table split five and three: the title's empty lines gave way
        // only where the paragraph was written, not on the page a break had
        // brought it to.
        {"ParagraphOfEightLinesUnderATitleOnItsOwnPage",
         {66, false,
          {{SizedKind::WideTable, 1, 6, 20}, {SizedKind::Title, 1, 2, 0}, {SizedKind::Comments, 1, 2, 111}}}},
        // Three titles fill page 1 with nothing under them: wherever it
        // breaks, a title ends it alone (the last, over the headings that
        // begin page 2); Heading 4 stands alone on page 2, as Heading 5 with
        // its paragraph of eight lines fills page 3 (seed 424245).
        {"TitlesThatFillTheirPageEndItWithOneAlone",
         {50, true,
          {{SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Comments, 1, 2, 204}}}},
        // The same with two titles at 64 points (seed 424246).
        {"TwoTitlesThatFillTheirPageEndItWithOneAlone",
         {64, true,
          {{SizedKind::Title, 1, 2, 0},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Heading, 1, 2, 0},
           {SizedKind::Note, 1, 2, 101}}}},
        // A table fits on its page with the note that closes it once the
        // three empty lines between them give way, and stays whole there:
        // its RTF keeps each row with the next (it counted the empty lines
        // that gave way, and kept only its first and last rows; seed
        // 8675310).
        {"TableKeptWholeWhereTheEmptyLinesAboveItsNoteGiveWay",
         {26, true, {{SizedKind::WideTable, 5, 3, 21}, {SizedKind::Note, 3, 2, 103}, {SizedKind::Note, 2, 2, 1}}}},
        // A table that fits on its page with its title and the label lines
        // that close it, but not with the two rows without text under them
        // (the second of which gives way at the top of the next page), was
        // laid out as one that does not fit: the RTF repeated its heading
        // row instead of keeping its rows together.
        {"TableKeptWholeThoughTheRowsWithoutTextUnderItsClosingLinesDoNotFit",
         {18, true,
          {{SizedKind::Title, 1, 2, 0},
           {SizedKind::WideTable, 10, 5, 1},
           {SizedKind::LabelRows, 6, 2, 0},
           {SizedKind::WideTable, 9, 6, 35}}}},
        // The row without text that begins the second label rows is left
        // out under the first, with the first's rows without text, so that
        // its label line ends the page with them: the RTF wrote it all the
        // same, where a word processor gives it its room (seed 424243; the
        // same over a heading, and under a table on a page of its own).
        {"RowWithoutTextLeftOutAtTheTopOfLabelRowsIsNotWritten",
         {68, true,
          {{SizedKind::FreshPage, 1, 2, 0},
           {SizedKind::Comments, 1, 2, 1},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0},
           {SizedKind::Title, 1, 2, 0}}}},
        {"RowWithoutTextLeftOutAtTheTopOfLabelRowsOverAHeading",
         {64, false,
          {{SizedKind::Comments, 1, 2, 1},
           {SizedKind::Title, 1, 2, 0},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0},
           {SizedKind::Heading, 1, 2, 0}}}},
        {"RowWithoutTextLeftOutAtTheTopOfLabelRowsUnderATable",
         {58, false,
          {{SizedKind::NewPage, 1, 2, 0},
           {SizedKind::WideTable, 1, 6, 1},
           {SizedKind::LabelRows, 1, 2, 0},
           {SizedKind::LabelRows, 2, 2, 0},
           {SizedKind::Note, 1, 2, 69}}}},
    };
    return cases;
}

void PrintTo(const FoundSizedCase& c, std::ostream* os)
{
    *os << c.name << ": " << SizedPlanText(c.plan);
}

class FoundSizedDocuments : public ::testing::TestWithParam<FoundSizedCase> {};

TEST_P(FoundSizedDocuments, KeepThePageRules)
{
    std::string listed;
    for (const std::string& fault : SizedFaults(GetParam().plan))
        listed += "\n  " + fault;
    EXPECT_TRUE(listed.empty()) << SizedPlanText(GetParam().plan) << ":" << listed;
}

INSTANTIATE_TEST_SUITE_P(Plans, FoundSizedDocuments, ::testing::ValuesIn(FoundSizedCases()),
                         [](const ::testing::TestParamInfo<FoundSizedCase>& info) {
                             return std::string(info.param.name);
                         });

struct FoundCase {
    const char* name;
    Plan plan;
};

// Each plan the random documents found, named for what its pages show.
const std::vector<FoundCase>& FoundCases()
{
    static const std::vector<FoundCase> cases{
        // The table's last page holds 46 rows below its heading row, with
        // one line of room: the four closing lines go on and the table
        // carries three rows onto their page.
        {"ClosingLinesOfAFullLastPage", {{Kind::Ruled, 94}, {Kind::Lines, 4}}},
        // One row of the table without rules fits below the table with rules:
        // its block of 110 lines leaves two before the first break.
        {"TableWithoutRulesOverThreePages", {{Kind::Lines, 40}, {Kind::Ruled, 15}, {Kind::Unruled, 110}}},
        // The table goes on with its four closing lines, then comes back
        // when the table without rules makes them a block of more than eight.
        {"TableComesBackWhenItsClosingLinesGrow",
         {{Kind::Lines, 41}, {Kind::Ruled, 13}, {Kind::Lines, 4}, {Kind::Unruled, 70}}},
        // 48 rows fit on a page, 44 under the title: the table starts under
        // it and splits as a longer table does.
        {"TitleOverATableThatFitsOnlyWithoutIt", {{Kind::Title, 1}, {Kind::Ruled, 46}}},
        // A paragraph of two lines at the foot of a page in a block of more
        // than eight lines goes on whole.
        {"WrappedLineKeptWithItsParagraph",
         {{Kind::Lines, 47}, {Kind::Heading, 1}, {Kind::Lines, 8}, {Kind::Paragraph, 2}, {Kind::Lines, 2}}},
        // 42 rows and 8 closing lines are more than a page: the table, at
        // the top of its page, carries three rows to the closing lines.
        {"ClosingLinesBelowATableAtThePageTop", {{Kind::Ruled, 42}, {Kind::Paragraph, 8}}},
        // The table goes on whole with its first six closing lines; the
        // seventh and eighth no longer fit there with it, so it comes back
        // and carries three rows to them instead.
        {"TableGoesBackAndSplitsWhenItsClosingLinesGrow", {{Kind::Lines, 2}, {Kind::Ruled, 42}, {Kind::Lines, 8}}},
        // The closing lines, written one by one, grow past eight lines after
        // the table carried three rows to them: the rows come back.
        {"CarriedRowsComeBackWhenTheClosingLinesGrow", {{Kind::Ruled, 47}, {Kind::Empty, 1}, {Kind::Lines, 9}}},
        // A heading under empty lines at the top of a page stays there: the
        // table that fits on a page but not under them splits under it.
        {"HeadingUnderEmptyLinesOverATable", {{Kind::Empty, 1}, {Kind::Heading, 1}, {Kind::Ruled, 46}}},
        // A heading with one line after it goes on with the block that
        // follows it when that block goes on whole.
        {"HeadingWithOneLineGoesOnWithTheNextBlock",
         {{Kind::Lines, 48}, {Kind::Title, 1}, {Kind::Unruled, 1}, {Kind::Heading, 1}, {Kind::Paragraph, 6}}},
        // A heading over a table of one row goes on with the table after it
        // and that table's closing lines.
        {"HeadingOverTwoTablesGoesOnWithTheirClosingLines",
         {{Kind::Ruled, 14}, {Kind::Ruled, 74}, {Kind::Heading, 1}, {Kind::Ruled, 1}, {Kind::Ruled, 3}, {Kind::Lines, 3}}},
        // Headings that went on with a block of up to eight lines come back
        // with its first lines when it grows past eight.
        {"HeadingsComeBackWithTheirBlock",
         {{Kind::Ruled, 85}, {Kind::Heading, 1}, {Kind::Lines, 1}, {Kind::Title, 1}, {Kind::Paragraph, 2},
          {Kind::Paragraph, 5}, {Kind::Unruled, 2}}},
        // A table of one row under a heading, then a fresh page for a block:
        // the heading goes on with the table and the lines after it.
        {"HeadingOverATableOfOneRowBeforeAFreshPage",
         {{Kind::Ruled, 26}, {Kind::Title, 1}, {Kind::Ruled, 1}, {Kind::CheckSpace, 21}, {Kind::Lines, 9}}},
        // A section's title at the top of its page, then a page-fit check
        // for 54 lines: 59 × 240 = 14160 twips, which an empty page holds but
        // not the room under the title. No fresh page: the lines begin under
        // the title.
        {"PageFitCheckUnderATitleThatBeginsItsPage", {{Kind::Section, 54}, {Kind::Paragraph, 1}}},
        // The same under a title that went on to a page of its own with the
        // text that ran over.
        {"PageFitCheckUnderATitleThatWentOn",
         {{Kind::Lines, 58}, {Kind::Title, 1}, {Kind::CheckSpace, 54}, {Kind::Lines, 2}}},
        // A fresh page for a block inside a block that begins its page: the
        // seven-line paragraph and its title cannot go on whole, so the break
        // stands, and the two lines after it begin the next page.
        {"FreshPageInABlockThatBeginsItsPage",
         {{Kind::Title, 1}, {Kind::Paragraph, 7}, {Kind::CheckSpace, 47}, {Kind::Paragraph, 2}}},
        {"FreshPageAfterTheFirstLineOfItsPage", {{Kind::Lines, 1}, {Kind::CheckSpace, 58}, {Kind::Lines, 8}}},
        // The three lines carried to page 2 to end a block of 50 lines there
        // stay, though a fresh page for a block then takes its last row on.
        {"FreshPageAfterLinesCarriedToEndABlock",
         {{Kind::Empty, 1}, {Kind::Section, 1}, {Kind::Unruled, 3}, {Kind::Heading, 1}, {Kind::Unruled, 9},
          {Kind::Paragraph, 3}, {Kind::Lines, 37}, {Kind::CheckSpace, 56}, {Kind::Unruled, 1}}},
        // A title and a table of eight rows go whole to a landscape page;
        // a fresh page for a block then takes the last row on with the two
        // lines after it: the block went on whole while it had eight lines.
        {"BlockMovedWholeThenSplitByAFreshPage",
         {{Kind::Lines, 1}, {Kind::Section, 1}, {Kind::Paragraph, 1}, {Kind::Orientation, 1},
          {Kind::Ruled, 25}, {Kind::Title, 1}, {Kind::Unruled, 8}, {Kind::CheckSpace, 29}, {Kind::Lines, 2}}},
        // The empty rows that end a table without rules take their room: the
        // table with rules after them goes to the next page.
        {"TableWithRulesAfterEmptyRows", {{Kind::Unruled, 48}, {Kind::Ruled, 1}}},
        // A title before a page the report starts goes with nothing after it.
        {"TitleBeforeANewPageOverATable",
         {{Kind::Title, 1}, {Kind::NewPage, 1}, {Kind::Ruled, 1}, {Kind::Ruled, 45}, {Kind::Lines, 3}}},
        // A heading over a table with rules of one row ended page 1 with
        // that row alone after it: the table, brought back to the page
        // above, came without the heading that heads it (landscape).
        {"HeadingOverATableOfOneRowKeepsItsLines",
         {{Kind::Orientation, 1}, {Kind::Heading, 1}, {Kind::Lines, 16}, {Kind::Title, 1}, {Kind::Heading, 1},
          {Kind::Paragraph, 8}, {Kind::Empty, 1}, {Kind::Paragraph, 9}, {Kind::Heading, 1}, {Kind::Ruled, 1},
          {Kind::Lines, 9}}},
        // The same under a title in portrait.
        {"TitleOverATableOfOneRowKeepsItsLines",
         {{Kind::Lines, 7}, {Kind::Ruled, 20}, {Kind::Ruled, 15}, {Kind::Title, 1}, {Kind::Ruled, 1},
          {Kind::Paragraph, 4}, {Kind::Lines, 5}}},
        // A heading over a table with rules of a heading row and one row,
        // the whole table, before a page the report starts for a block:
        // the heading ends its section at the page's foot, as its RTF keeps
        // it (the table's heading row counted no line under the heading).
        {"HeadingOverAWholeTableBeforeAPageForABlock",
         {{Kind::Unruled, 20}, {Kind::Heading, 1}, {Kind::Ruled, 2}, {Kind::CheckSpace, 30}, {Kind::Lines, 1}}},
        // A landscape page the report asks a new page after, then turns
        // back to portrait: it is left blank, and its RTF is a section
        // holding nothing, which prints as that page (seed 424243).
        {"BlankLandscapePageBetweenTwoTurnsOverAParagraph",
         {{Kind::Section, 1}, {Kind::Orientation, 1}, {Kind::NewPage, 1}, {Kind::Orientation, 0}, {Kind::Paragraph, 1}}},
        {"BlankLandscapePageBetweenTwoTurnsOverATitle",
         {{Kind::Lines, 1}, {Kind::Orientation, 1}, {Kind::NewPage, 1}, {Kind::Orientation, 0}, {Kind::Title, 1}}},
        // Lines 3.1 to 4.5, one block, run over from page 1 to page 2. A
        // page-fit check after the lines that close the second table starts
        // a page for the empty line; a second one, for more than that page
        // has left, finds it blank, and it went with the empty line as the
        // block began anew: page 2 was then marked as begun for a block,
        // so the RTF broke the page before line 4.1 and kept lines 4.1 to
        // 4.5 apart from the block they end, which the page does not.
        {"PageForABlockGivenUpLeavesThePageBeforeAsItBegan",
         {{Kind::Paragraph, 8}, {Kind::Ruled, 4}, {Kind::Lines, 47}, {Kind::Lines, 5}, {Kind::Ruled, 33},
          {Kind::Lines, 8}, {Kind::CheckSpace, 4}, {Kind::Empty, 1}, {Kind::CheckSpace, 57}}},
    };
    return cases;
}

void PrintTo(const FoundCase& c, std::ostream* os)
{
    *os << c.name << ": " << PlanText(c.plan);
}

class FoundDocuments : public ::testing::TestWithParam<FoundCase> {};

TEST_P(FoundDocuments, KeepThePageRules)
{
    std::string listed;
    for (const std::string& fault : Faults(GetParam().plan))
        listed += "\n  " + fault;
    EXPECT_TRUE(listed.empty()) << PlanText(GetParam().plan) << ":" << listed;
}

INSTANTIATE_TEST_SUITE_P(Plans, FoundDocuments, ::testing::ValuesIn(FoundCases()),
                         [](const ::testing::TestParamInfo<FoundCase>& info) { return std::string(info.param.name); });

// The same heading and table stay on page 1, whether the block on the page
// the report starts begins with lines or a heading of its own: the heading's
// section ends there (at 16 points the Dairy Herd's "Dietary Concentration"
// and its table of one row went on to the next section's page).
TEST(FoundDocuments, AHeadingOverAWholeTableStaysBeforeAPageForABlock)
{
    for (const bool headingNext : {false, true}) {
        FixedPitchDocument doc;
        Plan plan{{Kind::Unruled, 20}, {Kind::Heading, 1}, {Kind::Ruled, 2}, {Kind::CheckSpace, 30}, {Kind::Lines, 1}};
        if (headingNext)
            plan.insert(plan.end() - 1, {Kind::Heading, 1});
        WritePlan(doc, plan);
        int page = -1;
        const LaidOutDocument& laidOut = doc.laidOut();
        for (std::size_t p = 0; p < laidOut.pages.size(); ++p)
            for (const PageItem& item : laidOut.pages[p].items)
                if (const auto* line = std::get_if<PlacedLine>(&item); line != nullptr && line->text == "Heading 2")
                    page = static_cast<int>(p);
        EXPECT_EQ(page, 0) << PlanText(plan);
    }
}

} // namespace
} // namespace zorv
