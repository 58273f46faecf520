/*
 * Drives a QPrinter for report and grid printing, with its dialogs going through PrintDialogs. A
 * print either paints straight onto the printer or, when the printer is set to PDF output with a
 * file name, onto the QPdfWriter of a PdfFile that is saved only in end(). A print must call
 * begin, then newPage between pages, then end; pdf_ and error_ carry state between those calls.
 * print() walks a laid-out document's pages, turning the printer to each page's orientation before
 * its page starts so the PDF writer picks it up, then gives the printer back the orientation
 * chosen.
 */
#include "platform/document/qt/report_printer.h"

#include "core/program_error.h"
#include "platform/document/qt/page_painter.h"
#include "platform/document/qt/pdf_file.h"
#include "platform/document/qt/print_dialogs.h"
#include "platform/document/report_document.h"

#include <QDir>
#include <QPainter>

#include <cmath>

namespace zorv {

namespace {

// The printer's page layout with the whole paper to paint on, as the
// printer paints (setFullPage).
QPageLayout FullPageLayout(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace

ReportPrinter::ReportPrinter(PrintDialogs& dialogs) : dialogs_(dialogs), printer_(QPrinter::HighResolution)
{
    // Painting starts at the paper's corner rather than at the printable area, which is the origin
    // the twips scaling in print() assumes.
    printer_.setFullPage(true);
}

ReportPrinter::~ReportPrinter() = default;

QString ReportPrinter::printerName() const
{
    // A remembered name wins; otherwise only native output has a printer name, so output to a file
    // answers "".
    if (!name_.isEmpty())
        return name_;
    return printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName() : QString();
}

bool ReportPrinter::setPrinterName(const QString& name)
{
    if (name.isEmpty())
        return true;
    const QStringList known = dialogs_.printerNames();
    // An unknown name leaves the printer alone, unless the printer in use has gone from the system
    // too. Example: "A" is asked for and is not installed while "B" is in use and installed: the
    // answer is false and B stays.
    if (!known.contains(name)) {
        if (!printerName().isEmpty() && !known.contains(printerName()))
            useSystemDefault();
        return false;
    }
    printer_.setPrinterName(name);
    name_ = name;
    return true;
}

void ReportPrinter::useSystemDefault()
{
    name_ = dialogs_.defaultPrinterName();
    // With no system default, name_ becomes "" and printerName() falls back to the QPrinter's own
    // name for native output.
    if (!name_.isEmpty())
        printer_.setPrinterName(name_);
}

bool ReportPrinter::pageSetupDialog(QWidget* parent)
{
    return dialogs_.pageSetup(printer_, parent);
}

bool ReportPrinter::printDialog(QWidget* parent)
{
    if (!dialogs_.print(printer_, parent))
        return false;
    // A print-to-file choice keeps the name remembered before.
    if (printsToPrinter())
        name_ = printer_.printerName();
    return true;
}

bool ReportPrinter::printsToPrinter() const
{
    return printer_.outputFormat() == QPrinter::NativeFormat && !printer_.printerName().isEmpty();
}

void ReportPrinter::applyPageSetup(ReportDocument& doc) const
{
    const QSizeF size = printer_.pageLayout().pageSize().size(QPageSize::Point);
    // Points × 20 give twips; for example, Letter at 612 × 792 points becomes 12240 × 15840 twips.
    doc.setPaperSize(static_cast<int>(std::lround(size.width() * 20)), static_cast<int>(std::lround(size.height() * 20)));
    doc.setOrientation(printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                                      : Orientation::Portrait);
}

QString ReportPrinter::fileFailure(const QString& reason) const
{
    const QString file = QDir::toNativeSeparators(printer_.outputFileName());
    return reason.isEmpty() ? QStringLiteral("the file %1 cannot be written").arg(file)
                            : QStringLiteral("the file %1 cannot be written (%2)").arg(file, reason);
}

bool ReportPrinter::begin(QPainter& painter)
{
    error_.clear();
    // Dropping any earlier PDF means newPage() and end() take the printer path unless this print
    // opens a new file.
    pdf_.reset();
    if (printer_.outputFormat() != QPrinter::PdfFormat || printer_.outputFileName().isEmpty()) {
        if (painter.begin(&printer_))
            return true;
        error_ = QStringLiteral("the printer could not be started");
        return false;
    }
    try {
        // A ProgramError from opening the file becomes the file-failure message.
        pdf_ = std::make_unique<PdfFile>(printer_.outputFileName());
    } catch (const ProgramError&) {
        error_ = fileFailure();
        return false;
    }
    // The PDF printer's own settings, on the paper and in the orientation
    // of the printer; its painter starts at the corner of the paper.
    QPdfWriter& writer = pdf_->writer();
    writer.setResolution(printer_.resolution());
    writer.setTitle(printer_.docName());
    writer.setCreator(printer_.creator());
    writer.setPdfVersion(printer_.pdfVersion());
    writer.setPageLayout(FullPageLayout(printer_));
    if (painter.begin(&writer))
        return true;
    // Without the reset, a later newPage() or end() would use a writer whose painter never began.
    pdf_.reset();
    error_ = fileFailure();
    return false;
}

void ReportPrinter::newPage()
{
    if (!pdf_) {
        printer_.newPage();
        return;
    }
    // The layout is read again for each page, before newPage(), so an orientation that print() set
    // just before reaches the writer's next page.
    pdf_->writer().setPageLayout(FullPageLayout(printer_));
    pdf_->writer().newPage();
}

bool ReportPrinter::end(QPainter& painter)
{
    const bool ended = painter.end();
    if (!pdf_) {
        if (!ended)
            error_ = QStringLiteral("the printer could not finish the print");
        return ended;
    }
    // pdf_ is emptied whether saving succeeds or throws, so the next print starts without a file.
    const std::unique_ptr<PdfFile> pdf = std::move(pdf_);
    try {
        pdf->save(ended);
        return true;
    } catch (const ProgramError& e) {
        error_ = fileFailure(QString::fromStdString(e.description()));
        return false;
    }
}

bool ReportPrinter::print(const LaidOutDocument& doc)
{
    error_.clear();
    // With no pages, the painter never starts, so no job is sent.
    if (doc.pages.empty())
        return true;
    printer_.setDocName(QString::fromStdString(doc.name));
    // Kept so both the failure path and the normal end can restore the orientation the user chose.
    const QPageLayout::Orientation chosen = printer_.pageLayout().orientation();
    auto orient = [this](const LaidOutPage& page) {
        printer_.setPageOrientation(page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    };
    // The first page is opened by begin() rather than by newPage(), so its orientation must be set
    // before begin.
    orient(doc.pages.front());
    QPainter painter;
    if (!begin(painter)) {
        printer_.setPageOrientation(chosen);
        return false;
    }
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i) {
        if (i > 0) {
            orient(doc.pages[static_cast<std::size_t>(i)]);
            newPage();
        }
        painter.resetTransform();
        // The scale maps twips to device pixels: at 1200 dpi it is 0.8333, so 1440 twips become
        // 1200 pixels; the transform is reset first so pages do not compound it.
        const double scale = printer_.resolution() / 1440.0;
        painter.scale(scale, scale);
        PaintPage(painter, doc, i);
    }
    const bool printed = end(painter);
    // Restored even when end() fails.
    printer_.setPageOrientation(chosen);
    return printed;
}

} // namespace zorv
