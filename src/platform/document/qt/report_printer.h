// The printer of the report screens and of grid printing: its device, its
// page set-up and print dialogs (through PrintDialogs, so tests script them),
// and printing a laid-out report page by page in each page's own orientation.
// A screen keeps one ReportPrinter made over the program's PrintDialogs.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <QPrinter>
#include <QString>

#include <memory>

class QPainter;
class QWidget;

namespace zorv {

class ReportDocument;

class PdfFile;
class PrintDialogs;

class ReportPrinter {
public:
    explicit ReportPrinter(PrintDialogs& dialogs);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // The name of the printer in use: the one chosen, or else the system's
    // default printer ("" when the system has no printer).
    QString printerName() const;
    // Uses the named printer when the system knows it and answers true; an
    // unknown name answers false and keeps the printer in use (a screen then
    // forgets the stored name, PrinterDeviceName, and takes this printer's),
    // unless the system no longer knows that one either: then its default
    // printer is used. An empty name keeps the printer in use and answers
    // true.
    bool setPrinterName(const QString& name);

    // The page set-up dialog and the print dialog; false when cancelled. A
    // printer chosen in the print dialog becomes the printer in use.
    bool pageSetupDialog(QWidget* parent);
    bool printDialog(QWidget* parent);
    // Whether a print now goes to a printer of the system rather than to a
    // file (as the print dialog also offers).
    bool printsToPrinter() const;

    // Gives a document the paper and orientation chosen for this printer.
    void applyPageSetup(ReportDocument& doc) const;

    // Prints every page, each in its own orientation, on the paper chosen;
    // the orientation chosen is the printer's again afterwards. A report
    // without pages sends no job. False with errorString() when the printer
    // cannot be started or the PDF file cannot be written.
    bool print(const LaidOutDocument& doc);

    // A print of its own (a grid's): begin, paint, newPage() between pages,
    // end. A print to a PDF file is painted in memory and saved as every
    // file of the program is (PdfFile): the file printed before stays as it
    // was until the new one is written whole, and stays when that fails.
    // begin is false with errorString() when the printer cannot be started
    // or the file cannot be written (a file marked read-only is never
    // written over); end is false with errorString() when the painting or
    // the file's writing failed.
    bool begin(QPainter& painter);
    // The next page, in the printer's page layout as it is now.
    void newPage();
    bool end(QPainter& painter);
    // Why the last print failed: the PDF file that cannot be written (and,
    // when its writing failed, the reason), or the printer that would not
    // start or finish.
    const QString& errorString() const { return error_; }

    QPrinter& printer() { return printer_; }

private:
    void useSystemDefault();
    QString fileFailure(const QString& reason = {}) const;

    PrintDialogs& dialogs_;
    QPrinter printer_;
    QString name_;
    QString error_;
    std::unique_ptr<PdfFile> pdf_; // the PDF file of the print under way, if it goes to one
};

} // namespace zorv
