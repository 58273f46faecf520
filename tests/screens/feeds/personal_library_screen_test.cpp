// The personal feed library's buttons on the Feeds screen: the grid's edits
// reach the record saved, and a removal can take the feed out of the
// ration through the screen's own Remove Feed.
#include "feeds_screen_fixture.h"

#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_fixture.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/personal_library_view.h"

namespace zorv::testing {
namespace {

using feedlib::FeedLibrary;
using feedlib::LibraryAccess;

class PersonalLibraryButtonsTest : public FeedsScreenTest {
  protected:
    // The user-created library where the settings put it, holding the
    // records given.
    void makeUserLibrary(const std::vector<feedlib::LibraryRecord>& records)
    {
        const FeedLibraryEntry& entry = sim.FeedLibraries.at(kUserCreatedLibraryEntry - 1);
        std::filesystem::create_directories(entry.FilePath);
        FeedLibrary::Create(file(), entry.Password, feedlib::testing::kTestIterations);
        if (records.empty())
            return;
        auto library = FeedLibrary::Open(file(), LibraryAccess::ReadWrite, entry.Password);
        library->openTable();
        library->appendRecords(records);
    }
    std::filesystem::path file() const
    {
        const FeedLibraryEntry& entry = sim.FeedLibraries.at(kUserCreatedLibraryEntry - 1);
        return feedlib::LibraryFilePath(entry.FilePath, entry.FileName);
    }
    std::unique_ptr<FeedLibrary> open()
    {
        auto library = FeedLibrary::Open(file(), LibraryAccess::ReadOnly,
                                         sim.FeedLibraries.at(kUserCreatedLibraryEntry - 1).Password);
        library->openTable();
        return library;
    }
    static feedlib::LibraryRecord Saved(const std::string& name)
    {
        return feedlib::LibraryRecord({{"Feed Name", name}, {"Read Only", false}});
    }
};

TEST_F(PersonalLibraryButtonsTest, TheButtonsStandUnderTheGrid)
{
    startOnFeeds();
    for (const auto& [name, caption] : {std::pair{"cmdSaveFeed", "&Save Feed to Personal Library"},
                                        std::pair{"cmdRemoveFromLibrary", "&Remove Feed from Personal Library"}}) {
        QAbstractButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text().toStdString(), caption);
        EXPECT_TRUE(b->isVisibleTo(&screen()));
        EXPECT_TRUE(b->isEnabled());
        EXPECT_GT(b->mapTo(&screen(), QPoint(0, 0)).y(), grid().mapTo(&screen(), QPoint(0, 0)).y());
    }
}

// What was typed into the grid is in the record: the save stores the grid
// first.
TEST_F(PersonalLibraryButtonsTest, SavingStoresTheGridFirst)
{
    startOnFeeds("Corn grain");
    makeUserLibrary({});
    feed("Corn grain").ReadOnly = true;
    type(kCostRow, QStringLiteral("123.45"));
    dialogs.answerMessage(Answer::Yes);
    click("cmdSaveFeed");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, kCreateNewFeedTitle);
    EXPECT_FLOAT_EQ(feed("Corn grain").Cost, 123.45f);
    EXPECT_FALSE(feed("Corn grain").ReadOnly);
    auto library = open();
    ASSERT_EQ(library->recordCount(), 1u);
    library->moveFirst();
    EXPECT_EQ(library->value("Feed Name"), feedlib::FieldValue(std::string("Corn grain")));
    EXPECT_EQ(library->value("Cost ($/Ton)"), feedlib::FieldValue(static_cast<double>(123.45f)));
}

TEST_F(PersonalLibraryButtonsTest, RemovingTheFeedFromTheRationToo)
{
    startOnFeeds("Corn grain");
    makeUserLibrary({Saved("Corn grain")});
    dialogs.answerMessage(Answer::OK);
    dialogs.answerMessage(Answer::Yes);
    click("cmdRemoveFromLibrary");
    // The feed is fed to two groups, but the user has just said it should
    // leave the ration: Remove Feed does not ask again.
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{kConfirmDeleteTitle, kRecordRemovedTitle}));
    EXPECT_EQ(open()->recordCount(), 0u);
    EXPECT_EQ(feedNames(), (Names{"Alfalfa hay", "Soybean meal", "Corn silage (M)", "Minerals (M)"}));
    EXPECT_FALSE(sim.AnimalGroupsCollection.at("Cows")->QtyFed.contains("Corn grain"));
    EXPECT_EQ(sim.CurrentFeedName, "Soybean meal");
    EXPECT_EQ(listTexts(), feedNames());
    EXPECT_EQ(cell(kFeedNameRow), "Soybean meal");
}

TEST_F(PersonalLibraryButtonsTest, RemovingTheRecordOnly)
{
    startOnFeeds("Corn grain");
    makeUserLibrary({Saved("Corn grain")});
    dialogs.answerMessage(Answer::OK);
    dialogs.answerMessage(Answer::No);
    click("cmdRemoveFromLibrary");
    EXPECT_EQ(open()->recordCount(), 0u);
    EXPECT_EQ(feedNames(), kHerdFeeds);
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
}

// Remove Feed refuses a mix feed: its record is gone, the feed stays.
TEST_F(PersonalLibraryButtonsTest, AMixFeedStaysInTheCollection)
{
    startOnFeeds("Minerals (M)");
    makeUserLibrary({Saved("Minerals (M)")});
    dialogs.answerMessage(Answer::OK);
    dialogs.answerMessage(Answer::Yes);
    click("cmdRemoveFromLibrary");
    EXPECT_EQ(open()->recordCount(), 0u);
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[2].text, kRemoveMixFeedText);
    EXPECT_EQ(feedNames(), kHerdFeeds);
}

// A library another program holds: the message, and the program goes on.
TEST_F(PersonalLibraryButtonsTest, ALockedLibraryIsToldAndTheProgramGoesOn)
{
    startOnFeeds("Corn grain");
    makeUserLibrary({Saved("Corn grain")});
    auto holder = open();
    click("cmdSaveFeed");
    click("cmdRemoveFromLibrary");
    ASSERT_EQ(dialogs.messages().size(), 2u);
    for (const MessageRequest& m : dialogs.messages()) {
        EXPECT_EQ(m.title, "ZORV");
        EXPECT_EQ(m.text.rfind("Error Number :  ", 0), 0u);
    }
    EXPECT_TRUE(errorShown.empty());
    EXPECT_EQ(feedNames(), kHerdFeeds);
}

} // namespace
} // namespace zorv::testing
