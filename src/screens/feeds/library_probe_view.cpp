/*
 * Checks that the first listed feed library can be opened before the browser opens.
 * ProbeMainFeedLibrary runs an attempt, by default OpenAndCloseLibrary, and turns each
 * LibraryError condition into a message through Dialogs, returning false once the user has been
 * told. Only conditions outside the named cases are retried, up to kLibraryProbeAttempts attempts
 * in all. The texts come from the CannotFindLibraryText overloads, LibraryReadFailureText and the
 * header's constants.
 */
#include "screens/feeds/library_probe_view.h"

#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_error.h"
#include "platform/feedlib/listed_library.h"

namespace zorv {
namespace {

using feedlib::LibraryCondition;

std::string WithFile(const std::string& text, const FeedLibraryEntry& entry)
{
    // The library's full path follows the message after two "\r", that is, after a blank line.
    return text + "\r\r" + feedlib::LibraryFilePath(entry.FilePath, entry.FileName).string();
}

} // namespace

void OpenAndCloseLibrary(const FeedLibraryEntry& entry, const std::string& programPassword)
{
    // Opening the table is part of the check; a LibraryError from opening the library or its table
    // reaches the caller.
    auto library = feedlib::OpenListedLibrary(entry, feedlib::LibraryAccess::ReadOnly, programPassword);
    library->openTable();
    library->close();
}

std::string CannotFindLibraryText(const std::string& defaultLibraryFolder)
{
    // The short form uses kLibraryMissingLine and the file name of the first entry that
    // BuiltInFeedLibraries returns for empty arguments.
    return CannotFindLibraryText(kLibraryMissingLine, defaultLibraryFolder,
                                 BuiltInFeedLibraries({}, {}).front().FileName);
}

std::string CannotFindLibraryText(const std::string& firstLine, const std::string& defaultLibraryFolder,
                                  const std::string& fileName)
{
    return firstLine + "\r\r1. If it has been moved, please move it back to :  " + defaultLibraryFolder +
           "\r\r2. If the name has been changed, please rename it to :  " + fileName +
           "\r\r3.  If the Library has been lost or corrupted, please re-install the program to get a new copy.";
}

std::string LibraryReadFailureText(const std::string& description)
{
    return "Error :  The feed library could not be read:\r" + description +
           "\r\rPlease check the disk or the network connection and try again.";
}

bool ProbeMainFeedLibrary(const Simulation& sim, Dialogs& dialogs)
{
    return ProbeMainFeedLibrary(sim, dialogs, [&sim](const FeedLibraryEntry& entry) {
        OpenAndCloseLibrary(entry, sim.BuiltInLibraryPassword);
    });
}

bool ProbeMainFeedLibrary(const Simulation& sim, Dialogs& dialogs, const LibraryProbeStep& attempt)
{
    // With no library listed, the missing-library message is shown and no attempt is made.
    if (sim.FeedLibraries.empty()) {
        dialogs.inform(CannotFindLibraryText(sim.DefaultLibraryFilePath), kCannotFindLibraryTitle,
             MessageIcon::Critical);
        return false;
    }
    const FeedLibraryEntry& entry = sim.FeedLibraries.front();
    // tries counts attempts from 1; with kLibraryProbeAttempts at 3, failures 1 and 2 continue and
    // the third is reported.
    for (int tries = 1;; ++tries) {
        try {
            attempt(entry);
            return true;
        } catch (const feedlib::LibraryError& error) {
            switch (error.condition()) {
            case LibraryCondition::FileNotFound:
                dialogs.inform(CannotFindLibraryText(sim.DefaultLibraryFilePath), kCannotFindLibraryTitle,
                     MessageIcon::Critical);
                return false;
            case LibraryCondition::WrongPassword:
                dialogs.inform(kLibraryPasswordText, kLibraryErrorTitle, MessageIcon::Critical);
                return false;
            case LibraryCondition::InUse:
                dialogs.inform(WithFile(kLibraryInUseText, entry), kCannotOpenLibraryTitle, MessageIcon::Critical);
                return false;
            case LibraryCondition::NotAFeedLibrary:
                dialogs.inform(WithFile(kNotALibraryText, entry), kCannotOpenLibraryTitle, MessageIcon::Critical);
                return false;
            case LibraryCondition::NoSuchTable:
                dialogs.inform(WithFile(kNoLibraryTableText, entry), kCannotOpenLibraryTitle, MessageIcon::Critical);
                return false;
            default:
                // A disk or network failure may pass: it is tried again a
                // few times before the user is told.
                if (tries < kLibraryProbeAttempts)
                    continue;
                // Only the last failure's description is shown.
                dialogs.inform(LibraryReadFailureText(error.description()), kCannotOpenLibraryTitle,
                     MessageIcon::Critical);
                return false;
            }
        }
    }
}

} // namespace zorv
