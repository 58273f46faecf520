// A grid's text colours, and the grid printed under a title through scripted
// print dialogs into a PDF that is read back.
#include "platform/grid/grid.h"
#include "platform/grid/grid_print.h"

#include "common/failing_writes.h"
#include "common/last_guard.h"
#include "common/scripted_print_dialogs.h"
#include "common/widget_test_support.h"
#include "platform/document/qt/report_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ScriptedPrintDialogs;

constexpr GridColor kBlue = GridRgb(0, 0, 255);
constexpr GridColor kWhite = GridRgb(255, 255, 255);

// The highlight of the mix quantities: white text on blue, and back.
TEST(GridColours, ACellCanBeWhiteOnBlueAndBack)
{
    Grid grid;
    grid.resize(300, 120);
    grid.setRows(3);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setColWidth(1, 120);
    grid.setText(1, 1, QStringLiteral("WWWWWWWWWWWW"));
    EXPECT_EQ(grid.cellForeColor(1, 1), 0u);
    EXPECT_EQ(grid.drawnTextColor(1, 1), grid.palette().color(QPalette::Text));

    grid.setCellBackColor(1, 1, 1, 1, kBlue);
    grid.setCellForeColor(1, 1, 1, 1, kWhite);
    EXPECT_EQ(grid.cellForeColor(1, 1), kWhite);
    EXPECT_EQ(grid.drawnTextColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(grid.drawnBackColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(grid.cellForeColor(1, 2), 0u); // the range was one cell

    // On screen the cell holds blue and white and nothing else.
    ASSERT_TRUE(testing::ShowActive(grid));
    const QImage picture = grid.viewport()->grab().toImage();
    const QRect cell = grid.cellRect(1, 1).adjusted(4, 3, -4, -3);
    bool white = false, other = false;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            white = white || c == Qt::white;
            other = other || (c.blue() < 200 && c != Qt::white);
        }
    EXPECT_TRUE(white) << "the text";
    EXPECT_FALSE(other) << "only blue shades and white";

    grid.setCellBackColor(1, 1, 1, 1, 0);
    grid.setCellForeColor(1, 1, 1, 1, 0);
    EXPECT_EQ(grid.drawnTextColor(1, 1), grid.palette().color(QPalette::Text));
}

TEST(GridPrint, RowsRunOntoPagesUnderTheFixedRows)
{
    using P = std::vector<GridPageRows>;
    const std::vector<int> ten(8, 10); // a heading row and seven rows of 10
    // First page: 35 - 10 for the heading = 2 rows; later pages 45 - 10 = 3 rows.
    EXPECT_EQ(PaginateGridRows(ten, 1, 35, 45), (P{{1, 3}, {3, 6}, {6, 8}}));
    EXPECT_EQ(PaginateGridRows(ten, 1, 1000, 1000), (P{{1, 8}}));
    EXPECT_EQ(PaginateGridRows(ten, 0, 20, 20), (P{{0, 2}, {2, 4}, {4, 6}, {6, 8}}));
    // A row taller than the page still gets a page of its own.
    EXPECT_EQ(PaginateGridRows({10, 50, 10}, 1, 30, 30), (P{{1, 2}, {2, 3}}));
    // Only fixed rows, or nothing: one page.
    EXPECT_EQ(PaginateGridRows({10, 10}, 2, 30, 30), (P{{2, 2}}));
    EXPECT_EQ(PaginateGridRows({}, 1, 30, 30), (P{{0, 0}}));
}

QString PdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess text;
    text.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(testing::kLastGuardMs);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The mix quantities of a long mix: a heading row, 80 feeds and the title
// the Mix Feeds screen gives its print.
TEST(GridPrint, PrintsEveryCellUnderTheTitleAfterThePrintDialog)
{
    Grid grid;
    grid.setRows(81);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setText(0, 0, QStringLiteral("Feed"));
    grid.setText(0, 1, QStringLiteral("kg DM"));
    grid.setText(0, 2, QStringLiteral("% (DM)"));
    for (int r = 1; r < 81; ++r) {
        grid.setText(r, 0, QStringLiteral("Feed %1 (M)").arg(r));
        grid.setText(r, 1, QStringLiteral("%1.0000").arg(r));
    }
    grid.setColWidth(0, 200);

    // The printout is kept beside the tests' pictures for a person to look at.
    const QString folder = QStringLiteral(ZORV_TEST_ARTIFACT_DIR "/grid_print");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::remove(folder + QStringLiteral("/print-1.pdf"));
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder;
    ReportPrinter printer(dialogs);
    EXPECT_EQ(PrintGrid(grid, QStringLiteral("Herd A.zsim - Grower"), printer, nullptr),
              GridPrintResult::Cancelled);
    EXPECT_EQ(dialogs.printsAccepted, 0);

    dialogs.answerPrint(true);
    ASSERT_EQ(PrintGrid(grid, QStringLiteral("Herd A.zsim - Grower"), printer, nullptr),
              GridPrintResult::Printed);
    EXPECT_EQ(printer.printer().docName(), "Herd A.zsim - Grower");
    ASSERT_GT(QFileInfo(dialogs.lastOutput()).size(), 0);

    const QString text = PdfText(dialogs.lastOutput());
    if (text.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains("Herd A.zsim - Grower"));
    EXPECT_TRUE(pages[0].contains("Feed 1 (M)"));
    EXPECT_TRUE(text.contains("Feed 80 (M)"));
    EXPECT_TRUE(text.contains("80.0000"));
    EXPECT_TRUE(pages[1].contains("kg DM")) << "the heading row on every page";
    EXPECT_FALSE(pages[1].contains("Herd A.zsim - Grower")) << "the title heads the first page only";
}

// A print that cannot start (its PDF file cannot be written) fails with the
// reason the screen shows.
TEST(GridPrint, APrintThatCannotStartSaysWhy)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.filePath(QStringLiteral("gone"));
    dialogs.answerPrint(true);
    ReportPrinter printer(dialogs);
    Grid grid;
    grid.setRows(2);
    grid.setCols(2);
    grid.setText(1, 1, QStringLiteral("12.5"));
    EXPECT_EQ(PrintGrid(grid, QStringLiteral("Herd A.zsim - Grower"), printer, nullptr),
              GridPrintResult::Failed);
    const QString file = QDir::toNativeSeparators(dialogs.lastOutput());
    EXPECT_EQ(printer.errorString(), QStringLiteral("the file %1 cannot be written").arg(file));
}

