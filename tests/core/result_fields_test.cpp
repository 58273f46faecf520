/*
 * Checks the table that describes every result field of an animal group, then the bounds-checked
 * arrays that hold the array-valued fields. Each table entry carries a name, an id, a kind, an
 * index range, a fill category and a member pointer into the group record. Lookups by id, by name
 * or key, and by mineral key must all lead back to the same entries. Copying and comparing go
 * through those entries, so one loop over the table can handle every field whatever its kind.
 */
#include "core/animal_group.h"
#include "core/result_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorv {
namespace {

TEST(ResultFields, EveryResultFieldOfTheGroupIsInTheTableOnce)
{
    // The count is pinned, so adding or removing a field in the table means changing this number
    // too.
    ASSERT_EQ(kResultFieldCount, 548);
    std::set<std::string> names;
    for (const ResultField& f : ResultFields()) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        // The lookup by id must hand back the table's own element, not an equal copy, so the
        // addresses are compared.
        EXPECT_EQ(&ResultFieldOf(f.id), &f);
        // Exactly the fields whose names end in _x hold arrays.
        const std::string name = f.name;
        const bool array = f.kind == ResultKind::SingleArray || f.kind == ResultKind::TextArray;
        // The naming rule is enforced both ways: an array kind without the _x suffix fails, and so
        // does an _x name with a scalar kind.
        EXPECT_EQ(array, name.ends_with("_x")) << name;
        // Arrays never use the Scalar range and scalars always do, so the range alone also tells
        // an array field from a scalar one.
        EXPECT_EQ(array, f.range != ResultIndexRange::Scalar) << name;
    }
    // The table follows the record: first and last field, and a group is one.
    EXPECT_STREQ(ResultFields().front().name, "NDF_x");
    EXPECT_STREQ(ResultFields().back().name, "DCAB2");
    AnimalGroupClass group;
    group.DCAB2 = 3;
    // The member pointer in the entry reads DCAB2 out of a real AnimalGroupClass, which shows the
    // table points into that record.
    EXPECT_EQ(group.*ResultFieldOf(ResultId::DCAB2).single, 3);
}

TEST(ResultFields, KindsAndIndexSets)
{
    struct Case {
        ResultId id;
        ResultKind kind;
        ResultIndexRange range;
        ResultFill fill;
    };
    // These are spot checks of one field per range, kind and fill that the table uses, including
    // all four Unwritten fields.
    const Case cases[] = {
        {ResultId::NDF_x, ResultKind::SingleArray, ResultIndexRange::PerFeed, ResultFill::Keyed},
        {ResultId::TotalNDF, ResultKind::Single, ResultIndexRange::Scalar, ResultFill::Keyed},
        {ResultId::CS_F_x, ResultKind::SingleArray, ResultIndexRange::ConditionScore, ResultFill::Keyed},
        {ResultId::MinUnits_x, ResultKind::TextArray, ResultIndexRange::Nutrient, ResultFill::Mineral},
        {ResultId::MinMaxTol_x, ResultKind::SingleArray, ResultIndexRange::Nutrient, ResultFill::Mineral},
        {ResultId::P_Manure, ResultKind::Single, ResultIndexRange::Scalar, ResultFill::Keyed},
        {ResultId::AAA_x, ResultKind::SingleArray, ResultIndexRange::AminoAcid, ResultFill::Keyed},
        {ResultId::MPDiff_x, ResultKind::SingleArray, ResultIndexRange::Function, ResultFill::Keyed},
        {ResultId::AALactAllowed_x, ResultKind::SingleArray, ResultIndexRange::AminoAcid, ResultFill::Keyed},
        {ResultId::BosIndicus, ResultKind::Boolean, ResultIndexRange::Scalar, ResultFill::Keyed},
        {ResultId::FirstLimitAANum, ResultKind::Long, ResultIndexRange::Scalar, ResultFill::Keyed},
        {ResultId::SecondLimitAANum, ResultKind::Long, ResultIndexRange::Scalar, ResultFill::Keyed},
        {ResultId::CondScoreMsg, ResultKind::Text, ResultIndexRange::Scalar, ResultFill::Keyed},
        {ResultId::A, ResultKind::Single, ResultIndexRange::Scalar, ResultFill::Unwritten},
        {ResultId::MicroPC, ResultKind::Single, ResultIndexRange::Scalar, ResultFill::Unwritten},
        {ResultId::SolidPsg, ResultKind::Single, ResultIndexRange::Scalar, ResultFill::Unwritten},
        {ResultId::SolidTurn, ResultKind::Single, ResultIndexRange::Scalar, ResultFill::Unwritten},
    };
    for (const Case& c : cases) {
        const ResultField& f = ResultFieldOf(c.id);
        EXPECT_EQ(f.kind, c.kind) << f.name;
        EXPECT_EQ(f.range, c.range) << f.name;
        EXPECT_EQ(f.fill, c.fill) << f.name;
    }
    // The bool comparisons add 0 or 1, so this loop counts how many fields fall in each fill
    // category across the whole table.
    int mineral = 0, unwritten = 0;
    for (const ResultField& f : ResultFields()) {
        mineral += f.fill == ResultFill::Mineral;
        unwritten += f.fill == ResultFill::Unwritten;
    }
    EXPECT_EQ(mineral, 18);
    EXPECT_EQ(unwritten, 4);
    // PerFeed and ConditionScore arrays start at 1 and Nutrient arrays at 0, while AminoAcid and
    // Function have fixed lengths.
    EXPECT_EQ(IndexLowerBound(ResultIndexRange::PerFeed), 1);
    EXPECT_EQ(IndexLowerBound(ResultIndexRange::ConditionScore), 1);
    EXPECT_EQ(IndexLowerBound(ResultIndexRange::Nutrient), 0);
    EXPECT_EQ(FixedIndexCount(ResultIndexRange::AminoAcid), 10);
    EXPECT_EQ(FixedIndexCount(ResultIndexRange::Function), 6);
}

