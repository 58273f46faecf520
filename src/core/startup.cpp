#include "core/startup.h"

#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"

#include <filesystem>
#include <new>

namespace zorv {
namespace {

// What a failed settings read leaves: the settings no longer say which
// simulation was last open. The default simulation file is read when there is
// one, since the exit save would otherwise write a new simulation over it;
// without one a new simulation follows.
void ApplyFallbackSettings(Simulation& sim, MainWindowServices& window)
{
    sim.AutoSaveOnExit = true;
    window.SetAutoSaveChecked(true);
    sim.ShowTree = true;
    sim.CurrentScreenName = "Parameters";
    sim.OnParametersScreen = true;
    sim.GroupInputTab = 0;
    sim.RunCompOnChange = true;
    sim.DefaultSummaryResults = true;
    sim.ShowToolbarText = true;
    sim.FeedLibraries.clear();
    sim.SimulationFolder.clear();
    sim.SimulationFileName.clear();
    sim.SimulationName.clear();
    std::error_code unknown;
    if (std::filesystem::is_regular_file(DefaultSimulationFilePath(sim.AppDataFolder), unknown))
        sim.SimulationFileName = kDefaultSimulationFileName;
}

// A last run whose simulation had no file of its own saved it as the default
// simulation file, whatever folder the settings name.
bool HasLastSimulation(const Simulation& sim)
{
    if (sim.SimulationFileName.empty())
        return false;
    return !sim.SimulationFolder.empty() || sim.SimulationFileName == kDefaultSimulationFileName;
}

void LoadSettingsAndSimulation(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                               const ResumeInstead& resume)
{
    sim.StartingUp = true;
    sim.ProgramStarted = true;
    sim.MPUtilMilkFactor = 0.65f;
    if (!LoadDefaultDataFile(sim, dialogs, window))
        ApplyFallbackSettings(sim, window);
    if (sim.NumberOfFeedLibraries() < 5)
        sim.FeedLibraries.assign(4, FeedLibraryEntry{});
    RestoreBuiltInFeedLibraries(sim);
    if (resume && resume(sim))
        return;
    if (!HasLastSimulation(sim))
        CreateDefaultSimulation(sim, window);
    else
        LoadDefaultSimulation(sim, dialogs, window);
}

std::string StartUpErrorText(int number, const std::string& description)
{
    return "An error has occurred while the program was starting up.\r\n\r\nError Number :  " +
           std::to_string(number) + "\r\nError Description :  " + description +
           "\r\n\r\nA new simulation has been created instead.";
}

} // namespace

bool InitializeProgram(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                       const ResumeInstead& resume)
{
    // Running out of memory in any step ends the program, also where a
    // procedure has turned the failed allocation into its error 7.
    auto outOfMemory = [&] {
        dialogs.inform(kOutOfMemoryText, kOutOfMemoryTitle, MessageIcon::Critical);
        return false;
    };
    try {
        try {
            LoadSettingsAndSimulation(sim, dialogs, window, resume);
        } catch (const ProgramError& e) {
            if (e.number() == ErrorNumber::OutOfMemory)
                throw;
            dialogs.inform(StartUpErrorText(e.number(), e.description()), kStartUpErrorTitle, MessageIcon::Critical);
            sim.StartingUp = true;
            CreateDefaultSimulation(sim, window);
        }
        window.SetViewMenuCaptions();
        window.StartUp();
        window.ProcessPendingEvents();
        window.SetCaption("Zorvan -  " + sim.SimulationFileName);
        window.LoadScreens();
        sim.StartingUp = false;
        window.SetStatusBar("", "");
        window.PositionTree();
        sim.ProgramStarted = true;
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    } catch (const ProgramError& e) {
        if (e.number() != ErrorNumber::OutOfMemory)
            throw;
        return outOfMemory();
    }
    return true;
}

} // namespace zorv
