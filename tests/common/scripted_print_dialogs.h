// The print and page set-up dialogs answered from a script, and a made-up
// list of the system's printers: what tests hand to ReportPrinter. A print
// that the script accepts goes to a PDF file in outputFolder (print-1.pdf,
// print-2.pdf, ...), so the printing code runs to its end without a printer.
// With systemPrinters the printers are those of the system's print service,
// and the script may choose one of them in the print dialog, as the user
// would; with systemDialogs the program's own dialogs open instead of the
// script's answers (the test answers them as modal windows).
#pragma once

#include "platform/document/qt/print_dialogs.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <deque>
#include <functional>
#include <optional>

namespace zorv::testing {

class ScriptedPrintDialogs final : public PrintDialogs {
  public:
    // Answers in order; without one, a dialog is cancelled. `choose` plays the
    // user's choices in an accepted dialog (paper, orientation).
    void answerPrint(bool print, std::function<void(QPrinter&)> choose = {})
    {
        prints_.push_back({print, {}, std::move(choose)});
    }
    // Prints on the named printer, chosen in the dialog.
    void answerPrintOn(const QString& printer) { prints_.push_back({true, printer, {}}); }
    void answerPageSetup(bool accept, std::function<void(QPrinter&)> choose = {})
    {
        pageSetups_.push_back({accept, std::move(choose)});
    }

    QStringList printerNames() const override
    {
        return systemPrinters ? QPrinterInfo::availablePrinterNames() : printers;
    }
    QString defaultPrinterName() const override
    {
        return systemPrinters ? QPrinterInfo::defaultPrinterName() : defaultPrinter;
    }
    bool print(QPrinter& printer, QWidget* parent) override
    {
        ++printAsked;
        if (whileOpen)
            whileOpen("Print");
        if (systemDialogs)
            return QtPrintDialogs().print(printer, parent);
        if (prints_.empty())
            return false;
        const Print answer = prints_.front();
        prints_.pop_front();
        if (!answer.accept)
            return false;
        if (!answer.printer.isEmpty()) {
            printer.setPrinterName(answer.printer);
            return true;
        }
        if (!outputFolder.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(
                QDir(outputFolder).filePath(QStringLiteral("print-%1.pdf").arg(++printsAccepted)));
        }
        if (answer.choose)
            answer.choose(printer);
        return true;
    }
    bool pageSetup(QPrinter& printer, QWidget* parent) override
    {
        ++pageSetupAsked;
        if (whileOpen)
            whileOpen("Page Setup");
        if (systemDialogs)
            return QtPrintDialogs().pageSetup(printer, parent);
        if (pageSetups_.empty())
            return false;
        const PageSetup answer = pageSetups_.front();
        pageSetups_.pop_front();
        if (answer.accept && answer.choose)
            answer.choose(printer);
        return answer.accept;
    }
    // Where an accepted print is written, and its file.
    QString lastOutput() const
    {
        return QDir(outputFolder).filePath(QStringLiteral("print-%1.pdf").arg(printsAccepted));
    }

    QStringList printers; // the printers the system knows
    QString defaultPrinter; // and its default printer
    bool systemPrinters = false; // the system's printers instead
    bool systemDialogs = false; // the program's own dialogs instead of answers
    QString outputFolder; // empty: an accepted print leaves the printer as it is
    int printAsked = 0;
    int pageSetupAsked = 0;
    // Runs while a dialog stands open, before it is answered, with its title.
    std::function<void(const char* title)> whileOpen;
    int printsAccepted = 0;

  private:
    struct Print {
        bool accept;
        QString printer; // chosen in the dialog; empty: as outputFolder says
        std::function<void(QPrinter&)> choose;
    };
    struct PageSetup {
        bool accept;
        std::function<void(QPrinter&)> choose;
    };
    std::deque<Print> prints_;
    std::deque<PageSetup> pageSetups_;
};

} // namespace zorv::testing
