// One word longer than a line (a pasted link, encoded data, a row of "="),
// a comment line of its own, laid out on A4 in Times New Roman at 12, 36
// and 72 points with the printer's metrics, at 1,000, 4,000, 16,000 and
// 64,000 characters; and counting what the layout asks of the font engine
// (the widths it measures, the characters it shapes for them) and the lines
// it places. The word is broken between its characters, and each of its
// lines costs about what a line costs: about twice its characters shaped,
// however long the word. Wrapping that measures the rest of the word for
// each line costs the square of its length, and at 72 points it asked the
// font engine for widths past its range.
//
// The word's letters follow no pattern (a fixed pseudo-random sequence): the
// document keeps every width it has measured, and in a word of "abcdefghij"
// repeated the lines that begin at the same letter measure the same starts,
// which would hide what each line costs.
//
// The counts read no clock. --zorv_growth_limit=R makes the program fail
// ("ERROR OCCURRED") where a count at 64,000 characters is more than R
// times the same count at 1,000: the smoke test of the build. Linear is 64
// and a little less (the first line, whose length is guessed from the
// font's average character, costs a few more tries); the square of the
// length counts thousands of times as much.
#include "counted_layout.h"
#include "smoke_limit.h"
#include "with_fonts.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace zorv;

constexpr const char* kWidthsMeasured = "widths measured";
constexpr const char* kCharactersShaped = "characters shaped";
constexpr const char* kLinesPlaced = "lines placed";

constexpr int kShortest = 1000;
constexpr int kLongest = 64000;

// A word of `characters` lower-case letters in no pattern.
std::string Word(int characters)
{
    std::string word;
    word.reserve(static_cast<std::size_t>(characters));
    std::uint32_t state = 12345;
    for (int i = 0; i < characters; ++i) {
        state = state * 1664525u + 1013904223u;
        word += static_cast<char>('a' + (state >> 16) % 26);
    }
    return word;
}

void BM_OneLongWord(benchmark::State& state, float points)
{
    const std::string word = Word(static_cast<int>(state.range(0)));
    std::size_t widths = 0;
    std::size_t shaped = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        auto counting = std::make_shared<bench::CountingMeasurer>();
        const std::unique_ptr<LayoutDocument> doc = bench::A4Document(counting);
        doc->setFontName("Times New Roman");
        doc->setFontSize(points);
        doc->startDoc();
        doc->paragraph(word);
        doc->endDoc();
        widths = counting->widths;
        shaped = counting->characters;
        lines = 0;
        for (const LaidOutPage& page : doc->laidOut().pages)
            lines += page.items.size();
    }
    state.counters[kWidthsMeasured] = static_cast<double>(widths);
    state.counters[kCharactersShaped] = static_cast<double>(shaped);
    state.counters[kLinesPlaced] = static_cast<double>(lines);
    state.counters["shaped per character"] = static_cast<double>(shaped) / static_cast<double>(word.size());
}
} // namespace

int main(int argc, char** argv)
{
    for (const float points : {12.0f, 36.0f, 72.0f})
        benchmark::RegisterBenchmark(
            ("BM_OneLongWord/" + std::to_string(static_cast<int>(points)) + "pt").c_str(), BM_OneLongWord,
            points)
            ->Arg(kShortest)
            ->Arg(4000)
            ->Arg(16000)
            ->Arg(kLongest)
            ->Unit(benchmark::kMillisecond);
    return zorv::bench::WithFonts(argc, argv, [&] {
        return zorv::bench::RunWithinGrowthLimit(argc, argv, "--zorv_growth_limit=", kShortest, kLongest,
                                                 {kWidthsMeasured, kCharactersShaped});
    });
}
