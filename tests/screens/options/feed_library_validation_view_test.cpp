// The checks a database passes before it joins the feed-library list, on
// libraries built in the test: each refusal with its message, title, icon
// and button, and whether the tab leaves the entering of a new library.
#include "screens/options/feed_library_validation_view.h"

#include "library_files.h"
#include "platform/feedlib/feed_library.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

// gtest builds a new fixture for each test, so each test gets its own folder member and writes its
// libraries into it.
class LibraryValidation : public ::testing::Test {
  protected:
    // The frame every refusal checked here shares: the given title, the Information icon and a
    // single OK button. Each caller checks the text itself.
    static void ExpectNotice(const MessageRequest& message, const std::string& title)
    {
        EXPECT_EQ(message.title, title);
        EXPECT_EQ(message.icon, MessageIcon::Information);
        EXPECT_EQ(message.buttons, MessageButtons::OK);
    }
    // An unforeseen refusal puts the engine's number and description into one fixed text, and it
    // always leaves the entering. For example, 12 and "No current record." end it with "Error
    // Number :  12\r\n\r\nError Description :  No current record."
    static void ExpectUnforeseen(const std::optional<LibraryRefusal>& refusal, int number, const std::string& description)
    {
        // ASSERT returns from this helper when there is no refusal, so the lines below never read
        // an empty optional.
        ASSERT_TRUE(refusal);
        ExpectNotice(refusal->message, kUnforeseenErrorTitle);
        // The text is compared byte for byte, so the two blanks after each colon and every CR LF
        // pair must match.
        EXPECT_EQ(refusal->message.text, "An unforseen error has occurred.  Please report this information to product "
                                         "support.\r\n\r\nError Number :  " +
                                             std::to_string(number) + "\r\n\r\nError Description :  " + description);
        EXPECT_TRUE(refusal->leaveEntering);
    }

    TempFolder folder;
};

// An empty result means the library passed.
TEST_F(LibraryValidation, GoodLibrariesWithNullValuesPass)
{
    EXPECT_FALSE(ValidateFeedLibrary(GoodLibrary(folder, "Open.mdb"), "", kProgramPassword));
    // A library without a password passes whatever text is typed.
    EXPECT_FALSE(ValidateFeedLibrary(GoodLibrary(folder, "Open2.mdb"), "any password", kProgramPassword));
    EXPECT_FALSE(ValidateFeedLibrary(GoodLibrary(folder, "Locked.mdb", kLibraryPassword), kLibraryPassword,
                                     kProgramPassword));
    // Fields beyond the 80 may be missing.
    EXPECT_FALSE(ValidateFeedLibrary(
        GoodLibrary(folder, "Older.mdb", "", {DropColumn("Sugar"), DropColumn("Protein-A (%/hr)")}), "",
        kProgramPassword));
}

// A later read-write Open must succeed, which shows the check released the file. A file still held
// open gives error 5, as the busy case below shows.
TEST_F(LibraryValidation, TheLibraryIsClosedAgainAfterTheCheck)
{
    const auto file = GoodLibrary(folder, "Open.mdb");
    ASSERT_FALSE(ValidateFeedLibrary(file, "", kProgramPassword));
    EXPECT_NO_THROW(feedlib::FeedLibrary::Open(file, feedlib::LibraryAccess::ReadWrite, ""));
}

// Both Cu-Bio and IFN are gone, yet only IFN is named. The check stops at the first missing field
// in its own order, and IFN comes before Cu-Bio there.
TEST_F(LibraryValidation, TheFirstMissingRequiredFieldIsNamedAndTheEntryGoesOn)
{
    const auto refusal =
        ValidateFeedLibrary(GoodLibrary(folder, "Partial.mdb", "", {DropColumn("Cu-Bio"), DropColumn("IFN")}),
                            "", kProgramPassword);
    ASSERT_TRUE(refusal);
    ExpectNotice(refusal->message, kInvalidDatabaseTitle);
    EXPECT_EQ(refusal->message.text,
              "This database does not have the IFN feed component, so does not qualify as a feed library.");
    // Unlike every other refusal in these tests, this one keeps the user entering the new library.
    EXPECT_FALSE(refusal->leaveEntering);
}

