// The report document of the program: the layout with the printer's font
// metrics and an event pump that lets painting run but no user input, so no
// other command can start while a report is built.
#pragma once

#include "platform/document/layout/layout_document.h"
#include "platform/document/qt/qt_text_measurer.h"

#include <memory>

namespace zorv {

class QtReportDocument final : public LayoutDocument {
public:
    QtReportDocument();
    static std::shared_ptr<const QtTextMeasurer> sharedMeasurer();
};

} // namespace zorv
