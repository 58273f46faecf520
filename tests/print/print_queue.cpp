/*
 * Gives the print tests their view of a scheduler found through the ZORV_PRINT_FOLDER and
 * CUPS_SERVER variables: whether it can be used, the folder each queue writes PDFs to, and the one
 * PDF a finished job left there. Queues are added or removed with lpadmin, and pages are read back
 * with pdfinfo and pdftotext. Every external program goes through Run, which returns false and
 * fills `why` on failure. Callers check problem() first, clear() a queue before a job, then pass
 * the path from printed() to ReadPrintedPages.
 */
#include "print/print_queue.h"

#include "common/last_guard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cstdlib>
#include <unistd.h>

namespace zorv::testing {
namespace {

// Upper bound for printed's polling, compared in milliseconds against the elapsed clock.
constexpr int kJobSeconds = 60;

QString SchedulerFolder()
{
    // Unset gives an empty string, which problem() reports as the scheduler not being started.
    const char* folder = std::getenv("ZORV_PRINT_FOLDER");
    return folder != nullptr ? QString::fromLocal8Bit(folder) : QString();
}

// Runs a program of the print system or of poppler; false with `why` when it
// does not start or fails.
bool Run(const QString& program, const QStringList& arguments, QString& out, QString& why)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout after kLastGuardMs, a crash and a non-zero exit all fail alike; `why` then holds
    // the command line, Qt's error string and the program's stderr.
    if (!process.waitForFinished(kLastGuardMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        why = program + QStringLiteral(" ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
              process.errorString() + QStringLiteral(" ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    // `out` is written only on success.
    out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

std::string OneBlank(const QString& text)
{
    // Collapses each run of white space to one blank and trims the ends, so " a\n  b " becomes "a
    // b"; shows() applies the same to the searched words.
    return text.simplified().toStdString();
}

QString LastLines(const QString& file, int count)
{
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Blank lines are dropped; with 25 lines and count 10, mid(15) keeps the last 10, and the max
    // keeps the start at 0 when the log is shorter.
    QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(QLatin1Char('\n'));
}

} // namespace

bool PrintedPage::shows(const std::string& words) const
{
    return text.find(OneBlank(QString::fromStdString(words))) != std::string::npos;
}

QString PrintQueues::skipReason()
{
    // An effective uid of 0 gives "", meaning the tests run.
    if (::geteuid() == 0)
        return {};
    return QStringLiteral("needs root: the PDF backend (cups-pdf) runs only under a scheduler started by root");
}

QString PrintQueues::problem()
{
    const char* server = std::getenv("CUPS_SERVER");
    if (SchedulerFolder().isEmpty() || server == nullptr)
        return QStringLiteral("ZORV_PRINT_FOLDER and CUPS_SERVER are not set: run the print tests through "
                              "ctest, whose fixture starts their print scheduler");
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    for (const QString& queue : {kDefaultQueue, kSecondQueue}) {
        // The first missing queue is reported, together with the names the scheduler does know.
        if (!printers.contains(queue))
            return QStringLiteral("the print scheduler on %1 has no queue %2 (it knows: %3)")
                .arg(QString::fromLocal8Bit(server), queue, printers.join(QStringLiteral(", ")));
    }
    return {};
}

QString PrintQueues::outputFolder(const QString& queue)
{
    return QDir(SchedulerFolder()).filePath(queue);
}

void PrintQueues::clear(const QString& queue)
{
    QDir folder(outputFolder(queue));
    // Only files are removed; subfolders stay.
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);
}

std::optional<QString> PrintQueues::printed(const QString& queue, QString& why)
{
    QElapsedTimer clock;
    clock.start();
    QString pending;
    for (;;) {
        if (!Run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, pending, why))
            return std::nullopt;
        // An empty `lpstat -o` means no job is pending on any queue, not just this one.
        if (pending.trimmed().isEmpty())
            break;
        // For example, 60 s gives a limit of 60000 ms, checked every 100 ms.
        if (clock.elapsed() > kJobSeconds * 1000) {
            why = QStringLiteral("the job has not ended after %1 s: %2").arg(kJobSeconds).arg(pending.trimmed());
            return std::nullopt;
        }
        QThread::msleep(100);
    }
    const QStringList files = QDir(outputFolder(queue)).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Exactly one PDF is expected, which holds only if clear() ran before the job; zero or two
    // files fail with the scheduler log's last 10 lines.
    if (files.size() != 1) {
        why = QStringLiteral("%1 holds %2 PDF files after the job, not one; the scheduler's log ends:\n%3")
                  .arg(outputFolder(queue))
                  .arg(files.size())
                  .arg(LastLines(QDir(SchedulerFolder()).filePath(QStringLiteral("log/error_log")), 10));
        return std::nullopt;
    }
    return QDir(outputFolder(queue)).filePath(files.front());
}

bool PrintQueues::addQueue(const QString& name, const QString& like, QString& why)
{
    const QString ppd = QDir(SchedulerFolder()).filePath(QStringLiteral("ppd/%1.ppd").arg(like));
    QString out;
    // The cups-pdf:/<like> device and like's PPD send this queue's PDFs into like's output folder.
    return Run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("cups-pdf:/") + like, QStringLiteral("-P"), ppd, QStringLiteral("-o"),
                QStringLiteral("pdftops-renderer-default=pdftocairo")},
               out, why);
}

bool PrintQueues::removeQueue(const QString& name, QString& why)
{
    QString out;
    return Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}, out, why);
}

std::vector<PrintedPage> ReadPrintedPages(const QString& pdf, QString& why)
{
    QString info;
    // The page range makes pdfinfo print a size line and a rot line for every page up to 9999.
    if (!Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("9999"), pdf},
             info, why))
        return {};
    std::vector<PrintedPage> pages;
    static const QRegularExpression size(QStringLiteral(R"(^Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+) pts)"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression rotate(QStringLiteral(R"(^Page\s+(\d+) rot:\s+(\d+))"),
                                           QRegularExpression::MultilineOption);
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const auto m = match.next();
        // Page numbers are 1-based, so "Page 3 size: 595 x 842 pts" grows the vector to 3 entries
        // and fills index 2.
        pages.resize(std::max<std::size_t>(pages.size(), m.captured(1).toUInt()));
        pages[m.captured(1).toUInt() - 1].width = m.captured(2).toDouble();
        pages[m.captured(1).toUInt() - 1].height = m.captured(3).toDouble();
    }
    for (auto match = rotate.globalMatch(info); match.hasNext();) {
        const auto m = match.next();
        // A rotation for a page that has no size line is ignored.
        if (m.captured(1).toUInt() <= pages.size())
            pages[m.captured(1).toUInt() - 1].rotate = m.captured(2).toInt();
    }
    QString text;
    if (!Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}, text, why))
        return {};
    // With output to stdout, pdftotext ends each page with a form feed; any pieces beyond the
    // counted pages are ignored.
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (std::size_t i = 0; i < pages.size() && i < static_cast<std::size_t>(pageTexts.size()); ++i)
        pages[i].text = OneBlank(pageTexts[static_cast<qsizetype>(i)]);
    if (pages.empty())
        why = QStringLiteral("pdfinfo finds no page in %1").arg(pdf);
    return pages;
}

} // namespace zorv::testing
