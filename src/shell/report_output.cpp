/*
 * Builds the report screen's preview and button row, and renders reports on demand for the
 * preview, printing and the RTF export. Each request calls renderDocument, which asks the render
 * check first. It then lays out a fresh QtReportDocument with the printer's paper and the base
 * orientation, and runs the screen's sections under the work lock. After that it tells the model
 * errors held while rendering. The result is kept as the last rendered document, and showPreview
 * also keeps it as the shown one.
 */
#include "shell/report_output.h"

#include "core/simulation.h"
#include "model/group_output_computations.h"
#include "platform/document/layout/rtf_writer.h"
#include "platform/document/qt/qt_report_document.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"
#include "shell/wait_cursor.h"
#include "shell/work_lock.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <utility>

namespace zorv {

namespace {

// Maps the stored zoom-mode number onto ZoomMode; a value below zero or past Stretch, such as -1,
// falls back to Percentage.
ZoomMode ZoomModeOf(std::int16_t setting)
{
    return setting >= 0 && setting <= static_cast<int>(ZoomMode::Stretch) ? static_cast<ZoomMode>(setting)
                                                                          : ZoomMode::Percentage;
}

} // namespace

FileRequest RtfExportRequest(const Simulation& sim)
{
    FileRequest request;
    request.title = "Export Report";
    request.filters = {{"All Files (*.*)", "*.*"}, {"Rich Text Format (*.rtf)", "*.rtf"}};
    request.filterIndex = 2;
    request.initialFolder = (std::filesystem::path(sim.DocumentsFolder) / kDataFolderName).string();
    request.defaultExtension = "rtf";
    request.overwritePrompt = true;
    request.fileMustExist = false;
    return request;
}

// ownPrinter_ is declared before printer_, so it is built first and printer_ can bind to it in
// this initializer list.
ReportOutput::ReportOutput(ShellContext& context, ShellServices& shell, const char* module, QWidget* parent)
    : QWidget(parent), context_(context), shell_(shell), module_(module),
      ownPrinter_(std::make_unique<ReportPrinter>(context.printDialogs)), printer_(*ownPrinter_),
      dates_(context.sim.Regional)
{
    build();
}

// Uses the screen's printer and leaves ownPrinter_ empty; because printer_ is a reference, that
// printer must outlive this widget.
ReportOutput::ReportOutput(ShellContext& context, ShellServices& shell, const char* module, ReportPrinter& printer,
                           QWidget* parent)
    : QWidget(parent), context_(context), shell_(shell), module_(module), printer_(printer),
      dates_(context.sim.Regional)
{
    build();
}

void ReportOutput::build()
{
    preview_ = new ReportPreview(this);
    preview_->setObjectName(QStringLiteral("vp"));
    print_ = new QPushButton(tr("&Print Report"), this);
    print_->setObjectName(QStringLiteral("cmdPPPrint"));
    export_ = new QPushButton(tr("&Export Report"), this);
    export_->setObjectName(QStringLiteral("cmdExportReport"));
    setup_ = new QPushButton(tr("Printer &Setup"), this);
    setup_->setObjectName(QStringLiteral("cmdPPPageSetup"));
    return_ = new QPushButton(tr("&Return"), this);
    return_->setObjectName(QStringLiteral("cmdCancel"));

    // The four buttons spread evenly under the preview.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {print_, export_, setup_, return_}) {
        QFont font = b->font();
        font.setBold(true);
        b->setFont(font);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
        buttons->addStretch(1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(preview_, 1);
    layout->addLayout(buttons);

    // Each button's body runs through handle, which passes it to RunHandler with the context's
    // error trap, this module and the procedure name given here.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   handle(procedure, body);
                               }};
    ConnectUnconfirmed(controls, *print_, "cmdPPPrint_Click", [this] { printReport(); });
    ConnectUnconfirmed(controls, *export_, "cmdExportReport_Click", [this] { exportReport(); });
    ConnectUnconfirmed(controls, *setup_, "cmdPPPageSetup_Click", [this] { printerSetup(); });
    ConnectUnconfirmed(controls, *return_, "cmdCancel_Click", [this] {
        // The orientation is reset before the signal, so the next report starts in portrait.
        resetOrientation();
        emit returnRequested();
    });
}

ReportOutput::~ReportOutput() = default;

