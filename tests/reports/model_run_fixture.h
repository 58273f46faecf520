// A report context over a fixture simulation of tests/data whose groups have
// been run through the model, for tests that render sections on real results.
#pragma once

#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "model/model_state.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::testing {

// "five_types_level1.zsim" and "five_types_level2.zsim" hold one group of
// each animal type (Holstein Cows, Dry Cows, Holstein Heifers, Angus Steers,
// Angus Cows); "golden_herd.zsim" has a group without a ration.
struct ModelRunFixture : ReportContextFixture {
    explicit ModelRunFixture(const std::string& file = "five_types_level2.zsim")
    {
        const SimulationLoadResult loaded = LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/" + file);
        EXPECT_TRUE(loaded.loaded) << loaded.message;
        for (const auto& entry : sim.AnimalGroupsCollection.entries())
            groupNames.push_back(entry.key);
    }

    // Runs the model for the named group; true when the run succeeded.
    bool run(const std::string& name)
    {
        const auto report = [](const ProgramError& e, const std::string& group) {
            ADD_FAILURE() << "model run of " << group << ": " << e.description();
        };
        return GroupOutputComputations(sim, state, name, "tests", report) == kModelRunOK;
    }

    const AnimalGroupClass& group(const std::string& name) const { return *sim.AnimalGroupsCollection.at(name); }

    ModelState state;
    std::vector<std::string> groupNames;
};

} // namespace zorv::testing
