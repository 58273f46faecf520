// How the layout's cost grows with what a section writes, at 1,000 and
// 16,000 pieces of each shape, laid out with fixed-pitch metrics (the
// printer's metrics only change the widths): N empty lines between two
// lines, as a comment with a long gap in it; N headings each followed by a
// reading of the position, as a section asks before each block; N one-line
// paragraphs each followed by the same; a table of N rows written as RTF,
// and as zorv-eval's page lines; one paragraph of N lines. Each costs about
// as much per piece at either size: sixteen times the pieces, about sixteen
// times the work.
//
// Each benchmark counts the work it did, besides timing it: a layout the
// pieces its choices of pages went over and the pieces it placed (each
// chosen or placed again counted again), a writer the rows it wrote and the
// bytes it allocated, the long paragraph the characters its wrapping
// measured. --zorv_growth_limit=R makes the program fail
// ("ERROR OCCURRED") where a count at 16,000 is more than R times the same
// count at 1,000: the smoke test of the build, which a layout that places
// or chooses its pieces again and again, or a writer that copies what it
// has written, fails by far, however fast or busy the machine.
#include "counted_allocations.h"
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/rtf_writer.h"
#include "platform/document/layout/text_dump.h"
#include "smoke_limit.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace zorv;

// The names of the counts the smoke test holds to the growth limit.
constexpr const char* kPiecesChosen = "pieces chosen";
constexpr const char* kPiecesPlaced = "pieces placed";
constexpr const char* kRowsWritten = "rows written";
constexpr const char* kBytesAllocated = "bytes allocated";
constexpr const char* kCharactersMeasured = "characters measured";

// The layout's work on the document, as its counters.
void CountLayout(benchmark::State& state, const LayoutDocument& doc)
{
    state.counters[kPiecesChosen] = static_cast<double>(doc.piecesChosen());
    state.counters[kPiecesPlaced] = static_cast<double>(doc.piecesPlaced());
}

// How many times `mark` stands in `text`.
std::size_t Occurrences(std::string_view text, std::string_view mark)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + mark.size()))
        ++count;
    return count;
}

constexpr int kFewer = 1000;
constexpr int kMore = 16000;

std::unique_ptr<LayoutDocument> StartedDocument()
{
    auto doc = std::make_unique<LayoutDocument>(std::make_shared<FixedPitchMeasurer>());
    doc->setFontName("Arial");
    doc->setFontSize(10);
    doc->setMarginLeft(720);
    doc->setMarginRight(720);
    doc->setMarginTop(720);
    doc->setMarginBottom(720);
    doc->startDoc();
    return doc;
}

