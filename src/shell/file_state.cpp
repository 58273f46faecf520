/*
 * Gives a file's state as the SHA-256 of its bytes in hex, read in blocks, or the empty string
 * where the path is no regular file or cannot be opened or read through. Bytes in memory are
 * hashed the same way, so equal bytes give equal states.
 */
#include "shell/file_state.h"

#include <QCryptographicHash>

#include <array>
#include <fstream>

namespace zorv {

std::string FileStateOf(const std::filesystem::path& file)
{
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(file, unknown))
        return {};
    std::ifstream bytes(file, std::ios::binary);
    if (!bytes)
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    std::array<char, 65536> block{};
    // The last short block is still hashed: read fails there, yet gcount holds what it did read.
    while (bytes.read(block.data(), block.size()) || bytes.gcount() > 0)
        digest.addData(QByteArrayView(block.data(), bytes.gcount()));
    if (bytes.bad())
        return {};
    return digest.result().toHex().toStdString();
}

std::string StateOfBytes(std::string_view bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

bool ChangedSince(const std::filesystem::path& file, const std::string& state)
{
    const std::string now = FileStateOf(file);
    if (now != state)
        return true;
    if (!now.empty())
        return false;
    // Absent then: still absent, or there now and unreadable.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    return status.type() != std::filesystem::file_type::not_found;
}

} // namespace zorv
