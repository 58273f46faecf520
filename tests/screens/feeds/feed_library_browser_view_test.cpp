// The Add Feeds window's work without its widgets, on fixture libraries:
// the category lists, the record lookup, the library switch and each
// failure's message.
#include "fixture_libraries.h"

#include "common/scripted_dialogs.h"
#include "screens/feeds/feed_library_browser_texts_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/feed_library_browser_view.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using feedlib::FeedLibrary;
using feedlib::LibraryAccess;
using feedlib::testing::TempFolder;
using feedlib::testing::WriteTextFile;
using Outcome = LibraryBrowsing::SwitchOutcome;
using Names = std::vector<std::string>;

class LibraryBrowsingTest : public ::testing::Test {
  protected:
    LibraryBrowsingTest() : libraries(folder.path()) {}

    // The one message shown since the last call.
    MessageRequest told()
    {
        const auto messages = dialogs.messages();
        EXPECT_EQ(messages.size(), seen + 1);
        seen = messages.size();
        return messages.empty() ? MessageRequest{} : messages.back();
    }
    void expectNothingTold() const { EXPECT_EQ(dialogs.messages().size(), seen); }
    // The library can be opened for writing: nobody holds it.
    static bool Released(const FeedLibraryEntry& entry)
    {
        try {
            FeedLibrary::Open(feedlib::LibraryFilePath(entry.FilePath, entry.FileName), LibraryAccess::ReadWrite,
                              entry.Password);
            return true;
        } catch (const feedlib::LibraryError&) {
            return false;
        }
    }

    TempFolder folder;
    FixtureLibraries libraries;
    ScriptedDialogs dialogs;
    std::size_t seen = 0;
};

TEST_F(LibraryBrowsingTest, TheListsHoldEachCategorysNamesSorted)
{
    LibraryBrowsing browsing({libraries.main()}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_TRUE(browsing.libraryOpen());
    const CategoryLists& lists = browsing.lists();
    // Sorted without regard to letter case; the nameless record and the one
    // whose category is in lower case are nowhere; Corn Grain is in two lists.
    EXPECT_EQ(lists[0], (Names{"* Oat Hay", "*Wheat Straw", "Oat Hay", "Timothy Hay"}));
    EXPECT_EQ(lists[1], (Names{"Alfalfa Hay"}));
    EXPECT_EQ(lists[2], (Names{"Corn Grain", "Corn Silage"}));
    EXPECT_EQ(lists[3], (Names{"barley", "Corn Grain"}));
    EXPECT_EQ(lists[4], (Names{"Soybean Meal"}));
    EXPECT_EQ(lists[5], (Names{"Brewers Grains"}));
    EXPECT_EQ(lists[6], (Names{"Limestone"}));
    EXPECT_EQ(lists[7], (Names{"Corn Grain (M)", "Dairy Pellet"}));
    expectNothingTold();
}

TEST_F(LibraryBrowsingTest, TheSameNameTwiceInOneCategoryIsListedTwice)
{
    LibraryBrowsing browsing({libraries.make("Twice", "Twice.mdb", "",
                                             {LibraryFeed("Wheat", kEnergyConcentrate),
                                              LibraryFeed("wheat", kEnergyConcentrate),
                                              LibraryFeed("Wheat", kEnergyConcentrate)})},
                             kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_EQ(browsing.lists()[3], (Names{"Wheat", "wheat", "Wheat"}));
}

TEST(LibraryLookupKey, AnAsteriskDropsTwoCharacters)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"*Corn", "orn"}, {"* Corn", "Corn"}, {"**Corn", "Corn"}, {"*", ""}, {"*x", ""}, {"Corn", "Corn"},
        {"Corn*", "Corn*"}, {"", ""},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(LookupKey(name), key) << name;
}

