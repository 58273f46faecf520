// Messages that several data-file readers share.
#pragma once

#include "core/dialogs.h"
#include "core/line_reader.h"
#include "core/read_result.h"

#include <filesystem>
#include <string>

namespace zorv {

inline constexpr const char* kIncorrectFileFormatTitle = "Incorrect File Format";
inline constexpr const char* kNotAFeedsCollectionFileText =
    "This is not a ZORV Feeds Collection Data File.  Load process aborted.";
inline constexpr const char* kNotAnAnimalGroupFileText =
    "This is not a ZORV Animal Group Data File.  Load process aborted.";
inline constexpr const char* kCorruptedDataFileText = "This data file has been corrupted.  Loading Default Data file.";
inline constexpr const char* kErrorLoadingInputFileTitle = "Error Loading Input File";

// The wrong-last-line message of the sections.
void ShowCorruptedDataFile(Dialogs& dialogs);

// A file loaded on its own that cannot be read (it ends early, a line does
// not convert, a count or a name is wrong, or it cannot be opened): the
// message names the file, and nothing has been loaded.
void ShowUnreadableFile(Dialogs& dialogs, const std::filesystem::path& path, const std::string& description);
std::string UnreadableFileText(const std::filesystem::path& path, const std::string& description);

// Loads a file that holds one section alone: reads it with read(LineReader&)
// and hands what was read to install, whose answer it returns. A failure
// shows the reader's own message (showError answers false when it has none)
// or names the file as unreadable; nothing is installed then.
template <class Read, class ShowError, class Install>
bool LoadFileOnItsOwn(const std::filesystem::path& path, const RegionalSettings& regional, Dialogs& dialogs,
                      Read&& read, ShowError&& showError, Install&& install)
{
    try {
        LineReader in = LineReader::open(path, regional);
        auto result = read(in);
        if (!result) {
            if (!showError(result.error()))
                ShowUnreadableFile(dialogs, path, result.error().description);
            return false;
        }
        return install(std::move(result.value()));
    } catch (const ProgramError& e) {
        ShowUnreadableFile(dialogs, path, e.description());
        return false;
    }
}

} // namespace zorv
