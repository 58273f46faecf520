// Writes a laid-out report as Rich Text: a section per run of pages with one
// orientation, header and footer (a page break between pages the report
// started itself), tables with their cell widths, merged cells, borders,
// colours and font sizes, and the page number as a field in the header.
// Every text is escaped, so no group name or comment can inject RTF.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zorv {

class RtfWriter {
public:
    // The whole document as RTF text.
    static std::string toRtf(const LaidOutDocument& doc);

    // Writes the file through a temporary file beside it, so a failed write
    // leaves an existing file as it was. False with errorString() on failure.
    bool write(const LaidOutDocument& doc, const std::filesystem::path& path);
    const std::string& errorString() const { return error_; }

private:
    std::string error_;
};

// A UTF-8 text as RTF text: "\", "{" and "}" escaped, tabs as \tab, line
// breaks as \line, other control characters dropped, everything beyond ASCII
// as \uN?.
std::string RtfEscape(std::string_view utf8);

} // namespace zorv
