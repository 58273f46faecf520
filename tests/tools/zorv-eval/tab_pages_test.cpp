// Tabs in the simulation comments, as text pasted from a spreadsheet brings
// them (the comments box takes the Tab key as a tab too): the herd of
// tests/data/long_comments.zsim with its comment lines replaced by a row of
// column headings, a row of values whose last column runs on over the line,
// and a note after a label and a tab; its whole report laid out as
// zorv-eval --report prints it, in Arial and Times New Roman on A4 and
// Letter from 8 to 72 points. The layout measured each tab as a narrow
// character while the painter drew it out to a stop every 50 points, so
// lines ran past the right margin and off the paper (at 12 points on Letter
// "returned" from 578 to 616 points of the 612 points' width, "a day" to
// 603), and a word processor reading the RTF, which stated no stops, put
// them every 36 points. Now a tab takes the text after it to the next stop
// every half inch from the margin, in the layout, on the pages and in the
// RTF alike:
// - the text after each tab stands at its stop on the page, and no text of
//   any page past a margin (the texts as the painter draws them);
// - in the PDF, read back with pdftotext -bbox, no word ends past the right
//   margin and the first word after each tab begins at its stop;
// - the RTF states in each comment paragraph that holds a tab the stops
//   every half inch across the room between the margins, among them each
//   stop the PDF draws a text at, and states none in paragraphs without a
//   tab.
#include "herd_report_layout.h"

#include "common/last_guard.h"
#include "common/page_checks.h"
#include "common/rtf_checks.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/layout/printed_width.h"
#include "platform/document/layout/rtf_writer.h"
#include "platform/document/qt/pdf_export.h"
#include "platform/document/qt/qt_report_document.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zorv {
namespace {

const std::vector<std::string>& TabbedComments()
{
    static const std::vector<std::string> lines{
        "Pen\tHead\tIn weight\tOut weight\tDays on feed\tRation\tNotes",
        "Pen 2\tHeifers\t650 lb\t1,200 lb\t170\tFinisher B\tthree pulls in week two, treated and returned to "
        "the pen",
        "Arrival notes:\tsteers came in two loads after a long haul, weighed, tagged and vaccinated within a "
        "day of arrival; the grain is steam-flaked on site and checked twice a day by the mill operator.",
    };
    return lines;
}

struct TabCase {
    ReportPaper paper;
    const char* font;
    float size;
};

void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << (c.paper == ReportPaper::A4 ? "A4" : "Letter") << ", " << c.font << " " << c.size;
}

// Where the text after a tab stands on a page: the first word of the run
// after it, its left and right edges and the top of its line, in twips.
struct TabbedWord {
    std::string word;
    double x = 0;
    double right = 0;
    double y = 0;
};

// The first word after each tab of the comment lines on page `index`.
std::vector<TabbedWord> WordsAfterTabs(const LaidOutDocument& doc, std::size_t index,
                                       const TextMeasurer& measurer)
{
    std::vector<TabbedWord> words;
    for (const PageItem& item : doc.pages[index].items) {
        const auto* line = std::get_if<PlacedLine>(&item);
        if (line == nullptr)
            continue;
        const std::vector<TabbedRun> runs = TabbedRuns(measurer, line->font, line->text);
        for (std::size_t r = 1; r < runs.size(); ++r) {
            const std::string_view run = runs[r].text;
            if (run.empty() || run.front() == ' ')
                continue;
            const std::string word(run.substr(0, run.find(' ')));
            const double x = line->x + runs[r].offset;
            words.push_back({word, x, x + measurer.width(line->font, word), static_cast<double>(line->y)});
        }
    }
    return words;
}

// A word of a PDF page as pdftotext -bbox reads it, in points.
struct PdfWord {
    std::string text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
};

// The words of each page of a PDF.
std::vector<std::vector<PdfWord>> PdfWords(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    if (!process.waitForFinished(testing::kLastGuardMs))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<std::vector<PdfWord>> pages;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re");
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        QString text = m.captured(4);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        pages.back().push_back({text.toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble()});
    }
    return pages;
}

// Whether the page's texts as the painter draws them show the word after a
// tab where the layout puts it.
bool DrawnAt(const std::vector<PlacedText>& texts, const TabbedWord& tab)
{
    return std::any_of(texts.begin(), texts.end(), [&](const PlacedText& text) {
        return text.x == tab.x && text.y == tab.y && text.text.starts_with(tab.word);
    });
}

// Whether the words a PDF page reads back as show the word after a tab
// where the layout puts it, within half a point. A run that ends less than a
// blank's width before the next stop reads back as one word with the run
// after it ("Heifers650"): the word after the tab then ends that word.
bool ReadBackAt(const std::vector<PdfWord>& words, const TabbedWord& tab, float size)
{
    return std::any_of(words.begin(), words.end(), [&](const PdfWord& word) {
        const bool onItsLine = word.yMin >= tab.y / 20.0 - 1 && word.yMin <= tab.y / 20.0 + size;
        const bool begins = word.text.starts_with(tab.word) && std::abs(word.xMin - tab.x / 20.0) < 0.5;
        const bool ends = word.text.ends_with(tab.word) && std::abs(word.xMax - tab.right / 20.0) < 0.5;
        return onItsLine && (begins || ends);
    });
}

