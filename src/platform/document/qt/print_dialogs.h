// The system's printers and the two dialogs of printing (the print dialog and
// the page set-up dialog), behind a small interface: the program shows Qt's
// dialogs, tests answer from a script (tests/common/scripted_print_dialogs.h).
// A screen never opens a print dialog itself: it goes through ReportPrinter,
// which is made over the program's one PrintDialogs (ShellContext).
#pragma once

#include <QStringList>

class QPrinter;
class QWidget;

namespace zorv {

class PrintDialogs {
  public:
    virtual ~PrintDialogs() = default;
    // The names of the printers the system knows, and its default printer
    // ("" when it has none).
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinterName() const = 0;
    // The print dialog for printer: true when the user chose to print; the
    // choices made (printer, copies, pages) are left on printer.
    virtual bool print(QPrinter& printer, QWidget* parent) = 0;
    // The page set-up dialog: true when accepted; paper and orientation are
    // left on printer.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
};

// Qt's own dialogs and the printers of the system's print service.
class QtPrintDialogs final : public PrintDialogs {
  public:
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    bool print(QPrinter& printer, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;
};

} // namespace zorv
