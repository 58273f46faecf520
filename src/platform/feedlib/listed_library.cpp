/*
 * Tries the given password first, and retries with programPassword in one case only;
 * OpenListedLibrary just builds the entry's path and passes its password on.
 */
#include "platform/feedlib/listed_library.h"

#include "platform/feedlib/library_error.h"

namespace zorv::feedlib {

std::unique_ptr<FeedLibrary> OpenFeedLibrary(const std::filesystem::path& file, LibraryAccess access,
                                             std::string_view password, std::string_view programPassword)
{
    try {
        return FeedLibrary::Open(file, access, password);
    } catch (const LibraryError& error) {
        // Rethrows for any other condition, a non-empty given password, or an empty program
        // password; a WrongPassword from the retry propagates unchanged.
        if (error.condition() != LibraryCondition::WrongPassword || !password.empty() ||
            programPassword.empty())
            throw;
    }
    return FeedLibrary::Open(file, access, programPassword);
}

std::unique_ptr<FeedLibrary> OpenListedLibrary(const FeedLibraryEntry& entry, LibraryAccess access,
                                               std::string_view programPassword)
{
    return OpenFeedLibrary(LibraryFilePath(entry.FilePath, entry.FileName), access, entry.Password,
                           programPassword);
}

} // namespace zorv::feedlib
