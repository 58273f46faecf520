// Which numeric boxes a tab's store takes: a box counts as changed when its
// text is not the one the tab wrote for the group's value, and is stored
// only when it is changed and holds a number.
#include "screens/groups/shown_inputs_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorv::testing {
namespace {

struct EntryCase {
    const char* written; // null: the tab never wrote the box
    const char* text;    // what the box holds at the store
    std::optional<double> number;
    bool changed;
    BoxEntry entry;
};

// "600 kg" written: the same text is no entry, whatever number it reads;
// another text is, when it reads as a number (a float of it).
const EntryCase kEntryCases[] = {
    {"600 kg", "600 kg", 600.0, false, std::nullopt},
    {"600 kg", "600", 600.0, true, 600.0f},
    {"600 kg", "612.5 kg", 612.5, true, 612.5f},
    {"600 kg", "", std::nullopt, true, std::nullopt},
    {"600 kg", "abc", std::nullopt, true, std::nullopt},
    {"0.1 kg", "0.10 kg", 0.1, true, 0.1f},
    {nullptr, "600 kg", 600.0, true, 600.0f},
};

TEST(ShownTexts, AChangedBoxWithANumberIsAnEntry)
{
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(std::string(c.written ? c.written : "(never written)") + " / " + c.text);
        ShownTexts shown;
        if (c.written != nullptr)
            shown.show("txtBodyWeight", c.written);
        EXPECT_EQ(shown.changed("txtBodyWeight", c.text), c.changed);
        EXPECT_EQ(shown.entry("txtBodyWeight", c.text, c.number), c.entry);
    }
}

TEST(ShownTexts, EachBoxByItsName)
{
    ShownTexts shown;
    shown.show("txtBodyWeight", "600 kg");
    shown.show("txtMW", "680 kg");
    EXPECT_FALSE(shown.changed("txtBodyWeight", "600 kg"));
    EXPECT_TRUE(shown.changed("txtMW", "600 kg"));
    EXPECT_TRUE(shown.changed("txtAge", "600 kg"));
}

// Once stored, the text stands for the group's value: a later store does
// not take it again. A box without an entry keeps the text written before.
TEST(ShownTexts, AStoredEntryIsNoEntryAgain)
{
    ShownTexts shown;
    shown.show("txtBodyWeight", "600 kg");
    shown.stored("txtBodyWeight", "612 kg", 612.0);
    EXPECT_FALSE(shown.entry("txtBodyWeight", "612 kg", 612.0));
    shown.stored("txtBodyWeight", "abc", std::nullopt);
    EXPECT_TRUE(shown.changed("txtBodyWeight", "abc"));
    EXPECT_FALSE(shown.changed("txtBodyWeight", "612 kg"));
}

// A switch of scale or basis leaves the user's text in the box and names
// the text the group's value would now show: the typed text stays an entry,
// the group's text on the new basis is none.
TEST(ShownTexts, ARebaseKeepsTheTypedTextAnEntry)
{
    ShownTexts shown;
    shown.show("txtBodyWeight", "600 kg");
    shown.show("txtBodyWeight", "625 kg");
    EXPECT_EQ(shown.entry("txtBodyWeight", "640 kg", 640.0), 640.0f);
    EXPECT_FALSE(shown.entry("txtBodyWeight", "625 kg", 625.0));
}

} // namespace
} // namespace zorv::testing
