// The printer of the report screens over scripted print dialogs: which
// printers it accepts, what its dialogs leave on it, and a print that runs
// to its end (into a PDF file, as the script directs).
#include "platform/document/qt/qt_report_document.h"
#include "platform/document/qt/report_printer.h"

#include "common/failing_writes.h"
#include "common/scripted_print_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ScriptedPrintDialogs;

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReportPrinter, TakesOnlyAPrinterTheSystemKnows)
{
    ScriptedPrintDialogs dialogs;
    dialogs.printers = {"Office Laser", "Barn Inkjet"};
    ReportPrinter printer(dialogs);
    EXPECT_TRUE(printer.setPrinterName("Barn Inkjet"));
    EXPECT_EQ(printer.printerName(), "Barn Inkjet");
    // A printer that is gone (or a name from another computer) changes nothing.
    EXPECT_FALSE(printer.setPrinterName("Old Dot Matrix"));
    EXPECT_EQ(printer.printerName(), "Barn Inkjet");
    EXPECT_FALSE(printer.setPrinterName("barn inkjet"));
    // No name keeps the printer in use.
    EXPECT_TRUE(printer.setPrinterName(""));
    EXPECT_EQ(printer.printerName(), "Barn Inkjet");

    ScriptedPrintDialogs none;
    ReportPrinter alone(none);
    EXPECT_FALSE(alone.setPrinterName("Office Laser"));
    EXPECT_EQ(alone.printerName(), "");
}

// The printer in use that the system no longer knows either gives way to
// the system's default when a stored name is refused.
TEST(ReportPrinter, APrinterThatIsGoneGivesWayToTheSystemDefault)
{
    ScriptedPrintDialogs dialogs;
    dialogs.printers = {"Office Laser", "Barn Inkjet"};
    dialogs.defaultPrinter = "Office Laser";
    ReportPrinter printer(dialogs);
    ASSERT_TRUE(printer.setPrinterName("Barn Inkjet"));
    dialogs.printers = {"Office Laser"};
    EXPECT_FALSE(printer.setPrinterName("Barn Inkjet"));
    EXPECT_EQ(printer.printerName(), "Office Laser");

    // Without any printer left there is no printer in use.
    dialogs.printers.clear();
    dialogs.defaultPrinter.clear();
    EXPECT_FALSE(printer.setPrinterName("Office Laser"));
    EXPECT_EQ(printer.printerName(), "");
}

TEST(ReportPrinter, ThePageSetUpChosenReachesTheNextDocument)
{
    ScriptedPrintDialogs dialogs;
    dialogs.answerPageSetup(false, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    dialogs.answerPageSetup(true, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    ReportPrinter printer(dialogs);
    QtReportDocument doc;

    EXPECT_FALSE(printer.pageSetupDialog(nullptr)); // cancelled: nothing chosen
    printer.applyPageSetup(doc);
    EXPECT_EQ(doc.orientation(), Orientation::Portrait);

    EXPECT_TRUE(printer.pageSetupDialog(nullptr));
    printer.applyPageSetup(doc);
    EXPECT_EQ(doc.orientation(), Orientation::Landscape);
    EXPECT_EQ(dialogs.pageSetupAsked, 2);
    EXPECT_FALSE(printer.pageSetupDialog(nullptr)); // no answer left: cancelled
}

TEST(ReportPrinter, PrintsAfterThePrintDialogAndNotWhenItIsCancelled)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.path();
    dialogs.answerPrint(false);
    dialogs.answerPrint(true);
    ReportPrinter printer(dialogs);

    QtReportDocument doc;
    doc.setDocName("Herd A.zsim - Grower");
    doc.startDoc();
    doc.paragraph("Mix Quantities");
    doc.endDoc();

    EXPECT_FALSE(printer.printDialog(nullptr));
    EXPECT_EQ(dialogs.printsAccepted, 0);
    ASSERT_TRUE(printer.printDialog(nullptr));
    ASSERT_TRUE(printer.print(doc.laidOut())) << printer.errorString().toStdString();
    EXPECT_EQ(printer.printer().docName(), "Herd A.zsim - Grower");
    EXPECT_GT(QFileInfo(dialogs.lastOutput()).size(), 0);
    EXPECT_EQ(dialogs.printAsked, 2);
}

// A print turns the paper page by page; afterwards the printer has the
// orientation chosen in the page set-up again, for the dialog and the next
// report.
TEST(ReportPrinter, APrintLeavesTheOrientationChosen)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.path();
    dialogs.answerPageSetup(true, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    dialogs.answerPrint(true);
    ReportPrinter printer(dialogs);
    ASSERT_TRUE(printer.pageSetupDialog(nullptr));

    QtReportDocument doc;
    doc.startDoc();
    doc.paragraph("Maintenance Requirements");
    doc.endDoc();
    ASSERT_TRUE(printer.printDialog(nullptr));
    ASSERT_TRUE(printer.print(doc.laidOut())) << printer.errorString().toStdString();
    EXPECT_EQ(printer.printer().pageLayout().orientation(), QPageLayout::Landscape);
}

// Printing to a PDF file that cannot be written (its folder is gone) fails
// and says which file.
TEST(ReportPrinter, APrintThatCannotStartSaysWhy)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.filePath(QStringLiteral("gone"));
    dialogs.answerPrint(true);
    ReportPrinter printer(dialogs);

    QtReportDocument doc;
    doc.startDoc();
    doc.paragraph("Mix Quantities");
    doc.endDoc();
    ASSERT_TRUE(printer.printDialog(nullptr));
    EXPECT_FALSE(printer.print(doc.laidOut()));
    const QString file = QDir::toNativeSeparators(dialogs.lastOutput());
    EXPECT_EQ(printer.errorString(), QStringLiteral("the file %1 cannot be written").arg(file));
}

