/*
 * Exercises FeedLibrary end to end against real files made in a fresh temporary folder: opening
 * and refusing files, exclusive use across processes, cursor-style reading, and buffered writing.
 * Each test builds a library with MakeLibrary, which runs the program's own Create and then raw
 * SQL to reshape the file, and checks each failure through ExpectCondition, which requires a
 * LibraryError carrying one exact LibraryCondition. Writes follow the order addNew or edit, then
 * setValue, then update or cancelUpdate, and moving the cursor drops a change that was not stored.
 * Many tests reopen the file or compare its raw bytes afterwards, so what reached disk is checked
 * and not just the in-memory state.
 */
#include "library_fixture.h"

#include "common/named_pipe.h"
#include "platform/feedlib/library_fields.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zorv::feedlib {
namespace {

using testing::ExpectCondition;
using testing::MakeLibrary;
using testing::ReadBytes;
using testing::TempFolder;

// Password for the protected libraries; the case test below uses a variant that differs from it
// only in letter case.
constexpr const char* kPassword = "Zv#Lib-07";

// Reads the feed name of the current record; std::get throws std::bad_variant_access when the
// value holds another alternative, so callers must stand on a record whose name was written as
// text.
std::string FeedNameAt(const FeedLibrary& library)
{
    return std::get<std::string>(library.value(kFeedNameField));
}

// ----- Opening ---------------------------------------------------------------

TEST(FeedLibraryOpen, MissingFileIsNotFoundAndNothingIsCreated)
{
    TempFolder folder;
    const auto file = folder / "Missing.mdb";
    // Both access modes are tried because a read-write open must not create the file as a side
    // effect; the existence check after the loop shows that neither did.
    for (auto access : {LibraryAccess::ReadOnly, LibraryAccess::ReadWrite})
        ExpectCondition(LibraryCondition::FileNotFound, [&] { FeedLibrary::Open(file, access, kPassword); });
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(FeedLibraryOpen, ProtectedLibraryNeedsItsPassword)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Protected.mdb", kPassword);
    ExpectCondition(LibraryCondition::WrongPassword, [&] { FeedLibrary::Open(file, LibraryAccess::ReadOnly, "wrong"); });
    // An empty password against a protected file is refused like a wrong one; it is not taken to
    // mean that no password is given.
    ExpectCondition(LibraryCondition::WrongPassword, [&] { FeedLibrary::Open(file, LibraryAccess::ReadOnly, ""); });
    // Letter case counts in a password.
    ExpectCondition(LibraryCondition::WrongPassword,
                    [&] { FeedLibrary::Open(file, LibraryAccess::ReadOnly, "zv#lib-07"); });
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword);
    EXPECT_TRUE(library->isOpen());
}

TEST(FeedLibraryOpen, PasswordItselfIsNeverStored)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Protected.mdb", kPassword);
    // Scans the raw file bytes for the plain password text; npos means no copy of it appears
    // anywhere in the file.
    EXPECT_EQ(ReadBytes(file).find(kPassword), std::string::npos);
}

TEST(FeedLibraryOpen, UnprotectedLibraryOpensWithOrWithoutPassword)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Open.mdb", "");
    EXPECT_NO_THROW(FeedLibrary::Open(file, LibraryAccess::ReadOnly, ""));
    // On an unprotected library, any supplied password is ignored rather than rejected.
    EXPECT_NO_THROW(FeedLibrary::Open(file, LibraryAccess::ReadOnly, "anything"));
}

TEST(FeedLibraryOpen, FilesThatAreNotFeedLibraries)
{
    TempFolder folder;
    const auto text = folder / "Notes.mdb";
    testing::WriteTextFile(text, "Feed Name,CP\nCorn,9\n");
    // The file has the library extension but text content, so the name alone never qualifies a
    // file.
    ExpectCondition(LibraryCondition::NotAFeedLibrary, [&] { FeedLibrary::Open(text, LibraryAccess::ReadOnly, ""); });

    const auto empty = folder / "Empty.mdb";
    testing::WriteTextFile(empty, "");
    // A zero-byte file gets the same condition, not FileNotFound or EngineFailure.
    ExpectCondition(LibraryCondition::NotAFeedLibrary, [&] { FeedLibrary::Open(empty, LibraryAccess::ReadOnly, ""); });

    const auto directory = folder / "Folder.mdb";
    std::filesystem::create_directory(directory);
    // A directory with a library-like name is refused with the same condition too.
    ExpectCondition(LibraryCondition::NotAFeedLibrary,
                    [&] { FeedLibrary::Open(directory, LibraryAccess::ReadOnly, ""); });
    // Nothing was written into the text file.
    EXPECT_EQ(ReadBytes(text), "Feed Name,CP\nCorn,9\n");
}

