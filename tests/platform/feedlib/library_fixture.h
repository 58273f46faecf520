// Feed-library files built inside a test: a fresh folder per test, libraries
// made by the program's own Create, then shaped with plain SQL (dropped
// columns, odd values) the way files from elsewhere may look.
#pragma once

#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_error.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorv::feedlib::testing {

// A few iterations keep the tests quick; the standard count is far higher.
inline constexpr int kTestIterations = kMinPasswordIterations;

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorv-feedlib-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Runs SQL on a file directly, outside the library layer.
inline void RunSql(const std::filesystem::path& file, const std::vector<std::string>& statements)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    for (const std::string& sql : statements) {
        char* error = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (error != nullptr ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

// A standard library, then the statements.
inline std::filesystem::path MakeLibrary(const TempFolder& folder, const std::string& name, const std::string& password,
                                         const std::vector<std::string>& statements = {})
{
    const auto file = folder / name;
    FeedLibrary::Create(file, password, kTestIterations);
    RunSql(file, statements);
    return file;
}

inline void WriteTextFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
}

inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Expects body to throw LibraryError with the condition.
template <class Body>
void ExpectCondition(LibraryCondition condition, Body&& body)
{
    try {
        body();
        ADD_FAILURE() << "no LibraryError was thrown";
    } catch (const LibraryError& error) {
        EXPECT_EQ(static_cast<int>(error.condition()), static_cast<int>(condition)) << error.description();
    }
}

} // namespace zorv::feedlib::testing