TEST(ResultFields, KeysAndTheirSpellings)
{
    // A key can be spelled differently from its field name: the _x suffix becomes (x) in the key,
    // and UptakeCoef is published as UptakeCoeff.
    EXPECT_EQ(ResultKey(ResultId::NDF_x), "NDF(x)");
    EXPECT_EQ(ResultKey(ResultId::TotalNDF), "TotalNDF");
    EXPECT_EQ(ResultKey(ResultId::UptakeCoef), "UptakeCoeff");
    // Found by name or key, whatever the letter case; the three fields whose
    // keys are published in another case are found under either spelling.
    const struct {
        const char* text;
        ResultId id;
    } lookups[] = {
        {"NDF(x)", ResultId::NDF_x},       {"ndf_X", ResultId::NDF_x},
        {"UptakeCoeff", ResultId::UptakeCoef}, {"UptakeCoef", ResultId::UptakeCoef},
        {"PKYDadj", ResultId::PKYDAdj},    {"PKYDAdj", ResultId::PKYDAdj},
        {"Gain1cs", ResultId::Gain1CS},    {"NSC_Bact_Pep_n_Diff", ResultId::NSC_Bact_Pep_N_Diff},
        {"YG_FC", ResultId::YG_FC},
    };
    for (const auto& l : lookups) {
        // The lookup takes either the name or the key, ignores letter case, and returns null when
        // nothing matches.
        const ResultField* f = FindResultField(l.text);
        ASSERT_NE(f, nullptr) << l.text;
        EXPECT_EQ(f->id, l.id) << l.text;
    }
    // Mineral keys are not result-field names and have their own lookup, and a bare prefix such as
    // NDF does not match NDF(x).
    EXPECT_EQ(FindResultField("Ca.Units"), nullptr);
    EXPECT_EQ(FindResultField("NDF"), nullptr);
}

TEST(ResultFields, MineralKeys)
{
    std::set<std::string> keys;
    for (int n = 0; n < kNutrientCount; ++n) {
        for (int q = 0; q < kMineralQuantityCount; ++q) {
            const auto quantity = static_cast<MineralQuantity>(q);
            const std::string key = MineralKey(n, quantity);
            EXPECT_TRUE(keys.insert(key).second) << key;
            // FindMineralKey must return the same flat index that MineralKeyIndex builds from the
            // nutrient and the quantity.
            EXPECT_EQ(FindMineralKey(key), MineralKeyIndex(n, quantity));
            // The gathering field is the array of the same quantity.
            const std::string field = ResultFieldOf(MineralQuantityField(quantity)).name;
            // Adding 1 to the suffix pointer drops its first character, so a suffix such as
            // ".Units" would give the field name MinUnits_x.
            EXPECT_EQ(field, std::string("Min") + (MineralQuantitySuffix(quantity) + 1) + "_x");
        }
    }
    // Each insert above had to be new, so this size is the product of the nutrient count and the
    // quantity count.
    EXPECT_EQ(keys.size(), 306u);
    EXPECT_EQ(MineralKey(0, MineralQuantity::Units), "Ca.Units");
    EXPECT_EQ(MineralKey(6, MineralQuantity::Intake), "S.Intake");
    EXPECT_EQ(MineralKey(16, MineralQuantity::MaxTol), "VitE.MaxTol");
    // Key lookup ignores case, and a near miss such as "Ca.Unit" gives -1 rather than a partial
    // match.
    EXPECT_EQ(FindMineralKey("vitd.excretion"), MineralKeyIndex(15, MineralQuantity::Excretion));
    EXPECT_EQ(FindMineralKey("Ca.Unit"), -1);
}

TEST(ResultArray, BoundsAndStorage)
{
    SingleArray a;
    EXPECT_TRUE(a.empty());
    // The second argument of reset is a count, so the upper bound is lower + count - 1: reset(1,
    // 3) gives indexes 1 to 3, and reset(0, 17) gives 0 to 16.
    a.reset(1, 3);
    EXPECT_EQ(a.lowerBound(), 1);
    EXPECT_EQ(a.upperBound(), 3);
    a(3) = 2.5f;
    EXPECT_EQ(a(3), 2.5f);
    const float* storage = a.values().data();
    // Shrinking keeps the allocation but zeroes the values that remain, so a(2) reads 0 even
    // though it was never written.
    a.reset(1, 2); // smaller: same storage, zeroed
    EXPECT_EQ(a.values().data(), storage);
    EXPECT_EQ(a(2), 0.0f);
    // Both 0 (below the lower bound) and 3 (above the new upper bound of 2) must throw
    // SubscriptOutOfRange rather than touch memory.
    for (int bad : {0, 3}) {
        try {
            a(bad) = 1;
            FAIL() << bad;
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        }
    }
    TextArray t;
    t.reset(0, 17);
    EXPECT_EQ(t.upperBound(), 16);
}