// A named pipe is no library, and is refused without waiting for something
// to write into it (which would freeze the program).
TEST(FeedLibraryOpen, APipeIsRefusedWithoutWaiting)
{
    TempFolder folder;
    const auto pipe = folder / "Pipe.mdb";
    ASSERT_TRUE(zorv::testing::MakeNamedPipe(pipe));
    // The lambda maps a thrown LibraryError to its condition and a successful open to
    // EngineFailure, so a pipe that is accepted also fails the final check; an empty result is
    // read as the open having waited.
    const auto condition = zorv::testing::OpenedWithoutWaiting(pipe, [&] {
        try {
            FeedLibrary::Open(pipe, LibraryAccess::ReadOnly, "");
        } catch (const LibraryError& e) {
            return e.condition();
        }
        return LibraryCondition::EngineFailure;
    });
    ASSERT_TRUE(condition.has_value()) << "opening the pipe waited for a writer";
    EXPECT_EQ(*condition, LibraryCondition::NotAFeedLibrary);
}

TEST(FeedLibraryOpen, DatabaseWithoutTheTable)
{
    TempFolder folder;
    // Swaps the library table for an unrelated one: Open still succeeds, because the file is a
    // valid database, and the refusal comes only at openTable.
    const auto file = MakeLibrary(folder, "Other.mdb", "", {"DROP TABLE \"Feed Library\"", "CREATE TABLE Cows (Name TEXT)"});
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    ExpectCondition(LibraryCondition::NoSuchTable, [&] { library->openTable(); });
}

TEST(FeedLibraryOpen, ViewNamedLikeTheTableIsNotRead)
{
    TempFolder folder;
    // The data moves to another table and a view takes the expected name; NoSuchTable shows that
    // only a real table with that name is accepted.
    const auto file = MakeLibrary(folder, "View.mdb", "",
                                  {"ALTER TABLE \"Feed Library\" RENAME TO Hidden",
                                   "CREATE VIEW \"Feed Library\" AS SELECT * FROM Hidden"});
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    ExpectCondition(LibraryCondition::NoSuchTable, [&] { library->openTable(); });
}

TEST(FeedLibraryOpen, DamagedPasswordRecordIsRefused)
{
    TempFolder folder;
    // A crafted iteration count must neither stall the program nor open the file.
    const auto file = MakeLibrary(folder, "Crafted.mdb", kPassword,
                                  {"UPDATE \"Password Verifier\" SET \"Iterations\" = 2000000000"});
    ExpectCondition(LibraryCondition::NotAFeedLibrary,
                    [&] { FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword); });
}

// ----- Exclusive use -----------------------------------------------------------

TEST(FeedLibraryLock, SecondOpenIsRefusedUntilTheFirstCloses)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Shared.mdb", kPassword);
    auto first = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword);
    // While the first handle is open, every further open in either mode is refused with InUse.
    ExpectCondition(LibraryCondition::InUse, [&] { FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword); });
    ExpectCondition(LibraryCondition::InUse, [&] { FeedLibrary::Open(file, LibraryAccess::ReadWrite, kPassword); });
    first->close();
    // A read-write open succeeds once the first handle is closed, so close releases the lock.
    EXPECT_NO_THROW(FeedLibrary::Open(file, LibraryAccess::ReadWrite, kPassword));
}

TEST(FeedLibraryLock, LockDiesWithACrashedProcess)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Crash.mdb", kPassword);
    // The pipe lets the parent wait until the child really holds the library before it tests the
    // lock; without it the check could run too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Child branch: pause keeps it holding the library until it is killed, and _exit skips
    // destructors and atexit handlers, so the forked copy never runs the test framework's
    // teardown.
    if (child == 0) {
        // The child holds the library open and is then killed.
        auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, kPassword);
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has written its byte, that is, until its Open returned.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // While the child is alive, its lock refuses the parent even for a read-only open.
    ExpectCondition(LibraryCondition::InUse, [&] { FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword); });
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // After SIGKILL the child never ran close, yet this open succeeds, so the lock ends with the
    // process; the folder count of one below shows that only the library file remains.
    EXPECT_NO_THROW(FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword));
    // No lock file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// ----- Reading -------------------------------------------------------------------

