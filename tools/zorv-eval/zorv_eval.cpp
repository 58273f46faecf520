/*
 * Runs the command-line evaluator: parse the arguments, refuse colliding outputs, load settings
 * and then the simulation, optionally save it, and run exactly one mode. The modes are grid
 * search, report, least-cost, or else the plain per-group evaluation. ParseArguments fills
 * Arguments, and FilesOf turns that into CommandLineFiles so SameFileRefusal can run before any
 * file is read or written. The save comes before the chosen run, so a failed save only sets status
 * 1 and the run still happens. Each mode's own failure also gives 1; otherwise the saved status is
 * returned.
 */
#include "zorv_eval.h"

#include "core/atomic_file.h"
#include "core/line_reader.h"
#include "core/program_error.h"
#include "core/settings_file.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "eval_output.h"
#include "grid_search_eval.h"
#include "least_cost_eval.h"
#include "model/model_state.h"
#include "report_eval.h"
#include "same_file_check.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace zorv {
namespace {

// Printed after any wrong command line, and before kHelp for --help.
constexpr const char* kUsage =
    "usage: zorv-eval [--settings FILE.def] [--save OUT.zsim] [--least-cost GROUP [--lp-record FILE]] FILE.zsim\n"
    "       zorv-eval [--settings FILE.def] --grid-search GROUP [--range FEED MIN MAX STEP]...\n"
    "                 [--constraint NAME MIN MAX]... [--max-seconds N] FILE.zsim\n"
    "       zorv-eval [--settings FILE.def] --report OUT.pdf [--rtf OUT.rtf] [--paper a4|letter] FILE.zsim\n"
    "       zorv-eval [--settings FILE.def] --page-text OUT.txt [--paper a4|letter] FILE.zsim\n";
constexpr const char* kHelp =
    "Loads a ZORV simulation file, runs the nutrition model for every animal group in\n"
    "order and prints every result, tab-separated: for each group a line\n"
    "\"<group> #status OK\" (or Error, with the reason on standard error), then one\n"
    "line \"<group> <field> <value>\" per result field.\n"
    "\n"
    "  --settings FILE.def  use the settings of a ZORV default settings file\n"
    "  --save OUT.zsim      write the loaded simulation back with the program's writer\n"
    "  --least-cost GROUP   run the least-cost optimizer on that group instead, as its\n"
    "                       tab runs it with nothing edited, and print the outcome,\n"
    "                       the cost and every feed's amount (QtyFed(<i>))\n"
    "  --lp-record FILE     with --least-cost: write the run's matrices, objectives,\n"
    "                       solutions and iteration headings to FILE, the text the\n"
    "                       Optimizer screen copies to the clipboard\n"
    "  --grid-search GROUP  run the grid search of the Iterative Optimization tab on\n"
    "                       that group instead, as the tab runs it after its set-up\n"
    "                       with the texts below typed into its grids, and print the\n"
    "                       outcome (Ration Found, No Optimal Ration Found, No\n"
    "                       Constraints when none is given, Refused: and the\n"
    "                       message the tab shows, or Error <n>: and the error\n"
    "                       its set-up met), the evaluations made and every\n"
    "                       feed's amount (QtyFed(<i>)); first, when the run comes\n"
    "                       as far as asking to begin, the milliseconds the tab\n"
    "                       estimates the search will take, in the line\n"
    "                       \"<group> #estimate-ms <n>\"\n"
    "  --range FEED MIN MAX STEP\n"
    "                       with --grid-search: the feed's Min, Max and Step as typed\n"
    "                       (lb/d of dry matter with English units); a feed without\n"
    "                       it is not stepped\n"
    "  --constraint NAME MIN MAX\n"
    "                       with --grid-search: the constraint the Constraints List\n"
    "                       names so, chosen, and its Min and Max as typed\n"
    "  --max-seconds N      with --grid-search: the longest search to begin, in\n"
    "                       seconds (600 unless told); a search estimated to take\n"
    "                       longer is refused, \"Refused: This Optimizer will take\n"
    "                       <the tab's estimate>.\" (\"2.5 hours\", \"more than a\n"
    "                       year\"), with exit status 1; N is 0.001 at the least\n"
    "  --report OUT.pdf     make the whole report instead, as the Reports screen makes\n"
    "                       it after Select All beside every list (every group whose\n"
    "                       model run succeeds with every group section of the\n"
    "                       solution level, then the five whole-herd sections), print\n"
    "                       it with the PDF printer to OUT.pdf and print \"#pages <n>\"\n"
    "  --rtf OUT.rtf        with --report: write the report as RTF too and print\n"
    "                       \"#rtf <path>\"\n"
    "  --page-text OUT.txt  make the whole report as --report does (with it or\n"
    "                       instead of it) and write each page's lines to OUT.txt:\n"
    "                       every line and table row with its position and style,\n"
    "                       without the header and footer, so that two layouts of\n"
    "                       a report can be compared line for line\n"
    "  --paper a4|letter    with --report or --page-text: the paper (A4 unless told)\n"
    "  --help               print this text\n"
    "\n"
    "An output (--save, --report, --rtf, --page-text, --lp-record) that is the same file as the\n"
    "simulation, the settings file or another output is refused before anything is\n"
    "written; --save may name the simulation file, to save it back in place.\n"
    "\n"
    "Exit status: 0 when the file was read, 1 for a wrong command line, an output\n"
    "refused as the same file as another, a failed save, a grid search refused (for\n"
    "its estimate, or with the tab's message), a report with no group that could be\n"
    "run or a report file that cannot be written, 2 when the simulation or settings\n"
    "file cannot be read.\n";

// Each option's value as typed; a repeated option keeps its last value. paper stays text and is
// parsed again when the report files are built.
struct Arguments {
    std::optional<std::string> settings;
    std::optional<std::string> save;
    std::optional<std::string> leastCostGroup;
    std::optional<std::string> lpRecord;
    // Filled only through TakeGridSearchOption; its own rules are checked by
    // GridSearchArgumentsProblem.
    GridSearchArguments gridSearch;
    std::optional<std::string> report;
    std::optional<std::string> rtf;
    std::optional<std::string> pageText;
    std::optional<std::string> paper;
    std::string simulation;
};

// The arguments, or nothing for a wrong command line; `problem` then says
// what is wrong when the usage alone would not.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::string& problem)
{
    Arguments parsed;
    bool haveSimulation = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option given last, without its value, fails this test and must be handled by a later
        // branch or end in the final failure.
        if ((a == "--settings" || a == "--save" || a == "--least-cost" || a == "--lp-record") && i + 1 < args.size()) {
            (a == "--settings"     ? parsed.settings
             : a == "--save"       ? parsed.save
             : a == "--least-cost" ? parsed.leastCostGroup
                                   : parsed.lpRecord) = args[++i];
        } else if (const OptionTaken taken = TakeGridSearchOption(args, i, parsed.gridSearch);
                   taken != OptionTaken::No) {
            // Grid-search values lacking stops parsing with no problem text, so only the usage is
            // printed.
            if (taken == OptionTaken::LacksValues)
                return std::nullopt;
        } else if ((a == "--report" || a == "--rtf" || a == "--page-text" || a == "--paper") && i + 1 < args.size()) {
            (a == "--report"      ? parsed.report
             : a == "--rtf"       ? parsed.rtf
             : a == "--page-text" ? parsed.pageText
                                  : parsed.paper) = args[++i];
        } else if (!a.starts_with("--") && !haveSimulation) {
            parsed.simulation = a;
            haveSimulation = true;
        } else {
            return std::nullopt;
        }
    }
    // Checked before the combination rules, so its text reaches standard error even if the command
    // line is also wrong in other ways.
    if (const std::optional<std::string> wrong = GridSearchArgumentsProblem(parsed.gridSearch)) {
        problem = *wrong;
        return std::nullopt;
    }
    // --lp-record needs --least-cost, and --grid-search excludes --least-cost.
    if (!haveSimulation || (parsed.lpRecord && !parsed.leastCostGroup) ||
        (parsed.gridSearch.group && parsed.leastCostGroup))
        return std::nullopt;
    const bool report = parsed.report || parsed.pageText;
    // --rtf needs --report, while --paper needs --report or --page-text; for example "--paper
    // letter --page-text p.txt" is accepted alone.
    if ((parsed.rtf && !parsed.report) || (parsed.paper && !report))
        return std::nullopt;
    // A report excludes both optimizers, and a paper text other than a4 or letter in any case,
    // such as "a3", is refused here.
    if (report && (parsed.leastCostGroup || parsed.gridSearch.group || (parsed.paper && !ParseReportPaper(*parsed.paper))))
        return std::nullopt;
    return parsed;
}

