// Opening a library of the program's list: the entry's password, and for an
// entry without one, the program's own password tried once more.
#include "platform/feedlib/listed_library.h"

#include "library_fixture.h"

namespace zorv::feedlib {
namespace {

using testing::MakeLibrary;
using testing::TempFolder;

constexpr const char* kProgramPassword = "program-pw-5";

// The condition an open ends in; none when the library opened.
std::optional<LibraryCondition> Refusal(const std::filesystem::path& file, const std::string& password,
                                        const std::string& programPassword)
{
    try {
        OpenFeedLibrary(file, LibraryAccess::ReadOnly, password, programPassword)->close();
        return std::nullopt;
    } catch (const LibraryError& error) {
        return error.condition();
    }
}

TEST(ListedLibrary, AnEntryWithoutAPasswordTriesTheProgramsOwnOnce)
{
    TempFolder folder;
    const auto programs = MakeLibrary(folder, "Colleague.mdb", kProgramPassword);
    const auto others = MakeLibrary(folder, "Locked.mdb", "another-pw");
    const auto open = MakeLibrary(folder, "Open.mdb", "");
    const struct {
        const char* name;
        std::filesystem::path file;
        const char* password;
        const char* programPassword;
        std::optional<LibraryCondition> refusal;
    } cases[] = {
        {"the program's library, no password", programs, "", kProgramPassword, std::nullopt},
        {"the program's library, its password", programs, kProgramPassword, kProgramPassword, std::nullopt},
        // A password typed is the one tried, and the only one.
        {"the program's library, another password", programs, "typed", kProgramPassword,
         LibraryCondition::WrongPassword},
        {"the program's library, no program password", programs, "", "", LibraryCondition::WrongPassword},
        {"another's library, no password", others, "", kProgramPassword, LibraryCondition::WrongPassword},
        {"another's library, its password", others, "another-pw", kProgramPassword, std::nullopt},
        {"an open library", open, "", kProgramPassword, std::nullopt},
        {"no file", folder / "Gone.mdb", "", kProgramPassword, LibraryCondition::FileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refusal(c.file, c.password, c.programPassword), c.refusal);
    }
    // A list entry: its folder, file name and password; written through too.
    const FeedLibraryEntry entry{"Colleague's Feeds", "Colleague.mdb", folder.path().string(), ""};
    auto library = OpenListedLibrary(entry, LibraryAccess::ReadWrite, kProgramPassword);
    library->openTable();
    library->addNew();
    library->setValue("Feed Name", std::string("Rye Hay"));
    library->update();
    library->close();
    library = OpenFeedLibrary(programs, LibraryAccess::ReadOnly, kProgramPassword, "");
    library->openTable();
    EXPECT_EQ(library->recordCount(), 1u);
}

} // namespace
} // namespace zorv::feedlib