TEST(FeedLibraryRead, RecordsInTableOrderWithNullAndFieldsByName)
{
    TempFolder folder;
    // The rows are inserted out of alphabetical order, with IFN as NULL, a real code and an empty
    // string, so order, Null and text are all checked.
    const auto file = MakeLibrary(folder, "Order.mdb", "",
                                  {"INSERT INTO \"Feed Library\" (\"Feed Name\", \"CP (%DM)\", \"IFN\") "
                                   "VALUES ('Zebra grass', 8.5, NULL), ('Alfalfa', 20, '1-00-059'), ('Barley', 12, '')"});
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    library->openTable();
    ASSERT_EQ(library->recordCount(), 3u);
    std::vector<std::string> names;
    // Iterates the cursor the way callers are expected to: moveFirst, then moveNext until eof.
    for (library->moveFirst(); !library->eof(); library->moveNext())
        names.push_back(FeedNameAt(*library));
    EXPECT_EQ(names, (std::vector<std::string>{"Zebra grass", "Alfalfa", "Barley"})); // not sorted

    library->moveFirst();
    EXPECT_DOUBLE_EQ(std::get<double>(library->value("cp (%dm)")), 8.5); // names ignore letter case
    EXPECT_TRUE(IsNull(library->value(kIfnField)));
    EXPECT_TRUE(IsNull(library->value("Sugar"))); // never written: Null
    // A field the table lacks is an error, unlike a field that exists but was never written, which
    // reads as Null.
    ExpectCondition(LibraryCondition::NoSuchField, [&] { library->value("Colour"); });
    library->moveNext();
    EXPECT_EQ(std::get<std::string>(library->value(kIfnField)), "1-00-059");
}

TEST(FeedLibraryRead, EmptyTableAndMovingPastTheEnd)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Empty.mdb", kPassword);
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword);
    library->openTable();
    // A fresh library has no records, so eof is true at once after openTable.
    EXPECT_TRUE(library->eof());
    // On an empty table, moveFirst, value and moveNext all report NoCurrentRecord instead of
    // returning quietly.
    ExpectCondition(LibraryCondition::NoCurrentRecord, [&] { library->moveFirst(); });
    ExpectCondition(LibraryCondition::NoCurrentRecord, [&] { library->value(kFeedNameField); });
    ExpectCondition(LibraryCondition::NoCurrentRecord, [&] { library->moveNext(); });
}

TEST(FeedLibraryRead, ClosingTwiceIsTheClosedCondition)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Close.mdb", "");
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    library->openTable();
    library->close();
    EXPECT_FALSE(library->isOpen());
    // Once closed, a second close and any cursor call report Closed, so close cannot be repeated
    // freely.
    ExpectCondition(LibraryCondition::Closed, [&] { library->close(); });
    ExpectCondition(LibraryCondition::Closed, [&] { library->moveFirst(); });
}

// ----- Writing -------------------------------------------------------------------

TEST(FeedLibraryWrite, ReadOnlyLibraryRefusesChangesAndStaysUnchanged)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Locked.mdb", "", {"INSERT INTO \"Feed Library\" (\"Feed Name\") VALUES ('Oats')"});
    // The bytes are captured before opening so that any write at all, even to metadata, would show
    // in the final comparison.
    const std::string before = ReadBytes(file);
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    library->openTable();
    // With read-only access, addNew, edit and deleteCurrent are all refused before any value can
    // be set.
    ExpectCondition(LibraryCondition::ReadOnly, [&] { library->addNew(); });
    ExpectCondition(LibraryCondition::ReadOnly, [&] { library->edit(); });
    ExpectCondition(LibraryCondition::ReadOnly, [&] { library->deleteCurrent(); });
    library->close();
    EXPECT_EQ(ReadBytes(file), before);
}