void ReportOutput::setButtonCaptions(const QString& print, const QString& exportReport, const QString& setup,
                                     const QString& back)
{
    print_->setText(print);
    export_->setText(exportReport);
    setup_->setText(setup);
    return_->setText(back);
}

template <class Body> void ReportOutput::handle(const char* procedure, Body&& body)
{
    RunHandler(context_.errorTrap, module_, procedure, std::forward<Body>(body));
}

std::shared_ptr<const LaidOutDocument> ReportOutput::renderDocument()
{
    const WaitCursor busy;
    // The check tells why it refuses before the report is made: nothing
    // waits for the user while it is.
    if (check_ && !check_())
        return nullptr;
    QtReportDocument doc;
    printer_.applyPageSetup(doc); // the paper of the printer
    doc.setOrientation(base_);
    ReportContext report(context_.sim, doc, dates_);
    {
        // Nothing else starts while the report is made.
        const WorkLock lock(shell_);
        // With no render set, an empty section list is used, so the report holds only the
        // document's set-up and end.
        CreateDoc(report, render_ ? render_ : RenderSections([](ReportContext&) {}));
    }
    // Errors queued through modelErrorsAfterRendering are told here, after the lock is released;
    // the exchange empties the list, so each error is told once.
    const ModelErrorReport tell = ReportModelErrorsTo(context_.errorTrap);
    for (const HeldModelError& failure : std::exchange(heldModelErrors_, {}))
        tell(failure.error, failure.group);
    // last_ keeps the latest rendering, whichever request made it; only showPreview also puts it
    // into shown_.
    last_ = std::make_shared<const LaidOutDocument>(doc.laidOut());
    return last_;
}

ModelErrorReport ReportOutput::modelErrorsAfterRendering()
{
    // The returned function captures this, so it must not be called once this widget is gone; it
    // only queues errors for renderDocument to tell.
    return [this](const ProgramError& error, const std::string& groupName) {
        heldModelErrors_.push_back({error, groupName});
    };
}

bool ReportOutput::showPreview()
{
    // When the check refuses, false comes back and the preview keeps whatever document it showed
    // before.
    auto doc = renderDocument();
    if (!doc)
        return false;
    shown_ = std::move(doc);
    preview_->setDocument(shown_);
    preview_->setZoomPercent(context_.sim.DefaultZoom);
    preview_->setZoomMode(ZoomModeOf(context_.sim.DefaultZoomMode));
    return true;
}

void ReportOutput::printReport()
{
    // The dialog offers printing to a PDF file as well, so a computer
    // without a printer prints too. A printer chosen there is the one the
    // report screens use from now on, and at the next start.
    if (!printer_.printDialog(this))
        return;
    // Only a real printer's name is stored; a PDF target leaves PrinterDeviceName as it was.
    if (printer_.printsToPrinter())
        context_.sim.PrinterDeviceName = printer_.printerName().toStdString();
    const auto doc = renderDocument();
    if (!doc)
        return;
    if (!printer_.print(*doc))
        context_.dialogs.inform("The report could not be printed: " + printer_.errorString().toStdString() + ".",
                                kPrintFailedTitle, MessageIcon::Exclamation);
}

void ReportOutput::exportReport()
{
    // The path is asked for before rendering, so a cancelled dialog costs no rendering.
    const std::optional<std::string> path = context_.dialogs.saveFile(RtfExportRequest(context_.sim));
    if (!path)
        return; // cancelled: nothing is written
    const auto doc = renderDocument();
    if (!doc)
        return;
    RtfWriter writer;
    // On failure, the writer's error text follows the path on a new line, and the saved message
    // never shows.
    if (!writer.write(*doc, std::filesystem::path(*path))) {
        context_.dialogs.inform("The report could not be saved in \"" + *path + "\":\r\n" + writer.errorString(),
                                kRtfSaveErrorTitle, MessageIcon::Critical);
        return;
    }
    context_.dialogs.inform(kReportSavedText, kReportSavedTitle, MessageIcon::Information);
}

bool ReportOutput::pageSetup()
{
    if (!printer_.pageSetupDialog(this))
        return false;
    base_ = printer_.printer().pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                                    : Orientation::Portrait;
    return true;
}

void ReportOutput::printerSetup()
{
    // The page is read before the preview is rebuilt, whether or not the dialog was accepted, so
    // the same page number is shown again; a refused render leaves the old preview in place.
    const int page = preview_->currentPage();
    pageSetup();
    if (showPreview())
        preview_->showPage(page);
}

} // namespace zorv
