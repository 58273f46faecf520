// The whole working state of the program: the open simulation, the screens'
// current selections, the special folders, the user's settings and the list
// of feed libraries. One instance lives for the whole run; screens get it by
// reference.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "core/feed_library_entry.h"
#include "core/mix.h"
#include "core/regional_settings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Folder names under the user's documents and application-data folders.
inline constexpr const char* kDataFolderName = "PEXO/ZORV Files";
std::string SimulationsFolder(const std::string& documentsFolder);
std::string FeedLibrariesFolder(const std::string& documentsFolder);
std::string FeedCollectionsFolder(const std::string& documentsFolder);
std::string FeedMixesFolder(const std::string& documentsFolder);
std::string ProgramDataFolder(const std::string& appDataFolder);

struct Simulation {
    Simulation() = default;
    Simulation& operator=(const Simulation&) = delete;

  private:
    // A plain copy would share the records with the simulation copied:
    // CopyOfSimulation gives the copy records of its own.
    Simulation(const Simulation&) = default;
    friend std::unique_ptr<Simulation> CopyOfSimulation(const Simulation& sim);

  public:

    // --- The simulation ---
    AnimalGroupCollection AnimalGroupsCollection;
    FeedCollection FeedsCollection;
    MixCollection MixesCollection;
    std::int16_t NumberOfMixes() const { return static_cast<std::int16_t>(MixesCollection.size()); }
    std::string SimulationName;
    std::string SimulationComments; // lines joined with CR LF
    bool Metric = false;
    bool DryMatterBasis = false;
    bool CalorieUnits = false;
    bool LevelOne = false;
    std::string SimulationFolder;
    std::string SimulationFileName;

    // --- Current selections ---
    std::string CurrentGroupName;
    std::string CurrentFeedName;
    std::string CurrentMixName;
    std::string CurrentScreenName;
    std::int16_t GroupInputTab = 0; // 0 Description, 1 Production, 2 Mgt./Environment, 3 Ration

    // --- Screens and program state ---
    bool StartingUp = false;
    bool ProgramStarted = false;
    bool ClosingProgram = false;
    bool OnParametersScreen = false;
    bool OnFeedsScreen = false;
    bool OnGroupsScreen = false;
    bool OnOptionsScreen = false;
    bool OnOptimizerScreen = false;
    bool OnReportsScreen = false;
    bool OnMixFeedsScreen = false;
    std::string CommandLineFile;
    bool AutoStartDownload = false;

    // --- Folders and fixed texts, set by the application before start-up ---
    std::string DocumentsFolder;
    std::string AppDataFolder;
    std::string DisclaimerText;
    std::string AboutText;
    RegionalSettings Regional;

    // --- Display and general settings ---
    bool ShowTree = false;
    bool AutoSaveOnExit = false;
    bool ShowToolbarText = false;
    bool RunCompOnChange = false;
    bool ShowIterativeOptimizer = false;
    bool ShowAdvancedOptions = false;
    std::int16_t EuropeSettings = 0; // decimal-comma option: 1 on, 0 off
    std::array<std::string, 9> SummaryResultItems;
    bool DefaultSummaryResults = false;
    std::string SpareSettingText1;
    std::string SpareSettingText2;

    // --- Report settings ---
    std::int32_t GroupReportComponents = 0;
    std::int32_t HerdReportComponents = 0;
    std::string HeaderFont;
    float HeaderFontSize = 0;
    std::string BodyFont;
    float BodyFontSize = 0;
    std::array<std::string, 4> HeaderItems; // used from index 1 to 3
    std::array<std::string, 4> FooterItems; // used from index 1 to 3
    std::int16_t DefaultZoom = 0;
    std::int16_t DefaultZoomMode = 0;
    bool ShowReportOptions = false;
    std::string PrinterDeviceName;

    // --- Feed libraries: entry n of the program is FeedLibraries[n - 1] ---
    std::vector<FeedLibraryEntry> FeedLibraries;
    std::int16_t NumberOfFeedLibraries() const { return static_cast<std::int16_t>(FeedLibraries.size()); }
    std::string DefaultLibraryName;
    std::string DefaultLibraryFileName;
    std::string DefaultLibraryFilePath;
    std::string BuiltInLibraryPassword = kStandardBuiltInLibraryPassword;

    // --- Model options ---
    bool NegRumBalAdj = false;
    bool PrtB3Adjust = false;
    bool AdjustPeptideDeg = false;
    bool IonoForAll = false;
    bool CopyLPMatrix = false;
    bool UseBeefNRC = false;
    bool UseTraxler = false;
    float YG_FC = 0;
    float YG_NFC = 0;
    bool AdvancedUrinaryN = false;
    bool MicrobialAsh = false;
    bool UseCB2ForPB3 = false;
    bool pHYldAdjFC = false;
    bool UseDetmann = false;
    float MPUtilMilkFactor = 0.65f;

    // --- Main-window placement read from the settings file ---
    std::int32_t MainWindowState = 0;
    std::int32_t MainWindowLeft = 0;
    std::int32_t MainWindowTop = 0;
    std::int32_t MainWindowWidth = 0;
    std::int32_t MainWindowHeight = 0;

    // How numbers are shown under the current regional settings and option.
    NumberStyle numberStyle() const { return NumberStyle{Regional, EuropeSettings == 1}; }
};

// Gives every setting its standard value (the settings file could not be
// read). Leaves the simulation file name, ShowAdvancedOptions,
// MPUtilMilkFactor and the main-window values unchanged.
void SetStandardSettings(Simulation& sim);

// Entries 1 to 4 become the built-in libraries again, whatever they held;
// the default-library variables follow entry 1.
void RestoreBuiltInFeedLibraries(Simulation& sim);

} // namespace zorv
