// The herd a report benchmark lays out, read with the program's own reader,
// and the model run the report asks for each of its groups (a run's error
// passed over: the report tells it). For the benchmarks that link the
// reports and the model.
#pragma once

#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "model/model_state.h"
#include "reports/report_rendering.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zorv::bench {

struct ReportHerd {
    // The simulation's settings are set before the load (the report's fonts).
    Simulation sim;
    ModelState model;

    // False, the benchmark skipped with the reader's reason, where the file
    // cannot be read.
    bool load(benchmark::State& state, const std::string& file)
    {
        const SimulationLoadResult loaded = LoadSimulationFile(sim, file);
        if (!loaded.loaded)
            state.SkipWithError(loaded.message.c_str());
        return loaded.loaded;
    }

    GroupModelRun run()
    {
        return [this](const std::string& name) {
            const ModelErrorReport ignore = [](const ProgramError&, const std::string&) {};
            return GroupOutputComputations(sim, model, name, "frmReports", ignore) == kModelRunOK;
        };
    }
};

} // namespace zorv::bench
