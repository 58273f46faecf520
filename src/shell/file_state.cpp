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
    while (bytes.read(block.data(), block.size()) || bytes.gcount() > 0)
        digest.addData(QByteArrayView(block.data(), bytes.gcount()));
    if (bytes.bad())
        return {};
    return digest.result().toHex().toStdString();
}

} // namespace zorv
