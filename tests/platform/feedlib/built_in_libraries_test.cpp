// The library files the build makes from the published feed table. Each test
// works on its own copy, made the way the program installs them at start-up.
#include "core/feed_categories.h"
#include "core/feed_library_entry.h"
#include "core/text_case.h"
#include "library_fixture.h"
#include "platform/feedlib/record_rules.h"
#include "platform/feedlib/library_fields.h"
#include "platform/feedlib/library_install.h"

#include <map>

namespace zorv::feedlib {
namespace {

using testing::TempFolder;

// Opens the library read-only with the standard password and reads every record into a FeedClass.
// On the way it checks that each field needed to qualify has a value.
std::vector<FeedClass> ReadAll(const std::filesystem::path& file)
{
    auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kStandardBuiltInLibraryPassword);
    library->openTable();
    std::vector<FeedClass> feeds;
    // An empty table returns before moveFirst. The fourth built-in library is empty.
    if (library->recordCount() == 0)
        return feeds;
    for (library->moveFirst(); !library->eof(); library->moveNext()) {
        // Every field a library needs is there, with a value.
        for (const LibraryField& field : LibraryFields()) {
            // Only fields flagged neededToQualify must be non-null. The other fields may be empty.
            if (field.neededToQualify) {
                EXPECT_FALSE(IsNull(library->value(field.name))) << field.name;
            }
        }
        FeedClass feed;
        ReadLibraryRecord(library->currentRecord(), feed);
        feeds.push_back(feed);
    }
    return feeds;
}

class BuiltInLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copies the libraries built from the feed table into the temporary folder, as start-up
        // does. files_ keeps the order of BuiltInFeedLibraries, and the tests rely on it: index 0
        // holds all feeds, 1 the tropical subset, 2 the DXR subset and 3 none.
        const auto result = InstallMissingBuiltInLibraries(ZORV_BUILT_IN_LIBRARY_DIR, folder_.path());
        ASSERT_TRUE(result.ok()) << result.error;
        for (const auto& entry : BuiltInFeedLibraries(folder_.path().string(), kStandardBuiltInLibraryPassword))
            files_.push_back(LibraryFilePath(entry.FilePath, entry.FileName));
    }

    // An exact, case-sensitive linear search. It throws when the name is absent, so EXPECT_THROW
    // and EXPECT_NO_THROW can test whether a feed is present.
    static const FeedClass& Find(const std::vector<FeedClass>& feeds, const std::string& name)
    {
        for (const FeedClass& feed : feeds)
            if (feed.FeedName == name)
                return feed;
        throw std::runtime_error("no feed " + name);
    }

    TempFolder folder_;
    std::vector<std::filesystem::path> files_;
};

TEST_F(BuiltInLibraries, EveryRecordQualifiesIsListedAndUniquelyNamed)
{
    for (const auto& file : files_) {
        auto library = FeedLibrary::Open(file, LibraryAccess::ReadOnly, kStandardBuiltInLibraryPassword);
        library->openTable();
        // The column set is checked once per file, before any record is read.
        EXPECT_EQ(FirstMissingNeededField(library->fieldNames()), std::nullopt) << file;
        library->close();
        const auto feeds = ReadAll(file);
        for (std::size_t i = 0; i < feeds.size(); ++i) {
            // A negative result means the category is not among the library categories.
            EXPECT_GE(LibraryCategoryList(feeds[i].Category), 0) << feeds[i].FeedName;
            EXPECT_LE(feeds[i].FeedName.size(), 40u) << feeds[i].FeedName;
            EXPECT_TRUE(feeds[i].ReadOnly) << feeds[i].FeedName;
            // Compares each name with every earlier one, ignoring case, so names differing only in
            // letter case fail.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(EqualsNoCase(feeds[i].FeedName, feeds[j].FeedName)) << feeds[i].FeedName;
        }
    }
}

TEST_F(BuiltInLibraries, WhatEachLibraryHolds)
{
    const auto all = ReadAll(files_[0]);
    const auto tropical = ReadAll(files_[1]);
    const auto dxr = ReadAll(files_[2]);
    EXPECT_EQ(all.size(), 285u); // the table's 284 feeds and the default corn silage
    EXPECT_TRUE(ReadAll(files_[3]).empty());

    EXPECT_NO_THROW(Find(tropical, "Bermudagrass hay"));
    EXPECT_NO_THROW(Find(tropical, "Sorghum grain, dry, ground"));
    EXPECT_NO_THROW(Find(tropical, "Cottonseed, whole"));
    EXPECT_THROW(Find(tropical, "Corn silage, typical"), std::runtime_error);
    EXPECT_THROW(Find(tropical, "Beet pulp, dry, molasses added"), std::runtime_error);

    std::map<std::string, int> dxrCategories;
    for (const FeedClass& feed : dxr)
        ++dxrCategories[feed.Category];
    // Every DXR feed falls in one of these three categories, with these exact counts.
    EXPECT_EQ(dxrCategories, (std::map<std::string, int>{{kByProductFeed, 47}, {kCommercialFeed, 28}, {kMineral, 71}}));

    // Every feed of entries 2 and 3 stands in entry 1 with the same values.
    for (const auto* subset : {&tropical, &dxr}) {
        for (const FeedClass& feed : *subset) {
            // Only CP is compared, as the value each subset feed must share with the full library.
            EXPECT_EQ(Find(all, feed.FeedName).CP, feed.CP) << feed.FeedName;
        }
    }
}

