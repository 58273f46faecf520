// The Qt side: printer metrics, PDF export read back with pdftotext, and the
// preview widget.
#include "common/last_guard.h"
#include "platform/document/qt/pdf_export.h"
#include "platform/document/qt/qt_report_document.h"
#include "platform/document/qt/report_preview.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorv {
namespace {

TEST(QtTextMeasurer, MeasuresInTwipsIndependentlyOfTheScreen)
{
    QtTextMeasurer measurer;
    const FontSpec arial{"Arial", 10, false, false, false};
    // Liberation Sans (metric-compatible with Arial): "0" is 0.556 em; a
    // 10-point em is 200 twips.
    EXPECT_NEAR(measurer.width(arial, "0"), 111.2, 1.0);
    EXPECT_NEAR(measurer.width(arial, "00 "), measurer.width(arial, "00") + 55.6, 1.0);
    EXPECT_GT(measurer.lineHeight(arial), 200);
    EXPECT_LT(measurer.lineHeight(arial), 260);
    FontSpec bold = arial;
    bold.bold = true;
    EXPECT_GT(measurer.width(bold, "Methionine"), measurer.width(arial, "Methionine"));
}

// A paragraph laid out alone at 72 points in Times New Roman: its lines and
// the room between the margins.
struct LinesAt72Points {
    std::vector<PlacedLine> lines;
    int right = 0;
    double room = 0;
};

LinesAt72Points LayOutAt72Points(const std::string& text)
{
    QtReportDocument doc;
    doc.setFontName("Times New Roman");
    doc.setFontSize(72);
    doc.startDoc();
    doc.paragraph(text);
    doc.endDoc();
    LinesAt72Points laidOut;
    laidOut.right = doc.pageWidth() - doc.marginRight();
    laidOut.room = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    for (const LaidOutPage& page : doc.laidOut().pages)
        for (const PageItem& item : page.items)
            if (const auto* line = std::get_if<PlacedLine>(&item))
                laidOut.lines.push_back(*line);
    return laidOut;
}

// A comment line at the simulation file's own limit (65,000 characters) at
// 72 points is some 40 million twips wide, more than the font engine
// measures without its sum overflowing: the whole line once measured as
// fitting and printed as one line far past the right margin. Wrapping
// measures no more than a line can hold: each of its 6,500 words is a line
// of its own within the margins.
TEST(QtReportDocument, AParagraphWiderThanTheFontEngineMeasuresStillWraps)
{
    std::string text;
    for (int i = 0; i < 6500; ++i)
        text += "abcdefghi ";
    const LinesAt72Points laidOut = LayOutAt72Points(text);
    for (const PlacedLine& line : laidOut.lines)
        EXPECT_LE(line.x + line.width, laidOut.right) << line.text.substr(0, 40);
    EXPECT_EQ(laidOut.lines.size(), 6500u);
}

// Qt's font engine sums a text's width in 26.6 fixed point, which wraps
// round past 33,554,431 pixels (twips here): at 72 points a word of 55,000
// letters measured +33,424,102 and one of 55,500 -33,380,907, a width that
// fitted any room. Widths of ever longer words never shrink and are never
// negative: past the engine's range a text is too wide for any page.
TEST(QtTextMeasurer, AWidthPastTheFontEnginesRangeIsTooWideNeverNegative)
{
    QtTextMeasurer measurer;
    const FontSpec times{"Times New Roman", 72, false, false, false};
    double before = 0;
    for (const int characters : {1000, 20000, 55000, 55500, 64000, 120000}) {
        std::string word;
        while (static_cast<int>(word.size()) < characters)
            word += "abcdefghij";
        word.resize(static_cast<std::size_t>(characters));
        const double width = measurer.width(times, word);
        EXPECT_GE(width, before) << characters << " characters";
        EXPECT_TRUE(std::isfinite(width)) << characters << " characters";
        before = width;
    }
    EXPECT_GE(before, QtTextMeasurer::kTooWide);
}

// One word of 64,000 characters at 72 points (a pasted link, encoded data)
// is broken between its characters into lines within the margins, every
// character once and in order.
TEST(QtReportDocument, AWordWiderThanTheFontEngineMeasuresIsBrokenWithinTheMargins)
{
    std::string word;
    for (int i = 0; i < 6400; ++i)
        word += "abcdefghij";
    const LinesAt72Points laidOut = LayOutAt72Points(word);
    const QtTextMeasurer measurer;
    std::string printed;
    for (const PlacedLine& line : laidOut.lines) {
        printed += line.text;
        // A negative width would end left of the margin, not past it.
        const double width = measurer.width(line.font, line.text);
        EXPECT_TRUE(width > 0 && width <= laidOut.room) << width << " twips: " << line.text.substr(0, 40);
    }
    EXPECT_EQ(printed, word);
}

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

TEST(PdfExport, TwoOrientationReportReadsBackAsText)
{
    if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    QtReportDocument doc;
    doc.setDocName("ZORV Report");
    doc.setMarginLeft(720);
    doc.setMarginRight(720);
    doc.setMarginTop(720);
    doc.setMarginBottom(720);
    doc.setHeaderDistance(360);
    doc.setFooterDistance(360);
    doc.startDoc();
    doc.setHeader({HeaderPart::text("Group Name :  Heifers"), HeaderPart{}, HeaderPart::withPageNumber("Page ")});
    doc.paragraph("Summary Report");
    doc.useOrientation(Orientation::Landscape);
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(2);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(1, 2, "Qty Fed");
    doc.setCellText(2, 1, "Corn Silage");
    doc.setCellNumber(2, 2, 12.5f);
    doc.setColumnWidth(1, "2in");
    doc.setColumnWidth(2, "1in");
    doc.endTable();
    doc.endDoc();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    PdfExport exporter;
    ASSERT_TRUE(exporter.write(doc.laidOut(), pdf)) << exporter.errorString().toStdString();

    QProcess text;
    text.start(Tool("pdftotext"), {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(testing::kLastGuardMs));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    const QStringList pages = out.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Summary Report")) << out.toStdString();
    EXPECT_TRUE(pages[0].contains("Page 1"));
    EXPECT_TRUE(pages[1].contains("Corn Silage")) << out.toStdString();
    EXPECT_TRUE(pages[1].contains("12.5"));
    EXPECT_TRUE(pages[1].contains("Page 2"));
    // pdftotext closes up runs of blanks.
    EXPECT_TRUE(pages[1].contains("Group Name : Heifers")) << out.toStdString();

    QProcess info;
    info.start(Tool("pdfinfo"), {"-f", "1", "-l", "2", pdf});
    ASSERT_TRUE(info.waitForFinished(testing::kLastGuardMs));
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(details.contains(QRegularExpression("Page\\s+1 size:\\s+612 x 792"))) << details.toStdString();
    EXPECT_TRUE(details.contains(QRegularExpression("Page\\s+2 size:\\s+792 x 612"))) << details.toStdString();
}

TEST(PdfExport, AReportWithoutPagesIsRefused)
{
    QTemporaryDir dir;
    PdfExport exporter;
    EXPECT_FALSE(exporter.write(LaidOutDocument{}, dir.filePath("empty.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.pdf")));
}

// A file marked read-only is refused and kept, as every file the program
// writes, even for a user the system lets overwrite it (root). Before, the
// export replaced it.
TEST(PdfExport, AFileMarkedReadOnlyIsRefusedAndKept)
{
    QtReportDocument doc;
    doc.startDoc();
    doc.paragraph("Summary Report");
    doc.endDoc();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's file");
    }
    ASSERT_TRUE(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    PdfExport exporter;
    EXPECT_FALSE(exporter.write(doc.laidOut(), pdf));
    EXPECT_EQ(exporter.errorString(), QStringLiteral("Permission denied"));
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
}

TEST(ReportPreview, NavigatesPagesAndZooms)
{
    QtReportDocument doc;
    doc.startDoc();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            doc.newPage();
        doc.paragraph("Page text " + std::to_string(page));
    }
    doc.useOrientation(Orientation::Landscape);
    doc.paragraph("wide");
    doc.endDoc();
    auto laidOut = std::make_shared<LaidOutDocument>(doc.laidOut());

    ReportPreview preview;
    preview.resize(800, 600);
    preview.show();
    preview.setDocument(laidOut);
    EXPECT_EQ(preview.currentPage(), 1);
    preview.setZoomMode(ZoomMode::WholePage);
    preview.showPage(3);
    EXPECT_EQ(preview.currentPage(), 3);
    preview.setZoomPercent(150);
    EXPECT_EQ(preview.currentPage(), 3);
    EXPECT_EQ(preview.view()->zoomMode(), ZoomMode::Percentage);
    preview.showPage(99);
    EXPECT_EQ(preview.currentPage(), 4);
    const QImage shot = preview.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

} // namespace
} // namespace zorv
