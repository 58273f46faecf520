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

    // The printer's name ("" while the system's default is used).
    QString printerName() const { return name_; }
    // Uses the named printer when the system knows it and answers true; an
    // unknown name changes nothing and answers false (a screen then forgets
    // the stored name, PrinterDeviceName, and keeps this printer). An empty
    // name keeps the printer in use and answers true.
    bool setPrinterName(const QString& name);

    // The page set-up dialog and the print dialog; false when cancelled.
    bool pageSetupDialog(QWidget* parent);
    bool printDialog(QWidget* parent);

    // Gives a document the paper and orientation chosen for this printer.
    void applyPageSetup(ReportDocument& doc) const;

    // Prints every page; a report without pages sends no job. False with
    // errorString() when the printer cannot be started.
    bool print(const LaidOutDocument& doc);
    // Starts painting on the printer, for a print of its own (a grid's);
    // false with errorString() when the printer cannot be started.
    bool begin(QPainter& painter);
    // Why the last print could not start: the PDF file that cannot be
    // written, or the printer that would not start.
    const QString& errorString() const { return error_; }

    QPrinter& printer() { return printer_; }

private:
    PrintDialogs& dialogs_;
    QPrinter printer_;
    QString name_;
    QString error_;
};

} // namespace zorv
