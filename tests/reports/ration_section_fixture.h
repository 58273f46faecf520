// A started report over five feeds of which only the 2nd and the 4th are fed,
// and the longest name belongs to a feed that is not fed:
//   1 "Hay"                    0 kg DM/d
//   2 "Corn Silage"            8
//   3 "Barley Grain, Rolled"   0   (20 characters, the longest)
//   4 "Soybean Meal"           1.5
//   5 "Minerals"              -1
// with metric units, Mcal and the Level 2 solution; plus readers of the text dump: the rows of one table and the lines of text.
#pragma once

#include "model/per_feed_test_support.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {

struct RationSectionFixture : ReportFixture {
    // `section` is what render() writes.
    explicit RationSectionFixture(void (*section)(ReportContext&, const AnimalGroupClass&) = nullptr)
        : section_(section)
    {
        addFeed("Hay", 0);
        addFeed("Corn Silage", 8);
        addFeed("Barley Grain, Rolled", 0);
        addFeed("Soybean Meal", 1.5f);
        addFeed("Minerals", -1);
        group.TotalDMFed = 9.5f;
        sim.Metric = true;
        sim.CalorieUnits = true;
        sim.LevelOne = false;
        start();
    }

    void addFeed(const std::string& name, float qty) { addRationFeed(name, 0, qty); }

    FeedClass& feed(const std::string& name) { return *sim.FeedsCollection.at(name); }

    // Feeds nothing: every quantity 0.
    void feedNothing()
    {
        for (int i = 1; i <= group.QtyFed.size(); ++i)
            group.QtyFed.at(i) = 0;
    }

    // A fresh document set up for the settings as they stand now (the energy
    // format follows CalorieUnits, number cells the decimal-comma option).
    void start() { startReport(); }

    std::string dumpText() const { return dump(false); }

    // Writes the fixture's section for the group; the dump without positions.
    std::string render()
    {
        section_(report, group);
        return dumpText();
    }

private:
    void (*section_)(ReportContext&, const AnimalGroupClass&);
};

// Per-feed values for the five feeds; the values of feeds 2 and 4 are the
// only ones a section may print.
inline void Values(SingleArray& array, float second, float fourth)
{
    Fill(array, {9001, second, 9003, fourth, 9005});
}

// The rows of table `number` (from 1) in a dump without positions, all its
// slices together, each as `"cell" | "cell" | ...`.
inline std::vector<std::string> TableRows(const std::string& dump, int number)
{
    std::vector<std::string> rows;
    std::istringstream in(dump);
    std::string line;
    bool inside = false;
    const std::string header = "  table " + std::to_string(number) + " ";
    while (std::getline(in, line)) {
        if (line.rfind("  table ", 0) == 0) {
            inside = line.rfind(header, 0) == 0;
            continue;
        }
        if (inside && line.rfind("    row ", 0) == 0) {
            rows.push_back(line.substr(line.find(": ") + 2));
            continue;
        }
        inside = false;
    }
    return rows;
}

// The column widths of table `number` as the dump gives them.
inline std::string TableWidths(const std::string& dump, int number)
{
    const std::string header = "  table " + std::to_string(number) + " ";
    const auto at = dump.find(header);
    if (at == std::string::npos)
        return {};
    const auto widths = dump.find("widths ", at) + 7;
    return dump.substr(widths, dump.find('\n', widths) - widths);
}

// The non-empty text lines of a dump without positions, in order.
inline std::vector<std::string> TextLines(const std::string& dump)
{
    std::vector<std::string> lines;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("  \"", 0) == 0 && line != "  \"\"")
            lines.push_back(line.substr(2));
    return lines;
}

// The cell texts of a dump row, without quotes; "-" for a covered cell.
inline std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const auto bar = row.find(" | ", start);
        std::string cell = row.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (cell.size() >= 2 && cell.front() == '"')
            cell = cell.substr(1, cell.rfind('"') - 1);
        cells.push_back(cell);
        if (bar == std::string::npos)
            return cells;
        start = bar + 3;
    }
}

// True when `text` holds `line` as one of its text lines.
inline bool HasLine(const std::string& dump, const std::string& line)
{
    for (const std::string& l : TextLines(dump))
        if (l == "\"" + line + "\"")
            return true;
    return false;
}

} // namespace zorv::testing
