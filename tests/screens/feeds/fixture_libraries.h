// Feed libraries built inside the test for the Add Feeds window and the
// personal library: a main library with every kind of record the window must
// cope with, a second one, an empty one, one without the optional fields,
// and entries that fail (missing file, wrong password, not a library).
#pragma once

#include "core/feed_categories.h"
#include "core/feed_library_entry.h"
#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorv::testing {

using feedlib::FieldValue;
using feedlib::LibraryRecord;

// A protected library feed with its name, category and the values given.
inline LibraryRecord LibraryFeed(FieldValue name, FieldValue category, std::vector<LibraryRecord::Field> values = {})
{
    std::vector<LibraryRecord::Field> fields{{"Feed Name", std::move(name)},
                                             {"Category", std::move(category)},
                                             {"Read Only", true}};
    for (auto& field : values)
        fields.push_back(std::move(field));
    return LibraryRecord(std::move(fields));
}

inline constexpr const char* kMainPassword = "main-pw";

// The main library, in table order. Corn Grain is there twice (under two
// categories, the first without a reference number), and once more as a
// plain feed named like a mix feed; one record has no
// name and one a category in lower case; "*Wheat Straw" is looked up as
// "heat Straw", which no record bears, "* Oat Hay" as "Oat Hay", which one
// does.
inline std::vector<LibraryRecord> MainLibraryFeeds()
{
    return {
        LibraryFeed("Corn Silage", kGrainTypeForage,
                    {{"IFN", "3-28-250"}, {"Cost ($/Ton)", 100.0}, {"DM (%AF)", 35.0}, {"CP (%DM)", 8.8},
                     {"NDF (%DM)", 45.0}, {"Ca-Bio", 0.0}, {"P-Bio", 0.85}, {"Sugar", 0.0001}, {"Starch", 12.5}}),
        LibraryFeed("Timothy Hay", kGrassForage, {{"IFN", "1-04-882"}, {"DM (%AF)", 89.0}}),
        LibraryFeed("Alfalfa Hay", kLegumeForage, {{"IFN", "1-00-059"}, {"DM (%AF)", 90.0}, {"CP (%DM)", 19.2}}),
        LibraryFeed("barley", kEnergyConcentrate, {{"IFN", "4-00-549"}, {"DM (%AF)", 88.0}}),
        LibraryFeed("Corn Grain", kEnergyConcentrate, {{"DM (%AF)", 88.0}, {"CP (%DM)", 9.4}, {"Cost ($/Ton)", 180.0}}),
        LibraryFeed("Soybean Meal", kProteinConcentrate, {{"IFN", "12345"}, {"CP (%DM)", 49.9}}),
        LibraryFeed("Brewers Grains", kByProductFeed, {{"IFN", "5-02-141"}}),
        LibraryFeed("Limestone", kMineral, {{"IFN", "6-02-632"}, {"Ca (%)", 34.0}}),
        LibraryFeed("Dairy Pellet", kCommercialFeed, {{"IFN", ""}}),
        LibraryFeed("Corn Grain (M)", kCommercialFeed, {{"DM (%AF)", 86.0}}),
        LibraryFeed(std::monostate{}, kMineral),
        LibraryFeed("Salt", "mineral"),
        LibraryFeed("Corn Grain", kGrainTypeForage, {{"CP (%DM)", 99.0}}),
        LibraryFeed("*Wheat Straw", kGrassForage, {{"DM (%AF)", 91.0}}),
        LibraryFeed("* Oat Hay", kGrassForage, {{"DM (%AF)", 1.0}}),
        LibraryFeed("Oat Hay", kGrassForage, {{"DM (%AF)", 90.5}}),
    };
}

// The eight optional fields a library may lack.
inline const std::vector<std::string>& OptionalLibraryFields()
{
    static const std::vector<std::string> fields{"Protein-A (%/hr)", "Starch", "Sugar", "Lactic",
                                                 "Acetic", "Proprionic", "Butyric", "IsoButyric"};
    return fields;
}

class FixtureLibraries {
  public:
    explicit FixtureLibraries(std::filesystem::path folder) : folder_(std::move(folder))
    {
        std::filesystem::create_directories(folder_);
    }

    const std::filesystem::path& folder() const { return folder_; }

    // A library file with the records, shaped afterwards by the SQL.
    FeedLibraryEntry make(const std::string& libraryName, const std::string& fileName, const std::string& password,
                          const std::vector<LibraryRecord>& records, const std::vector<std::string>& sql = {}) const
    {
        const std::filesystem::path file = folder_ / fileName;
        feedlib::FeedLibrary::Create(file, password, feedlib::testing::kTestIterations);
        if (!sql.empty())
            feedlib::testing::RunSql(file, sql);
        if (!records.empty()) {
            auto library = feedlib::FeedLibrary::Open(file, feedlib::LibraryAccess::ReadWrite, password);
            library->openTable();
            library->appendRecords(records);
            library->close();
        }
        return entry(libraryName, fileName, password);
    }
    FeedLibraryEntry entry(const std::string& libraryName, const std::string& fileName,
                           const std::string& password) const
    {
        return FeedLibraryEntry{libraryName, fileName, folder_.string(), password};
    }

    FeedLibraryEntry main() const { return make("Main Library", "Main.mdb", kMainPassword, MainLibraryFeeds()); }
    FeedLibraryEntry second() const
    {
        return make("Second Library", "Second.mdb", "",
                    {LibraryFeed("Wheat Middlings", kByProductFeed, {{"DM (%AF)", 89.0}}),
                     LibraryFeed("Canola Meal", kProteinConcentrate, {{"CP (%DM)", 38.0}})});
    }
    FeedLibraryEntry empty() const { return make("Empty Library", "Empty.mdb", "", {}); }
    // Without the eight optional fields.
    FeedLibraryEntry old() const
    {
        std::vector<std::string> sql;
        for (const std::string& field : OptionalLibraryFields())
            sql.push_back("ALTER TABLE \"Feed Library\" DROP COLUMN \"" + field + "\"");
        return make("Old Library", "Old.mdb", "",
                    {LibraryFeed("Old Hay", kGrassForage, {{"DM (%AF)", 87.0}, {"Ca-Bio", 0.6}})}, sql);
    }

  private:
    std::filesystem::path folder_;
};

// The mix name an import is given for the feeds collection.
inline const std::string kIntoFeedsCollection;

} // namespace zorv::testing