// The mix quantities printed again to their PDF file, when the file cannot
// be written whole (the system's limit on a file's size, as on a full
// disk): the print fails and says why, and the quantities printed before
// stay in the file. Before, the print said nothing and the file was cut off.
TEST(GridPrint, APrintThatFailsPartWayKeepsTheFilePrintedBefore)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.outputFolder = folder.path();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("print-1.pdf"));
    dialogs.answerPrint(true);
    dialogs.answerPrint(true, [&](QPrinter& p) { p.setOutputFileName(path); });
    ReportPrinter printer(dialogs);
    Grid grid;
    grid.setRows(150);
    grid.setCols(2);
    grid.setFixedRows(1);
    for (int r = 1; r < grid.rows(); ++r)
        grid.setText(r, 0, QStringLiteral("Feed %1 (M)").arg(r));

    ASSERT_EQ(PrintGrid(grid, QStringLiteral("Herd A.zsim - Grower"), printer, nullptr),
              GridPrintResult::Printed);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    constexpr std::size_t kRoom = 4096;
    ASSERT_GT(static_cast<std::size_t>(before.size()), 2 * kRoom);

    GridPrintResult result = GridPrintResult::Printed;
    {
        const testing::FileSizeLimit limit(kRoom);
        result = PrintGrid(grid, QStringLiteral("Herd A.zsim - Grower"), printer, nullptr);
    }
    EXPECT_EQ(result, GridPrintResult::Failed);
    EXPECT_TRUE(printer.errorString().startsWith(
        QStringLiteral("the file %1 cannot be written (").arg(QDir::toNativeSeparators(path))))
        << printer.errorString().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"print-1.pdf"});
}

} // namespace
} // namespace zorv