TEST(ResultArray, ARangeIsCheckedOnceWhereItIsTaken)
{
    // An array of three values indexed 1 to 3. A range reaching outside
    // those bounds is error 9 where it is taken; an empty range (last below
    // first) reaches no element and is never an error, even of an empty array.
    struct Case {
        int first, last;
        bool taken;
    };
    // A range is taken when both ends lie within 1 to 3, or when last is below first: {5, 2} is
    // empty and accepted, while {1, 4} reaches past 3 and throws.
    const Case cases[] = {{1, 3, true},  {2, 2, true}, {3, 3, true}, {0, 3, false}, {1, 4, false},
                          {4, 4, false}, {1, 0, true}, {5, 2, true}, {-7, -9, true}};
    SingleArray a;
    a.reset(1, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
        try {
            a.range(c.first, c.last);
            EXPECT_TRUE(c.taken);
        } catch (const ProgramError& e) {
            EXPECT_FALSE(c.taken);
            EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        }
    }
    EXPECT_NO_THROW(SingleArray().range(1, 0));

    // Its elements are the array's own, by the array's indexes.
    const auto middle = a.range(2, 3);
    middle(2) = 1.5f;
    middle(3) = 2.5f;
    EXPECT_EQ(a(2), 1.5f);
    EXPECT_EQ(a(3), 2.5f);
    const SingleArray& constant = a;
    EXPECT_EQ(constant.range(1, 3)(3), 2.5f);
}

TEST(ResultArray, AssignTakesTheBoundsAndValuesOfAnother)
{
    // Sizes on both sides of a multiple of four, to the same size (values
    // taken in place, the storage kept) and to another size.
    struct Case {
        int toLower, toCount, fromLower, fromCount;
    };
    // These pairs cover counts of 0, 1, 2, 3, 5, 7, 9, 17 and 20, with differing lower bounds, so
    // assign must take over the source's bounds as well as its values.
    const Case cases[] = {{1, 20, 1, 20}, {1, 7, 1, 7}, {0, 1, 0, 1},  {1, 3, 0, 3},  {1, 5, 1, 20},
                          {1, 20, 1, 2},  {0, 0, 1, 9}, {1, 9, 0, 0},  {0, 17, 0, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toCount) + " values from " + std::to_string(c.fromCount));
        SingleArray from;
        from.reset(c.fromLower, c.fromCount);
        for (int i = from.lowerBound(); i <= from.upperBound(); ++i)
            from(i) = 0.5f + static_cast<float>(i) * 1.25f;
        SingleArray to;
        to.reset(c.toLower, c.toCount);
        for (int i = to.lowerBound(); i <= to.upperBound(); ++i)
            to(i) = -1;
        const float* storage = to.values().data();

        to.assign(from);
        EXPECT_EQ(to, from);
        EXPECT_EQ(to.lowerBound(), c.fromLower);
        // When the counts match, assign copies the values into the existing storage instead of
        // allocating again.
        if (c.toCount == c.fromCount) {
            EXPECT_EQ(to.values().data(), storage);
        }
    }
    TextArray texts;
    texts.reset(0, 2);
    TextArray units;
    units.reset(0, 2);
    units(1) = "g/d";
    texts.assign(units);
    EXPECT_EQ(texts, units);
}

TEST(ResultFields, CopyAndCompareEveryKind)
{
    AnimalGroupResults a, b;
    a.TotalNDF = 1.5f;
    a.FirstLimitAANum = 7;
    a.BosIndicus = true;
    a.CondScoreMsg = "Losing";
    a.NDF_x.reset(1, 2);
    a.NDF_x(2) = 4;
    a.MinUnits_x.reset(0, 17);
    a.MinUnits_x(16) = "IU/d";
    for (ResultId id : {ResultId::TotalNDF, ResultId::FirstLimitAANum, ResultId::BosIndicus, ResultId::CondScoreMsg,
                        ResultId::NDF_x, ResultId::MinUnits_x}) {
        const ResultField& f = ResultFieldOf(id);
        // b is default-constructed, so each field must first differ, and it must be equal once
        // CopyResultField has copied a into b.
        EXPECT_FALSE(SameResultField(f, a, b)) << f.name;
        CopyResultField(f, a, b);
        EXPECT_TRUE(SameResultField(f, a, b)) << f.name;
    }
    // The copied arrays carry their bounds and elements into b, including the text at index 16 of
    // the nutrient range.
    EXPECT_EQ(b.NDF_x(2), 4);
    EXPECT_EQ(b.MinUnits_x(16), "IU/d");
}

} // namespace
} // namespace zorv
