/*
 * Answers PrintDialogs with Qt. Printer names come from QPrinterInfo, and each dialog runs modally
 * over the caller's QPrinter, which keeps the choices made.
 */
#include "platform/document/qt/print_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace zorv {

QStringList QtPrintDialogs::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrintDialogs::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

bool QtPrintDialogs::print(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // Anything but acceptance, such as cancelling, gives false.
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::pageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zorv
