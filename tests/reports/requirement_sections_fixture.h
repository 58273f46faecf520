// A report context for the requirement sections: the fixed-pitch document set
// up as a report starts (energy pattern, body font 10 points, a portrait
// Letter page of 10800 twips between the margins), and lookups into what the
// sections wrote.
#pragma once

#include "report_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::testing {

struct Units {
    bool metric = true;
    bool mcal = true;
    bool decimalComma = false;
};

struct SectionFixture : ReportFixture {
    explicit SectionFixture(Units units = {}) { start(units); }

    // Applies the unit settings and starts a fresh report with them.
    void start(Units units)
    {
        sim.Metric = units.metric;
        sim.CalorieUnits = units.mcal;
        sim.EuropeSettings = units.decimalComma ? 1 : 0;
        startReport();
    }

    // Starts the report again in the given orientation, with a line of text
    // on its first page when `written`.
    void restartIn(Orientation saved, bool written)
    {
        doc.discardDoc();
        doc.setOrientation(saved);
        doc.startDoc();
        BeginRendering(report);
        if (written)
            doc.paragraph("the section before");
    }

    // The text dump with the style marks of lines and cells.
    std::string styledDump() const
    {
        TextDumpOptions options;
        options.positions = false;
        options.headers = false;
        return TextDump(doc.laidOut(), options);
    }

    // Every paragraph as written, one a line, with its style:
    //   "Title\n\n" [bold 14]
    std::string paragraphs() const
    {
        std::string out;
        for (const WrittenParagraph& p : doc.laidOut().paragraphs) {
            out += QuoteForDump(p.text) + " [";
            out += p.font.bold ? "bold " : "";
            out += p.font.italic ? "italic " : "";
            out += p.font.underline ? "underline " : "";
            std::ostringstream size;
            size << p.font.size;
            out += size.str() + "]\n";
        }
        return out;
    }

    // The written paragraph that begins with `prefix` (the first of them);
    // an empty text when there is none.
    std::string paragraph(std::string_view prefix) const
    {
        for (const WrittenParagraph& p : doc.laidOut().paragraphs)
            if (std::string_view(p.text).substr(0, prefix.size()) == prefix)
                return p.text;
        ADD_FAILURE() << "no paragraph begins with \"" << prefix << "\"";
        return {};
    }
    const WrittenParagraph* findParagraph(std::string_view prefix) const
    {
        for (const WrittenParagraph& p : doc.laidOut().paragraphs)
            if (std::string_view(p.text).substr(0, prefix.size()) == prefix)
                return &p;
        return nullptr;
    }

    const LaidOutTable& table(int number) const
    {
        return doc.laidOut().tables.at(static_cast<std::size_t>(number - 1));
    }
    int tableCount() const { return static_cast<int>(doc.laidOut().tables.size()); }

    const LaidOutCell* findCell(int tableNumber, int row, int column) const
    {
        for (const LaidOutCell& cell : table(tableNumber).cells)
            if (cell.row == row && cell.column == column)
                return &cell;
        return nullptr;
    }
    // The text of a cell; "-" for a cell covered by a span.
    std::string cell(int tableNumber, int row, int column) const
    {
        const LaidOutCell* c = findCell(tableNumber, row, column);
        return c ? c->text : "-";
    }
    // The texts of one row, columns `first` to `last`.
    std::vector<std::string> row(int tableNumber, int r, int first, int last) const
    {
        std::vector<std::string> texts;
        for (int c = first; c <= last; ++c)
            texts.push_back(cell(tableNumber, r, c));
        return texts;
    }

    // Orientation of each page: "P" or "L".
    std::string pageOrientations() const
    {
        std::string out;
        for (const LaidOutPage& page : doc.laidOut().pages)
            out += page.orientation == Orientation::Portrait ? 'P' : 'L';
        return out;
    }
};

} // namespace zorv::testing
