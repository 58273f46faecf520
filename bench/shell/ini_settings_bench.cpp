// How the settings store's reading and writing of its file grow with the
// file: a store of N settings in N sections and N lines between them that
// cannot be read (a hand-edited store), at 1,000 and 16,000 of each, read
// (the settings, and the first line that cannot be kept, with its number),
// then written anew. Sixteen times the lines, about sixteen times the work.
//
// Each benchmark counts the bytes it allocated through C++'s allocator (the
// settings' map and its entries; Qt's strings and byte arrays take theirs
// from malloc and are not counted, the time shows their share), besides
// timing it.
// --zorv_growth_limit=R makes the program fail ("ERROR OCCURRED") where
// the count at 16,000 is more than R times the count at 1,000: the smoke
// test of the build, which a reader that copies what it has read, or a
// writer what it has written, fails by far, however fast or busy the
// machine.
#include "counted_allocations.h"
#include "shell/ini_settings.h"
#include "smoke_limit.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr const char* kBytesAllocated = "bytes allocated";
constexpr int kFewer = 1000;
constexpr int kMore = 16000;

// count sections, each with a setting and a line without "=".
QByteArray HandEditedStore(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        bytes += "[EndedSession]\n" + n + "\\KeptFile=@ByteArray(/home/u/.local/share/PEXO/ZORV Files/Ended "
                 "Sessions/Dairy Herd (ended " + n + ").zsim)\nA note typed in by hand, line " + n + "\n";
    }
    return bytes;
}

void BM_ReadAndWriteAHandEditedStore(benchmark::State& state)
{
    const QByteArray bytes = HandEditedStore(static_cast<int>(state.range(0)));
    std::uint64_t allocated = 0;
    for (auto _ : state) {
        const std::uint64_t before = zorv::bench::AllocatedBytes();
        const zorv::IniReading read = zorv::ReadIniSettings(bytes);
        const QByteArray written = read.settings.bytes();
        allocated = zorv::bench::AllocatedBytes() - before;
        if (read.unkept.empty() || written.isEmpty()) {
            state.SkipWithError("the store was not read");
            return;
        }
        benchmark::DoNotOptimize(written);
    }
    state.counters[kBytesAllocated] = static_cast<double>(allocated);
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadAndWriteAHandEditedStore)->Arg(kFewer)->Arg(kMore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return zorv::bench::RunWithinGrowthLimit(argc, argv, "--zorv_growth_limit=", kFewer, kMore, {kBytesAllocated});
}
