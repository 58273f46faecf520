// The print and page set-up dialogs answered from a script, and a made-up
// list of the system's printers: what tests hand to ReportPrinter. A print
// that the script accepts goes to a PDF file in outputFolder (print-1.pdf,
// print-2.pdf, ...), so the printing code runs to its end without a printer.
#pragma once

#include "platform/document/qt/print_dialogs.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>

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
        prints_.push_back({print, std::move(choose)});
    }
    void answerPageSetup(bool accept, std::function<void(QPrinter&)> choose = {})
    {
        pageSetups_.push_back({accept, std::move(choose)});
    }

    QStringList printerNames() const override { return printers; }
    bool print(QPrinter& printer, QWidget*) override
    {
        ++printAsked;
        if (prints_.empty())
            return false;
        const Answer answer = prints_.front();
        prints_.pop_front();
        if (answer.accept && !outputFolder.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(
                QDir(outputFolder).filePath(QStringLiteral("print-%1.pdf").arg(++printsAccepted)));
        }
        if (answer.accept && answer.choose)
            answer.choose(printer);
        return answer.accept;
    }
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        ++pageSetupAsked;
        if (pageSetups_.empty())
            return false;
        const Answer answer = pageSetups_.front();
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
    QString outputFolder; // empty: an accepted print leaves the printer as it is
    int printAsked = 0;
    int pageSetupAsked = 0;
    int printsAccepted = 0;

  private:
    struct Answer {
        bool accept;
        std::function<void(QPrinter&)> choose;
    };
    std::deque<Answer> prints_;
    std::deque<Answer> pageSetups_;
};

} // namespace zorv::testing
