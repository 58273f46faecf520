// One feed-library database the program offers.
#pragma once

#include <string>
#include <vector>

namespace zorv {

struct FeedLibraryEntry {
    std::string LibraryName;
    std::string FileName;
    std::string FilePath; // folder, without a closing separator
    std::string Password; // held in memory only, never written to any file
};

// The standard value of the built-in libraries' password. The program reads
// the setting "FeedLibraries/BuiltInPassword" of its settings store and falls
// back to this; the value is never written to the settings file, logged or
// shown.
inline constexpr const char* kStandardBuiltInLibraryPassword = "Zv#Lib-07";

// Entries 1 to 4: the built-in libraries, entry 4 the user-created one.
inline constexpr int kBuiltInLibraryCount = 4;
inline constexpr int kUserCreatedLibraryEntry = 4;

// The four built-in entries, all in folder with the given password.
std::vector<FeedLibraryEntry> BuiltInFeedLibraries(const std::string& folder, const std::string& password);

} // namespace zorv
