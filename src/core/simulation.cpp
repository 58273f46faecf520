/*
 * Builds the paths of the program's folders under the documents and application-data folders, and
 * sets the standard settings used when no settings file can be read. SetStandardSettings clears
 * the feed-library list before RestoreBuiltInFeedLibraries fills it, so only the built-in
 * libraries remain.
 */
#include "core/simulation.h"

#include <algorithm>
#include <filesystem>

namespace zorv {
namespace {

// Every documents path is folder, then the program's data folder name, then tail.
std::string Join(const std::string& folder, const std::string& tail)
{
    return (std::filesystem::path(folder) / kDataFolderName / tail).string();
}

} // namespace

std::string SimulationsFolder(const std::string& documentsFolder)
{
    return Join(documentsFolder, "Simulations");
}

std::string FeedLibrariesFolder(const std::string& documentsFolder)
{
    return Join(documentsFolder, "Feed Libraries");
}

std::string FeedCollectionsFolder(const std::string& documentsFolder)
{
    return Join(documentsFolder, "Feed Collections");
}

std::string FeedMixesFolder(const std::string& documentsFolder)
{
    return Join(documentsFolder, "Feed Mixes");
}

std::string ProgramDataFolder(const std::string& appDataFolder)
{
    return (std::filesystem::path(appDataFolder) / kDataFolderName).string();
}

// The list grows only if it is shorter than the built-in list; the built-ins overwrite its first
// entries, and any later entries stay. builtIn must hold at least one library, since the first one
// becomes the default.
void RestoreBuiltInFeedLibraries(Simulation& sim)
{
    const auto builtIn = BuiltInFeedLibraries(FeedLibrariesFolder(sim.DocumentsFolder), sim.BuiltInLibraryPassword);
    if (sim.FeedLibraries.size() < builtIn.size())
        sim.FeedLibraries.resize(builtIn.size());
    std::copy(builtIn.begin(), builtIn.end(), sim.FeedLibraries.begin());
    sim.DefaultLibraryName = builtIn[0].LibraryName;
    sim.DefaultLibraryFileName = builtIn[0].FileName;
    sim.DefaultLibraryFilePath = builtIn[0].FilePath;
}

void SetStandardSettings(Simulation& sim)
{
    sim.AutoSaveOnExit = true;
    sim.ShowTree = true;
    sim.CurrentScreenName = "Parameters";
    sim.OnParametersScreen = true;
    sim.GroupInputTab = 0;
    sim.PrinterDeviceName.clear();
    sim.SimulationFolder = SimulationsFolder(sim.DocumentsFolder);
    sim.SpareSettingText1 = "N/A";
    // Nine items, with empty strings holding blank places; the settings file takes one line for
    // each.
    sim.SummaryResultItems = {"ME Balance", "MP Balance", "ME Allowable Milk", "MP Allowable Milk", "",
                              "Predicted Dry Matter Intake", "DMI/Maintenance DMI", "", "Predicted Ruminal pH"};
    sim.DefaultSummaryResults = true;
    sim.GroupReportComponents = 0;
    sim.HerdReportComponents = 0;
    sim.HeaderFont = "Times New Roman";
    sim.HeaderFontSize = 8;
    sim.BodyFont = "Times New Roman";
    sim.BodyFontSize = 12;
    // ReadSettingsInto and WriteSettings use only indices 1 to 3, so index 0 is never stored in
    // the file.
    sim.HeaderItems = {"", "Medium Date (01-Jan-99)", "Group Name", "Page Number"};
    sim.FooterItems = {"", "", "Disclaimer", ""};
    sim.DefaultZoom = 100;
    sim.DefaultZoomMode = 0;
    sim.ShowReportOptions = true;
    sim.FeedLibraries.clear();
    RestoreBuiltInFeedLibraries(sim);
    sim.ShowToolbarText = true;
    sim.RunCompOnChange = true;
    sim.ShowIterativeOptimizer = false;
    sim.EuropeSettings = 0;
    sim.NegRumBalAdj = true;
    sim.PrtB3Adjust = false;
    sim.AdjustPeptideDeg = true;
    sim.IonoForAll = false;
    sim.CopyLPMatrix = false;
    sim.UseBeefNRC = false;
    sim.UseTraxler = false;
    sim.YG_FC = 0.4f;
    sim.YG_NFC = 0.4f;
    sim.AdvancedUrinaryN = false;
    sim.MicrobialAsh = false;
    sim.UseCB2ForPB3 = false;
    // These two are reset here but are not among the lines the settings file holds.
    sim.pHYldAdjFC = false;
    sim.UseDetmann = false;
    sim.SpareSettingText2.clear();
}

} // namespace zorv
