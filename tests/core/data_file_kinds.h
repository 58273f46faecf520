// The kinds of data file as the program loads and saves them, for the tests
// that read every kind: a simulation with a mix, a feeds collection, a feeds
// mix, an animal group and a settings file, each from its fixture in
// tests/data, written under a harness's decimal separator.
#pragma once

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

#include <filesystem>
#include <string>

namespace zorv::testing {

struct Loaded {
    bool read = false;
    bool told = false; // a message said why not
};

inline WindowPlacement PlacementOf(const Simulation& sim)
{
    return {sim.MainWindowState, sim.MainWindowLeft, sim.MainWindowTop, sim.MainWindowWidth,
            sim.MainWindowHeight};
}

// Everything a load may change: the simulation file the program would write,
// the current names and the settings file it would write.
inline std::string Snapshot(Simulation& sim)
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
        RecordingMainWindow window;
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
        const std::string bytes = ReadBytes(std::filesystem::path(ZORV_TEST_DATA_DIR) / name);
        EXPECT_FALSE(bytes.empty()) << name;
        if (regional_.decimalSeparator == ".")
            return bytes;
        Simulation sim;
        prepareEmpty(sim);
        const RegionalSettings point;
        LineReader in(bytes, point);
        LineWriter out(regional_);
        const std::string ext = std::filesystem::path(name).extension().string();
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
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    RegionalSettings regional_;
    ScratchFolder folder_;
    std::string herd_;
};

struct Kind {
    const char* fixture;
    // Prepares sim as the program stands when it loads a file of the kind.
    void (Harness::*prepare)(Simulation&) const;
    // Where the file goes: its own name, or the settings file's place.
    std::filesystem::path (*place)(const Simulation&, const std::filesystem::path& folder);
    Loaded (*load)(Simulation&, const std::filesystem::path&);
    // The file a save of what was loaded writes.
    std::string (*save)(Simulation&);
    bool refusalGivesStandardSettings = false;
};

template <class Body>
Loaded WithDialogs(Body&& body)
{
    ScriptedDialogs dialogs;
    const bool read = body(dialogs);
    return {read, !dialogs.messages().empty()};
}

inline std::filesystem::path OwnFile(const Simulation&, const std::filesystem::path& folder)
{
    return folder / "mutant";
}

inline const Kind kSimulation = {
    "herd_with_mix.zsim", &Harness::prepareHerd, OwnFile,
    [](Simulation& sim, const std::filesystem::path& path) {
        const SimulationLoadResult result = LoadSimulationFile(sim, path);
        return Loaded{result.loaded, !result.message.empty()};
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteSimulationFile(out, sim, sim.SimulationName);
        return out.bytes();
    },
};

inline const Kind kFeedsCollection = {
    "feeds.zfed", &Harness::prepareHerd, OwnFile,
    [](Simulation& sim, const std::filesystem::path& path) {
        return WithDialogs([&](Dialogs& d) { return LoadFeedsCollectionFile(sim, path, d); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteFeedsCollectionSection(out, sim.FeedsCollection);
        return out.bytes();
    },
};

inline const Kind kFeedsMix = {
    "tmr.zmix", &Harness::prepareEmpty, OwnFile,
    [](Simulation& sim, const std::filesystem::path& path) {
        return WithDialogs([&](Dialogs& d) { return LoadMixFile(sim, path, d); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteFeedsMixFile(out, *sim.MixesCollection.at(sim.MixesCollection.size()));
        return out.bytes();
    },
};

inline const Kind kAnimalGroup = {
    "heifers.zgrp", &Harness::prepareHerd, OwnFile,
    [](Simulation& sim, const std::filesystem::path& path) {
        return WithDialogs([&](Dialogs& d) { return LoadAnimalGroupFile(sim, path, d); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteAnimalGroupSection(out, *sim.AnimalGroupsCollection.at(sim.CurrentGroupName));
        return out.bytes();
    },
};

inline const Kind kSettings = {
    "settings.def", &Harness::prepareEmpty,
    [](const Simulation& sim, const std::filesystem::path&) { return SettingsFilePath(sim.AppDataFolder); },
    [](Simulation& sim, const std::filesystem::path&) {
        RecordingMainWindow window;
        return WithDialogs([&](Dialogs& d) { return LoadDefaultDataFile(sim, d, window); });
    },
    [](Simulation& sim) {
        LineWriter out(sim.Regional);
        WriteSettings(out, sim, PlacementOf(sim));
        return out.bytes();
    },
    true,
};

} // namespace zorv::testing
