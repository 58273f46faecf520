// The personal feed library's two commands on fixture libraries with
// scripted answers: every question and message, the record written, the
// exact name match, and the library closed again on every path.
#include "fixture_libraries.h"

#include "common/scripted_dialogs.h"
#include "core/created_feed.h"
#include "platform/feedlib/library_fields.h"
#include "screens/feeds/feed_library_browser_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/personal_library_view.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using feedlib::FeedLibrary;
using feedlib::LibraryAccess;
using feedlib::LibraryField;
using feedlib::testing::TempFolder;
using FollowUp = PersonalLibraryFollowUp;

// Shared by the fixture library and the settings' entries; the "another password" case overwrites
// the entry's copy so that opening fails.
inline constexpr const char* kUserPassword = "user-pw";

// A record the user saved once (Read Only False).
LibraryRecord SavedFeed(const std::string& name, double dm)
{
    // Read Only false marks a record the user may replace or delete; the DM tells duplicate names
    // apart in records(), for example 80 against 70 for the two Barley Mix copies.
    return LibraryRecord({{"Feed Name", name}, {"Category", std::string(kGrassForage)}, {"Read Only", false},
                          {"DM (%AF)", dm}});
}

// Kept apart from the gtest fixture so that looped cases can build a fresh scene each time.
// Members are initialised in declaration order, so folder exists before libraries is built from
// its path.
class PersonalLibraryScene {
  public:
    // The user library holds Barley Mix twice (both saved by the user), the
    // protected Wheat and Oats, whose "Read Only" has no value.
    PersonalLibraryScene() : libraries(folder.path())
    {
        // The order matters: the two Barley Mix copies show that only the first match is replaced
        // or removed. Wheat comes from LibraryFeed with no DM, and Oats has a null Read Only, so
        // both read back with DM -1.
        userRecords = {SavedFeed("Barley Mix", 80), LibraryFeed("Wheat", kEnergyConcentrate),
                       SavedFeed("Barley Mix", 70),
                       LibraryRecord({{"Feed Name", std::string("Oats")}, {"Category", std::string(kEnergyConcentrate)},
                                      {"Read Only", std::monostate{}}})};
        // The entries point into the temporary folder, but no file exists until makeUserLibrary
        // runs. AMissingLibrary depends on this.
        sim.FeedLibraries = BuiltInFeedLibraries(folder.path().string(), kUserPassword);
        sim.DefaultLibraryFilePath = folder.path().string();
        // "wheat " differs from the library's Wheat only in case and a trailing blank. Every feed
        // starts read-only so the tests can see a save clear the flag. DM 33.5 is unlike any
        // fixture DM (80, 70 or null), so a written record is easy to spot.
        for (const char* name : {"Corn Silage", "Barley Mix", "Wheat", "Oats", "wheat "}) {
            auto feed = std::make_shared<FeedClass>(CreatedFeed(kGrainTypeForage));
            feed->FeedName = name;
            feed->ReadOnly = true;
            feed->DM = 33.5f;
            sim.FeedsCollection.add(name, feed);
        }
        // Corn Silage is not in the user library, so by default a save asks Create New Feed and a
        // removal answers Record Not Present.
        sim.CurrentFeedName = "Corn Silage";
    }
    // The user library, with the records given (the standard ones unless
    // told), under the settings' file name.
    void makeUserLibrary(const std::vector<LibraryRecord>* records = nullptr,
                         const std::vector<std::string>& sql = {})
    {
        // A null pointer selects the standard four records, and an empty vector gives an empty
        // table. The SQL statements run against the new library, which AFailedWriteStoresNothing
        // uses to drop columns.
        libraries.make("User", userEntry().FileName, kUserPassword, records ? *records : userRecords, sql);
    }
    // The constant is one-based, hence the minus one when indexing the entry list.
    const FeedLibraryEntry& userEntry() const { return sim.FeedLibraries[kUserCreatedLibraryEntry - 1]; }
    std::filesystem::path userFile() const { return folder / userEntry().FileName; }

