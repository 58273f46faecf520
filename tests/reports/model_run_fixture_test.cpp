/*
 * Loads both five-type fixture simulations, runs the model on each of their five groups, and
 * checks that every run succeeds and feeds a positive dry matter total.
 */
#include "model_run_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

TEST(ModelRunFixture, EveryFixtureGroupRunsOnBothLevels)
{
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        ModelRunFixture f(file);
        ASSERT_EQ(f.groupNames.size(), 5u) << file;
        for (const std::string& name : f.groupNames) {
            EXPECT_TRUE(f.run(name)) << file << ": " << name;
            EXPECT_GT(f.group(name).TotalDMFed, 0.0f) << name;
        }
    }
}

} // namespace
} // namespace zorv::testing
