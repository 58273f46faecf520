// Saving a data file: the file's lines are built in memory, then written
// through a temporary file (atomic_file.h). A save tells its caller whether
// the file was written, the user gave up, or it failed; on failure the file
// on disk is as it was and the user has been told why.
#pragma once

#include "core/dialogs.h"
#include "core/line_writer.h"
#include "core/regional_settings.h"

#include <filesystem>
#include <functional>
#include <string>

namespace zorv {

enum class SaveStatus { Written, GivenUp, Failed };

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    int errorNumber = 0;
    std::string message; // for GivenUp and Failed: what went wrong, as the user reads it

    bool written() const { return status == SaveStatus::Written; }
};

using LineProducer = std::function<void(LineWriter&)>;

// Builds the file with produce and writes it, asking nothing.
SaveResult WriteDataFile(const std::filesystem::path& path, const LineProducer& produce,
                         const RegionalSettings& regional);

// What a save may offer when the folder is missing or the drive is not ready.
enum class SaveRetry { Offer, DoNotOffer };

// The program's save: WriteDataFile, then, when offered, the "Path Not Found"
// and "Disk Not Ready" questions (OK tries again, Cancel gives up); any other
// failure is shown with the critical icon.
SaveResult SaveDataFile(const std::filesystem::path& path, const LineProducer& produce,
                        const RegionalSettings& regional, Dialogs& dialogs, SaveRetry retry);

inline constexpr const char* kSavePathNotFoundText =
    "The program cannot find the drive path you last used.\r\nwould you like to try again?";
inline constexpr const char* kSavePathNotFoundTitle = "Path Not Found";
inline constexpr const char* kSaveDiskNotReadyText =
    "The disk this simulation is saved to is not ready.\r\nWould you like to try again?";
inline constexpr const char* kSaveDiskNotReadyTitle = "Disk Not Ready";
inline constexpr const char* kCannotSaveTitle = "Cannot Save File";

} // namespace zorv