    // The records of the user library, in table order: name and DM.
    std::vector<std::pair<std::string, double>> records() const
    {
        // The read-only handle is destroyed on return, so reading the records never keeps the
        // library held when released() is checked afterwards.
        auto library = FeedLibrary::Open(userFile(), LibraryAccess::ReadOnly, kUserPassword);
        library->openTable();
        std::vector<std::pair<std::string, double>> out;
        // On an empty table the cursor is never moved, and an empty list comes back.
        if (library->recordCount() == 0)
            return out;
        for (library->moveFirst(); !library->eof(); library->moveNext()) {
            // A null DM reads back as -1, which matches the Wheat and Oats records. The
            // expectations compare with 33.5f, and that value is exact as a double.
            const FieldValue& dm = library->value("DM (%AF)");
            out.emplace_back(std::get<std::string>(library->value("Feed Name")),
                             feedlib::IsNull(dm) ? -1.0 : std::get<double>(dm));
        }
        return out;
    }
    // Nobody holds the library: it can be opened for writing.
    bool released() const
    {
        // A read-write open succeeds only when no other handle holds the file. The temporary
        // handle is dropped at the end of the statement, so this check leaves nothing open.
        try {
            FeedLibrary::Open(userFile(), LibraryAccess::ReadWrite, kUserPassword);
            return true;
        } catch (const feedlib::LibraryError&) {
            return false;
        }
    }
    FeedClass& current() { return *sim.FeedsCollection.at(sim.CurrentFeedName); }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        for (const MessageRequest& m : dialogs.messages())
            out.push_back(m.title);
        return out;
    }

    TempFolder folder;
    FixtureLibraries libraries;
    ScriptedDialogs dialogs;
    Simulation sim;
    std::vector<LibraryRecord> userRecords;
};

// Mixing the scene into the fixture lets the TEST_F bodies use folder, sim and dialogs directly.
class PersonalLibraryTest : public ::testing::Test, public PersonalLibraryScene {};

using Records = std::vector<std::pair<std::string, double>>;

// --- Save ------------------------------------------------------------------

TEST_F(PersonalLibraryTest, ANewRecordAfterYes)
{
    // The new record goes after the four existing ones, its DM 33.5 comes from the feed, and a new
    // record asks for no screen follow-up.
    makeUserLibrary();
    dialogs.answerMessage(Answer::Yes);
    EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::None);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest asked = dialogs.messages()[0];
    EXPECT_EQ(asked.text, "You are about to create a new feed.  Continue?");
    EXPECT_EQ(asked.title, "Create New Feed?");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(records(), (Records{{"Barley Mix", 80}, {"Wheat", -1}, {"Barley Mix", 70}, {"Oats", -1},
                                  {"Corn Silage", 33.5f}}));
    EXPECT_FALSE(current().ReadOnly);
    EXPECT_TRUE(released());
}

// Both questions are covered: No to Create New Feed, then No to Replace for a name already
// present.
TEST_F(PersonalLibraryTest, NoWritesNothing)
{
    makeUserLibrary();
    dialogs.answerMessage(Answer::No);
    EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::None);
    EXPECT_EQ(records().size(), 4u);
    EXPECT_TRUE(current().ReadOnly);
    EXPECT_TRUE(released());

    sim.CurrentFeedName = "Barley Mix";
    dialogs.answerMessage(Answer::No);
    EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::None);
    EXPECT_EQ(dialogs.messages().back().title, "Replace Feed Record?");
    // The first Barley Mix still has DM 80, so nothing was overwritten.
    EXPECT_EQ(records()[0], (std::pair<std::string, double>{"Barley Mix", 80}));
    EXPECT_TRUE(current().ReadOnly);
    EXPECT_TRUE(released());
}

// With no records there is nothing to match, so the only question is the create question.
TEST_F(PersonalLibraryTest, AnEmptyLibraryTakesItsFirstRecord)
{
    const std::vector<LibraryRecord> none;
    makeUserLibrary(&none);
    dialogs.answerMessage(Answer::Yes);
    SaveFeedToPersonalLibrary(sim, dialogs);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Create New Feed?"}));
    EXPECT_EQ(records(), (Records{{"Corn Silage", 33.5f}}));
    EXPECT_TRUE(released());
}

// Only the first record of the name is replaced; the screen shows the feed
// again.
TEST_F(PersonalLibraryTest, AReplacedRecord)
{
    // Replacing returns SetUpFeeds, unlike creating. The record at index 0 takes DM 33.5 and the
    // second Barley Mix keeps 70.
    makeUserLibrary();
    sim.CurrentFeedName = "Barley Mix";
    dialogs.answerMessage(Answer::Yes);
    EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::SetUpFeeds);
    const MessageRequest asked = dialogs.messages().at(0);
    EXPECT_EQ(asked.text, "A feed with this name already exists.  Replace it?");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(records(), (Records{{"Barley Mix", 33.5f}, {"Wheat", -1}, {"Barley Mix", 70}, {"Oats", -1}}));
    EXPECT_FALSE(current().ReadOnly);
    EXPECT_TRUE(released());
}