TEST_F(BuiltInLibraries, WellKnownFeedsAgainstTheSourceTable)
{
    const auto all = ReadAll(files_[0]);

    // Corn silage, typical: Fd_DM 35.361, Fd_NDF 40.931, Fd_Lg 3.054, Fd_CP 7.707,
    // Fd_CPBRU 24, Fd_CPCRU 16, Fd_KdRUP 4.068, Fd_Met_CP 1.585, Fd_acCa 0.4.
    const FeedClass& silage = Find(all, "Corn silage, typical");
    EXPECT_EQ(silage.Category, kGrainTypeForage);
    EXPECT_FLOAT_EQ(silage.DM, 35.361f);
    EXPECT_FLOAT_EQ(silage.NDF, 40.931f);
    EXPECT_FLOAT_EQ(silage.CP, 7.707f);
    // Lignin is stored as a percentage of NDF, not of dry matter.
    EXPECT_NEAR(silage.Lignin, 7.4613, 1e-4);   // 3.054 / 40.931 x 100
    EXPECT_NEAR(silage.UIP1X, 27.4315, 1e-4);   // 16 + 24 x 3.7 / (4.068 + 3.7)
    EXPECT_NEAR(silage.UIP3X, 29.2333, 1e-4);   // 16 + 24 x 5.0 / (4.068 + 5.0)
    // NDFIP is likewise a percentage of CP, so it depends on the CP above.
    EXPECT_NEAR(silage.NDFIP, 15.8946, 1e-4);   // 1.225 / 7.707 x 100
    EXPECT_NEAR(silage.Starch, 73.6879, 1e-3);  // 32.867 / (100 - 40.931 - 7.707 - 2.916 - 3.843) x 100
    EXPECT_FLOAT_EQ(silage.Starch_DM, 32.867f);
    EXPECT_FLOAT_EQ(silage.Sugar, 2.971f);
    EXPECT_FLOAT_EQ(silage.Met, 1.585f);
    EXPECT_FLOAT_EQ(silage.CaBio, 0.4f);
    EXPECT_FLOAT_EQ(silage.MnBio, 0.004f);
    // eNDF and Forage come from the category's composition, not from a table column.
    EXPECT_FLOAT_EQ(silage.eNDF, 81);           // the grain-type forage composition
    EXPECT_FLOAT_EQ(silage.Forage, 100);
    EXPECT_EQ(silage.IntRefNum, "None");

    // Soybean meal, solvent 48CP: Fd_CP 52.644, Fd_NDFIP 1.005, Fd_CPBRU 80,
    // Fd_CPCRU 2, Fd_KdRUP 9, Fd_Lys_CP 6.163.
    const FeedClass& soybean = Find(all, "Soybean meal, solvent 48CP");
    EXPECT_EQ(soybean.Category, kProteinConcentrate);
    EXPECT_FLOAT_EQ(soybean.CP, 52.644f);
    EXPECT_NEAR(soybean.NDFIP, 1.9091, 1e-4);  // 1.005 / 52.644 x 100
    EXPECT_NEAR(soybean.UIP3X, 35.5484, 1e-4); // 2 + 80 x 6.5 / (9 + 6.5)
    EXPECT_FLOAT_EQ(soybean.Lys, 6.163f);
    EXPECT_FLOAT_EQ(soybean.Conc, 100);

    const FeedClass& limestone = Find(all, "Limestone");
    EXPECT_EQ(limestone.Category, kMineral);
    EXPECT_FLOAT_EQ(limestone.Ca, 35);
    EXPECT_FLOAT_EQ(limestone.CaBio, 0.45f);
    EXPECT_FLOAT_EQ(limestone.P, 0); // no value in the table: the mineral composition's 0

    EXPECT_EQ(Find(all, "Legume hay, mid-maturity").Category, kLegumeForage);
    EXPECT_EQ(Find(all, "Cool season grass hay, mature").Category, kGrassForage);
    EXPECT_FLOAT_EQ(Find(all, "Vit A premix").VitA, 2500); // 2,500,000 IU/kg

    const FeedClass& urea = Find(all, "Urea");
    // Urea's protein is counted wholly soluble and wholly non-protein nitrogen.
    EXPECT_FLOAT_EQ(urea.SolP, 100);
    EXPECT_FLOAT_EQ(urea.NPN, 100);
    EXPECT_FLOAT_EQ(urea.Met, 0);

    EXPECT_EQ(Find(all, "Calf starter 18CP high starch (calves)").Category, kCommercialFeed);

    // The default feed is added to the full library beside the table's 284 feeds.
    const FeedClass& defaultFeed = Find(all, "Corn Sil. 40% GR - Medium grnd (308)");
    EXPECT_EQ(defaultFeed.IntRefNum, "3-28-250");
    EXPECT_FLOAT_EQ(defaultFeed.CP, 9.2f);
    EXPECT_FLOAT_EQ(defaultFeed.Protein_A, 1000000);
    EXPECT_FLOAT_EQ(defaultFeed.TDN, 0); // kept in memory only: no library field
}

} // namespace
} // namespace zorv::feedlib
