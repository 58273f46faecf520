// Saving a data file: the file's lines are built in memory, then written
// through a temporary file (atomic_file.h). A save tells its caller whether
// the file was written, the user gave up, or it failed; on failure the file
// on disk is as it was and the user is told why once: by the save's own
// "Cannot Save File" box, or by the caller's message when the caller asks for
// that (SaveFailureNotice::LeftToCaller and SaveFailureText). A file holding
// a text too long for a line, or too large in all, is not written, and the
// failure says so (data_file_limits.h).
#pragma once

#include "core/atomic_file.h"
#include "core/dialogs.h"
#include "core/line_writer.h"
#include "core/regional_settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zorv {

enum class SaveStatus {
    Written,
    GivenUp,
    Failed,
    Refused, // the save's guard did not let the write go on (SaveGuard)
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    int errorNumber = 0;
    std::string description; // for GivenUp and Failed: the error's description alone
    std::string message;     // the same with the file named, as the "Cannot Save File" box reads

    bool written() const { return status == SaveStatus::Written; }
};

// Who tells the user that a save failed. A screen whose command has a message
// of its own ("Cannot Save Feeds Collection Data File.") passes LeftToCaller
// and shows SaveFailureText(result, itsLine) when result.status is Failed;
// a save the user gave up at the retry question needs no message.
enum class SaveFailureNotice { Shown, LeftToCaller };

using LineProducer = std::function<void(LineWriter&)>;

// Stands around each write of a save, the first and each one the user asks
// to try again, right before it and after every question: it runs write,
// which puts bytes in the file, and returns its result, or does not let it
// go on and returns a result of its own (SaveStatus::Refused, with its
// description), which the save returns as it is, asking and telling
// nothing. No guard: the write goes on.
using SaveGuard = std::function<SaveResult(std::string_view bytes, const std::function<SaveResult()>& write)>;

// Builds the file with produce and writes it, asking nothing; owner says
// whose file it is (atomic_file.h).
SaveResult WriteDataFile(const std::filesystem::path& path, const LineProducer& produce,
                         const RegionalSettings& regional, FileOwner owner = FileOwner::User,
                         const SaveGuard& guard = {});

// What a save may offer when the folder is missing or the drive is not ready.
enum class SaveRetry { Offer, DoNotOffer };

// The program's save: WriteDataFile, then, when offered, the "Path Not Found"
// and "Disk Not Ready" questions (OK tries again, Cancel gives up); any other
// failure is shown with the critical icon, unless the caller tells it.
SaveResult SaveDataFile(const std::filesystem::path& path, const LineProducer& produce,
                        const RegionalSettings& regional, Dialogs& dialogs, SaveRetry retry,
                        SaveFailureNotice notice = SaveFailureNotice::Shown, const SaveGuard& guard = {});

// A save command's own failure message: "Error Number :  " and the number
// (a blank before a number that is not negative), "Error Description :  "
// and the description, an empty line and lastLine, the lines separated by
// single carriage returns.
std::string SaveFailureText(const SaveResult& result, const std::string& lastLine);

inline constexpr const char* kSavePathNotFoundText =
    "The program cannot find the drive path you last used.\r\nwould you like to try again?";
inline constexpr const char* kSavePathNotFoundTitle = "Path Not Found";
inline constexpr const char* kSaveDiskNotReadyText =
    "The disk this simulation is saved to is not ready.\r\nWould you like to try again?";
inline constexpr const char* kSaveDiskNotReadyTitle = "Disk Not Ready";
inline constexpr const char* kCannotSaveTitle = "Cannot Save File";

} // namespace zorv
