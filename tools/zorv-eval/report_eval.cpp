#include "report_eval.h"

#include "eval_output.h"
#include "model/group_output_computations.h"
#include "core/atomic_file.h"
#include "platform/document/layout/rtf_writer.h"
#include "platform/document/layout/text_dump.h"
#include "platform/document/qt/print_dialogs.h"
#include "platform/document/qt/qt_report_document.h"
#include "platform/document/qt/report_printer.h"
#include "screens/reports/reports_view.h"

#include <QGuiApplication>
#include <QPageSize>

#include <algorithm>
#include <cctype>
#include <set>

namespace zorv {
namespace {

// The print dialogs of a run without a window: none is ever shown, and no
// printer of the system is chosen.
class UnattendedPrintDialogs final : public PrintDialogs {
  public:
    QStringList printerNames() const override { return {}; }
    QString defaultPrinterName() const override { return {}; }
    bool print(QPrinter&, QWidget*) override { return false; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }
};

// The printer the print dialog gives when the user prints to a PDF file:
// the paper chosen, portrait, the file (none while only laying out).
class PdfPrinter {
  public:
    PdfPrinter(ReportPaper paper, const std::string& path) : printer_(dialogs_)
    {
        QPrinter& device = printer_.printer();
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setPageSize(QPageSize(paper == ReportPaper::Letter ? QPageSize::Letter : QPageSize::A4));
        device.setPageOrientation(QPageLayout::Portrait);
        device.setOutputFileName(QString::fromStdString(path));
    }
    ReportPrinter& printer() { return printer_; }

  private:
    UnattendedPrintDialogs dialogs_;
    ReportPrinter printer_;
};

} // namespace

std::optional<ReportPaper> ParseReportPaper(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "a4")
        return ReportPaper::A4;
    if (lower == "letter")
        return ReportPaper::Letter;
    return std::nullopt;
}

std::optional<LaidOutDocument> LayOutWholeReport(const Simulation& sim, const GroupModelRun& run, ReportPaper paper)
{
    const ReportSelection selection = WholeReportSelection(sim, run);
    if (selection.groups.empty())
        return std::nullopt;
    // As the Reports screen renders: the document takes the printer's paper,
    // then the orientation the report starts from.
    PdfPrinter pdf(paper, {});
    QtReportDocument doc;
    pdf.printer().applyPageSetup(doc);
    doc.setOrientation(Orientation::Portrait);
    WriteReport(sim, doc, selection, run);
    return doc.laidOut();
}

bool EvaluateReport(Simulation& sim, ModelState& state, const ReportFiles& files, std::ostream& out,
                    std::ostream& errors)
{
    // Fonts and printers need the GUI application; without a display the
    // offscreen platform stands in, unless another was chosen.
    std::optional<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zorv-eval";
        static char* argv[] = {name, nullptr};
        application.emplace(argc, argv);
    }

    // Each group runs when the lists are filled and again for the herd
    // sections; a group that cannot run is told once.
    std::set<std::string> told;
    const ModelErrorReport report = [&](const ProgramError& e, const std::string& group) {
        if (told.insert(group).second)
            errors << "zorv-eval: group \"" << group << "\": error " << e.number() << ": " << e.description()
                   << '\n';
    };
    const GroupModelRun run = [&](const std::string& name) {
        if (GroupOutputComputations(sim, state, name, "zorv-eval", report) == kModelRunOK)
            return true;
        // The model does not run on an empty ration, and says so to no one.
        if (told.insert(name).second)
            errors << "zorv-eval: group \"" << name << "\": " << kEmptyRationText << '\n';
        return false;
    };

    const std::optional<LaidOutDocument> doc = LayOutWholeReport(sim, run, files.paper);
    if (!doc) {
        errors << "zorv-eval: no group could be run, so there is no report\n";
        return false;
    }
    if (files.pdf) {
        PdfPrinter pdf(files.paper, *files.pdf);
        if (!pdf.printer().print(*doc)) {
            errors << *files.pdf << ": " << pdf.printer().errorString().toStdString() << '\n';
            return false;
        }
    }
    out << "#pages\t" << doc->pages.size() << '\n';
    if (files.pageText) {
        TextDumpOptions lines;
        lines.headers = false;
        if (const std::optional<FileWriteError> failed = WriteFileAtomically(*files.pageText, TextDump(*doc, lines))) {
            errors << *files.pageText << ": " << failed->description << '\n';
            return false;
        }
    }
    if (files.rtf) {
        RtfWriter writer;
        if (!writer.write(*doc, *files.rtf)) {
            errors << *files.rtf << ": " << writer.errorString() << '\n';
            return false;
        }
        out << "#rtf\t" << *files.rtf << '\n';
    }
    return true;
}

} // namespace zorv