// A library file marked read-only and opened for writing refuses every
// change and stays as it was, even for a user the system lets write it
// (root), as for anyone else. Before, root's changes were stored.
TEST(FeedLibraryWrite, ALibraryMarkedReadOnlyRefusesChangesWhoeverTheUser)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Marked.mdb", "", {"INSERT INTO \"Feed Library\" (\"Feed Name\") VALUES ('Oats')"});
    // Only the read bits are left, so the file itself is read-only while the library is still
    // opened with read-write access.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const std::string before = ReadBytes(file);
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, "");
    library->openTable();
    // Unlike a read-only open, addNew and setValue are accepted here; the refusal comes at update,
    // when the change would be stored.
    library->addNew();
    library->setValue(kFeedNameField, std::string("Barley"));
    ExpectCondition(LibraryCondition::ReadOnly, [&] { library->update(); });
    library->moveFirst();
    library->edit();
    library->setValue(kFeedNameField, std::string("Rye"));
    ExpectCondition(LibraryCondition::ReadOnly, [&] { library->update(); });
    // deleteCurrent is refused as well, and the byte comparison after close shows that nothing
    // reached the file.
    ExpectCondition(LibraryCondition::ReadOnly, [&] { library->deleteCurrent(); });
    library->close();
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(FeedLibraryWrite, AddEditAndDeleteAreStored)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "User.mdb", kPassword);
    {
        auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, kPassword);
        library->openTable();
        // Appends three records in one session, each stored by its own update.
        for (const char* name : {"First", "Second", "Third"}) {
            library->addNew();
            library->setValue(kFeedNameField, std::string(name));
            library->setValue(kReadOnlyField, false);
            library->setValue("CP (%DM)", 10.0);
            library->update();
        }
        EXPECT_TRUE(library->eof()); // the position stays where it was: past the end
        library->moveFirst();
        // moveFirst then moveNext lands on Second, which is edited to 44 and read back at once
        // from the cursor.
        library->moveNext();
        library->edit();
        library->setValue("CP (%DM)", 44.0);
        library->update();
        EXPECT_DOUBLE_EQ(std::get<double>(library->value("CP (%DM)")), 44.0);
        library->moveFirst();
        // After deleteCurrent the cursor stands on no record, so value fails until the cursor
        // moves.
        library->deleteCurrent();
        ExpectCondition(LibraryCondition::NoCurrentRecord, [&] { library->value(kFeedNameField); });
        library->moveNext(); // onto the record after the deleted one
        EXPECT_EQ(FeedNameAt(*library), "Second");
    }
    // Reopening checks that all three writes were stored: First is gone, Second keeps 44, and the
    // false written to the read-only field reads back as the double 0.0.
    auto reopened = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword);
    reopened->openTable();
    ASSERT_EQ(reopened->recordCount(), 2u);
    reopened->moveFirst();
    EXPECT_EQ(FeedNameAt(*reopened), "Second");
    EXPECT_DOUBLE_EQ(std::get<double>(reopened->value("CP (%DM)")), 44.0);
    EXPECT_EQ(std::get<double>(reopened->value(kReadOnlyField)), 0.0);
    reopened->moveNext();
    EXPECT_EQ(FeedNameAt(*reopened), "Third");
}

TEST(FeedLibraryWrite, ChangesNotStoredAreDropped)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Drop.mdb", "", {"INSERT INTO \"Feed Library\" (\"Feed Name\") VALUES ('Oats')"});
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, "");
    library->openTable();
    library->edit();
    library->setValue(kFeedNameField, std::string("Renamed"));
    // cancelUpdate ends the edit, so update then finds nothing to store.
    library->cancelUpdate();
    ExpectCondition(LibraryCondition::NotEditing, [&] { library->update(); });
    library->edit();
    library->setValue(kFeedNameField, std::string("Renamed"));
    // A second edit is dropped by moving, after which setValue is also refused; the name read back
    // is still the stored one.
    library->moveFirst(); // moving drops the change too
    ExpectCondition(LibraryCondition::NotEditing, [&] { library->update(); });
    ExpectCondition(LibraryCondition::NotEditing, [&] { library->setValue(kFeedNameField, std::string("X")); });
    EXPECT_EQ(FeedNameAt(*library), "Oats");
}