// The stops (\txN) an RTF paragraph states.
std::set<int> StatedStops(const testing::rtf_keeps::RtfParagraph& paragraph)
{
    std::set<int> stops;
    for (const std::string& word : paragraph.words)
        if (word.size() > 2 && word.starts_with("tx") && std::isdigit(static_cast<unsigned char>(word[2])))
            stops.insert(std::stoi(word.substr(2)));
    return stops;
}

class TabsInTheComments : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabsInTheComments, PrintAtTheStopsTheRtfStatesWithinTheMargins)
{
    const TabCase& c = GetParam();
    if (!testing::HasFace(c.font))
        GTEST_SKIP() << "no face for " << c.font;
    const std::optional<LaidOutDocument> doc = testing::LayOutHerdReportWithComments(
        "tests/data/long_comments.zsim", TabbedComments(), c.font, c.size, c.paper);
    ASSERT_TRUE(doc.has_value());
    const QtTextMeasurer& measurer = *QtReportDocument::sharedMeasurer();

    // The pages of the comments, and on them each text after a tab where the
    // painter draws it; nothing of any page past a margin.
    LaidOutDocument commentPages = *doc;
    commentPages.pages.clear();
    std::vector<std::vector<TabbedWord>> tabbed;
    for (std::size_t p = 0; p < doc->pages.size(); ++p) {
        const std::vector<PlacedText> texts = PageTexts(*doc, static_cast<int>(p), measurer);
        for (const std::string& fault : testing::PageMarginFaults(*doc, static_cast<int>(p), texts))
            ADD_FAILURE() << fault;
        std::vector<TabbedWord> words = WordsAfterTabs(*doc, p, measurer);
        if (words.empty())
            continue;
        for (const TabbedWord& word : words)
            EXPECT_TRUE(DrawnAt(texts, word))
                << "\"" << word.word << "\" is not drawn at " << word.x << " on page " << p + 1;
        commentPages.pages.push_back(doc->pages[p]);
        tabbed.push_back(std::move(words));
    }
    ASSERT_FALSE(tabbed.empty()) << "no comment line with a tab is printed";
    const LaidOutPage& page = commentPages.pages.front();
    const double room = page.width - page.marginLeft - page.marginRight;
    std::set<int> drawnStops;
    for (const std::vector<TabbedWord>& words : tabbed)
        for (const TabbedWord& word : words)
            drawnStops.insert(static_cast<int>(std::lround(word.x - page.marginLeft)));
    // Every stop the tabs reach lies on the half-inch grid, within the room.
    for (const int stop : drawnStops) {
        EXPECT_EQ(stop % kTabStopInterval, 0) << stop;
        EXPECT_LT(stop, room);
    }

    // The PDF of those pages: no word past the right margin, and each word
    // after a tab where the layout puts it.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        std::cout << "pdftotext is not installed: the PDF is not read back\n";
    } else {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("comments.pdf");
        PdfExport exporter;
        ASSERT_TRUE(exporter.write(commentPages, pdf)) << exporter.errorString().toStdString();
        const std::vector<std::vector<PdfWord>> pdfPages = PdfWords(pdf);
        ASSERT_EQ(pdfPages.size(), tabbed.size());
        const double right = (page.width - page.marginRight) / 20.0;
        for (std::size_t p = 0; p < pdfPages.size(); ++p) {
            for (const PdfWord& word : pdfPages[p])
                EXPECT_LE(word.xMax, right + 0.5)
                    << "\"" << word.text << "\" ends past the margin at " << word.xMax;
            for (const TabbedWord& tab : tabbed[p])
                EXPECT_TRUE(ReadBackAt(pdfPages[p], tab, c.size))
                    << "\"" << tab.word << "\" does not begin at " << tab.x / 20.0 << " pt in the PDF";
        }
    }

    // The RTF: the stops every half inch across the room in each comment
    // paragraph with a tab, the stops drawn among them; none elsewhere.
    const std::set<int> grid = [&] {
        const std::vector<int> stops = TabStopsWithin(room);
        return std::set<int>(stops.begin(), stops.end());
    }();
    int withTabs = 0;
    for (const testing::rtf_keeps::RtfPart& part : testing::rtf_keeps::ReadParts(RtfWriter::toRtf(*doc))) {
        if (part.row)
            continue;
        const std::set<int> stated = StatedStops(part.paragraph);
        if (part.paragraph.text.find('\t') == std::string::npos) {
            EXPECT_TRUE(stated.empty()) << "stops in \"" << part.paragraph.text << "\"";
            continue;
        }
        ++withTabs;
        EXPECT_EQ(stated, grid) << part.paragraph.text;
        EXPECT_TRUE(std::includes(stated.begin(), stated.end(), drawnStops.begin(), drawnStops.end()))
            << part.paragraph.text;
    }
    EXPECT_EQ(withTabs, 3);
}

std::vector<TabCase> TabCases()
{
    std::vector<TabCase> cases;
    for (const float size : {8.0f, 12.0f, 20.0f, 36.0f, 72.0f})
        for (const ReportPaper paper : {ReportPaper::A4, ReportPaper::Letter})
            for (const char* font : {"Arial", "Times New Roman"})
                cases.push_back({paper, font, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LongComments, TabsInTheComments, ::testing::ValuesIn(TabCases()),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                             std::string name =
                                 std::string(info.param.paper == ReportPaper::A4 ? "A4" : "Letter") + "_" +
                                 info.param.font + "_" + std::to_string(static_cast<int>(info.param.size));
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace zorv