TEST_F(LibraryBrowsingTest, TheLookupFindsTheFirstExactName)
{
    LibraryBrowsing browsing({libraries.main()}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    auto value = [&](const std::string& name, const char* field) -> FieldValue {
        const auto record = browsing.record(name);
        if (!record)
            return std::string("(none)");
        const FieldValue* v = record->find(field);
        return v != nullptr ? *v : FieldValue(std::string("(no field)"));
    };
    // The first of two records of that name.
    EXPECT_EQ(value("Corn Grain", "CP (%DM)"), FieldValue(9.4));
    // Letter case and blanks count.
    EXPECT_EQ(value("corn grain", "CP (%DM)"), FieldValue(std::string("(none)")));
    EXPECT_EQ(value("Corn Grain ", "CP (%DM)"), FieldValue(std::string("(none)")));
    // "* Oat Hay" is looked up as "Oat Hay", which a record bears.
    EXPECT_EQ(value("* Oat Hay", "DM (%AF)"), FieldValue(90.5));
    // "*Wheat Straw" as "heat Straw", which none bears: the name as it
    // stands is tried next.
    EXPECT_EQ(value("*Wheat Straw", "DM (%AF)"), FieldValue(91.0));
    // A name nobody bears stops at the end of the table, and the library
    // goes on answering.
    EXPECT_FALSE(browsing.record("Nothing"));
    EXPECT_FALSE(browsing.record("*Nothing"));
    EXPECT_EQ(value("Limestone", "Ca (%)"), FieldValue(34.0));
    expectNothingTold();
}

// A feed the user selects is looked up at once: one the library does not
// hold (any more) is told.
TEST_F(LibraryBrowsingTest, AChosenFeedTheLibraryLacksIsTold)
{
    LibraryBrowsing browsing({libraries.main()}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_TRUE(browsing.checkChosen("Limestone"));
    expectNothingTold();
    EXPECT_FALSE(browsing.checkChosen("Nothing"));
    const MessageRequest message = told();
    EXPECT_EQ(message.text, FeedNotInLibraryText("Nothing"));
    EXPECT_EQ(message.title, kFeedNotInLibraryTitle);
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
}

TEST(AddFeedsCaption, OneFeedOrSeveral)
{
    EXPECT_STREQ(AddFeedsCaption(1), "&Add Feed");
    EXPECT_STREQ(AddFeedsCaption(2), "&Add Feeds");
    EXPECT_STREQ(AddFeedsCaption(8), "&Add Feeds");
}

TEST_F(LibraryBrowsingTest, AnEmptyLibraryShowsEmptyListsQuietly)
{
    const FeedLibraryEntry empty = libraries.empty();
    LibraryBrowsing browsing({empty, libraries.main()}, kStandardBuiltInLibraryPassword, dialogs);
    EXPECT_TRUE(browsing.load());
    for (const auto& list : browsing.lists())
        EXPECT_TRUE(list.empty());
    expectNothingTold();
    // Nothing is held open, and another library can still be chosen.
    EXPECT_TRUE(Released(empty));
    EXPECT_FALSE(browsing.record("Limestone"));
    EXPECT_EQ(browsing.switchTo(2), Outcome::Switched);
    EXPECT_EQ(browsing.lists()[6], (Names{"Limestone"}));
    browsing.close();
    EXPECT_TRUE(Released(empty));
}

TEST_F(LibraryBrowsingTest, TheLibraryIsHeldUntilItIsClosed)
{
    const FeedLibraryEntry main = libraries.main();
    LibraryBrowsing browsing({main}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_FALSE(Released(main));
    browsing.close();
    EXPECT_FALSE(browsing.libraryOpen());
    EXPECT_TRUE(Released(main));
    browsing.close(); // closing again is harmless
}

TEST_F(LibraryBrowsingTest, SwitchesThatChangeNothing)
{
    // One library only.
    LibraryBrowsing single({libraries.main()}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(single.load());
    EXPECT_EQ(single.switchTo(1), Outcome::Unchanged);
    // The library browsed.
    LibraryBrowsing two({libraries.entry("Main Library", "Main.mdb", kMainPassword), libraries.second()},
                        kStandardBuiltInLibraryPassword, dialogs);
    single.close();
    ASSERT_TRUE(two.load());
    EXPECT_EQ(two.switchTo(1), Outcome::Unchanged);
    EXPECT_EQ(two.currentLibrary(), 1);
    EXPECT_EQ(two.lists()[6], (Names{"Limestone"}));
    // No library open: library 1 failed at load.
    two.close();
    LibraryBrowsing failed({libraries.entry("Gone", "Gone.mdb", ""), libraries.entry("Second", "Second.mdb", "")},
                           kStandardBuiltInLibraryPassword, dialogs);
    EXPECT_FALSE(failed.load());
    EXPECT_EQ(told().text, kLibraryMovedText);
    EXPECT_EQ(failed.switchTo(2), Outcome::Unchanged);
    EXPECT_EQ(failed.currentLibrary(), 1);
    EXPECT_FALSE(failed.noLibrary());
    expectNothingTold();
}

TEST_F(LibraryBrowsingTest, ASwitchOpensTheNewLibraryAndReleasesTheOld)
{
    const FeedLibraryEntry main = libraries.main();
    const FeedLibraryEntry second = libraries.second();
    LibraryBrowsing browsing({main, second}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_EQ(browsing.switchTo(2), Outcome::Switched);
    EXPECT_EQ(browsing.currentLibrary(), 2);
    EXPECT_TRUE(Released(main));
    EXPECT_EQ(browsing.lists()[4], (Names{"Canola Meal"}));
    EXPECT_EQ(browsing.lists()[5], (Names{"Wheat Middlings"}));
    EXPECT_TRUE(browsing.lists()[0].empty());
    EXPECT_FALSE(browsing.record("Limestone"));
    EXPECT_EQ(browsing.switchTo(1), Outcome::Switched);
    EXPECT_EQ(browsing.lists()[6], (Names{"Limestone"}));
    expectNothingTold();
}

// A copy of one of the program's own libraries, listed without a password,
// opens with the program's password; the password given to the browsing is
// never shown.
TEST_F(LibraryBrowsingTest, ACopyOfTheProgramsOwnLibraryOpensWithoutAListedPassword)
{
    const std::string programPassword = "program-pw-5";
    FeedLibraryEntry copy = libraries.make("Colleague's Feeds", "Colleague.mdb", programPassword,
                                           {LibraryFeed("Rye Hay", kGrassForage, {{"DM (%AF)", 88.0}})});
    copy.Password.clear();
    LibraryBrowsing browsing({copy}, programPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_TRUE(browsing.libraryOpen());
    expectNothingTold();
    browsing.close();
    // Another password opens nothing.
    LibraryBrowsing other({copy}, "not-the-program's", dialogs);
    EXPECT_FALSE(other.load());
    EXPECT_EQ(told().text, kLibraryPasswordText);
}

TEST_F(LibraryBrowsingTest, AFailedSwitchLeavesNoLibrary)
{
    LibraryBrowsing browsing({libraries.main(), libraries.entry("Gone", "Gone.mdb", "")},
                             kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    EXPECT_EQ(browsing.switchTo(2), Outcome::Failed);
    const MessageRequest message = told();
    EXPECT_EQ(message.text, kLibraryMovedText);
    EXPECT_EQ(message.title, kLibraryErrorTitle);
    EXPECT_TRUE(browsing.noLibrary());
    EXPECT_FALSE(browsing.libraryOpen());
    for (const auto& list : browsing.lists())
        EXPECT_TRUE(list.empty());
    EXPECT_FALSE(browsing.record("Limestone"));
}

// Every way a library can fail to open is told in one message of the same
// kind (title "Error", OK, no icon), and the lists stay empty. The password
// is in no message.
TEST_F(LibraryBrowsingTest, EachFailureIsToldAndTheProgramGoesOn)
{
    const FeedLibraryEntry main = libraries.main();
    WriteTextFile(folder / "Notes.mdb", "These are not feeds.");
    WriteTextFile(folder / "Other.mdb", ""); // an empty database
    feedlib::testing::RunSql(folder / "Other.mdb", {"CREATE TABLE \"Prices\" (\"Item\" TEXT)"});
    const FeedLibraryEntry noNames =
        libraries.make("No Names", "NoNames.mdb", "", {}, {"ALTER TABLE \"Feed Library\" DROP COLUMN \"Category\""});

    struct Case {
        FeedLibraryEntry entry;
        std::string startsWith;
        bool namesFile;
        bool heldElsewhere = false;
    };
    const std::vector<Case> cases{
        {libraries.entry("Gone", "Gone.mdb", ""), kLibraryMovedText, false},
        {libraries.entry("Main", "Main.mdb", "secret-pw-77"), kLibraryPasswordText, false},
        {libraries.entry("Main", "Main.mdb", ""), kLibraryPasswordText, false},
        {main, kLibraryInUseText, true, true},
        {libraries.entry("Notes", "Notes.mdb", ""), kNotALibraryText, true},
        {libraries.entry("Other", "Other.mdb", ""), kNoLibraryTableText, true},
        {noNames, kNotALibraryText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.FileName + " " + c.entry.Password);
        std::unique_ptr<FeedLibrary> holder;
        if (c.heldElsewhere)
            holder = FeedLibrary::Open(folder / "Main.mdb", LibraryAccess::ReadOnly, kMainPassword);
        LibraryBrowsing browsing({c.entry}, kStandardBuiltInLibraryPassword, dialogs);
        EXPECT_FALSE(browsing.load());
        const MessageRequest message = told();
        EXPECT_EQ(message.text.rfind(c.startsWith, 0), 0u) << message.text;
        EXPECT_EQ(message.text.find(c.entry.FileName) != std::string::npos, c.namesFile) << message.text;
        EXPECT_EQ(message.text.find("secret-pw-77"), std::string::npos);
        EXPECT_EQ(message.title, kLibraryErrorTitle);
        EXPECT_EQ(message.icon, MessageIcon::None);
        EXPECT_EQ(message.buttons, MessageButtons::OK);
        for (const auto& list : browsing.lists())
            EXPECT_TRUE(list.empty());
        EXPECT_FALSE(browsing.libraryOpen());
    }
}

} // namespace
} // namespace zorv::testing
