// The editing rules of the feed-components grid without a window: ranges by
// label, typed values with their complements, the text an accepted value
// shows, and the feed-name rules.
#include "screens/feeds/feed_component_edits_view.h"

#include "core/text_encoding.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_texts_view.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zorv {
namespace {

// Tests the feed-components grid's editing rules without a window. ComponentRange looks up a row's
// permitted range by its label, and CheckComponentEdit uses such ranges to accept or refuse a
// typed value. For the two share rows, CheckComponentEdit also returns the other row's complement.
// ComponentTextAfterEdit gives the text an accepted value shows, and ComponentEditList gives a
// list row's choices. NameForEditing strips a mix feed's ending before CheckFeedName applies the
// naming rules against the whole collection. EditsStyle builds the NumberStyle these calls take,
// from default regional settings and an optional decimal comma.
NumberStyle EditsStyle(bool decimalComma = false)
{
    return NumberStyle{RegionalSettings{}, decimalComma};
}

// Every row's range, in either unit system.
TEST(FeedComponentsEditing, RangeOfEveryRow)
{
    // Rows 0, 1, 2, 6 and 7 hold text or list values, so their expected range is {0, 0}.
    const std::set<int> text = {0, 1, 2, 6, 7};
    // Rows 62 to 64 lie outside both numeric bands below, so without these entries they would fall
    // to the default of 0 to 100.
    const std::map<int, PermittedRange> special = {
        {3, {0, 30000}},      {8, {1, 100}},         {11, {0, 625}},     {22, {0, 500}},
        {23, {0, 100}},       {24, {0, 60}},         {25, {0, 1000000}}, {26, {0, 500}},
        {27, {0, 50}},        {28, {0, 30}},         {62, {0, 500000}},  {63, {0, 500000}},
        {64, {0, 500000}},
    };
    // The range is found from the label, so both the metric and the other unit system's label of
    // each row must map to the same range.
    for (bool metric : {true, false}) {
        for (int row = 0; row < kFeedComponentRows; ++row) {
            const std::string label = FeedComponentLabel(row, metric);
            SCOPED_TRACE(label);
            // The checks run in a fixed order: text rows, then the special rows, then the mg/kg
            // band 55–61, then every row from 72 on.
            PermittedRange expected{0, 100};
            if (text.contains(row))
                expected = {0, 0};
            else if (special.contains(row))
                expected = special.at(row);
            else if (row >= 55 && row <= 61)
                expected = {0, 1000000}; // mg/kg
            else if (row >= 72)
                expected = {0, 1}; // g/g
            EXPECT_EQ(ComponentRange(label), expected);
        }
    }
}

TEST(FeedComponentsEditing, TypedValuesAcceptedOrRefused)
{
    // A complementRow of -1 with empty text means the edit updates no other row.
    struct Case {
        int row;
        bool metric;
        bool comma;
        const char* typed;
        bool accepted;
        int complementRow;
        const char* complement;
    };
    // Row 4 at 30 gives row 5 the text "70.00", which is 100 − 30 shown with two decimals. With a
    // decimal comma, 33,333 gives 100 − 33.333 = 66.667, shown as "66,67".
    const Case cases[] = {
        {11, true, false, "625", true, -1, ""},      // CP (%DM) up to 625
        {11, true, false, "625.01", false, -1, ""},
        {9, true, false, "100", true, -1, ""},       // NDF
        {9, true, false, "100.01", false, -1, ""},
        {8, true, false, "1", true, -1, ""},         // Dry matter from 1
        {8, true, false, "0.99", false, -1, ""},
        {72, true, false, "1", true, -1, ""},        // a bioavailability up to 1
        {72, true, false, "1.01", false, -1, ""},
        {25, true, false, "1000000", true, -1, ""},  // Protein-A
        {3, true, false, "30000", true, -1, ""},     // cost in either unit system
        {3, false, false, "30000", true, -1, ""},
        {3, false, false, "30000.5", false, -1, ""},
        {15, true, false, "-1", false, -1, ""},
        {15, true, false, "abc", false, -1, ""},     // letters: refused without a message
        {15, true, false, "", false, -1, ""},
        {15, true, false, "12.5", true, -1, ""},
        {15, true, true, "12,5", true, -1, ""},
        {4, true, false, "30", true, 5, "70.00"},   // the concentrate share's complement
        {5, false, false, "100", true, 4, "0.00"},  // and the forage share's
        {4, true, true, "33,333", true, 5, "66,67"},
        {2, true, false, "1-00-063", true, -1, ""}, // a reference number takes any text
        {2, true, false, "123", true, -1, ""},
        {1, true, false, "Mineral", true, -1, ""},  // the lists' items only
        {1, true, false, "Hay", false, -1, ""},
        {6, true, false, "True", true, -1, ""},
        {7, true, false, "Yes", false, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FeedComponentLabel(c.row, c.metric) + " <- " + c.typed);
        const ComponentEdit edit = CheckComponentEdit(c.row, c.metric, c.typed, EditsStyle(c.comma));
        EXPECT_EQ(edit.accepted, c.accepted);
        // Every case in the table, refused ones included, comes back without a message, so
        // out-of-range values, letters and empty text are refused silently.
        EXPECT_FALSE(edit.message.has_value());
        EXPECT_EQ(edit.complementRow, c.complementRow);
        EXPECT_EQ(edit.complementText, c.complement);
    }
    // A reference number the data files cannot hold is refused, and said.
    const ComponentEdit foreign = CheckComponentEdit(2, true, "\xe4\xb8\xad", EditsStyle());
    EXPECT_FALSE(foreign.accepted);
    ASSERT_TRUE(foreign.message.has_value());
    EXPECT_EQ(foreign.message->text, kTextDoesNotFitMessage);
    // One longer than a line of a data file (65,536 characters as written)
    // is refused under the screen's title; up to the bound it is taken.
    EXPECT_TRUE(CheckComponentEdit(2, true, std::string(65536, '7'), EditsStyle()).accepted);
    const ComponentEdit tooLong = CheckComponentEdit(2, true, std::string(70000, '7'), EditsStyle());
    EXPECT_FALSE(tooLong.accepted);
    ASSERT_TRUE(tooLong.message.has_value());
    EXPECT_EQ(tooLong.message->text, FeedComponentLabel(2, true) + " is too long: at most 65,536 characters.");
    EXPECT_EQ(tooLong.message->title, "Feeds");
    EXPECT_EQ(tooLong.message->icon, MessageIcon::Information);
}

TEST(FeedComponentsEditing, ListsAndTextsAfterAnEdit)
{
    // Choices come back as one string separated by "|", and a row without choices gives an empty
    // string.
    EXPECT_EQ(ComponentEditList(1), "Grass Forage|Legume Forage|Grain Type Forage|Energy Concentrate|"
                                    "Protein Concentrate|By-Product Feed|Mineral|Commercial Feed");
    EXPECT_EQ(ComponentEditList(6), "True|False");
    EXPECT_EQ(ComponentEditList(7), "True|False");
    EXPECT_EQ(ComponentEditList(0), "");
    EXPECT_EQ(ComponentEditList(2), "");
    EXPECT_EQ(ComponentEditList(15), "");

    // Accepted numbers are shown with two decimals and the style's separator, and "1e6" is read as
    // an exponent, giving 1000000.00.
    EXPECT_EQ(ComponentTextAfterEdit(15, "12.5", EditsStyle()), "12.50");
    EXPECT_EQ(ComponentTextAfterEdit(15, "12,5", EditsStyle(true)), "12,50");
    EXPECT_EQ(ComponentTextAfterEdit(25, "1e6", EditsStyle()), "1000000.00");
    // A reference number of digits stays as typed.
    EXPECT_EQ(ComponentTextAfterEdit(2, "123", EditsStyle()), "123");
    EXPECT_EQ(ComponentTextAfterEdit(1, "Mineral", EditsStyle()), "Mineral");
}

TEST(FeedComponentsEditing, AMixFeedsNameIsEditedWithoutItsEnding)
{
    // The " (M)" ending is stripped only when MixFeed is set. A plain feed named "Corn(M)" keeps
    // its whole name.
    FeedClass mixFeed;
    mixFeed.FeedName = "Corn (M)";
    mixFeed.MixFeed = true;
    EXPECT_EQ(NameForEditing(mixFeed, "Corn (M)"), "Corn");
    FeedClass plain;
    plain.FeedName = "Corn(M)";
    EXPECT_EQ(NameForEditing(plain, "Corn(M)"), "Corn(M)");
    // The check is case-sensitive: only the capitalised "Min/Vit" form is barred.
    EXPECT_FALSE(MayRename("Premix Min/Vit"));
    EXPECT_TRUE(MayRename("Premix min/vit"));
}

// The fixture holds four feeds, and "Barley (M)" is flagged as a mix feed because its name ends
// with "(M)".
class FeedNames : public ::testing::Test {
protected:
    FeedNames()
    {
        for (const char* name : {"Corn", "Hay", "123", "Barley (M)"}) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = name;
            feed->MixFeed = std::string(name).ends_with("(M)");
            feeds.add(name, feed);
        }
    }
    // The old text passed in is the name as edited, with any ending stripped, so typing "Barley"
    // for "Barley (M)" counts as unchanged.
    NameCheck check(const std::string& feed, const std::string& typed) const
    {
        const FeedClass& f = *feeds.at(feed);
        return CheckFeedName(feeds, f, NameForEditing(f, f.FeedName), typed, RegionalSettings{});
    }
    FeedCollection feeds;
};

