// Writes a laid-out report as a PDF file, each page in its own orientation.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <QString>

namespace zorv {

class PdfExport {
public:
    // Writes through a temporary file that replaces `path` only when the
    // whole file is written; a file marked read-only is refused and kept.
    // False with errorString() on failure.
    bool write(const LaidOutDocument& doc, const QString& path);
    const QString& errorString() const { return error_; }

private:
    QString error_;
};

} // namespace zorv