// A protected record (Read Only True, or without a value) is not touched.
TEST_F(PersonalLibraryTest, AProtectedRecord)
{
    makeUserLibrary();
    for (const char* name : {"Wheat", "Oats"}) {
        sim.CurrentFeedName = name;
        // The recorded messages are cleared per name so that each iteration counts only its own
        // message. No answer is queued because an OK-only message needs none.
        dialogs.asked.clear();
        EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::None);
        ASSERT_EQ(dialogs.messages().size(), 1u) << name;
        const MessageRequest told = dialogs.messages()[0];
        EXPECT_EQ(told.text, "A feed with this name already exists and cannot be altered.\r\n"
                             "Please assign it a new name and try again.");
        EXPECT_EQ(told.title, "Feed Already Exists");
        EXPECT_EQ(told.icon, MessageIcon::Critical);
        EXPECT_EQ(told.buttons, MessageButtons::OK);
        EXPECT_TRUE(current().ReadOnly);
    }
    EXPECT_EQ(records().size(), 4u);
    EXPECT_TRUE(released());
}

// "wheat " differs from Wheat in letter case and a blank: a new record.
TEST_F(PersonalLibraryTest, TheNameMustMatchExactly)
{
    // The save appends "wheat " as a new record, so the library grows to five records.
    makeUserLibrary();
    sim.CurrentFeedName = "wheat ";
    dialogs.answerMessage(Answer::Yes);
    SaveFeedToPersonalLibrary(sim, dialogs);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Create New Feed?"}));
    EXPECT_EQ(records().back().first, "wheat ");
    // Clearing the recorded messages limits the check below to the removal's messages. The removal
    // brings the count back to four and leaves Wheat at index 1.
    dialogs.asked.clear();
    // Removing "wheat " finds the new record, not Wheat.
    dialogs.answerMessage(Answer::OK);
    dialogs.answerMessage(Answer::No);
    RemoveFeedFromPersonalLibrary(sim, dialogs);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Confirm Delete", "Record Removed"}));
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(records()[1].first, "Wheat");
}

// A feed saved and imported again holds every value that was written; a
// mix feed comes back as a plain feed of its " (M)" name.
TEST_F(PersonalLibraryTest, ASavedFeedImportedAgainKeepsEveryValue)
{
    makeUserLibrary();
    FeedClass& feed = current();
    // Every numeric field gets its own value, 1.75, 3.0, 4.25 and so on, so a column written into
    // the wrong field would compare unequal after the round trip.
    float value = 0.5f;
    for (const LibraryField& field : feedlib::LibraryFields()) {
        if (field.kind == feedlib::FieldKind::Number)
            feed.*field.number = (value += 1.25f);
    }
    feed.Category = kGrainTypeForage;
    feed.IntRefNum = "3-02-822";
    feed.MixFeed = true;
    feed.MixName = "TMR";
    feed.MixPercent = 0.25f;
    feed.FeedName = "Corn Silage";
    dialogs.answerMessage(Answer::Yes);
    SaveFeedToPersonalLibrary(sim, dialogs);

    Simulation other;
    // Only the user entry is browsed, and the import goes into a separate Simulation so the
    // imported feed cannot be confused with the one that was saved.
    LibraryBrowsing browsing({userEntry()}, kStandardBuiltInLibraryPassword, dialogs);
    ASSERT_TRUE(browsing.load());
    const LibraryImportOutcome outcome =
        browsing.import(other, kIntoFeedsCollection, {"Corn Silage"});
    ASSERT_EQ(outcome.imported, (std::vector<std::string>{"Corn Silage"}));
    const FeedClass& back = *other.FeedsCollection.at("Corn Silage");
    for (const LibraryField& field : feedlib::LibraryFields()) {
        switch (field.kind) {
        case feedlib::FieldKind::Number: EXPECT_EQ(back.*field.number, feed.*field.number) << field.name; break;
        case feedlib::FieldKind::Text: EXPECT_EQ(back.*field.text, feed.*field.text) << field.name; break;
        // Yes/No fields are not compared with the source and are expected to come back false.
        case feedlib::FieldKind::YesNo: EXPECT_FALSE(back.*field.flag) << field.name; break;
        }
    }
    EXPECT_FALSE(back.MixFeed);
    EXPECT_EQ(back.MixName, "");
    EXPECT_EQ(back.MixPercent, 0.0f);
    // The browser holds the library open until it is closed.
    browsing.close();
}

// --- Remove ----------------------------------------------------------------

