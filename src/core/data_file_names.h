// Names, extensions and dialog filters of the program's data files.
#pragma once

#include "core/dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kDefaultSimulationFileName = "ZORV Default Simulation Data File.zsim";
// The name line of the default simulation file.
inline constexpr const char* kDefaultSimulationName = "ZORV Default Simulation Data";
inline constexpr const char* kSettingsFileName = "ZORV Default Settings File.def";

inline constexpr const char* kSimulationExtension = ".zsim";
inline constexpr const char* kOldSimulationExtension = ".vsm";
inline constexpr const char* kAnimalGroupExtension = ".zgrp";
inline constexpr const char* kOldAnimalGroupExtension = ".vgr";
inline constexpr const char* kFeedsCollectionExtension = ".zfed";
inline constexpr const char* kOldFeedsCollectionExtension = ".vfd";
inline constexpr const char* kFeedsMixExtension = ".zmix";
inline constexpr const char* kOldFeedsMixExtension = ".vmx";

// The application-data files: the default simulation and the settings.
std::filesystem::path DefaultSimulationFilePath(const std::string& appDataFolder);
std::filesystem::path SettingsFilePath(const std::string& appDataFolder);

// Filters of the open and save dialogs: the kind's own files, the older
// generation's (open dialogs only) and "All Files (*.*)".
enum class DataFileKind { Simulation, AnimalGroup, FeedsCollection, FeedsMix };
std::vector<FileFilter> OpenFilters(DataFileKind kind);
std::vector<FileFilter> SaveFilters(DataFileKind kind);

} // namespace zorv
