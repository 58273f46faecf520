// Small helpers for the data-file tests: a scratch folder that removes
// itself (common/scratch_folder.h), and files built from lines.
#pragma once

#include "common/scratch_folder.h"
#include "core/regional_settings.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::testing {

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines joined and ended by CR LF.
inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

// The lines of CR LF-ended bytes.
inline std::vector<std::string> SplitCrLf(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string_view::npos; start = at + 2)
        lines.emplace_back(bytes.substr(start, at - start));
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

inline RegionalSettings PointRegional()
{
    return RegionalSettings{};
}

inline RegionalSettings CommaRegional()
{
    RegionalSettings r;
    r.decimalSeparator = ",";
    r.thousandsSeparator = ".";
    return r;
}

} // namespace zorv::testing
