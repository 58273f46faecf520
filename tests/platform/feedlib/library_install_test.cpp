/*
 * Checks InstallMissingBuiltInLibraries, which copies the built-in library files and a licence
 * file from a program folder into a user folder, creating that folder when needed.
 * FillProgramFolder writes each file's own name into it as text, so every copy can be traced back
 * by its content, and BuiltInFeedLibraries supplies the list of names. The result lists the files
 * copied and the names missing from the program folder, and it carries an error text for failures
 * such as a folder that cannot be made. Files the user already has are never overwritten.
 */
#include "platform/feedlib/library_install.h"

#include "core/feed_library_entry.h"
#include "library_fixture.h"

namespace zorv::feedlib {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteTextFile;

// Only FileName of each entry is used here, so both arguments are left empty.
std::vector<std::string> BuiltInFileNames()
{
    std::vector<std::string> names;
    for (const auto& entry : BuiltInFeedLibraries("", ""))
        names.push_back(entry.FileName);
    return names;
}

// A program folder whose "libraries" hold their own names as text.
void FillProgramFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const auto& name : BuiltInFileNames())
        WriteTextFile(folder / name, "program copy of " + name);
    WriteTextFile(folder / kSourceTableLicence, "MIT License");
}

TEST(InstallBuiltInLibraries, FirstStartCreatesTheFolderAndCopiesAll)
{
    TempFolder temp;
    FillProgramFolder(temp / "program");
    const auto user = temp / "Documents/PEXO/ZORV Files/Feed Libraries";
    const auto result = InstallMissingBuiltInLibraries(temp / "program", user);
    EXPECT_TRUE(result.ok()) << result.error;
    // Five copies are expected: four built-in libraries plus the licence.
    EXPECT_EQ(result.copied.size(), 5u);
    for (const auto& name : BuiltInFileNames())
        EXPECT_EQ(ReadBytes(user / name), "program copy of " + name);
    EXPECT_EQ(ReadBytes(user / kSourceTableLicence), "MIT License");
    // Only the files themselves: no temporary copies are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user), {}), 5);
}

TEST(InstallBuiltInLibraries, NeverReplacesWhatTheUserHas)
{
    TempFolder temp;
    FillProgramFolder(temp / "program");
    const auto user = temp / "user";
    std::filesystem::create_directories(user);
    const std::string userLibrary = "VARNO User-Created Feeds Library.mdb";
    WriteTextFile(user / userLibrary, "my own feeds");
    WriteTextFile(user / "VARNO Feed Library.mdb", "edited by hand");

    const auto result = InstallMissingBuiltInLibraries(temp / "program", user);
    EXPECT_TRUE(result.ok()) << result.error;
    // Two libraries already exist in the user folder, so only the other two and the licence are
    // copied, in list order, and the user's files keep their content.
    EXPECT_EQ(result.copied, (std::vector<std::string>{"VARNO Tropical Feed Library.mdb",
                                                        "VARNO - DXR Feed Library.mdb", kSourceTableLicence}));
    EXPECT_EQ(ReadBytes(user / userLibrary), "my own feeds");
    EXPECT_EQ(ReadBytes(user / "VARNO Feed Library.mdb"), "edited by hand");

    // A second start finds everything in place.
    EXPECT_TRUE(InstallMissingBuiltInLibraries(temp / "program", user).copied.empty());
}

TEST(InstallBuiltInLibraries, ReportsLibrariesThatAreNowhere)
{
    TempFolder temp;
    FillProgramFolder(temp / "program");
    std::filesystem::remove(temp / "program" / "VARNO - DXR Feed Library.mdb");
    const auto result = InstallMissingBuiltInLibraries(temp / "program", temp / "user");
    // A missing source makes ok() false without setting error; it is listed as unavailable, while
    // the other three libraries and the licence are still copied.
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(result.unavailable, std::vector<std::string>{"VARNO - DXR Feed Library.mdb"});
    EXPECT_EQ(result.copied.size(), 4u);
}

TEST(InstallBuiltInLibraries, FolderThatCannotBeMadeIsAnError)
{
    TempFolder temp;
    FillProgramFolder(temp / "program");
    WriteTextFile(temp / "blocked", "a file where the folder should be");
    // A plain file sits where a parent folder must be created, so creation fails, error is filled
    // in and nothing is copied.
    const auto result = InstallMissingBuiltInLibraries(temp / "program", temp / "blocked" / "Feed Libraries");
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.copied.empty());
}

} // namespace
} // namespace zorv::feedlib
