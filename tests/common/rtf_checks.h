// What in an RTF report makes a word processor print more pages than the
// report has, checked on the RTF's structure:
// - a table cell whose paragraph sets its font size only inside a group:
//   the cell's end mark then takes the default size, which sets the row's
//   height;
// - a paragraph without text, or a table row without text, right before a
//   page break (\pagebb, \page) or a section break (\sect): it runs onto a
//   page of its own.
// Each fault is one line naming the paragraph or row by its position in the
// text.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::testing {

inline std::vector<std::string> RtfBreakFaults(std::string_view rtf)
{
    std::vector<std::string> faults;
    // The paragraph being read (from its \pard), and what ended the one
    // before: a paragraph ("par") with or without text, or a table row.
    bool paragraphOpen = false;
    bool paragraphText = false;
    bool paragraphSize = false;
    bool rowText = false;
    std::string lastEnd = "start";
    bool lastHadText = true;
    int depth = 0;
    int skipBelow = -1; // inside a header, footer, table or info group below this depth
    auto breakHere = [&](std::size_t at, const char* what) {
        if (!lastHadText)
            faults.push_back(std::string("a ") + (lastEnd == "row" ? "table row" : "paragraph") +
                             " without text before " + what + " at " + std::to_string(at));
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            const std::string_view next = rtf.substr(i + 1, 9);
            if (skipBelow < 0 && (next.starts_with("\\header") || next.starts_with("\\footer") ||
                                  next.starts_with("\\fonttbl") || next.starts_with("\\colortbl") ||
                                  next.starts_with("\\info") || next.starts_with("\\*")))
                skipBelow = depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipBelow)
                skipBelow = -1;
            --depth;
            continue;
        }
        if (skipBelow >= 0)
            continue;
        if (c != '\\') {
            if (!std::isspace(static_cast<unsigned char>(c)))
                paragraphText = true;
            continue;
        }
        // A control symbol: an escaped character prints.
        if (i + 1 < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            paragraphText = paragraphText || rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
            ++end;
        const std::string word(rtf.substr(i + 1, end - i - 1));
        while (end < rtf.size() && (rtf[end] == '-' || std::isdigit(static_cast<unsigned char>(rtf[end]))))
            ++end;
        const std::size_t at = i;
        i = end < rtf.size() && rtf[end] == ' ' ? end : end - 1;
        if (word == "u") {
            paragraphText = true;
            if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                ++i;
        } else if (word == "pard") {
            paragraphOpen = true;
            paragraphText = false;
            paragraphSize = false;
        } else if (word == "fs" && depth == 1) {
            paragraphSize = true;
        } else if (word == "pagebb" || word == "page") {
            breakHere(at, "a page break");
        } else if (word == "par") {
            lastEnd = "par";
            lastHadText = paragraphText;
            paragraphOpen = false;
        } else if (word == "cell") {
            if (!paragraphSize)
                faults.push_back("a table cell that leaves its size to a group at " + std::to_string(at));
            rowText = rowText || paragraphText;
            paragraphOpen = false;
        } else if (word == "row") {
            lastEnd = "row";
            lastHadText = rowText;
            rowText = false;
        } else if (word == "sect") {
            if (paragraphOpen) {
                lastEnd = "par";
                lastHadText = paragraphText;
                paragraphOpen = false;
            } else if (lastEnd == "par") {
                lastHadText = false; // the break makes an empty paragraph of its own
            }
            breakHere(at, "a section break");
        }
    }
    return faults;
}

} // namespace zorv::testing
