// The print tests' side of the scheduler that tests/print/print_scheduler.sh
// starts: its two PDF queues, the PDF file a queue writes for a job, and
// that file's pages as poppler's pdfinfo and pdftotext read them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace zorv::testing {

// The scheduler's default queue and a second one.
inline const QString kDefaultQueue = QStringLiteral("zorv-test-a");
inline const QString kSecondQueue = QStringLiteral("zorv-test-b");

// One page of a printed PDF: its size in points, its /Rotate, its text with
// every run of white space made one blank.
struct PrintedPage {
    double width = 0;
    double height = 0;
    int rotate = 0;
    std::string text;

    // As the page is displayed: turned by /Rotate.
    bool landscape() const { return rotate % 180 == 0 ? width > height : height > width; }
    // Whether the page holds `words` (white space compared as one blank).
    bool shows(const std::string& words) const;
};

class PrintQueues {
  public:
    // Why the print tests are skipped for the user who runs them ("" when
    // they run): the PDF backend runs only under a scheduler started by root.
    static QString skipReason();
    // Why the scheduler cannot be used ("" when it can): not started, or a
    // queue missing.
    static QString problem();

    // The folder where the queue writes its PDF files.
    static QString outputFolder(const QString& queue);
    // Removes what the queue has written so far.
    static void clear(const QString& queue);
    // Waits until the scheduler has no job left, then gives the one PDF file
    // the queue wrote;
    // nothing, with `why`, when the job did not end in time or wrote no
    // single file.
    static std::optional<QString> printed(const QString& queue, QString& why);

    // Adds a queue like the scheduler's own (its PDF files go to the folder
    // of `like`) or removes one; false with `why` when lpadmin fails.
    static bool addQueue(const QString& name, const QString& like, QString& why);
    static bool removeQueue(const QString& name, QString& why);
};

// The pages of a PDF file; empty with `why` when poppler cannot read it.
std::vector<PrintedPage> ReadPrintedPages(const QString& pdf, QString& why);

} // namespace zorv::testing
