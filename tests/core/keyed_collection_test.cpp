/*
 * Tests KeyedCollection<int>, an ordered collection reached both by a position counted from one
 * and by a key compared without regard to letter case, beyond ASCII too. Most tests start from a
 * fresh copy of Abc's three entries and check order through Keys, which reads entries() in
 * sequence. A failing call must throw a ProgramError carrying its number and leave the collection
 * as it was. A long random run then checks the collection's index against a linear search over a
 * plain vector, and checks that a copy, a move and clear keep the index consistent.
 */
#include "core/keyed_collection.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zorv {
namespace {

// Reads the keys in collection order, so a failed comparison prints the whole order at once.
std::vector<std::string> Keys(const KeyedCollection<int>& c)
{
    std::vector<std::string> keys;
    for (const auto& e : c.entries())
        keys.push_back(e.key);
    return keys;
}

// Each value equals its position (Alfalfa 1, Barley 2, Corn 3), so at(n) == n shows that position
// and value agree.
KeyedCollection<int> Abc()
{
    KeyedCollection<int> c;
    c.add("Alfalfa", 1);
    c.add("Barley", 2);
    c.add("Corn", 3);
    return c;
}

TEST(KeyedCollection, KeepsInsertionOrderAndCountsPositionsFromOne)
{
    const auto c = Abc();
    EXPECT_EQ(c.size(), 3);
    EXPECT_EQ(Keys(c), (std::vector<std::string>{"Alfalfa", "Barley", "Corn"}));
    EXPECT_EQ(c.at(1), 1);
    EXPECT_EQ(c.at(3), 3);
    EXPECT_EQ(c.keyAt(2), "Barley");
    std::vector<int> values(c.begin(), c.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

TEST(KeyedCollection, KeysIgnoreLetterCase)
{
    auto c = Abc();
    struct Case {
        const char* key;
        int position;
    };
    // "Corn " and "Cor" give 0: matching ignores letter case only, not spaces or partial keys.
    // indexOf returns 0 for a miss, so contains must be true exactly when the position is
    // non-zero.
    for (const Case& k : {Case{"corn", 3}, Case{"CORN", 3}, Case{"bArLeY", 2}, Case{"Corn ", 0}, Case{"Cor", 0}}) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(c.indexOf(k.key), k.position);
        EXPECT_EQ(c.contains(k.key), k.position != 0);
    }
    // at with a key returns a reference, so assigning through "ALFALFA" changes the value stored
    // at position 1.
    c.at("ALFALFA") = 10;
    EXPECT_EQ(c.at(1), 10);
}

TEST(KeyedCollection, CaseBlindBeyondAscii)
{
    KeyedCollection<int> c;
    c.add("Épeautre", 1);
    c.add("Œillette", 2);
    EXPECT_TRUE(c.contains("épeautre"));
    EXPECT_TRUE(c.contains("œILLETTE"));
    // Folding letter case keeps accents, so "epeautre" does not match "Épeautre".
    EXPECT_FALSE(c.contains("epeautre"));
}

TEST(KeyedCollection, InsertsBeforeAndAfterByKeyOrPosition)
{
    struct Case {
        const char* name;
        void (*insert)(KeyedCollection<int>&);
        std::vector<std::string> expected;
    };
    // Anchor keys may be in any letter case. Anchor positions count from one, so "before position
    // 2" puts Oats at 2 and "after position 2" puts it at 3.
    const std::vector<Case> cases = {
        {"before first by key", [](auto& c) { c.addBefore("Oats", 9, "alfalfa"); },
         {"Oats", "Alfalfa", "Barley", "Corn"}},
        {"after last by key", [](auto& c) { c.addAfter("Oats", 9, "CORN"); }, {"Alfalfa", "Barley", "Corn", "Oats"}},
        {"before position 2", [](auto& c) { c.addBefore("Oats", 9, 2); }, {"Alfalfa", "Oats", "Barley", "Corn"}},
        {"after position 2", [](auto& c) { c.addAfter("Oats", 9, 2); }, {"Alfalfa", "Barley", "Oats", "Corn"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = Abc();
        k.insert(c);
        EXPECT_EQ(Keys(c), k.expected);
        EXPECT_EQ(c.at("oats"), 9);
    }
}

TEST(KeyedCollection, ErrorsReachTheCallerWithTheirNumbers)
{
    struct Case {
        const char* name;
        void (*action)(KeyedCollection<int>&);
        int number;
    };
    // A duplicate key in any case gives KeyAlreadyExists, a missing key InvalidProcedureCall, and
    // a position outside 1..size SubscriptOutOfRange; position 0 is out of range rather than a
    // miss.
    const std::vector<Case> cases = {
        {"add existing key in other case", [](auto& c) { c.add("corn", 4); }, ErrorNumber::KeyAlreadyExists},
        {"insert existing key", [](auto& c) { c.addBefore("BARLEY", 4, 1); }, ErrorNumber::KeyAlreadyExists},
        {"get missing key", [](auto& c) { (void)c.at("Oats"); }, ErrorNumber::InvalidProcedureCall},
        {"remove missing key", [](auto& c) { c.remove("Oats"); }, ErrorNumber::InvalidProcedureCall},
        {"insert before missing key", [](auto& c) { c.addBefore("Oats", 4, "Rye"); },
         ErrorNumber::InvalidProcedureCall},
        {"position 0", [](auto& c) { (void)c.at(0); }, ErrorNumber::SubscriptOutOfRange},
        {"position past the end", [](auto& c) { (void)c.at(4); }, ErrorNumber::SubscriptOutOfRange},
        {"remove position past the end", [](auto& c) { c.remove(4); }, ErrorNumber::SubscriptOutOfRange},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = Abc();
        try {
            k.action(c);
            // Reached only when the action returns normally, and every case here is expected to
            // throw.
            ADD_FAILURE() << "no error";
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), k.number);
        }
        // A failed call leaves the collection as it was.
        EXPECT_EQ(Keys(c), (std::vector<std::string>{"Alfalfa", "Barley", "Corn"}));
    }
}

TEST(KeyedCollection, RemovesByKeyAndPositionAndFindsWithoutThrowing)
{
    auto c = Abc();
    c.remove("BARLEY");
    EXPECT_EQ(Keys(c), (std::vector<std::string>{"Alfalfa", "Corn"}));
    c.remove(1);
    EXPECT_EQ(Keys(c), (std::vector<std::string>{"Corn"}));
    // Unlike at, find reports a miss as a null pointer instead of throwing.
    EXPECT_EQ(c.find("oats"), nullptr);
    ASSERT_NE(c.find("corn"), nullptr);
    EXPECT_EQ(*c.find("corn"), 3);
    // The key keeps the spelling it was added with.
    EXPECT_EQ(c.keyAt(1), "Corn");
}

// The index against a plain list searched from the start: thousands of
// random adds, inserts in the middle, removals by key and position and
// look-ups in other letter cases must agree on every position.
TEST(KeyedCollection, IndexAgreesWithALinearSearch)
{
    // The fixed seed makes the run repeatable, so a failing step can be reproduced.
    std::mt19937 random(15);
    KeyedCollection<int> c;
    std::vector<std::string> model; // keys in order
    // The reference answer uses the same rule as indexOf: the first position from one whose key
    // matches, or 0.
    const auto linearIndexOf = [&](const std::string& key) {
        for (std::size_t i = 0; i < model.size(); ++i) {
            if (EqualsNoCase(model[i], key))
                return static_cast<int>(i) + 1;
        }
        return 0;
    };
    const auto someKey = [&] {
        // Few distinct keys, in mixed letters (some beyond ASCII), so that
        // repeats and misses are common.
        static const char* const stems[] = {"Hay", "CORN", "Épeautre", "œillette", "Soy"};
        // Five stems and 400 numbers give at most 2000 distinct keys across 10000 steps, so
        // repeats are frequent. Folding about half of them makes look-ups use a different letter
        // case than the add did.
        std::string key = stems[random() % 5];
        key += " #" + std::to_string(random() % 400);
        if (random() % 2)
            key = FoldCase(key);
        return key;
    };
    for (int step = 0; step < 10000; ++step) {
        const std::string key = someKey();
        const int expected = linearIndexOf(key);
        // The index is checked before every change, so a drift is caught at the step that caused
        // it.
        ASSERT_EQ(c.indexOf(key), expected) << key;
        const int size = static_cast<int>(model.size());
        switch (random() % 4) {
        case 0:
        case 1:
            // Half the steps add. A missing key goes either before a random existing position or
            // at the end. A present key must throw, and the model is left untouched.
            if (expected == 0) {
                if (size > 0 && random() % 2) {
                    const int position = 1 + static_cast<int>(random() % static_cast<unsigned>(size));
                    c.addBefore(key, step, position);
                    model.insert(model.begin() + (position - 1), key);
                } else {
                    c.add(key, step);
                    model.push_back(key);
                }
            } else {
                EXPECT_THROW(c.add(key, step), ProgramError);
            }
            break;
        case 2:
            // The position found by the linear search picks the same element to erase from the
            // model.
            if (expected != 0) {
                c.remove(key);
                model.erase(model.begin() + (expected - 1));
            }
            break;
        case 3:
            // Skipped when empty: there is no position to choose, and random() % 0 would divide by
            // zero.
            if (size > 0) {
                const int position = 1 + static_cast<int>(random() % static_cast<unsigned>(size));
                c.remove(position);
                model.erase(model.begin() + (position - 1));
            }
            break;
        }
        ASSERT_EQ(c.size(), static_cast<int>(model.size()));
    }
    // Ensures the final sweep covers more than 100 entries.
    ASSERT_GT(c.size(), 100);
    // Each position must keep the key's original spelling, and each key must look up to its own
    // position.
    for (int i = 1; i <= c.size(); ++i) {
        EXPECT_EQ(c.keyAt(i), model[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(c.indexOf(model[static_cast<std::size_t>(i - 1)]), i);
    }
    // A copy has its own index; a cleared collection finds nothing, and
    // neither does one moved from, which takes keys anew.
    KeyedCollection<int> copy = c;
    // The copy was taken before clearing, so it still finds the last key at its last position only
    // if it has its own index.
    c.clear();
    EXPECT_FALSE(c.contains(model.front()));
    EXPECT_EQ(copy.indexOf(model.back()), copy.size());
    KeyedCollection<int> moved = std::move(copy);
    EXPECT_EQ(moved.indexOf(model.back()), moved.size());
    // Adding to the moved-from object must start from nothing: its size is 1 and none of the old
    // keys is found.
    copy.add("Oats", 1);
    EXPECT_EQ(copy.size(), 1);
    EXPECT_EQ(copy.indexOf("OATS"), 1);
    EXPECT_FALSE(copy.contains(model.front()));
}

} // namespace
} // namespace zorv