CommandLineFiles FilesOf(const Arguments& parsed)
{
    // The simulation is listed apart from read so that --save may name it.
    CommandLineFiles files{parsed.simulation, {}, {}};
    if (parsed.settings)
        files.read.push_back({"--settings", *parsed.settings});
    // This order decides which output a collision names. With --report and --rtf given one path,
    // --rtf is refused as the same file as --report.
    const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
        {"--save", &parsed.save}, {"--lp-record", &parsed.lpRecord}, {"--report", &parsed.report},
        {"--rtf", &parsed.rtf}, {"--page-text", &parsed.pageText}};
    for (const auto& [option, path] : outputs) {
        if (*path)
            files.written.push_back({option, **path});
    }
    return files;
}

// The settings the program starts with: the file's, or the standard ones.
bool LoadSettings(Simulation& sim, const std::optional<std::string>& path, std::ostream& err)
{
    // The standard settings are set first, so they stand when no file is given, and the file is
    // opened with their Regional settings.
    SetStandardSettings(sim);
    if (!path)
        return true;
    // Only ProgramError is caught; any other exception leaves this function.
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
    // Help is given only when it is the sole argument; with others, --help goes through
    // ParseArguments like any argument.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage << '\n' << kHelp;
        return kEvalExitOK;
    }
    std::string problem;
    const std::optional<Arguments> parsed = ParseArguments(args, problem);
    if (!parsed) {
        // An empty problem means the usage alone explains the failure.
        if (!problem.empty())
            err << "zorv-eval: " << problem << '\n';
        err << kUsage;
        return kEvalExitUsage;
    }
    // Refused before settings or the simulation are read, so a colliding command line touches no
    // file.
    if (const std::optional<std::string> refusal = SameFileRefusal(FilesOf(*parsed))) {
        err << "zorv-eval: " << *refusal << '\n';
        return kEvalExitUsage;
    }
    Simulation sim;
    // A bad settings file ends the run with 2 before the simulation is loaded.
    if (!LoadSettings(sim, parsed->settings, err))
        return kEvalExitUnreadable;
    const SimulationLoadResult loaded = LoadSimulationFile(sim, parsed->simulation);
    if (!loaded.loaded) {
        err << parsed->simulation << ": " << loaded.message << '\n';
        return kEvalExitUnreadable;
    }
    // Holds 1 after a failed save or --lp-record write; the modes below return it when they
    // themselves succeed.
    int status = kEvalExitOK;
    // The save is made before the chosen mode runs, even when that mode then fails.
    if (parsed->save) {
        const SaveResult saved = SaveSimulationFile(sim, *parsed->save);
        if (!saved.written()) {
            err << *parsed->save << ": " << saved.message << '\n';
            status = kEvalExitUsage;
        }
    }
    ModelState state;
    // Grid search is taken first, but the parser has already refused it together with --least-cost
    // or a report.
    if (parsed->gridSearch.group)
        return EvaluateGridSearch(sim, state, parsed->gridSearch, out, err) ? status : kEvalExitUsage;
    if (parsed->report || parsed->pageText) {
        // ParseArguments refused a paper text that does not parse, so this optional holds a value
        // whenever paper was given.
        const ReportFiles files{parsed->report, parsed->rtf, parsed->pageText,
                                parsed->paper ? *ParseReportPaper(*parsed->paper) : ReportPaper::A4};
        return EvaluateReport(sim, state, files, out, err) ? status : kEvalExitUsage;
    }
    if (parsed->leastCostGroup) {
        // The record is gathered in memory and written only after the run succeeds, so a failed
        // run leaves the file untouched.
        std::string record;
        if (!EvaluateLeastCost(sim, state, *parsed->leastCostGroup, out, err,
                               parsed->lpRecord ? &record : nullptr))
            return kEvalExitUsage;
        if (parsed->lpRecord) {
            // The record is written through WriteFileAtomically; a write failure sets status 1 but
            // still returns normally.
            if (const std::optional<FileWriteError> failed = WriteFileAtomically(*parsed->lpRecord, record)) {
                err << *parsed->lpRecord << ": " << failed->description << '\n';
                status = kEvalExitUsage;
            }
        }
        return status;
    }
    // Its outcome is not checked: a group whose model fails is reported in the output, and the
    // exit status stays 0 unless the save failed.
    EvaluateSimulation(sim, state, out, err);
    return status;
}

} // namespace zorv
