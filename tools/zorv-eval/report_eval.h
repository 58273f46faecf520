// zorv-eval --report OUT.pdf [--rtf OUT.rtf] [--page-text OUT.txt]
// [--paper a4|letter] FILE.zsim:
// the whole report of the simulation, made as the Reports screen makes it
// after "Select All" beside every list and printed with the print dialog's
// PDF printer: every group whose model run succeeds with every group section
// of the solution level in force, then the five whole-herd sections, on the
// chosen paper (A4 unless told), starting in portrait. Prints
//   #pages\t<n>        the pages of the report
//   #rtf\t<path>       when the report was also written as RTF
// --page-text writes each page's lines as text (TextDump without the header
// and footer), with the PDF or instead of it.
// Runs without a display: the offscreen platform is used unless
// QT_QPA_PLATFORM names another.
#pragma once

#include "core/simulation.h"
#include "model/model_state.h"
#include "platform/document/layout/laid_out_document.h"
#include "reports/report_rendering.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zorv {

enum class ReportPaper { A4, Letter };

// "a4" or "letter" (any letter case); none for another text.
std::optional<ReportPaper> ParseReportPaper(std::string_view text);

// The whole report laid out as --report prints it: the selection of the
// Reports screen after "Select All" beside every list (WholeReportSelection),
// rendered by WriteReport on the paper of the print dialog's PDF printer,
// from portrait. `run` runs a group's model. None when no group could be
// run. Needs the GUI application (for the fonts).
std::optional<LaidOutDocument> LayOutWholeReport(const Simulation& sim, const GroupModelRun& run, ReportPaper paper);

struct ReportFiles {
    std::optional<std::string> pdf;
    std::optional<std::string> rtf;
    std::optional<std::string> pageText;
    ReportPaper paper = ReportPaper::A4;
};

// Makes and writes the report. False, with the reason on `errors`, when no
// group could be run or a file could not be written.
bool EvaluateReport(Simulation& sim, ModelState& state, const ReportFiles& files, std::ostream& out,
                    std::ostream& errors);

} // namespace zorv
