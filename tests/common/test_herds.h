// The herds of tests/data loaded as zorv-eval loads them: the standard
// settings first, then the file. Use as
//     ASSERT_TRUE(LoadTestHerd(sim, "five_types_level2.zsim"));
#pragma once

#include "core/simulation.h"
#include "core/simulation_file.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv::testing {

inline ::testing::AssertionResult LoadTestHerd(Simulation& sim, const std::string& file)
{
    SetStandardSettings(sim);
    const SimulationLoadResult loaded = LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/" + file);
    if (!loaded.loaded)
        return ::testing::AssertionFailure() << file << ": " << loaded.message;
    return ::testing::AssertionSuccess();
}

} // namespace zorv::testing
