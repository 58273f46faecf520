#include "zorv_eval.h"

#include "core/line_reader.h"
#include "core/program_error.h"
#include "core/settings_file.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "eval_output.h"
#include "least_cost_eval.h"
#include "model/model_state.h"

#include <filesystem>
#include <optional>

namespace zorv {
namespace {

constexpr const char* kUsage =
    "usage: zorv-eval [--settings FILE.def] [--save OUT.zsim] [--least-cost GROUP] FILE.zsim\n";

struct Arguments {
    std::optional<std::string> settings;
    std::optional<std::string> save;
    std::optional<std::string> leastCostGroup;
    std::string simulation;
};

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args)
{
    Arguments parsed;
    bool haveSimulation = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--settings" || a == "--save" || a == "--least-cost") && i + 1 < args.size()) {
            (a == "--settings" ? parsed.settings : a == "--save" ? parsed.save : parsed.leastCostGroup) = args[++i];
        } else if (!a.starts_with("--") && !haveSimulation) {
            parsed.simulation = a;
            haveSimulation = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveSimulation)
        return std::nullopt;
    return parsed;
}

// The settings the program starts with: the file's, or the standard ones.
bool LoadSettings(Simulation& sim, const std::optional<std::string>& path, std::ostream& err)
{
    SetStandardSettings(sim);
    if (!path)
        return true;
    try {
        LineReader in = LineReader::open(*path, sim.Regional);
        ReadSettings(in, sim);
        return true;
    } catch (const ProgramError& e) {
        // The program would go on with the standard settings and write a new
        // file; a tool that was given the file stops and writes nothing.
        err << *path << ": the settings file is either corrupted or invalid (" << e.description()
            << "); nothing has been evaluated.\n";
        return false;
    }
}

} // namespace

int ZorvEvalMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<Arguments> parsed = ParseArguments(args);
    if (!parsed) {
        err << kUsage;
        return kEvalExitUsage;
    }
    Simulation sim;
    if (!LoadSettings(sim, parsed->settings, err))
        return kEvalExitUnreadable;
    const SimulationLoadResult loaded = LoadSimulationFile(sim, parsed->simulation);
    if (!loaded.loaded) {
        err << parsed->simulation << ": " << loaded.message << '\n';
        return kEvalExitUnreadable;
    }
    int status = kEvalExitOK;
    if (parsed->save) {
        const SaveResult saved = SaveSimulationFile(sim, *parsed->save);
        if (!saved.written()) {
            err << *parsed->save << ": " << saved.message << '\n';
            status = kEvalExitUsage;
        }
    }
    ModelState state;
    if (parsed->leastCostGroup) {
        if (!EvaluateLeastCost(sim, state, *parsed->leastCostGroup, out, err))
            return kEvalExitUsage;
        return status;
    }
    EvaluateSimulation(sim, state, out, err);
    return status;
}

} // namespace zorv
