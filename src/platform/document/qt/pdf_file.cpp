/*
 * Paints a PDF into a byte buffer, then writes the bytes through AtomicFile, which commits them
 * over the target.
 */
#include "platform/document/qt/pdf_file.h"

#include "core/program_error.h"

#include <QFile>

#include <string_view>

namespace zorv {
namespace {

QBuffer* OpenedForWriting(QBuffer& buffer)
{
    buffer.open(QIODevice::WriteOnly);
    return &buffer;
}

} // namespace

// Members start in their declared order, so bytes_ and buffer_ exist, and the buffer is open,
// before writer_ is built over it.
PdfFile::PdfFile(const QString& path)
    : file_(QFile::encodeName(path).toStdString()), buffer_(&bytes_), writer_(OpenedForWriting(buffer_))
{
}

void PdfFile::save(bool paintingEnded)
{
    if (!paintingEnded)
        throw ProgramError(ErrorNumber::DeviceIOError);
    buffer_.close();
    file_.write(std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
    file_.commit();
}

} // namespace zorv
