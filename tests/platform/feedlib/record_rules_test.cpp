/*
 * Checks the rules that carry a feed-library record into a FeedClass and back. ReadLibraryRecord
 * fills an existing feed from whatever fields the record holds, and WriteLibraryRecord builds a
 * full record while clearing the feed's read-only flag. The Value* conversions and
 * FirstMissingNeededField support both directions. Most tests read through a helper that starts
 * from a default FeedClass, so a field absent from the record shows either the default or the
 * special reading the rules give it. Round trips depend on Read and Write agreeing on the
 * LibraryFields table, including the two starch fields whose names cross over.
 */
#include "platform/feedlib/record_rules.h"

#include "core/program_error.h"
#include "platform/feedlib/library_fields.h"

#include <gtest/gtest.h>

namespace zorv::feedlib {
namespace {

// Reads into a fresh, default-constructed feed, so any field the record lacks shows FeedClass's
// own default rather than a value left from an earlier case.
FeedClass Read(const LibraryRecord& record)
{
    FeedClass feed;
    ReadLibraryRecord(record, feed);
    return feed;
}

// Builds a record with a feed name and a single "Ca-Bio" value, so the bioavailability rule can be
// seen on its own.
LibraryRecord WithCaBio(FieldValue value)
{
    LibraryRecord record;
    record.set(kFeedNameField, std::string("Limestone"));
    record.set("Ca-Bio", std::move(value));
    return record;
}

TEST(ReadLibraryRecord, Bioavailabilities)
{
    struct Case {
        const char* what;
        LibraryRecord record;
        float expected;
    };
    // Zero, Null and a missing field all read as 1, so a library that stores 0 gets full
    // availability. A negative value is kept as it stands, and text is parsed: "0.4" gives 0.4f.
    const Case cases[] = {
        {"zero", WithCaBio(0.0), 1.0f},
        {"null", WithCaBio(std::monostate{}), 1.0f},
        {"missing field", LibraryRecord({{kFeedNameField, std::string("Limestone")}}), 1.0f},
        {"0.85", WithCaBio(0.85), 0.85f},
        {"negative", WithCaBio(-0.5), -0.5f},
        {"text number", WithCaBio(std::string("0.4")), 0.4f},
    };
    for (const Case& c : cases) {
        const FeedClass feed = Read(c.record);
        EXPECT_FLOAT_EQ(feed.CaBio, c.expected) << c.what;
        EXPECT_FLOAT_EQ(feed.VitEBio, 1.0f) << c.what; // absent in every case
    }
}

TEST(ReadLibraryRecord, ReferenceNumber)
{
    struct Case {
        const char* what;
        std::optional<FieldValue> ifn; // none: no IFN field
        const char* expected;
    };
    // Null and a missing IFN field both read as the text "None". A number is written without
    // decimals, so 328250.0 gives "328250". Empty text stays empty rather than becoming "None".
    const Case cases[] = {
        {"null", FieldValue(std::monostate{}), "None"},
        {"no field", std::nullopt, "None"},
        {"number", FieldValue(328250.0), "328250"},
        {"empty text", FieldValue(std::string()), ""},
        {"text", FieldValue(std::string("3-28-250")), "3-28-250"},
    };
    for (const Case& c : cases) {
        // A fresh record is built for each case so that the "no field" case really has no IFN
        // field.
        LibraryRecord record;
        if (c.ifn)
            record.set(kIfnField, *c.ifn);
        EXPECT_EQ(Read(record).IntRefNum, c.expected) << c.what;
    }
}

// Reading into a feed that already has values leaves every field the record lacks or holds as Null
// untouched. Only NDF, the one field given a value here, changes.
TEST(ReadLibraryRecord, MissingOrNullFieldsKeepTheFeedsValues)
{
    FeedClass feed;
    feed.FeedName = "Before";
    feed.CP = 17;
    feed.Category = "Grass Forage";
    feed.ReadOnly = true;
    feed.Sugar = 4;
    LibraryRecord record;
    record.set("CP (%DM)", std::monostate{});
    record.set(kCategoryField, std::monostate{});
    record.set("NDF (%DM)", 42.0);
    ReadLibraryRecord(record, feed);
    EXPECT_EQ(feed.FeedName, "Before");
    EXPECT_FLOAT_EQ(feed.CP, 17);
    EXPECT_EQ(feed.Category, "Grass Forage");
    EXPECT_TRUE(feed.ReadOnly);
    EXPECT_FLOAT_EQ(feed.Sugar, 4);
    EXPECT_FLOAT_EQ(feed.NDF, 42);
}

// Sets a value only for the fields flagged neededToQualify. Text gets "x", yes/no gets true and
// each number gets 2.5, so whatever is not 2.5 afterwards comes from the unset fields.
TEST(ReadLibraryRecord, LibraryWithoutTheOptionalFieldsGivesZeros)
{
    // Every field but the eight a library may lack, each with a value.
    LibraryRecord record;
    for (const LibraryField& field : LibraryFields()) {
        if (!field.neededToQualify)
            continue;
        switch (field.kind) {
        case FieldKind::Text: record.set(field.name, std::string("x")); break;
        case FieldKind::YesNo: record.set(field.name, true); break;
        case FieldKind::Number: record.set(field.name, 2.5); break;
        }
    }
    const FeedClass feed = Read(record);
    // These eight feed members read as 0 when their fields are absent, unlike the
    // bioavailabilities, which read as 1.
    for (float value : {feed.Protein_A, feed.Starch_DM, feed.Sugar, feed.Lactic, feed.Acetic, feed.Propionic,
                        feed.Butyric, feed.IsoButyric})
        EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FLOAT_EQ(feed.Starch, 2.5f); // "Starch (%NSC)" is not "Starch"
    // ReadOnly is true here because every yes/no field was set to true.
    EXPECT_TRUE(feed.ReadOnly);
}

TEST(ReadLibraryRecord, ReadOnlyValues)
{
    // The same record is reused, and each set replaces the previous ReadOnly value. Null reads as
    // false, -1.0 reads as true, and the text "False" reads as false.
    LibraryRecord record;
    record.set(kReadOnlyField, std::monostate{});
    EXPECT_FALSE(Read(record).ReadOnly);
    record.set(kReadOnlyField, -1.0); // as another database engine stores True
    EXPECT_TRUE(Read(record).ReadOnly);
    record.set(kReadOnlyField, std::string("False"));
    EXPECT_FALSE(Read(record).ReadOnly);
}

TEST(ReadLibraryRecord, ValuesThatDoNotConvertAreErrors)
{
    // Each set below overwrites the same "CP (%DM)" field, so every Read sees just one value.
    LibraryRecord record;
    record.set("CP (%DM)", std::string("high"));
    try {
        Read(record);
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::TypeMismatch);
    }
    // 1e40 is larger than the largest float, about 3.4e38, so converting it to a Single overflows
    // instead of becoming infinity.
    record.set("CP (%DM)", 1e40); // beyond a Single
    try {
        Read(record);
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::Overflow);
    }
    // Surrounding spaces are ignored when text is converted to a number.
    record.set("CP (%DM)", std::string(" 12.5 "));
    EXPECT_FLOAT_EQ(Read(record).CP, 12.5f);
}