TEST_F(PersonalLibraryTest, RemovalWithAndWithoutTheRation)
{
    // A fresh scene serves each answer, because the first pass deletes a record that the second
    // pass needs. Answering Yes to the ration question yields RemoveFeed, and No yields None.
    for (const Answer ration : {Answer::Yes, Answer::No}) {
        PersonalLibraryScene scene;
        scene.makeUserLibrary();
        scene.sim.CurrentFeedName = "Barley Mix";
        scene.dialogs.answerMessage(Answer::OK);
        scene.dialogs.answerMessage(ration);
        EXPECT_EQ(RemoveFeedFromPersonalLibrary(scene.sim, scene.dialogs),
                  ration == Answer::Yes ? FollowUp::RemoveFeed : FollowUp::None);
        const auto messages = scene.dialogs.messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, "Are you sure you wish to delete this feed?");
        EXPECT_EQ(messages[0].title, "Confirm Delete");
        EXPECT_EQ(messages[0].icon, MessageIcon::None);
        EXPECT_EQ(messages[0].buttons, MessageButtons::OKCancel);
        EXPECT_EQ(messages[1].text, "Feed removed from Library.  Remove it from the ration as well?");
        EXPECT_EQ(messages[1].title, "Record Removed");
        EXPECT_EQ(messages[1].icon, MessageIcon::Question);
        EXPECT_EQ(messages[1].buttons, MessageButtons::YesNo);
        // Only the first of the two records goes.
        EXPECT_EQ(scene.records(), (Records{{"Wheat", -1}, {"Barley Mix", 70}, {"Oats", -1}}));
        EXPECT_TRUE(scene.released());
        // The feed in memory is the screen's business.
        EXPECT_TRUE(scene.sim.FeedsCollection.contains("Barley Mix"));
    }
}

TEST_F(PersonalLibraryTest, CancelDeletesNothing)
{
    makeUserLibrary();
    sim.CurrentFeedName = "Barley Mix";
    // Cancel on the first question ends the command, so the ration question is never asked.
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_EQ(RemoveFeedFromPersonalLibrary(sim, dialogs), FollowUp::None);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Confirm Delete"}));
    EXPECT_EQ(records().size(), 4u);
    EXPECT_TRUE(released());
}

// None of these cases queues an answer, since each stops at a single OK message. An empty library
// gets different wording and icon from a feed missing in a library that has records.
TEST_F(PersonalLibraryTest, RemovalsThatAreRefused)
{
    struct Case {
        std::string feed;
        bool emptyLibrary;
        std::string text;
        std::string title;
        MessageIcon icon;
    };
    const std::vector<Case> cases{
        {"Corn Silage", false, "This feed is not present in the User-Created Feeds Library.", "Record Not Present",
         MessageIcon::None},
        {"Wheat", false, "This feed is one of the Feed Library default feeds and cannot be deleted.",
         "Cannot Delete Record", MessageIcon::None},
        {"Oats", false, "This feed is one of the Feed Library default feeds and cannot be deleted.",
         "Cannot Delete Record", MessageIcon::None},
        {"Barley Mix", true, "This feed does not exist in the Feed Library.", "Feed Not Present",
         MessageIcon::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feed);
        PersonalLibraryScene scene;
        const std::vector<LibraryRecord> none;
        // A pointer to the empty vector makes a library with no records, and nullptr gives the
        // standard four.
        scene.makeUserLibrary(c.emptyLibrary ? &none : nullptr);
        scene.sim.CurrentFeedName = c.feed;
        EXPECT_EQ(RemoveFeedFromPersonalLibrary(scene.sim, scene.dialogs), FollowUp::None);
        const auto messages = scene.dialogs.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_EQ(messages[0].title, c.title);
        EXPECT_EQ(messages[0].icon, c.icon);
        EXPECT_EQ(messages[0].buttons, MessageButtons::OK);
        EXPECT_EQ(scene.records().size(), c.emptyLibrary ? 0u : 4u);
        EXPECT_TRUE(scene.released());
    }
}

// --- Failures ----------------------------------------------------------------

TEST_F(PersonalLibraryTest, AMissingLibrary)
{
    // Both missing-library messages end with this text and differ only in their first line.
    // makeUserLibrary is never called here, so the file does not exist.
    const std::string tail = "\r\r1. If it has been moved, please move it back to :  " + folder.path().string() +
                             "\r\r2. If the name has been changed, please rename it to :  "
                             "VARNO User-Created Feeds Library.mdb"
                             "\r\r3.  If the Library has been lost or corrupted, please re-install the program "
                             "to get a new copy.";
    // No answers are queued: each command stops at its missing-library message.
    EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::None);
    EXPECT_EQ(RemoveFeedFromPersonalLibrary(sim, dialogs), FollowUp::None);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, std::string(kUserLibraryMissingLine) + tail);
    EXPECT_EQ(messages[1].text, std::string(kLibraryMissingLine) + tail);
    for (const MessageRequest& m : messages) {
        EXPECT_EQ(m.title, "Cannot Find Feed Library");
        EXPECT_EQ(m.icon, MessageIcon::Critical);
    }
    EXPECT_FALSE(std::filesystem::exists(userFile())); // nothing was created
}

