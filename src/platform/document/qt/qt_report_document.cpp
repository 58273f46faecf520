/*
 * Builds the program's report document over one Qt measurer, which every document and PaintPage
 * share, with an event pump that skips user input.
 */
#include "platform/document/qt/qt_report_document.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace zorv {

std::shared_ptr<const QtTextMeasurer> QtReportDocument::sharedMeasurer()
{
    static const auto measurer = std::make_shared<const QtTextMeasurer>();
    return measurer;
}

QtReportDocument::QtReportDocument() : LayoutDocument(sharedMeasurer())
{
    setEventPump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

} // namespace zorv