TEST_F(FeedNames, RulesInOrder)
{
    using Outcome = NameCheck::Outcome;
    struct Case {
        const char* feed;
        const char* typed;
        Outcome outcome;
        const char* result; // the new name, or the refusal's title
    };
    // An all-numeric name is refused even when it is the feed's current name. Duplicates match in
    // any letter case and against a mix feed's full name. A mix feed's new name gets " (M)"
    // appended, but the ending is not doubled when typed.
    const Case cases[] = {
        {"Corn", "Maize", Outcome::Renamed, "Maize"},
        {"Corn", "123", Outcome::Refused, kNumericFeedNameTitle},
        {"Corn", "1.5", Outcome::Refused, kNumericFeedNameTitle},
        {"Corn", "123a", Outcome::Renamed, "123a"},
        {"123", "123", Outcome::Refused, kNumericFeedNameTitle}, // unchanged, still refused
        {"123", "Oats", Outcome::Renamed, "Oats"},
        {"Corn", "Corn Min/Vit", Outcome::Refused, kInvalidFeedNameTitle},
        {"Corn", "Min/Vit corn", Outcome::Refused, kInvalidFeedNameTitle},
        {"Corn", "corn min/vit", Outcome::Renamed, "corn min/vit"},
        {"Corn", "Hay", Outcome::Refused, kDuplicateFeedNameTitle},
        {"Corn", "HAY", Outcome::Refused, kDuplicateFeedNameTitle},        // any letter case is taken
        {"Corn", "barley (m)", Outcome::Refused, kDuplicateFeedNameTitle}, // a mix feed's name too
        {"Corn", "CORN", Outcome::Renamed, "CORN"},                        // its own name in capitals
        {"Corn", "Corn", Outcome::Unchanged, ""},
        {"Corn", "", Outcome::Refused, kEmptyFeedNameTitle},
        {"Corn", "   ", Outcome::Refused, kEmptyFeedNameTitle},
        {"Corn", "\xe4\xb8\xad", Outcome::Refused, kTextDoesNotFitTitle},
        {"Barley (M)", "Maize", Outcome::Renamed, "Maize (M)"},
        {"Barley (M)", "Maize (M)", Outcome::Renamed, "Maize (M)"},
        {"Barley (M)", "Barley", Outcome::Unchanged, ""},
        {"Barley (M)", "Barley (M)", Outcome::Unchanged, ""}, // its own name: no change
        {"Barley (M)", "Corn", Outcome::Renamed, "Corn (M)"}, // the plain feed keeps "Corn"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " <- '" + c.typed + "'");
        const NameCheck result = check(c.feed, c.typed);
        EXPECT_EQ(result.outcome, c.outcome);
        // Refusals are matched by the message title alone, and renamed or unchanged names must
        // carry no message.
        if (c.outcome == Outcome::Refused) {
            ASSERT_TRUE(result.message.has_value());
            EXPECT_EQ(result.message->title, c.result);
        } else {
            EXPECT_FALSE(result.message.has_value());
            if (c.outcome == Outcome::Renamed) {
                EXPECT_EQ(result.newName, c.result);
            }
        }
    }
}