TEST_F(LibraryValidation, WrongAndMissingPasswordsHaveTheirOwnMessages)
{
    const auto file = GoodLibrary(folder, "Locked.mdb", kLibraryPassword);
    const auto wrong = ValidateFeedLibrary(file, "hay&grain-24", kProgramPassword);
    ASSERT_TRUE(wrong);
    ExpectNotice(wrong->message, "Invalid Password");
    EXPECT_EQ(wrong->message.text, "The password you provided was incorrect.\r\n\r\n"
                                   "Please try adding this library to your list again with the proper password.");
    EXPECT_TRUE(wrong->leaveEntering);
    // The typed text must not be echoed anywhere in the message.
    EXPECT_EQ(wrong->message.text.find("hay&grain"), std::string::npos);

    // With nothing typed, the program's password is tried and fails on this library. The message
    // therefore asks for a password instead of calling one wrong.
    const auto missing = ValidateFeedLibrary(file, "", kProgramPassword);
    ASSERT_TRUE(missing);
    ExpectNotice(missing->message, "Password Required");
    EXPECT_EQ(missing->message.text,
              "This database requires a password to gain access.\r\n\r\nPlease try adding the library again.");
    EXPECT_TRUE(missing->leaveEntering);

    // The program's own password opens a library of the program's when none
    // is typed, never in place of one typed.
    const auto programs = GoodLibrary(folder, "Colleague.mdb", kProgramPassword);
    EXPECT_FALSE(ValidateFeedLibrary(programs, "", kProgramPassword));
    // The typed text "typed" is refused as wrong, even though the program's password would open
    // this library.
    const auto typed = ValidateFeedLibrary(programs, "typed", kProgramPassword);
    ASSERT_TRUE(typed);
    ExpectNotice(typed->message, "Invalid Password");
}

// A text file given the library's extension cannot be opened as a database at all, and gets its
// own title and text.
TEST_F(LibraryValidation, AFileThatIsNoFeedLibraryDatabaseIsRefused)
{
    const auto text = folder / "Rations.mdb";
    WriteTextFile(text, "Feed Name,CP\r\nCorn,9\r\n");
    const auto refusal = ValidateFeedLibrary(text, "", kProgramPassword);
    ASSERT_TRUE(refusal);
    ExpectNotice(refusal->message, "Unrecognized Database Format");
    EXPECT_EQ(refusal->message.text, "The feed library you are trying to import is not a ZORV feed library database."
                                     "\r\nTherefore it cannot be imported into the program.");
    EXPECT_TRUE(refusal->leaveEntering);
}

TEST_F(LibraryValidation, OtherFailuresGiveTheEnginesNumberAndDescription)
{
    // No table "Feed Library"; an empty table; a library held open elsewhere.
    ExpectUnforeseen(
        ValidateFeedLibrary(MakeLibrary(folder, "NoTable.mdb", "", {"DROP TABLE \"Feed Library\""}), "",
                            kProgramPassword),
        1, "The database has no table \"Feed Library\".");
    // MakeLibrary alone inserts no feed, so reading the first record fails with 12.
    ExpectUnforeseen(ValidateFeedLibrary(MakeLibrary(folder, "Empty.mdb", ""), "", kProgramPassword), 12,
                     "No current record.");
    const auto busy = GoodLibrary(folder, "Busy.mdb");
    // The holder keeps Busy.mdb open until the test ends, so validation meets error 5. Only the
    // number is checked, and the whole text is printed if the number is absent.
    auto holder = feedlib::FeedLibrary::Open(busy, feedlib::LibraryAccess::ReadWrite, "");
    const auto refusal = ValidateFeedLibrary(busy, "", kProgramPassword);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message.title, kUnforeseenErrorTitle);
    EXPECT_NE(refusal->message.text.find("Error Number :  5"), std::string::npos) << refusal->message.text;
    // A file gone since it was chosen.
    const auto gone = ValidateFeedLibrary(folder / "Gone.mdb", "", kProgramPassword);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->message.title, kUnforeseenErrorTitle);
}

// ----- Add Library's test open ---------------------------------------------------

