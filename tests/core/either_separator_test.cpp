// Files written under one decimal separator and read under the other: the
// data files hold numbers with the separator of the system that wrote them,
// and a change of regional settings must cost the user no file and no value.
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/data_file_names.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "core/startup.h"
#include "data_file_kinds.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace zorv {
namespace {

using testing::CommaRegional;
using testing::Harness;
using testing::Kind;
using testing::PointRegional;
using testing::Snapshot;

struct Convention {
    const char* name;
    RegionalSettings regional;
};
const std::pair<Convention, Convention> kWrittenAndRead[] = {
    {{"point", PointRegional()}, {"comma", CommaRegional()}},
    {{"comma", CommaRegional()}, {"point", PointRegional()}},
};

// Each kind of file, written with one separator, reads with the other to the
// simulation it reads to where it was written, without a message.
TEST(EitherSeparator, EachKindOfFileReadsUnderTheOtherSeparatorToTheSameValues)
{
    for (const auto& [written, read] : kWrittenAndRead) {
        SCOPED_TRACE(std::string("written with the ") + written.name + ", read with the " + read.name);
        Harness writer(written.regional);
        Harness reader(read.regional);
        writer.setHerd(writer.fixture(testing::kSimulation.fixture));
        reader.setHerd(reader.fixture(testing::kSimulation.fixture));
        for (const Kind* kind : {&testing::kSimulation, &testing::kFeedsCollection, &testing::kFeedsMix,
                                 &testing::kAnimalGroup, &testing::kSettings}) {
            SCOPED_TRACE(kind->fixture);
            const std::string bytes = writer.fixture(kind->fixture);
            // The file holds numbers with a fraction, so the separators differ.
            ASSERT_NE(bytes, reader.fixture(kind->fixture));

            // Loaded from one folder, so that the simulation's folder is the
            // same for both.
            testing::ScratchFolder files;
            auto load = [&](const Harness& harness, Simulation& sim) {
                (harness.*kind->prepare)(sim);
                const std::filesystem::path path = kind->place(sim, files.path());
                std::filesystem::create_directories(path.parent_path());
                testing::WriteBytes(path, bytes);
                const testing::Loaded loaded = kind->load(sim, path);
                EXPECT_TRUE(loaded.read);
                return loaded.told;
            };
            Simulation where;
            const bool toldWhere = load(writer, where);
            Simulation elsewhere;
            // A group whose name the herd holds already is renamed, with a
            // message, in both places; nothing else is told.
            EXPECT_EQ(load(reader, elsewhere), toldWhere);
            EXPECT_EQ(toldWhere, kind == &testing::kAnimalGroup);
            // Both written out with one separator: every value is the same.
            elsewhere.Regional = where.Regional;
            EXPECT_EQ(Snapshot(elsewhere), Snapshot(where));
        }
    }
}

// The program started on a system with the other separator finds the
// settings and the default simulation the last run saved at exit, and says
// nothing.
TEST(EitherSeparator, AStartUnderTheOtherSeparatorKeepsTheSettingsAndTheDefaultSimulation)
{
    for (const auto& [written, read] : kWrittenAndRead) {
        SCOPED_TRACE(std::string("saved with the ") + written.name + ", started with the " + read.name);
        testing::ScratchFolder folder;
        auto prepare = [&](Simulation& sim, const RegionalSettings& regional) {
            sim.Regional = regional;
            sim.AppDataFolder = (folder / "AppData").string();
            sim.DocumentsFolder = (folder / "Documents").string();
            std::filesystem::create_directories(ProgramDataFolder(sim.AppDataFolder));
        };
        Simulation first;
        prepare(first, written.regional);
        testing::ScriptedDialogs dialogs;
        testing::RecordingMainWindow window;
        ASSERT_TRUE(InitializeProgram(first, dialogs, window));
        first.YG_FC = 0.35f;
        first.HeaderFontSize = 8.5f;
        first.ShowIterativeOptimizer = true;
        first.FeedLibraries.push_back({"Farm", "farm.mdb", (folder / "libs").string(), ""});
        first.SimulationComments = "Saved at exit";
        first.AnimalGroupsCollection.at(1)->QtyFed.at(1) = 18.25f;
        first.AnimalGroupsCollection.at(1)->MilkFat = 3.85f;
        window.placement = {0, 120, 240, 15000, 11000};
        ASSERT_TRUE(SaveDefaultDataFile(first, dialogs, window).written());
        ASSERT_TRUE(SaveDefaultSimulation(first, dialogs, window).written());
        const std::string settingsBytes = testing::ReadBytes(SettingsFilePath(first.AppDataFolder));
        ASSERT_NE(settingsBytes.find(std::string("\r\n0") + written.regional.decimalSeparator + "35\r\n"),
                  std::string::npos);

        Simulation next;
        prepare(next, read.regional);
        testing::RecordingMainWindow nextWindow;
        ASSERT_TRUE(InitializeProgram(next, dialogs, nextWindow));
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(next.YG_FC, 0.35f);
        EXPECT_EQ(next.HeaderFontSize, 8.5f);
        EXPECT_TRUE(next.ShowIterativeOptimizer);
        ASSERT_EQ(next.NumberOfFeedLibraries(), 5);
        EXPECT_EQ(next.FeedLibraries[4].LibraryName, "Farm");
        EXPECT_EQ(next.MainWindowLeft, 120);
        EXPECT_EQ(next.SimulationComments, "Saved at exit");
        EXPECT_EQ(next.AnimalGroupsCollection.at(1)->QtyFed.at(1), 18.25f);
        EXPECT_EQ(next.AnimalGroupsCollection.at(1)->MilkFat, 3.85f);
        // Nothing was kept aside as unreadable.
        for (const auto& entry : std::filesystem::directory_iterator(ProgramDataFolder(next.AppDataFolder)))
            EXPECT_EQ(entry.path().string().find(".unreadable"), std::string::npos) << entry.path();
    }
}

// The sample herds the user guide follows open under either separator, to
// the same herd.
TEST(EitherSeparator, TheSampleHerdsOpenUnderEitherSeparator)
{
    const std::filesystem::path samples = std::filesystem::path(ZORV_SOURCE_DIR) / "docs" / "samples";
    for (const char* sample : {"Dairy Herd.zsim", "Feedlot.zsim"}) {
        SCOPED_TRACE(sample);
        Simulation point;
        point.Regional = PointRegional();
        const SimulationLoadResult withPoint = LoadSimulationFile(point, samples / sample);
        ASSERT_TRUE(withPoint.loaded) << withPoint.message;
        Simulation comma;
        comma.Regional = CommaRegional();
        const SimulationLoadResult withComma = LoadSimulationFile(comma, samples / sample);
        ASSERT_TRUE(withComma.loaded) << withComma.message;
        comma.Regional = point.Regional;
        EXPECT_EQ(Snapshot(comma), Snapshot(point));
    }
}

} // namespace
} // namespace zorv
