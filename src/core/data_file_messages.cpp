/*
 * Builds and shows the critical-icon messages for data files that fail to load, all under the
 * "Error Loading Input File" title; the unreadable-file text names only the file's name, never its
 * folder, and ends by saying nothing was loaded.
 */
#include "core/data_file_messages.h"

namespace zorv {

void ShowCorruptedDataFile(Dialogs& dialogs)
{
    dialogs.inform(kCorruptedDataFileText, kErrorLoadingInputFileTitle, MessageIcon::Critical);
}

std::string UnreadableFileText(const std::filesystem::path& path, const std::string& description)
{
    return "The file " + path.filename().string() + " cannot be read: it is either incomplete or has been " +
           "corrupted (" + description + ").\r\n\r\nNothing has been loaded from it.";
}

void ShowUnreadableFile(Dialogs& dialogs, const std::filesystem::path& path, const std::string& description)
{
    dialogs.inform(UnreadableFileText(path, description), kErrorLoadingInputFileTitle, MessageIcon::Critical);
}

} // namespace zorv