// Printing to a PDF file marked read-only fails, as for a folder that is
// gone, and the file is kept, even for a user the system lets overwrite it
// (root). Before, the print wrote over it.
TEST(ReportPrinter, APrintToAFileMarkedReadOnlyIsRefusedAndTheFileKept)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.path();
    dialogs.answerPrint(true);
    ReportPrinter printer(dialogs);
    ASSERT_TRUE(printer.printDialog(nullptr));
    const QString path = dialogs.lastOutput();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's file");
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QtReportDocument doc;
    doc.startDoc();
    doc.paragraph("Mix Quantities");
    doc.endDoc();
    EXPECT_FALSE(printer.print(doc.laidOut()));
    EXPECT_EQ(printer.errorString(),
              QStringLiteral("the file %1 cannot be written").arg(QDir::toNativeSeparators(path)));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's file"));
}

// A print to a PDF file whose writing fails part-way (at the system's limit
// on a file's size, as on a full disk) fails and says why; the file printed
// there before is kept whole and no temporary file is left beside it.
// Before, the printer wrote over the old file, said it had printed and left
// the start of a PDF.
TEST(ReportPrinter, APrintThatFailsPartWayKeepsTheFilePrintedBefore)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.path();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("print-1.pdf"));
    dialogs.answerPrint(true);
    dialogs.answerPrint(true, [&](QPrinter& p) { p.setOutputFileName(path); }); // the same file again
    ReportPrinter printer(dialogs);

    QtReportDocument doc;
    doc.startDoc();
    for (int i = 1; i <= 120; ++i)
        doc.paragraph("Maintenance Requirements, line " + std::to_string(i));
    doc.endDoc();
    ASSERT_GT(doc.laidOut().pages.size(), 1u);
    ASSERT_TRUE(printer.printDialog(nullptr));
    ASSERT_TRUE(printer.print(doc.laidOut())) << printer.errorString().toStdString();
    const QByteArray before = Contents(path);
    ASSERT_TRUE(before.trimmed().endsWith("%%EOF"));

    constexpr std::size_t kRoom = 4096; // far less than the PDF needs
    ASSERT_GT(static_cast<std::size_t>(before.size()), 2 * kRoom);
    ASSERT_TRUE(printer.printDialog(nullptr));
    bool printed = true;
    {
        const testing::FileSizeLimit limit(kRoom);
        printed = printer.print(doc.laidOut());
    }
    EXPECT_FALSE(printed);
    const QString prefix =
        QStringLiteral("the file %1 cannot be written (").arg(QDir::toNativeSeparators(path));
    EXPECT_TRUE(printer.errorString().startsWith(prefix)) << printer.errorString().toStdString();
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"print-1.pdf"});
}

} // namespace
} // namespace zorv