// The unary plus turns each captureless lambda into a plain function pointer, so all three share
// one type and fit in one initializer list.
TEST(ValueConversions, NullIsInvalidUseOfNull)
{
    // What a caller meets when it reads a Null "Feed Name" as text.
    for (auto convert : {+[](const FieldValue& v) { (void)ValueAsText(v); },
                         +[](const FieldValue& v) { (void)ValueAsSingle(v); },
                         +[](const FieldValue& v) { (void)ValueAsYesNo(v); }}) {
        try {
            convert(std::monostate{});
            ADD_FAILURE() << "no error";
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::InvalidUseOfNull);
            EXPECT_EQ(error.description(), "Invalid use of Null");
        }
    }
}

// WriteLibraryRecord takes the feed by reference and clears its ReadOnly flag, so the caller's
// feed changes along with the record.
TEST(WriteLibraryRecord, WritesAllFieldsAndUnprotects)
{
    FeedClass feed;
    feed.FeedName = "Corn (M)";
    feed.ReadOnly = true;
    feed.Category = "Energy Concentrate";
    feed.IntRefNum = "None";
    feed.Starch = 70;
    feed.Starch_DM = 65;
    feed.Propionic = 0.5f;
    feed.CaBio = 0;
    const LibraryRecord record = WriteLibraryRecord(feed);
    EXPECT_FALSE(feed.ReadOnly); // the feed in memory changes too
    // The record holds every library field, kLibraryFieldCount of them, whatever the feed has set.
    EXPECT_EQ(record.fields().size(), kLibraryFieldCount);
    EXPECT_EQ(std::get<bool>(*record.find(kReadOnlyField)), false);
    EXPECT_EQ(std::get<std::string>(*record.find(kFeedNameField)), "Corn (M)");
    EXPECT_EQ(std::get<std::string>(*record.find(kIfnField)), "None"); // the text, never Null
    // "Starch (%NSC)" takes Starch and "Starch" takes Starch_DM, so 70 and 65 land in the crossed
    // fields.
    EXPECT_DOUBLE_EQ(std::get<double>(*record.find("Starch (%NSC)")), 70);
    EXPECT_DOUBLE_EQ(std::get<double>(*record.find("Starch")), 65);
    EXPECT_DOUBLE_EQ(std::get<double>(*record.find("Proprionic")), 0.5);
    EXPECT_DOUBLE_EQ(std::get<double>(*record.find("Ca-Bio")), 0); // written as it stands
}

