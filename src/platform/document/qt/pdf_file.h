// A PDF file being made: painted in memory, then saved as every file of the
// program is, through a temporary file beside the target that replaces it
// only when the whole file is on the disk (core/atomic_file.h). A failure at
// any step leaves the target as it was and no temporary file behind.
#pragma once

#include "core/atomic_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QString>

namespace zorv {

class PdfFile {
public:
    // Starts the temporary file beside `path`. Throws ProgramError, as
    // AtomicFile does, for a target that cannot be replaced: its folder is
    // missing, it is marked read-only or cannot be written, it is not a file.
    explicit PdfFile(const QString& path);
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // What the pages are painted on.
    QPdfWriter& writer() { return writer_; }

    // Once the painter on writer() has ended (true when it ended well):
    // writes the PDF and renames it over the target. Throws ProgramError
    // when the painting did not end well (57) or the file cannot be written
    // whole; the target is then as it was.
    void save(bool paintingEnded);

private:
    AtomicFile file_;
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
};

} // namespace zorv