TEST_F(FeedNames, FortyCharactersTypedAtMost)
{
    // Forty characters are accepted and forty-one are refused, with a critical icon.
    EXPECT_EQ(check("Corn", std::string(40, 'x')).outcome, NameCheck::Outcome::Renamed);
    const NameCheck tooLong = check("Corn", std::string(41, 'x'));
    EXPECT_EQ(tooLong.outcome, NameCheck::Outcome::Refused);
    EXPECT_EQ(tooLong.message->text, kFeedNameTooLongText);
    EXPECT_EQ(tooLong.message->icon, MessageIcon::Critical);
    // Characters, not bytes; and a mix feed's name reaches 44 with its ending.
    std::string accented;
    // Forty two-byte characters make 80 bytes, so acceptance shows the limit counts characters.
    for (int k = 0; k < 40; ++k)
        accented += "\xc3\xa9"; // é
    EXPECT_EQ(check("Corn", accented).outcome, NameCheck::Outcome::Renamed);
    const NameCheck mix = check("Barley (M)", std::string(40, 'z'));
    // The length is 40 typed characters plus the 4 of " (M)".
    EXPECT_EQ(mix.newName.size(), 44u);
}

TEST_F(FeedNames, MessagesAsTheUserReadsThem)
{
    // The duplicate text breaks its line with a carriage return. The duplicate message shows a
    // critical icon, while the numeric one shows an information icon.
    const NameCheck duplicate = check("Corn", "Hay");
    EXPECT_EQ(duplicate.message->text,
              "The name you have given to this feed has already been assigned to another in the Feeds "
              "List.\rPlease rename it");
    EXPECT_EQ(duplicate.message->icon, MessageIcon::Critical);
    const NameCheck numeric = check("Corn", "12");
    EXPECT_EQ(numeric.message->text, "A feed name must contain at least one non-numeric character.");
    EXPECT_EQ(numeric.message->icon, MessageIcon::Information);
}

} // namespace
} // namespace zorv
