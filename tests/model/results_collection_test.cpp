/*
 * Tests the fixed-size set of result fields, the compile-time lists that name fields in order, and
 * how a model state publishes such a list into its results. ResultIdSet is tested for membership,
 * overlap, containment, inserting and clearing, with fields on both sides of a 64-field word.
 * Publish adds a list's fields in the order it names them. It raises KeyAlreadyExists at the first
 * field already present and adds nothing after it. Clearing the results lets the same fields be
 * published again.
 */
#include "model/results_collection.h"

#include "core/program_error.h"
#include "model/model_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorv {
namespace {

using R = ResultId;

// The field at a position of the result table: positions on both sides of a
// 64-field word of the sets.
ResultId FieldAt(int position) { return static_cast<ResultId>(position); }

// The number of the error that publishing raises; 0 for none.
int ErrorOf(void (*publish)(ModelState&), ModelState& m)
{
    // Only ProgramError is caught; any other exception leaves the helper and fails the test.
    try {
        publish(m);
    } catch (const ProgramError& e) {
        return e.number();
    }
    return 0;
}

TEST(ResultIdSet, HoldsFieldsInEveryWord)
{
    const int last = kResultFieldCount - 1;
    ResultIdSet set{FieldAt(0), FieldAt(63), FieldAt(64), FieldAt(last)};
    EXPECT_EQ(set.count(), 4);
    for (int p : {0, 63, 64, last})
        EXPECT_TRUE(set.contains(FieldAt(p))) << p;
    // Each field checked here sits one position from a held field, so a bit landing one place off
    // in its word would be caught.
    for (int p : {1, 62, 65, last - 1})
        EXPECT_FALSE(set.contains(FieldAt(p))) << p;

    EXPECT_TRUE(set.overlaps(ResultIdSet{FieldAt(64)}));
    EXPECT_TRUE(set.overlaps(ResultIdSet{FieldAt(1), FieldAt(last)}));
    // Neither 1 nor 65 is held, so no field is shared; the empty set overlaps nothing.
    EXPECT_FALSE(set.overlaps(ResultIdSet{FieldAt(1), FieldAt(65)}));
    EXPECT_FALSE(set.overlaps(ResultIdSet{}));

    EXPECT_TRUE(set.containsAll(ResultIdSet{FieldAt(63), FieldAt(last)}));
    // The empty set counts as contained in any set.
    EXPECT_TRUE(set.containsAll(ResultIdSet{}));
    EXPECT_FALSE(set.containsAll(ResultIdSet{FieldAt(63), FieldAt(65)}));

    // Field 0 is already held, so only 65 is new and the count rises from 4 to 5.
    set.insertAll(ResultIdSet{FieldAt(65), FieldAt(0)});
    EXPECT_EQ(set.count(), 5);
    set.clear();
    EXPECT_EQ(set.count(), 0);
}

TEST(ResultIdSet, AListKeepsTheOrderItNamesTheFieldsIn)
{
    constexpr const ResultIdList& list = ResultIds<R::TotalNDF, R::NDF_x, R::CP_x>;
    // These checks run at compile time, so the list and its duplicate flag are built while
    // compiling.
    static_assert(list.set.count() == 3);
    static_assert(!list.namesAFieldTwice);
    EXPECT_EQ(std::vector<ResultId>(list.order.begin(), list.order.end()),
              (std::vector<ResultId>{R::TotalNDF, R::NDF_x, R::CP_x}));
    static_assert(ResultIds<R::TotalNDF, R::NDF_x, R::TotalNDF>.namesAFieldTwice);
}

TEST(PublishingFieldsTogether, AddsEveryFieldOfTheList)
{
    ModelState m;
    m.Publish<R::TotalNDF, R::NDF_x>();
    m.Publish<R::CP_x>();
    EXPECT_TRUE(m.ModelResults.contains(R::TotalNDF));
    EXPECT_TRUE(m.ModelResults.contains(R::NDF_x));
    EXPECT_TRUE(m.ModelResults.contains(R::CP_x));
    // The name in lower case still finds TotalNDF.
    EXPECT_TRUE(m.ModelResults.contains("totalndf"));
    EXPECT_FALSE(m.ModelResults.contains(R::TotalCP));
    EXPECT_EQ(m.ModelResults.size(), 3);
}

// A list that meets a field published already stops there, as publishing its
// fields one at a time would: the fields named before it are added, error
// 457 is raised, and the fields named after it are not added.
TEST(PublishingFieldsTogether, AFieldPublishedAlreadyIsErrorAfterTheFieldsBeforeIt)
{
    ModelState m;
    m.Publish<R::NDF_x>();
    const auto publishList = [](ModelState& s) {
        s.Publish<R::TotalNDF, R::CP_x, R::NDF_x, R::TotalCP, R::Forage_x>();
    };
    // NDF_x comes third: TotalNDF and CP_x are added first, giving 1 + 2 = 3 fields.
    EXPECT_EQ(ErrorOf(publishList, m), ErrorNumber::KeyAlreadyExists);
    EXPECT_TRUE(m.ModelResults.contains(R::TotalNDF));
    EXPECT_TRUE(m.ModelResults.contains(R::CP_x));
    EXPECT_FALSE(m.ModelResults.contains(R::TotalCP));
    EXPECT_FALSE(m.ModelResults.contains(R::Forage_x));
    EXPECT_EQ(m.ModelResults.size(), 3);
}

TEST(PublishingFieldsTogether, AListThatNamesAFieldTwiceIsErrorAtTheSecondNaming)
{
    ModelState m;
    // The duplicate is flagged at compile time, yet the list still compiles and fails when run, at
    // its second TotalNDF.
    EXPECT_EQ(ErrorOf([](ModelState& s) { s.Publish<R::TotalNDF, R::CP_x, R::TotalNDF, R::TotalCP>(); }, m),
              ErrorNumber::KeyAlreadyExists);
    EXPECT_TRUE(m.ModelResults.contains(R::TotalNDF));
    EXPECT_TRUE(m.ModelResults.contains(R::CP_x));
    EXPECT_FALSE(m.ModelResults.contains(R::TotalCP));
    EXPECT_EQ(m.ModelResults.size(), 2);
}

TEST(PublishingFieldsTogether, AnEmptiedCollectionTakesTheListAgain)
{
    ModelState m;
    m.Publish<R::TotalNDF, R::NDF_x>();
    m.ModelResults.clear();
    EXPECT_EQ(m.ModelResults.size(), 0);
    // After clear, NDF_x no longer counts as published.
    EXPECT_NO_THROW(m.Publish<R::NDF_x>());
    EXPECT_EQ(m.ModelResults.size(), 1);
}

} // namespace
} // namespace zorv
