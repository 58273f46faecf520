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
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/animal_group_file.h"
#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/feeds_collection_file.h"
#include "core/mix_files.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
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
using testing::JoinLines;
using testing::ReadBytes;
using testing::SplitCrLf;
using testing::WriteBytes;

const fs::path kData = ZORV_TEST_DATA_DIR;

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

// --- The kinds of file ---------------------------------------------------

struct Loaded {
    bool read = false;
    bool told = false; // a message said why not
};

WindowPlacement PlacementOf(const Simulation& sim)
{
    return {sim.MainWindowState, sim.MainWindowLeft, sim.MainWindowTop, sim.MainWindowWidth, sim.MainWindowHeight};
}

// Everything a load may change: the simulation file the program would write,
// the current names and the settings file it would write.
std::string Snapshot(Simulation& sim)
{
    LineWriter out(sim.Regional);
    WriteSimulationFile(out, sim, "snapshot");
    WriteSettings(out, sim, PlacementOf(sim));
    return out.bytes() + sim.CurrentGroupName + "|" + sim.CurrentFeedName + "|" + sim.CurrentMixName;
}

class Harness {
public:
    Harness(const RegionalSettings& regional) : regional_(regional) {}

    // A simulation in the state a file of the kind is loaded into.
    void prepareEmpty(Simulation& sim) const
    {
        sim.Regional = regional_;
        sim.AppDataFolder = (folder_ / "AppData").string();
        sim.DocumentsFolder = (folder_ / "Documents").string();
        testing::RecordingMainWindow window;
        CreateDefaultSimulation(sim, window);
    }
    void prepareHerd(Simulation& sim) const
    {
        prepareEmpty(sim);
        if (!herd_.empty()) {
            LineReader in(herd_, regional_);
            SimulationFileRead read = ReadSimulationFile(in);
            ASSERT_TRUE(read.ok()) << read.message();
            InstallSimulation(sim, std::move(read.contents));
        }
    }

    // The fixture of a kind, written under this harness's separator: read
    // with the point, as it was written, and written again.
    std::string fixture(const std::string& name) const
    {
        const std::string bytes = ReadBytes(kData / name);
        EXPECT_FALSE(bytes.empty()) << name;
        if (regional_.decimalSeparator == ".")
            return bytes;
        Simulation sim;
        prepareEmpty(sim);
        const RegionalSettings point;
        LineReader in(bytes, point);
        LineWriter out(regional_);
        const std::string ext = fs::path(name).extension().string();
        if (ext == ".zsim") {
            SimulationFileRead read = ReadSimulationFile(in);
            EXPECT_TRUE(read.ok());
            const std::string nameLine = read.contents.Name;
            InstallSimulation(sim, std::move(read.contents));
            WriteSimulationFile(out, sim, nameLine);
        } else if (ext == ".zfed") {
            WriteFeedsCollectionSection(out, ReadFeedsCollectionSection(in).value());
        } else if (ext == ".zmix") {
            WriteFeedsMixFile(out, *ReadFeedsMixFile(in).value());
        } else if (ext == ".zgrp") {
            WriteAnimalGroupSection(out, *ReadAnimalGroupSection(in, sim.FeedsCollection).value());
        } else {
            ReadSettings(in, sim);
            WriteSettings(out, sim, {});
        }
        return out.bytes();
    }

    void setHerd(std::string herd) { herd_ = std::move(herd); }
    const fs::path& folder() const { return folder_.path(); }

private:
    RegionalSettings regional_;
    testing::ScratchFolder folder_;
    std::string herd_;
};

struct Kind {
    const char* fixture;
    // Prepares sim as the program stands when it loads a file of the kind.
    void (Harness::*prepare)(Simulation&) const;
    // Where the file goes: its own name, or the settings file's place.
    fs::path (*place)(const Simulation&, const fs::path& folder);
    Loaded (*load)(Simulation&, const fs::path&);
    // The file a save of what was loaded writes.
    std::string (*save)(Simulation&);
    bool refusalGivesStandardSettings = false;
};

template <class Body>
Loaded WithDialogs(Body&& body)
{
    testing::ScriptedDialogs dialogs;
    const bool read = body(dialogs);
    return {read, !dialogs.messages().empty()};
}

fs::path OwnFile(const Simulation&, const fs::path& folder)
{
    return folder / "mutant";
}

const Kind kSimulation = {
    "herd_with_mix.zsim", &Harness::prepareHerd, OwnFile,
    [](Simulation& sim, const fs::path& path) {
        const SimulationLoadResult result = LoadSimulationFile(sim, path);
        return Loaded{result.loaded, !result.message.empty()};
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteSimulationFile(out, sim, sim.SimulationName);
        return out.bytes();
    },
};

const Kind kFeedsCollection = {
    "feeds.zfed", &Harness::prepareHerd, OwnFile,
    [](Simulation& sim, const fs::path& path) {
        return WithDialogs([&](Dialogs& d) { return LoadFeedsCollectionFile(sim, path, d); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteFeedsCollectionSection(out, sim.FeedsCollection);
        return out.bytes();
    },
};

const Kind kFeedsMix = {
    "tmr.zmix", &Harness::prepareEmpty, OwnFile,
    [](Simulation& sim, const fs::path& path) {
        return WithDialogs([&](Dialogs& d) { return LoadMixFile(sim, path, d); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteFeedsMixFile(out, *sim.MixesCollection.at(sim.MixesCollection.size()));
        return out.bytes();
    },
};

const Kind kAnimalGroup = {
    "heifers.zgrp", &Harness::prepareHerd, OwnFile,
    [](Simulation& sim, const fs::path& path) {
        return WithDialogs([&](Dialogs& d) { return LoadAnimalGroupFile(sim, path, d); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteAnimalGroupSection(out, *sim.AnimalGroupsCollection.at(sim.CurrentGroupName));
        return out.bytes();
    },
};

const Kind kSettings = {
    "settings.def", &Harness::prepareEmpty,
    [](const Simulation& sim, const fs::path&) { return SettingsFilePath(sim.AppDataFolder); },
    [](Simulation& sim, const fs::path&) {
        testing::RecordingMainWindow window;
        return WithDialogs([&](Dialogs& d) { return LoadDefaultDataFile(sim, d, window); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteSettings(out, sim, PlacementOf(sim));
        return out.bytes();
    },
    true,
};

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
