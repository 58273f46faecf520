// A page started while a table is being defined: the definition survives
// and the table is laid out, when it ends, on the page then current.
#include "common/fixed_pitch_document.h"

#include <gtest/gtest.h>

#include <variant>

namespace zorv {
namespace {

using testing::FixedPitchDocument;

// Starts a two-row table and sets its first cells.
void StartTable(FixedPitchDocument& doc)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(2);
    doc.setCellText(1, 1, "before the page");
}

TEST(TableAcrossPageStart, NewPageKeepsTheDefinitionAndTheTableLandsOnIt)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("first page");
    StartTable(doc);
    doc.newPage();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.rows(), 2);
    EXPECT_EQ(doc.cellText(1, 1), "before the page");
    doc.setCellText(2, 2, "after the page");
    doc.endTable();

    const auto& pages = doc.laidOut().pages;
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].items.size(), 1u);
    EXPECT_EQ(std::get<PlacedLine>(pages[0].items[0]).text, "first page");
    ASSERT_EQ(pages[1].items.size(), 1u);
    const auto& slice = std::get<PlacedTableSlice>(pages[1].items[0]);
    EXPECT_EQ(slice.firstRow, 1);
    EXPECT_EQ(slice.lastRow, 2);
    EXPECT_EQ(slice.top(), 720);
    const LaidOutTable& table = doc.laidOut().tables.at(0);
    EXPECT_EQ(table.cells.at(0).text, "before the page");
    EXPECT_EQ(table.cells.at(3).text, "after the page");
    // One line of 240 twips and 2 × 30 of padding per row.
    EXPECT_EQ(doc.currentY(), 720 + 2 * 300);
}

TEST(TableAcrossPageStart, FreshPageOnABlankPageKeepsTheDefinition)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("\r\n\r\n"); // empty lines only: the page is blank
    StartTable(doc);
    doc.freshPage();
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.currentY(), 720);
    doc.endTable();
    const auto& page = doc.laidOut().pages.at(0);
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(std::get<PlacedTableSlice>(page.items[0]).top(), 720);
    EXPECT_EQ(doc.laidOut().tables.at(0).cells.at(0).text, "before the page");
}

TEST(TableAcrossPageStart, FreshPageOnAWrittenPageMovesTheTableOn)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("written");
    StartTable(doc);
    doc.freshPage();
    doc.endTable();
    const auto& pages = doc.laidOut().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].items.size(), 1u);
    EXPECT_EQ(std::get<PlacedTableSlice>(pages[1].items.at(0)).top(), 720);
}

} // namespace
} // namespace zorv