TEST_F(LibraryValidation, TheTestOpenNeedsTheSugarFieldButNotItsValue)
{
    // The test open asks only that the Sugar column exist, so a Null value and a text value
    // ('n/a') both pass.
    EXPECT_FALSE(TestOpenFeedLibrary(GoodLibrary(folder, "Null.mdb"), "", kProgramPassword)); // Sugar is Null
    // Built with MakeLibrary, so this inserted row is the only feed and its Sugar holds text.
    EXPECT_FALSE(TestOpenFeedLibrary(
        MakeLibrary(folder, "Text.mdb", "",
                    {"INSERT INTO \"Feed Library\" (\"Feed Name\", \"Sugar\") VALUES ('Hay', 'n/a')"}),
        "", kProgramPassword));
    EXPECT_FALSE(TestOpenFeedLibrary(GoodLibrary(folder, "Locked.mdb", kLibraryPassword), kLibraryPassword,
                                     kProgramPassword));

    // Without the Sugar column the library is refused as the older format. The result holds the
    // message fields directly, with no leaveEntering to check.
    const auto older = TestOpenFeedLibrary(GoodLibrary(folder, "Older.mdb", "", {DropColumn("Sugar")}), "",
                                           kProgramPassword);
    ASSERT_TRUE(older);
    EXPECT_EQ(older->title, "Invalid Feed Library File");
    EXPECT_EQ(older->icon, MessageIcon::Information);
    EXPECT_EQ(older->text, "This Feed Library is in VARNO v. 4.0 format and cannot be accessed.\r\n\r\n"
                           "Please consult the Online Help for instructions on converting your feeds to v. 5.0 format.");
}

// With no password typed, a library of the program's opens with the
// program's own password; any other that wants a password is refused with
// "Password Required", as the full check refuses it.
TEST_F(LibraryValidation, TheTestOpenTriesTheProgramsPasswordWhenNoneIsTyped)
{
    // The program's password is tried only when nothing is typed; here it opens a library locked
    // with it.
    EXPECT_FALSE(
        TestOpenFeedLibrary(GoodLibrary(folder, "Colleague.mdb", kProgramPassword), "", kProgramPassword));
    // Locked with another password, the same empty entry gets "Password Required", with the same
    // text the full check gives.
    const auto missing =
        TestOpenFeedLibrary(GoodLibrary(folder, "Locked.mdb", kLibraryPassword), "", kProgramPassword);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->title, "Password Required");
    EXPECT_EQ(missing->icon, MessageIcon::Information);
    EXPECT_EQ(missing->buttons, MessageButtons::OK);
    EXPECT_EQ(
        missing->text,
        "This database requires a password to gain access.\r\n\r\nPlease try adding the library again.");
}

TEST_F(LibraryValidation, OtherTestOpenFailuresAreErrorsAddingTheLibrary)
{
    // A wrong typed password is not "Invalid Password" here. It is an error adding the library,
    // with a Critical icon and the engine's number 23.
    const auto wrong =
        TestOpenFeedLibrary(GoodLibrary(folder, "Locked.mdb", kLibraryPassword), "typed", kProgramPassword);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->title, "Error Adding Library");
    EXPECT_EQ(wrong->icon, MessageIcon::Critical);
    EXPECT_EQ(wrong->buttons, MessageButtons::OK);
    // The number after one blank for its sign, the description after a CR.
    EXPECT_EQ(wrong->text,
              "Error Number :   23\rError Description :  The password is not valid for this feed library.");

    const auto empty = TestOpenFeedLibrary(MakeLibrary(folder, "Empty.mdb", ""), "", kProgramPassword);
    ASSERT_TRUE(empty);
    // An empty library gives 12 in the same CR-separated layout as 23 above.
    EXPECT_EQ(empty->text, "Error Number :   12\rError Description :  No current record.");
    const auto text = folder / "Notes.mdb";
    WriteTextFile(text, "not a database");
    // A text file is refused here too; its message is not pinned.
    ASSERT_TRUE(TestOpenFeedLibrary(text, "", kProgramPassword));
    // A negative number fills the sign's place, so -3 follows only the label's two blanks, where
    // 23 had three.
    EXPECT_EQ(ErrorAddingLibraryText(-3, "x"), "Error Number :  -3\rError Description :  x");
}

} // namespace
} // namespace zorv::testing