// A library another program holds, one whose password the settings do not
// hold, and a file that is no library: each command tells the error under
// the program's title and goes on; nothing stays open.
TEST_F(PersonalLibraryTest, LockedProtectedAndDamagedLibraries)
{
    struct Case {
        const char* what;
        std::function<void(PersonalLibraryScene&)> arrange;
    };
    // The holder lives outside the lambdas so the read-only handle lasts through both commands. It
    // is reset after the first case, and only that case sets it.
    std::unique_ptr<FeedLibrary> holder;
    const std::vector<Case> cases{
        {"locked",
         [&](PersonalLibraryScene& s) {
             s.makeUserLibrary();
             holder = FeedLibrary::Open(s.userFile(), LibraryAccess::ReadOnly, kUserPassword);
         }},
        {"another password",
         [](PersonalLibraryScene& s) {
             s.makeUserLibrary();
             // Only the settings' copy changes; the file stays protected by the real password. The
             // check below makes sure "not-it" never appears in the message text.
             s.sim.FeedLibraries[kUserCreatedLibraryEntry - 1].Password = "not-it";
         }},
        {"damaged", [](PersonalLibraryScene& s) { feedlib::testing::WriteTextFile(s.userFile(), "garbage"); }},
        {"no entry 4", [](PersonalLibraryScene& s) { s.sim.FeedLibraries.resize(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PersonalLibraryScene scene;
        c.arrange(scene);
        // Barley Mix is in the standard records. Without a failure the save would ask Replace, but
        // no answer is queued because each command should end at its error message, which gives
        // two messages.
        scene.sim.CurrentFeedName = "Barley Mix";
        EXPECT_EQ(SaveFeedToPersonalLibrary(scene.sim, scene.dialogs), FollowUp::None);
        EXPECT_EQ(RemoveFeedFromPersonalLibrary(scene.sim, scene.dialogs), FollowUp::None);
        const auto messages = scene.dialogs.messages();
        ASSERT_EQ(messages.size(), 2u);
        for (const MessageRequest& m : messages) {
            EXPECT_EQ(m.text.rfind("Error Number :  ", 0), 0u) << m.text;
            EXPECT_NE(m.text.find("\r\nError Description :  "), std::string::npos) << m.text;
            EXPECT_EQ(m.text.find("not-it"), std::string::npos);
            EXPECT_EQ(m.title, "ZORV");
            EXPECT_EQ(m.icon, MessageIcon::Critical);
        }
        // The feed keeps its read-only flag, showing that no failed path changed it.
        EXPECT_TRUE(scene.current().ReadOnly);
        if (holder) {
            holder.reset();
            EXPECT_TRUE(scene.released());
        }
    }
}

// A table that refuses a value (here it lacks fields the record has): the
// record is not stored, the feed stays as it was, the library is closed.
TEST_F(PersonalLibraryTest, AFailedWriteStoresNothing)
{
    // Dropping every optional column leaves a table without fields the saved record writes. The
    // save asks first, so message 0 is the question and message 1 is the error.
    std::vector<std::string> sql;
    for (const std::string& field : OptionalLibraryFields())
        sql.push_back("ALTER TABLE \"Feed Library\" DROP COLUMN \"" + field + "\"");
    makeUserLibrary(nullptr, sql);
    dialogs.answerMessage(Answer::Yes);
    EXPECT_EQ(SaveFeedToPersonalLibrary(sim, dialogs), FollowUp::None);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, "ZORV");
    EXPECT_EQ(records().size(), 4u);
    EXPECT_TRUE(current().ReadOnly);
    EXPECT_TRUE(released());
}

// A place is reserved for the sign: 5 is written after three spaces, and -3 after two spaces
// followed by its minus.
TEST(PersonalLibraryErrorText, SignedNumberThenDescription)
{
    EXPECT_EQ(PersonalLibraryErrorText(5, "Busy"), "Error Number :   5\r\nError Description :  Busy");
    EXPECT_EQ(PersonalLibraryErrorText(-3, "Odd"), "Error Number :  -3\r\nError Description :  Odd");
}

} // namespace
} // namespace zorv::testing
