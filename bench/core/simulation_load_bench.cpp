// Loading large simulation files from disk: many groups that share one name
// (each renamed "Herd #2", "Herd #3", ... as it is read) and the largest
// feeds collection a file can hold. Each load must take well under a second.
//
// --zorv_limit_ms=N makes the program fail ("ERROR OCCURRED") when a load
// takes more than N milliseconds even in the fastest of the repetitions it
// then makes: the smoke test of the build.
#include "core/default_simulation.h"
#include "core/line_writer.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "smoke_limit.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace zorv {
namespace {

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes)
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("zorv-load-bench-" + std::to_string(random()) + ".zsim");
        std::ofstream out(path_, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~TemporaryFile()
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string FileBytes(const Simulation& sim)
{
    LineWriter out(sim.Regional);
    WriteSimulationFile(out, sim, "Load benchmark");
    return out.bytes();
}

// One feed, and `groups` default groups all named "Herd". The collection
// cannot hold them under one name, so they are written as "Herd #k" and
// their name lines put back to "Herd".
std::string SameNamedGroupsFile(int groups)
{
    Simulation sim;
    sim.FeedsCollection.add(kDefaultFeedName, DefaultFeed());
    for (int k = 1; k <= groups; ++k) {
        AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
        group->Name = k == 1 ? "Herd" : "Herd #" + std::to_string(k);
        sim.AnimalGroupsCollection.add(group->Name, group);
    }
    const std::string written = FileBytes(sim);
    std::string bytes;
    bytes.reserve(written.size());
    std::size_t start = 0;
    for (std::size_t end; (end = written.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string_view line(written.data() + start, end - start);
        bytes.append(line.starts_with("Herd #") ? "Herd" : line);
        bytes.append("\r\n");
    }
    return bytes;
}

// The largest feeds collection a file can count, and one group fed all of it.
std::string ManyFeedsFile(int feeds)
{
    Simulation sim;
    for (int k = 1; k <= feeds; ++k) {
        FeedPtr feed = DefaultFeed();
        feed->FeedName = "Feed " + std::to_string(k);
        sim.FeedsCollection.add(feed->FeedName, feed);
    }
    AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
    sim.AnimalGroupsCollection.add(group->Name, group);
    return FileBytes(sim);
}

void Load(benchmark::State& st, const std::string& bytes, int expectedGroups, int expectedFeeds)
{
    const TemporaryFile file(bytes);
    for (auto _ : st) {
        SimulationFileRead read = ReadSimulationFile(file.path(), RegionalSettings{});
        if (!read.ok() || read.contents.Groups.size() != expectedGroups ||
            read.contents.Feeds.size() != expectedFeeds) {
            st.SkipWithError(("the file did not load: " + read.message()).c_str());
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    st.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void LoadFourThousandSameNamedGroups(benchmark::State& st)
{
    static const std::string bytes = SameNamedGroupsFile(4000);
    Load(st, bytes, 4000, 1);
}

void LoadLargestFeedsCollection(benchmark::State& st)
{
    static const std::string bytes = ManyFeedsFile(INT16_MAX);
    Load(st, bytes, 1, INT16_MAX);
}

BENCHMARK(LoadFourThousandSameNamedGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLargestFeedsCollection)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorv

int main(int argc, char** argv)
{
    auto limit = zorv::bench::SmokeLimit::Time("--zorv_limit_ms=", zorv::bench::Limited::CpuTime,
                                               benchmark::kMillisecond);
    limit.takeFrom(argc, argv);
    return zorv::bench::RunWithinLimit(argc, argv, limit);
}
