// The printer of the report screens: its device, its page set-up and print
// dialogs, and printing a laid-out report page by page in each page's own
// orientation.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <QPrinter>
#include <QString>

class QWidget;

namespace zorv {

class ReportDocument;

class ReportPrinter {
public:
    ReportPrinter();

    // The printer's name; an empty name keeps the system's default printer.
    QString printerName() const { return printer_.printerName(); }
    void setPrinterName(const QString& name);

    // The page set-up dialog and the print dialog; false when cancelled.
    bool pageSetupDialog(QWidget* parent);
    bool printDialog(QWidget* parent);

    // Gives a document the paper and orientation chosen for this printer.
    void applyPageSetup(ReportDocument& doc) const;

    // Prints every page; a report without pages sends no job. False with
    // errorString() when the printer cannot be started.
    bool print(const LaidOutDocument& doc);
    const QString& errorString() const { return error_; }

    QPrinter& printer() { return printer_; }

private:
    QPrinter printer_;
    QString error_;
};

} // namespace zorv
