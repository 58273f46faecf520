/*
 * Maps each data-file kind to its display names and extensions, current and older, and turns them
 * into open and save dialog filters. It also builds the paths of the default simulation and
 * settings files inside the program's data folder. Open dialogs list three filters and save
 * dialogs two, so a save dialog never offers the older extension.
 */
#include "core/data_file_names.h"

#include "core/simulation.h"

namespace zorv {
namespace {

struct KindNames {
    const char* name;
    const char* extension;
    const char* oldName;
    const char* oldExtension;
};

// Any value outside the four named kinds falls through the default label to the Feeds-Mix names.
KindNames NamesOf(DataFileKind kind)
{
    switch (kind) {
    case DataFileKind::Simulation:
        return {"ZORV Animal Simulation Data Files", kSimulationExtension, "VARNO Animal Simulation Data Files",
                kOldSimulationExtension};
    case DataFileKind::AnimalGroup:
        return {"ZORV Animal Group Data Files", kAnimalGroupExtension, "VARNO Animal Group Data Files",
                kOldAnimalGroupExtension};
    case DataFileKind::FeedsCollection:
        return {"ZORV Feeds Collection Data Files", kFeedsCollectionExtension, "VARNO Feeds Collection Data Files",
                kOldFeedsCollectionExtension};
    case DataFileKind::FeedsMix:
    default:
        return {"ZORV Feeds-Mix Data Files", kFeedsMixExtension, "VARNO Feeds-Mix Data Files",
                kOldFeedsMixExtension};
    }
}

// The pattern is the extension after a star: ".zsim" gives "*.zsim".
FileFilter Filter(const char* name, const char* extension)
{
    return {name, std::string("*") + extension};
}

} // namespace

std::filesystem::path DefaultSimulationFilePath(const std::string& appDataFolder)
{
    return std::filesystem::path(ProgramDataFolder(appDataFolder)) / kDefaultSimulationFileName;
}

std::filesystem::path SettingsFilePath(const std::string& appDataFolder)
{
    return std::filesystem::path(ProgramDataFolder(appDataFolder)) / kSettingsFileName;
}

std::vector<FileFilter> OpenFilters(DataFileKind kind)
{
    const KindNames n = NamesOf(kind);
    return {Filter(n.name, n.extension), Filter(n.oldName, n.oldExtension), {"All Files (*.*)", "*.*"}};
}

std::vector<FileFilter> SaveFilters(DataFileKind kind)
{
    const KindNames n = NamesOf(kind);
    return {Filter(n.name, n.extension), {"All Files (*.*)", "*.*"}};
}

} // namespace zorv
