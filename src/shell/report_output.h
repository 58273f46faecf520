// The output of a report, for every screen that makes one (the Reports
// screen, the Groups screen's quick reports): the preview with its zoom and
// page controls and its four buttons "&Print Report", "&Export Report",
// "Printer &Setup" and "&Return", printing through the screen's printer,
// and the export to an RTF file.
//
// The screen gives what a report holds as a RenderSections (the sections
// written between the document's set-up and its end); every request renders
// the report afresh from the base orientation: portrait until the page
// set-up dialog chooses another, and again after "&Return".
#pragma once

#include "core/program_error.h"
#include "model/group_output_computations.h"
#include "platform/document/qt/report_preview.h"
#include "platform/document/qt/report_printer.h"
#include "reports/date_time_forms.h"
#include "reports/report_rendering.h"
#include "shell/shell_context.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPushButton;

namespace zorv {

class ShellServices;

inline constexpr const char* kReportSavedText = "Report Saved in RTF Format";
inline constexpr const char* kReportSavedTitle = "Report Saved";
inline constexpr const char* kRtfSaveErrorTitle = "Error Saving Report to RTF File";
inline constexpr const char* kPrintFailedTitle = "Print Report";

// The save dialog of "&Export Report": every file or RTF files (chosen), in
// the program's documents folder, the name written ending in ".rtf".
FileRequest RtfExportRequest(const Simulation& sim);

class ReportOutput : public QWidget {
    Q_OBJECT

  public:
    // `module` names the screen in error reports ("frmReports"). The output
    // prints through a printer of its own, or through the screen's.
    ReportOutput(ShellContext& context, ShellServices& shell, const char* module, QWidget* parent = nullptr);
    ReportOutput(ShellContext& context, ShellServices& shell, const char* module, ReportPrinter& printer,
                 QWidget* parent = nullptr);
    ~ReportOutput() override;

    void setRender(RenderSections render) { render_ = std::move(render); }
    // Asked before every rendering (after the print or save dialog): false
    // makes no report, and the request ends there (a model run that failed
    // has told the user why).
    void setRenderCheck(std::function<bool()> check) { check_ = std::move(check); }
    // The captions of the four buttons, in their order.
    void setButtonCaptions(const QString& print, const QString& exportReport, const QString& setup,
                           const QString& back);

    ReportPrinter& printer() { return printer_; }
    ReportPreview* preview() const { return preview_; }
    // The report the preview shows (nullptr before the first preview).
    const LaidOutDocument* shownDocument() const { return shown_.get(); }

    // Orientation every rendering starts from.
    Orientation baseOrientation() const { return base_; }
    void resetOrientation() { base_ = Orientation::Portrait; }

    // Renders the report and shows it, with the zoom and zoom mode of the
    // settings; false when no report was made.
    bool showPreview();
    // The print dialog, then the report rendered and printed (to a printer
    // or, as the dialog offers, to a PDF file). A printer chosen in the
    // dialog is stored in PrinterDeviceName.
    void printReport();
    // The save dialog, then the report rendered and written as RTF; a
    // failure is told and leaves an existing file as it was.
    void exportReport();
    // The page set-up dialog; an accepted one sets the base orientation.
    // True when accepted.
    bool pageSetup();
    // The preview's "Printer &Setup": the dialog, then the preview rendered
    // again on the page it showed.
    void printerSetup();

    // The laid-out report, rendered afresh as a request would (nullptr when
    // the render check refused). The check runs first; only the rendering
    // holds the work lock, and what it has to tell is told after it.
    std::shared_ptr<const LaidOutDocument> renderDocument();
    // For the model runs the rendering makes: a failure is told once the
    // report is made, when nothing holds the program any more.
    ModelErrorReport modelErrorsAfterRendering();
    // The report the last request rendered (preview, print or export).
    const LaidOutDocument* lastRendered() const { return last_.get(); }

    QPushButton* printButton() const { return print_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* setupButton() const { return setup_; }
    QPushButton* returnButton() const { return return_; }

  signals:
    // "&Return" was pressed.
    void returnRequested();

  private:
    template <class Body> void handle(const char* procedure, Body&& body);

    void build();

    ShellContext& context_;
    ShellServices& shell_;
    const char* module_;
    std::unique_ptr<ReportPrinter> ownPrinter_;
    ReportPrinter& printer_;
    DateTimeForms dates_;
    RenderSections render_;
    std::function<bool()> check_;
    struct HeldModelError {
        ProgramError error;
        std::string group;
    };
    std::vector<HeldModelError> heldModelErrors_;
    Orientation base_ = Orientation::Portrait;
    std::shared_ptr<const LaidOutDocument> shown_;
    std::shared_ptr<const LaidOutDocument> last_;

    ReportPreview* preview_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* setup_ = nullptr;
    QPushButton* return_ = nullptr;
};

} // namespace zorv
