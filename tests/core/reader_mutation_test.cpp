// Every reader against damaged files: mutants of the fixtures (a simulation
// with a mix, a feeds collection, a feeds mix, an animal group and a settings
// file, all written by the program's own writers), each loaded the way the
// program loads its kind, under the point and under the comma as decimal
// separator. Each mutant must be refused with a message and nothing in memory
// changed (for the settings: the standard settings), or read; what was read
// must save, and the saved file must read back to the same simulation.
//
// ZORV_MUTANTS sets the number of mutants of each fixture under each
// separator (300 by default, a few seconds in all); ZORV_MUTATION_SEED picks
// another sequence of mutants.
#include "common/scripted_dialogs.h"
#include "core/settings_file.h"
#include "data_file_kinds.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::Harness;
using testing::JoinLines;
using testing::kAnimalGroup;
using testing::kFeedsCollection;
using testing::kFeedsMix;
using testing::Kind;
using testing::kSettings;
using testing::kSimulation;
using testing::Loaded;
using testing::Snapshot;
using testing::SplitCrLf;
using testing::WriteBytes;

int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// --- Mutations -----------------------------------------------------------

// Texts put in place of a line: numbers out of every range, empty, not
// numbers, text beyond ASCII (Windows-1252 letters, bytes the code page
// leaves undefined, the UTF-8 bytes of a Chinese character), and counts.
const std::array<const char*, 26> kReplacements = {
    "99999999", "-99999999", "1E+38", "-1E+30", "3.402823E+38", "3.402824E+38", "1E+400", "-1E+400",
    "1E-45", "", " ", "NaN", "Inf", "-Infinity", "0,5", "0.5", "\xC4\xD6\xDC", "\x81\x8D\x8F",
    "\xE7\x89\x9B", "32767", "32768", "-32769", "2147483648", "-1", "-32768", "1000000",
};

// One or two mutations of the lines of a file written with CR LF line ends,
// and one of its bytes or line ends in half the mutants.
std::string Mutate(const std::string& file, std::mt19937& random)
{
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    std::vector<std::string> lines = SplitCrLf(file);
    const int lineMutations = random() % 4 == 0 ? 2 : 1;
    for (int m = 0; m < lineMutations && !lines.empty(); ++m) {
        const std::size_t at = pick(lines.size());
        switch (random() % 6) {
        case 0: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 1: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]); break;
        case 2: std::swap(lines[at], lines[pick(lines.size())]); break;
        case 3: std::swap(lines[at], lines[std::min(at + 1, lines.size() - 1)]); break;
        default: lines[at] = kReplacements[pick(kReplacements.size())]; break;
        }
    }
    std::string bytes = JoinLines(lines);
    switch (random() % 8) {
    case 0:
    case 1: // a byte flipped, or set to any value
        if (!bytes.empty()) {
            const std::size_t at = pick(bytes.size());
            bytes[at] = random() % 2 ? static_cast<char>(bytes[at] ^ (1 << (random() % 8)))
                                     : static_cast<char>(random() % 256);
        }
        break;
    case 2: { // one line end changed
        const std::size_t at = bytes.find("\r\n", pick(bytes.size()));
        if (at != std::string::npos) {
            static const char* const ends[] = {"\n", "\r", "\n\r", "\r\r\n", ""};
            bytes.replace(at, 2, ends[pick(5)]);
        }
        break;
    }
    case 3: // every line end LF alone, or the end cut off
        if (random() % 2) {
            for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;)
                bytes.erase(at, 1);
        } else {
            bytes.resize(pick(bytes.size()));
        }
        break;
    default: break;
    }
    return bytes;
}

struct Tally {
    int mutants = 0;
    int refused = 0;
    int read = 0;
    int roundTripped = 0;
};

// One mutant: loaded into a prepared simulation, then checked.
void Check(const Harness& harness, const Kind& kind, const std::string& mutant, Tally& tally)
{
    ++tally.mutants;
    Simulation sim;
    (harness.*kind.prepare)(sim);
    std::string before;
    if (kind.refusalGivesStandardSettings) {
        Simulation standard;
        (harness.*kind.prepare)(standard);
        SetStandardSettings(standard);
        before = Snapshot(standard);
    } else {
        before = Snapshot(sim);
    }
    const fs::path path = kind.place(sim, harness.folder());
    fs::create_directories(path.parent_path());
    WriteBytes(path, mutant);

    const Loaded loaded = kind.load(sim, path);
    if (!loaded.read) {
        ++tally.refused;
        ASSERT_TRUE(loaded.told) << "refused without a message";
        ASSERT_EQ(Snapshot(sim), before) << "a refused file changed the simulation";
        return;
    }
    ++tally.read;
    std::string saved;
    try {
        saved = kind.save(sim);
    } catch (const std::exception& e) {
        FAIL() << "a file that was read cannot be saved: " << e.what();
    }
    Simulation again;
    (harness.*kind.prepare)(again);
    const fs::path savedPath = kind.place(again, harness.folder());
    WriteBytes(savedPath, saved);
    const Loaded reloaded = kind.load(again, savedPath);
    ASSERT_TRUE(reloaded.read) << "the saved file does not read back";
    ASSERT_EQ(Snapshot(again), Snapshot(sim)) << "the saved file reads back to another simulation";
    ++tally.roundTripped;
}

class ReaderMutation : public ::testing::TestWithParam<const char*> {};

TEST_P(ReaderMutation, EveryMutantIsRefusedWithAMessageOrReadAndSavedBack)
{
    const int mutantsEach = EnvironmentNumber("ZORV_MUTANTS", 300);
    const auto seed = static_cast<std::mt19937::result_type>(EnvironmentNumber("ZORV_MUTATION_SEED", 13));
    RegionalSettings regional;
    if (std::string(GetParam()) == ",") {
        regional.decimalSeparator = ",";
        regional.thousandsSeparator = ".";
    }
    Harness harness(regional);
    harness.setHerd(harness.fixture(kSimulation.fixture));

    Tally total;
    for (const Kind* kind : {&kSimulation, &kFeedsCollection, &kFeedsMix, &kAnimalGroup, &kSettings}) {
        SCOPED_TRACE(kind->fixture);
        const std::string fixture = harness.fixture(kind->fixture);
        // The fixture itself reads and saves back byte for byte.
        Tally own;
        Check(harness, *kind, fixture, own);
        ASSERT_EQ(own.roundTripped, 1);
        std::mt19937 random(seed);
        Tally tally;
        for (int n = 0; n < mutantsEach; ++n) {
            const std::string mutant = Mutate(fixture, random);
            Check(harness, *kind, mutant, tally);
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "mutant " << n << ":\n" << mutant;
                return;
            }
        }
        // Both outcomes occur: the mutants test the refusals and the reads.
        EXPECT_GT(tally.refused, 0);
        EXPECT_GT(tally.read, 0);
        total.mutants += tally.mutants;
        total.refused += tally.refused;
        total.read += tally.read;
        total.roundTripped += tally.roundTripped;
        std::printf("  %-20s %6d mutants: %6d refused, %6d read, %6d round-tripped\n", kind->fixture, tally.mutants,
                    tally.refused, tally.read, tally.roundTripped);
    }
    std::printf("  decimal separator '%s': %d mutants: %d refused, %d read, %d round-tripped\n", GetParam(),
                total.mutants, total.refused, total.read, total.roundTripped);
    EXPECT_EQ(total.read, total.roundTripped);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ReaderMutation, ::testing::Values(".", ","),
                         [](const auto& info) { return std::string(info.param[0] == '.' ? "Point" : "Comma"); });

} // namespace
} // namespace zorv