TEST(FeedLibraryWrite, MissingFieldStopsTheWriteBeforeAnythingIsStored)
{
    TempFolder folder;
    // Drops a column that a current library has, as in an older file.
    const auto file = MakeLibrary(folder, "Old.mdb", "", {"ALTER TABLE \"Feed Library\" DROP COLUMN \"Sugar\""});
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, "");
    library->openTable();
    library->addNew();
    library->setValue(kFeedNameField, std::string("Molasses"));
    // setValue on the missing field fails at once, and the record begun by addNew is never stored.
    ExpectCondition(LibraryCondition::NoSuchField, [&] { library->setValue("Sugar", 60.0); });

    LibraryRecord record;
    record.set(kFeedNameField, std::string("Beet pulp"));
    record.set("Sugar", 8.0);
    // appendRecords checks every field before writing, so no record is stored; the reopened table
    // shows zero records.
    ExpectCondition(LibraryCondition::NoSuchField, [&] { library->appendRecords({record}); });
    library->close();
    auto reopened = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    reopened->openTable();
    EXPECT_EQ(reopened->recordCount(), 0u);
}

TEST(FeedLibraryWrite, FailedStoreRollsBackAndKeepsTheRecord)
{
    TempFolder folder;
    const auto file = folder / "Checked.mdb";
    // A table from elsewhere with a constraint the program does not know.
    testing::WriteTextFile(file, "");
    // The table is built by hand with a CHECK constraint, so the database engine, not the library,
    // rejects the negative value.
    testing::RunSql(file, {"CREATE TABLE \"Feed Library\" (\"Feed Name\" TEXT, \"CP (%DM)\" REAL CHECK (\"CP (%DM)\" >= 0))",
                           "INSERT INTO \"Feed Library\" VALUES ('Corn', 9)"});
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, "");
    library->openTable();
    library->moveFirst();
    library->edit();
    library->setValue("CP (%DM)", -5.0);
    // The rejected store is reported as EngineFailure, and the record then reads back its stored
    // 9, not the value that was refused.
    ExpectCondition(LibraryCondition::EngineFailure, [&] { library->update(); });
    EXPECT_DOUBLE_EQ(std::get<double>(library->value("CP (%DM)")), 9.0);
    // The library is still usable: a later store works.
    library->edit();
    library->setValue("CP (%DM)", 10.0);
    // A later edit and update still succeed, so the failed store left the library usable, and the
    // reopened file holds 10.
    library->update();
    library->close();
    auto reopened = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    reopened->openTable();
    reopened->moveFirst();
    EXPECT_DOUBLE_EQ(std::get<double>(reopened->value("CP (%DM)")), 10.0);
}

TEST(FeedLibraryWrite, NamesAreDataNeverSql)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "Quotes.mdb", "");
    // The name holds quotes and SQL text; reading it back unchanged after reopening, with the
    // table still there, shows that values are bound as data.
    const std::string name = "Robert'); DROP TABLE \"Feed Library\"; --";
    {
        auto library = FeedLibrary::Open(file, LibraryAccess::ReadWrite, "");
        library->openTable();
        library->addNew();
        library->setValue(kFeedNameField, name);
        library->update();
    }
    auto reopened = FeedLibrary::Open(file, LibraryAccess::ReadOnly, "");
    reopened->openTable();
    reopened->moveFirst();
    EXPECT_EQ(FeedNameAt(*reopened), name);
}

TEST(FeedLibraryCreate, NeverReplacesAFile)
{
    TempFolder folder;
    const auto file = folder / "Mine.mdb";
    testing::WriteTextFile(file, "keep me");
    // Create on a path that already exists fails with EngineFailure and leaves the file's bytes as
    // they were.
    ExpectCondition(LibraryCondition::EngineFailure, [&] { FeedLibrary::Create(file, "", testing::kTestIterations); });
    EXPECT_EQ(ReadBytes(file), "keep me");
}

TEST(FeedLibraryCreate, NewLibraryHasTheEightyEightFields)
{
    TempFolder folder;
    const auto file = MakeLibrary(folder, "New.mdb", kPassword);
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kPassword);
    library->openTable();
    ASSERT_EQ(library->fieldNames().size(), kLibraryFieldCount);
    for (std::size_t i = 0; i < kLibraryFieldCount; ++i)
        EXPECT_EQ(library->fieldNames()[i], LibraryFields()[i].name);
    // A new library lacks none of the fields that FirstMissingNeededField requires.
    EXPECT_EQ(FirstMissingNeededField(library->fieldNames()), std::nullopt);
}

} // namespace
} // namespace zorv::feedlib
