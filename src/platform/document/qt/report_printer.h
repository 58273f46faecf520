// The printer of the report screens and of grid printing: its device, its
// page set-up and print dialogs (through PrintDialogs, so tests script them),
// and printing a laid-out report page by page in each page's own orientation.
// A screen keeps one ReportPrinter made over the program's PrintDialogs.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <QPrinter>
#include <QString>

class QPainter;
class QWidget;

namespace zorv {

class ReportDocument;

class PrintDialogs;

class ReportPrinter {
public:
    explicit ReportPrinter(PrintDialogs& dialogs);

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
    // cannot be started.
    bool print(const LaidOutDocument& doc);
    // Starts painting on the printer, for a print of its own (a grid's);
    // false with errorString() when the printer cannot be started.
    bool begin(QPainter& painter);
    // Why the last print could not start: the PDF file that cannot be
    // written (a file marked read-only is never written over), or the
    // printer that would not start.
    const QString& errorString() const { return error_; }

    QPrinter& printer() { return printer_; }

private:
    void useSystemDefault();

    PrintDialogs& dialogs_;
    QPrinter printer_;
    QString name_;
    QString error_;
};

} // namespace zorv
