// A herd's whole report laid out as zorv-eval --report prints it, for the
// tests of its pages and its RTF.
#pragma once

#include "report_eval.h"

#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "reports/report_setup.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorv::testing {

// Whether the system has a face for a font: the font itself, or the
// Liberation face with its metrics.
inline bool HasFace(const char* font)
{
    const QString family = QFontInfo(QFont(QString::fromLatin1(font))).family();
    return family.contains("Liberation") || family.contains(QString::fromLatin1(font));
}

// Loads a herd with the standard settings and the body font and size given;
// the loader's message where it cannot.
inline std::optional<std::string> LoadHerd(Simulation& sim, const std::string& path, const char* font, float size)
{
    SetStandardSettings(sim);
    const SimulationLoadResult loaded = LoadSimulationFile(sim, path);
    if (!loaded.loaded)
        return loaded.message;
    sim.BodyFont = font;
    sim.BodyFontSize = size;
    return std::nullopt;
}

// LoadHerd, the loader's message a failure of the test where it cannot.
inline bool LoadsHerd(Simulation& sim, const std::string& path, const char* font, float size)
{
    if (const auto failure = LoadHerd(sim, path, font, size)) {
        ADD_FAILURE() << *failure;
        return false;
    }
    return true;
}

// The whole report on the paper given, each group run by the model as the
// Reports screen runs it; a failed run fails the test.
inline std::optional<LaidOutDocument> LayOutHerdReport(Simulation& sim, ReportPaper paper)
{
    ModelState state;
    const GroupModelRun run = [&](const std::string& name) {
        return GroupOutputComputations(sim, state, name, "tests", [](const ProgramError& e, const std::string& group) {
                   ADD_FAILURE() << "model run of " << group << ": " << e.description();
               }) == kModelRunOK;
    };
    return LayOutWholeReport(sim, run, paper);
}

// The whole report of a herd of the source tree (its path there, such as
// "docs/samples/Feedlot.zsim") with the comment lines given, in the body
// font and size given, on the paper given; nothing, and a failure of the
// test, where the herd cannot be loaded.
inline std::optional<LaidOutDocument> LayOutHerdReportWithComments(const std::string& herd,
                                                                   const std::vector<std::string>& comments,
                                                                   const char* font, float size,
                                                                   ReportPaper paper)
{
    Simulation sim;
    if (!LoadsHerd(sim, (std::filesystem::path(ZORV_SOURCE_DIR) / herd).string(), font, size))
        return std::nullopt;
    std::string joined;
    for (std::size_t i = 0; i < comments.size(); ++i)
        joined += (i == 0 ? "" : "\r\n") + comments[i];
    sim.SimulationComments = joined;
    return LayOutHerdReport(sim, paper);
}

// The whole report of the herd at `path` with the body font and size given,
// on the paper given; none where the herd cannot be loaded (a failure of the
// test, with the loader's message) or the report is not laid out.
inline std::optional<LaidOutDocument> LayOutHerdFile(const std::string& path, const char* font, float size,
                                                     ReportPaper paper)
{
    Simulation sim;
    if (!LoadsHerd(sim, path, font, size))
        return std::nullopt;
    return LayOutHerdReport(sim, paper);
}

} // namespace zorv::testing