void BM_EmptyLinesBetweenTwoLines(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    int pages = 0;
    for (auto _ : state) {
        auto doc = StartedDocument();
        doc->paragraph("The first line of the comment");
        for (int i = 0; i < count; ++i)
            doc->paragraph("");
        doc->paragraph("The last line of the comment");
        doc->endDoc();
        pages = doc->pageCount();
        benchmark::DoNotOptimize(pages);
        CountLayout(state, *doc);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_EmptyLinesBetweenTwoLines)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

// `count` paragraphs of one line, headings in bold or lines of a block, each
// followed by a reading of the position.
void WriteEachFollowedByThePosition(benchmark::State& state, bool headings)
{
    const auto count = static_cast<int>(state.range(0));
    int pages = 0;
    for (auto _ : state) {
        auto doc = StartedDocument();
        doc->setBold(headings);
        for (int i = 0; i < count; ++i) {
            doc->paragraph(headings ? "Heading " + std::to_string(i + 1)
                                    : "Line " + std::to_string(i + 1) + " :  12.5 (kg/d)");
            benchmark::DoNotOptimize(doc->currentY());
        }
        doc->endDoc();
        pages = doc->pageCount();
        CountLayout(state, *doc);
    }
    state.counters["pages"] = pages;
}

void BM_HeadingsEachFollowedByThePosition(benchmark::State& state)
{
    WriteEachFollowedByThePosition(state, true);
}
BENCHMARK(BM_HeadingsEachFollowedByThePosition)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

void BM_LinesEachFollowedByThePosition(benchmark::State& state)
{
    WriteEachFollowedByThePosition(state, false);
}
BENCHMARK(BM_LinesEachFollowedByThePosition)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

// A table with rules of a heading row and `rows` rows of a name and four
// figures, laid out.
std::unique_ptr<LayoutDocument> TableOf(int rows)
{
    auto doc = StartedDocument();
    doc->startTable();
    doc->setTableBorder(TableBorder::Grid);
    doc->setColumns(5);
    doc->setRows(rows + 1);
    doc->setCellText(1, 1, "Feed Name");
    for (int c = 2; c <= 5; ++c)
        doc->setCellText(1, c, "Amount " + std::to_string(c));
    for (int r = 2; r <= rows + 1; ++r) {
        doc->setCellText(r, 1, "Feed " + std::to_string(r - 1));
        for (int c = 2; c <= 5; ++c)
            doc->setCellText(r, c, std::to_string(r * c) + ".5");
    }
    for (int c = 1; c <= 5; ++c)
        doc->setColumnWidth(c, 1600);
    doc->endTable();
    doc->endDoc();
    return doc;
}

void BM_TableWrittenAsRtf(benchmark::State& state)
{
    const auto doc = TableOf(static_cast<int>(state.range(0)));
    std::string rtf;
    for (auto _ : state) {
        const std::uint64_t allocatedBefore = bench::AllocatedBytes();
        rtf = RtfWriter::toRtf(doc->laidOut());
        state.counters[kBytesAllocated] = static_cast<double>(bench::AllocatedBytes() - allocatedBefore);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters[kRowsWritten] = static_cast<double>(Occurrences(rtf, "\\row\n"));
    state.counters["bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_TableWrittenAsRtf)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

void BM_TableWrittenAsPageLines(benchmark::State& state)
{
    const auto doc = TableOf(static_cast<int>(state.range(0)));
    TextDumpOptions lines;
    lines.headers = false;
    std::string text;
    for (auto _ : state) {
        const std::uint64_t allocatedBefore = bench::AllocatedBytes();
        text = TextDump(doc->laidOut(), lines);
        state.counters[kBytesAllocated] = static_cast<double>(bench::AllocatedBytes() - allocatedBefore);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters[kRowsWritten] = static_cast<double>(Occurrences(text, " row "));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TableWrittenAsPageLines)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

// One paragraph of `lines` lines' worth of words (of 99 characters and a
// blank, a line each at the width between the margins, each word ending in
// its own number, so that no line is measured as another was), wrapped
// with fixed-pitch widths that count the characters measured: wrapping
// measures about as much for each line, however long the paragraph, where
// wrapping that measures the rest of the paragraph for each line counts
// about the square of the size.
class CountingMeasurer final : public TextMeasurer {
  public:
    double width(const FontSpec& font, std::string_view text) const override
    {
        characters += text.size();
        return fixed.width(font, text);
    }
    double lineHeight(const FontSpec& font) const override { return fixed.lineHeight(font); }
    double averageCharWidth(const FontSpec& font) const override { return fixed.averageCharWidth(font); }

    FixedPitchMeasurer fixed;
    mutable std::size_t characters = 0;
};

// The characters measured in laying out the paragraph of `lines` lines.
std::size_t CharactersMeasuredWrapping(int lines)
{
    const std::size_t wordLength = 99;
    auto counting = std::make_shared<CountingMeasurer>();
    LayoutDocument doc(counting);
    doc.setFontName("Arial");
    doc.setFontSize(10);
    doc.setMarginLeft(720);
    doc.setMarginRight(720);
    doc.startDoc();
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * (wordLength + 1));
    for (int i = 0; i < lines; ++i) {
        const std::string number = std::to_string(i + 1);
        text.append(wordLength - number.size(), 'w').append(number).push_back(' ');
    }
    doc.paragraph(text);
    doc.endDoc();
    benchmark::DoNotOptimize(doc.pageCount());
    return counting->characters;
}

void BM_OneLongParagraph(benchmark::State& state)
{
    const auto lines = static_cast<int>(state.range(0));
    std::size_t measured = 0;
    for (auto _ : state)
        measured = CharactersMeasuredWrapping(lines);
    state.counters[kCharactersMeasured] = static_cast<double>(measured);
}
BENCHMARK(BM_OneLongParagraph)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return zorv::bench::RunWithinGrowthLimit(argc, argv, "--zorv_growth_limit=", kFewer, kMore,
                                             {kPiecesChosen, kPiecesPlaced, kRowsWritten, kBytesAllocated,
                                              kCharactersMeasured});
}
