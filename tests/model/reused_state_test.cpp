// The model state keeps, between runs, what it worked out from a group's
// inputs (the animal type and breeds, power terms of the weights, the text of
// the condition-score days) and works it out again only when the inputs
// change. A run after any such change gives exactly what a run on a new
// state gives.
#include "core/animal_group_texts.h"
#include "core/result_fields.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zorv {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = ZORV_TEST_DATA_DIR;

struct GroupChange {
    const char* name;
    void (*apply)(AnimalGroupClass&);
};

const GroupChange kChanges[] = {
    {"heavier",
     [](AnimalGroupClass& g) {
         g.SBW += 40;
         g.FBW += 42;
     }},
    {"larger mature weight", [](AnimalGroupClass& g) { g.MW += 60; }},
    {"animal type",
     [](AnimalGroupClass& g) { g.AnimalType = g.AnimalType == kDryCow ? kLactatingDairyCow : kDryCow; }},
    {"animal type not known", [](AnimalGroupClass& g) { g.AnimalType = "lactating dairy cow"; }},
    {"breed type",
     [](AnimalGroupClass& g) {
         g.BreedType = g.BreedType == kBreedTypeDairy ? kBreedTypeBeef : kBreedTypeDairy;
     }},
    {"breed", [](AnimalGroupClass& g) { g.Breed = g.Breed == "Jersey" ? "Brahman" : "Jersey"; }},
    {"two-way cross",
     [](AnimalGroupClass& g) {
         g.BreedingSystem = kTwoWayCross;
         g.SireBreed = "Brahman";
         g.DamBreed = "Jersey";
     }},
    {"three-way cross",
     [](AnimalGroupClass& g) {
         g.BreedingSystem = kThreeWayCross;
         g.SireBreed = "Angus";
         g.GrandsireBreed = "Gir";
         g.GranddamBreed = "Holstein";
     }},
    {"condition score", [](AnimalGroupClass& g) { g.CS9 = g.CS9 >= 5 ? 3.0f : 7.0f; }},
    {"late pregnancy", [](AnimalGroupClass& g) { g.DaysPregnant = 250; }},
};

class ReusedState : public ::testing::TestWithParam<bool> {
  protected:
    void Load(Simulation& sim)
    {
        SetStandardSettings(sim);
        const auto loaded = LoadSimulationFile(
            sim, kFixtures / (GetParam() ? "five_types_level1.zsim" : "five_types_level2.zsim"));
        ASSERT_TRUE(loaded.loaded) << loaded.message;
    }
    static std::string Run(Simulation& sim, ModelState& state, const std::string& group)
    {
        return GroupOutputComputations(sim, state, group, "", nullptr);
    }
};

TEST_P(ReusedState, ARunAfterTheGroupChangedIsTheRunOfANewState)
{
    Simulation first;
    Load(first);
    std::vector<std::string> names;
    for (const auto& entry : first.AnimalGroupsCollection.entries())
        names.push_back(entry.key);
    ASSERT_EQ(names.size(), 5u);

    for (const GroupChange& change : kChanges) {
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(change.name) + ", " + name);
            // Both simulations run every group, then this one again, so that
            // the group holds the same earlier results in both and `reused`
            // holds what it worked out from this group's inputs.
            Simulation a;
            Simulation b;
            Load(a);
            Load(b);
            ModelState reused;
            ModelState other;
            for (const std::string& n : names) {
                ASSERT_EQ(Run(a, reused, n), kModelRunOK);
                ASSERT_EQ(Run(b, other, n), kModelRunOK);
            }
            ASSERT_EQ(Run(a, reused, name), kModelRunOK);
            ASSERT_EQ(Run(b, other, name), kModelRunOK);

            AnimalGroupClass& changedA = *a.AnimalGroupsCollection.at(name);
            AnimalGroupClass& changedB = *b.AnimalGroupsCollection.at(name);
            change.apply(changedA);
            change.apply(changedB);
            ModelState fresh;
            ASSERT_EQ(Run(a, reused, name), kModelRunOK);
            ASSERT_EQ(Run(b, fresh, name), kModelRunOK);
            for (const ResultField& field : ResultFields())
                EXPECT_TRUE(SameResultField(field, changedA, changedB)) << field.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLevels, ReusedState, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LevelOne" : "LevelTwo";
                         });

} // namespace
} // namespace zorv
