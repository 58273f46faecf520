// Feed-library files for the Feed Libraries tab's tests, made in the test
// by the program's own Create and shaped with plain SQL: a good library with
// one feed, with and without a password, and the ways a file can fall short.
#pragma once

#include "platform/feedlib/library_fixture.h"

#include <string>
#include <vector>

namespace zorv::testing {

using feedlib::testing::MakeLibrary;
using feedlib::testing::TempFolder;
using feedlib::testing::WriteTextFile;

inline constexpr const char* kLibraryPassword = "Hay&Grain-24";
// The program's own library password, tried when none is typed.
inline constexpr const char* kProgramPassword = "program-pw-5";
inline const std::string kOneFeed = "INSERT INTO \"Feed Library\" (\"Feed Name\") VALUES ('Corn silage')";

inline std::string DropColumn(const std::string& field)
{
    return "ALTER TABLE \"Feed Library\" DROP COLUMN \"" + field + "\"";
}

// A library with one feed whose every other value is Null.
inline std::string GoodLibrary(const TempFolder& folder, const std::string& name, const std::string& password = "",
                               std::vector<std::string> statements = {})
{
    statements.insert(statements.begin(), kOneFeed);
    return MakeLibrary(folder, name, password, statements).string();
}

} // namespace zorv::testing
