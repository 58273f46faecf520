/*
 * Builds the four built-in library entries in a fixed order, each with the same folder and
 * password; the user-created library comes last, as entry 4.
 */
#include "core/feed_library_entry.h"

namespace zorv {

std::vector<FeedLibraryEntry> BuiltInFeedLibraries(const std::string& folder, const std::string& password)
{
    return {
        {"VARNO Feed Library", "VARNO Feed Library.mdb", folder, password},
        {"VARNO Tropical Feed Library", "VARNO Tropical Feed Library.mdb", folder, password},
        {"DXR Feed Library", "VARNO - DXR Feed Library.mdb", folder, password},
        {"User-Created Feeds Library", "VARNO User-Created Feeds Library.mdb", folder, password},
    };
}

} // namespace zorv
