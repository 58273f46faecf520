#include "platform/document/qt/report_printer.h"

#include "core/system_files.h"
#include "platform/document/qt/page_painter.h"
#include "platform/document/qt/print_dialogs.h"
#include "platform/document/report_document.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>

namespace zorv {

ReportPrinter::ReportPrinter(PrintDialogs& dialogs) : dialogs_(dialogs), printer_(QPrinter::HighResolution)
{
    printer_.setFullPage(true);
}

QString ReportPrinter::printerName() const
{
    if (!name_.isEmpty())
        return name_;
    return printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName() : QString();
}

bool ReportPrinter::setPrinterName(const QString& name)
{
    if (name.isEmpty())
        return true;
    const QStringList known = dialogs_.printerNames();
    if (!known.contains(name)) {
        if (!printerName().isEmpty() && !known.contains(printerName()))
            useSystemDefault();
        return false;
    }
    printer_.setPrinterName(name);
    name_ = name;
    return true;
}

void ReportPrinter::useSystemDefault()
{
    name_ = dialogs_.defaultPrinterName();
    if (!name_.isEmpty())
        printer_.setPrinterName(name_);
}

bool ReportPrinter::pageSetupDialog(QWidget* parent)
{
    return dialogs_.pageSetup(printer_, parent);
}

bool ReportPrinter::printDialog(QWidget* parent)
{
    if (!dialogs_.print(printer_, parent))
        return false;
    if (printsToPrinter())
        name_ = printer_.printerName();
    return true;
}

bool ReportPrinter::printsToPrinter() const
{
    return printer_.outputFormat() == QPrinter::NativeFormat && !printer_.printerName().isEmpty();
}

void ReportPrinter::applyPageSetup(ReportDocument& doc) const
{
    const QSizeF size = printer_.pageLayout().pageSize().size(QPageSize::Point);
    doc.setPaperSize(static_cast<int>(std::lround(size.width() * 20)), static_cast<int>(std::lround(size.height() * 20)));
    doc.setOrientation(printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                                      : Orientation::Portrait);
}

bool ReportPrinter::begin(QPainter& painter)
{
    error_.clear();
    const QString file = printer_.outputFileName();
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat && !file.isEmpty();
    // A file marked read-only is kept, as every file the program writes is,
    // even where the system would let its user overwrite it.
    if ((!toFile || !IsReadOnlyFile(QFile::encodeName(file).toStdString())) && painter.begin(&printer_))
        return true;
    error_ = toFile ? QStringLiteral("the file %1 cannot be written").arg(QDir::toNativeSeparators(file))
                    : QStringLiteral("the printer could not be started");
    return false;
}

bool ReportPrinter::print(const LaidOutDocument& doc)
{
    error_.clear();
    if (doc.pages.empty())
        return true;
    printer_.setDocName(QString::fromStdString(doc.name));
    const QPageLayout::Orientation chosen = printer_.pageLayout().orientation();
    auto orient = [this](const LaidOutPage& page) {
        printer_.setPageOrientation(page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    };
    orient(doc.pages.front());
    QPainter painter;
    if (!begin(painter)) {
        printer_.setPageOrientation(chosen);
        return false;
    }
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i) {
        if (i > 0) {
            orient(doc.pages[static_cast<std::size_t>(i)]);
            printer_.newPage();
        }
        painter.resetTransform();
        const double scale = printer_.resolution() / 1440.0;
        painter.scale(scale, scale);
        PaintPage(painter, doc, i);
    }
    painter.end();
    printer_.setPageOrientation(chosen);
    return true;
}

} // namespace zorv