TEST(WriteLibraryRecord, ReadBackGivesTheSameLibraryFields)
{
    // Numbers start at 0.1 and rise by 0.1 per field, so no field is zero; a zero bioavailability
    // would read back as 1 and break the comparison.
    FeedClass feed;
    int n = 0;
    for (const LibraryField& field : LibraryFields()) {
        ++n;
        if (field.kind == FieldKind::Number)
            feed.*field.number = 0.1f * static_cast<float>(n); // no zeros: bioavailabilities keep their value
    }
    feed.FeedName = "Test";
    feed.Category = "Mineral";
    feed.IntRefNum = "6-01-069";
    // The write goes through a copy because it clears ReadOnly, which keeps feed as the reference
    // for the comparisons below.
    FeedClass copy = feed;
    const FeedClass back = Read(WriteLibraryRecord(copy));
    for (const LibraryField& field : LibraryFields()) {
        if (field.kind == FieldKind::Number) {
            // Exact equality holds because a float stored as a double converts back to the same
            // float.
            EXPECT_EQ(back.*field.number, feed.*field.number) << field.name;
        }
    }
    EXPECT_EQ(back.FeedName, "Test");
    EXPECT_EQ(back.Category, "Mineral");
    EXPECT_EQ(back.IntRefNum, "6-01-069");
    EXPECT_FALSE(back.ReadOnly);
}

TEST(WriteLibraryRecord, ImportedNullReferenceIsSavedAsNone)
{
    LibraryRecord imported;
    imported.set(kFeedNameField, std::string("Hay"));
    imported.set(kReadOnlyField, true);
    imported.set(kIfnField, std::monostate{});
    // A Null IFN reads as "None", and WriteLibraryRecord then saves that text instead of Null.
    FeedClass feed = Read(imported);
    ASSERT_TRUE(feed.ReadOnly);
    const LibraryRecord saved = WriteLibraryRecord(feed);
    EXPECT_EQ(std::get<std::string>(*saved.find(kIfnField)), "None");
    EXPECT_FALSE(std::get<bool>(*saved.find(kReadOnlyField)));
}

TEST(LibraryFields, NeededFieldsAndFirstMissing)
{
    std::vector<std::string> names;
    for (const LibraryField& field : LibraryFields())
        names.push_back(field.name);
    // 80 fields are needed to qualify a library; the rest, such as Sugar or Proprionic, may be
    // missing.
    EXPECT_EQ(std::count_if(LibraryFields().begin(), LibraryFields().end(),
                            [](const LibraryField& field) { return field.neededToQualify; }),
              80);
    auto without = [&](std::initializer_list<std::string> gone) {
        std::vector<std::string> kept;
        for (const auto& name : names)
            if (std::find(gone.begin(), gone.end(), name) == gone.end())
                kept.push_back(name);
        return kept;
    };
    EXPECT_EQ(FirstMissingNeededField(without({"Sugar", "Protein-A (%/hr)", "Proprionic"})), std::nullopt);
    // With both Cu-Bio and IFN gone, IFN is reported, because it comes first in the check's order,
    // not in the removal list's order.
    EXPECT_EQ(FirstMissingNeededField(without({"Cu-Bio", "IFN"})), "IFN"); // the first in the check's order
    EXPECT_EQ(FirstMissingNeededField(without({"VitE-Bio"})), "VitE-Bio");
    std::vector<std::string> lowerCase;
    for (const auto& name : names) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        lowerCase.push_back(lower);
    }
    // Names match regardless of letter case, so a library whose field names are all lower case
    // still qualifies.
    EXPECT_EQ(FirstMissingNeededField(lowerCase), std::nullopt);
}

} // namespace
} // namespace zorv::feedlib
