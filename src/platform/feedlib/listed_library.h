// Opening a library of the program's feed-library list, for Add Library's
// checks, Update Library Entry and every browse or write of a listed library.
//
// The built-in libraries and the user-created library carry the program's
// own password, and so do copies of them (a colleague's user-created
// library, say). The list keeps no password for such a copy, and no password
// a user could know opens it. So a library whose entry holds no password and
// that refuses to open for want of one is tried once more with the program's
// password, at every open: the password is never shown, stored in the list
// or written anywhere.
#pragma once

#include "core/feed_library_entry.h"
#include "platform/feedlib/feed_library.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace zorv::feedlib {

// Opens file with password; with no password, a library that wants one is
// opened with programPassword when that is its password. Throws what
// FeedLibrary::Open throws (WrongPassword when neither opens it).
std::unique_ptr<FeedLibrary> OpenFeedLibrary(const std::filesystem::path& file, LibraryAccess access,
                                             std::string_view password, std::string_view programPassword);

// The library of a list entry, with the entry's password.
std::unique_ptr<FeedLibrary> OpenListedLibrary(const FeedLibraryEntry& entry, LibraryAccess access,
                                               std::string_view programPassword);

} // namespace zorv::feedlib
