/*
 * Writes a laid-out document to a PDF through PdfFile. Each page is painted with PaintPage at a
 * resolution where one device unit is one twip, so page coordinates need no scaling.
 */
#include "platform/document/qt/pdf_export.h"

#include "core/program_error.h"
#include "platform/document/qt/page_painter.h"
#include "platform/document/qt/pdf_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zorv {

namespace {

// The page layout of a laid-out page: its paper in portrait, its orientation, no margins.
QPageLayout LayoutOf(const LaidOutPage& page)
{
    // Qt gets the size in portrait, in points of 20 twips, and the orientation turns it. A
    // landscape page of 16838 by 11906 twips becomes 595.3 by 841.9 points with Landscape set.
    // ExactMatch keeps the size as given.
    const int shortSide = std::min(page.width, page.height);
    const int longSide = std::max(page.width, page.height);
    const QPageSize size(QSizeF(shortSide / 20.0, longSide / 20.0), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size,
                       page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

bool PdfExport::write(const LaidOutDocument& doc, const QString& path)
{
    // Cleared first, so errorString tells only of this call.
    error_.clear();
    if (doc.pages.empty()) {
        error_ = QStringLiteral("The report has no pages");
        return false;
    }
    try {
        PdfFile pdf(path);
        QPdfWriter& writer = pdf.writer();
        writer.setResolution(1440); // one device unit is one twip
        writer.setTitle(QString::fromStdString(doc.name));
        writer.setCreator(QStringLiteral("ZORV"));
        // The first page's layout is set before the painter begins, because begin starts that
        // page. Each later layout is set before newPage opens its page.
        writer.setPageLayout(LayoutOf(doc.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error_ = QStringLiteral("Cannot start the PDF file");
            return false;
        }
        for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i) {
            if (i > 0) {
                writer.setPageLayout(LayoutOf(doc.pages[static_cast<std::size_t>(i)]));
                writer.newPage();
            }
            PaintPage(painter, doc, i);
        }
        // A painter that did not end well makes save throw, which lands in the catch below.
        pdf.save(painter.end());
        return true;
    } catch (const ProgramError& e) {
        error_ = QString::fromStdString(e.description());
        return false;
    }
}

} // namespace zorv
