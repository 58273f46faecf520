// A library file built in the test, read record by record through the
// program's reading rules, as the browser lists and the import reads it.
#include "library_fixture.h"

#include "core/feed_categories.h"
#include "platform/feedlib/record_rules.h"
#include "platform/feedlib/library_fields.h"

namespace zorv::feedlib {
namespace {

using testing::MakeLibrary;
using testing::TempFolder;

class LibraryReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = MakeLibrary(
            folder_, "Odd.mdb", "secret",
            {"ALTER TABLE \"Feed Library\" DROP COLUMN \"Sugar\"",
             "ALTER TABLE \"Feed Library\" DROP COLUMN \"Protein-A (%/hr)\"",
             "INSERT INTO \"Feed Library\" (\"Feed Name\", \"Read Only\", \"Category\", \"IFN\", \"CP (%DM)\", "
             "\"Ca-Bio\", \"P-Bio\", \"Mg-Bio\") VALUES "
             "('Timothy hay', 1, 'Grass Forage', NULL, 9.5, 0, NULL, -0.5), "
             "('Corn grain', 0, 'Energy Concentrate', '4-02-935', 9.4, 0.85, 0.7, 0.2), "
             "('Timothy hay', NULL, 'Legume Forage', '1-04-884', 12, 0.3, 0.3, 0.3), "
             "('Odd case', 0, 'grass forage', 'x', 5, 1, 1, 1), "
             "('Stray', 0, 'Tropical Feed', 'x', 5, 1, 1, 1)"});
    }

    TempFolder folder_;
    std::filesystem::path file_;
};

TEST_F(LibraryReading, EveryRecordByTheReadingRules)
{
    auto library = FeedLibrary::Open(file_, LibraryAccess::ReadOnly, "secret");
    library->openTable();
    EXPECT_EQ(FirstMissingNeededField(library->fieldNames()), std::nullopt); // still qualifies
    std::vector<FeedClass> feeds;
    for (library->moveFirst(); !library->eof(); library->moveNext()) {
        FeedClass feed;
        ReadLibraryRecord(library->currentRecord(), feed);
        feeds.push_back(feed);
    }
    ASSERT_EQ(feeds.size(), 5u);

    const FeedClass& hay = feeds[0];
    EXPECT_EQ(hay.IntRefNum, "None");  // Null IFN
    EXPECT_FLOAT_EQ(hay.CaBio, 1);     // 0
    EXPECT_FLOAT_EQ(hay.PBio, 1);      // Null
    EXPECT_FLOAT_EQ(hay.MgBio, -0.5f); // negative kept
    EXPECT_FLOAT_EQ(hay.KBio, 1);      // never written: Null
    EXPECT_FLOAT_EQ(hay.Sugar, 0);     // no such field
    EXPECT_FLOAT_EQ(hay.Protein_A, 0);
    EXPECT_TRUE(hay.ReadOnly);

    EXPECT_EQ(feeds[1].IntRefNum, "4-02-935");
    EXPECT_FLOAT_EQ(feeds[1].CaBio, 0.85f);
    EXPECT_FALSE(feeds[2].ReadOnly); // Null "Read Only"
}

TEST_F(LibraryReading, ListingByCategoryAndFirstOfTwoNames)
{
    auto library = FeedLibrary::Open(file_, LibraryAccess::ReadOnly, "secret");
    library->openTable();
    std::vector<std::vector<std::string>> lists(kLibraryCategories.size());
    for (library->moveFirst(); !library->eof(); library->moveNext()) {
        const int list = LibraryCategoryList(ValueAsText(library->value(kCategoryField)));
        if (list >= 0)
            lists[static_cast<std::size_t>(list)].push_back(ValueAsText(library->value(kFeedNameField)));
    }
    // The lower-case and the unknown category are listed nowhere; the
    // duplicate name is listed twice.
    EXPECT_EQ(lists[0], std::vector<std::string>{"Timothy hay"});
    EXPECT_EQ(lists[1], std::vector<std::string>{"Timothy hay"});
    EXPECT_EQ(lists[3], std::vector<std::string>{"Corn grain"});
    EXPECT_EQ(lists[2].size() + lists[4].size() + lists[5].size() + lists[6].size() + lists[7].size(), 0u);

    // A lookup by name reaches the first record of that name.
    for (library->moveFirst(); ValueAsText(library->value(kFeedNameField)) != "Timothy hay"; library->moveNext()) {
    }
    EXPECT_EQ(ValueAsText(library->value(kCategoryField)), "Grass Forage");
}

} // namespace
} // namespace zorv::feedlib
